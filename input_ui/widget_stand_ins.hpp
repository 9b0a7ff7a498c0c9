#pragma once

// Stand-ins for what the gauges, time bar, telops and help window need and no landed piece or
// other stand-in gives yet, named and shaped as the real ones, inside `widget_stand_in` so that
// nothing collides when the real ones arrive (the widgets reach them as `sw::`):
//   - pic::pivot of a slider picture, whose slider rect takes the pivot (the shared stand-in
//     places texts, sprites and frames, and leaves other canvas pictures centred);
//   - the bar gauge of dorrow (bar, bar_action, bar_set, bar_set_waku, color_type), drawn with
//     box pictures.
// Everything else the widgets call is the real picture API (picture/pic.hpp) or the shared
// stand-ins of picture/screen_stand_ins.hpp.

#include <optional>
#include <string>
#include <vector>

#include "data/pic_set.hpp"
#include "platform/render/math.hpp"
#include "platform/runtime/ordered_map.hpp"

namespace grotto::widget_stand_in {

namespace pic {
// pic::pivot, and for a slider picture (picture::print_bar) the same pivot on its slider's rect,
// so that the slider's point of that pivot lies on the picture's position.
void pivot(const std::string& pic_name, int type);
}  // namespace pic

namespace dorrow {
// 0 white, 1 red, 2 green, 3 blue, 4 yellow, 5 purple, other black (0-255, alpha 255).
platform::Color color_type(int type);

// Frame or background of a bar: colour and thickness.
struct bar_set_waku {
  platform::Color col;
  float x = 2, y = 2;
  explicit bar_set_waku(int color_no) : col(color_type(color_no)) {}
};
struct bar_set {
  std::string pic_name;
  float x = 0, y = 0;
  float size_x = 20, size_y = 15;
  float R = 255, G = 255, B = 255;
  int layer_no = 0;
  int pivot = 1;
  float parsent = 100;
  std::optional<bar_set_waku> waku, haikei;
  platform::OrderedMap<std::string, std::string> pic_name_dic;
  std::vector<std::string> pic_name_list;
  explicit bar_set(int color_no = 0);
};
// Draws the bar: "データ" (the bar's box), "枠" and "背景" when set, and "メイン" filled from the
// left to parsent percent; names in pic_name_dic and a new pic_name_list.
void bar(bar_set& set);
// The main bar to set.parsent percent (at once); nothing when it is gone.
void bar_action(const bar_set& set, float syori_sec, float delay_sec);
}  // namespace dorrow

}  // namespace grotto::widget_stand_in
