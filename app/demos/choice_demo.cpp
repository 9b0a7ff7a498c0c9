// The choice lists' demo, one after another: an eight-item list on pages of six with its title,
// descriptions, page arrow and counter and a disabled item that buzzes; a 2 x 2 grid; a yes/no
// question over the veil; the pointer menu anchored low enough to be lifted onto the screen; the
// template menu, whose decide writes "あはじ" to the debug log. Each answer is logged as
// "選択：" + what.
#include <string>

#include "app/demos/demos.hpp"
#include "core/d.hpp"
#include "core/wait.hpp"
#include "input_ui/sentaku_hinagatra.hpp"
#include "input_ui/sentakusi.hpp"
#include "input_ui/sentakusi_click.hpp"
#include "picture/pic.hpp"
#include "picture/picture.hpp"
#include "platform/runtime/runtime.hpp"
#include "platform/text/number_format.hpp"

namespace grotto::demos {

namespace {

constexpr const char* stage_name = "choice_stage";

void log(const std::string& what) {
  d::b("選択：" + what);
}

void stage(const std::string& text) {
  picture::text_print(stage_name, text, 5);
  pic::idou(stage_name, 640, 700, 0, 0, 0);
  // The frame helps whoever writes the scripted input.
  log(text + " (frame " +
      platform::number_text(static_cast<long long>(platform::runtime().frame())) + ")");
}

std::string n(int i) {
  return platform::number_text(i);
}

}  // namespace

platform::Task<void> choice_demo() {
  stage("一覧：矢印キーで選び、右でページ送り、Z で決定");
  {
    sentakusi list;
    list.syoki.titile_print = "八つの中から一つ";
    for (int i = 1; i <= 8; ++i) list.kani_add("項目" + n(i), "", "項目" + n(i) + "の説明です");
    list.sentaku_list[2].not_sentaku_flag = 1;
    list.sentaku_list[2].setumei = "これは選べません";
    co_await list.sentaku();
    log("一覧 " + list.kaeri.kekka);
  }

  stage("格子：上下で二つ、左右で一つ動く");
  {
    sentakusi grid;
    grid.syoki.main_koumoku_x = 2;
    grid.syoki.main_koumoku_y = 2;
    grid.syoki.main_zahyou_y = 500;
    grid.syoki.titile_print = "二かける二";
    for (const char* t : {"北西", "北東", "南西", "南東"}) grid.kani_add(t);
    co_await grid.sentaku();
    log("格子 " + grid.kaeri.kekka);
  }

  stage("はい・いいえ：暗幕の上で「いいえ」から");
  co_await sentakusi::yes_no("続けますか", 1, 0, 0);
  log("はい・いいえ " + sentakusi::yes_no_kekka);

  stage("指す項目：(400, 100) から画面の中へ持ち上がる");
  {
    sentakusi_click menu;
    menu.main_zahyou_x = 400;
    menu.main_zahyou_y = 100;
    for (int i = 1; i <= 6; ++i) {
      sentakusi::senn_naiyou c(0);
      c.hyouzi = "指す" + n(i);
      c.kettei = c.hyouzi;
      menu.sentaku_list.push_back(c);
    }
    co_await menu.main();
    log("指す項目 " + menu.kekka);
  }

  stage("ひな形：Z で決定（ログに書く）、Escape で閉じる");
  {
    sentaku_hinagatra menu;
    co_await menu.main_menu();
    log("ひな形 おわり");
  }

  stage("おわり");
  co_await hold_last_screen();
}

}  // namespace grotto::demos
