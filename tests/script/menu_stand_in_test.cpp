// The in-play menu's stand-in: a decide key or a left click publishes "決定" for two frames and
// turns auto and skip off ("ADV加速" back to 1); nothing is published while a sub-screen runs;
// end() stops it.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/g.hpp"
#include "core/sub.hpp"
#include "script/play_text_menu_stand_in.hpp"
#include "tests/input_ui/input_fixture.hpp"

namespace grotto {
namespace {

class MenuStandIn : public testing::InputFixture {
 protected:
  MenuStandIn() {
    start_samplers();
    frames(2);
  }
  // Frames after the input in which kekka read "決定".
  int decide_frames(const std::function<void()>& input) {
    input();
    int n = menu->kekka == "決定" ? 1 : 0;
    for (int i = 0; i < 6; ++i) {
      frame([](platform::InputState& in) { in.release_all(); });
      if (menu->kekka == "決定") ++n;
    }
    return n;
  }

  std::shared_ptr<play_text_menu_stand_in> menu = std::make_shared<play_text_menu_stand_in>();
};

TEST_F(MenuStandIn, DecideAndLeftClickPublishDecideForTwoFrames) {
  auto t = menu->main();
  frames(2);
  menu->auto_flag = 1;
  menu->skip_flag = 2;
  sub::kasoku_dic_set("ADV加速", 3);
  EXPECT_EQ(decide_frames([&] { frame([](platform::InputState& in) { in.press("Return"); }); }), 2);
  EXPECT_EQ(menu->auto_flag, 0);
  EXPECT_EQ(menu->skip_flag, 0);
  EXPECT_EQ(*g::kasoku_keisu_dic.find("ADV加速"), 1.0f);
  EXPECT_EQ(decide_frames([&] { click(640, 360); }), 2);
  EXPECT_EQ(decide_frames([&] { frame([](platform::InputState& in) { in.press("X"); }); }), 0);

  menu->sub_menu_zikkou_flag = 1;
  EXPECT_EQ(decide_frames([&] { frame([](platform::InputState& in) { in.press("Z"); }); }), 0);
  menu->sub_menu_zikkou_flag = 0;

  menu->end();
  frames(2);
  EXPECT_TRUE(t.done());
}

}  // namespace
}  // namespace grotto
