// The animation engine and its effects: three box buttons that answer a click with "クリックA"
// clipped to the button, a blinking cursor (cursor_idle) and a bobbing bracket
// (cursor_idle_kakko) on the stock arrow, the endless "デモ_ループ" and, every three seconds, a
// "デモ_ヒット" that appears after a delay of one second (one_anime).
#include <string>

#include "app/demos/demos.hpp"
#include "core/uni_col.hpp"
#include "core/wait.hpp"
#include "input_ui/key_get.hpp"
#include "picture/click_eff/click_kani_eff.hpp"
#include "picture/dorrow.hpp"
#include "picture/effect_anime.hpp"
#include "picture/pic.hpp"
#include "picture/pic_move.hpp"
#include "picture/picture.hpp"
#include "platform/text/number_format.hpp"

namespace grotto::demos {

namespace {

const std::string prefix = "anime_demo_";
constexpr int button_count = 3;

std::string button_name(int n) {
  return prefix + "button" + platform::number_text(n);
}

void label(const std::string& name, const std::string& text, float x, float y) {
  picture::text_print(prefix + name, text, 20, 0);
  pic::idou(prefix + name, x, y, 0, 0, 0);
}

void arrow(const std::string& name, float x, float y) {
  picture::print(prefix + name, picture::picture_path + "yazirusi", 10);
  pic::idou(prefix + name, x, y, 0, 0, 0);
  pic::size(prefix + name, 150, 150, 0, 0);
}

// A "デモ_ヒット" every three seconds, each shown one second after it is placed.
platform::Task<void> hits() {
  effect_anime anime;
  for (;;) {
    anime.one_anime("デモ_ヒット", prefix + "hit", 10, 640, 400, 1, 1, {});
    co_await wait::s(3, 0);
  }
}

}  // namespace

platform::Task<void> anime_demo() {
  // A soft reset starts the demo again from nothing.
  for (const std::string& name : pic::get.pic_serch_front(prefix)) pic::del(name);

  sub::click_box_table table = key_get::click_box_list_oya();
  for (int n = 1; n <= button_count; ++n) {
    dorrow::dorrow_set box;
    box.x = 320.0f * n;
    box.y = 160;
    box.size_x = 240;
    box.size_y = 80;
    box.pivot = 0;
    box.box_test_col = 1;
    dorrow::pic_box(button_name(n), box, 5, 10);
    label("label" + platform::number_text(n), "ボタン" + platform::number_text(n), box.x, 250);
    sub::click_box b = key_get::click_box_list_ko();
    (*b)["配列NO"] = button_name(n);
    (*b)["優先順位"] = "0";
    (*b)["左クリック"] = "決定＿" + platform::number_text(n);
    (*b)["ID"] = platform::number_text(n);
    table[n] = b;
  }

  arrow("cursor", 320, 560);
  pic_move::cursor_idle(prefix + "cursor", 0);
  label("cursor_label", "cursor_idle", 320, 480);
  arrow("kakko", 640, 560);
  pic_move::cursor_idle_kakko(prefix + "kakko", 1);
  label("kakko_label", "cursor_idle_kakko", 640, 480);
  effect_anime::main(prefix + "loop", "デモ_ループ", 10, 1);
  pic::idou(prefix + "loop", 960, 560, 0, 0, 0);
  label("loop_label", "デモ_ループ", 960, 480);
  label("hit_label", "デモ_ヒット（1 秒後）", 640, 320);
  uni_col::main(hits());

  key_get k = key_get::key(0);
  for (;;) {
    co_await k.get(table);
    for (int n = 1; n <= button_count; ++n)
      if (k.key_kekka == "決定＿" + platform::number_text(n))
        click_kani_eff::main(button_name(n), "クリックA");
  }
}

}  // namespace grotto::demos
