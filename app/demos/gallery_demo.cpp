// The illustration gallery over the data folder's global record: its thumbnails in the white
// frame (the ones the record does not unlock dark; deciding one buzzes), an unlocked one opens
// in the viewer (arrows pan, Z / X zoom, B / N step, V hides the labels, C leaves), X closes
// the gallery. The demo then removes the end curtain the gallery leaves and, on Z, opens it
// again. `grotto --scene demo_gallery` unlocks four of the pictures. Each step is logged as
// "閲覧室デモ：" + what.
#include <string>

#include "adv_menus/adv_old_cg_check.hpp"
#include "app/demos/demos.hpp"
#include "core/d.hpp"
#include "core/wait.hpp"
#include "input_ui/key_get.hpp"
#include "picture/pic.hpp"
#include "picture/pic_effect.hpp"
#include "picture/picture.hpp"
#include "platform/runtime/runtime.hpp"
#include "platform/text/number_format.hpp"

namespace grotto::demos {

namespace {

constexpr const char* prompt_name = "gallery_demo_prompt";

void log(const std::string& what) {
  // The frame helps whoever writes the scripted input.
  d::b("閲覧室デモ：" + what + " (frame " +
       platform::number_text(static_cast<long long>(platform::runtime().frame())) + ")");
}

}  // namespace

platform::Task<void> gallery_demo() {
  for (;;) {
    adv_old_cg_check gallery;
    log("開く");
    co_await gallery.cg_menu();
    log("閉じた");
    pic_effect::anmaku_end(gallery.anmku_pic_name, 0.5f, 0, 1, {});
    picture::text_print(prompt_name, "Z でもう一度開きます", 5);
    pic::idou(prompt_name, 640, 360, 0, 0, 0);
    if (no_more_input()) co_return;
    key_get key = key_get::key(0);
    do {
      co_await key.get();
    } while (key.key_kekka != "決定");
    pic::del(prompt_name);
  }
}

}  // namespace grotto::demos
