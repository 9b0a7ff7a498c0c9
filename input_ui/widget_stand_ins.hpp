#pragma once

// Stand-ins for the services the gauges, time bar, telops and help window call before their
// owners land them: picture checks, placement, sizes, colours, alphas, texts and frames, drawn
// boxes and bars, the curtain, step animations, item names and the wait for the player. Names
// and argument shapes are the real ones, inside `widget_stand_in` so that nothing collides when
// the real ones arrive; each does only the least the widgets need:
//   - changes apply at once (times are not used), except deletion after a delay;
//   - texts, frames, boxes and bars are user-interface canvases (`canvas_type`), so the layer
//     table's queries place and size them; frames and boxes are sized in screen units, other
//     pictures scaled in percent;
//   - pivots move the content so that the picture's point of its pivot is its position;
//   - step animations are not run.
// The widgets reach them as `sw::...`; each call goes to the real service once it lands.

#include <optional>
#include <string>
#include <vector>

#include "core/sub.hpp"
#include "data/pic_set.hpp"
#include "platform/render/math.hpp"
#include "platform/runtime/ordered_map.hpp"
#include "platform/runtime/task.hpp"

namespace grotto::widget_stand_in {

namespace pic {
// A picture of that name exists ("" never does); and it is still the instance iD_name.
bool chk(const std::string& pic_name);
bool chk(const std::string& pic_name, const std::string& iD_name);
// Moves to (X, Y), or by them when type is not 0; -11111 keeps an axis.
void idou(const std::string& pic_name, float X, float Y, float syori_sec = 0, float delay_sec = 0,
          int type = 0);
void idou(const std::vector<std::string>& pic_names, const grotto::pic::set& set);
// Frames and boxes: a size in screen units; other pictures: a scale in percent.
void size(const std::string& pic_name, float X_size, float Y_size, float syori_sec = 0,
          float delay_sec = 0);
// Alpha 0-255 in the slot itizi_type (0 the own alpha, k >= 1 an offset added to it).
void alpha(const std::string& pic_name, float A, float syori_sec = 0, float delay_sec = 0,
           int type = 0);
void alpha(const std::vector<std::string>& pic_names, const grotto::pic::set& set);
// Colour 0-255 per channel.
void color(const std::string& pic_name, float R, float G, float B, float syori_sec = 0,
           float delay_sec = 0, int type = 0);
// Replaces the text of a text picture; its box follows the text.
void text(const std::string& pic_name, const std::string& text);
void pivot(const std::string& pic_name, int type);
// Deletes after delay_sec (at once for 0; shortened under fast-forward with kasoku_OK_flag 1);
// with an ID name only that instance.
void del(const std::string& pic_name, double delay_sec = 0, int kasoku_OK_flag = 0,
         const std::string& iD_name = "", const std::vector<std::string>& kasoku_dic_titile = {});
void del(const std::vector<std::string>& pic_names, double delay_sec = 0, int kasoku_OK_flag = 0,
         const std::vector<std::string>& kasoku_dic_titile = {});
}  // namespace pic

namespace picture {
// A text picture: its box fits the text; pivot 0 centres the text in it, any other value puts it
// upper-left. Returns the ID name.
std::string text_print(const std::string& pic_name, const std::string& text, int layer_no,
                       int pivot = 0, int text_sixe_type = 0);
// A frame picture at the origin (100 x 100 until sized); returns the name joined with its ID.
std::string waku_print(const std::string& pic_name, int layer_no, int type);
}  // namespace picture

namespace dorrow {
// 0 white, 1 red, 2 green, 3 blue, 4 yellow, 5 purple, other black (0-255, alpha 255).
platform::Color color_type(int type);

struct dorrow_set {
  float x = 0, y = 0;
  float syuten_x = 0, syuten_y = 0;
  float size_x = 1, size_y = 1;
  int pivot = 1;
  int box_test_col = 0;
  platform::Color siten_col{255, 255, 255, 255};
  platform::Color syuten_col{255, 255, 255, 255};
  explicit dorrow_set(int syoki_type = 0) { (void)syoki_type; }
};
// An invisible box picture (a test colour at alpha 100 when box_test_col is 1), a click area.
void pic_box(const std::string& pic_name, const dorrow_set& zukei_data, int layer_no,
             float line_size = 0);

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
// Draws the bar: "データ" (the bar's box), "枠", "背景" and "メイン" (filled from the left to
// parsent percent).
void bar(bar_set& set);
void bar_action(const bar_set& set, float syori_sec, float delay_sec);
}  // namespace dorrow

namespace pic_move {
struct idou_step {
  float x = 0, y = 0, rol = 0, sec = 0, delay = 0;
};
// Not run by the stand-in.
void idou(const std::string& pic_name, const std::vector<idou_step>& steps, int kasoku_OK_flag,
          int roop_su);
}  // namespace pic_move

namespace pic_effect {
// A black box 20 beyond each screen edge on layer_no (-11111: above every picture, at least
// 30000) at alpha alfa; returns the name.
std::string anmaku(const std::string& pic_name, int layer_no, int alfa, float sec, float delay,
                   int kasoku_OK_flag, const std::vector<std::string>& kasoku_dic_titile = {});
// Deletes the curtain after sec + delay.
void anmaku_end(const std::string& pic_name, float sec, float delay, int kasoku_OK_flag,
                const std::vector<std::string>& kasoku_dic_titile = {});
}  // namespace pic_effect

namespace mz {
// The display text of row `title` of "項目用名".
std::string text(const std::string& title);
}  // namespace mz

namespace wait {
// Waits for the player to go on (see the real one): up to wait_sec polling map set 0 with left
// click "決定", Q/W "加速", S "スキップ"; unless "加速" came, then the next key or click of map
// set 2.
platform::Task<void> key_end22(double wait_sec, int renda_OK_flag, std::string get_key_title);
}  // namespace wait

}  // namespace grotto::widget_stand_in
