#pragma once

// Stand-ins for picture operations the screen services call before their owners land, under the
// real names and shapes: text and frame pictures (picture::text_print,
// waku_print, pic::text, pic::set_layer), the box of dorrow (dorrow::pic_box) and the cameras of
// camera_sub (make_camera, main::syoki_set). Each does only what the screen services need, and
// is replaced when the real one lands.
//
// The timed changes are the picture API's own (picture/pic.hpp). Pivots: pic::pivot of the
// picture layer stores the number; the box applies it once placed (sprites by the offset of their
// content child), so positions at pivots read as the real API will give them.

#include <string>
#include <vector>

#include "data/cls_temp.hpp"
#include "data/pic_set.hpp"
#include "picture/pic.hpp"
#include "platform/render/math.hpp"

namespace grotto {

namespace pic {

// The string of a text picture; its layout rect follows the text's preferred size.
void text(const std::string& pic_name, const std::string& text);
// The base layer (itizi_type 0) or the temporary offset: the depth z = -layer.
void set_layer(const std::string& pic_name, int layer_no_set, int itizi_type);

}  // namespace pic

namespace picture {

// A text picture: text size 20 ("Canvas_text") or 24 with text_sixe_type 1 ("Canvas_text_big");
// middle-centre for pivot 0, else upper-left. Returns the ID name.
std::string text_print(const std::string& pic_name, const std::string& text, int layer_no,
                       int pivot = 0, int text_sixe_type = 0);
// A frame picture of "asset/pic/picture/text_waku" (sliced); type 1 halves the root's scale and
// counts sizes double. Returns the ID name.
std::string waku_print(const std::string& pic_name, int layer_no, int type);

}  // namespace picture

namespace dorrow {

// The shape record of the box.
struct dorrow_set {
  float x = 0, y = 0;
  float syuten_x = 0, syuten_y = 0;
  float size_x = 1, size_y = 1;  // percent of the 100-unit stock picture = units
  int pivot = 1;
  int box_test_col = 0;  // 1 paints the box (0, 200, 0) at alpha 100; else invisible black
  platform::Color siten_col{255, 255, 255, 255};
  platform::Color syuten_col{255, 255, 255, 255};
  explicit dorrow_set(int syoki_type = 0) { (void)syoki_type; }
};

// A box of the stock picture "click_square" at the record's pivot point and size.
void pic_box(const std::string& pic_name, const dorrow_set& zukei_data, int layer_no,
             int line_size);

}  // namespace dorrow

namespace camera_sub {

// An extra camera of orthographic size 450 drawing into a 2048-pixel render texture, disabled
// (it renders on request), registered in camera_cach_list and the layer table.
void make_camera(const std::string& pic_name);

namespace main {
inline std::string main_camera_name = "メインカメラ";
inline float main_camera_size = 0;
inline platform::Vec2 main_camera_zahyou{-1, -1};
// Registers the main camera (g::camera_m) under main_camera_name with not_layer_get_flag 2 and
// takes its position and orthographic size as the base values.
void syoki_set();
}  // namespace main

}  // namespace camera_sub

}  // namespace grotto
