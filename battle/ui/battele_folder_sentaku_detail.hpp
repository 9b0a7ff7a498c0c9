#pragma once

// What the folder choice's drawing files share: boxes, slot requests, click entries, the
// pictures of a drawn pile.

#include <string>
#include <vector>

#include "battle/ui/battele_folder_sentaku.hpp"
#include "data/pic_set.hpp"

namespace grotto {

namespace folder_sentaku_detail {

// dorrow::pic_box at (x, y) with the pivot, w by h, line size 10 (invisible until tinted).
void box(const std::string& name, platform::Vec2 at, platform::Vec2 size, int layer, int pivot);
// Colour and alpha at once.
void tint(const std::string& name, float r, float g, float b, float a);
// A move or size request of temporary slot itizi_type to (x, y) over syori_sec.
pic::set slot(int itizi_type, float x, float y, double syori_sec);
// An alpha request of the slot.
pic::set slot_alpha(int itizi_type, float a, double syori_sec, double delay_sec);
// A click entry: "配列NO", "右クリック" "", "優先順位", "左クリック", and "ID", "BOX_ID",
// "表示位置" all `id`.
sub::click_box entry(const std::string& pic, const std::string& left, const std::string& id,
                     const std::string& yuusen);
// The pile's pictures: every card part (or only the parts that move with the card) and the
// backing box.
std::vector<std::string> folder_pictures(const battele_folder_sentaku::floder_pic_data& f,
                                         bool moving_only);

}  // namespace folder_sentaku_detail
}  // namespace grotto
