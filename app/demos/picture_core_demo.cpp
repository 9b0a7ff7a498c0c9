// The picture layer's first demo: registered pictures of every basic kind, placed the way the
// timed changes place them (write the picture state, then the position transform), with their
// pivot points and sizes in the debug log.
#include <string>
#include <vector>

#include "app/demos/demos.hpp"
#include "core/d.hpp"
#include "core/wait.hpp"
#include "picture/pic.hpp"
#include "picture/pic_get.hpp"
#include "picture/picture.hpp"
#include "picture/str_input_InputFieldCustom.hpp"
#include "platform/render/slider.hpp"
#include "platform/text/number_format.hpp"

namespace grotto::demos {

namespace {

using platform::Node;
using platform::Scene;

constexpr const char* labels_name = "picture_core labels";
const std::string folder = "asset/pic/picture_core/";

std::string xy(platform::Vec3 v) {
  return "(" + platform::number_text(v.x) + ", " + platform::number_text(v.y) + ")";
}
std::string xy(platform::Vec2 v) {
  return "(" + platform::number_text(v.x) + ", " + platform::number_text(v.y) + ")";
}

// Writes the base position and shows it, as a move applied at once does.
void place(const std::string& name, float x, float y) {
  picture::pic_cach* e = picture::pic_cach_list.find(name);
  if (!e) return;
  e->data->x = x;
  e->data->y = y;
  Scene& sc = platform::scene();
  platform::Vec3 at = pic_get().zahyou(name, -1, 0, 0, 0, 1);
  sc.set_local_position(e->pic_obj_zahyou, {at.x, at.y, sc.local_position(e->pic_obj_zahyou).z});
}

void scale(const std::string& name, float percent) {
  picture::pic_cach* e = picture::pic_cach_list.find(name);
  if (!e) return;
  e->data->bairitu_x = e->data->bairitu_y = percent;
  platform::Vec3 s = pic_get().bairitu100(name, 0);
  platform::scene().set_local_scale(e->pic_obj_scale, {s.x / 100, s.y / 100, s.z});
}

void tint(const std::string& name, float r, float g, float b) {
  picture::pic_cach* e = picture::pic_cach_list.find(name);
  if (!e) return;
  e->data->color255_r = r;
  e->data->color255_g = g;
  e->data->color255_b = b;
  if (auto* sr = platform::scene().get<platform::SpriteRenderer>(e->pic_obj_color_obj))
    sr->color = pic_get().col01(name, 0);
}

void report(const std::string& name) {
  pic_get get;
  d::b("「" + name + "」 layer " + std::to_string(get.layer_no(name, 0, 1)) + " size " +
       xy(get.size(name, 0, 1)) + " top-left " + xy(get.zahyou(name, 1, 0, 0, 0, 1)) + " centre " +
       xy(get.zahyou(name, 0, 0, 0, 0, 1)) + " bottom-right " +
       xy(get.zahyou(name, 3, 0, 0, 0, 1)));
}

void label(Scene& sc, Node canvas, const std::string& text, float x, float y) {
  Node n = sc.create("label", canvas);
  sc.set_local_position(n, {x, y, 0});
  sc.set_rect_size(n, {300, 30});
  auto* t = sc.add<platform::UiText>(n);
  t->text = text;
  t->font_size = 18;
  t->alignment = platform::TextAnchor::middle_center;
  sc.add<platform::UiEffects>(n)->list.push_back(
      {platform::UiEffect::Kind::outline, {0, 0, 0, 1}, {1, -1}});
}

const std::vector<std::string> demo_pictures = {"layer5", "layer4",       "layer3",  "layer2",
                                                "layer1", "missing_back", "missing", "sheet",
                                                "image",  "bar",          "input",   "cursor"};

}  // namespace

platform::Task<void> picture_core_demo() {
  // The demo's pivot points, sizes and the missing picture's lines go to the debug log.
  d::debag_flag = 1;
  Scene& sc = platform::scene();
  // A soft reset starts the demo again: drop what an earlier run left.
  for (const std::string& name : demo_pictures) pic::del(name);
  sc.destroy(sc.find_root(labels_name));

  // Overlapping sprites on layers 1-5, made from the top layer down: the layer, not the order of
  // creation, puts the higher ones in front.
  const char* colours[] = {"red", "green", "blue", "red", "green"};
  for (int layer = 5; layer >= 1; --layer) {
    std::string name = "layer" + std::to_string(layer);
    picture::print(name, folder + colours[layer - 1], layer);
    place(name, 100.0f + 50 * layer, 600.0f - 40 * layer);
  }

  // A missing file shows the blank (over a grey backing, so its place can be seen).
  picture::print("missing_back", picture::picture_path + "betanuri", 5);
  tint("missing_back", 90, 90, 90);
  place("missing_back", 640, 560);
  picture::print("missing", "no_such_picture", 6);
  place("missing", 640, 560);

  // A sprite sheet of 4 x 2 cells shown one cell at a time, twice its size.
  picture::print("sheet", folder + "sheet", 6);
  picture::pattern("sheet", 1, 1, 4, 2);
  scale("sheet", 200);
  place("sheet", 640, 330);

  // A user-interface image, a bar and an input box with a cursor beside it.
  picture::pic_image("image", folder + "blue.png", 6);
  place("image", 980, 560);
  picture::print_bar("bar", 6, {320, 24});
  place("bar", 980, 370);
  picture::print_nyuryoku("input", 6, 12, {320, 44}, 0);
  place("input", 980, 240);
  if (const picture::pic_cach* e = picture::pic_cach_list.find("input"))
    if (auto* field = str_input::InputFieldCustom::get(e->pic_obj_childe))
      field->set_text("入力ボックス");
  picture::pic_cursor("cursor", 2, 7);
  place("cursor", 780, 240);

  Node canvas = sc.create(labels_name);
  sc.set_local_position(canvas, {0, 0, -100});
  sc.add<platform::Canvas>(canvas);
  label(sc, canvas, "layers 1-5 (higher in front)", 250, 670);
  label(sc, canvas, "missing file: blank", 640, 640);
  label(sc, canvas, "sheet cells 1-8", 640, 430);
  label(sc, canvas, "image", 980, 650);
  label(sc, canvas, "bar", 980, 410);
  label(sc, canvas, "input box", 980, 295);

  for (const std::string& name : demo_pictures) report(name);

  for (int frame = 0;; ++frame) {
    co_await wait::f();
    if (frame % 8 == 7) {
      int cell = (frame / 8 + 1) % 8;
      picture::pattern("sheet", cell % 4 + 1, cell / 4 + 1, 0, 0);
    }
    if (const picture::pic_cach* e = picture::pic_cach_list.find("bar"))
      platform::set_slider_value(e->pic_obj_childe, (frame % 60) / 59.0f);
  }
}

}  // namespace grotto::demos
