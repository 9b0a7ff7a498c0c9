// The in-play menu: the strip of each menu type; the key loop's results frame by frame with the
// flags they reset; skip levels and auto; hiding and showing the window and the strip; a request
// made while no sub-screen may open, and input while one runs; the loops muted while the backlog
// is open; the end of skip and the to-title answer of the option screen; end and a new start.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "core/sub.hpp"
#include "data/c_temp.hpp"
#include "data/mz.hpp"
#include "input_ui/sentakusi.hpp"
#include "input_ui/text_log.hpp"
#include "menu_fixture.hpp"
#include "picture/pic_get.hpp"
#include "sound/sound.hpp"

namespace grotto::testing {
namespace {

class InPlayMenu : public MenuFixture {};

TEST_F(InPlayMenu, TheStripOfEachMenuType) {
  struct Case {
    int menu_type;
    std::vector<std::string> entries;
    float width;
  };
  const Case cases[] = {
      {21110, {}, 200},
      {2, {"ログ", "オプション", "オート", "スキップ", "スキップ終了"}, 200},
      {1, {"ログ", "オプション", "オート", "スキップ"}, 200},
      {0, {"セーブ", "ロード", "ログ", "オプション", "オート", "スキップ"}, 1000.0f / 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.menu_type);
    menu->end();
    frame();
    menu = std::make_shared<play_text_menu>();
    start(c.menu_type);
    ASSERT_EQ(menu->menu_data_list.size(), c.entries.size());
    ASSERT_EQ(menu->click_box_datas.size(), c.entries.size());
    float last_x = -1e9f;
    for (std::size_t i = 0; i < c.entries.size(); ++i) {
      const int n = static_cast<int>(i);
      const play_text_menu::menu_data_cls& entry = menu->menu_data_list[i];
      EXPECT_EQ(entry.kettei, c.entries[i]);
      const std::string key = entry.kettei == "スキップ終了" ? "ADVメニュー_スキップ_キャンセル"
                                                             : "ADVメニュー_" + entry.kettei;
      EXPECT_EQ(entry.print_titie, key);
      EXPECT_EQ(text_of(entry.pic_name), mz::text(key));
      EXPECT_FALSE(text_of(entry.pic_name).empty());
      const std::string frame_pic = entry_pic(n, "_文字_waku");
      EXPECT_NEAR(pic_get().size(frame_pic, 0, 1).x, c.width, 0.01);
      EXPECT_NEAR(pic_get().size(frame_pic, 0, 1).y, 30, 0.01);
      EXPECT_LE(pic_get().size(entry.pic_name, 0, 1).x, c.width - 10 + 0.01);
      EXPECT_NEAR(point(entry.pic_name, 0).x, point(frame_pic, 0).x, 0.01);
      const platform::Vec2 box = pic_get().size(entry.pic_name_click, 0, 1);
      EXPECT_NEAR(box.x, c.width, 0.01);
      EXPECT_NEAR(box.y, 70, 0.01);
      const sub::click_box& attributes = *menu->click_box_datas.find(n);
      EXPECT_EQ(*attributes->find("左クリック"), "メニュー＿" + entry.kettei);
      EXPECT_EQ(*attributes->find("配列NO"), entry.pic_name_click);
      EXPECT_EQ(*attributes->find("ID"), std::to_string(n));
      if (i > 0) {
        EXPECT_NEAR(point(frame_pic, 0).x - last_x, c.width + 10, 0.01);
      }
      last_x = point(frame_pic, 0).x;
    }
    // The whole strip, the " X " button included, is centred on (640, 20).
    const std::vector<std::string>& strip = *menu->pic_name_list_dic.find("選択一覧表示");
    const platform::Vec3 centre = pic_get().zahyou(strip, 0);
    EXPECT_NEAR(centre.x, 640, 0.01);
    EXPECT_NEAR(centre.y, 20, 0.01);
    ASSERT_EQ(menu->canse_btn.pic_name_list.size(), 3u);
    for (const std::string& name : menu->canse_btn.pic_name_list) {
      EXPECT_TRUE(exists(name));
      EXPECT_NE(std::find(strip.begin(), strip.end(), name), strip.end());
    }
    EXPECT_EQ(*menu->canse_btn.click_box_datas.find(0)->get()->find("左クリック"), "キャンセル");
    EXPECT_TRUE(menu->pic_name_list_dic.find("選択一覧_カーソル")->empty());
  }
}

TEST_F(InPlayMenu, KeyLoopResultsFrameByFrame) {
  start(1);
  struct Case {
    const char* name;
    std::function<void(platform::InputState&)> input;  // in the first frame
    std::vector<std::string> kekka;                    // after that frame and the next ones
    int auto_flag, skip_flag;
    float adv_kasoku;
    const char* request;
  };
  const std::string D = "決定";
  const Case cases[] = {
      {"decide key", [](platform::InputState& in) { in.press("Z"); }, {D, D, "", ""}, 0, 0, 1, ""},
      {"left click outside the boxes",
       [this](platform::InputState& in) {
         point(in, 640, 360);
         in.press("Mouse0");
       },
       {"", D, D, ""},
       0,
       0,
       1,
       ""},
      {"wheel down",
       [](platform::InputState& in) { in.add_wheel(-1); },
       {D, D, "", ""},
       0,
       0,
       1,
       ""},
      {"wheel up: the log",
       [](platform::InputState& in) { in.add_wheel(1); },
       {"", "", "", ""},
       0,
       0,
       1,
       "ログ"},
      {"fast key held",
       [](platform::InputState& in) { in.press("W"); },
       {"", "", D, ""},
       0,
       2,
       3,
       ""},
      {"unknown key",
       [](platform::InputState& in) { in.press("C"); },
       {"", "", "", ""},
       1,
       2,
       3,
       ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    menu->sub_menu_OK_flag = 0;
    menu->sub_menu_type_str.clear();
    menu->auto_flag = 1;
    menu->skip_flag = 2;
    sub::kasoku_dic_set("ADV加速", 3);
    std::vector<std::string> seen;
    frame([&](platform::InputState& in) { c.input(in); });
    seen.push_back(menu->kekka);
    frame([](platform::InputState& in) { in.release_all(); });
    seen.push_back(menu->kekka);
    for (const std::string& k : kekka_frames(static_cast<int>(c.kekka.size()) - 2)) {
      seen.push_back(k);
    }
    EXPECT_EQ(seen, c.kekka);
    EXPECT_EQ(menu->auto_flag, c.auto_flag);
    EXPECT_EQ(menu->skip_flag, c.skip_flag);
    EXPECT_FLOAT_EQ(adv_kasoku(), c.adv_kasoku);
    EXPECT_EQ(menu->sub_menu_type_str, c.request);
    EXPECT_EQ(menu->sub_menu_zikkou_flag, 0);
    frames(6);
  }

  // The slow key: half a second of waiting, then "決定" until the next key wait.
  menu->auto_flag = 1;
  frame([](platform::InputState& in) { in.press("Q"); });
  frame([](platform::InputState& in) { in.release_all(); });
  int waited = 2;
  while (menu->kekka.empty() && waited < 40) {
    frame();
    ++waited;
  }
  EXPECT_GE(waited, 15);
  EXPECT_LE(waited, 18);
  EXPECT_EQ(menu->kekka, "決定");
  EXPECT_EQ(menu->auto_flag, 0);
  EXPECT_EQ(kekka_frames(2), (std::vector<std::string>{"", ""}));
}

TEST_F(InPlayMenu, SkipLevelsAndAuto) {
  start(1);
  struct Case {
    float kasoku;  // the global factor while the entry is clicked
    int start_level;
    int level;
    const char* label;
  };
  const Case cases[] = {
      {1, 0, 3, "スキップ>>>"},      // three plain clicks
      {100, 0, 6, "スキップ>>>>>"},  // "超加速" held: six, at most five marks
      {2, 1, 3, "スキップ>>>"},      // "加速" held: two more
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    menu->skip_flag = c.start_level;
    menu->auto_flag = 1;
    const int clicks = c.kasoku == 1 ? 3 : 1;
    for (int i = 0; i < clicks; ++i) {
      sub::kasoku = c.kasoku;
      click_entry("スキップ");
      frames(4);
    }
    sub::kasoku = 1;
    EXPECT_EQ(menu->skip_flag, c.level);
    EXPECT_EQ(menu->auto_flag, 0);
    EXPECT_FLOAT_EQ(adv_kasoku(), c.level * 1.5f);
    EXPECT_EQ(label_of("スキップ"), c.label);
    // The longer label still fits its frame.
    const int n = entry_of("スキップ");
    EXPECT_LE(pic_get().size(entry_pic(n, "_文字"), 0, 1).x,
              pic_get().size(entry_pic(n, "_文字_waku"), 0, 1).x);
    EXPECT_EQ(menu->kekka, "");
  }

  // Auto while skipping: skip off, auto on.
  click_entry("オート");
  frames(4);
  EXPECT_EQ(menu->auto_flag, 1);
  EXPECT_EQ(menu->skip_flag, 0);
  EXPECT_FLOAT_EQ(adv_kasoku(), 1);
  EXPECT_EQ(label_of("オート"), "オート:ON");
  EXPECT_EQ(label_of("スキップ"), "スキップ");
  // Any decide turns both off.
  click_entry("スキップ");
  frames(4);
  key("Z");
  frames(4);
  EXPECT_EQ(menu->auto_flag, 0);
  EXPECT_EQ(menu->skip_flag, 0);
  EXPECT_EQ(label_of("オート"), "オート");
  EXPECT_EQ(label_of("スキップ"), "スキップ");
}

TEST_F(InPlayMenu, RightClickHidesTheWindowAndTheStripTheNextInputShowsThem) {
  start(1);
  const std::vector<std::string> strip = *menu->pic_name_list_dic.find("選択一覧表示");
  auto hidden = [&] {
    for (const std::string& name : strip) {
      if (temporary_alpha(name) != -560) return false;
    }
    return true;
  };
  auto shown = [&] {
    for (const std::string& name : strip) {
      if (temporary_alpha(name) != 0) return false;
    }
    return true;
  };
  std::vector<std::string> results;
  auto watch = [&](int n) {
    for (int i = 0; i < n; ++i) {
      frame();
      if (!menu->kekka.empty()) results.push_back(menu->kekka);
    }
  };

  click(640, 360, "Mouse1");
  watch(4);
  EXPECT_EQ(menu->menyu_kesi_NOW, 1);
  EXPECT_EQ(window->mozi_toumei_flag, 1);
  EXPECT_TRUE(hidden());
  click(640, 360, "Mouse1");  // a further right click keeps them hidden
  watch(4);
  EXPECT_EQ(menu->menyu_kesi_NOW, 1);
  EXPECT_TRUE(hidden());
  click(640, 360);  // shows them, and is not acted on
  watch(4);
  EXPECT_EQ(menu->menyu_kesi_NOW, 0);
  EXPECT_EQ(window->mozi_toumei_flag, 0);
  EXPECT_TRUE(shown());
  EXPECT_TRUE(results.empty());

  // While a choice waits the right click does nothing.
  menu->msg_KESI_OK = 0;
  click(640, 360, "Mouse1");
  watch(4);
  EXPECT_EQ(menu->menyu_kesi_NOW, 0);
  EXPECT_TRUE(shown());
  EXPECT_TRUE(results.empty());
}

TEST_F(InPlayMenu, ARequestWaitsForTheInterpreterTheLaterWinsAndInputWaitsMeanwhile) {
  start(1);
  menu->sub_menu_OK_flag = 0;  // staging: no text shown yet
  click_entry("ログ");
  frames(6);
  EXPECT_EQ(menu->sub_menu_type_str, "ログ");
  EXPECT_EQ(menu->sub_menu_zikkou_flag, 0);
  click_entry("オプション");
  frames(6);
  EXPECT_EQ(menu->sub_menu_type_str, "オプション");
  EXPECT_EQ(menu->sub_menu_zikkou_flag, 0);

  menu->sub_menu_OK_flag = 1;  // the next text is shown
  frames(2);
  EXPECT_EQ(menu->sub_menu_zikkou_flag, 1);
  const std::string option = std::string(P) + "opthion_";
  frames(30);
  EXPECT_TRUE(exists(option + "_後ろ枠"));
  EXPECT_GT(pic_get().layer_no(option + "_後ろ枠", 0, 0), 2000);
  // Type 1: neither the voice row nor the to-title button.
  EXPECT_TRUE(exists(option + "_音量_文字"));
  EXPECT_FALSE(exists(option + "_VOICE_文字"));
  EXPECT_FALSE(exists(option + "_タイトル_枠"));

  // Keys reach the screen only: the loop publishes nothing and hides nothing.
  menu->auto_flag = 1;
  std::vector<std::string> results;
  frame([](platform::InputState& in) { in.press("Z"); });
  frame([](platform::InputState& in) { in.release_all(); });
  click(640, 360, "Mouse1");  // closes the option screen
  for (int i = 0; i < 40 && menu->sub_menu_zikkou_flag == 1; ++i) {
    frame();
    if (!menu->kekka.empty()) results.push_back(menu->kekka);
  }
  EXPECT_EQ(menu->sub_menu_zikkou_flag, 0);
  EXPECT_EQ(menu->sub_menu_type_str, "");
  EXPECT_FALSE(exists(option + "_後ろ枠"));
  EXPECT_TRUE(results.empty());
  EXPECT_EQ(menu->auto_flag, 1);
  EXPECT_EQ(menu->menyu_kesi_NOW, 0);
}

TEST_F(InPlayMenu, TheScenesLoopsFallSilentWhileTheLogIsOpen) {
  start(1);
  auto loop = [](const std::string& name) {
    sound::se("決定", name, 1);
    return sound::sound_cach_list.find(name);
  };
  save::adv.s_d.se_roop_dic[1] = c_temp::bgm_cls();
  save::adv.s_d.voice_roop_dic[0] = c_temp::bgm_cls();
  save::adv.s_d.voice_roop_dic[3] = c_temp::bgm_cls();  // no such player: skipped
  loop("基本効果音_1");
  loop("基本音声_roop");
  auto muted = [](const std::string& name) {
    const sound::sound_cach* player = sound::sound_cach_list.find(name);
    return player && player->audio.mute();
  };
  text_log::kakunou("ひとこと", "誰か", "");

  menu->sub_menu_OK_flag = 1;
  click_entry("ログ");
  frames(4);
  ASSERT_EQ(menu->sub_menu_zikkou_flag, 1);
  EXPECT_EQ(menu->log_now_idle_voice_ie_FLAG, 1);
  EXPECT_TRUE(muted("基本効果音_1"));
  EXPECT_TRUE(muted("基本音声_roop"));
  // A voice loop started while the log is open falls silent at the next frame.
  save::adv.s_d.voice_roop_dic[2] = c_temp::bgm_cls();
  loop("基本音声_2_roop");
  frame();
  EXPECT_TRUE(muted("基本音声_2_roop"));

  key("X");  // closes the log
  for (int i = 0; i < 20 && menu->sub_menu_zikkou_flag == 1; ++i) frame();
  frame();
  EXPECT_EQ(menu->sub_menu_zikkou_flag, 0);
  EXPECT_EQ(menu->log_now_idle_voice_ie_FLAG, 0);
  for (const char* name : {"基本効果音_1", "基本音声_roop", "基本音声_2_roop"}) {
    EXPECT_FALSE(muted(name)) << name;
  }
}

TEST_F(InPlayMenu, EndOfSkipAndToTitleEndTheSceneThroughKekka) {
  // Results are counted while the request is in place: the frames in which the interpreter acts
  // on them. Type 2: "スキップ終了" asks; "飛ばす" gives "スキップ終了" for two frames.
  start(2);
  menu->sub_menu_OK_flag = 1;
  click_entry("スキップ終了");
  frames(10);
  ASSERT_TRUE(exists("skip_sentaku選択項目＿0_クリック"));
  EXPECT_EQ(text_of("skip_sentaku選択項目＿0_文字"), mz::text("ADVメニュー_会話をスキップ"));
  platform::Vec3 leave = point("skip_sentaku選択項目＿0_クリック", 0);
  click(leave.x, leave.y);
  int held = 0;
  for (int i = 0; i < 10; ++i) {
    frame();
    if (menu->kekka == "スキップ終了" && !menu->sub_menu_type_str.empty()) ++held;
  }
  EXPECT_EQ(held, 2);
  EXPECT_EQ(menu->sub_menu_zikkou_flag, 0);

  // Type 0: the option screen's to-title answered "はい" gives "終了" for three frames.
  menu->end();
  frame();
  menu = std::make_shared<play_text_menu>();
  start(0);
  menu->sub_menu_OK_flag = 1;
  click_entry("オプション");
  frames(30);
  const std::string title = std::string(P) + "opthion__タイトル_クリック";
  ASSERT_TRUE(exists(title));
  platform::Vec3 at = point(title, 0);
  click(at.x, at.y);
  frames(12);
  key("LeftArrow");
  key("Z");
  held = 0;
  for (int i = 0; i < 60; ++i) {
    frame();
    if (menu->kekka == "終了" && !menu->sub_menu_type_str.empty()) ++held;
  }
  EXPECT_EQ(sentakusi::yes_no_kekka, "はい");
  EXPECT_EQ(held, 3);
  EXPECT_EQ(menu->sub_menu_zikkou_flag, 0);
}

TEST_F(InPlayMenu, EndStopsEverythingAndANewStartDrawsAfresh) {
  start(1);
  const platform::CancellationSource first = menu->con;
  menu->end();
  frames(2);
  EXPECT_TRUE(running.done());
  EXPECT_TRUE(first.is_cancellation_requested());
  for (const auto& [name, list] : menu->pic_name_list_dic) {
    for (const std::string& pic : list) EXPECT_FALSE(exists(pic)) << pic;
  }
  EXPECT_FALSE(g::sub_con_dic.contains("ADV予備メニュー"));
  EXPECT_EQ(log.count_containing("エラー!"), 0u);

  running = menu->main();
  frames(2);
  EXPECT_FALSE(menu->con.is_cancellation_requested());
  EXPECT_TRUE(exists(entry_pic(0, "_文字")));
  key("Z");
  EXPECT_EQ(menu->kekka, "決定");
}

}  // namespace
}  // namespace grotto::testing
