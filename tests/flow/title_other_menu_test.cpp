// The title's other menu from the title: its layout, the credits pictures opened and closed twice
// with the menu still choosable, "カード一覧" only sounding, a right click or " X " closing it
// with nothing left, the middle button ignored, a missing credits picture buzzing (also one the
// sprite cache still holds from an earlier opening); and the battle test's set-up handed to a fake
// battle for each choice.
#include <gtest/gtest.h>

#include <map>
#include <optional>

#include "battle/rules/battele.hpp"
#include "platform/files/image_file.hpp"
#include "tests/flow/title_fixture.hpp"

namespace grotto::testing {
namespace {

const std::string K = "タイトル画面その他";
const std::string left_card = "gensuunncard";
const std::string right_card = "gensuunncard2";

class TitleOtherMenu : public TitleFixture {
 protected:
  TitleOtherMenu() {
    serve("asset/pic/kurezito/01hidari", 500, 600);
    serve("asset/pic/kurezito/02migi", 400, 600);
    picture::asset_load_for_tests = [this](const std::string& path) {
      auto it = files.find(path);
      return it == files.end() ? std::nullopt
                               : std::optional<asseting::asset>(asseting::asset{it->second, "png"});
    };
  }
  ~TitleOtherMenu() override {
    stop();
    picture::asset_load_for_tests = nullptr;
  }

  void serve(const std::string& path, int w, int h) {
    platform::Bitmap b(w, h);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) b.at(x, y)[3] = 255;
    files[path] = platform::encode_png(b);
  }
  // The title, then its other menu open and waiting.
  void open_menu() {
    start_title();
    click_box("メニュー＿その他");
    ASSERT_TRUE(until_offered(K + "＿batuマーク_クリック"));
    heard();
  }
  // Pictures of the other menu that still exist.
  static int menu_pictures() {
    int n = 0;
    for (const auto& [name, e] : picture::pic_cach_list) n += name.starts_with(K);
    return n;
  }
  bool menu_open() { return !offered("決定＿1").empty(); }

  std::map<std::string, std::vector<std::uint8_t>> files;
};

TEST_F(TitleOtherMenu, LayoutOfTheStripTheEntriesAndTheCloseMark) {
  open_menu();
  const pic_get get;
  const int B = screen->layer_no_kiso + 200;
  const std::string strip = K + "＿haikei_migiみぎ";
  EXPECT_FLOAT_EQ(point(strip, 2).x, 1280);
  EXPECT_FLOAT_EQ(point(strip, 2).y, 740);
  EXPECT_FLOAT_EQ(get.size(strip, 0, 1).x, 360);
  EXPECT_FLOAT_EQ(get.col255(strip, 0).a, 255);
  EXPECT_FLOAT_EQ(get.col255(K + "＿haikei", 0).a, 0);  // the left panel only slides
  EXPECT_EQ(get.layer_no(strip, 0, 0), B);
  // Entry 1 at (1180, 600), entry 2 70 below its bottom, both at 150 %; entry 2 dimmed.
  const std::string e1 = K + "＿1_文字", e2 = K + "＿2_文字";
  EXPECT_EQ(text_of(e1), "クレジット");
  EXPECT_EQ(text_of(e2), "カード一覧");
  EXPECT_FLOAT_EQ(point(e1, 2).x, 1180);
  EXPECT_FLOAT_EQ(point(e1, 2).y, 600);
  const float h1 = get.size(e1, 0, 1).y;
  EXPECT_GT(h1, 20);
  EXPECT_FLOAT_EQ(point(e2, 2).x, 1180);
  EXPECT_FLOAT_EQ(point(e2, 2).y, 530 - h1);
  EXPECT_FLOAT_EQ(get.bairitu100(e1, 1).x, 150);
  EXPECT_FLOAT_EQ(get.col255(e2, 1).a, 125);
  EXPECT_EQ(get.layer_no(e1, 0, 0), B + 5);
  EXPECT_EQ(get.layer_no(K + "＿1_クリック", 0, 0), B + 10);
  EXPECT_FLOAT_EQ(point(K + "＿1_クリック", 0).x, point(e1, 0).x);
  EXPECT_FLOAT_EQ(get.size(K + "＿2_クリックアニメ", 0, 1).x, 300);
  // The close mark at (1265, 705) on B + 101, its frame and click area 20 larger.
  const std::string x = K + "＿batuマーク_文字";
  EXPECT_EQ(text_of(x), " X ");
  EXPECT_FLOAT_EQ(point(x, 2).x, 1265);
  EXPECT_FLOAT_EQ(point(x, 2).y, 705);
  EXPECT_EQ(get.layer_no(x, 0, 0), B + 101);
  EXPECT_FLOAT_EQ(get.size(K + "＿batuマーク_クリック", 0, 1).x, get.size(x, 0, 1).x + 20);
  EXPECT_EQ(get.layer_no(K + "＿batuマーク_クリック", 0, 0), B + 103);
  // Every picture is in the group "その他".
  EXPECT_EQ(screen->pic_name_list_dic.find("その他")->size(), 11u);
  EXPECT_EQ(menu_pictures(), 11);
}

TEST_F(TitleOtherMenu, CreditsOpenAndCloseTwiceAndTheMenuStaysChoosable) {
  open_menu();
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    click_box("決定＿1");
    EXPECT_EQ(heard(), (std::vector<std::string>{"decide"}));
    // Sliding in from both edges onto the bottom edge.
    ASSERT_TRUE(until([] { return pic::chk(left_card) && pic::chk(right_card); }));
    frames(12);
    EXPECT_NEAR(point(left_card, 4).x, 0, 0.01);
    EXPECT_NEAR(point(left_card, 4).y, 0, 0.01);
    EXPECT_NEAR(point(right_card, 3).x, 1280, 0.01);
    EXPECT_FALSE(menu_open());
    key("Return");  // keys do nothing
    frames(3);
    EXPECT_TRUE(pic::chk(left_card));
    click(640, 360);  // a click anywhere closes them
    ASSERT_TRUE(until([] { return !pic::chk(left_card) && !pic::chk(right_card); }, 30));
    EXPECT_EQ(heard(), (std::vector<std::string>{"cancel"}));
    ASSERT_TRUE(until_offered("決定＿1"));
    EXPECT_EQ(menu_pictures(), 11);
  }
}

TEST_F(TitleOtherMenu, CardListOnlySoundsAndTheMiddleButtonIsIgnored) {
  open_menu();
  click_box("決定＿2");
  frames(5);
  EXPECT_EQ(heard(), (std::vector<std::string>{"decide"}));
  EXPECT_FALSE(pic::chk(left_card));
  EXPECT_TRUE(menu_open());
  click(640, 360, "Mouse2");  // "決定" naming no box
  click(200, 200);            // a left click on no box
  key("Escape");
  frames(5);
  EXPECT_TRUE(heard().empty());
  EXPECT_TRUE(menu_open());
  EXPECT_EQ(menu_pictures(), 11);
}

struct CloseRow {
  const char* name;
  bool right_click;  // else the close mark
};

class TitleOtherMenuClose : public TitleOtherMenu,
                            public ::testing::WithParamInterface<CloseRow> {};

TEST_P(TitleOtherMenuClose, ClosesWithNothingLeftAndTheTitleMenuIsChoosableAgain) {
  open_menu();
  if (GetParam().right_click)
    click(200, 300, "Mouse1");
  else
    click_box(K + "＿batuマーク_クリック");
  ASSERT_TRUE(until_offered("メニュー＿その他", 30));
  EXPECT_EQ(heard(), (std::vector<std::string>{"cancel"}));
  EXPECT_EQ(menu_pictures(), 0);
  EXPECT_TRUE(screen->pic_name_list_dic.find("その他")->empty());
  EXPECT_EQ(screen->sonota_hazimekara, 0);
  EXPECT_TRUE(g::anmaku_nameing.empty());
  // Opened again from the title.
  click_box("メニュー＿その他");
  ASSERT_TRUE(until_offered("決定＿1"));
}

INSTANTIATE_TEST_SUITE_P(Ways, TitleOtherMenuClose,
                         ::testing::Values(CloseRow{"RightClick", true},
                                           CloseRow{"CloseMark", false}),
                         [](const ::testing::TestParamInfo<CloseRow>& info) {
                           return info.param.name;
                         });

TEST_F(TitleOtherMenu, AMissingCreditsPictureBuzzesAndClosesThem) {
  files.erase("asset/pic/kurezito/02migi");
  open_menu();
  click_box("決定＿1");
  ASSERT_TRUE(until([] { return pic::chk(left_card); }, 10));
  ASSERT_TRUE(until([] { return !pic::chk(left_card) && !pic::chk(right_card); }, 30));
  EXPECT_EQ(heard(), (std::vector<std::string>{"decide", "buzzer"}));
  ASSERT_TRUE(until_offered("決定＿1"));
}

TEST_F(TitleOtherMenu, APictureGoneAfterAnEarlierOpeningStillBuzzes) {
  // Shown once, so the sprite cache keeps it; then the file is gone from the assets.
  open_menu();
  click_box("決定＿1");
  ASSERT_TRUE(until([] { return pic::chk(right_card); }, 10));
  frames(12);
  click(640, 360);
  ASSERT_TRUE(until_offered("決定＿1", 30));
  EXPECT_EQ(heard(), (std::vector<std::string>{"decide", "cancel"}));
  files.erase("asset/pic/kurezito/02migi");
  click_box("決定＿1");
  ASSERT_TRUE(until([] { return !pic::chk(left_card) && !pic::chk(right_card); }, 40));
  EXPECT_EQ(heard(), (std::vector<std::string>{"decide", "buzzer"}));
}

// ---- The battle test ----------------------------------------------------------------------------

// What the fake battle received.
struct BattleSeen {
  int calls = 0;
  std::vector<std::string> sides[2];
  int step_su = 0;
  int enemy_yami = -1;
  bool curtain = false;
};

platform::Task<void> fake_battle(battele* bt, BattleSeen* seen) {
  ++seen->calls;
  for (int side = 0; side < 2; ++side)
    for (int iti : *bt->zinei_chara_list.find(side))
      seen->sides[side].push_back(
          db::data_print_testMEIGI("クラス", bt->get_chara(iti)->status.class_id));
  seen->step_su = bt->step_su;
  seen->enemy_yami = bt->get_chara((*bt->zinei_chara_list.find(1))[0])->status.yami_suti;
  seen->curtain = g::anmaku_nameing == g::anmaku_name;
  co_return;
}

struct BattleRow {
  const char* name;
  int choice;  // list entry clicked; -1 a right click (cancel)
  const char* player;
  const char* enemy;
  int enemy_yami;
  bool curtain;
};

class BattleTest : public TitleFixture, public ::testing::WithParamInterface<BattleRow> {
 protected:
  BattleTest() {
    db::BD_CSV_GET("asset/db/クラス");
    db::BD_CSV_GET("asset/db/フォルダ");
  }
};

TEST_P(BattleTest, TheChoiceSetsUpTheBattleAsTheTableSays) {
  const BattleRow& row = GetParam();
  BattleSeen seen;
  title::sub_flows_for_tests.battle = [&seen](battele& bt) { return fake_battle(&bt, &seen); };
  flow = title::batte_test();
  ASSERT_TRUE(until_offered("選択項目＿1_クリック*"));
  const std::string first = offered("選択項目＿0_クリック*");
  EXPECT_EQ(text_of(first.substr(0, first.size() - std::string("_クリック").size()) + "_文字"),
            "魔族（プレイヤー)VS剣士");
  if (row.choice >= 0)
    click_box("選択項目＿" + std::to_string(row.choice) + "_クリック*");
  else
    click(640, 100, "Mouse1");
  ASSERT_TRUE(until([&] { return flow.done(); }, 60));
  flow.get();
  EXPECT_EQ(seen.calls, 1);
  EXPECT_EQ(seen.sides[0], (std::vector<std::string>{row.player}));
  EXPECT_EQ(seen.sides[1], (std::vector<std::string>{row.enemy}));
  EXPECT_EQ(seen.step_su, 2);
  EXPECT_EQ(seen.enemy_yami, row.enemy_yami);
  EXPECT_EQ(seen.curtain, row.curtain);
}

INSTANTIATE_TEST_SUITE_P(
    Choices, BattleTest,
    ::testing::Values(BattleRow{"Swordsman", 0, "闇種_魔族", "闇種_剣士", 0, true},
                      BattleRow{"Mage", 1, "闇種_魔族", "闇種_魔導士", 0, true},
                      BattleRow{"Cancel", -1, "闇種_ショタ_チュートリアル",
                                "闇種_魔導士_チュートリアル", 50, false}),
    [](const ::testing::TestParamInfo<BattleRow>& info) { return info.param.name; });

}  // namespace
}  // namespace grotto::testing
