// The title screen: its layout table, results it ignores, the new game's paths (first start, the
// three starts of the list, cancel), continue (cancelled, loaded), the option screen and the
// other menu, and failures of its sub-flows (logged, exit status 1, the title keeps waiting)
// while a cancellation goes through.
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

#include "adv_menus/play_text_option_menu.hpp"
#include "adv_menus/save_sentaku.hpp"
#include "data/mz.hpp"
#include "flow/main_play_syori.hpp"
#include "tests/flow/title_fixture.hpp"

namespace grotto::testing {
namespace {

// What the play-through saw when the title started it.
struct Started {
  int calls = 0;
  int faist_flag = -1;
  std::string doukutu_mode, turn, seeds_and_gauges, save_type, scenario;
  bool title_shown = false, dimmed = false, music = false, curtain = false;
};

platform::Task<void> record_play(main_play_syori* play, Started* s) {
  ++s->calls;
  s->faist_flag = play->faist_flag;
  s->doukutu_mode = save::l.data("洞窟モード");
  s->turn = save::l.data("現在ターン");
  for (const char* key : {"剣士闇種フラグ", "魔導士闇種フラグ", "剣士闇ゲージ", "魔導士闇ゲージ"})
    s->seeds_and_gauges += save::l.data(key);
  s->save_type = save::l.data("セーブタイプ");
  s->scenario = save::l.data("シナリオ");
  s->title_shown = pic::chk(TitleFixture::label_hazimekara);
  s->dimmed = pic::chk("タイトル画面影かけ");
  s->music = sound::chk(title::bgm_name);
  s->curtain = g::anmaku_nameing == g::anmaku_name;
  co_return;
}

class TitleScreen : public TitleFixture {
 protected:
  TitleScreen() {
    title::sub_flows_for_tests.main_play = [this](main_play_syori& p) {
      return record_play(&p, &started);
    };
  }
  ~TitleScreen() override { stop(); }

  // The title waiting for its first choice.
  void open() {
    start_title();
    ASSERT_TRUE(until_offered("メニュー＿はじめから"));
    first_label = id_of(label_hazimekara);
    first_music = music_id();
    ASSERT_FALSE(first_music.empty());
  }
  bool redrawn() const { return id_of(label_hazimekara) != first_label; }
  static int decide_sounds() {
    int n = 0;
    for (const auto& [name, s] : sound::sound_cach_list) n += s.file_name == "decide";
    return n;
  }

  Started started;
  std::string first_label, first_music;
};

TEST_F(TitleScreen, LayoutOfTheMenuBandTheEntriesTheArtAndTheVersion) {
  open();
  const pic_get get;
  const int K = screen->layer_no_kiso;
  EXPECT_EQ(K, 10);  // nothing was on screen: the highest layer 0, plus 10
  struct Entry {
    const char* kettei;
    float x;
  };
  const Entry entries[] = {
      {"はじめから", 180}, {"つづきから", 520}, {"その他", 1100}, {"オプション", 840}};
  ASSERT_EQ(screen->menu_data_list.size(), 4u);
  ASSERT_EQ(screen->click_box_datas.size(), 4u);
  for (int i = 0; i < 4; ++i) {
    const Entry& e = entries[i];
    SCOPED_TRACE(e.kettei);
    const std::string base = std::string("下のメニュータイトル_") + e.kettei;
    const title::menu_data_cls& m = screen->menu_data_list[static_cast<std::size_t>(i)];
    EXPECT_EQ(m.kettei, e.kettei);
    EXPECT_EQ(m.print_titie, std::string("タイトル_") + e.kettei);
    EXPECT_EQ(m.pic_name, base + "_文字");
    EXPECT_EQ(m.pic_name_click, base + "_クリックアニメ");
    // The label: the item-name text at (x, 50), 200 %, on K + 151.
    EXPECT_EQ(text_of(m.pic_name), mz::text(m.print_titie));
    EXPECT_EQ(text_of(m.pic_name), e.kettei);
    const platform::Vec3 c = point(m.pic_name, 0);
    EXPECT_FLOAT_EQ(c.x, e.x);
    EXPECT_FLOAT_EQ(c.y, 50);
    EXPECT_FLOAT_EQ(get.bairitu100(m.pic_name, 1).x, 200);
    EXPECT_FLOAT_EQ(get.bairitu100(m.pic_name, 1).y, 200);
    EXPECT_EQ(get.layer_no(m.pic_name, 0, 0), K + 151);
    // The click area, 20 wider and higher than the label, and the 300 x 300 anchor.
    const platform::Vec2 label = get.size(m.pic_name, 0, 1);
    EXPECT_GT(label.x, 100);
    const std::string click = base + "_クリック";
    EXPECT_FLOAT_EQ(point(click, 0).x, c.x);
    EXPECT_FLOAT_EQ(point(click, 0).y, c.y);
    EXPECT_FLOAT_EQ(get.size(click, 0, 1).x, label.x + 20);
    EXPECT_FLOAT_EQ(get.size(click, 0, 1).y, label.y + 20);
    EXPECT_EQ(get.layer_no(click, 0, 0), K + 151);
    EXPECT_FLOAT_EQ(get.size(m.pic_name_click, 0, 1).x, 300);
    EXPECT_FLOAT_EQ(get.size(m.pic_name_click, 0, 1).y, 300);
    EXPECT_FLOAT_EQ(point(m.pic_name_click, 0).x, c.x);
    // Its box, key i.
    const sub::click_box* b = screen->click_box_datas.find(i);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ((**b)["配列NO"], click);
    EXPECT_EQ((**b)["左クリック"], std::string("メニュー＿") + e.kettei);
    EXPECT_EQ((**b)["優先順位"], "0");
    EXPECT_EQ((**b)["右クリック"], "");
    EXPECT_EQ((**b)["マウス重ね"], "");
  }
  // The art, the band and the version label.
  EXPECT_EQ(get.layer_no("下のメニュー_タイトル", 0, 0), K + 140);
  EXPECT_FLOAT_EQ(point("下のメニュー_タイトル", 0).x, 640);
  EXPECT_FLOAT_EQ(point("下のメニュー_タイトル", 0).y, 375);
  EXPECT_EQ(get.layer_no("下のメニュー_黒幕", 0, 0), K + 150);
  EXPECT_FLOAT_EQ(point("下のメニュー_黒幕", 0).x, 670);
  EXPECT_FLOAT_EQ(point("下のメニュー_黒幕", 0).y, 50);
  EXPECT_FLOAT_EQ(get.size("下のメニュー_黒幕", 0, 1).x, 1340);
  EXPECT_FLOAT_EQ(get.col255("下のメニュー_黒幕", 0).r, 0);
  EXPECT_FLOAT_EQ(get.col255("下のメニュー_黒幕", 0).a, 255);
  EXPECT_EQ(text_of("下のメニューvarzyon_hyouki"), "ver.1.30");
  EXPECT_EQ(get.layer_no("下のメニューvarzyon_hyouki", 0, 0), K + 155);
  EXPECT_FLOAT_EQ(point("下のメニューvarzyon_hyouki", 4).x, 2.5f);
  EXPECT_FLOAT_EQ(point("下のメニューvarzyon_hyouki", 4).y, 2.5f);
  // The grey backdrop under it all, outside the list; every other picture in the list.
  EXPECT_EQ(get.layer_no(title::haikei_pic_name, 0, 0), -100);
  EXPECT_FLOAT_EQ(get.col255(title::haikei_pic_name, 0).g, 120);
  EXPECT_FLOAT_EQ(get.col255(title::haikei_pic_name, 0).a, 255);
  EXPECT_FLOAT_EQ(get.size(title::haikei_pic_name, 0, 1).x, 1320);
  const std::vector<std::string>* list = screen->pic_name_list_dic.find(title::menu_list_name);
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->size(), 15u);  // art, band, 4 x (label, click area, anchor), version
  EXPECT_EQ(std::count(list->begin(), list->end(), title::haikei_pic_name), 0);
  // The music: "タイトル画面" on its own channel.
  ASSERT_TRUE(sound::chk(title::bgm_name));
  EXPECT_EQ(sound::sound_cach_list.find(title::bgm_name)->file_name, "title");
}

TEST_F(TitleScreen, AResultWithoutMenuIsIgnoredAndTheTitleKeepsWaiting) {
  int flows = 0;
  title::sub_flows_for_tests.load = [&flows](save_sentaku&) {
    ++flows;
    return []() -> platform::Task<void> { co_return; }();
  };
  open();
  click(640, 400, "Mouse1");  // outside the boxes: "キャンセル"
  click(640, 400);            // outside the boxes: no result
  key("Return");              // key type -1: no key counts
  frames(5);
  EXPECT_EQ(flows, 0);
  EXPECT_EQ(started.calls, 0);
  EXPECT_EQ(decide_sounds(), 0);
  EXPECT_FALSE(redrawn());
  EXPECT_EQ(music_id(), first_music);
  EXPECT_FALSE(offered("メニュー＿つづきから").empty());
  click_box("メニュー＿つづきから");
  EXPECT_EQ(decide_sounds(), 1);
  EXPECT_TRUE(until([&] { return flows == 1; }));
}

// ---- New game -----------------------------------------------------------------------------------

struct NewGameRow {
  const char* name;
  int tutorial_end;  // "チュートリアルEND" of the global record
  int choice;        // the list entry chosen; -1: no list (the first start)
  int faist_flag;    // what the play-through gets
  const char* doukutu_mode;
  bool title_shown;  // the title's pictures while the game runs
};

class TitleNewGame : public TitleScreen, public ::testing::WithParamInterface<NewGameRow> {};

TEST_P(TitleNewGame, StartsThePlayThroughAndRedrawsTheTitleWhenItReturns) {
  const NewGameRow& row = GetParam();
  save::g.data("チュートリアルEND", static_cast<float>(row.tutorial_end));
  open();
  click_box("メニュー＿はじめから");
  if (row.choice >= 0) {
    // The dimming, then the list: three starts and "戻る".
    ASSERT_TRUE(until_offered("選択項目＿3_クリック*"));
    EXPECT_TRUE(pic::chk("タイトル画面影かけ"));
    click_box("選択項目＿" + std::to_string(row.choice) + "_クリック*");
  } else {
    frames(3);
    EXPECT_TRUE(offered("選択項目＿0_クリック*").empty());
  }
  ASSERT_TRUE(until([&] { return started.calls == 1; }));
  EXPECT_EQ(started.faist_flag, row.faist_flag);
  EXPECT_EQ(started.doukutu_mode, row.doukutu_mode);
  EXPECT_EQ(started.turn, "1");
  EXPECT_EQ(started.seeds_and_gauges, "0000");
  EXPECT_EQ(started.save_type, "マスター");
  EXPECT_EQ(started.title_shown, row.title_shown);
  EXPECT_FALSE(started.dimmed);
  EXPECT_FALSE(started.music);  // faded out and removed
  EXPECT_TRUE(started.curtain);

  // Back at a title drawn again, with its music started again and the curtain taken down.
  ASSERT_TRUE(until_offered("メニュー＿はじめから"));
  EXPECT_TRUE(redrawn());
  EXPECT_FALSE(music_id().empty());
  EXPECT_NE(music_id(), first_music);
  EXPECT_TRUE(g::anmaku_nameing.empty());
  EXPECT_EQ(screen->hazime_kara_FLAG, 0);
}

INSTANTIATE_TEST_SUITE_P(Paths, TitleNewGame,
                         ::testing::Values(NewGameRow{"FirstStart", 0, -1, 1, "0", true},
                                           NewGameRow{"Tutorial", 1, 0, 1, "0", false},
                                           NewGameRow{"CaveTutorial", 1, 1, 0, "0", false},
                                           NewGameRow{"MainStory", 1, 2, 0, "1", false}),
                         [](const ::testing::TestParamInfo<NewGameRow>& info) {
                           return info.param.name;
                         });

TEST_F(TitleScreen, CancelInTheNewGameListRemovesOnlyTheDimming) {
  save::g.data("チュートリアルEND", 1.0f);
  open();
  click_box("メニュー＿はじめから");
  ASSERT_TRUE(until_offered("選択項目＿3_クリック*"));
  const std::string back = offered("選択項目＿3_クリック*");
  EXPECT_EQ(text_of(back.substr(0, back.size() - std::string("_クリック").size()) + "_文字"),
            "戻る");
  click_box("選択項目＿3_クリック*");
  ASSERT_TRUE(until_offered("メニュー＿はじめから"));
  EXPECT_TRUE(until([] { return !pic::chk("タイトル画面影かけ"); }, 30));
  EXPECT_EQ(started.calls, 0);
  EXPECT_FALSE(redrawn());
  EXPECT_EQ(music_id(), first_music);
  for (const auto& [name, e] : picture::pic_cach_list)
    EXPECT_EQ(name.find("選択項目"), std::string::npos) << name;
}

// ---- Continue -----------------------------------------------------------------------------------

platform::Task<void> fake_load(save_sentaku* load, std::vector<int>* seen, int loads) {
  seen->push_back(load->sentaku_type);
  seen->push_back(load->LOAD_keikoku_OFF_flag);
  co_await wait::f();
  if (loads) {
    save::l = save_l();
    save::l.data("シナリオ", std::string("ロードした"));
    load->game_end_FLAG = 1;
  }
}

TEST_F(TitleScreen, ContinueCancelledLeavesTheTitleAndItsMusicAsTheyWere) {
  std::vector<int> seen;
  title::sub_flows_for_tests.load = [&seen](save_sentaku& l) { return fake_load(&l, &seen, 0); };
  open();
  click_box("メニュー＿つづきから");
  ASSERT_TRUE(until([&] { return !seen.empty(); }));
  EXPECT_EQ(seen, (std::vector<int>{0, 1}));  // load, without a question
  ASSERT_TRUE(until_offered("メニュー＿つづきから"));
  EXPECT_EQ(started.calls, 0);
  EXPECT_FALSE(redrawn());
  EXPECT_EQ(music_id(), first_music);
  EXPECT_TRUE(g::anmaku_nameing.empty());
  EXPECT_EQ(screen->load_OK_flag, 0);
}

TEST_F(TitleScreen, ContinueLoadedPlaysTheLoadedRecordAndRedrawsTheTitle) {
  std::vector<int> seen;
  title::sub_flows_for_tests.load = [&seen](save_sentaku& l) { return fake_load(&l, &seen, 1); };
  open();
  click_box("メニュー＿つづきから");
  ASSERT_TRUE(until([&] { return started.calls == 1; }));
  EXPECT_EQ(started.faist_flag, 0);
  EXPECT_EQ(started.scenario, "ロードした");
  EXPECT_FALSE(started.music);
  EXPECT_TRUE(started.title_shown);  // continue deletes nothing before the game
  EXPECT_TRUE(started.curtain);
  ASSERT_TRUE(until_offered("メニュー＿つづきから"));
  EXPECT_TRUE(redrawn());
  EXPECT_NE(music_id(), first_music);
  EXPECT_EQ(screen->load_OK_flag, 0);
}

// ---- The option screen and the other menu ------------------------------------------------------

TEST_F(TitleScreen, OptionsOpenFromTheTitleAndTheOtherMenuMayAskForARedraw) {
  std::vector<std::string> option;
  title::sub_flows_for_tests.option = [&option](play_text_option_menu& m) {
    option = {m.pic_name_kiso, std::to_string(m.layer_no_kiso - pic_get().max_layer()),
              std::to_string(m.titile_OK_flag), std::to_string(m.voice_NO_flag)};
    return []() -> platform::Task<void> { co_return; }();
  };
  int others = 0;
  title::sub_flows_for_tests.sonota = [&others](title& t) {
    EXPECT_EQ(t.sonota_hazimekara, 0);
    t.sonota_hazimekara = ++others == 2 ? 1 : 0;  // the second time it asks for a redraw
    return []() -> platform::Task<void> { co_return; }();
  };
  open();
  click_box("メニュー＿オプション");
  ASSERT_TRUE(until([&] { return !option.empty(); }));
  // Its layer base: the highest layer in use when it opens, plus 5.
  EXPECT_EQ(option, (std::vector<std::string>{"タイトル画面opthion_", "5", "0", "1"}));
  click_box("メニュー＿その他");
  ASSERT_TRUE(until([&] { return others == 1; }));
  ASSERT_TRUE(until_offered("メニュー＿その他"));
  EXPECT_FALSE(redrawn());
  click_box("メニュー＿その他");
  ASSERT_TRUE(until([&] { return others == 2; }));
  ASSERT_TRUE(until_offered("メニュー＿その他"));
  EXPECT_TRUE(redrawn());
  EXPECT_NE(music_id(), first_music);  // asked for again: the same music plays on
  EXPECT_TRUE(sound::chk(title::bgm_name));
}

// ---- Failures -----------------------------------------------------------------------------------

// Error lines other than the fixture's missing pictures (every run tells of those).
std::size_t failure_lines(const platform::LogCapture& log) {
  std::size_t n = 0;
  for (const auto& l : log.lines())
    if (l.level == platform::LogLevel::error &&
        l.text.find("画像ファイルなしエラー") == std::string::npos)
      ++n;
  return n;
}

TEST_F(TitleScreen, AFailingSubFlowIsLoggedFailsTheRunAndTheTitleKeepsWaiting) {
  platform::LogCapture log;
  std::vector<int> seen;
  title::sub_flows_for_tests.load = [&seen](save_sentaku& l) { return fake_load(&l, &seen, 1); };
  title::sub_flows_for_tests.main_play = [](main_play_syori&) {
    return []() -> platform::Task<void> {
      co_await wait::f();
      throw std::runtime_error("壊れたセーブ");
    }();
  };
  title::sub_flows_for_tests.option = [](play_text_option_menu&) {
    return []() -> platform::Task<void> {
      throw std::runtime_error("オプションの失敗");
      co_return;
    }();
  };
  open();
  click_box("メニュー＿オプション");
  ASSERT_TRUE(until([&] { return log.count_containing("オプションの失敗") == 1; }));
  EXPECT_EQ(failure_lines(log), 1u);
  EXPECT_TRUE(platform::log().flow_failed());
  ASSERT_TRUE(until_offered("メニュー＿つづきから"));
  EXPECT_FALSE(redrawn());

  // A play-through that fails after a load: logged, and the title drawn again for its menu.
  click_box("メニュー＿つづきから");
  ASSERT_TRUE(until([&] { return log.count_containing("壊れたセーブ") == 1; }));
  ASSERT_TRUE(until_offered("メニュー＿つづきから"));
  EXPECT_TRUE(redrawn());
  EXPECT_EQ(failure_lines(log), 2u);
  EXPECT_FALSE(flow.done());
}

TEST_F(TitleScreen, ACancellationGoesThroughTheTitle) {
  platform::LogCapture log;
  title::sub_flows_for_tests.option = [](play_text_option_menu&) {
    return []() -> platform::Task<void> {
      co_await wait::f();
      throw platform::OperationCancelled{};
    }();
  };
  open();
  click_box("メニュー＿オプション");
  ASSERT_TRUE(until([&] { return flow.done(); }));
  bool cancelled = false;
  try {
    flow.get();
  } catch (const platform::OperationCancelled&) {
    cancelled = true;
  }
  EXPECT_TRUE(cancelled);
  EXPECT_EQ(failure_lines(log), 0u);
  EXPECT_FALSE(platform::log().flow_failed());
}

}  // namespace
}  // namespace grotto::testing
