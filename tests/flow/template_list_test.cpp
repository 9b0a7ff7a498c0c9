// The template list screen: its three samples framed on one row (the long text squeezed), the
// cursor frame following a hover reported once, a decision's log line and sound with the list
// staying, and a cancel that deletes every picture of the screen.
#include <gtest/gtest.h>

#include <algorithm>

#include "flow/hinagata.hpp"
#include "tests/flow/title_fixture.hpp"

namespace grotto::testing {
namespace {

class TemplateList : public TitleFixture {
 protected:
  ~TemplateList() override { stop(); }  // before `screen` goes

  static std::string slot(int k, const char* part) {
    return "ピクチャ基礎メイン表示部＿" + std::to_string(k) + part;
  }
  static constexpr const char* cursor = "ピクチャ基礎カーソル_カーソル_真ん中";

  void open() {
    flow = screen.main();
    ASSERT_TRUE(until_offered("決定＿2"));
    heard();
  }
  void hover(float x, float y) {
    frame([&](platform::InputState& in) { InputFixture::point(in, x, y); });
    frames(2);
  }
  static int pictures_of_the_screen() {
    int n = 0;
    for (const auto& [name, entry] : picture::pic_cach_list) n += name.starts_with("ピクチャ基礎");
    return n;
  }

  hinagata screen;
};

TEST_F(TemplateList, ThreeFramesOnOneRowStepWidthPlusTenLongTextSqueezed) {
  open();
  const pic_get get;
  const int L = screen.layer_no_kiso + 100;
  EXPECT_EQ(screen.layer_no_kiso, 10);  // nothing was on screen
  EXPECT_EQ(screen.one_page_DATA_SU, 10 * 1000);
  ASSERT_EQ(screen.click_box_datas.size(), 3u);
  const char* texts[] = {"あああああああああああああああああああ", "いいい", "ううう"};
  float x = 100;
  for (int k = 0; k < 3; ++k) {
    SCOPED_TRACE(k);
    const std::string waku = slot(k, "_枠"), mozi = slot(k, "_文字"), click = slot(k, "_クリック");
    const platform::Vec2 size = get.size(waku, 0, 1);
    EXPECT_FLOAT_EQ(size.x, 200);
    EXPECT_FLOAT_EQ(size.y, 40);
    EXPECT_FLOAT_EQ(point(waku, 0).x, x);
    EXPECT_FLOAT_EQ(point(waku, 0).y, 100);
    x += size.x + 10;
    EXPECT_EQ(text_of(mozi), texts[k]);
    // From the frame's top-left corner + (10, -10), at most 180 wide.
    EXPECT_FLOAT_EQ(point(mozi, 1).x, point(waku, 1).x + 10);
    EXPECT_FLOAT_EQ(point(mozi, 1).y, point(waku, 1).y - 10);
    EXPECT_LE(get.size(mozi, 0, 1).x, 180.5f);
    EXPECT_EQ(get.layer_no(waku, 0, 0), L + 2);
    EXPECT_EQ(get.layer_no(mozi, 0, 0), L + 5);
    EXPECT_EQ(get.layer_no(click, 0, 0), L + 10);
    const sub::click_box& b = *screen.click_box_datas.find(k);
    EXPECT_EQ((*b)["配列NO"], click);
    EXPECT_EQ((*b)["マウス重ね"], "移動＿" + std::to_string(k));
    EXPECT_EQ((*b)["左クリック"], "決定＿" + std::to_string(k));
    EXPECT_EQ((*b)["ID"], std::to_string(k));
    EXPECT_EQ((*b)["表示位置"], std::to_string(k));
  }
  // The long text is squeezed to 180 exactly; the short ones keep their width.
  EXPECT_NEAR(get.size(slot(0, "_文字"), 0, 1).x, 180, 0.5f);
  EXPECT_FLOAT_EQ(get.bairitu100(slot(1, "_文字"), 1).x, 100);
  // The cursor frame starts on the first entry, on its own layer.
  EXPECT_FLOAT_EQ(point(cursor, 0).x, 100);
  EXPECT_EQ(get.layer_no(cursor, 0, 0), screen.layer_no_kiso + 500);
}

TEST_F(TemplateList, AHoverMovesTheCursorAndIsReportedOnceWhileThePointerStays) {
  open();
  hover(310, 100);
  EXPECT_EQ(heard(), std::vector<std::string>{"cursor"});
  EXPECT_FLOAT_EQ(point(cursor, 0).x, 310);
  EXPECT_EQ(screen.carsol_iti, 1);
  EXPECT_EQ(screen.data_list_iti, 1);
  frames(20);  // resting on it
  EXPECT_TRUE(heard().empty());
  hover(520, 100);
  EXPECT_EQ(heard(), std::vector<std::string>{"cursor"});
  EXPECT_FLOAT_EQ(point(cursor, 0).x, 520);
  hover(310, 100);  // the same entry again after another result
  EXPECT_EQ(heard(), std::vector<std::string>{"cursor"});
}

TEST_F(TemplateList, ADecisionWritesItsLogLineAndTheListStays) {
  d::debag_flag = 1;
  platform::LogCapture log;
  open();
  hover(310, 100);
  heard();
  click(310, 100);
  frames(2);
  EXPECT_EQ(log.count_containing("くりっく！:いいい  ID:2"), 1u);
  const std::vector<std::string> sounds = heard();
  EXPECT_NE(std::find(sounds.begin(), sounds.end(), "decide"), sounds.end());
  EXPECT_FALSE(flow.done());
  EXPECT_EQ(screen.data_list_iti, 1);
  EXPECT_FLOAT_EQ(point(cursor, 0).x, 310);
  EXPECT_TRUE(exists(slot(0, "_枠")));
}

TEST_F(TemplateList, CancelLeavesNoPictureOfTheScreen) {
  open();
  EXPECT_GT(pictures_of_the_screen(), 9);  // three slots of three, the cursor
  click(1000, 500, "Mouse1");
  ASSERT_TRUE(until([&] { return flow.done(); }, 10));
  EXPECT_EQ(heard(), std::vector<std::string>{"cancel"});
  EXPECT_EQ(pictures_of_the_screen(), 0);
}

}  // namespace
}  // namespace grotto::testing
