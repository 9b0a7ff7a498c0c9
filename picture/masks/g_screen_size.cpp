/*
 * Applies the stored window size and full-screen setting through screen_hooks, then compares the
 * size with the display's safe area. When the area falls short, it adjusts the main camera and
 * builds a mask group that paints black around the game's screen. The hooks are optional and have
 * fallbacks, and the picture layer must be ready for the letterbox part. anmaku_syori_sec stands
 * apart and reads its own setting.
 */
#include "picture/masks/g_screen_size.hpp"

#include "core/d.hpp"
#include "core/g_scene.hpp"
#include "core/str.hpp"
#include "core/sub.hpp"
#include "data/c_temp.hpp"
#include "data/save.hpp"
#include "picture/camera_sub.hpp"
#include "picture/dorrow.hpp"
#include "picture/masks/kani_mask_group_cls.hpp"
#include "picture/pic.hpp"
#include "picture/picture.hpp"
#include "platform/render/scene.hpp"
#include "platform/text/number_format.hpp"

namespace grotto::g {

namespace {

void no_layer_query(const std::string& pic_name) {
  if (picture::pic_cach* e = picture::pic_cach_list.find(pic_name)) e->data->not_layer_get_flag = 1;
}

std::string num(float v) {
  return platform::number_text(v);
}

}  // namespace

void screen_size() {
  save_g& rec = save::g;
  // The default must be stored before set_resolution reads the same key; a value already there is
  // kept.
  if (rec.data("フルスクリーンフラグ").empty())
    rec.data("フルスクリーンフラグ", d::andoro_flag > 0 ? "1" : "0");
  if (screen_hooks.set_resolution)
    screen_hooks.set_resolution(rec.screen_size_x, rec.screen_size_y,
                                rec.data("フルスクリーンフラグ") == "1");
  platform::Vec2 safe = screen_hooks.safe_area
                            ? screen_hooks.safe_area()
                            : platform::Vec2{static_cast<float>(rec.screen_size_x),
                                             static_cast<float>(rec.screen_size_y)};
  if (d::debag_flag > 0) return;
  d::b("セーフサイズ：" + num(safe.x) + "vs " + num(safe.y));
  d::b("現在サイズ：" + num(static_cast<float>(rec.screen_size_x)) + "vs " +
       num(static_cast<float>(rec.screen_size_y)));
  // Both sides must fit: a stored 1280 x 720 with a safe area of 1280 x 680 goes on to the
  // letterbox.
  if (safe.x >= rec.screen_size_x && safe.y >= rec.screen_size_y) return;

  platform::Vec2 res = screen_hooks.display_resolution ? screen_hooks.display_resolution() : safe;
  // A resolution of 0 counts as ratio 1, which avoids a division by zero.
  float k = sub::hikuihou(res.x != 0 ? safe.x / res.x : 1.0f, res.y != 0 ? safe.y / res.y : 1.0f);
  platform::Scene& sc = platform::scene();
  if (auto* cam = sc.get<platform::Camera>(camera_m))
    cam->orthographic_size = (2 - k) * camera_sub::main::main_camera_size;
  platform::Vec3 p = sc.local_position(camera_m);
  sc.set_local_position(camera_m, {p.x + (res.x - safe.x) * -0.5f, p.y, p.z});

  // The group picture has to exist before add_mask and add, which look it up by name to hang their
  // pictures.
  cls_temp::kani_mask_group_cls group(hyouzi_mask_name, hyouzi_mask_layer);
  no_layer_query(hyouzi_mask_name);
  const std::string waku = std::string(hyouzi_mask_name) + "マスク枠なまえ";
  dorrow::dorrow_set box;
  box.x = c_temp::yoko_size / 2;
  box.y = c_temp::tate_size / 2;
  box.pivot = 0;
  box.size_x = c_temp::yoko_size - 3;
  box.size_y = c_temp::tate_size - 3;
  box.siten_col = box.syuten_col = {255, 255, 255, 255};
  dorrow::pic_box(waku, box, 1, 10);
  no_layer_query(waku);
  group.add_mask(waku, 0.6f);
  pic::alpha(waku, 0, 0, 0, 0);

  const std::string outside = waku + "1";
  // The same box settings are reused with a larger size, 203 more than the mask on both axes. As
  // content of type 1 it shows where the mask does not reach, which leaves a black border.
  box.size_x = c_temp::yoko_size + 200;
  box.size_y = c_temp::tate_size + 200;
  dorrow::pic_box(outside, box, 0, 10);
  no_layer_query(outside);
  group.add(outside, 1);
  pic::alpha(outside, 255, 0, 0, 0);
  pic::color(outside, 0, 0, 0, 0, 0, 0);
}

float anmaku_syori_sec(float syori_sec) {
  // With the setting at 1 a duration of 0.5 becomes 0; at 0 it stays 0.5.
  return str::str_flo(save::g.data("演出なし")) > 0 ? 0 : syori_sec;
}

}  // namespace grotto::g
