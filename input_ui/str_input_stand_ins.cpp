#include "input_ui/str_input_stand_ins.hpp"

#include <algorithm>

#include "core/wait.hpp"
#include "data/db.hpp"
#include "picture/pic_get.hpp"
#include "picture/pic_stand_ins.hpp"
#include "picture/picture.hpp"
#include "platform/render/renderer.hpp"
#include "platform/render/text.hpp"
#include "platform/runtime/runtime.hpp"

namespace grotto::str_input_stand_in {

namespace {

platform::Scene& sc() {
  return platform::scene();
}

const grotto::picture::pic_cach* entry(const std::string& pic_name) {
  return pic_name.empty() ? nullptr : grotto::picture::pic_cach_list.find(pic_name);
}

// Places the root so that the picture's point at pivot `pivot` lies at (x, y).
void place(const std::string& pic_name, float x, float y) {
  const grotto::picture::pic_cach* e = entry(pic_name);
  if (!e) return;
  pic_get get;
  platform::Vec3 at = get.zahyou(pic_name, e->data->pivot, 0, 0, 0, 0);
  e->data->x += x - at.x;
  e->data->y += y - at.y;
  platform::Vec3 p = sc().local_position(e->pic_obj_zahyou);
  sc().set_local_position(e->pic_obj_zahyou, {e->data->x, e->data->y, p.z});
}

}  // namespace

namespace picture {

std::string waku_print(const std::string& pic_name, int layer_no, int /*type*/) {
  std::string id = grotto::picture::pic_image(pic_name, "asset/pic/picture/betanuri", layer_no);
  if (const auto* e = entry(pic_name)) {
    platform::Node image = e->pic_obj_childe;
    sc().set_rect_size(image, {100, 100});
    if (auto* im = sc().get<platform::UiImage>(image)) im->color = {0.16f, 0.18f, 0.25f, 0.94f};
    // A light rim: outline copies one unit out on each side.
    auto* fx = sc().add<platform::UiEffects>(image);
    fx->list = {{platform::UiEffect::Kind::outline, {0.75f, 0.8f, 0.9f, 1}, {2, 2}}};
  }
  return pic_name + id;
}

std::string text_print(const std::string& pic_name, const std::string& text, int layer_no,
                       int pivot, int text_sixe_type) {
  std::string id = grotto::picture::pic_image(pic_name, "asset/pic/picture/blanck", layer_no);
  const auto* e = entry(pic_name);
  if (!e) return id;
  platform::Node image = e->pic_obj_childe;
  platform::Node label = sc().create("Text", image);
  auto* t = sc().add<platform::UiText>(label);
  t->text = text;
  t->font_size = text_sixe_type == 0 ? 18 : 16;
  t->wrap = false;
  t->alignment =
      pivot == 0 ? platform::TextAnchor::middle_center : platform::TextAnchor::upper_left;
  platform::Vec2 size{t->preferred_width(), t->preferred_height(0)};
  sc().set_rect_size(image, size);
  sc().set_rect_size(label, size);
  sc().set_pivot(label, sc().pivot(image));
  return id;
}

}  // namespace picture

namespace dorrow {

void pic_box(const std::string& pic_name, const dorrow_set& zukei_data, int layer_no,
             int /*line_size*/) {
  grotto::picture::pic_image(pic_name, "asset/pic/picture/betanuri", layer_no);
  const auto* e = entry(pic_name);
  if (!e) return;
  if (auto* im = sc().get<platform::UiImage>(e->pic_obj_childe))
    im->color = zukei_data.box_test_col == 1 ? platform::Color{0, 200 / 255.0f, 0, 100 / 255.0f}
                                             : platform::Color{0, 0, 0, 0};
  grotto::pic::pivot(pic_name, zukei_data.pivot);
  pic::size(pic_name, zukei_data.size_x, zukei_data.size_y, 0, 0);
  pic::idou(pic_name, zukei_data.x, zukei_data.y, 0, 0, 0);
}

}  // namespace dorrow

namespace pic {

void idou(const std::string& pic_name, float X, float Y, double, double, int type) {
  const auto* e = entry(pic_name);
  if (!e) return;
  if (type != 0) {
    place(pic_name, e->data->x + X, e->data->y + Y);
    return;
  }
  pic_get get;
  platform::Vec3 at = get.zahyou(pic_name, e->data->pivot, 0, 0, 0, 0);
  place(pic_name, X == -11111 ? at.x : X, Y == -11111 ? at.y : Y);
}

void size(const std::string& pic_name, float X_size, float Y_size, double, double) {
  const auto* e = entry(pic_name);
  if (!e) return;
  // Sizing keeps the pivot point where it was.
  pic_get get;
  platform::Vec3 at = get.zahyou(pic_name, e->data->pivot, 0, 0, 0, 0);
  platform::Vec2 now = sc().rect_size(e->pic_obj_childe);
  sc().set_rect_size(e->pic_obj_childe,
                     {X_size == -11111 ? now.x : X_size, Y_size == -11111 ? now.y : Y_size});
  for (platform::Node child : sc().children(e->pic_obj_childe))
    sc().set_rect_size(child, sc().rect_size(e->pic_obj_childe));
  place(pic_name, at.x, at.y);
}

bool chk(const std::string& pic_name, const std::string& iD_name) {
  return !iD_name.empty() && grotto::picture::iD_name_get(pic_name) == iD_name;
}

}  // namespace pic

namespace mz {

std::string text(const std::string& titile) {
  return db::data("項目用名", titile, db::get_hyouzimei("項目用名", "表示名"));
}

}  // namespace mz

key_get key_get::key(int key_type) {
  key_get k;
  k.get_key_type(key_type);
  return k;
}

void key_get::get_key_type(int /*type*/) {
  key_type_string = {};
  for (const char* k : {"Z", "Return", "KeypadEnter"}) key_type_string[k] = "決定";
  for (const char* k : {"X", "Escape", "Backspace", "RightControl"})
    key_type_string[k] = "キャンセル";
  for (const char* k : {"UpArrow", "Keypad8"}) key_type_string[k] = "上";
  for (const char* k : {"DownArrow", "Keypad2"}) key_type_string[k] = "下";
  for (const char* k : {"LeftArrow", "Keypad4"}) key_type_string[k] = "左";
  for (const char* k : {"RightArrow", "Keypad6"}) key_type_string[k] = "右";
}

void key_get::add(const std::string& key, const std::string& kye_kekka) {
  key_type_string[key] = kye_kekka;
}

platform::Task<void> key_get::get(sub::click_box_table box_dic) {
  key_kekka.clear();
  while (true) {
    co_await wait::f();
    const platform::InputState& in = platform::runtime().input;
    for (const std::string& name : in.keys_down()) {
      const std::string* result = key_type_string.find(name);
      if (result && !result->empty()) {
        key_kekka = *result;
        co_return;
      }
    }
    if (!in.key_down("Mouse0")) continue;
    platform::Scene& scene = platform::scene();
    platform::Node cam = scene.find_root("Main Camera");
    platform::Vec2 p{in.pointer().x, in.pointer().y};
    if (scene.alive(cam))
      p = platform::screen_to_world(scene, cam, p, in.screen_width(), in.screen_height());
    pic_get get;
    for (const auto& [no, box] : box_dic) {
      if (!box) continue;
      const std::string* pic_name = box->find("配列NO");
      const std::string* left = box->find("左クリック");
      if (!pic_name || !left || left->empty() || !entry(*pic_name)) continue;
      platform::Vec3 top_left = get.zahyou(*pic_name, 1, 0, 0, 0, 1);
      platform::Vec3 bottom_right = get.zahyou(*pic_name, 3, 0, 0, 0, 1);
      if (p.x >= top_left.x && p.x <= bottom_right.x && p.y >= bottom_right.y &&
          p.y <= top_left.y) {
        key_kekka = *left;
        co_return;
      }
    }
  }
}

}  // namespace grotto::str_input_stand_in
