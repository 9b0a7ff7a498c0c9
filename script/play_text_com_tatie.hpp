#pragma once

// Standing pictures of a scene: the operations on the records of save::adv.s_d.tatie_pic_data
// that show, move, offset, scale, tint, fade, flip, layer and delete them, and redraw their
// pictures from the record. A piece of play_text_com (home: script/play_text_com.hpp). The record
// is save_adv::hozon_data::tatie_pic, the standing positions are data/play_text_com_layout.hpp,
// the part-text grammar derived_tables/play_text_com_get_str_pic_data.hpp.
//
// Pictures of one record: the parent oya_pic_name and, for image parts (type 0), one picture per
// part, pic_name_kihon + part number, on a layer equal to its number, pivot 7 (bottom centre),
// hung under the parent with a sorting group, so the parent's layer places the whole character.
// A composite character (type 1) is its parent itself; its part 0 names it.
//
// kasoku_OK_flag and kasoku_str go into every picture request: the permission to speed it up
// and the acceleration context added to it. syori_sec 0 applies a change at once.

#include <array>
#include <string>
#include <vector>

#include "data/play_text_com_layout.hpp"
#include "data/save_adv.hpp"
#include "derived_tables/play_text_com_get_str_pic_data.hpp"
#include "platform/render/math.hpp"

namespace grotto::play_text_com {

using tatie_pic = save_adv::hozon_data::tatie_pic;
using tatie_parts = save_adv::hozon_data::tatie_pic::parts_pic_data;

// The record of chara_name in s_d, or nullptr after the error line
// "エラー！　立ち絵のキャラ名がないよ！" + name + " ".
tatie_pic* get_tatie_data(const std::string& chara_name, save_adv::hozon_data& s_d);

// Puts the parts in, in order (a part of a number held already replaces it; a part with an empty
// path only removes the old picture), then re-applies position, scale, tint and opacity at once.
void pic_tatie_print(const std::vector<tatie_parts>& pic_data_list, tatie_pic& tatie_data);
// Puts in all parts of a database entry; "立ち絵DBにない名義だよ！！:" + key for an unknown one.
void tatie_pic_print_changeDB(const std::string& chara_name, const std::string& DB_title);

// Moves to a standing position; hanten_omakase_flag > 0 also flips to the position's default.
void tatie_idou_iti(tatie_pic& tatie_data, int tati_iti, float syori_sec, int hanten_omakase_flag,
                    int kasoku_OK_flag, const std::string& kasoku_str);
// Sets the character's offset, then moves.
void tatie_idou_zurasi(tatie_pic& tatie_data, float x, float y, float syori_sec, int kasoku_OK_flag,
                       const std::string& kasoku_str);
// Every part picture to anchor + offset + the part's offset.
void tatie_idou_zikkou(tatie_pic& tatie_data, float syori_sec, int kasoku_OK_flag,
                       const std::string& kasoku_str);
// Scale of the whole (empty type_name) or of a size type, then every part rescaled.
void tatie_size(tatie_pic& tatie_data, platform::Vec2 size_vec, float syori_sec,
                const std::string& type_name, int kasoku_OK_flag, const std::string& kasoku_str);
// Tint "R_G_B" of the whole (empty type) or of a colour type, then every part tinted.
void tatie_color(tatie_pic& tatie_data, const std::string& RGB, float syori_sec,
                 const std::string& RGB_type_name, int kasoku_OK_flag,
                 const std::string& kasoku_str);
// Opacity of the whole (empty type) or of an alpha type, then every part faded.
void tatie_alfa(tatie_pic& tatie_data, float alfa, float syori_sec, const std::string& type_name,
                int kasoku_OK_flag, const std::string& kasoku_str);
// Every part picture mirrored (1) or not (0).
void tatie_hanten(tatie_pic& tatie_data, int hanten_flag);
// The parent's layer: layer_no_kihon + layer_hosei + layer_hosei_kaiwa + layer_hosei_set.
void tatie_layer(tatie_pic& tatie_data);

// Names of the standing pictures at a position, in record order.
std::vector<std::string> chara_tatiiti_name(int tati_iti);
// Deletes one standing picture (its parts, its parent, its record), or all at a position.
void chara_pic_del(const std::string& chara_name);
void chara_pic_del(int tati_iti);

// What a part is drawn with, as the record says (not clamped: 255 is neutral for the whole and
// the part, 0 for a type, so sums may leave 0-255; the picture gets them clamped).
platform::Vec2 tatie_parts_size(const tatie_pic& tatie_data, const tatie_parts& part);
std::array<float, 3> tatie_parts_color(const tatie_pic& tatie_data, const tatie_parts& part);
float tatie_parts_alfa(const tatie_pic& tatie_data, const tatie_parts& part);

// The three numbers of "R_G_B" (missing ones 0), and the text of three numbers.
std::array<float, 3> rgb_suti(const std::string& RGB);
std::string rgb_str(const std::array<float, 3>& RGB);

}  // namespace grotto::play_text_com
