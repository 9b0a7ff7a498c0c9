// The touch-screen notice before the title: with the phone build's flag the preload, the black
// backdrop, two pairs of icon and line gliding from opposite corners to the centre, the curtain
// after their stay, everything deleted under it and the title drawn without a curtain of its
// own; without the flag none of it.
#include <gtest/gtest.h>

#include "tests/flow/title_fixture.hpp"

namespace grotto::testing {
namespace {

class TouchNotice : public TitleFixture {
 protected:
  ~TouchNotice() override { d::andoro_flag = 0; }

  static std::string K(const std::string& part) { return "タイトル画面アンドロイド＿" + part; }
  static std::vector<std::string> notice_pictures() {
    std::vector<std::string> out;
    for (const auto& [name, e] : picture::pic_cach_list)
      if (name == "aaaaa" || name.starts_with("タイトル画面アンドロイド")) out.push_back(name);
    return out;
  }
  static float alpha(const std::string& name) { return pic_get().col255(name, 0).a; }
};

TEST_F(TouchNotice, PairsGlideTogetherStayAndTheCurtainFallsOverThem) {
  d::andoro_flag = 1;
  start_title();
  // The preload: never shown, three frames, then two without it.
  ASSERT_TRUE(pic::chk("aaaaa"));
  EXPECT_FLOAT_EQ(alpha("aaaaa"), 0);
  EXPECT_FLOAT_EQ(pic_get().bairitu100("aaaaa", 1).x, 75);
  frames(2);
  EXPECT_TRUE(pic::chk("aaaaa"));
  frame();
  EXPECT_FALSE(pic::chk("aaaaa"));
  EXPECT_FALSE(pic::chk(K("_クリック")));
  frames(2);

  // Backdrop and pairs; the pair from the upper right is icon 1 and text 2.
  ASSERT_TRUE(pic::chk(K("_クリック")));
  EXPECT_FLOAT_EQ(alpha(K("_クリック")), 255);
  EXPECT_FLOAT_EQ(pic_get().size(K("_クリック"), 0, 1).x, 1320);
  const int A = pic_get().layer_no(K("_aikonzu1"), 0, 0);
  EXPECT_EQ(pic_get().layer_no(K("_クリック"), 0, 0), A - 5);
  for (const char* part : {"_aikonzu1", "_文字2", "_aikonzu3", "_文字4"}) {
    SCOPED_TRACE(part);
    ASSERT_TRUE(pic::chk(K(part)));
    EXPECT_FLOAT_EQ(alpha(K(part)), 130);
  }
  EXPECT_EQ(text_of(K("_文字2")), "Quickly with a TAP!!");
  EXPECT_FLOAT_EQ(pic_get().bairitu100(K("_文字2"), 1).x, 150);
  // Out at (300, 140) and (-300, -140) from the centre, one frame (of 15) into the glide.
  const float left = 14.0f / 15;
  EXPECT_NEAR(point(K("_aikonzu1"), 0).x, 640 + 300 * left, 0.01);
  EXPECT_NEAR(point(K("_aikonzu1"), 0).y, 360 + 140 * left, 0.01);
  EXPECT_NEAR(point(K("_aikonzu3"), 0).x, 640 - 300 * left, 0.01);
  EXPECT_NEAR(point(K("_aikonzu3"), 0).y, 360 - 140 * left, 0.01);
  // The line's top-centre 10 below the icon's bottom-centre.
  EXPECT_FLOAT_EQ(point(K("_文字2"), 5).x, point(K("_aikonzu1"), 7).x);
  EXPECT_NEAR(point(K("_文字2"), 5).y, point(K("_aikonzu1"), 7).y - 10, 0.01);

  // After the glide of 0.5 s both pairs lie on the centre.
  frames(16);
  for (const char* part : {"_aikonzu1", "_aikonzu3"}) {
    EXPECT_FLOAT_EQ(point(K(part), 0).x, 640) << part;
    EXPECT_FLOAT_EQ(point(K(part), 0).y, 360) << part;
  }
  // 3.6 s from the glide's start the curtain falls; no taps change anything meanwhile.
  click(640, 360);
  ASSERT_TRUE(until([] { return !g::anmaku_nameing.empty(); }, 120));
  EXPECT_FALSE(notice_pictures().empty());
  // 1.1 s later the notice is gone under the curtain and the title draws without a new one.
  ASSERT_TRUE(until([&] { return notice_pictures().empty(); }, 40));
  EXPECT_TRUE(pic::chk(g::anmaku_name));
  EXPECT_TRUE(pic::chk(label_hazimekara));
  ASSERT_TRUE(until_offered("メニュー＿はじめから"));
  EXPECT_TRUE(g::anmaku_nameing.empty());
}

TEST_F(TouchNotice, WithoutThePhoneFlagTheTitleLaysItsOwnCurtainAndShowsNoNotice) {
  start_title();
  EXPECT_EQ(g::anmaku_nameing, g::anmaku_name);  // raised at once in the first call
  ASSERT_TRUE(until_offered("メニュー＿はじめから"));
  EXPECT_TRUE(notice_pictures().empty());
  for (int i = 0; i < 200; ++i) {
    frame();
    ASSERT_TRUE(notice_pictures().empty());
  }
}

}  // namespace
}  // namespace grotto::testing
