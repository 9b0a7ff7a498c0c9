#pragma once

// What the staging commands share (backgrounds, plates and curtains, sounds): reading their
// arguments, the name and layer of a background slot, registering a slot picture with the scene
// player and the save screens, and the effect time a command leaves for the waits.

#include <string>
#include <vector>

#include "script/play_text_data.hpp"

namespace grotto::haikei_com {

// The first argument of a command ("" when it has none).
std::string hikisu1(const play_text_data::command& c);
// The text after the first `key` ("" when it does not occur), and before it (all of it).
std::string after(const std::string& text, const std::string& key);
std::string before(const std::string& text, const std::string& key);
// The whole command text as the script wrote it: title, "＿" and body.
std::string zentai(const play_text_data::command& c);
// The number right after the first `key` anywhere in the command (0 when absent), as with "秒"
// and "ディレイ".
float keyword_suti(const play_text_data::command& c, const std::string& key);
// X_Y: the number of the whole text and the number after its first "_" (0 without one).
void xy(const std::string& text, float& x, float& y);

// pic_name_kiso + "_背景_" + n, and layer_no_kiso + n.
std::string slot_pic_name(const play_text_data& self, int n);
int slot_layer(const play_text_data& self, int n);
// Adds the picture to the player's group of this file and to the save screens' photo list
// (each only when it is not there).
void touroku(const play_text_data& self, const std::string& pic_name);
// The block's effect time rises to block_sec; the effect timer runs at least timer_sec more.
void effect_time(play_text_data& self, play_text_data::syori_body& body, float block_sec,
                 float timer_sec);
// The acceleration of animated changes: allowed in a read block, under its context.
std::vector<std::string> kasoku_list(const play_text_data& self);

}  // namespace grotto::haikei_com
