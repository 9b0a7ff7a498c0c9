// The hub's side menu: a dark panel with five buttons (close, save, load, options, game end)
// sliding in from the right edge. Save and options come back to the menu; a load and a
// confirmed game end lay a black curtain and end the hub through its flags.

#include <algorithm>
#include <string>
#include <vector>

#include "adv_menus/play_text_option_menu.hpp"
#include "core/str.hpp"
#include "core/wait.hpp"
#include "data/mz.hpp"
#include "flow/doukutu_menu.hpp"
#include "flow/frame_button.hpp"
#include "input_ui/key_get.hpp"
#include "input_ui/sentakusi.hpp"
#include "picture/dorrow.hpp"
#include "picture/g_anmaku.hpp"
#include "picture/pic.hpp"
#include "picture/pic_get.hpp"
#include "platform/text/number_format.hpp"
#include "sound/sound.hpp"

namespace grotto {

namespace {

// The buttons from top to bottom: name suffix, label row, result.
struct sabu_button {
  const char* suffix;
  const char* label;
  const char* result;
};
constexpr sabu_button sabu_buttons[] = {
    {"＿通常メニュー_サイドメニュー_終わり", "通常メニュー_サイドメニュー_終わり", "キャンセル"},
    {"＿セーブ", "汎用_セーブ", "セーブメニュー"},
    {"＿ロードメニュー", "汎用_ロード", "ロードメニュー"},
    {"＿ADVメニュー_オプション", "ADVメニュー_オプション", "オプション"},
    {"＿ゲーム終了", "通常メニュー_ゲーム終了", "ゲーム終了"}};
constexpr float panel_w = 240, panel_h = 720;

// Moves the temporary position term (slot 1) of the pictures to (x, 0) over sec.
void slide(const std::vector<std::string>& names, float x, double sec) {
  pic::set s;
  s.itizi_type = 1;
  s.x = x;
  s.y = 0;
  s.syori_sec = sec;
  pic::idou(names, s);
}

// The save (1) or load (0) screen: the hook, or the stand-in that loads nothing.
platform::Task<int> open_save_screen(int sentaku_type) {
  if (doukutu_menu::hooks.save_sentaku)
    co_return co_await doukutu_menu::hooks.save_sentaku(sentaku_type);
  co_await wait::f();
  co_return 0;
}

}  // namespace

platform::Task<void> doukutu_menu::sabu_menu() {
  const pic_get& get = pic::get;
  // 1. Open.
  clear_group(dic_name::yobi);
  const std::string P = pic_name_kiso + dic_name::yobi;
  const int S = layer_no_kiso + layer_no_s::side_menu_s;
  std::vector<std::string> local;
  auto keep = [&](const std::string& name) {
    group(dic_name::yobi).push_back(name);
    if (std::find(local.begin(), local.end(), name) == local.end()) local.push_back(name);
  };
  sub::click_box_table menu_boxes;
  float y = 680;
  for (std::size_t i = 0; i < std::size(sabu_buttons); ++i) {
    const sabu_button& row = sabu_buttons[i];
    if (i + 1 == std::size(sabu_buttons)) y = 60;
    const flow_detail::frame_button b = flow_detail::draw_frame_button(
        P + row.suffix, S, 2, 1240, y, 160, 40, mz::text(row.label), 140);
    for (const std::string* name : {&b.waku, &b.mozi, &b.click}) keep(*name);
    y -= get.size(b.waku, 0, 1).y + (i == 0 ? 40 : 20);
    const int k = static_cast<int>(menu_boxes.size());
    menu_boxes.insert_or_assign(
        k, flow_detail::frame_button_box(b.click, row.result, platform::number_text(k)));
  }
  const std::string panel = P + "＿網掛け";
  dorrow::dorrow_set box;
  box.x = 1280;
  box.y = 0;
  box.size_x = panel_w;
  box.size_y = panel_h;
  box.pivot = 3;
  dorrow::pic_box(panel, box, S - 1, 10);
  pic::color(panel, 0, 0, 0, 0, 0, 0);
  pic::alpha(panel, 200, 0, 0, 0);
  keep(panel);
  // 2. Slide in from the right.
  slide(local, panel_w, 0);
  slide(local, 0, 0.25);
  co_await wait::s(0.25, 1);

  auto close = [this] {
    pic::del(group(dic_name::yobi));
    pic_name_list_dic.insert_or_assign(dic_name::yobi, {});
  };
  // The exits through a black curtain: no wait when one is already up.
  auto leave = [&](int load) -> platform::Task<void> {
    if (g::anmaku(0.5f, 255, 1, 0, {}) == 0) co_await wait::s(0.6, 1);
    game_END_flag = 1;
    if (load == 1) game_LOAD_flag = 1;
    close();
  };
  key_get key = key_get::key(0);
  // 3. The loop.
  for (;;) {
    sub::click_box_table click_table = key_get::click_box_list_oya();
    sub::dic_click_oya_copy(click_table, menu_boxes);
    key.get_key_type(-1);
    co_await key.get(click_table);
    std::string R = key.key_kekka;
    key.mausu_gasane_out_list.clear();
    // 3.1
    if (str::check(R, "キャンセル")) {
      sound::se("キャンセル");
      slide(local, panel_w, 0.1);
      co_await wait::s(0.05, 1);
      close();
      co_return;
    }
    // 3.2
    if (str::check(R, "セーブメニュー")) {
      sound::se("決定");
      co_await open_save_screen(1);
    }
    // 3.3
    if (str::check(R, "ロードメニュー")) {
      sound::se("決定");
      if (co_await open_save_screen(0) == 1) {
        co_await leave(1);
        co_return;
      }
    }
    // 3.4
    if (str::check(R, "ゲーム終了")) {
      sound::se("警告");
      co_await sentakusi::yes_no(mz::text("通常メニュー_ゲーム終了", 1), 1, 1, 0);
      if (sentakusi::yes_no_kekka == "はい") {
        co_await leave(0);
        co_return;
      }
    }
    // 3.5
    if (str::check(R, "オプション")) {
      sound::se("決定");
      play_text_option_menu menu;
      menu.pic_name_kiso = pic_name_kiso + "opthion_";
      menu.layer_no_kiso = get.max_layer() + 5;
      menu.titile_OK_flag = 0;
      menu.voice_NO_flag = 1;
      if (option_for_tests)
        co_await option_for_tests(menu);
      else
        co_await menu.main();
    }
    // 3.6
    R.clear();
  }
}

}  // namespace grotto
