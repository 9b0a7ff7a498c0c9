/*
 * Shows queued debug text as a stack of lines that climbs the screen, and a separate message at a
 * fixed place. The window flow cuts a piece off print_db_log, draws it as text, fits a backing box
 * to the measured text and gives both the same lifetime. It records the pair in print_db_log_list
 * so that later pieces can push it up. Text waiting in print_db_log_add is moved into the main log
 * after each piece, and the flow otherwise rests one frame between passes.
 */
#include "picture/d_win_print.hpp"

#include "core/d.hpp"
#include "core/wait.hpp"
#include "picture/dorrow.hpp"
#include "picture/pic.hpp"
#include "picture/pic_get.hpp"
#include "picture/picture.hpp"
#include "platform/text/number_format.hpp"

namespace grotto::d {

namespace {

void no_layer_query(const std::string& pic_name) {
  if (picture::pic_cach* e = picture::pic_cach_list.find(pic_name)) e->data->not_layer_get_flag = 1;
}

}  // namespace

platform::Task<void> win_print_start() {
  if (log_window_print_flag == 0) co_return;
  constexpr float life_sec = 10;
  constexpr int base_layer = 49999;
  const std::string base_name = "でばっぐしゅつりょく";
  constexpr float x = 1200, y = 20;
  int n = 0;
  for (;;) {
    std::string text;
    // One piece is taken per pass: with two pieces parted by win_kugiri the first is drawn now and
    // the second stays in print_db_log for the next pass.
    if (std::size_t at = print_db_log.find(win_kugiri); at != std::string::npos) {
      text = print_db_log.substr(0, at);
      print_db_log = print_db_log.substr(at + win_kugiri.size());
    } else {
      text = print_db_log;
      print_db_log.clear();
    }
    if (!text.empty()) {
      n += 1;
      std::string name = base_name + "_" + platform::number_text(n);
      std::string id = picture::text_print(name, text, base_layer + 1);
      pic::pivot(name, 3);
      pic::size(name, 120, 120, 0, 0);
      pic::size(name, 75, 100, 0, 0);
      // Measured after scaling, because the backing box and the upward step both use this size.
      platform::Vec2 wh = pic_get{}.size(name, 0, 1);
      // The line starts one height too low since the loop below lifts it as well: at height 30 it
      // starts at -10 and lands on 20, while the line before it goes from 20 to 50.
      pic::idou(name, x, y - wh.y, 0, 0, 0);
      pic::del(name, id, life_sec, 0);
      no_layer_query(name);

      std::string box = name + "はいけい";
      dorrow::dorrow_set set;
      set.x = x;
      set.y = y;
      set.size_x = wh.x;
      set.size_y = wh.y;
      set.pivot = 3;
      dorrow::pic_box(box, set, base_layer, 10);
      pic::color(box, 0, 0, 0, 0, 0, 0);
      pic::alpha(box, 120, 0, 0, 0);
      pic::idou(box, x, y - wh.y, 0, 0, 0);
      pic::del(box, picture::iD_name_get(box), life_sec, 0);
      no_layer_query(box);

      print_db_log_list[n] = {name, box};
      // Every shown line, the new one included, moves up by the new line's height.
      for (const auto& [no, names] : print_db_log_list) {
        // Entries are not erased here when their pictures expire, so a missing text picture marks
        // the pair as gone.
        if (names.empty() || !picture::pic_cach_list.find(names[0])) continue;
        for (const std::string& pic_name : names) pic::idou(pic_name, 0, wh.y, 0, 0, 1);
      }
    }
    if (!print_db_log_add.empty()) {
      print_db_log += print_db_log_add;
      print_db_log_add.clear();
      // Skips the wait, so newly added text is handled within the same frame.
      continue;
    }
    co_await wait::f();
  }
}

void pri_msg(const std::string& msg) {
  const std::string name = "そうさｓるめい";
  picture::text_print(name, msg, 20000);
  pic::pivot(name, 4);
  pic::idou(name, 210, 210, 0, 0, 0);
}

}  // namespace grotto::d
