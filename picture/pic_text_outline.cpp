// Text pictures, outlines and shadows, the frame with its click box, the sprite material and the
// body-part table of the picture API.

#include <algorithm>

#include "picture/dorrow.hpp"
#include "picture/pic.hpp"
#include "picture/picture.hpp"
#include "picture/picture_templates.hpp"

namespace grotto::pic {

namespace {

using platform::Node;
using platform::Scene;

// The pointer leads into pic_cach_list, so a caller that changes the entry edits a copy and writes
// that back under the same name.
const picture::pic_cach* entry(const std::string& name) {
  return chk(name) ? picture::pic_cach_list.find(name) : nullptr;
}

platform::UiText* text_of(const picture::pic_cach& e) {
  return platform::scene().get<platform::UiText>(e.pic_obj_childe);
}

}  // namespace

// Entries of a type other than "text_type" are left alone. A mixed layout is first turned back
// into a plain text, then both kinds take the same path.
void text(const std::string& pic_name, const std::string& text) {
  const picture::pic_cach* e = entry(pic_name);
  if (!e || e->obj_type != "text_type") return;
  Scene& sc = platform::scene();
  if (e->obj_type_tokusyu_text != 0) {
    // A mixed layout: its pieces hang under the text object.
    if (auto* t = text_of(*e)) t->text.clear();
    // The children are gathered before the first is destroyed, so the loop does not walk a list
    // that changes under it.
    std::vector<Node> pieces = sc.children(e->pic_obj_childe);
    for (Node piece : pieces) sc.destroy(piece);
    picture::pic_cach copy = *e;
    // With the flag at 0 the next call takes the plain path and looks for no pieces.
    copy.obj_type_tokusyu_text = 0;
    picture::pic_cach_list.insert_or_assign(pic_name, copy);
    // Fetched again after the write, so nothing below leans on the old pointer.
    e = picture::pic_cach_list.find(pic_name);
  }
  if (auto* t = text_of(*e)) t->text = text;
  // Has to follow the new text, since the box is measured from what the object then holds.
  ch_text_box_size(e->pic_obj_childe);
}

void text_alignment(const std::string& pic_name, int iti) {
  const picture::pic_cach* e = entry(pic_name);
  if (!e) return;
  platform::UiText* t = text_of(*e);
  if (!t) return;
  t->alignment = iti == 1   ? platform::TextAnchor::upper_center
                 : iti == 2 ? platform::TextAnchor::upper_right
                            : platform::TextAnchor::upper_left;
}

void ch_text_box_size(Node text_object) {
  Scene& sc = platform::scene();
  const auto* t = sc.get<platform::UiText>(text_object);
  if (!t) return;
  // Width is settled first because the height is asked for at that width. The old height stays
  // only until the second call replaces it.
  const float width = t->preferred_width();
  sc.set_rect_size(text_object, {width, sc.rect_size(text_object).y});
  sc.set_rect_size(text_object, {width, t->preferred_height(width)});
}

void shadow(const std::string& pic_name, int R, int G, int B, int ouline_su, float x_zurasi,
            float y_zurasi) {
  const picture::pic_cach* e = entry(pic_name);
  if (!e) return;
  auto* effects = platform::scene().add<platform::UiEffects>(e->pic_obj_childe);
  if (!effects) return;
  // The same shadow is appended ouline_su times at one offset, so the copies overlap; a count of 0
  // or less adds none.
  for (int i = 0; i < ouline_su; ++i)
    effects->list.push_back(
        {platform::UiEffect::Kind::shadow,
         picture::set_col_no(static_cast<float>(R), static_cast<float>(G), static_cast<float>(B)),
         {x_zurasi, y_zurasi}});
}

void outline(const std::string& pic_name, int R, int G, int B, int ouline_su, float x_zurasi,
             float y_zurasi) {
  const picture::pic_cach* e = entry(pic_name);
  if (!e) return;
  const float r = static_cast<float>(R), g = static_cast<float>(G), b = static_cast<float>(B);
  if (e->obj_oya_type != "sprite_type") {
    // The offset is set straight away in each pass, because the returned pointer holds only until
    // the next effect is added.
    for (int i = 0; i < ouline_su; ++i)
      if (platform::UiEffect* effect = picture::set_outline(pic_name, r, g, b))
        effect->distance = {x_zurasi, y_zurasi};
    return;
  }
  // Sprite pictures get one set of four coloured copies of their own sprite, whatever ouline_su
  // is.
  Scene& sc = platform::scene();
  // The holder is stored first in the list, so front() is the holder of the previous outline.
  if (e->oulin_sp_obj && !e->oulin_sp_obj->empty()) sc.destroy(e->oulin_sp_obj->front());
  Node holder = picture_templates::make(picture::pre_pic_name_outlin);
  sc.set_parent(holder, e->pic_obj_childe);
  const auto* own = sc.get<platform::SpriteRenderer>(e->pic_obj_childe);
  std::vector<Node> list{holder};
  // Signs for the four sides: offsets (2, 3) put the copies at (0, -3), (2, 0), (-2, 0) and (0,
  // 3).
  static constexpr float fx[] = {0, 1, -1, 0};
  static constexpr float fy[] = {-1, 0, 0, 1};
  for (int i = 0; i < 4; ++i) {
    Node copy = sc.find(holder, "out_" + std::to_string(i + 1));
    list.push_back(copy);
    if (auto* cr = sc.get<platform::SpriteRenderer>(copy)) {
      if (own) cr->sprite = own->sprite;
      cr->color = picture::set_col_no(r, g, b);
    }
    platform::Vec3 at = sc.local_position(copy);
    sc.set_local_position(copy, {fx[i] * x_zurasi, fy[i] * y_zurasi, at.z});
  }
  picture::pic_cach stored = *e;
  stored.oulin_sp_obj = std::move(list);
  picture::pic_cach_list.insert_or_assign(pic_name, std::move(stored));
}

void outline_del(const std::string& pic_name) {
  const picture::pic_cach* e = entry(pic_name);
  if (!e || e->obj_oya_type != "sprite_type" || !e->oulin_sp_obj) return;
  if (!e->oulin_sp_obj->empty()) platform::scene().destroy(e->oulin_sp_obj->front());
  picture::pic_cach stored = *e;
  // An empty list marks the outline as gone; outline and this function both test for empty before
  // they call front().
  stored.oulin_sp_obj = std::vector<Node>{};
  picture::pic_cach_list.insert_or_assign(pic_name, std::move(stored));
}

// The frame goes one layer behind layer_no and the click box three in front: layer 10 gives 9 and
// 13. Both take the same position, size and pivot, so they must be changed together.
std::vector<std::string> waku(const std::string& pic_name_kiso, int layer_no,
                              const cls_temp::pic_d::waku& data) {
  const std::string frame = pic_name_kiso + "_枠";
  picture::waku_print(frame, layer_no - 1, data.waku_type);
  pivot(frame, data.pivot);
  set at;
  at.x = data.x;
  at.y = data.y;
  idou(frame, at);
  set size_at;
  size_at.x = data.x_size;
  size_at.y = data.y_size;
  size(frame, size_at);

  const std::string box = pic_name_kiso + "_クリックリボックス";
  dorrow::dorrow_set z;
  z.x = data.x;
  z.y = data.y;
  z.size_x = data.x_size;
  z.size_y = data.y_size;
  z.pivot = data.pivot;
  z.box_test_col = 0;
  dorrow::pic_box(box, z, layer_no + 3, 10);
  return {frame, box};
}

std::string waku(const std::string& pic_name_kiso, int layer_no, const cls_temp::pic_d::waku& data,
                 platform::OrderedMap<std::string, std::vector<std::string>>& pic_name_list_dic,
                 const std::string& pic_list_name) {
  std::vector<std::string> made = waku(pic_name_kiso, layer_no, data);
  // The list is made when the caller has none yet.
  std::vector<std::string>& list = pic_name_list_dic[pic_list_name];
  // Names are appended as they come, with no check for ones already listed.
  list.insert(list.end(), made.begin(), made.end());
  auto click = std::find_if(made.begin(), made.end(), [](const std::string& name) {
    return name.find("クリック") != std::string::npos;
  });
  return click == made.end() ? std::string() : *click;
}

// Type 1 selects material 1 and other values material 0; a picture without a sprite renderer stays
// as it is.
void material_chg(const std::string& pic_name, int type) {
  const picture::pic_cach* e = entry(pic_name);
  if (!e) return;
  if (auto* r = platform::scene().get<platform::SpriteRenderer>(e->pic_obj_childe))
    r->material = type == 1 ? 1 : 0;
}

// Whatever the caller's map held is dropped first. The result is that same map, with each part
// name set to an empty string.
sub::str_dic& chara_part_set(sub::str_dic& map) {
  map = {};
  for (const char* part :
       {"体", "下半身", "頭", "左肩", "左手", "右肩", "右手", "左もも", "左足", "右もも", "右足"})
    map.insert_or_assign(part, "");
  return map;
}

sub::str_dic chara_part_set() {
  sub::str_dic map;
  return chara_part_set(map);
}

}  // namespace grotto::pic
