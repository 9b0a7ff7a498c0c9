// One-shot effect animations from the animation table.

#include "picture/effect_anime.hpp"

#include <cmath>

#include "core/d.hpp"
#include "data/db.hpp"
#include "picture/pic.hpp"
#include "picture/picture.hpp"
#include "platform/render/scene.hpp"

namespace grotto {

namespace {

constexpr float kDegrees = 180.0f / 3.14159265358979f;

// Reports a missing row and returns null; both players test for that before they make a picture.
const cls_db::anime* row_of(const std::string& name) {
  const cls_db::anime* row = db::DB_anime.find(name);
  if (!row) d::b("アニメDBにないよ！！！", 1);
  return row;
}

// Gives a real handle instead of null, so callers can pass the result to the engine's check
// without a case for missing rows.
pic_move::handle past_its_end() {
  auto h = std::make_shared<cls_temp::move_data>();
  h->eff_syuuryo_flag = 1;
  return h;
}

// Common start for immediate changes. Callers fill in the values, and may set a delay again, as
// the reappearing step in one_anime does.
pic::set at_once() {
  pic::set r;
  r.syori_sec = 0;
  r.delay_sec = 0;
  return r;
}

// Turns the node to `degrees` about z, keeping its angles about x and y. Rotations are z first,
// then x, then y about fixed axes (R = Ry Rx Rz), so the z angle is atan2 of the y components of
// the turned x and y axes.
void turn_about_z(platform::Node node, float degrees) {
  platform::Scene& sc = platform::scene();
  platform::Quat q = sc.local_rotation(node);
  platform::Vec3 ax = q.rotate({1, 0, 0});
  platform::Vec3 ay = q.rotate({0, 1, 0});
  // Turning about y leaves y components alone, and turning about x scales both by the same cosine,
  // so their ratio still gives the z angle while that cosine is positive.
  float current = std::atan2(ax.y, ay.y) * kDegrees;
  // Only the difference is applied: a node at 30 degrees that should stand at 45 gets 15.
  // Multiplying on the right joins it to the z turn, which comes first; on the left it would turn
  // about the fixed z axis and disturb the x and y angles.
  platform::Quat z_off = platform::Quat::axis_angle({0, 0, 1}, degrees - current);
  sc.set_local_rotation(node, q * z_off);
}

// Fills in what both players take from the row. The number of passes is left to them: main uses
// the row's roop_kaisu, one_anime sets 1.
pic_move::pattern_set pattern_of(const cls_db::anime& row) {
  pic_move::pattern_set r;
  *r.pattern_list = row.pattern_set_list;
  r.pattan_tobasi = row.tobasi;
  return r;
}

}  // namespace

pic_move::handle effect_anime::main(const std::string& pic_name, const std::string& anime_DB_meigi,
                                    int layer_no, int kasoku_OK_flag,
                                    const std::vector<std::string>& kasoku_dic_titile) {
  const cls_db::anime* row = row_of(anime_DB_meigi);
  if (!row) return past_its_end();
  picture::print(pic_name, row->full_path, layer_no);
  // Shows cell (1, 1) of the sheet, cut by the row's column and row counts, until the run takes
  // over.
  picture::pattern(pic_name, 1, 1, row->x_bunkatu, row->y_bunkatu);
  pic_move::pattern_set r = pattern_of(*row);
  r.kaisu = row->roop_kaisu;
  r.kasoku_OK_flag = kasoku_OK_flag;
  r.kasoku_dic_titile = kasoku_dic_titile;
  return pic_move::pattern(pic_name, r);
}

pic_move::handle effect_anime::one_anime(const std::string& pattern_db_name,
                                         const std::string& pic_name,
                                         const std::shared_ptr<one_anime_data>& one_data) {
  const cls_db::anime* row = row_of(pattern_db_name);
  if (!row) return past_its_end();
  // Works on a copy, so a null record means defaults and the caller's record is not changed.
  const one_anime_data data = one_data ? *one_data : one_anime_data{};

  picture::print(pic_name, row->full_path, data.layer_no);
  pic::pivot(pic_name, data.pivot);
  if (data.hanten_flag == 1) pic::hanten(pic_name, 1, 1);

  // Hidden at once on alpha slot 1, shown again when the delay has passed.
  pic::set hide = at_once();
  // Hiding uses slot 1 to stay apart from the base alpha. The row's or the record's alpha is set
  // further down, and on a shared slot it would reveal the picture before the delay had passed.
  hide.itizi_type = 1;
  hide.A = -255;
  pic::alpha(pic_name, hide);
  pic::set show = at_once();
  show.itizi_type = 1;
  show.A = 0;
  show.delay_sec = data.delay_sec;
  pic::alpha(pic_name, show);

  pic::set size = at_once();
  size.x = row->size_x;
  size.y = row->size_y;
  pic::size(pic_name, size);

  // The row's angle turns the content object only; the picture's angle fields stay.
  if (row->rol != 0) {
    if (const picture::pic_cach* e = picture::pic_cach_list.find(pic_name))
      turn_about_z(e->pic_obj_childe, row->rol);
  }
  // The text fields decide whether a value was given, because the numbers cannot: black and alpha
  // 0 are valid settings.
  if (!row->color_str.empty()) {
    pic::set col = at_once();
    col.col = {row->color.r, row->color.g, row->color.b, 1};
    pic::color(pic_name, col);
  }
  if (!row->alpha_str.empty()) {
    pic::set a = at_once();
    a.A = row->alpha;
    pic::alpha(pic_name, a);
  }

  // The record's styles come after the row's. Size and angle go to slot 1 beside the row's values,
  // while colour and alpha go to the same base as the row's and replace them, so those blocks must
  // stay in this order. Flags decide, so a value of 0 can be applied.
  if (data.size_flag > 0) {
    pic::set s = at_once();
    s.itizi_type = 1;
    s.x = data.size_x;
    s.y = data.size_y;
    pic::size(pic_name, s);
  }
  if (data.rol_flag > 0) {
    pic::set s = at_once();
    s.itizi_type = 1;
    s.rol = data.rol;
    pic::rol(pic_name, s);
  }
  if (data.color_flag > 0) {
    pic::set s = at_once();
    s.col = data.col;
    pic::color(pic_name, s);
  }
  if (data.alfa_flag > 0) {
    pic::set s = at_once();
    s.A = data.a;
    pic::alpha(pic_name, s);
  }

  pic::set at = at_once();
  at.x = data.x;
  at.y = data.y;
  pic::idou(pic_name, at);

  int x_no = 1, y_no = 1;
  // The picture is set to the run's first cell in advance, so a list starting at (3, 2) shows that
  // cell from the start. An empty list has no front element, hence the fallback to (1, 1).
  if (!row->pattern_set_list.empty()) {
    x_no = row->pattern_set_list.front().x_no;
    y_no = row->pattern_set_list.front().y_no;
  }
  picture::pattern(pic_name, x_no, y_no, row->x_bunkatu, row->y_bunkatu);

  pic_move::pattern_set r = pattern_of(*row);
  r.kaisu = 1;
  // The same delay as the alpha step above, so the picture appears when its run begins.
  r.yoyaku_delay_sec = data.delay_sec;
  r.kasoku_OK_flag = data.kasoku_OK_flag;
  r.kasoku_dic_titile = data.kasoku_dic_titile;
  return pic_move::pattern(pic_name, r);
}

pic_move::handle effect_anime::one_anime(const std::string& pattern_db_name,
                                         const std::string& pic_name, int layer_no, float x,
                                         float y, float delay_sec, int kasoku_OK_flag,
                                         const std::vector<std::string>& kasoku_dic_titile) {
  // A fresh record leaves the style flags at 0, so scale, colour and alpha come from the row
  // alone.
  auto data = std::make_shared<one_anime_data>();
  data->layer_no = layer_no;
  data->x = x;
  data->y = y;
  data->delay_sec = delay_sec;
  data->kasoku_OK_flag = kasoku_OK_flag;
  data->kasoku_dic_titile = kasoku_dic_titile;
  return one_anime(pattern_db_name, pic_name, data);
}

pic_move::handle effect_anime::kani_anime(const std::string& DB_MEIGI, const std::string& pic_name,
                                          int layer_no, int kasoku_ok_FLAG) {
  // one_anime is not static and needs an object, but it uses no members, so the returned handle
  // does not depend on this local one.
  effect_anime anime;
  return anime.one_anime(DB_MEIGI, pic_name, layer_no, 0, 0, 0, kasoku_ok_FLAG, {});
}

}  // namespace grotto
