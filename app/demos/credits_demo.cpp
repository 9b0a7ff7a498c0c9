// The staff credits roll, which no flow of the game opens: the four pages one after another
// (each passes on the player's input), then the demo takes down the curtain the roll leaves and
// shows a closing line. Each stage writes "クレジットデモ：" + stage to the debug log.
#include "app/demos/demos.hpp"
#include "core/d.hpp"
#include "core/wait.hpp"
#include "flow/kurezitto.hpp"
#include "picture/g_anmaku.hpp"
#include "picture/pic.hpp"
#include "picture/picture.hpp"

namespace grotto::demos {

platform::Task<void> credits_demo() {
  const std::string caption = "credits_demo_caption";
  pic::del(caption);
  d::b("クレジットデモ：開始");
  {
    kurezitto roll;
    co_await roll.main();
  }
  d::b("クレジットデモ：終わり");
  picture::text_print(caption, "クレジットはここまでです", 5, 0);
  pic::idou(caption, 640, 360, 0, 0, 0);
  g::anmaku_end(1, 1, 0, {}, -1);
  co_await hold_last_screen();
}

}  // namespace grotto::demos
