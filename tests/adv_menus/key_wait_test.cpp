// "＄キー待ち" under the real in-play menu: it waits until a press (the decide key or a left
// click), and that press serves once: the menu's "決定" of it does not also show the next text
// at once, which reveals itself until the next press shows the rest and the one after advances.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "menu_fixture.hpp"
#include "script/play_text.hpp"
#include "script/play_text_data.hpp"

namespace grotto::testing {
namespace {

class KeyWait : public MenuFixture {};

TEST_F(KeyWait, APressEndsTheWaitAndServesOnce) {
  struct Case {
    const char* name;
    std::function<void()> press;
  };
  const Case cases[] = {
      {"decide key", [this] { key("Z"); }},
      {"left click outside the strip", [this] { click(640, 360); }},
  };
  start(1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    save::adv = save_adv();
    play_text player;
    player.play_menu = menu;
    player.now_msg = window;
    auto data = std::make_shared<play_text_data>();
    data->now_main_play = &player;
    data->file_name = "asset/text/key_wait.txt";
    data->load_str(
        "＄キー待ち\n＄文章\nひとつの押下はいちどだけ効く。この行は一文字ずつ現れる。\n");
    auto t = data->play();
    frames(30);
    EXPECT_EQ(save::adv.s_d.msg_text_main, "");  // still waiting for the key
    c.press();
    frames(4);
    ASSERT_FALSE(save::adv.s_d.msg_text_main.empty());
    EXPECT_GT(window->mozi_wait_sec, 0);
    EXPECT_EQ(window->print_end_FLAG, 0);  // revealing, not shown whole
    EXPECT_EQ(menu->kekka, "");
    c.press();  // the rest at once
    frames(4);
    EXPECT_EQ(window->print_end_FLAG, 1);
    EXPECT_FALSE(t.done());
    c.press();  // advances: the block and the scene end
    frames(4);
    EXPECT_TRUE(t.done());
    window->end();
    frames(2);
  }
}

}  // namespace
}  // namespace grotto::testing
