// The card list on the headless screen over the game's own cards: the first page's grid, the
// arrows of the first, a middle and the last page, a face-down card buzzing, opening, switching
// and closing a card's panel, the actual-size view closed by either click, a page change, the
// middle button ignored (also on a page without cards) and closing the list.
#include <gtest/gtest.h>

#include "core/d.hpp"
#include "core/file_cont.hpp"
#include "core/game_settings.hpp"
#include "data/c_temp.hpp"
#include "derived_tables/DB_tuika.hpp"
#include "flow/card_itiran_menu.hpp"
#include "picture/pic_get.hpp"
#include "platform/runtime/log.hpp"
#include "tests/flow/title_fixture.hpp"

namespace grotto::testing {
namespace {

class CardListScreen : public TitleFixture {
 protected:
  CardListScreen() {
    picture::asset_load_for_tests = nullptr;  // the staged files
    game_settings::resources_folder = GROTTO_STAGED_RESOURCES;
    file_cont::escape_data_set();
    db::DB_ALL_GET_ODSTART();
    DB_tuika::DB_syoki_data();
    save::g.data("チェックカード", "斬撃＿魔弾＿必殺剣");
  }
  ~CardListScreen() override {
    stop();
    db::all_db.clear();
    db::db_name_iti_alls.clear();
  }
  void open() {
    flow = screen.main();
    ASSERT_TRUE(until_offered("キャンセル"));
    heard();
  }
  static std::string card(int k, const char* part) {
    return "カード一覧メイン表示部＿" + std::to_string(k) + part;
  }
  static int pictures_of_the_screen() {
    int n = 0;
    for (const auto& [name, entry] : picture::pic_cach_list)
      if (name.starts_with("カード一覧") || name.starts_with("gensuunn")) {
        ADD_FAILURE() << "left: " << name;
        ++n;
      }
    return n;
  }
  static int panel_pictures() {
    int n = 0;
    for (const auto& [name, entry] : picture::pic_cach_list)
      if (name.starts_with("カード一覧カード説明")) ++n;
    return n;
  }
  // The actual-size view opened from the open card and closed by a click of `button`.
  void enlarge_and_close(const char* button) {
    click_box("最大化");
    ASSERT_TRUE(until([] { return picture::pic_cach_list.contains("gensuunncard"); }, 60));
    frames(5);
    heard();
    click(640, 360, button);
    ASSERT_TRUE(until([] { return !picture::pic_cach_list.contains("gensuunn暗幕"); }, 60))
        << button;
    EXPECT_FALSE(picture::pic_cach_list.contains("gensuunncard"));
    EXPECT_EQ(heard(), std::vector<std::string>{"cancel"}) << button;
  }
  platform::Vec3 at(const std::string& name, int pivot) const {
    return pic::get.zahyou(name, pivot, 0, 0, 0, 1);
  }

  card_itiran_menu screen;
};

TEST_F(CardListScreen, FirstPageGridArrowsAndFaces) {
  open();
  ASSERT_EQ(screen.data_list_dic.size(), 7u);
  EXPECT_EQ(screen.data_list_dic["剣士"].size(), 6u);
  EXPECT_TRUE(screen.data_list_dic["ショタ"].empty());
  ASSERT_EQ(screen.print_data_dic.size(), 6u);
  // Five on the first row from the grid corner, the sixth below by the fifth's height + 10.
  const std::string first = card(0, "_クリック"), fifth = card(4, "_クリック");
  // The card's pictures and plate together have their top-left corner on the grid point.
  const platform::Vec3 corner = pic::get.zahyou(screen.print_data_dic.find(0)->pic_name_list, 1);
  EXPECT_NEAR(corner.x, screen.kiso_zahyou.x, 0.5f);
  EXPECT_NEAR(corner.y, screen.kiso_zahyou.y, 0.5f);
  const float h = pic::get.size(fifth, 0, 1).y;
  EXPECT_NEAR(at(card(5, "_クリック"), 1).x, at(first, 1).x, 0.5f);
  EXPECT_NEAR(at(card(5, "_クリック"), 1).y, at(first, 1).y - (h + 10), 0.5f);
  EXPECT_GT(at(fifth, 1).x, at(card(3, "_クリック"), 1).x);
  // Met cards answer a decision; the others the buzzer.
  EXPECT_EQ((*(*screen.click_box_datas.find(0)))["左クリック"], "決定＿0");
  EXPECT_EQ((*(*screen.click_box_datas.find(2)))["左クリック"], "ブザー");
  // The grid inside the back frame; the title and the arrows above its top edge, where
  // nothing covers them.
  const std::string frame = "カード一覧後ろ枠＿枠_枠";
  const float frame_top = at(frame, 1).y;
  // The album frame's own art (type 11), not the standard frame in its place.
  EXPECT_EQ(picture::pic_cach_list.find(frame)->data->file_path, c_temp::pre_path + "text_waku11");
  EXPECT_LT(corner.y, frame_top);
  EXPECT_GT(at("カード一覧後ろ枠ページタイトル文字", 7).y, frame_top);
  EXPECT_NEAR(at("カード一覧後ろ枠ページタイトル文字", 7).x, at(frame, 5).x, 0.5f);
  EXPECT_EQ(text_of("カード一覧後ろ枠ページタイトル文字"), "剣士");
  EXPECT_GT(at("カード一覧後ろ枠矢印＿ページ進ボックス", 3).y, frame_top);
  EXPECT_NEAR(at("カード一覧後ろ枠矢印＿ページ進ボックス", 3).x, at(frame, 2).x, 0.5f);
  // First page: only the next arrow, key 100.
  ASSERT_EQ(screen.click_box_sub_syori.size(), 1u);
  EXPECT_EQ((*(*screen.click_box_sub_syori.find(100)))["左クリック"], "次ページへ");
  click_box("次ページへ");
  frames(5);
  ASSERT_EQ(screen.click_box_sub_syori.size(), 2u);
  EXPECT_EQ((*(*screen.click_box_sub_syori.find(101)))["左クリック"], "前ページへ");
  for (int i = 0; i < 5; ++i) {
    click_box("次ページへ");
    frames(5);
  }
  EXPECT_EQ(screen.now_page, 6);
  ASSERT_EQ(screen.click_box_sub_syori.size(), 1u);
  EXPECT_EQ((*(*screen.click_box_sub_syori.find(100)))["左クリック"], "前ページへ");
}

TEST_F(CardListScreen, OpenSwitchEnlargeCloseAndLeaveNothing) {
  open();
  click_box(card(2, "_クリック"));  // face down
  frames(5);
  EXPECT_EQ(heard(), std::vector<std::string>{"buzzer"});
  EXPECT_FALSE(screen.now_setumei_print);
  click_box("決定＿0");
  frames(60);
  ASSERT_TRUE(screen.now_setumei_print);
  EXPECT_TRUE(picture::pic_cach_list.contains("カード一覧カード説明_後ろ枠"));
  const int one_panel = panel_pictures();
  ASSERT_GT(one_panel, 0);
  enlarge_and_close("Mouse0");
  enlarge_and_close("Mouse1");  // a right click closes the view too
  EXPECT_TRUE(screen.now_setumei_print);
  click_box("決定＿1");  // another card: one panel, the new one
  frames(60);
  ASSERT_TRUE(screen.now_setumei_print);
  EXPECT_EQ(screen.now_setumei_print->click_box_pic_name, card(1, "_クリック"));
  EXPECT_EQ(panel_pictures(), one_panel);
  for (const std::string& name : screen.setumei_pic_data.pic_name_list)
    EXPECT_TRUE(picture::pic_cach_list.contains(name)) << name;
  // The open card again: lowered back onto its plate, its panel and the enlarge button gone.
  const std::string main_pic = screen.print_data_dic.find(1)->card_pic_data.main_card_pic_name;
  EXPECT_GT(at(main_pic, 0).x, 600);  // lifted beside the panel
  click_box("決定＿1");
  frames(60);
  EXPECT_FALSE(screen.now_setumei_print);
  EXPECT_EQ(panel_pictures(), 0);
  EXPECT_TRUE(offered("最大化").empty());
  EXPECT_NEAR(at(main_pic, 0).x, at(card(1, "_クリック"), 0).x, 0.5f);
  EXPECT_NEAR(at(main_pic, 0).y, at(card(1, "_クリック"), 0).y, 0.5f);
  click_box("決定＿1");  // open once more for the page change
  frames(60);
  ASSERT_TRUE(screen.now_setumei_print);
  click_box("次ページへ");  // a page change closes the panel
  frames(5);
  EXPECT_FALSE(screen.now_setumei_print);
  EXPECT_FALSE(picture::pic_cach_list.contains("カード一覧カード説明_後ろ枠"));
  click_box("キャンセル");
  ASSERT_TRUE(until([&] { return flow.done(); }, 120));
  frames(2);
  EXPECT_EQ(pictures_of_the_screen(), 0);
}

TEST_F(CardListScreen, TheMiddleButtonIsIgnoredAlsoOnAPageWithoutCards) {
  open();
  for (int page = 0; page < 6; ++page) {
    if (page == 0 || page == 5) {  // "剣士" with cards, "ショタ" without
      EXPECT_EQ(screen.print_data_dic.empty(), page == 5);
      heard();
      click(300, 400, "Mouse2");
      frames(10);
      EXPECT_TRUE(heard().empty()) << page;
      EXPECT_FALSE(screen.now_setumei_print) << page;
      EXPECT_FALSE(flow.done());
    }
    click_box("次ページへ");
    frames(5);
  }
  EXPECT_EQ(screen.now_page, 6);  // the list still answers
}

TEST_F(CardListScreen, AnEmptyPictureCellShowsTheBlankAndTheListGoesOn) {
  const int row = db::db_name_iti("カード", "必殺剣");
  ASSERT_GE(row, 0);
  (*db::all_db.find("カード")->find(row))["画像"] = "";
  DB_tuika::DB_syoki_data();  // the cards' records, whose faces come from the cell
  d::debag_flag = 1;
  platform::LogCapture log;
  open();
  EXPECT_EQ(screen.print_data_dic.size(), 6u);  // the page is whole
  const std::size_t on_page = log.count_containing("画像ファイルなしエラー");
  EXPECT_GT(on_page, 0u);  // the small card's face
  click_box("決定＿0");
  frames(60);
  ASSERT_TRUE(screen.now_setumei_print);
  click_box("最大化");
  ASSERT_TRUE(until([] { return picture::pic_cach_list.contains("gensuunncard"); }, 60));
  EXPECT_GT(log.count_containing("画像ファイルなしエラー"), on_page);  // the full picture
  frames(5);
  click(640, 360);
  ASSERT_TRUE(until([] { return !picture::pic_cach_list.contains("gensuunn暗幕"); }, 60));
  click_box("キャンセル");
  ASSERT_TRUE(until([&] { return flow.done(); }, 120));
}

}  // namespace
}  // namespace grotto::testing
