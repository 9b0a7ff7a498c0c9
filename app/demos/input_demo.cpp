// The input core's demo: three overlapping click boxes with hover and click results, the wheel,
// a held key that repeats and a right click that ends it. Each result is shown on screen and
// logged as "結果" + result.
#include <string>

#include "app/demos/demos.hpp"
#include "core/d.hpp"
#include "input_ui/key_get.hpp"
#include "picture/dorrow.hpp"
#include "picture/pic.hpp"
#include "platform/render/scene.hpp"

namespace grotto::demos {

namespace {

using platform::Node;
using platform::Scene;

constexpr const char* result_name = "input_kekka";

// The result line: a canvas with one centred text. It stands in for a text picture of the
// picture layer (picture::text_print, placed with pic::idou, changed with pic::text) until those
// land.
void show_text(const std::string& pic_name, const std::string& text, float x, float y,
               int font_size = 32) {
  Scene& sc = platform::scene();
  sc.destroy(sc.find_root(pic_name));
  Node canvas = sc.create(pic_name);
  sc.set_local_position(canvas, {0, 0, -50});
  sc.add<platform::Canvas>(canvas);
  Node n = sc.create("text", canvas);
  sc.set_local_position(n, {x, y, 0});
  sc.set_rect_size(n, {900, 50});
  auto* t = sc.add<platform::UiText>(n);
  t->text = text;
  t->font_size = font_size;
  t->alignment = platform::TextAnchor::middle_center;
  sc.add<platform::UiEffects>(n)->list.push_back(
      {platform::UiEffect::Kind::outline, {0, 0, 0, 1}, {2, -2}});
}

void set_text(const std::string& pic_name, const std::string& text) {
  Scene& sc = platform::scene();
  Node canvas = sc.find_root(pic_name);
  if (canvas.empty()) return;
  if (auto* t = sc.get<platform::UiText>(sc.find(canvas, "text"))) t->text = text;
}

struct demo_box {
  const char* picture;
  const char* priority;
  float left, bottom;
  int layer;  // the boxes tested first are drawn in front
  platform::Color col;
};

// Boxes 2 and 3 share the higher priority; where all three overlap, box 2 (listed first) wins.
const demo_box boxes[] = {
    {"input_box1", "5", 200, 200, 1, {210, 80, 80, 255}},
    {"input_box2", "10", 400, 300, 3, {80, 190, 90, 255}},
    {"input_box3", "10", 500, 150, 2, {80, 120, 220, 255}},
};
constexpr float box_width = 400, box_height = 250;

}  // namespace

platform::Task<void> input_demo() {
  // A soft reset starts the demo again: drop what an earlier run left.
  for (const demo_box& b : boxes) pic::del(b.picture);
  const std::string label_name = "input_label";

  sub::click_box_table table = key_get::click_box_list_oya();
  int number = 1;
  for (const demo_box& b : boxes) {
    dorrow::dorrow_set area;
    area.x = b.left;
    area.y = b.bottom;
    area.size_x = box_width;
    area.size_y = box_height;
    area.pivot = 4;
    dorrow::pic_box(b.picture, area, b.layer, 10);
    pic::color(b.picture, b.col.r, b.col.g, b.col.b, 0, 0, 0);
    pic::alpha(b.picture, b.col.a, 0, 0, 0);
    sub::click_box box = key_get::click_box_list_ko();
    (*box)["配列NO"] = b.picture;
    (*box)["優先順位"] = b.priority;
    (*box)["マウス重ね"] = "移動＿" + std::to_string(number);
    (*box)["左クリック"] = "決定＿" + std::to_string(number);
    (*box)["ID"] = std::to_string(number);
    show_text(label_name + std::to_string(number),
              std::to_string(number) + "（優先順位 " + b.priority + "）", b.left + 110,
              b.bottom + (number == 3 ? 25 : box_height - 25), 22);
    table[number++] = box;
  }
  show_text(result_name, "ボックスに触れてください", 640, 640);

  key_get k = key_get::key(0);
  k.renda_kekka_add("決定", 10);
  for (;;) {
    co_await k.get(table);
    d::b("結果" + k.key_kekka);
    set_text(result_name, "結果：" + k.key_kekka);
    if (k.key_kekka == "キャンセル") break;
  }
}

}  // namespace grotto::demos
