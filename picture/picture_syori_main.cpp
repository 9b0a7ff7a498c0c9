// The runner of one timed change: one update per frame, the first in the starting frame.

#include <algorithm>
#include <memory>

#include "core/sub.hpp"
#include "picture/pic.hpp"
#include "picture/picture.hpp"
#include "picture/picture_syori.hpp"
#include "picture/timed_change_detail.hpp"

namespace grotto::picture {

namespace {

using platform::Vec3;

enum class Kind { idou, color, color_a, bairitu, kakudo, other };

Kind kind_of(const std::string& tag) {
  if (tag == timed::tag_idou) return Kind::idou;
  if (tag == timed::tag_color) return Kind::color;
  if (tag == timed::tag_color_a) return Kind::color_a;
  if (tag == timed::tag_bairitu) return Kind::bairitu;
  if (tag == timed::tag_kakudo) return Kind::kakudo;
  return Kind::other;
}

// Shortest step, in scene units, whose direction a turning move faces.
constexpr float min_turning_step = 0.01f;

float lerp(float a, float b, float t) {
  return a + (b - a) * t;
}

}  // namespace

platform::Routine syori_main(std::string pic_name, std::string iD_name, pic_syori s) {
  if (!pic::chk(pic_name, iD_name)) co_return;
  const int k = s.itizi_type;
  if (!timed::slot_fits(s.syori_type, k, pic_name)) co_return;
  // The entry's engine objects and kinds as they are now serve the whole run.
  const pic_cach e = *pic_cach_list.find(pic_name);
  const std::shared_ptr<pic_data> data = e.data;
  data->syori.insert_or_assign(s.syori_title, s.syori_name);

  float D = s.sec;
  const float S = s.syori_sec_SAITEI;
  if (S > 0 && D < S) D = S;
  float elapsed = 0;  // accelerated clock
  float real = 0;     // unaccelerated clock, under a least duration
  bool finished = false;

  const Kind kind = kind_of(s.syori_type);
  // Set at the start: the mirror state of a turning move, the colour tags of a text.
  const int mirrored = data->hanten;
  const bool rich = (kind == Kind::color || kind == Kind::color_a) && timed::has_colour_tags(e);

  if (kind != Kind::other) {
    for (bool first = true;; first = false) {
      if (!first) co_await platform::next_step;
      if (!chk_syori_move_syousai(pic_name, iD_name, s.syori_title, s.syori_name)) co_return;
      Vec3 before;
      if (kind == Kind::idou && s.idou_TOKUSYU_KAITen > 0)
        before = pic::get.zahyou(pic_name, -1, 0, 0, 0, 1);

      elapsed += sub::deltaTime(s.kasoku_OK_flag, s.kasoku_dic_titile);
      float f = elapsed / D;
      if (S > 0) {
        // Acceleration never takes the change further than real time allows over S seconds.
        float real_next = real + sub::deltaTime(0);
        float q = real_next / S;
        if (f < q) {
          real = f * S;
        } else {
          elapsed = q * D;
          f = q;
          real = real_next;
        }
      }
      if (!finished && elapsed > D && (S <= 0 || real > S)) finished = true;
      const float t = std::clamp(f, 0.0f, 1.0f);

      pic_data& d = *data;
      switch (kind) {
        case Kind::idou: {
          const Vec3 a = s.idou_main, b = s.idou_goal;
          float px = lerp(a.x, b.x, t), py = lerp(a.y, b.y, t);
          if (s.idou_TYUKAN_FLAG >= 1) {
            const Vec3 c = s.idou_TYUKAN;
            float ax = lerp(a.x, c.x, t), ay = lerp(a.y, c.y, t);
            float bx = lerp(c.x, b.x, t), by = lerp(c.y, b.y, t);
            px = lerp(ax, bx, t);
            py = lerp(ay, by, t);
          }
          timed::x_of(d, k) = px;
          timed::y_of(d, k) = py;
          timed::show_position(e);
          Vec3 now = platform::scene().local_position(e.pic_obj_zahyou);
          // A step that barely moves has no direction worth facing (the last step often only
          // rounds onto the goal): the picture keeps the facing it had.
          const float dx = now.x - before.x, dy = now.y - before.y;
          if (s.idou_TOKUSYU_KAITen > 0 &&
              dx * dx + dy * dy >= min_turning_step * min_turning_step) {
            platform::Vec2 p{before.x, before.y}, q{now.x, now.y};
            float angle = mirrored == 1 ? sub::kakudo(p, q) : sub::kakudo(q, p);
            if (s.idou_TOKUSYU_KAITen == 2) {
              d.rol_z_itchizi[0] = angle;
            } else {
              d.rol_z_itchizi.fill(0);
              d.rol_z = angle;
            }
            timed::show_rotation(e, 0);
          }
          break;
        }
        case Kind::color:
        case Kind::color_a: {
          platform::Color c{
              lerp(s.col_main.r, s.col_goal.r, t), lerp(s.col_main.g, s.col_goal.g, t),
              lerp(s.col_main.b, s.col_goal.b, t), lerp(s.col_main.a, s.col_goal.a, t)};
          if (kind == Kind::color_a) {
            timed::a_of(d, k) = c.a * 255;
          } else {
            timed::r_of(d, k) = c.r * 255;
            timed::g_of(d, k) = c.g * 255;
            timed::b_of(d, k) = c.b * 255;
          }
          timed::show_colour(e, true, rich);
          break;
        }
        case Kind::bairitu:
          timed::bairitu_x_of(d, k) = lerp(s.idou_main.x, s.idou_goal.x, t);
          timed::bairitu_y_of(d, k) = lerp(s.idou_main.y, s.idou_goal.y, t);
          timed::show_scale(e);
          break;
        case Kind::kakudo:
          timed::rol_x_of(d, k) = lerp(s.idou_main.x, s.idou_goal.x, t);
          timed::rol_y_of(d, k) = lerp(s.idou_main.y, s.idou_goal.y, t);
          timed::rol_z_of(d, k) = lerp(s.idou_main.z, s.idou_goal.z, t);
          timed::show_rotation(e, s.card_kaiten);
          break;
        case Kind::other:
          break;
      }
      if (finished) break;
    }
  }
  if (chk_syori_move_syousai(pic_name, iD_name, s.syori_title, s.syori_name))
    data->syori.insert_or_assign(s.syori_title, "");
}

}  // namespace grotto::picture
