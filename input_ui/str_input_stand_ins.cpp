/*
 * Builds a panel, a text and a click area from the picture layer's plain images, and moves and
 * sizes them without animation. Moving and sizing both end in place, which compares where a
 * picture's pivot point lies with where it should lie and shifts the root by the difference. The
 * position is held twice, in the cache entry's data and in the scene node, and place updates both
 * together. Moves and sizes for a name that is empty or not in the cache do nothing.
 */
#include "input_ui/str_input_stand_ins.hpp"

#include "picture/pic_get.hpp"
#include "picture/pic_stand_ins.hpp"
#include "picture/picture.hpp"
#include "platform/render/text.hpp"

namespace grotto::str_input_stand_in {

namespace {

platform::Scene& sc() {
  return platform::scene();
}

// An empty name is answered here and never looked up, so callers need just the one null check.
const grotto::picture::pic_cach* entry(const std::string& pic_name) {
  return pic_name.empty() ? nullptr : grotto::picture::pic_cach_list.find(pic_name);
}

// Places the root so that the picture's point at pivot `pivot` lies at (x, y).
void place(const std::string& pic_name, float x, float y) {
  const grotto::picture::pic_cach* e = entry(pic_name);
  if (!e) return;
  pic_get get;
  platform::Vec3 at = get.zahyou(pic_name, e->data->pivot, 0, 0, 0, 0);
  // Works by difference, so the root need not lie on the pivot point: with the point at x = 10 and
  // the root at 50, a target of 100 adds 90 and puts the root at 140.
  e->data->x += x - at.x;
  e->data->y += y - at.y;
  // The node's depth is read back and kept, as only x and y may change here.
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
  // The text hangs under a blank image, so it can be named, moved and sized like the other
  // pictures.
  platform::Node label = sc().create("Text", image);
  auto* t = sc().add<platform::UiText>(label);
  t->text = text;
  t->font_size = text_sixe_type == 0 ? 18 : 16;
  t->wrap = false;
  t->alignment =
      pivot == 0 ? platform::TextAnchor::middle_center : platform::TextAnchor::upper_left;
  // Measured after text, font size and wrapping are set, because the preferred size depends on
  // them.
  platform::Vec2 size{t->preferred_width(), t->preferred_height(0)};
  sc().set_rect_size(image, size);
  sc().set_rect_size(label, size);
  // The label shares the image's pivot, so both grow from the same point when size gives them a
  // new common size.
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
  // The pivot number has to be set first, since size and idou both work from the one in the
  // picture's data.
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
  // A coordinate of -11111 means keep: the point's present value is passed, so the shift on that
  // axis is 0.
  place(pic_name, X == -11111 ? at.x : X, Y == -11111 ? at.y : Y);
}

void size(const std::string& pic_name, float X_size, float Y_size, double, double) {
  const auto* e = entry(pic_name);
  if (!e) return;
  // Sizing keeps the pivot point where it was.
  pic_get get;
  // Taken before the rectangle changes, because a new size can move this point; the last step puts
  // it back.
  platform::Vec3 at = get.zahyou(pic_name, e->data->pivot, 0, 0, 0, 0);
  platform::Vec2 now = sc().rect_size(e->pic_obj_childe);
  sc().set_rect_size(e->pic_obj_childe,
                     {X_size == -11111 ? now.x : X_size, Y_size == -11111 ? now.y : Y_size});
  // Direct children, such as the label of a text picture, follow the image's size.
  for (platform::Node child : sc().children(e->pic_obj_childe))
    sc().set_rect_size(child, sc().rect_size(e->pic_obj_childe));
  place(pic_name, at.x, at.y);
}

bool chk(const std::string& pic_name, const std::string& iD_name) {
  // An empty ID never matches, so a record that was not given one counts as having no picture.
  return !iD_name.empty() && grotto::picture::iD_name_get(pic_name) == iD_name;
}

}  // namespace pic

}  // namespace grotto::str_input_stand_in
