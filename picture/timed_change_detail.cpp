/*
 * Finds the float that a timed change writes, and puts the changed property on the picture's
 * engine objects. A temporary number has to pass slot_fits first, because the accessors index
 * their arrays without a check of their own. The show functions use the cache entry for its name,
 * kinds and nodes but ask pic::get for the value, so the data must be written before they are
 * called.
 */
#include "picture/timed_change_detail.hpp"

#include "core/d.hpp"
#include "core/g.hpp"
#include "core/str.hpp"
#include "picture/camera_sub.hpp"
#include "picture/pic.hpp"
#include "picture/picture.hpp"
#include "platform/text/number_format.hpp"

namespace grotto::picture::timed {

namespace {

using platform::Scene;

// Slot counts of the arrays each kind writes.
int slot_count(const std::string& syori_type) {
  // The count includes element 0, which the accessors never reach since 0 means the base: 4 allows
  // temporaries 1 to 3. A tag not named here, such as those for position and scale, gets 5.
  if (syori_type == tag_kakudo) return 4;
  if (syori_type == tag_color || syori_type == tag_color_a) return 3;
  return 5;
}

template <std::size_t N>
float& base_or_slot(float& base, std::array<float, N>& slots, int k) {
  // Returns a reference into the picture's own data, so an assignment through it changes the
  // record directly. Element 0 of the array is never chosen.
  return k <= 0 ? base : slots[static_cast<std::size_t>(k)];
}

platform::UiText* text_of(Scene& sc, platform::Node n) {
  return sc.get<platform::UiText>(n);
}

}  // namespace

bool slot_fits(const std::string& syori_type, int itizi_type, const std::string& pic_name) {
  int n = slot_count(syori_type);
  // Numbers of 0 or less pass for every kind, as they stand for the base. For a colour, 2 passes
  // and 3 is refused with a message that gives 2 as the highest.
  if (itizi_type < n) return true;
  d::b("一時番号エラー：「" + pic_name + "」 " + syori_type + " itizi_type " +
           platform::number_text(itizi_type) + " にはスロットがない（" +
           platform::number_text(n - 1) + " まで）",
       1);
  return false;
}

float& x_of(pic_data& d, int k) {
  return base_or_slot(d.x, d.x_itchizi, k);
}
float& y_of(pic_data& d, int k) {
  return base_or_slot(d.y, d.y_itchizi, k);
}
float& bairitu_x_of(pic_data& d, int k) {
  return base_or_slot(d.bairitu_x, d.bairitu_x_itchizi, k);
}
float& bairitu_y_of(pic_data& d, int k) {
  return base_or_slot(d.bairitu_y, d.bairitu_y_itchizi, k);
}
float& r_of(pic_data& d, int k) {
  return base_or_slot(d.color255_r, d.color255_r_itchizi, k);
}
float& g_of(pic_data& d, int k) {
  return base_or_slot(d.color255_g, d.color255_g_itchizi, k);
}
float& b_of(pic_data& d, int k) {
  return base_or_slot(d.color255_b, d.color255_b_itchizi, k);
}
float& a_of(pic_data& d, int k) {
  return base_or_slot(d.color255_a, d.color255_a_itchizi, k);
}
float& rol_x_of(pic_data& d, int k) {
  // The x and y angles have one temporary value each, so numbers 1, 2 and 3 all lead to the same
  // field; z alone has a slot per number.
  return k <= 0 ? d.rol_x : d.rol_x_itchizi;
}
float& rol_y_of(pic_data& d, int k) {
  return k <= 0 ? d.rol_y : d.rol_y_itchizi;
}
float& rol_z_of(pic_data& d, int k) {
  return base_or_slot(d.rol_z, d.rol_z_itchizi, k);
}

void show_position(const pic_cach& e) {
  platform::scene().set_local_position(e.pic_obj_zahyou,
                                       pic::get.zahyou(e.pic_name, -1, 0, 0, 0, 1));
}

void show_scale(const pic_cach& e) {
  Scene& sc = platform::scene();
  platform::Vec3 s = pic::get.bairitu100(e.pic_name, 0);
  auto pivot_again = [&] {
    // The entry is looked up again by name, so the pivot type is the one the cache holds now; if
    // the entry is gone, no pivot is applied.
    if (const pic_cach* now = pic_cach_list.find(e.pic_name))
      pic::pivot(e.pic_name, now->pivot_type);
  };
  if (e.obj_oya_type == "waku_type") {
    if (auto* r = sc.get<platform::SpriteRenderer>(e.pic_obj_childe)) {
      platform::Vec3 ls = sc.local_scale(e.pic_obj_childe);
      // The frame's drawn size follows the percentage, against its own local scale.
      if (ls.x != 0 && ls.y != 0) r->size = {s.x / ls.x, s.y / ls.y};
    }
    pivot_again();
  } else if (e.obj_oya_type == "type_main_camera") {
    const auto* cam = camera_sub::camera_cach_list.find(e.pic_name);
    if (!cam || !*cam) return;
    if (auto* c = sc.get<platform::Camera>((*cam)->camera_obj))
      c->orthographic_size = camera_sub::camera_size(s.x, e.pic_name);
    pivot_again();
  } else {
    // Percent becomes a factor for x and y, so 150 gives 1.5, while z goes through undivided.
    sc.set_local_scale(e.pic_obj_scale, {s.x / 100, s.y / 100, s.z});
  }
}

void show_rotation(const pic_cach& e, int card_kaiten) {
  platform::scene().set_local_rotation(e.pic_obj_rote,
                                       pic::get.rol_quate(e.pic_name, 0, card_kaiten));
}

void show_colour(const pic_cach& e, bool outline, bool rich) {
  Scene& sc = platform::scene();
  platform::Color k = pic::get.col01(e.pic_name, 0);
  if (e.obj_type == "sprite_type") {
    if (auto* r = sc.get<platform::SpriteRenderer>(e.pic_obj_color_obj)) r->color = k;
    if (!outline) return;
    const auto& list = e.oulin_sp_obj;
    // Entry 0 is never touched here, so a list with fewer than two entries has nothing to colour.
    if (!list || list->size() < 2) return;
    const auto* first = sc.get<platform::SpriteRenderer>((*list)[1]);
    if (!first) return;
    platform::Color c = first->color;
    c.a = k.a;
    for (std::size_t i = 1; i < list->size(); ++i)
      if (auto* r = sc.get<platform::SpriteRenderer>((*list)[i])) r->color = c;
  } else if (e.obj_type == "image_type") {
    if (auto* img = sc.get<platform::UiImage>(e.pic_obj_color_obj)) img->color = k;
  } else if (e.obj_type == "text_type") {
    platform::UiText* t = text_of(sc, e.pic_obj_color_obj);
    if (!t) return;
    t->color = k;
    // The colour's alpha runs from 0 to 1 and the tags are given it on a scale of 255, so 0.5 is
    // passed as 127.5.
    if (rich) t->text = pic::richi_text_alpha(t->text, k.a * 255);
  }
}

bool has_colour_tags(const pic_cach& e) {
  if (e.obj_type != "text_type") return false;
  const platform::UiText* t = text_of(platform::scene(), e.pic_obj_childe);
  return t && str::check(t->text, "<color=");
}

void start_routine(platform::Routine routine, const char* what) {
  if (!g::main_mono) {
    d::b(std::string("フローホストなし：") + what + " は始まらない", 1);
    return;
  }
  g::main_mono->start(std::move(routine));
}

}  // namespace grotto::picture::timed
