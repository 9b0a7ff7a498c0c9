/*
 * Builds rectangles, circles, lines and percentage gauges out of ordinary named pictures.
 * Rectangles and circles share one routine that prints a stock picture and then sets pivot, place,
 * scale and colour; lines get a node of their own, registered by hand in the layer table. A gauge
 * is a stack of rectangles: bar draws them and stores their names by role in the record, and
 * bar_action later looks up the fill by its role to change its length. So bar has to run on a
 * record before bar_action has any effect on it.
 */
#include "picture/dorrow.hpp"

#include "core/d.hpp"
#include "picture/pic.hpp"
#include "picture/picture.hpp"
#include "picture/picture_detail.hpp"
#include "picture/picture_templates.hpp"

namespace grotto::dorrow {

namespace {

constexpr float keep = -11111;

// A rectangle or circle of the stock picture `file`, placed, sized and coloured at once.
void stock_shape(const std::string& pic_name, const std::string& file, const dorrow_set& z,
                 int layer_no) {
  // The picture has to exist first, as the calls after it find it by name.
  picture::print(pic_name, picture::picture_path + file, layer_no);
  pic::pivot(pic_name, z.pivot);
  pic::set at;
  at.x = z.x;
  at.y = z.y;
  pic::idou(pic_name, at);
  pic::set size;
  size.x = z.size_x;
  size.y = z.size_y;
  pic::size(pic_name, size);
  pic::set colour;
  if (z.box_test_col == 1) {
    colour.col = {0, 200, 0, 1};
    colour.A = 100;
  } else {
    // A shape outside test mode ends up at alpha 0, so a caller that wants it visible has to set
    // colour and alpha afterwards, as bar does through paint.
    colour.col = {0, 0, 0, 1};
    colour.A = 0;
  }
  pic::color(pic_name, colour);
  pic::alpha(pic_name, colour);
}

// A box of the gauge: made, recorded under its role and in creation order.
void gauge_box(bar_set& set, const std::string& role, const std::string& pic_name, float x, float y,
               float w, float h, int pivot, int layer_no) {
  dorrow_set z;
  z.x = x;
  z.y = y;
  z.size_x = w;
  z.size_y = h;
  z.pivot = pivot;
  pic_box(pic_name, z, layer_no, 10);
  // Overwrites the role's earlier name, so drawing the gauge again with the same record does not
  // clash with the old entry.
  set.pic_name_dic.insert_or_assign(role, pic_name);
  set.pic_name_list.push_back(pic_name);
}

void paint(const std::string& pic_name, float R, float G, float B, float A) {
  pic::color(pic_name, R, G, B, 0, 0, 0);
  pic::alpha(pic_name, A, 0, 0, 0);
}

}  // namespace

platform::Color color_type(int type) {
  switch (type) {
    case 0:
      return {255, 255, 255, 0};
    case 1:
      return {255, 0, 0, 0};
    case 2:
      return {100, 195, 0, 0};
    case 3:
      return {0, 145, 255, 0};
    case 4:
      return {230, 230, 0, 0};
    case 5:
      return {150, 0, 250, 0};
    default:
      return {0, 0, 0, 0};
  }
}

// R, G and B have no initialisers in the struct, so this constructor is what gives them values.
// The alpha of color_type is dropped; the gauge passes its own alpha to paint.
bar_set_waku::bar_set_waku(int color_no) {
  platform::Color c = color_type(color_no);
  R = c.r;
  G = c.g;
  B = c.b;
}

bar_set::bar_set(int color_no) {
  platform::Color c = color_type(color_no);
  R = c.r;
  G = c.g;
  B = c.b;
}

void pic_box(const std::string& pic_name, const dorrow_set& zukei_data, int layer_no,
             int /*line_size*/) {
  stock_shape(pic_name, pre_box, zukei_data, layer_no);
}

void pic_en(const std::string& pic_name, const dorrow_set& zukei_data, int layer_no,
            int /*line_size*/) {
  stock_shape(pic_name, pre_en, zukei_data, layer_no);
}

void pic_line(const std::string& pic_name, const dorrow_set& z, int /*layer_no*/, int line_size) {
  platform::Scene& sc = platform::scene();
  platform::Node root = picture_templates::make(pre_line);
  sc.set_name(root, pic_name);
  // The end points go into the renderer and the node itself is not moved. The width is line_size,
  // the same at both ends.
  if (auto* line = sc.add<platform::LineRenderer>(root)) {
    line->start = {z.x, z.y, 0};
    line->end = {z.syuten_x, z.syuten_y, 0};
    line->start_width = line->end_width = static_cast<float>(line_size);
    line->sorting_order = 0;
  }
  picture::pic_cach e = picture::detail::new_entry(pic_name, 0, "sprite_line", "sprite_line", "");
  // The kind "sprite_line" is what pic_line_color checks before it touches the renderer, and
  // group_obj is where it looks for that renderer.
  e.group_obj = e.pic_obj = e.pic_obj_zahyou = root;
  // An older picture of this name is removed before the new entry goes in; in the reverse order
  // the deletion by name would hit the new line.
  pic::del(pic_name);
  picture::detail::add_entry(std::move(e));
}

void pic_line_color(const std::string& pic_name, platform::Color siten, platform::Color syuten) {
  // This check has to precede the lookup below, whose result is dereferenced without a null test.
  if (!pic::chk(pic_name)) return;
  const picture::pic_cach& e = *picture::pic_cach_list.find(pic_name);
  if (e.obj_oya_type != "sprite_line") {
    d::b("タイプ違う" + e.obj_oya_type);
    return;
  }
  if (auto* line = platform::scene().get<platform::LineRenderer>(e.group_obj)) {
    line->start_color = siten;
    line->end_color = syuten;
  }
}

void bar(bar_set& set) {
  set.pic_name_list = {};
  // Bounds the drawn value only: 130 draws as 100 and -5 as 0, while set.parsent keeps what the
  // caller gave.
  const float fill = sub::hikuihou(sub::takaihou(set.parsent, 0.0f), 100.0f);
  // The base is the gauge's invisible outline: it gives the corner the other boxes start from.
  gauge_box(set, "データ", set.pic_name, set.x, set.y, set.size_x, set.size_y, set.pivot,
            set.layer_no);
  paint(set.pic_name, set.R, set.G, set.B, -255);
  // The corner is read back from the drawn base at pivot 1, so the gauge's own pivot may be any
  // number while the inner boxes are all laid out from one known corner.
  platform::Vec3 corner = pic::get.zahyou(set.pic_name, 1, 0, 0, 0, 1);
  const float t = corner.x, u = corner.y;

  if (set.waku) {
    const std::string name = set.pic_name + "_わく";
    gauge_box(set, "枠", name, set.x, set.y, set.size_x, set.size_y, set.pivot, set.layer_no);
    paint(name, set.waku->R, set.waku->G, set.waku->B, 255);
  }
  // The inner area: inset by the frame's thickness when there is a frame (y grows upwards).
  float ix = t, iy = u, iw = set.size_x, ih = set.size_y;
  // With the default size 20 by 15, thickness 2 and the corner at (0, 0), the inner area starts at
  // (2, -2) and measures 16 by 11.
  if (set.waku) {
    ix += set.waku->waku_size_x;
    iy -= set.waku->waku_size_y;
    iw -= 2 * set.waku->waku_size_x;
    ih -= 2 * set.waku->waku_size_y;
  }
  const std::string main = set.pic_name + "_表示用";
  // The frame is a full rectangle, not an outline. The fill and background lie on higher layers
  // and cover its middle, leaving the edge; without a background the frame's colour also shows
  // where the gauge is empty.
  gauge_box(set, "メイン", main, ix, iy, iw, ih, 1, set.layer_no + 2);
  pic::set part;
  part.itizi_type = 1;
  // The fill level goes into scale slot 1 as the distance from full, apart from the inner width
  // set by gauge_box: 100 gives 0 and 30 gives -70. Pivot 1 holds the left edge, so the bar
  // shortens from the right.
  part.x = fill - 100;
  part.y = keep;
  pic::size(main, part);
  paint(main, set.R, set.G, set.B, 255);

  // Made after the fill but one layer below it; the layer number and not the order of creation
  // puts it behind. In pic_name_list it therefore comes last.
  if (set.haikei) {
    const std::string name = set.pic_name + "_背景";
    gauge_box(set, "背景", name, ix, iy, iw, ih, 1, set.layer_no + 1);
    paint(name, set.haikei->R, set.haikei->G, set.haikei->B, 255);
  }
}

// The caller stores the new level in set.parsent first. It goes to the same scale slot that bar
// used, so 75 becomes -25 and replaces the earlier level. A record bar has not drawn, or whose
// fill picture is gone, is left alone.
void bar_action(const bar_set& set, float syori_sec, float delay_sec) {
  const std::string* main = set.pic_name_dic.find("メイン");
  if (!main || !pic::chk(*main)) return;
  pic::set change;
  change.itizi_type = 1;
  change.x = set.parsent - 100;
  change.y = keep;
  change.syori_sec = syori_sec;
  change.delay_sec = delay_sec;
  pic::size(*main, change);
}

}  // namespace grotto::dorrow
