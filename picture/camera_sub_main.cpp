// The scene's main camera as a picture, and its shakes.
#include <memory>
#include <vector>

#include "core/d.hpp"
#include "core/g_scene.hpp"
#include "picture/camera_sub.hpp"
#include "picture/pic.hpp"
#include "picture/pic_move.hpp"
#include "picture/picture.hpp"
#include "picture/picture_detail.hpp"
#include "platform/text/number_format.hpp"

namespace grotto::camera_sub::main {

void syoki_set() {
  platform::Scene& sc = platform::scene();
  platform::Node cam = g::camera_m;
  // The entry keeps the record defaults (scale 0 included); only the objects, kinds, position
  // and the flag that keeps it out of the top-layer search and through the soft reset are set.
  picture::pic_cach e(0);
  e.group_obj = e.pic_obj = e.pic_obj_childe = e.pic_obj_zahyou = e.pic_obj_scale = cam;
  e.pic_obj_color_obj = e.pic_obj_rote = e.obj_getsize = cam;
  e.pic_name = main_camera_name;
  e.obj_type = "sprite_type";
  e.obj_oya_type = "type_main_camera";
  e.obj_print_type = "sprite";
  e.data = std::make_shared<pic_data>();
  platform::Vec3 p = sc.local_position(cam);
  main_camera_zahyou = {p.x, p.y};
  e.data->x = p.x;
  e.data->y = p.y;
  e.data->not_layer_get_flag = 2;
  e.data->obj_c = cam;
  const auto* c = sc.get<platform::Camera>(cam);
  main_camera_size = c ? c->orthographic_size : 0;
  // Registered without deleting an earlier entry: the object is the scene's own camera.
  picture::detail::add_entry(std::move(e));
}

void syake(int type) {
  if (type == 1) {
    auto steps = std::make_shared<std::vector<pic_move::idou_set>>();
    pic_move::idou_set left(0, 0.1f, 0), right(0, 0.1f, 0);
    left.x = 10.0f * main_camera_houkou::hidari;
    right.x = 10.0f * main_camera_houkou::migi;
    steps->push_back(left);
    steps->push_back(right);
    pic_move::idou(main_camera_name, steps);
  } else if (type == 0) {
    const float x0 = main_camera_zahyou.x, y0 = main_camera_zahyou.y;
    const platform::Vec2 a{x0, y0 + 10.0f * main_camera_houkou::ue};
    const platform::Vec2 b{x0 + 100.0f * main_camera_houkou::hidari, y0};
    auto request = [](platform::Vec2 at, double delay) {
      d::b("いいどう::" + platform::number_text(delay));
      pic::idou(main_camera_name, at.x, at.y, 0.05, delay, 0);
    };
    for (int n = 0; n < 40; ++n) request(n % 2 == 0 ? a : b, n * 0.05);
    request({x0, y0}, 40 * 0.05);
  }
}

}  // namespace grotto::camera_sub::main
