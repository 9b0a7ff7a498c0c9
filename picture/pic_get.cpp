/*
 * Answers questions about pictures by name: position, size, scale, colour, rotation, layer and
 * children, read from the picture table and, where needed, from the scene nodes. The public
 * methods mostly look the name up through entry(), give a zero or empty answer for an absent
 * picture, and pass the entry to the helpers in the unnamed namespace. There zahyou_of builds on
 * size_of, which builds on measured_size and scale_of. A selector runs through these calls: 0 is
 * the base value combined with the temporary slots, 1 the base alone, and 2 or more a temporary
 * part alone.
 */
#include "picture/pic_get.hpp"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "core/d.hpp"
#include "picture/camera_sub.hpp"
#include "picture/picture.hpp"
#include "platform/text/number_format.hpp"

namespace grotto {

namespace {

using platform::Vec2;
using platform::Vec3;

// Parent chains are followed at most this deep, so a parent cycle in the table cannot recurse
// without end.
constexpr int max_parent_depth = 64;

// Pivots 1 to 4 are the corners clockwise from top left, and 5 to 8 the middles of the top, right,
// bottom and left edges. The values give the direction from that point to the centre with y
// pointing up: from the top left corner the centre lies right (+1) and down (-1). Half the size
// times the value is therefore the distance to the centre.
constexpr float H_table[8] = {1, -1, -1, 1, 0, -1, 0, 1};
constexpr float V_table[8] = {-1, -1, 1, 1, -1, 0, 1, 0};

const picture::pic_cach* entry(const std::string& name) {
  if (name.empty()) return nullptr;
  const picture::pic_cach* e = picture::pic_cach_list.find(name);
  return e && e->data ? e : nullptr;
}

template <std::size_t N>
float sum(const std::array<float, N>& a) {
  return std::accumulate(a.begin(), a.end(), 0.0f);
}

// Slot k of the array for selector k + 1 (k >= 1); 0 for a slot the array does not have.
template <std::size_t N>
float slot(const std::array<float, N>& a, int selector) {
  int k = selector - 1;
  return k >= 1 && k < static_cast<int>(N) ? a[k] : 0.0f;
}

// With base 100 and slots {0, 30, -10}, selector 0 gives 120, 1 gives 100, 2 gives 30, 3 gives -10
// and 4 gives 0. Index 0 has no selector of its own but is part of the sum.
template <std::size_t N>
float by_selector(float base, const std::array<float, N>& slots, int selector) {
  if (selector == 1) return base;
  if (selector >= 2) return slot(slots, selector);
  return base + sum(slots);
}

std::string vec_text(Vec2 v) {
  return "(" + platform::number_text(v.x) + ", " + platform::number_text(v.y) + ")";
}

// x and y are percentages, while z is the node's raw scale. Temporary slots hold differences from
// 100 percent, so they multiply the base instead of adding to it: base 200 with slots summing to
// 50 gives 200 x 150 / 100 = 300. A selector of 2 or more returns the bare difference.
Vec3 scale_of(const picture::pic_cach& e, int selector) {
  const pic_data& d = *e.data;
  float sz = platform::scene().local_scale(e.pic_obj_scale).z;
  if (selector == 1) return {d.bairitu_x, d.bairitu_y, sz};
  if (selector >= 2)
    return {slot(d.bairitu_x_itchizi, selector), slot(d.bairitu_y_itchizi, selector), sz};
  return {d.bairitu_x * (100 + sum(d.bairitu_x_itchizi)) / 100,
          d.bairitu_y * (100 + sum(d.bairitu_y_itchizi)) / 100, sz};
}

int layer_of(const picture::pic_cach& e, int selector, int oya_hukumu, int depth) {
  const pic_data& d = *e.data;
  int layer = selector == 2   ? d.layer_no_itichizi
              : selector == 1 ? d.layer_no
                              : d.layer_no + d.layer_no_itichizi;
  // Parent layers are added with the same selector, so asking for the base layer sums base layers
  // all the way up. The depth limit ends the climb if parents form a cycle.
  if (oya_hukumu == 1 && !e.parent_pic_name.empty() && depth < max_parent_depth) {
    if (const picture::pic_cach* p = entry(e.parent_pic_name))
      layer += layer_of(*p, selector, 1, depth + 1);
  }
  return layer;
}

// The measured size of step 2 by kind; `done` is set for the kinds that answer at once.
Vec2 measured_size(const picture::pic_cach& e, int gazou_type, bool& done) {
  // The kinds differ in whether the scale must still be applied. Branches that read an unscaled
  // source multiply by the percentage here, while sprite bounds and the final rect are returned as
  // read. The obj_print_type tests come before the obj_oya_type tests, so they win when both
  // match.
  const platform::Scene& sc = platform::scene();
  Vec3 s = scale_of(e, 0);
  done = false;
  if (e.obj_print_type == "chara") {
    const auto* r = sc.get<platform::SpriteRenderer>(e.obj_getsize);
    if (!r) return {};
    return {r->sprite.rect.w * s.x / 100, r->sprite.rect.h * s.y / 100};
  }
  if (e.obj_print_type == "cha_mi") {
    const auto* c = picture::pic_Zchara_cach_list.find(e.pic_name);
    if (!c || !*c) return {};
    return {(*c)->chara_size.x * s.x / 100, (*c)->chara_size.y * s.y / 100};
  }
  if (e.obj_oya_type == "sprite_type") {
    platform::Node n = e.obj_getsize.empty() ? e.pic_obj_childe : e.obj_getsize;
    Vec3 b = sc.sprite_bounds(n).size();
    return {b.x, b.y};
  }
  if (e.obj_oya_type == "waku_type") {
    const auto* r = sc.get<platform::SpriteRenderer>(e.pic_obj_childe);
    if (!r) return {};
    // A sliced sprite is drawn at the renderer's own size, not at the size of its image, so the
    // two cases read different fields before the node scale is applied.
    Vec2 drawn = r->draw_mode == platform::SpriteDrawMode::sliced ? r->size : r->sprite.size();
    Vec3 ls = sc.local_scale(e.pic_obj_childe);
    return {drawn.x * ls.x, drawn.y * ls.y};
  }
  if (e.obj_oya_type == "canvas_type") {
    Vec2 r = sc.rect_size(e.pic_obj_childe);
    return {r.x * s.x / 100, r.y * s.y / 100};
  }
  if (e.obj_oya_type == "type_main_camera") {
    // Cameras handle gazou_type themselves, so done makes size_of skip its parent percentage, its
    // unscaling and its halving.
    done = true;
    const auto* cam = camera_sub::camera_cach_list.find(e.pic_name);
    if (!cam || !*cam) return {};
    if (gazou_type == 1) return {(*cam)->camera_main_size, (*cam)->camera_main_size};
    const auto* c = sc.get<platform::Camera>((*cam)->camera_obj);
    float size = c ? c->orthographic_size : 0;
    return {size, size};
  }
  if (e.obj_oya_type == "type_main_camera_canvas") {
    done = true;
    const auto* raw = camera_sub::rawImage_cach_list.find(e.pic_name);
    if (!raw) return {};
    const auto* mask = sc.get<platform::UiImage>(raw->Mask_obj);
    // The mask decides the visible area when it has a valid sprite; otherwise the raw image's rect
    // is used.
    Vec2 r = sc.rect_size(mask && mask->sprite.valid() ? raw->Mask_obj : raw->Raw_obj);
    if (gazou_type == 1) return r;
    return {r.x * s.x / 100, r.y * s.y / 100};
  }
  return sc.rect_size(e.pic_obj_childe);
}

// gazou_type 1 asks for the size without the picture's scale, and oya_FLAG 0 turns the size into a
// percentage of the parent's. The steps run in that dependency: measure, relate to the parent,
// remove the scale, then halve.
Vec2 size_of(const picture::pic_cach& e, int gazou_type, int oya_FLAG) {
  const pic_data& d = *e.data;
  // A text with a fixed original size answers from that size alone, without measuring or the
  // parent step.
  if (d.tokusyu_text && d.tokusyu_text->moto_size_kotei_flag > 0) {
    Vec2 moto = d.tokusyu_text->moto_size;
    if (gazou_type == 1) return moto;
    Vec3 s = scale_of(e, 0);
    return {moto.x * s.x / 100, moto.y * s.y / 100};
  }
  bool done = false;
  Vec2 size = measured_size(e, gazou_type, done);
  if (done) return size;
  // A picture 50 wide in a parent 200 wide gives 25. The parent is asked with oya_FLAG 1, so its
  // size is absolute and the lookup stops after one level.
  if (oya_FLAG == 0 && !e.parent_pic_name.empty()) {
    Vec2 parent;
    if (const picture::pic_cach* p = entry(e.parent_pic_name)) parent = size_of(*p, 0, 1);
    d::b("syutokuサイズ：" + vec_text(size), 0);
    d::b("親サイズ：" + vec_text(parent), 0);
    // A parent of size 0 on an axis gives 0 percent there.
    size = {parent.x != 0 ? size.x * 100 / parent.x : 0,
            parent.y != 0 ? size.y * 100 / parent.y : 0};
  }
  // The measured size already contains the scale, so it is divided out: 300 at 150 percent gives
  // 200. An axis scaled to 0 gives 0 instead of dividing by zero.
  if (gazou_type == 1) {
    Vec3 s = scale_of(e, 0);
    size = {s.x != 0 ? size.x * 100 / s.x : 0, s.y != 0 ? size.y * 100 / s.y : 0};
  }
  if (e.tokusyu_waku_bai_hyouzi == 1) size = size * 0.5f;
  return size;
}

// Works in stages: the stored position, the parents' offset, the picture's centre, then the wanted
// point from that centre. Type -1 stops after the second stage, 1 to 8 name a pivot point, above 8
// is the centre, and other values take x_point and y_point as the direction.
Vec3 zahyou_of(const picture::pic_cach& e, int type, int selector, float x_point, float y_point,
               int oya_flag, int depth) {
  const platform::Scene& sc = platform::scene();
  const pic_data& d = *e.data;
  float z = sc.local_position(e.pic_obj_zahyou).z;
  float bx = by_selector(d.x, d.x_itchizi, selector);
  float by = by_selector(d.y, d.y_itchizi, selector);
  float px = 0, py = 0;
  // Parents count only for the combined value; a single slot or the base alone is always local.
  // The parent is asked with type -1, so its stored position is added without its size, scale or
  // pivot.
  if (selector == 0 && oya_flag == 1 && !e.parent_pic_name.empty() && depth < max_parent_depth) {
    if (const picture::pic_cach* p = entry(e.parent_pic_name)) {
      Vec3 raw = zahyou_of(*p, -1, 0, 0, 0, 1, depth + 1);
      px = raw.x;
      py = raw.y;
    }
  }
  if (type == -1) return {px + bx, py + by, z};

  // oya_FLAG 1 is needed here to get a length; with 0 the size of a child would come back as a
  // percentage of its parent.
  Vec2 wh = size_of(e, 0, 1);
  Vec3 s = scale_of(e, 0);
  Vec3 l = sc.local_position(e.pic_obj_childe);
  // The offset is halved just as size_of halves the size for this flag, so centre and size stay in
  // the same units.
  if (e.tokusyu_waku_bai_hyouzi == 1) l = l * 0.5f;
  float cx, cy;
  // Each kind stores its position relative to something different, so each has its own way to the
  // centre. For these two, a left pivot (+1) on a picture 100 wide puts the centre 50 to the right
  // of the stored x.
  if (e.obj_print_type == "cha_mi" || e.obj_print_type == "tokusyu_text") {
    // The stored position is the picture's own pivot point.
    cx = bx + wh.x * pic_get::pivot_H(d.pivot) / 2;
    cy = by + wh.y * pic_get::pivot_V(d.pivot) / 2;
  } else if (e.obj_oya_type == "waku_type") {
    // The frame's child offset is used as it stands, whereas the last branch scales its offset by
    // the picture's percentage.
    cx = bx + l.x;
    cy = by + l.y;
  } else if (e.obj_oya_type == "canvas_type") {
    // A rect pivot runs from 0 to 1 with 0.5 in the middle: with q.x 0 and width 100 the centre is
    // 50 to the right of the stored x.
    Vec2 q = sc.pivot(e.pic_obj_childe);
    cx = bx - wh.x * (q.x - 0.5f);
    cy = by - wh.y * (q.y - 0.5f);
  } else {
    cx = bx + l.x * s.x / 100;
    cy = by + l.y * s.y / 100;
  }

  float fx, fy;
  if (type >= 1 && type <= 8) {
    fx = pic_get::pivot_H(type);
    fy = pic_get::pivot_V(type);
  } else if (type > 8) {
    fx = fy = 0;
  } else {
    // The free point uses the signs of the pivot tables, so (1, -1) is the top left corner and (0,
    // 0) the centre.
    fx = x_point;
    fy = y_point;
  }
  float gx = -fx;
  if (d.hanten == 1) {
    if (d.pivot == 1 || d.pivot == 4) gx = 2 - fx;
    if (d.pivot == 2 || d.pivot == 3) gx = -2 - fx;
  }
  return {px + cx + wh.x * gx / 2, py + cy - wh.y * fy / 2, z};
}

// y points up, so top is the larger value and the height is top - bottom.
struct Box {
  float left = 0, right = 0, top = 0, bottom = 0;
};

// The first picture found seeds the box, since starting from zeros would stretch it to the origin.
// Absent names are skipped, and a list with none present gives an all-zero box.
Box enclosing_box(const std::vector<std::string>& names) {
  Box box;
  bool any = false;
  for (const std::string& name : names) {
    const picture::pic_cach* e = entry(name);
    if (!e) continue;
    Vec3 tl = zahyou_of(*e, 1, 0, 0, 0, 1, 0);
    Vec3 br = zahyou_of(*e, 3, 0, 0, 0, 1, 0);
    if (!any) {
      box = {tl.x, br.x, tl.y, br.y};
      any = true;
      continue;
    }
    box.left = std::min(box.left, tl.x);
    box.right = std::max(box.right, br.x);
    box.top = std::max(box.top, tl.y);
    box.bottom = std::min(box.bottom, br.y);
  }
  return box;
}

// The time is kept between the two limits: 300 at 600 per second takes 0.5 seconds, but 0.6 if
// that is the lower limit. The lower limit is tested first, so it is what a distance of 0 returns.
float duration(float d, float one_sec_idouryou, float saitei_sec, float saikou_sec) {
  float t = d / one_sec_idouryou;
  if (t < saitei_sec) return saitei_sec;
  return std::min(t, saikou_sec);
}

}  // namespace

// Values outside 1 to 8 give 0, which callers read as the centre.
float pic_get::pivot_H(int pivot) {
  return pivot >= 1 && pivot <= 8 ? H_table[pivot - 1] : 0;
}
float pic_get::pivot_V(int pivot) {
  return pivot >= 1 && pivot <= 8 ? V_table[pivot - 1] : 0;
}

Vec3 pic_get::zahyou(const std::string& pic_name, int type, int type_itizi_not, float x_point,
                     float y_point, int oya_flag) const {
  const picture::pic_cach* e = entry(pic_name);
  return e ? zahyou_of(*e, type, type_itizi_not, x_point, y_point, oya_flag, 0) : Vec3{};
}

// The points are those of the box around all the pictures, numbered like single pivots; other
// values give its centre. z is always 0 because the box is flat.
Vec3 pic_get::zahyou(const std::vector<std::string>& pic_names, int pivot) const {
  Box b = enclosing_box(pic_names);
  switch (pivot) {
    case 1:
      return {b.left, b.top, 0};
    case 2:
      return {b.right, b.top, 0};
    case 3:
      return {b.right, b.bottom, 0};
    case 4:
      return {b.left, b.bottom, 0};
    case 5:
      return {(b.left + b.right) / 2, b.top, 0};
    case 6:
      return {b.right, (b.top + b.bottom) / 2, 0};
    case 7:
      return {(b.left + b.right) / 2, b.bottom, 0};
    case 8:
      return {b.left, (b.top + b.bottom) / 2, 0};
    default:
      return {b.left + (b.right - b.left) / 2, b.bottom + (b.top - b.bottom) / 2, 0};
  }
}

Vec2 pic_get::size(const std::string& pic_name, int gazou_type, int oya_FLAG) const {
  const picture::pic_cach* e = entry(pic_name);
  return e ? size_of(*e, gazou_type, oya_FLAG) : Vec2{};
}

Vec2 pic_get::size(const std::vector<std::string>& pic_names) const {
  Box b = enclosing_box(pic_names);
  return {b.right - b.left, b.top - b.bottom};
}

Vec3 pic_get::bairitu100(const std::string& pic_name, int type_itizi_not) const {
  const picture::pic_cach* e = entry(pic_name);
  return e ? scale_of(*e, type_itizi_not) : Vec3{};
}

// z is passed on undivided because scale_of does not give it as a percentage.
Vec3 pic_get::bairitu01(const std::string& pic_name, int type_itizi_not) const {
  Vec3 s = bairitu100(pic_name, type_itizi_not);
  return {s.x / 100, s.y / 100, s.z};
}

// An absent picture is fully transparent black. Base and temporary parts are simply added, so a
// combined channel can leave the 0-255 range here.
platform::Color pic_get::col255(const std::string& pic_name, int type_itizi_not) const {
  const picture::pic_cach* e = entry(pic_name);
  if (!e) return {0, 0, 0, 0};
  const pic_data& d = *e->data;
  return {by_selector(d.color255_r, d.color255_r_itchizi, type_itizi_not),
          by_selector(d.color255_g, d.color255_g_itchizi, type_itizi_not),
          by_selector(d.color255_b, d.color255_b_itchizi, type_itizi_not),
          by_selector(d.color255_a, d.color255_a_itchizi, type_itizi_not)};
}

platform::Color pic_get::col01(const std::string& pic_name, int type_itizi_not) const {
  return picture::set_col_no(col255(pic_name, type_itizi_not));
}

Vec3 pic_get::rol(const std::string& pic_name, int type_itizi_not) const {
  const picture::pic_cach* e = entry(pic_name);
  if (!e) return {};
  const pic_data& d = *e->data;
  if (type_itizi_not == 1) return {d.rol_x, d.rol_y, d.rol_z};
  // x and y have one temporary value each, while z has slots, so every selector from 2 up shows
  // the same x and y and only z differs.
  if (type_itizi_not >= 2)
    return {d.rol_x_itchizi, d.rol_y_itchizi, slot(d.rol_z_itchizi, type_itizi_not)};
  return {d.rol_x + d.rol_x_itchizi, d.rol_y + d.rol_y_itchizi, d.rol_z + sum(d.rol_z_itchizi)};
}

platform::Quat pic_get::rol_quate(const std::string& pic_name, int type_itizi_not,
                                  int card_kaiten_FLAG) const {
  Vec3 angles = rol(pic_name, type_itizi_not);
  const picture::pic_cach* e = entry(pic_name);
  // Unless the card rotation is asked for, the y angle is replaced by the mirror state. A mirrored
  // picture with z 30 gives y 180 and z -30; an unmirrored one gives y 0 and keeps its z.
  if (e && card_kaiten_FLAG != 1) {
    bool mirrored = e->data->hanten == 1;
    angles.y = mirrored ? 180 : 0;
    if (mirrored) angles.z = -angles.z;
  }
  return platform::Quat::euler(angles);
}

int pic_get::layer_no(const std::string& pic_name, int type_itizi_not, int oya_hukumu) const {
  const picture::pic_cach* e = entry(pic_name);
  return e ? layer_of(*e, type_itizi_not, oya_hukumu, 0) : 0;
}

int pic_get::max_layer() const {
  // Starting at 0 means pictures on negative layers never pull the answer below 0. Parent layers
  // are not added, and pictures flagged not_layer_get_flag are left out.
  int top = 0;
  for (const auto& [name, e] : picture::pic_cach_list) {
    if (!e.data || e.data->not_layer_get_flag > 0) continue;
    top = std::max(top, layer_of(e, 0, 0, 0));
  }
  return top;
}

std::vector<std::string> pic_get::layer_picname(int start_no, int end_no) const {
  // The limits may come in either order and both are included. Layers are the pictures' own,
  // without their parents'.
  int low = std::min(start_no, end_no), high = std::max(start_no, end_no);
  std::vector<std::string> names;
  for (const auto& [name, e] : picture::pic_cach_list) {
    if (!e.data) continue;
    int layer = layer_of(e, 0, 0, 0);
    if (layer >= low && layer <= high) names.push_back(name);
  }
  return names;
}

// Only names are compared, so entries without data are listed too, and an empty prefix matches
// every picture.
std::vector<std::string> pic_get::pic_serch_front(const std::string& pic_name_zenpou) const {
  std::vector<std::string> names;
  for (const auto& [name, e] : picture::pic_cach_list)
    if (name.starts_with(pic_name_zenpou)) names.push_back(name);
  return names;
}

// Lists descendants depth first: if A holds B and C, and B holds D, the result is B, D, C.
std::vector<std::string> pic_get::ko_list(const std::string& pic_name_oya,
                                          std::vector<std::string>* zyogai_list) const {
  std::vector<std::string> result;
  const picture::pic_cach* e = entry(pic_name_oya);
  if (!e) return result;
  std::vector<std::string> own;
  // The list serves both as the caller's exclusions and as a record of children already listed,
  // which keeps duplicates out and ends the recursion on a cycle. A caller that passes its own
  // list finds the listed names appended to it.
  std::vector<std::string>& excluded = zyogai_list ? *zyogai_list : own;
  for (const auto& [key, child] : e->ko_pic) {
    // Skipping an excluded child also skips the descent into it, so its own children appear only
    // if they are reached another way.
    if (std::find(excluded.begin(), excluded.end(), child) != excluded.end()) continue;
    result.push_back(child);
    excluded.push_back(child);
    // The nested call adds what it lists to `excluded` itself.
    std::vector<std::string> below = ko_list(child, &excluded);
    result.insert(result.end(), below.begin(), below.end());
  }
  return result;
}

Vec2 pic_get::zahyou_sabun(Vec2 now, Vec2 target) const {
  return target - now;
}

// The result is the relative move that brings the chosen point onto the target: from (100, 50) to
// (640, 360) it is (540, 310). Parents are included in the measured point.
Vec2 pic_get::zahyou_sabun(const std::string& pic_name, int pivot, Vec2 target) const {
  Vec3 p = zahyou(pic_name, pivot, 0, 0, 0, 1);
  return {target.x - p.x, target.y - p.y};
}

Vec2 pic_get::zahyou_sabun(const std::string& pic_name, int mokuteki_pivot) const {
  // An absent picture answers as a point at the origin: no difference.
  const picture::pic_cach* e = entry(pic_name);
  if (!e || mokuteki_pivot == e->data->pivot) return {};
  // For a picture 100 wide with pivot 1, asking for pivot 2 gives (-100, 0), the shift that puts
  // the other point where the own pivot is now.
  Vec3 own = zahyou_of(*e, e->data->pivot, 0, 0, 0, 1, 0);
  Vec3 other = zahyou_of(*e, mokuteki_pivot, 0, 0, 0, 1, 0);
  return {own.x - other.x, own.y - other.y};
}

Vec2 pic_get::mozi_tyousei_size(const std::string& pic_name, float x_size, float y_size,
                                int size_get_type) const {
  Vec2 wh = size(pic_name, size_get_type, 1);
  // This only ever shrinks: limit 100 on a width of 200 gives 50 percent, while a width of 80
  // keeps 100. A limit of -1 or below means none, and each axis is fitted separately.
  auto fit = [](float limit, float now) {
    if (now == 0) return 100.0f;
    return limit > -1 && limit < now ? limit * 100 / now : 100.0f;
  };
  return {fit(x_size, wh.x), fit(y_size, wh.y)};
}

// Unlike mozi_tyousei_size this can also enlarge: 300 wanted from 200 gives 150. The size read
// includes the present scale, so the percentage is relative to what is shown now.
Vec2 pic_get::size_biritu(const std::string& pic_name, float x_size, float y_size) const {
  Vec2 wh = size(pic_name, 0, 1);
  return {wh.x != 0 ? x_size / wh.x * 100 : 100, wh.y != 0 ? y_size / wh.y * 100 : 100};
}

float pic_get::sokudo_get(float distance, float one_sec_idouryou, float saitei_sec,
                          float saikou_sec) const {
  return duration(std::fabs(distance), one_sec_idouryou, saitei_sec, saikou_sec);
}

// The longer axis sets the time, not the diagonal: a move of (300, -400) counts as 400.
float pic_get::sokudo_get(const pic::set& request, float one_sec_idouryou, float saitei_sec,
                          float saikou_sec) const {
  return duration(std::max(std::fabs(request.x), std::fabs(request.y)), one_sec_idouryou,
                  saitei_sec, saikou_sec);
}

float pic_get::sokudo_get(Vec2 vector, float one_sec_idouryou, float saitei_sec,
                          float saikou_sec) const {
  return duration(std::max(std::fabs(vector.x), std::fabs(vector.y)), one_sec_idouryou, saitei_sec,
                  saikou_sec);
}

Vec2 pic_get::pattern(const std::string& pic_name) const {
  const picture::pic_cach* e = entry(pic_name);
  if (!e) return {};
  return {static_cast<float>(e->pattern_x), static_cast<float>(e->pattern_y)};
}

// Swaps left and right. Pivots 5, 7 and the centre lie on the vertical middle line, so they map to
// themselves.
int pic_get::pivot_reavece(int now_pivot) const {
  switch (now_pivot) {
    case 1:
      return 2;
    case 2:
      return 1;
    case 3:
      return 4;
    case 4:
      return 3;
    case 6:
      return 8;
    case 8:
      return 6;
    default:
      return now_pivot;
  }
}

}  // namespace grotto
