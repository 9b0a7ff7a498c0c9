/*
 * Hands several coroutines to their runners without awaiting them, then sets up the scene's
 * cameras and text canvas and replaces the scenario records, all in one synchronous pass that
 * main_start runs as step 17.
 */
#include "app/g_sikomi_col.hpp"

#include "core/g.hpp"
#include "core/g_scene.hpp"
#include "data/save_adv.hpp"
#include "core/uni_col.hpp"
#include "input_ui/help_window.hpp"
#include "input_ui/sub_key.hpp"
#include "picture/camera_sub.hpp"
#include "picture/kasoku_chk.hpp"
#include "platform/render/scene.hpp"

namespace grotto::g {

void sikomi_col() {
  uni_col::main(help_window::mai());
  main_mono->start(sub::kasoku_key());
  main_mono->start(sub::seiking_key());
  main_mono->start(kasoku_chk::chkc_go());
  main_mono->start(now_daytime_syutoku());

  platform::Scene& sc = platform::scene();
  camera_m = sc.find_root("Main Camera");
  came_copy_name = "001G_画像コピー用カメラ";
  // The text canvas of the scene; a scene without one gets it here.
  text_CANVAS = sc.find_root("Canvas_text");
  if (text_CANVAS.empty()) {
    text_CANVAS = sc.create("Canvas_text");
    sc.add<platform::Canvas>(text_CANVAS);
  }

  camera_sub::make_camera(came_copy_name);
  // Looked up after make_camera under the same name; a null or empty cache entry, or an object
  // with no Camera component, skips these settings silently.
  if (const auto* rec = camera_sub::camera_cach_list.find(came_copy_name); rec && *rec)
    if (auto* c = sc.get<platform::Camera>((*rec)->camera_com)) {
      c->culling_mask = 1u << platform::capture_layer;  // 512: engine layer 9 only
      c->enabled = false;                               // it renders only for the captures
    }
  camera_sub::main::syoki_set();

  main_mono->start(flame_get());
  // Step 11 of the chain already assigned both records, so anything written into them since then
  // is dropped here.
  save::adv = save_adv();
  save::adv_data = save_adv_data(0);
}

}  // namespace grotto::g
