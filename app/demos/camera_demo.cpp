// Cameras and captures: a masked view (the camera mask «1280720») keeping three moving boxes
// framed while they drift apart and together far off the screen, a copy of a small group beside
// its original, a blue trail of after-images behind a sliding disc, a shake every two seconds,
// the cancel button, and at frame 90 a 50 % screen photo "camera_demo_photo.png" in the data
// folder.
#include <memory>
#include <string>
#include <vector>

#include "app/demos/demos.hpp"
#include "core/c_temp_base.hpp"
#include "core/d.hpp"
#include "core/wait.hpp"
#include "picture/camera_sub.hpp"
#include "picture/dorrow.hpp"
#include "picture/pic.hpp"
#include "picture/pic_copy.hpp"
#include "picture/pic_extras.hpp"
#include "picture/picture.hpp"
#include "platform/text/number_format.hpp"

namespace grotto::demos {

namespace {

const std::string prefix = "camera_demo_";
// Where the framed boxes move: far outside the screen, seen only through the view.
constexpr float field_x = 4000, field_y = 3000;

void colour_box(const std::string& name, float x, float y, float w, float h, int layer,
                platform::Color col) {
  dorrow::dorrow_set z;
  z.x = x;
  z.y = y;
  z.size_x = w;
  z.size_y = h;
  z.pivot = 0;
  dorrow::pic_box(name, z, layer, 10);
  pic::color(name, col.r, col.g, col.b, 0, 0, 0);
  pic::alpha(name, 255, 0, 0, 0);
}

void label(const std::string& name, const std::string& text, float x, float y, int layer) {
  picture::text_print(name, text, layer, 0);
  pic::idou(name, x, y, 0, 0, 0);
}

std::string box_name(int n) {
  return prefix + "box" + platform::number_text(n);
}

// The boxes spread out and come together again, each on its own path, every two seconds.
void move_boxes(int round) {
  const float spread = round % 2 == 0 ? 900 : 250;
  const float offsets[3][2] = {{-1, 0.2f}, {0.8f, 0.6f}, {0.1f, -0.7f}};
  for (int n = 0; n < 3; ++n)
    pic::idou(box_name(n), field_x + offsets[n][0] * spread,
              field_y + offsets[n][1] * spread * 0.5f, 2, 0, 0);
}

}  // namespace

platform::Task<void> camera_demo() {
  // A soft reset starts the demo again from nothing.
  for (const std::string& name : pic::get.pic_serch_front(prefix)) pic::del(name);

  // The masked view over the whole screen, framing the three boxes.
  auto view = std::make_shared<camera_sub::camera_set>();
  view->kihon_pic_name = prefix + "view";
  view->kihon_camera_size = 640;
  view->saitei_size = 300;
  view->yohaku_size = 40;
  view->layer_no_kiso = 1;
  view->mask_DB_name = "1280720";
  camera_sub::kihon_set(*view);
  pic::idou(view->kanvas_pic_name, 640, 360, 0, 0, 0);
  colour_box(prefix + "ground", field_x, field_y, 6000, 4000, 2, {40, 70, 60, 255});
  const platform::Color colours[3] = {{230, 80, 60, 255}, {80, 160, 230, 255}, {240, 210, 70, 255}};
  for (int n = 0; n < 3; ++n) {
    colour_box(box_name(n), field_x, field_y, 120, 120, 3 + n, colours[n]);
    view->tuidui_pic_name_list.push_back(box_name(n));
  }
  move_boxes(0);
  camera_sub::camera_tuidui(view);

  // A group and its copy beside it.
  colour_box(prefix + "card", 160, 560, 160, 100, 20, {200, 200, 220, 255});
  label(prefix + "card_text", "コピー元", 160, 560, 21);
  const std::vector<std::string> group = {prefix + "card", prefix + "card_text"};
  pic::copy(group, prefix + "card_copy", 20);
  pic::idou(prefix + "card_copy", 360, 560, 0, 0, 0);
  label(prefix + "copy_label", "コピー", 360, 480, 21);

  // A disc sliding to and fro with its trail.
  picture::print(prefix + "disc", picture::picture_path + "carcle", 40);
  pic::color(prefix + "disc", 255, 255, 255, 0, 0, 0);
  pic::size(prefix + "disc", 60, 60, 0, 0);
  pic::idou(prefix + "disc", 200, 150, 0, 0, 0);
  pic::zanzou_set trail;
  trail.zanzou_sec = 0.1f;
  pic::zanzou_syori({prefix + "disc"}, prefix + "disc", 40, {}, trail);

  // The cancel button in the top-right corner.
  pic::cansel_botn(prefix + "button", 60, {1220, 670}, 0, "キャンセル");

  for (int frame = 1, round = 0;; ++frame) {
    if (frame % 60 == 1) {
      move_boxes(++round);
      pic::idou(prefix + "disc", round % 2 ? 1080 : 200, 150, 2, 0, 0);
      pic::syaiku_set shake;
      shake.set(1);
      shake.syori_sec = 0.5f;
      pic::syaiku(prefix + "card_copy", shake);
    }
    if (frame == 90)
      pic::copy_screen_photo(pic::get.pic_serch_front(prefix),
                             c_temp::loacl_address + "camera_demo_photo", 50);
    co_await wait::f();
  }
}

}  // namespace grotto::demos
