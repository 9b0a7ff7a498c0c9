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

picture::pic_cach* entry(const std::string& name) {
  return name.empty() ? nullptr : picture::pic_cach_list.find(name);
}

void register_text_templates(Scene& sc) {
  for (auto [name, size] : {std::pair{"Canvas_text", 20}, std::pair{"Canvas_text_big", 24}}) {
    std::string key = c_temp::pre_path + name;
    if (sc.has_template(key)) continue;
    sc.add_template(key, [name, size](Scene& s) {
      Node root = s.create(name);
      s.add<platform::Canvas>(root);
      Node text = s.create("Text", root);
      auto* t = s.add<platform::UiText>(text);
      t->font_size = size;
      t->wrap = false;
      return root;
    });
  }
  std::string waku = c_temp::pre_path + "text_waku";
  if (!sc.has_template(waku)) {
    sc.add_template(waku, [](Scene& s) {
      Node root = s.create("text_waku");
      Node child = s.create("Sprite", root);
      auto* r = s.add<platform::SpriteRenderer>(child);
      r->draw_mode = platform::SpriteDrawMode::sliced;
      return root;
    });
  }
}

Node make(const std::string& template_name) {
  Scene& sc = platform::scene();
  register_text_templates(sc);
  return sc.instantiate(c_temp::pre_path + template_name);
}

}  // namespace

namespace pic {

void text(const std::string& pic_name, const std::string& text) {
  const picture::pic_cach* e = entry(pic_name);
  if (!e) return;
  Scene& sc = platform::scene();
  auto* t = sc.get<platform::UiText>(e->pic_obj_childe);
  if (!t) return;
  t->text = text;
  sc.set_rect_size(e->pic_obj_childe, {t->preferred_width(), t->preferred_height(1e6f)});
}

void set_layer(const std::string& pic_name, int layer_no_set, int itizi_type) {
  const picture::pic_cach* e = entry(pic_name);
  if (!e) return;
  if (itizi_type == 0)
    e->data->layer_no = layer_no_set;
  else
    e->data->layer_no_itichizi = layer_no_set;
  Scene& sc = platform::scene();
  Vec3 l = sc.local_position(e->pic_obj_zahyou);
  l.z = -static_cast<float>(e->data->layer_no + e->data->layer_no_itichizi);
  sc.set_local_position(e->pic_obj_zahyou, l);
}

}  // namespace pic

namespace picture {

std::string text_print(const std::string& pic_name, const std::string& text, int layer_no,
                       int pivot, int text_sixe_type) {
  pic::del(pic_name);
  Scene& sc = platform::scene();
  Node root = make(text_sixe_type == 1 ? pre_text_name_big : pre_text_name);
  sc.set_name(root, pic_name);
  sc.set_local_position(root, {0, 0, -static_cast<float>(layer_no)});
  Node child = sc.find(root, "Text");
  pic_cach e = detail::new_entry(pic_name, layer_no, "text_type", "canvas_type", "mozi");
  e.group_obj = e.pic_obj = e.pic_obj_rote = e.pic_obj_zahyou = e.pic_obj_scale = root;
  e.pic_obj_childe = e.pic_obj_color_obj = e.obj_getsize = child;
  e.data->obj_c = child;
  if (auto* t = sc.get<platform::UiText>(child))
    t->alignment =
        pivot == 0 ? platform::TextAnchor::middle_center : platform::TextAnchor::upper_left;
  std::string id = e.ID_name;
  detail::add_entry(std::move(e));
  pic::text(pic_name, text);
  return id;
}

std::string waku_print(const std::string& pic_name, int layer_no, int type) {
  Scene& sc = platform::scene();
  Node root = make("text_waku");
  sc.set_name(root, pic_name);
  sc.set_local_position(root, {0, 0, -static_cast<float>(layer_no)});
  Node child = sc.find(root, "Sprite");
  if (auto* r = sc.get<platform::SpriteRenderer>(child)) {
    r->sprite = load_sprite(picture_path + "text_waku");
    // The frame art is sliced 8 pixels in from each edge.
    r->sprite.border_left = r->sprite.border_right = 8;
    r->sprite.border_bottom = r->sprite.border_top = 8;
    r->size = r->sprite.size();
  }
  pic_cach e = detail::new_entry(pic_name, layer_no, "sprite_type", "waku_type", "waku");
  e.group_obj = e.pic_obj = e.pic_obj_rote = e.pic_obj_zahyou = e.pic_obj_scale = root;
  e.pic_obj_childe = e.pic_obj_color_obj = e.obj_getsize = child;
  e.data->obj_c = child;
  if (type == 1) {
    sc.set_local_scale(root, {0.5f, 0.5f, 1});
    e.tokusyu_waku_bai_hyouzi = 1;
  }
  std::string id = e.ID_name;
  if (pic_cach_list.find(pic_name)) pic::del(pic_name);
  detail::add_entry(std::move(e));
  return id;
}

}  // namespace picture

namespace dorrow {

void pic_box(const std::string& pic_name, const dorrow_set& z, int layer_no, int /*line_size*/) {
  picture::print(pic_name, picture::picture_path + "click_square", layer_no);
  pic::pivot(pic_name, z.pivot);
  pic::idou(pic_name, z.x, z.y, 0, 0, 0);
  pic::size(pic_name, z.size_x, z.size_y, 0, 0);
  if (z.box_test_col == 1) {
    pic::color(pic_name, 0, 200, 0, 0, 0, 0);
    pic::alpha(pic_name, 100, 0, 0, 0);
  } else {
    pic::color(pic_name, 0, 0, 0, 0, 0, 0);
    pic::alpha(pic_name, 0, 0, 0, 0);
  }
}

}  // namespace dorrow

namespace camera_sub {

void make_camera(const std::string& pic_name) {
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
  rec->camera_main_size = 450;
  rec->RenderTexture_size = 2048;
  rec->pic_name = pic_name;
  rec->pic_ID_name = e.ID_name;
  rec->outputRenderTexture = c->target;
  picture::detail::add_entry(std::move(e));
  camera_cach_list.insert_or_assign(pic_name, rec);
}

namespace main {

void syoki_set() {
  Scene& sc = platform::scene();
  Node cam = g::camera_m;
  picture::pic_cach e(0);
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
  main_camera_size = c ? c->orthographic_size : 0;
  picture::detail::add_entry(std::move(e));
}

}  // namespace main

}  // namespace camera_sub

}  // namespace grotto
