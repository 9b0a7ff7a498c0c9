/*
 * Draws hover tooltips and the key-operation panel as text pictures with a window frame one layer
 * below. The watcher mai compares the pointer with help_list each frame, and on a new target
 * clears the old tooltip and calls prin, which places the new one by mause_zahyou. That position
 * must therefore be updated before prin runs. help_window_list holds the names of the tooltip
 * pictures so that del_all can fade them; the panel's names go back to its caller instead.
 */
#include "input_ui/help_window.hpp"

#include <algorithm>
#include <memory>

#include "core/str.hpp"
#include "core/sub.hpp"
#include "core/wait.hpp"
#include "picture/pic.hpp"
#include "picture/pic_get.hpp"
#include "picture/pic_move.hpp"
#include "picture/picture.hpp"

namespace grotto::help_window {

namespace {

// Marks a tooltip or panel picture as not counting for the highest-layer search.
void not_layer_get(const std::string& pic_name) {
  // An old tooltip goes on fading for a second after del_all. Without this flag prin would count
  // it in max_layer and stack each quick successor higher than the last.
  if (picture::pic_cach* e = picture::pic_cach_list.find(pic_name); e && e->data)
    e->data->not_layer_get_flag = 1;
}

// Point 1 is the top-left corner and point 3 the bottom-right. The y axis points up, so the
// top-left has the larger y.
bool over(const help& target, platform::Vec3 pointer) {
  if (!pic::chk(target.pic_name)) return false;
  platform::Vec3 tl = pic_get().zahyou(target.pic_name, 1, 0, 0, 0, 1);
  platform::Vec3 br = pic_get().zahyou(target.pic_name, 3, 0, 0, 0, 1);
  return pointer.x >= tl.x && pointer.x <= br.x && pointer.y <= tl.y && pointer.y >= br.y;
}

}  // namespace

platform::Task<void> mai() {
  std::string shown;
  while (true) {
    mause_zahyou = sub::mouse_zahyou();
    bool hit = false;
    // Runs from the last entry down to index 1, so a target added later wins where two overlap and
    // the placeholder at 0 is skipped. With three entries it tests 2, then 1; with an empty list
    // it tests none.
    for (std::size_t i = help_list.size(); i-- > 1;) {
      if (!over(help_list[i], mause_zahyou)) continue;
      hit = true;
      // The tooltip is drawn only when the target changes, so it stays where it opened while the
      // pointer moves within the same picture.
      if (help_list[i].pic_name != shown) {
        help target = help_list[i];
        del_all(0);
        prin(target);
        shown = target.pic_name;
        // The pointer is not looked at during this half second, so a new tooltip stays at least
        // that long.
        co_await wait::s(0.5, 1);
      }
      break;
    }
    if (!hit) {
      del_all(0);
      shown.clear();
    }
    co_await wait::f();
  }
}

void list_chear() {
  help_list = {help{}};
}

void prin(help one_help) {
  int top = pic_get().max_layer();
  std::string text = pic_name_main + one_help.pic_name + "＿" + "0";
  picture::text_print(text, one_help.print_str, top + 12, 1, 0);
  not_layer_get(text);
  help_window_list.push_back(text);
  pic::pivot(text, 4);
  if (one_help.size.x != 100 || one_help.size.y != 100)
    pic::size(text, one_help.size.x, one_help.size.y, 0, 0);

  // Opens up-right of the pointer; left of it near the right edge, below it near the top.
  float x = mause_zahyou.x + 5, y = mause_zahyou.y + 5;
  platform::Vec2 wh = pic_get().size(text, 0, 1);
  int pivot = 4;
  // The pivot is the text corner that sits on the point: 4 bottom-left, 3 bottom-right, 1
  // top-left, 2 top-right. With x at 1205, a text 100 wide and a limit of 1280, 1305 is too far,
  // so pivot 3 makes the text extend to the left.
  if (x + wh.x > max_zahyou_x) pivot = 3;
  if (y + wh.y > max_zahyou_y) pivot = pivot == 3 ? 2 : 1;
  if (pivot != 4) pic::pivot(text, pivot);
  pic::idou(text, x, y, 0, 0, 0);

  std::string frame = text + "ウィンドウ";
  picture::waku_print(frame, top + 11, 1);
  not_layer_get(frame);
  help_window_list.push_back(frame);
  pic::pivot(frame, 0);
  // The frame is centred on the text's final position, so this must follow the move. Being 20
  // larger, it leaves a margin of 10 on each side.
  platform::Vec3 centre = pic_get().zahyou(text, 0, 0, 0, 0, 1);
  pic::idou(frame, centre.x, centre.y, 0, 0, 0);
  pic::size(frame, wh.x + 20, wh.y + 20, 0, 0);
}

void del_all(int type) {
  // del_pic erases names from help_window_list, so the loop goes over a copy.
  std::vector<std::string> names = help_window_list;
  for (const std::string& name : names) del_pic(name, type);
  help_window_list.clear();
}

void del_pic(const std::string& pic_name, int /*type*/) {
  if (pic_name.empty()) return;
  std::erase(help_window_list, pic_name);
  // Bound to the instance shown now: a new tooltip of the same name within the second stays.
  std::string id = picture::iD_name_get(pic_name);
  if (id.empty()) return;
  pic::alpha(pic_name, 0, 1, 0, 0);
  pic::del(pic_name, 1, 0, id);
}

std::vector<std::string> key_sousa_setumei(int fast_print, std::string pic_name_kiso,
                                           std::string print_str, int layer_no_kiso,
                                           std::optional<key_sousa_set> set) {
  key_sousa_set s = set ? *set : key_sousa_set();
  if (layer_no_kiso == -11111) layer_no_kiso = pic_get().max_layer() + 10;
  std::vector<std::string> names;

  std::string text = pic_name_kiso + "＿説明文字";
  picture::text_print(text, print_str, layer_no_kiso + 2, 1, 0);
  names.push_back(text);
  pic::pivot(text, s.pivot);
  platform::Vec2 wh = pic_get().size(text, 0, 1);
  // The text is set 10 inward from the frame's corner, matching the 20 added to the frame's size.
  // By default the frame's right edge is at 780 and the text's at 770.
  pic::idou(text, s.pivot == 4 ? s.x_main + 10 : s.x_main - 10, s.y_main + 10, 0, 0, 0);

  std::string frame = pic_name_kiso + "ウィンドウ";
  picture::waku_print(frame, layer_no_kiso + 1, 1);
  not_layer_get(frame);
  names.push_back(frame);
  pic::size(frame, wh.x + 20, wh.y + 20, 0, 0);  // sized before its pivot
  pic::pivot(frame, s.pivot);
  pic::idou(frame, s.x_main, s.y_main, 0, 0, 0);

  if (fast_print == 1) {
    pic::set slide;
    slide.type = 1;
    slide.x = s.pivot == 4 ? -100 : 100;
    pic::idou(names, slide);
    slide.x = -slide.x;
    slide.syori_sec = 2;
    pic::idou(names, slide);
  }
  setumei_mozi_move(names);
  return names;
}

void setumei_mozi_move(const std::vector<std::string>& pic_names) {
  // Four steps of 0.5 s (up by 1, back, down by 1, back), never accelerated, without end.
  auto bob = std::make_shared<std::vector<pic_move::idou_set>>();
  for (float y : {1.0f, 0.0f, -1.0f, 0.0f}) {
    pic_move::idou_set step(0, 0.5f, 0);
    step.y = y;
    step.kasoku_OK_flag = 0;
    bob->push_back(step);
  }
  // The frame's name ends differently, so normally just the text bobs while the frame stays still.
  for (const std::string& name : pic_names)
    if (str::check(name, "＿説明文字")) pic_move::idou(name, bob);
}

}  // namespace grotto::help_window
