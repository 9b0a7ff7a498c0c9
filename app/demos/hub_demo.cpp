// The cave hub and the tutorial pages, each over and over. "hub": a demo record (main cave, turn
// 2, dark seeds in both heroines with gauges 37 and 99, the maid's remarks unlocked with one of
// three unheard); each visit's outcome goes to the debug log as "洞窟デモ：" + the entry (or
// "パス", "ゲーム終了", "ロード"), and the next visit takes down the curtain the last one left.
// "tyuto": the three pages of "02カード", then a closing line for a second.
#include "app/demos/demos.hpp"
#include "core/d.hpp"
#include "core/wait.hpp"
#include "data/save.hpp"
#include "flow/doukutu_menu.hpp"
#include "flow/meido_kogoto.hpp"
#include "flow/tyutoriau.hpp"
#include "picture/g_anmaku.hpp"
#include "picture/pic.hpp"
#include "picture/picture.hpp"

namespace grotto::demos {

platform::Task<void> hub_demo() {
  save::l = save_l();
  save::l.syoki_data();
  save::l.data("洞窟モード", 1.0f);
  save::l.data("現在ターン", 2.0f);
  save::l.data("剣士闇種フラグ", 1.0f);
  save::l.data("魔導士闇種フラグ", 1.0f);
  save::l.data("剣士闇ゲージ", 37.0f);
  save::l.data("魔導士闇ゲージ", 99.0f);
  save::g.data("メイドの小言_フラグ", 1.0f);
  save::g.data("メイドの小言", std::string("＿001はじめまして＿003ごはん＿"));
  meido_kogoto::get_itiran();
  g::anmaku(0, 255);
  for (;;) {
    doukutu_menu hub;
    co_await hub.main();
    std::string outcome = hub.kaeri_str.empty() ? "パス" : hub.kaeri_str;
    if (hub.game_END_flag == 1) outcome = hub.game_LOAD_flag == 1 ? "ロード" : "ゲーム終了";
    d::b("洞窟デモ：" + outcome);
    if (no_more_input()) co_return;
    co_await wait::s(0.5, 1);
  }
}

platform::Task<void> tyuto_demo() {
  const std::string caption = "tyuto_demo_caption";
  for (;;) {
    {
      tyutoriau pages;
      co_await pages.main("02カード");
    }
    d::b("チュートリアルデモ：終わり");
    picture::text_print(caption, "チュートリアルはここまでです", 5, 0);
    pic::idou(caption, 640, 360, 0, 0, 0);
    if (no_more_input()) co_return;
    co_await wait::s(1, 0);
    pic::del(caption);
  }
}

}  // namespace grotto::demos
