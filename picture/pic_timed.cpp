// The timed property changes: the core of each family, the flow of one request (delay with
// reservation, then the set-up of each picture) and the per-kind set-ups; mirroring, the
// rich-text alpha and pattern cells.

#include <algorithm>
#include <cmath>

#include "core/str.hpp"
#include "core/wait.hpp"
#include "picture/camera_sub.hpp"
#include "picture/pic.hpp"
#include "picture/picture.hpp"
#include "picture/picture_syori.hpp"
#include "picture/timed_change_detail.hpp"
#include "platform/text/utf8.hpp"

namespace grotto::pic {

namespace {

using platform::Vec3;
namespace timed = picture::timed;

// Compared exactly and before any arithmetic, so it keeps the axis in relative requests too.
constexpr float keep = -11111;  // keeps a coordinate or a scale axis
// A relative opacity step of exactly -1 therefore also means no change.
constexpr float keep_alpha = -1;

using setup_fn = void (*)(const std::string&, const std::string&, const set&, const std::string&);

// The pieces of every special-text group in the list, after its own name, each once.
names with_pieces(const names& list, bool drop_absent) {
  // Only one level is opened: a piece that has a group of its own does not bring in that group's
  // pieces. The adding order puts a name before its pieces.
  names out;
  for (const std::string& name : list) {
    bool present = chk(name);
    // Colour drops absent names here. Opacity keeps them in the list, where they still count
    // towards its size, and change_flow passes over them later.
    if (!present && drop_absent) continue;
    pic_name_list_ADD(out, name);
    if (!present) continue;
    const auto& group = picture::pic_cach_list.find(name)->data->tokusyu_text;
    if (group)
      for (const std::string& piece : group->pic_name_list) pic_name_list_ADD(out, piece);
  }
  return out;
}

// The core shared by the five families.
handle start_change(const std::string& kind_word, names list, const set& request,
                    platform::Routine (*flow)(names, set, std::string), const char* what) {
  // The handle is filled before the routine starts, so the caller can name the change from the
  // outset. The picture ID is set only for a list of one; a special text "t" with pieces "p1" and
  // "p2" makes a list of three and leaves it unset.
  handle h;
  std::string token_name;
  if (list.size() == 1) {
    h.pic_iD_name = picture::iD_name_get(list.front());
    token_name = list.front();
  }
  set copy = request;
  // The title is built from kind and slot with an empty token, so requests for the same kind and
  // slot share it. The run name adds a token from get_syori_check, which separates one run from
  // another.
  copy.syori_title = get_syori_title(kind_word, copy.itizi_type, "");
  h.syori_title = copy.syori_title;
  h.syori_name = get_syori_title(kind_word, copy.itizi_type, picture::get_syori_check(token_name));
  // A slot the property does not have is refused before anything is reserved or registered.
  const char* tag = kind_word == "移動"     ? timed::tag_idou.c_str()
                    : kind_word == "サイズ" ? timed::tag_bairitu.c_str()
                    : kind_word == "回転"   ? timed::tag_kakudo.c_str()
                    : kind_word == "色"     ? timed::tag_color.c_str()
                                            : timed::tag_color_a.c_str();
  // Only a single picture can be checked by name here. With several, the name is empty and each
  // set-up repeats the check for its own picture. A refused request still returns its names,
  // though no routine was started.
  if (!timed::slot_fits(tag, copy.itizi_type, list.size() == 1 ? list.front() : std::string()))
    return h;
  // The list and the request are moved into the flow, so neither may be used after this call.
  timed::start_routine(flow(std::move(list), std::move(copy), h.syori_name), what);
  return h;
}

// Remembers which picture was meant when the request was made, so that a picture re-created under
// the same name with another ID is not changed after the delay.
struct reserved {
  std::string pic_name;
  std::string ID_name;
  std::string yoyaku_name;
};

// The arguments are taken by value because the coroutine keeps them across the wait, when the
// caller's own objects may be gone.
platform::Routine change_flow(names list, set request, std::string syori_name, setup_fn setup) {
  const float delay = static_cast<float>(request.delay_sec);
  const std::string yoyaku = delay > 0 ? syori_name : std::string();
  std::vector<reserved> entries;
  // Every present picture is reserved before the wait begins. Without a delay nothing is reserved
  // and the reservation name stays empty.
  for (const std::string& name : list) {
    if (!chk(name)) continue;
    entries.push_back({name, picture::iD_name_get(name), yoyaku});
    if (delay > 0) picture::set_syori_yoyaku(name, entries.back().ID_name, yoyaku, 1);
  }
  if (delay > 0) co_await wait::ie_sec(delay, request.kasoku_OK_flag, request.kasoku_dic_titile);
  for (const reserved& r : entries) {
    // The picture may have been removed during the wait, so name and ID are tested again before it
    // is touched.
    if (!chk(r.pic_name, r.ID_name)) continue;
    if (delay > 0) {
      // A reservation withdrawn during the wait cancels the change for this picture alone; the
      // rest of the list goes on.
      if (!chk_yoyaku(r.pic_name, r.ID_name, r.yoyaku_name)) continue;
      syori_yoyaku_del(r.pic_name, r.ID_name, r.yoyaku_name, 0, request.kasoku_OK_flag,
                       request.kasoku_dic_titile);
    }
    // Every picture of the request runs under the same syori_name, which is how one handle can
    // stand for them all.
    setup(r.pic_name, r.ID_name, request, syori_name);
  }
}

// Stops the running change of that kind and slot of the picture, reservations kept.
void stop_same(const std::string& pic_name, const std::string& iD_name, const char* kind_word,
               int itizi_type) {
  // The set-ups call this after reading the start value and before writing or starting anything
  // new. The new change thus begins from the value read while the old run was still active, and
  // the old run no longer writes to the slot.
  handle h;
  h.syori_dic_titile_atama = kind_word;
  h.itizi_type = itizi_type;
  h.pic_iD_name = iD_name;
  h.stop_delay_time = 0;
  h.stop_yoyaku_hukumu_YES_flag = 0;
  stop_syori(pic_name, h);
}

// The process record of a request, without its start and goal.
picture::pic_syori record_of(const set& r, const std::string& syori_name, const std::string& tag) {
  // Start and goal keep their defaults of zero or black here, so the set-up must fill them before
  // it starts the run. The curve, facing and card fields are left to the set-up as well.
  picture::pic_syori s(0);
  s.kasoku_OK_flag = r.kasoku_OK_flag;
  s.kasoku_dic_titile = r.kasoku_dic_titile;
  s.syori_name = syori_name;
  s.itizi_type = r.itizi_type;
  s.syori_type = tag;
  s.syori_title = r.syori_title;
  s.sec = static_cast<float>(r.syori_sec);
  s.syori_sec_SAITEI = static_cast<float>(r.syori_sec_SAITEI);
  return s;
}

// The entry of a picture that exists with that ID, or nullptr.
const picture::pic_cach* entry_of(const std::string& pic_name, const std::string& iD_name) {
  return chk(pic_name, iD_name) ? picture::pic_cach_list.find(pic_name) : nullptr;
}

// From 100 with 30 wanted, type 0 gives 30 and other types give 130.
float target(float current, float wanted, int type) {
  return type == 0 ? wanted : current + wanted;
}

}  // namespace

// ---- Cores and flows ----

handle idou(const names& pic_names, const set& request) {
  // Moves, sizes and turns take the names as given; only colour and opacity add the pieces of
  // special texts.
  return start_change("移動", pic_names, request, idou_ie, "移動");
}
handle size(const names& pic_names, const set& request) {
  return start_change("サイズ", pic_names, request, size_ie, "サイズ");
}
handle color(const names& pic_names, const set& request) {
  return start_change("色", with_pieces(pic_names, true), request, color_ie, "色");
}
handle alpha(const names& pic_names, const set& request) {
  // Absent names stay in the list: one present and one absent plain picture count as two, so the
  // handle gets no picture ID, while the colour version would count one and set it.
  return start_change("透明度", with_pieces(pic_names, false), request, alpha_ie, "透明度");
}
handle rol(const names& pic_names, const set& request) {
  return start_change("回転", pic_names, request, rol_ie, "回転");
}

// start_change takes a plain function pointer, which cannot carry a set-up along, so each family
// has a small function that fixes its own.
platform::Routine idou_ie(names pic_names, set request, std::string syori_name) {
  return change_flow(std::move(pic_names), std::move(request), std::move(syori_name), idou_syori);
}
platform::Routine size_ie(names pic_names, set request, std::string syori_name) {
  return change_flow(std::move(pic_names), std::move(request), std::move(syori_name), size_syori);
}
platform::Routine color_ie(names pic_names, set request, std::string syori_name) {
  return change_flow(std::move(pic_names), std::move(request), std::move(syori_name), color_syori);
}
platform::Routine alpha_ie(names pic_names, set request, std::string syori_name) {
  return change_flow(std::move(pic_names), std::move(request), std::move(syori_name), alpha_syori);
}
platform::Routine rol_ie(names pic_names, set request, std::string syori_name) {
  return change_flow(std::move(pic_names), std::move(request), std::move(syori_name), rol_syori);
}

// ---- Set-ups ----

void idou_syori(const std::string& pic_name, const std::string& iD_name, const set& r,
                const std::string& syori_name) {
  const picture::pic_cach* e = entry_of(pic_name, iD_name);
  // Tested here again because a request for several pictures was checked without a name.
  if (!e || !timed::slot_fits(timed::tag_idou, r.itizi_type, pic_name)) return;
  const int k = r.itizi_type;
  Vec3 start = get.zahyou(pic_name, -1, timed::selector_of(k), 0, 0, 0);
  // From (100, 50) with x 30 and y kept, type 0 gives (30, 50) and type 1 gives (130, 50).
  Vec3 goal{r.x == keep ? start.x : target(start.x, r.x, r.type),
            r.y == keep ? start.y : target(start.y, r.y, r.type), 0};
  stop_same(pic_name, iD_name, "移動", k);
  // Only a duration of exactly 0 is applied at once; other values go to a run, which then owns the
  // change.
  if (r.syori_sec != 0) {
    picture::pic_syori s = record_of(r, syori_name, timed::tag_idou);
    s.idou_main = start;
    s.idou_goal = goal;
    // The factor 2 makes up for a quadratic curve giving its control point half the weight at half
    // time. From x 0 to 100 with offset 10 the control is 50 + 20 = 70, and the halfway point is 0
    // / 4 + 70 / 2 + 100 / 4 = 60, the midpoint plus 10.
    if (r.TYUKAN_FLAG >= 1) {
      // The curve passes the midpoint of start and goal, moved by the offset, at half time.
      s.idou_TYUKAN = {(start.x + goal.x) / 2 + 2 * r.TYUKAN_x,
                       (start.y + goal.y) / 2 + 2 * r.TYUKAN_y, start.z};
      s.idou_TYUKAN_FLAG = 1;
    }
    s.idou_TOKUSYU_KAITen = r.idou_TOKUSYU_kaiten;
    timed::start_routine(picture::syori_main(pic_name, iD_name, std::move(s)), "移動");
    return;
  }
  // The copy shares the record behind data, so the writes reach the registered picture. They come
  // before show_position, which displays the copy.
  const picture::pic_cach copy = *e;
  timed::x_of(*copy.data, k) = goal.x;
  timed::y_of(*copy.data, k) = goal.y;
  timed::show_position(copy);
}

void size_syori(const std::string& pic_name, const std::string& iD_name, const set& r,
                const std::string& syori_name) {
  const picture::pic_cach* e = entry_of(pic_name, iD_name);
  if (!e || !timed::slot_fits(timed::tag_bairitu, r.itizi_type, pic_name)) return;
  const int k = r.itizi_type;
  // A frame shown at half size takes doubled percentages, except in slot 1.
  const float factor =
      e->obj_oya_type == "waku_type" && e->tokusyu_waku_bai_hyouzi == 1 && k != 1 ? 2.0f : 1.0f;
  Vec3 start = get.bairitu100(pic_name, timed::selector_of(k));
  // The keep value is tested before the factor, so it still works on a doubled frame: x 50 with
  // factor 2 and type 0 stores 100, while a kept y stays as read. A relative step is doubled too.
  Vec3 goal{r.x == keep ? start.x : target(start.x, r.x * factor, r.type),
            r.y == keep ? start.y : target(start.y, r.y * factor, r.type), start.z};
  stop_same(pic_name, iD_name, "サイズ", k);
  if (r.syori_sec != 0) {
    picture::pic_syori s = record_of(r, syori_name, timed::tag_bairitu);
    s.idou_main = start;
    s.idou_goal = goal;
    timed::start_routine(picture::syori_main(pic_name, iD_name, std::move(s)), "サイズ");
    return;
  }
  const picture::pic_cach copy = *e;
  timed::bairitu_x_of(*copy.data, k) = goal.x;
  timed::bairitu_y_of(*copy.data, k) = goal.y;
  timed::show_scale(copy);
}

void rol_syori(const std::string& pic_name, const std::string& iD_name, const set& r,
               const std::string& syori_name) {
  const picture::pic_cach* e = entry_of(pic_name, iD_name);
  if (!e || !timed::slot_fits(timed::tag_kakudo, r.itizi_type, pic_name)) return;
  const int k = r.itizi_type;
  Vec3 start = get.rol(pic_name, timed::selector_of(k));
  // Starting from a full copy keeps the angles that the request does not turn. Angles have no keep
  // value, so r.rol applies even when it is 0: type 0 then turns back to 0.
  Vec3 goal = start;
  // A relative card turn adds to the angle it turns (about y), a relative turn in the plane to z.
  if (r.card_kaiten == 1)
    goal.y = target(start.y, r.rol, r.type);
  else
    goal.z = target(start.z, r.rol, r.type);
  stop_same(pic_name, iD_name, "回転", k);
  if (r.syori_sec != 0) {
    picture::pic_syori s = record_of(r, syori_name, timed::tag_kakudo);
    s.idou_main = start;
    s.idou_goal = goal;
    // Only the timed path carries the card flag on into the run.
    s.card_kaiten = r.card_kaiten;
    timed::start_routine(picture::syori_main(pic_name, iD_name, std::move(s)), "回転");
    return;
  }
  const picture::pic_cach copy = *e;
  timed::rol_x_of(*copy.data, k) = goal.x;
  timed::rol_y_of(*copy.data, k) = goal.y;
  timed::rol_z_of(*copy.data, k) = goal.z;
  // At once the rotation shows as an ordinary one (the card flag off).
  timed::show_rotation(copy, 0);
}

void color_syori(const std::string& pic_name, const std::string& iD_name, const set& r,
                 const std::string& syori_name) {
  const picture::pic_cach* e = entry_of(pic_name, iD_name);
  if (!e || !timed::slot_fits(timed::tag_color, r.itizi_type, pic_name)) return;
  const int k = r.itizi_type;
  platform::Color start = get.col01(pic_name, timed::selector_of(k));
  // Start values are 0-1 and requested ones 0-255, hence the division; the stored values below go
  // back to 0-255. A relative step of 51 from red 102 is 0.4 + 0.2 = 0.6, stored as 153. Opacity
  // passes through unchanged.
  platform::Color goal{target(start.r, r.col.r / 255, r.type),
                       target(start.g, r.col.g / 255, r.type),
                       target(start.b, r.col.b / 255, r.type), start.a};
  stop_same(pic_name, iD_name, "色", k);
  if (r.syori_sec != 0) {
    picture::pic_syori s = record_of(r, syori_name, timed::tag_color);
    s.col_main = start;
    s.col_goal = goal;
    timed::start_routine(picture::syori_main(pic_name, iD_name, std::move(s)), "色");
    return;
  }
  const picture::pic_cach copy = *e;
  timed::r_of(*copy.data, k) = goal.r * 255;
  timed::g_of(*copy.data, k) = goal.g * 255;
  timed::b_of(*copy.data, k) = goal.b * 255;
  timed::show_colour(copy, false, false);
}

void alpha_syori(const std::string& pic_name, const std::string& iD_name, const set& r,
                 const std::string& syori_name) {
  const picture::pic_cach* e = entry_of(pic_name, iD_name);
  if (!e || !timed::slot_fits(timed::tag_color_a, r.itizi_type, pic_name)) return;
  const int k = r.itizi_type;
  platform::Color start = get.col01(pic_name, timed::selector_of(k));
  platform::Color goal = start;
  // With the keep value the goal equals the start, yet the running opacity change is still stopped
  // and a timed request still starts a run.
  if (r.A != keep_alpha) goal.a = target(start.a, r.A / 255, r.type);
  stop_same(pic_name, iD_name, "透明度", k);
  if (r.syori_sec != 0) {
    picture::pic_syori s = record_of(r, syori_name, timed::tag_color_a);
    s.col_main = start;
    s.col_goal = goal;
    timed::start_routine(picture::syori_main(pic_name, iD_name, std::move(s)), "透明度");
    return;
  }
  const picture::pic_cach copy = *e;
  timed::a_of(*copy.data, k) = goal.a * 255;
  timed::show_colour(copy, true, timed::has_colour_tags(copy));
}

// ---- Mirroring, rich-text alpha, pattern cells ----

void hanten(const std::string& pic_name, int hanten_flag, int /*z_syusei*/) {
  if (!chk(pic_name)) return;
  const picture::pic_cach e = *picture::pic_cach_list.find(pic_name);
  int now = e.data->hanten;
  // Flag 2 toggles: a stored 1 becomes 0 and other values become 1. Flags other than 2 are stored
  // as given.
  int next = hanten_flag == 2 ? (now != 1 ? 1 : 0) : hanten_flag;
  if (hanten_flag != 2 && next == now) return;
  e.data->hanten = next;
  // The canvas of the main camera is mirrored by camera_sub; only the stored flag is handled here.
  if (e.obj_oya_type == "type_main_camera_canvas") {
    camera_sub::hanten(pic_name, 0, 1);
    return;
  }
  platform::Scene& sc = platform::scene();
  platform::Node n = e.obj_print_type == "cha_mi" ? e.pic_obj : e.pic_obj_rote;
  Vec3 s = sc.local_scale(n);
  // The sign of the z scale shows the mirrored state, negative for mirrored. It flips only when it
  // disagrees with the flag, so a node that already matches is not turned back.
  if ((next == 1 && s.z > 0) || (next != 1 && s.z < 0)) sc.set_local_scale(n, {s.x, s.y, -s.z});
  sc.set_local_rotation(n, get.rol_quate(pic_name, 0, 0));
}

void hanten(const names& pic_names, int hanten_flag) {
  for (const std::string& name : pic_names) hanten(name, hanten_flag, 1);
}

std::string richi_text_alpha(const std::string& main_str, float alpha) {
  // Sets the opacity of each "<color=#" tag: with alpha 128, "a<color=#FF0000>b" becomes
  // "a<color=#FF000080>b". The text is split at the tag head, each piece is patched and the head
  // is put back.
  static const std::string tag = "<color=#";
  // Two upper-case hex digits: an alpha past 255 would give a third digit and break the tag.
  float a = std::clamp(std::isnan(alpha) ? 0.0f : alpha, 0.0f, 255.0f);
  static const char hex[] = "0123456789ABCDEF";
  // The fraction is cut, so 127.9 gives 127 and "7F". NaN was turned into 0 above, because
  // converting it to an int is undefined.
  int whole = static_cast<int>(a);
  std::string AA{hex[whole / 16], hex[whole % 16]};
  std::vector<std::string> pieces = str::hairetu(main_str, tag, 0, 0);
  // The first piece lies before any tag, so it is copied as it is.
  std::string out = pieces.empty() ? std::string() : pieces.front();
  for (std::size_t i = 1; i < pieces.size(); ++i) {
    const std::string& p = pieces[i];
    // Counted in characters but returned as a byte position, so multi-byte text after the tag head
    // is not cut inside a character.
    std::size_t six = platform::utf8::offset(p, 6);
    std::size_t close = p.find('>');
    // A piece that is no tag head (six colour characters, then a ">") is kept as it was.
    if (close == std::string::npos || close < six) {
      out += tag + p;
      continue;
    }
    // What stood between the sixth character and ">" is dropped, so an opacity already there is
    // replaced, not doubled: "FF0000FF>" becomes "FF000080>".
    out += tag + p.substr(0, six) + AA + ">" + p.substr(close + 1);
  }
  return out;
}

void pattern(const std::string& pic_name, int x_no, int y_no) {
  if (!chk(pic_name)) return;
  const picture::pic_cach* e = picture::pic_cach_list.find(pic_name);
  // Passing the stored grid counts changes the cell and leaves the division of the sheet alone.
  picture::pattern(pic_name, x_no, y_no, e->pattern_x, e->pattern_y);
}

}  // namespace grotto::pic
