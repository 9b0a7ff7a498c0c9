/*
 * Puts up the backing, the text and the music once, then waits on frames in a loop with no exit of
 * its own, so the flow ends only when something is thrown out of the wait or its task is dropped.
 */
#include "app/start_up_stand_ins.hpp"

#include "core/sound/sound.hpp"
#include "core/wait.hpp"
#include "picture/dorrow.hpp"
#include "picture/pic.hpp"
#include "picture/picture.hpp"

namespace grotto {

namespace app {

platform::Task<void> title_stand_in() {
  dorrow::dorrow_set back;
  back.pivot = 4;
  back.x = -20;
  back.y = -20;
  back.size_x = 1320;
  back.size_y = 760;
  dorrow::pic_box(title_haikei_name, back, 0, 10);
  pic::alpha(title_haikei_name, 255, 0, 0, 0);
  picture::text_print(title_mozi_name, "Grotto", 10, 0, 1);
  pic::size(title_mozi_name, 300, 300, 0, 0);
  pic::idou(title_mozi_name, 640, 360, 0, 0, 0);
  sound::bgm_set set;
  set.DB_name = "タイトル画面";
  sound::bgm(set, "");
  for (;;) co_await wait::f();
}

}  // namespace app

}  // namespace grotto
