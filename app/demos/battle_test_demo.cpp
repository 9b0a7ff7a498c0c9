// The battle test of the title, which no flow of the game opens: the choice of the two pairings
// (a cancel takes the tutorial pair), the battle set up and handed to the battle. The demo turns
// the debug log on, so the set-up that the battle receives is written there; after the battle
// it takes down the curtain and offers the choice again.
#include "app/demos/demos.hpp"
#include "core/d.hpp"
#include "core/wait.hpp"
#include "flow/title.hpp"
#include "picture/g_anmaku.hpp"
#include "picture/pic.hpp"
#include "picture/picture.hpp"

namespace grotto::demos {

platform::Task<void> battle_test_demo() {
  d::debag_flag = 1;
  const std::string caption = "battle_test_demo_caption";
  pic::del(caption);
  picture::text_print(
      caption, "バトルテスト：組み合わせを選んでください（右クリックでチュートリアル）", 5, 0);
  pic::idou(caption, 640, 680, 0, 0, 0);
  for (;;) {
    co_await title::batte_test();
    if (no_more_input()) co_return;
    g::anmaku_end(0.25f, 1, 0, {}, -1);
    co_await wait::s(0.3, 1);
  }
}

}  // namespace grotto::demos
