/*
 * Enters cameras in the picture table, so that picture calls can reach them by name. make_camera
 * builds a new camera with its own nodes and render target, while syoki_set wraps the existing
 * main camera and notes its starting position and size. Both fill a picture entry by assigning
 * nodes to its roles and hand it to add_entry.
 */
#include "picture/screen_stand_ins.hpp"

#include <algorithm>
#include <functional>

#include "core/d.hpp"
#include "core/g.hpp"
#include "core/g_scene.hpp"
#include "core/str.hpp"
#include "core/sub.hpp"
#include "data/c_temp.hpp"
#include "picture/camera_sub.hpp"
#include "picture/pic.hpp"
#include "picture/pic_get.hpp"
#include "picture/pic_stand_ins.hpp"
#include "picture/picture.hpp"
#include "picture/picture_detail.hpp"
#include "platform/render/scene.hpp"
#include "platform/render/texture.hpp"

namespace grotto {

namespace {

using platform::Node;
using platform::Scene;
using platform::Vec2;
using platform::Vec3;

}  // namespace

namespace camera_sub {

void make_camera(const std::string& pic_name) {
  // The picture and the camera record of that name go together, so a repeated call replaces the
  // camera.
  if (camera_cach_list.find(pic_name)) {
    pic::del(pic_name);
    camera_cach_list.erase(pic_name);
  }
  Scene& sc = platform::scene();
  Node root = sc.create(pic_name);
  Node cam = sc.create("Camera", root);
  auto* c = sc.add<platform::Camera>(cam);
  c->orthographic_size = 450;
  c->enabled = false;
  c->target = platform::Texture::render_target(2048, 2048);
  picture::pic_cach e =
      picture::detail::new_entry(pic_name, 0, "sprite_type", "type_main_camera", "sprite");
  e.group_obj = e.pic_obj = e.pic_obj_rote = e.pic_obj_zahyou = e.pic_obj_scale = root;
  e.pic_obj_childe = e.pic_obj_color_obj = e.obj_getsize = cam;
  e.data->obj_c = cam;
  auto rec = std::make_shared<camera_cach>();
  rec->main_obj = root;
  rec->camera_obj = rec->camera_com = cam;
  rec->camera_name = pic_name;
  // This and the texture size below repeat the values given to the camera component and have to
  // change with them.
  rec->camera_main_size = 450;
  rec->RenderTexture_size = 2048;
  rec->pic_name = pic_name;
  rec->pic_ID_name = e.ID_name;
  rec->outputRenderTexture = c->target;
  // The entry is moved from here, so its ID_name has to be read into the record before this.
  picture::detail::add_entry(std::move(e));
  camera_cach_list.insert_or_assign(pic_name, rec);
}

namespace main {

void syoki_set() {
  Scene& sc = platform::scene();
  Node cam = g::camera_m;
  picture::pic_cach e(0);
  // The main camera is a single node, so it fills the roles that make_camera splits between root
  // and child.
  e.group_obj = e.pic_obj = e.pic_obj_childe = e.pic_obj_zahyou = e.pic_obj_scale = cam;
  e.pic_obj_color_obj = e.pic_obj_rote = e.obj_getsize = cam;
  e.pic_name = main_camera_name;
  e.obj_type = "sprite_type";
  e.obj_oya_type = "type_main_camera";
  e.obj_print_type = "sprite";
  e.data = std::make_shared<pic_data>();
  Vec3 p = sc.local_position(cam);
  main_camera_zahyou = {p.x, p.y};
  e.data->x = p.x;
  e.data->y = p.y;
  e.data->not_layer_get_flag = 2;
  e.data->obj_c = cam;
  const auto* c = sc.get<platform::Camera>(cam);
  // Without a camera component on the node the base size is 0.
  main_camera_size = c ? c->orthographic_size : 0;
  picture::detail::add_entry(std::move(e));
}

}  // namespace main

}  // namespace camera_sub

}  // namespace grotto
