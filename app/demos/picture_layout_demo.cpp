// The placement and drawing primitives, in eight panels: frames of type 0, 1 and 2 at several
// sizes; labels of both text sizes with outline and shadow; click boxes in the test colour;
// gauges with and without frame and background; a group whose children take the moved parent's
// place when they are applied again; a window with a masked name plate; the five radial fills;
// a picture re-layered and one re-pivoted. The changing parts step every 2 seconds.
#include <string>
#include <vector>

#include "app/demos/demos.hpp"
#include "core/wait.hpp"
#include "picture/dorrow.hpp"
#include "picture/pic.hpp"
#include "picture/picture.hpp"
#include "picture/radial.hpp"

namespace grotto::demos {

namespace {

const std::string radial_picture = "asset/pic/picture_layout/radial";

std::vector<std::string> made;

std::string keep(const std::string& name) {
  pic::pic_name_list_ADD(made, name);
  return name;
}

// A panel's caption, centred at the top of the panel.
void caption(const std::string& name, const std::string& text, float x, float y) {
  picture::text_print(keep(name), text, 50, 0, 0);
  pic::pivot(name, 5);
  pic::idou(name, x, y, 0, 0, 0);
  pic::color(name, 255, 230, 150, 0, 0, 0);
}

void frame(const std::string& name, int type, float x, float y, float w, float h) {
  picture::waku_print(keep(name), 10, type);
  pic::pivot(name, 1);
  pic::idou(name, x, y, 0, 0, 0);
  pic::size(name, w, h, 0, 0);
}

void box(const std::string& name, float x, float y, float w, float h, int pivot, int layer,
         int test_col) {
  dorrow::dorrow_set z;
  z.x = x;
  z.y = y;
  z.size_x = w;
  z.size_y = h;
  z.pivot = pivot;
  z.box_test_col = test_col;
  dorrow::pic_box(keep(name), z, layer, 10);
}

// A visible box of one colour.
void coloured(const std::string& name, float x, float y, float w, float h, int layer,
              platform::Color c) {
  box(name, x, y, w, h, 0, layer, 0);
  pic::color(name, c.r, c.g, c.b, 0, 0, 0);
  pic::alpha(name, c.a, 0, 0, 0);
}

dorrow::bar_set gauge(const std::string& name, float y, int colour, float parsent, int waku_colour,
                      int haikei_colour) {
  dorrow::bar_set set(colour);
  set.pic_name = name;
  set.x = 30;
  set.y = y;
  set.size_x = 360;
  set.size_y = 22;
  set.layer_no = 10;
  set.parsent = parsent;
  if (waku_colour >= 0) {
    set.waku = std::make_shared<dorrow::bar_set_waku>(waku_colour);
    set.waku->waku_size_x = set.waku->waku_size_y = 3;
  }
  if (haikei_colour >= 0) set.haikei = std::make_shared<dorrow::bar_set_waku>(haikei_colour);
  dorrow::bar(set);
  for (const std::string& made_name : set.pic_name_list) keep(made_name);
  return set;
}

void frames_panel() {
  caption("lay_cap_waku", "枠 type 0 / 1 / 2", 213, 712);
  frame("lay_waku0a", 0, 20, 680, 200, 100);
  frame("lay_waku0b", 0, 240, 680, 100, 60);
  frame("lay_waku1a", 1, 20, 565, 200, 60);
  frame("lay_waku1b", 1, 240, 600, 90, 40);
  frame("lay_waku2", 2, 355, 680, 60, 170);
}

void labels_panel() {
  caption("lay_cap_text", "文字 20 / 24、縁取りと影", 640, 712);
  picture::text_print(keep("lay_text20"), "ふつうの文字（縁取り）", 20, 0, 0);
  pic::idou("lay_text20", 640, 640, 0, 0, 0);
  pic::outline("lay_text20", 220, 40, 40, 1, 2, 2);
  picture::text_print(keep("lay_text24"), "大きい文字（影）", 20, 0, 1);
  pic::idou("lay_text24", 640, 590, 0, 0, 0);
  pic::shadow("lay_text24", 40, 120, 255, 1, 3, -3);
  picture::text_print(keep("lay_text_both"), "縁取りと影\n左上から二行", 20, 1, 1);
  pic::pivot("lay_text_both", 1);
  pic::idou("lay_text_both", 460, 560, 0, 0, 0);
  pic::outline("lay_text_both", 0, 0, 0, 1, 2, 2);
  pic::shadow("lay_text_both", 120, 120, 120, 1, 4, -4);
  pic::color("lay_text_both", 150, 255, 150, 0, 0, 0);
}

void boxes_panel() {
  caption("lay_cap_box", "クリックボックス（テスト色）", 1067, 712);
  box("lay_box1", 870, 680, 130, 50, 1, 10, 1);
  box("lay_box2", 1265, 680, 130, 50, 2, 10, 1);
  dorrow::dorrow_set disc;
  disc.x = 1067;
  disc.y = 655;
  disc.size_x = disc.size_y = 50;
  disc.pivot = 0;
  disc.box_test_col = 1;
  dorrow::pic_en(keep("lay_disc"), disc, 10, 10);
  // A frame with its click box; the box is shown in the test colour here.
  cls_temp::pic_d::waku w;
  w.x = 1067;
  w.y = 545;
  w.x_size = 300;
  w.y_size = 70;
  w.waku_type = 1;
  w.pivot = 0;
  for (const std::string& name : pic::waku("lay_btn", 10, w)) keep(name);
  pic::color("lay_btn_クリックリボックス", 0, 200, 0, 0, 0, 0);
  pic::alpha("lay_btn_クリックリボックス", 100, 0, 0, 0);
  picture::text_print(keep("lay_btn_text"), "枠とクリックボックス", 15, 0, 0);
  pic::idou("lay_btn_text", 1067, 545, 0, 0, 0);
}

void group_panel() {
  caption("lay_cap_group", "親の移動に子が次の変更で追従", 640, 472);
  coloured("lay_oya", 520, 360, 70, 70, 12, {240, 240, 240, 255});
  const platform::Color colours[] = {{230, 80, 80, 255}, {80, 200, 90, 255}, {80, 120, 230, 255}};
  const platform::Vec2 at[] = {{90, 0}, {0, -90}, {90, -90}};
  for (int i = 0; i < 3; ++i) {
    std::string name = "lay_ko" + std::to_string(i + 1);
    coloured(name, at[i].x, at[i].y, 50, 50, 13, colours[i]);
    pic::oya_set("lay_oya", name, 0);
    // Applied again, the child stands at its offset from the parent.
    pic::idou(name, 0, 0, 0, 0, 1);
  }
}

void name_plate_panel() {
  caption("lay_cap_plate", "名札のマスク（重なりは名札だけ）", 1067, 472);
  const int L = 100;
  box("lay_msg_oya", 0, 0, 1, 1, 0, L, 0);
  picture::waku_print(keep("lay_msg_waku"), L, 1);
  pic::oya_set("lay_msg_oya", "lay_msg_waku", 1);
  pic::pivot("lay_msg_waku", 7);
  pic::size("lay_msg_waku", 380, 120, 0, 0);
  pic::idou("lay_msg_waku", 1067, 270, 0, 0, 0);
  pic::alpha("lay_msg_waku", 200, 0, 0, 0);
  picture::text_print(keep("lay_msg_text"), "名札の下の枠は隠れる", L + 3, 1, 1);
  pic::pivot("lay_msg_text", 1);
  pic::idou("lay_msg_text", 900, 360, 0, 0, 0);

  picture::text_print(keep("lay_msg_name"), "なまえ", L + 3, 1, 1);
  pic::oya_set("lay_msg_oya", "lay_msg_name", 1);
  pic::pivot("lay_msg_name", 0);
  pic::idou("lay_msg_name", 960, 390, 0, 0, 0);
  platform::Vec2 s = pic::get.size("lay_msg_name", 0, 1);
  platform::Vec3 c = pic::get.zahyou("lay_msg_name", 0, 0, 0, 0, 1);
  picture::waku_print(keep("lay_msg_name_枠"), L + 2, 1);
  pic::idou("lay_msg_name_枠", c.x, c.y, 0, 0, 0);
  pic::size("lay_msg_name_枠", s.x + 40, s.y + 20, 0, 0);
  pic::alpha("lay_msg_name_枠", 200, 0, 0, 0);
  pic::oya_set("lay_msg_oya", "lay_msg_name_枠", 1);
  box("lay_msg_name_枠_masuku", c.x, c.y, s.x + 40, s.y + 20, 0, L + 1, 0);
  pic::oya_set("lay_msg_oya", "lay_msg_name_枠_masuku", 1);
  pic::mask_set("lay_msg_oya", 0);
}

void radial_panel() {
  caption("lay_cap_radial", "ラジアル type 1〜5", 426, 232);
  for (int type = 1; type <= 5; ++type) {
    std::string name = "lay_radial" + std::to_string(type);
    picture::pic_image(keep(name), radial_picture, 10);
    pic::idou(name, 90 + 170 * (type - 1), 110, 0, 0, 0);
  }
}

void layer_pivot_panel() {
  caption("lay_cap_layer", "レイヤーとピボットの変更", 1067, 232);
  coloured("lay_red", 930, 120, 100, 100, 20, {220, 60, 60, 255});
  coloured("lay_blue", 990, 80, 100, 100, 21, {60, 90, 230, 255});
  coloured("lay_piv", 1180, 100, 80, 50, 20, {230, 210, 60, 255});
  dorrow::dorrow_set dot;
  dot.x = 1180;
  dot.y = 100;
  dot.size_x = dot.size_y = 10;
  dot.pivot = 0;
  dorrow::pic_en(keep("lay_piv_dot"), dot, 30, 10);
  pic::color("lay_piv_dot", 255, 255, 255, 0, 0, 0);
  pic::alpha("lay_piv_dot", 255, 0, 0, 0);
}

// One step of the changing parts; `n` counts the steps.
void step(int n, const std::vector<dorrow::bar_set>& gauges) {
  // The gauge fills again or empties over 1.5 s.
  dorrow::bar_set moving = gauges.back();
  moving.parsent = n % 2 == 0 ? 100 : 15;
  dorrow::bar_action(moving, 1.5f, 0);

  // The parent jumps; its children follow half a second later, when they are applied again.
  pic::idou("lay_oya", n % 2 == 0 ? 640 : 520, 360, 0, 0, 0);
  for (int i = 1; i <= 3; ++i) pic::idou("lay_ko" + std::to_string(i), 0, 0, 0, 0.5, 1);

  // Reveal, then hide, each type of fill.
  for (int type = 1; type <= 5; ++type) {
    auto r = std::make_shared<radial::set>();
    r->type = type;
    r->hyouzi_flag = n % 2 == 0 ? 1 : 0;
    r->siten_type = type == 5 ? 2 : 0;
    r->start = 0;
    r->goal = type == 3 ? 90 : type == 4 ? 180 : type == 5 ? 360 : 100;
    r->syori_sec = 1.5f;
    radial::main("lay_radial" + std::to_string(type), r);
  }

  // Red and blue change places in the drawing order; the yellow box turns about the dot.
  pic::set_layer("lay_red", n % 2 == 0 ? 22 : 20, 0);
  pic::pivot("lay_piv", n % 8 + 1);
}

}  // namespace

platform::Task<void> picture_layout_demo() {
  // A soft reset starts the demo again: drop what an earlier run left.
  pic::del(made);
  made.clear();
  frames_panel();
  labels_panel();
  boxes_panel();
  std::vector<dorrow::bar_set> gauges{
      gauge("lay_barA", 440, 1, 70, -1, -1),
      gauge("lay_barB", 395, 3, 50, 0, -1),
      gauge("lay_barC", 350, 2, 30, 0, 5),
      gauge("lay_barD", 305, 4, 15, 0, 0),
  };
  caption("lay_cap_bar", "ゲージ（枠と背景なし・枠・枠と背景）", 213, 472);
  group_panel();
  name_plate_panel();
  radial_panel();
  layer_pivot_panel();
  for (int n = 0;; ++n) {
    step(n, gauges);
    co_await wait::s(2, 0);
  }
}

}  // namespace grotto::demos
