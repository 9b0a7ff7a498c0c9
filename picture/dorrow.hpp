#pragma once

// Drawn shapes as ordinary pictures of the layer table: rectangles and circles of the stock
// pictures "click_square" and "carcle" (100 units across at 100 %), lines of the template
// "line_pre", and gauges of up to four rectangles. The rectangle is the system's click area: an
// invisible box whose place and size are those of the area, painted (0, 200, 0) at alpha 100 when
// its record asks for the test colour.

#include <memory>
#include <string>
#include <vector>

#include "core/sub.hpp"
#include "platform/render/math.hpp"

namespace grotto::dorrow {

inline std::string pre_line = "line_pre";
inline std::string pre_box = "click_square";
inline std::string pre_en = "carcle";

// Colour number 0-5 (white, red, green, blue, yellow, purple) on 0-255 with alpha 0; any other
// number black with alpha 0.
platform::Color color_type(int type);

// A shape: pivot point (start of a line), end of a line, size in percent of the 100-unit stock
// picture (= units), pivot number, test colour. The two colours are carried, not applied.
struct dorrow_set {
  float x = 0;
  float y = 0;
  float syuten_x = 0;
  float syuten_y = 0;
  float size_x = 1;
  float size_y = 1;
  int pivot = 1;
  int box_test_col = 0;  // 1 paints the shape in the test colour; else it is invisible
  platform::Color siten_col{255, 255, 255, 255};
  platform::Color syuten_col{255, 255, 255, 255};

  // syoki_type has no effect.
  explicit dorrow_set(int syoki_type = 0) { (void)syoki_type; }
};

// Frame or background of a gauge: colour and thickness (the background's thickness is not used).
struct bar_set_waku {
  float R, G, B;
  int waku_flag = 0;  // not read
  float waku_size_x = 2;
  float waku_size_y = 2;

  explicit bar_set_waku(int color_no = 0);
};

// A gauge. dorrow::bar fills pic_name_dic (roles "データ" base, "枠" frame, "メイン" fill, "背景"
// background) and pic_name_list (the pictures made, in order).
struct bar_set {
  float parsent = 100;
  float x = 0;
  float y = 0;
  std::string pic_name;
  float size_x = 20;
  float size_y = 15;
  float R, G, B;
  int layer_no = 0;  // base and frame; background one above, fill two above
  int pivot = 1;
  std::shared_ptr<bar_set_waku> waku;    // none: no frame
  std::shared_ptr<bar_set_waku> haikei;  // none: no background
  sub::str_dic pic_name_dic;
  std::vector<std::string> pic_name_list;

  explicit bar_set(int color_no = 0);
};

// The rectangle: pivot, place, size and colour applied at once; a picture of that name is
// replaced. line_size is not used.
void pic_box(const std::string& pic_name, const dorrow_set& zukei_data, int layer_no,
             int line_size);
// The circle, likewise.
void pic_en(const std::string& pic_name, const dorrow_set& zukei_data, int layer_no, int line_size);
// A line from (x, y) to (syuten_x, syuten_y), line_size wide, at sorting order 0 (layer_no is not
// used); colour kind and placement kind "sprite_line".
void pic_line(const std::string& pic_name, const dorrow_set& zukei_data, int layer_no,
              int line_size);
// The gradient of a line from siten to syuten (0-1 colours). A picture of another kind keeps its
// colours (one debug line "タイプ違う" + its kind); an absent name does nothing.
void pic_line_color(const std::string& pic_name, platform::Color siten, platform::Color syuten);

// Draws the gauge of `set` (fill bounded to 0-100) and records its pictures in `set`.
void bar(bar_set& set);
// Changes the fill to set.parsent over syori_sec after delay_sec (not bounded).
void bar_action(const bar_set& set, float syori_sec, float delay_sec);

}  // namespace grotto::dorrow
