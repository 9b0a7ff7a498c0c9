#include "input_ui/widget_stand_ins.hpp"

#include <algorithm>
#include <cmath>

#include "core/g.hpp"
#include "core/uni_col.hpp"
#include "core/wait.hpp"
#include "data/c_temp.hpp"
#include "data/db.hpp"
#include "input_ui/key_get.hpp"
#include "input_ui/picture_stand_in.hpp"
#include "picture/pic_get.hpp"
#include "picture/pic_stand_ins.hpp"
#include "picture/picture.hpp"
#include "platform/render/scene.hpp"
#include "platform/render/slider.hpp"

namespace grotto::widget_stand_in {

namespace {

using platform::Node;
using platform::Scene;
namespace table = ::grotto::picture;

constexpr float keep = -11111;
constexpr int text_font_size = 24;

table::pic_cach* entry(const std::string& name) {
  if (name.empty()) return nullptr;
  table::pic_cach* e = table::pic_cach_list.find(name);
  return e && e->data ? e : nullptr;
}

bool sized_in_units(const table::pic_cach& e) {
  return e.obj_print_type == "waku" || e.obj_print_type == "box";
}

// Shows the stored position, scale and colour of a canvas picture made here.
void show_position(const std::string& name) {
  table::pic_cach* e = entry(name);
  if (!e) return;
  Scene& sc = platform::scene();
  platform::Vec3 at = pic_get().zahyou(name, -1, 0, 0, 0, 1);
  sc.set_local_position(e->pic_obj_zahyou, {at.x, at.y, sc.local_position(e->pic_obj_zahyou).z});
}

void show_color(const std::string& name) {
  table::pic_cach* e = entry(name);
  if (!e) return;
  platform::Color c = pic_get().col01(name, 0);
  const pic_data& d = *e->data;
  float a = d.color255_a;
  for (float slot : d.color255_a_itchizi) a += slot;
  c.a = a / 255;
  Scene& sc = platform::scene();
  if (auto* t = sc.get<platform::UiText>(e->pic_obj_color_obj)) t->color = c;
  if (auto* i = sc.get<platform::UiImage>(e->pic_obj_color_obj)) i->color = c;
}

// The box of a text picture fits its text.
void fit_text(Node node) {
  Scene& sc = platform::scene();
  auto* t = sc.get<platform::UiText>(node);
  if (!t) return;
  float w = t->preferred_width();
  sc.set_rect_size(node, {w, t->preferred_height(w + 1)});
}

// A canvas picture of one content node, registered under the name (replacing a picture of
// that name) on the layer.
table::pic_cach& canvas_picture(const std::string& pic_name, int layer_no, const char* print_type,
                                Node& content) {
  grotto::pic::del(pic_name);
  Scene& sc = platform::scene();
  Node root = sc.create(pic_name);
  sc.add<platform::Canvas>(root);
  sc.set_local_position(root, {0, 0, -static_cast<float>(layer_no)});
  content = sc.create(print_type, root);
  table::pic_cach e(0);
  e.group_obj = e.pic_obj = e.pic_obj_zahyou = e.pic_obj_scale = e.pic_obj_rote = root;
  e.pic_obj_childe = e.pic_obj_color_obj = content;
  e.obj_type = "image_type";
  e.obj_oya_type = "canvas_type";
  e.obj_print_type = print_type;
  e.pic_name = pic_name;
  e.ID_name = pic_name + g::get_NOW_time_ID();
  e.data = std::make_shared<pic_data>();
  e.data->layer_no = layer_no;
  e.data->bairitu_x = e.data->bairitu_y = 100;
  e.data->obj_c = content;
  table::pic_cach_list.erase(pic_name);
  table::pic_cach_list.insert_or_assign(pic_name, std::move(e));
  return *table::pic_cach_list.find(pic_name);
}

// A plain rectangle in a 0-255 colour: the boxes, frames, bars and the curtain.
void rect_picture(const std::string& pic_name, int layer_no, const char* print_type,
                  platform::Color col255, platform::Vec2 size) {
  Node content;
  table::pic_cach& e = canvas_picture(pic_name, layer_no, print_type, content);
  Scene& sc = platform::scene();
  sc.set_rect_size(content, size);
  sc.add<platform::UiImage>(content);
  e.data->color255_r = col255.r;
  e.data->color255_g = col255.g;
  e.data->color255_b = col255.b;
  e.data->color255_a = col255.a;
  show_color(pic_name);
}

platform::Task<void> delete_later(std::string pic_name, double delay_sec, int kasoku_OK_flag,
                                  std::string iD_name, std::vector<std::string> titles) {
  co_await grotto::wait::s(delay_sec, kasoku_OK_flag, titles);
  grotto::pic::del(pic_name, 0, 0, iD_name);
}

}  // namespace

namespace pic {

bool chk(const std::string& pic_name) {
  return input_stand_in::pic::chk(pic_name);
}

bool chk(const std::string& pic_name, const std::string& iD_name) {
  const table::pic_cach* e = entry(pic_name);
  return e && e->ID_name == iD_name;
}

void idou(const std::string& pic_name, float X, float Y, float, float, int type) {
  table::pic_cach* e = entry(pic_name);
  if (!e) return;
  pic_data& d = *e->data;
  if (X != keep) d.x = type == 0 ? X : d.x + X;
  if (Y != keep) d.y = type == 0 ? Y : d.y + Y;
  show_position(pic_name);
}

void idou(const std::vector<std::string>& pic_names, const grotto::pic::set& set) {
  for (const std::string& name : pic_names) idou(name, set.x, set.y, 0, 0, set.type);
}

void size(const std::string& pic_name, float X_size, float Y_size, float, float) {
  table::pic_cach* e = entry(pic_name);
  if (!e) return;
  Scene& sc = platform::scene();
  if (sized_in_units(*e)) {
    platform::Vec2 now = sc.rect_size(e->pic_obj_childe);
    sc.set_rect_size(e->pic_obj_childe,
                     {X_size != keep ? X_size : now.x, Y_size != keep ? Y_size : now.y});
    platform::layout_slider(e->pic_obj_childe);
    return;
  }
  pic_data& d = *e->data;
  if (X_size != keep) d.bairitu_x = X_size;
  if (Y_size != keep) d.bairitu_y = Y_size;
  platform::Vec3 s = pic_get().bairitu100(pic_name, 0);
  sc.set_local_scale(e->pic_obj_scale, {s.x / 100, s.y / 100, 1});
}

void alpha(const std::string& pic_name, float A, float, float, int type) {
  grotto::pic::set set;
  set.A = A;
  set.type = type;
  alpha(std::vector<std::string>{pic_name}, set);
}

void alpha(const std::vector<std::string>& pic_names, const grotto::pic::set& set) {
  for (const std::string& name : pic_names) {
    table::pic_cach* e = entry(name);
    if (!e) continue;
    pic_data& d = *e->data;
    float& slot = set.itizi_type <= 0 ? d.color255_a
                  : set.itizi_type < static_cast<int>(d.color255_a_itchizi.size())
                      ? d.color255_a_itchizi[set.itizi_type]
                      : d.color255_a_itchizi.back();
    slot = set.type == 0 ? set.A : slot + set.A;
    show_color(name);
  }
}

void color(const std::string& pic_name, float R, float G, float B, float, float, int type) {
  table::pic_cach* e = entry(pic_name);
  if (!e) return;
  pic_data& d = *e->data;
  d.color255_r = type == 0 ? R : d.color255_r + R;
  d.color255_g = type == 0 ? G : d.color255_g + G;
  d.color255_b = type == 0 ? B : d.color255_b + B;
  show_color(pic_name);
}

void text(const std::string& pic_name, const std::string& text) {
  table::pic_cach* e = entry(pic_name);
  if (!e) return;
  if (auto* t = platform::scene().get<platform::UiText>(e->pic_obj_childe)) {
    t->text = text;
    fit_text(e->pic_obj_childe);
  }
}

void pivot(const std::string& pic_name, int type) {
  grotto::pic::pivot(pic_name, type);
  table::pic_cach* e = entry(pic_name);
  if (!e || e->obj_oya_type != "canvas_type") return;
  // The rect's pivot puts the picture's point of that pivot on its position.
  float h = pic_get::pivot_H(type), v = pic_get::pivot_V(type);
  platform::scene().set_pivot(e->pic_obj_childe, {0.5f - h / 2, 0.5f - v / 2});
  platform::layout_slider(e->pic_obj_childe);
}

void del(const std::string& pic_name, double delay_sec, int kasoku_OK_flag,
         const std::string& iD_name, const std::vector<std::string>& kasoku_dic_titile) {
  if (delay_sec <= 0) {
    grotto::pic::del(pic_name, 0, 0, iD_name);
    return;
  }
  uni_col::main(delete_later(pic_name, delay_sec, kasoku_OK_flag, iD_name, kasoku_dic_titile));
}

void del(const std::vector<std::string>& pic_names, double delay_sec, int kasoku_OK_flag,
         const std::vector<std::string>& kasoku_dic_titile) {
  for (const std::string& name : pic_names)
    del(name, delay_sec, kasoku_OK_flag, "", kasoku_dic_titile);
}

}  // namespace pic

namespace picture {

std::string text_print(const std::string& pic_name, const std::string& text, int layer_no,
                       int pivot, int /*text_sixe_type*/) {
  Node content;
  table::pic_cach& e = canvas_picture(pic_name, layer_no, "text", content);
  auto* t = platform::scene().add<platform::UiText>(content);
  t->font_size = text_font_size;
  t->wrap = false;
  t->alignment =
      pivot == 0 ? platform::TextAnchor::middle_center : platform::TextAnchor::upper_left;
  t->text = text;
  fit_text(content);
  show_color(pic_name);
  return e.ID_name;
}

std::string waku_print(const std::string& pic_name, int layer_no, int /*type*/) {
  rect_picture(pic_name, layer_no, "waku", {20, 30, 60, 220}, {100, 100});
  return pic_name + ::grotto::picture::iD_name_get(pic_name);
}

}  // namespace picture

namespace dorrow {

platform::Color color_type(int type) {
  switch (type) {
    case 0:
      return {255, 255, 255, 255};
    case 1:
      return {255, 0, 0, 255};
    case 2:
      return {100, 195, 0, 255};
    case 3:
      return {0, 145, 255, 255};
    case 4:
      return {230, 230, 0, 255};
    case 5:
      return {150, 0, 250, 255};
    default:
      return {0, 0, 0, 255};
  }
}

void pic_box(const std::string& pic_name, const dorrow_set& zukei_data, int layer_no, float) {
  platform::Color col = zukei_data.box_test_col == 1 ? platform::Color{255, 0, 255, 100}
                                                     : platform::Color{255, 255, 255, 0};
  rect_picture(pic_name, layer_no, "box", col, {zukei_data.size_x, zukei_data.size_y});
  pic::pivot(pic_name, zukei_data.pivot);
  pic::idou(pic_name, zukei_data.x, zukei_data.y);
}

bar_set::bar_set(int color_no) {
  platform::Color c = color_type(color_no);
  R = c.r;
  G = c.g;
  B = c.b;
}

void bar(bar_set& set) {
  set.pic_name_dic.clear();
  set.pic_name_list.clear();
  auto add = [&](const char* key, const std::string& name) {
    set.pic_name_dic.insert_or_assign(key, name);
    set.pic_name_list.push_back(name);
  };
  std::string data = set.pic_name + "_データ";
  dorrow_set box;
  box.x = set.x;
  box.y = set.y;
  box.size_x = set.size_x;
  box.size_y = set.size_y;
  box.pivot = set.pivot;
  pic_box(data, box, set.layer_no);
  add("データ", data);
  platform::Vec3 centre = pic_get().zahyou(data, 0, 0, 0, 0, 1);
  platform::Vec3 left = pic_get().zahyou(data, 8, 0, 0, 0, 1);
  if (set.waku) {
    std::string name = set.pic_name + "_枠";
    rect_picture(name, set.layer_no, "box", set.waku->col,
                 {set.size_x + 2 * set.waku->x, set.size_y + 2 * set.waku->y});
    pic::idou(name, centre.x, centre.y);
    add("枠", name);
  }
  std::string main = set.pic_name + "_メイン";
  rect_picture(main, set.layer_no + 2, "box", {set.R, set.G, set.B, 255},
               {set.size_x * set.parsent / 100, set.size_y});
  pic::pivot(main, 8);
  pic::idou(main, left.x, left.y);
  add("メイン", main);
  if (set.haikei) {
    std::string name = set.pic_name + "_背景";
    rect_picture(name, set.layer_no + 1, "box", set.haikei->col, {set.size_x, set.size_y});
    pic::idou(name, centre.x, centre.y);
    add("背景", name);
  }
}

void bar_action(const bar_set& set, float, float) {
  const std::string* main = set.pic_name_dic.find("メイン");
  if (!main || !pic::chk(*main)) return;
  pic::size(*main, set.size_x * std::max(set.parsent, 0.0f) / 100, set.size_y);
}

}  // namespace dorrow

namespace pic_move {

void idou(const std::string&, const std::vector<idou_step>&, int, int) {}

}  // namespace pic_move

namespace pic_effect {

std::string anmaku(const std::string& pic_name, int layer_no, int alfa, float, float, int,
                   const std::vector<std::string>&) {
  if (layer_no == -11111) layer_no = std::max(pic_get().max_layer() + 1, 30000);
  rect_picture(pic_name, layer_no, "box", {0, 0, 0, static_cast<float>(alfa)},
               {c_temp::yoko_size + 40, c_temp::tate_size + 40});
  pic::pivot(pic_name, 4);
  pic::idou(pic_name, -20, -20);
  return pic_name;
}

void anmaku_end(const std::string& pic_name, float sec, float delay, int kasoku_OK_flag,
                const std::vector<std::string>& kasoku_dic_titile) {
  pic::del(pic_name, sec + delay, kasoku_OK_flag, ::grotto::picture::iD_name_get(pic_name),
           kasoku_dic_titile);
}

}  // namespace pic_effect

namespace mz {

std::string text(const std::string& title) {
  return db::data("項目用名", title, db::get_hyouzimei("項目用名", "表示名"));
}

}  // namespace mz

namespace wait {

platform::Task<void> key_end22(double wait_sec, int renda_OK_flag, std::string get_key_title) {
  if (!get_key_title.empty()) grotto::wait::key_end_push[get_key_title] = "";
  key_get key = key_get::key(0);
  key.hidari_click = "決定";
  for (const char* k : {"Q", "W"}) key.add(k, "加速");
  key.add("S", "スキップ");
  if (renda_OK_flag == 1)
    for (const char* r : {"加速", "超加速", "スキップ"}) key.renda_kekka_add(r, 0);
  key.no_wait_flag = 1;
  std::string result;
  bool kasoku = false;
  double spent = 0;
  while (spent < wait_sec) {
    co_await grotto::wait::f();
    spent += sub::deltaTime(1);
    key.key_kekka.clear();
    co_await key.get();
    result = key.key_kekka;
    if (result.find("加速") != std::string::npos) {
      kasoku = true;
      break;
    }
    bool early = false;
    for (const char* word : {"決定", "キャンセル", "上", "下", "スキップ"})
      if (result.find(word) != std::string::npos) early = true;
    if (early) break;
  }
  if (!kasoku) {
    key_get last = key_get::key(2);
    last.hidari_click = "決定";
    co_await last.get();
    result = last.key_kekka;
  }
  if (!get_key_title.empty()) grotto::wait::key_end_push[get_key_title] = result;
}

}  // namespace wait

}  // namespace grotto::widget_stand_in
