// The timed changes of the picture API: moves on a line and on a curve facing their travel, a
// scale, a card turning, a tint, a fade, a mirror, a delayed deletion and a newer move taking
// over an older one. The show runs for 1.5 seconds, holds, and starts again every 4 seconds.
#include <string>
#include <vector>

#include "app/demos/demos.hpp"
#include "core/wait.hpp"
#include "picture/pic.hpp"
#include "picture/picture.hpp"

namespace grotto::demos {

namespace {

using platform::Node;
using platform::Scene;

constexpr const char* labels_name = "picture_motion labels";
const std::string folder = "asset/pic/picture_core/";
const std::string arrow_path = "picture_motion/arrow_left";

const std::vector<std::string> demo_pictures = {
    "motion_line", "motion_curve",  "motion_scale",  "motion_card",    "motion_tint",
    "motion_fade", "motion_mirror", "motion_delete", "motion_takeover"};

// A white arrow pointing left, 48 by 48: the facing angle of a turning move points back along
// the travel, so pictures that face their travel are drawn facing left.
platform::Sprite left_arrow() {
  constexpr int size = 48;
  platform::Bitmap b(size, size);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      int dy = y < size / 2 ? size / 2 - 1 - y : y - size / 2;
      int fx = size - 1 - x;  // distance from the right edge
      bool shaft = fx >= 4 && fx < 26 && dy < 6;
      bool head = fx >= 24 && fx < 46 && dy < 46 - fx;
      if (shaft || head) std::fill_n(b.at(x, y), 4, std::uint8_t{255});
    }
  return platform::Sprite::whole(platform::Texture::from_bitmap(std::move(b)));
}

void place(const std::string& name, float x, float y, float percent = 100) {
  pic::set at(0);
  at.x = x;
  at.y = y;
  pic::idou(name, at);
  pic::size(name, percent, percent, 0, 0);
}

void label(Scene& sc, Node canvas, const std::string& text, float x, float y) {
  Node n = sc.create("label", canvas);
  sc.set_local_position(n, {x, y, 0});
  sc.set_rect_size(n, {260, 30});
  auto* t = sc.add<platform::UiText>(n);
  t->text = text;
  t->font_size = 18;
  t->alignment = platform::TextAnchor::middle_center;
}

}  // namespace

platform::Task<void> picture_motion_demo() {
  Scene& sc = platform::scene();
  sc.destroy(sc.find_root(labels_name));
  Node canvas = sc.create(labels_name);
  sc.set_local_position(canvas, {0, 0, -100});
  sc.add<platform::Canvas>(canvas);
  label(sc, canvas, "line, facing its travel", 250, 660);
  label(sc, canvas, "curve, facing its travel", 250, 395);
  label(sc, canvas, "scale", 640, 660);
  label(sc, canvas, "card turning", 640, 430);
  label(sc, canvas, "tint", 980, 670);
  label(sc, canvas, "fade", 980, 520);
  label(sc, canvas, "mirror", 980, 370);
  label(sc, canvas, "delayed deletion", 250, 330);
  label(sc, canvas, "newer move takes over", 640, 260);
  const platform::Sprite arrow = left_arrow();

  for (;;) {
    // A soft reset or the next round starts again from nothing.
    for (const std::string& name : demo_pictures) pic::del(name);

    // Line and curve, each picture turning to face where it goes.
    picture::print("motion_line", arrow, 5, arrow_path);
    place("motion_line", 80, 600);
    pic::set line = pic::set(0);
    line.x = 420;
    line.y = 600;
    line.syori_sec = 1.5;
    line.idou_TOKUSYU_kaiten = 1;
    pic::idou("motion_line", line);

    picture::print("motion_curve", arrow, 5, arrow_path);
    place("motion_curve", 80, 450);
    pic::set curve = line;
    curve.y = 450;
    curve.TYUKAN_FLAG = 1;
    curve.TYUKAN_y = 90;
    pic::idou("motion_curve", curve);

    // Scale from 40 to 120 percent, a card turned over, a tint, a fade.
    picture::print("motion_scale", picture::picture_path + "betanuri", 5);
    place("motion_scale", 640, 560, 40);
    pic::color("motion_scale", 240, 200, 60, 0, 0, 0);
    pic::size("motion_scale", 120, 120, 1.5, 0);

    picture::print("motion_card", picture::picture_path + "yazirusi", 5);
    place("motion_card", 640, 330, 200);
    pic::set card(0);
    card.rol = 180;
    card.card_kaiten = 1;
    card.syori_sec = 1.5;
    pic::rol("motion_card", card);

    picture::print("motion_tint", folder + "blue", 5);
    place("motion_tint", 980, 600, 60);
    pic::color("motion_tint", 255, 255, 0, 1.5, 0, 0);

    picture::print("motion_fade", folder + "red", 5);
    place("motion_fade", 980, 450, 60);
    pic::alpha("motion_fade", 90, 1.5, 0, 0);

    // Mirrored at once.
    picture::print("motion_mirror", picture::picture_path + "yazirusi", 5);
    place("motion_mirror", 980, 300);
    pic::hanten("motion_mirror", 1);

    // Deleted one second later.
    picture::print("motion_delete", folder + "green", 5);
    place("motion_delete", 250, 250, 60);
    pic::del("motion_delete", 1.0);

    // A move to the right, taken over after half a second by a move upwards.
    picture::print("motion_takeover", picture::picture_path + "betanuri", 5);
    place("motion_takeover", 500, 120, 40);
    pic::idou("motion_takeover", 900, 120, 1.5, 0, 0);
    co_await wait::s(0.5, 0);
    pic::idou("motion_takeover", -11111, 200, 1, 0, 0);

    co_await wait::s(3.5, 0);
  }
}

}  // namespace grotto::demos
