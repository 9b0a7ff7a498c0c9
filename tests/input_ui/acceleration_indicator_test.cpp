// The acceleration indicator under scripted keys: ">>" while Q is held, ">>>>" while W is held,
// nothing after the release; its place at the top right on a frame around the mark; a second
// start while one runs ends at once; and it comes back after the host's routines were stopped.

#include <gtest/gtest.h>

#include "input_fixture.hpp"
#include "input_ui/sub_key.hpp"
#include "picture/kasoku_chk.hpp"
#include "picture/pic_get.hpp"
#include "platform/render/scene.hpp"

namespace grotto {
namespace {

class Indicator : public testing::InputFixture {
 protected:
  Indicator() { start(); }
  ~Indicator() override { rt.host().stop_all(); }
  void start() {
    start_samplers();
    g::main_mono->start(sub::kasoku_key());
    g::main_mono->start(kasoku_chk::chkc_go());
    frames(2);
  }
  void key(const char* name, bool down) {
    frame([&](platform::InputState& in) { down ? in.press(name) : in.release(name); });
  }
  std::string shown() {
    const picture::pic_cach* e = picture::pic_cach_list.find(mozi);
    if (!e) return "";
    const auto* t = platform::scene().get<platform::UiText>(e->pic_obj_childe);
    return t ? t->text : "?";
  }
  const std::string mozi = "00加速表記_文字";
  const std::string haikei = "00加速表記_背景";
};

TEST_F(Indicator, FollowsTheHeldKeys) {
  EXPECT_EQ(kasoku_chk::GO_flag, 1);
  EXPECT_EQ(shown(), "");
  key("Q", true);
  EXPECT_EQ(shown(), ">>");
  std::string id = picture::iD_name_get(mozi);
  frames(3);
  EXPECT_EQ(picture::iD_name_get(mozi), id);  // unchanged while the factor stays
  key("W", true);
  EXPECT_EQ(shown(), ">>>>");
  key("W", false);
  EXPECT_EQ(shown(), ">>");
  key("Q", false);
  EXPECT_EQ(shown(), "");
  EXPECT_EQ(picture::pic_cach_list.find(haikei), nullptr);
}

TEST_F(Indicator, MarkAtTheTopRightOnItsFrame) {
  key("W", true);
  pic_get get;
  platform::Vec3 top_right = get.zahyou(mozi, 2, 0, 0, 0, 1);
  EXPECT_NEAR(top_right.x, 1270, 0.01);
  EXPECT_NEAR(top_right.y, 710, 0.01);
  EXPECT_FLOAT_EQ(get.col255(mozi, 0).a, 120);
  platform::Vec3 centre = get.zahyou(mozi, 0, 0, 0, 0, 1);
  platform::Vec3 frame_centre = get.zahyou(haikei, 0, 0, 0, 0, 1);
  EXPECT_NEAR(frame_centre.x, centre.x, 0.01);
  EXPECT_NEAR(frame_centre.y, centre.y, 0.01);
  platform::Vec2 s = get.size(mozi, 0, 1);
  platform::Vec2 f = get.size(haikei, 0, 1);
  EXPECT_NEAR(f.x, s.x + 10, 0.01);
  EXPECT_NEAR(f.y, s.y + 10, 0.01);
  EXPECT_EQ(picture::pic_cach_list.find(haikei)->data->not_layer_get_flag, 1);
}

TEST_F(Indicator, OneRunsAtATimeAndItComesBackAfterAReset) {
  g::main_mono->start(kasoku_chk::chkc_go());  // ends at once
  key("Q", true);
  EXPECT_EQ(shown(), ">>");
  rt.host().stop_all();
  EXPECT_EQ(kasoku_chk::GO_flag, 0);
  start();  // the restarted start-up chain
  EXPECT_EQ(kasoku_chk::GO_flag, 1);
  EXPECT_EQ(shown(), ">>");  // Q is still held
  key("Q", false);
  EXPECT_EQ(shown(), "");
  key("W", true);
  EXPECT_EQ(shown(), ">>>>");
}

}  // namespace
}  // namespace grotto
