/*
 * Carries out the steps of a battle playback on screen: floating texts, gauge and face changes,
 * tints, moves and flips. Damage texts take two stages: they are queued in the combatant's picture
 * record, and one looping routine per combatant takes them out and shows them spaced in time. Most
 * methods look the combatant up by position and quietly do nothing if it or its picture record is
 * absent. The loops and delayed flips outlive the call that starts them, so the destructor stops
 * the loops and a lifetime token guards the flips.
 */
#include "battle/view/battele_print_logzikkou_sub.hpp"

#include <algorithm>
#include <cmath>
#include <exception>

#include "battle/rules/battele.hpp"
#include "battle/view/battele_print.hpp"
#include "battle/view/battele_print_sub.hpp"
#include "core/d.hpp"
#include "core/g.hpp"
#include "core/str.hpp"
#include "core/uni_col.hpp"
#include "core/wait.hpp"
#include "picture/camera_sub.hpp"
#include "picture/chara_cach.hpp"
#include "picture/pic.hpp"
#include "picture/pic_layout.hpp"
#include "picture/picture.hpp"
#include "platform/text/number_format.hpp"

namespace grotto {

namespace {

std::string num(int n) { return platform::number_text(static_cast<double>(n)); }

platform::Vec2 feet_point(const std::string& name, int pivot) {
  const platform::Vec3 p = pic::get.zahyou(name, pivot, 0, 0, 0, 1);
  return {p.x, p.y};
}

void place(const std::string& name, float x, float y) { pic::idou(name, x, y, 0, 0, 0); }

void set_colour(const std::string& name, const std::string& colour) {
  // An empty colour leaves the text in the colour it was printed with.
  if (colour.empty()) return;
  const platform::Color c = str::color(colour);
  pic::color(name, c.r, c.g, c.b, 0, 0, 0);
}

// Floating texts are read, not watched: their moves and fades keep real time while the battle
// plays accelerated ("超加速" is a hundredfold, which would end a two-second text within the
// frame it appears in, and with it the only look a player gets at a hit's damage or a miss).
// Their deletions are unaccelerated as well, so a text is neither cut short nor left invisible.

// The fade and deletion of a status or stat text living `t` seconds.
void fade_and_delete(const std::string& name, float t) {
  pic::set fade;
  fade.kasoku_OK_flag = 0;
  fade.A = 0;
  // The text stands for 70 % of its life and fades over the rest: with t = 2 it fades from 1.4 to
  // 2.0 seconds and is deleted at 2.01, just after it has become invisible.
  fade.delay_sec = 0.7 * t;
  fade.syori_sec = 0.3 * t;
  pic::alpha(name, fade);
  pic::del(name, t + 0.01, 0);
}

// The first base + "_" + n that names no picture.
std::string free_name(const std::string& base, int& n) {
  // The number is handed back through n because callers use it as the stacking row. With _0 and _2
  // on screen the result is _1 and n = 1, so a new text fills the gap an expired one left.
  for (n = 0;; ++n) {
    const std::string name = base + "_" + num(n);
    if (!pic::chk(name)) return name;
  }
}

}  // namespace

// The token is owned here, and delayed flips hold only a weak reference to it, so it expires
// together with this object.
battele_print_logzikkou_sub::battele_print_logzikkou_sub() : alive_(std::make_shared<bool>(true)) {}

// The loops run as members of this object and would go on using it after its end, so they are
// stopped while the id map still exists.
battele_print_logzikkou_sub::~battele_print_logzikkou_sub() { chara_msg_col_END(); }

void battele_print_logzikkou_sub::add_text_name(const std::string& name) {
  // The list must be there before the lookup below is dereferenced.
  pt->dic_chk("キャラ文字");
  pic::pic_name_list_ADD(*pt->pic_name_list_dic.find("キャラ文字"), name);
}

//---------------------------------------------------------------------------------------------
// Floating texts
//---------------------------------------------------------------------------------------------

void battele_print_logzikkou_sub::chara_msg_damegi_touroku(int sentou_iti,
                                                           const std::string& print_str,
                                                           const std::string& print_color) {
  // Nothing is drawn here: the text waits in the combatant's queue until chara_msg_col takes it
  // out. Empty texts are not queued, so they cost no waiting time.
  if (print_str.empty()) return;
  auto c = pt->chara_or_null(sentou_iti);
  if (!c || !c->chara_pic) return;
  c->chara_pic->one_step_pic.damegi_msg_list.push_back({print_str, print_color});
}

void battele_print_logzikkou_sub::chara_msg_damegi(int sentou_iti, const std::string& print_str,
                                                   const std::string& print_color) {
  auto c = pt->chara_or_null(sentou_iti);
  // The text's place is worked out through the camera set, so without one no text can be shown.
  if (!c || !c->chara_pic || !pt->camera_data.c_set) return;
  const auto& cp = *c->chara_pic;
  pt->dic_chk("キャラ文字");
  // One layer above the highest in use, so a later text covers earlier ones.
  const int layer = pic::get.max_layer() + 1;
  print_mozi_roop = std::min(print_mozi_roop + 1, 100);
  const std::string name = pt->pic_name_kiso + "キャラ_文字_" + num(print_mozi_roop);
  const platform::Vec2 at = camera_sub::zahyou_gamen(cp.chara_pic_name, 0, *pt->camera_data.c_set);
  picture::text_print(name, print_str, layer, 1, 0);
  pic::pivot(name, 7);
  add_text_name(name);
  pic::outline(name, 0, 0, 0, 1, 0.25f, -0.25f);
  place(name, at.x, at.y);
  pic::size(name, 200, 200, 0, 0);
  set_colour(name, print_color);
  // Away from the combatant's facing, up along an arc and down 300 below the start.
  pic::set arc;
  arc.itizi_type = 1;
  arc.x = cp.now_hanten_flag == 1 ? -60 : 60;
  arc.y = -300;
  arc.TYUKAN_FLAG = 1;
  arc.TYUKAN_y = 300;
  arc.syori_sec = 2;
  arc.kasoku_OK_flag = 0;
  pic::idou(name, arc);
  pic::set fade;
  // The fade starts at 1.5 seconds and lasts 0.5, ending together with the two-second arc; the
  // deletion at 2.25 leaves a small margin.
  fade.kasoku_OK_flag = 0;
  fade.A = 0;
  fade.delay_sec = 1.5;
  fade.syori_sec = 0.5;
  pic::alpha(name, fade);
  pic::del(name, 2.25, 0);
}

void battele_print_logzikkou_sub::chara_msg_zyoutai(int sentou_iti, const std::string& print_str,
                                                    const std::string& print_color,
                                                    float syori_sec) {
  auto c = pt->chara_or_null(sentou_iti);
  if (!c || !c->chara_pic || !pt->camera_data.c_set) return;
  const auto& cp = *c->chara_pic;
  pt->dic_chk("キャラ文字");
  const int layer = pic::get.max_layer() + 1;
  int n = 0;
  const std::string name = free_name(cp.pic_kihon.chara.pic_name_kihon + "_状態", n);
  const bool enemy = c->zinei == 1;
  // The anchor is on one edge of the figure and the text's own pivot is the opposite one (6
  // against 8), so the text extends away from the figure instead of across it.
  const platform::Vec2 anchor =
      camera_sub::zahyou_gamen(cp.chara_pic_name, enemy ? 6 : 8, *pt->camera_data.c_set);
  picture::text_print(name, print_str, layer, 1, 0);
  pic::pivot(name, enemy ? 8 : 6);
  add_text_name(name);
  // Each row is 50 further up: the first text is 40 above the anchor and the third, with n = 2, is
  // 140 above it.
  place(name, anchor.x + (enemy ? -20.0f : 20.0f), anchor.y + 40 + 50.0f * static_cast<float>(n));
  pic::size(name, 250, 250, 0, 0);
  set_colour(name, print_color);
  fade_and_delete(name, syori_sec);
}

// These texts stand beside the status panel, not the figure, so unlike the other two kinds they
// need no camera set.
void battele_print_logzikkou_sub::chara_msg_ST(int sentou_iti, const std::string& print_str,
                                               const std::string& print_color, float syori_sec) {
  auto c = pt->chara_or_null(sentou_iti);
  if (!c || !c->chara_pic) return;
  const auto& cp = *c->chara_pic;
  pt->dic_chk("キャラ文字");
  const int layer = pic::get.max_layer() + 1;
  int n = 0;
  const std::string name = free_name(cp.pic_kihon.chara.pic_name_kihon + "_ステ", n);
  const platform::Vec2* found = cp.status_pic.stetas_zahyou_dic.find("ステータス基本");
  const platform::Vec2 P = found ? *found : platform::Vec2{0, 0};
  const bool enemy = c->zinei == 1;
  picture::text_print(name, print_str, layer, 1, 0);
  pic::pivot(name, enemy ? 1 : 3);
  add_text_name(name);
  // Rows are 30 apart and grow towards the middle of the screen: for n = 1 a side 1 panel at (120,
  // 625) gives (40, 495), and a side 0 panel at (1165, 115) gives (1245, 245).
  const float k = 30.0f * static_cast<float>(n);
  if (enemy)
    place(name, P.x - 80, P.y - 100 - k);
  else
    place(name, P.x + 80, P.y + 100 + k);
  pic::size(name, 150, 150, 0, 0);
  set_colour(name, print_color);
  fade_and_delete(name, syori_sec);
}

//---------------------------------------------------------------------------------------------
// Layer, gauges, face, status
//---------------------------------------------------------------------------------------------

void battele_print_logzikkou_sub::chara_layer(int sentou_iti, int layer_no_kasan) {
  auto c = pt->chara_or_null(sentou_iti);
  if (!c || !c->chara_pic) return;
  auto& cp = *c->chara_pic;
  // The raise replaces an earlier one instead of adding to it. It must be stored before
  // chara_layer_no_GET, which is given only the record to work the layer out from.
  cp.kasan_layer_dic.insert_or_assign("かさ上げ", layer_no_kasan);
  pic::set_layer(cp.chara_pic_name, battele_print::chara_layer_no_GET(cp), 0);
}

void battele_print_logzikkou_sub::hp_henkou(const cls::battele::ensyutu_data& e) {
  // The playback data holds its values as text under Japanese keys, so numbers are converted here.
  const int p = str::str_int(e.get_data("位置"));
  if (!pt->chara_or_null(p)) return;
  pt->HP_PIC_kousin(p, str::str_int(e.get_data("最大HP")), str::str_int(e.get_data("元HP")),
                    str::str_int(e.get_data("現在HP")), str::str_flo(e.get_data("秒")));
}

void battele_print_logzikkou_sub::YAMI_henkou(const cls::battele::ensyutu_data& e) {
  const int p = str::str_int(e.get_data("位置"));
  if (!pt->chara_or_null(p)) return;
  // The dark gauge has a fixed maximum of 100 and changes without a duration, whereas HP brings
  // both in its data.
  pt->YAMI_PIC_kousin(p, 100, str::str_int(e.get_data("元闇")), str::str_int(e.get_data("現在闇")),
                      0);
}

void battele_print_logzikkou_sub::kao_henkou(const cls::battele::ensyutu_data& e) {
  auto c = pt->chara_or_null(str::str_int(e.get_data("位置")));
  // Only the combatant is tested here, because st_kao_print itself returns when there is no
  // picture record.
  if (c) pt->pt_kiso.st_kao_print(*c, e.get_data("名前"));
}

void battele_print_logzikkou_sub::zyoutai_henkou(const cls::battele::ensyutu_data& e) {
  const int p = str::str_int(e.get_data("位置"));
  if (pt->chara_or_null(p)) pt->zyoutai_print(p, e.get_data("状態"));
}

void battele_print_logzikkou_sub::chara_color(int sentou_iti, platform::Color col,
                                              float syori_sec, float delay_sec) {
  auto c = pt->chara_or_null(sentou_iti);
  if (!c || !c->chara_pic) return;
  const std::shared_ptr<picture::chara_cach>* found =
      picture::pic_Zchara_cach_list.find(c->chara_pic->chara_pic_name);
  if (!found || !*found) return;
  // Working on a copy lets both passes cover the same parts, whatever the colour calls do to the
  // cached list.
  const std::vector<std::string> parts = (*found)->pic_name_list;
  // The slot is added to the base colour, so the parts show the given colour, then fade back.
  for (const std::string& part : parts) {
    // Each part has its own try, so one that fails is logged and the others are still tinted.
    try {
      pic::set on;
      on.itizi_type = 1;
      // The slot holds a difference from 255: a wanted red of 100 is stored as -155, which brings
      // a base of 255 down to 100, while 255 is stored as 0 and changes nothing.
      on.col = {col.r - 255, col.g - 255, col.b - 255, col.a};
      pic::color(part, on);
    } catch (const std::exception& ex) {
      d::b(std::string("えらー：EX:") + ex.what(), 0, 1);
    }
  }
  for (const std::string& part : parts) {
    try {
      pic::set back;
      back.itizi_type = 1;
      // A difference of 0 is the base colour again, reached over syori_sec once delay_sec has
      // passed.
      back.col = {0, 0, 0, col.a};
      back.syori_sec = syori_sec;
      back.delay_sec = delay_sec;
      pic::color(part, back);
    } catch (const std::exception& ex) {
      d::b(std::string("えらー2：EX:") + ex.what(), 0, 1);
    }
  }
}

//---------------------------------------------------------------------------------------------
// Moves and flips
//---------------------------------------------------------------------------------------------

void battele_print_logzikkou_sub::jump_set(pic::set& request, const std::string& jump_str) {
  if (jump_str.empty()) return;
  request.TYUKAN_FLAG = 1;
  // The peak follows from the distance, so x and y must be set before this call. A move of (-400,
  // 100) gives 0.25 * 400 + 100 = 200, and \"大\" raises that to 600.
  request.TYUKAN_y = 0.25f * std::abs(request.x) + std::abs(request.y);
  if (jump_str == "大") request.TYUKAN_y += 400;
}

battele_print_logzikkou_sub::handle battele_print_logzikkou_sub::chara_idou_soutai(
    int sentou_iti, float idou_x, float idou_y, float syori_sec, float delay_sec,
    const std::string& jump_str) {
  // A move of zero length starts nothing, and the empty handle tells the caller there is no
  // movement to wait for.
  if (idou_x == 0 && idou_y == 0) return std::nullopt;
  auto c = pt->chara_or_null(sentou_iti);
  if (!c || !c->chara_pic) return std::nullopt;
  pic::set request;
  request.x = idou_x;
  request.y = idou_y;
  // Type 1 makes x and y an offset from the present place; chara_idou_ZEttai leaves it unset.
  request.type = 1;
  request.syori_sec = syori_sec;
  request.delay_sec = delay_sec;
  jump_set(request, jump_str);
  return pic::idou(c->chara_pic->pic_chara_list, request);
}

// Here x and y are a destination, so (0, 0) is a valid target and is not filtered out as it is for
// relative moves.
battele_print_logzikkou_sub::handle battele_print_logzikkou_sub::chara_idou_ZEttai(
    int sentou_iti, float idou_x, float idou_y, float syori_sec, float delay_sec) {
  auto c = pt->chara_or_null(sentou_iti);
  if (!c || !c->chara_pic) return std::nullopt;
  pic::set request;
  request.x = idou_x;
  request.y = idou_y;
  request.syori_sec = syori_sec;
  request.delay_sec = delay_sec;
  return pic::idou(c->chara_pic->pic_chara_list, request);
}

battele_print_logzikkou_sub::handle battele_print_logzikkou_sub::chara_idou_OTAgai_sekkin(
    int sentou_iti, int aite_sentou_iti, float syori_sec, float delay_sec,
    const std::string& jump_str, float wariai) {
  auto c = pt->chara_or_null(sentou_iti);
  auto t = pt->chara_or_null(aite_sentou_iti);
  if (!c || !t || !c->chara_pic || !t->chara_pic) return std::nullopt;
  // Both positions are read once, before anything moves, so the second figure's share is not
  // affected by the first one's start.
  const platform::Vec2 A = feet_point(c->chara_pic->chara_pic_name, 7);
  const platform::Vec2 B = feet_point(t->chara_pic->chara_pic_name, 7);
  const float v = std::abs(A.y - B.y);
  // This is the gap left between the two standing rooms. Feet at -200 and 200 with rooms of 110
  // and 90 leave 200; with wariai 0.25 the first moves 50 right and the second 150 left, ending
  // 200 apart. If the rooms overlap, the gap is negative and the same formulas push the figures
  // apart.
  const float g = std::abs(A.x - B.x) -
                  (c->chara_pic->menomae_tatiiti_size.x + t->chara_pic->menomae_tatiiti_size.x);
  // Figures already at the right distance and height are left alone, and they are not turned
  // either.
  if (v == 0 && g == 0) return std::nullopt;
  auto move = [&](const cls::battele::chara& who, float dx, float dy) {
    pic::set request;
    request.x = dx;
    request.y = dy;
    request.type = 1;
    request.syori_sec = syori_sec;
    request.delay_sec = delay_sec;
    jump_set(request, jump_str);
    return pic::idou(who.chara_pic->pic_chara_list, request);
  };
  // The figure on the left gets flag 1 and the other 0, so they face each other. With equal x the
  // first gets 0 and the second 1, which still keeps them opposed.
  chara_hanten(sentou_iti, A.x < B.x ? 1 : 0, 0);
  move(*c, A.x >= B.x ? -g * wariai : g * wariai, A.y >= B.y ? -v * wariai : v * wariai);
  const float rest_x = g - g * wariai;
  const float rest_y = v - v * wariai;
  chara_hanten(aite_sentou_iti, A.x >= B.x ? 1 : 0, 0);
  // Only the second figure's handle is returned; both moves were given the same delay and
  // duration.
  return move(*t, A.x < B.x ? -rest_x : rest_x, A.y < B.y ? -rest_y : rest_y);
}

void battele_print_logzikkou_sub::chara_hanten(int sentou_iti, int hanten_flag, float delay_sec) {
  auto c = pt->chara_or_null(sentou_iti);
  // A figure already facing the wanted way is skipped. For a delayed flip this test is made at the
  // time of the call and is not repeated after the wait.
  if (!c || !c->chara_pic || c->chara_pic->now_hanten_flag == hanten_flag) return;
  if (delay_sec > 0) {
    uni_col::main(chara_hanten_delay(alive_, sentou_iti, hanten_flag, delay_sec));
    return;
  }
  pt->pt_sub.hanten_syori(sentou_iti, hanten_flag);
}

platform::Task<void> battele_print_logzikkou_sub::chara_hanten_delay(std::weak_ptr<bool> alive,
                                                                     int sentou_iti,
                                                                     int hanten_flag,
                                                                     float delay_sec) {
  // The titles are copied before the wait, so the suspended coroutine does not depend on a list
  // belonging to a screen that may end meanwhile.
  const std::vector<std::string> titles = pt->kasoku_dic_titile;
  co_await wait::s(delay_sec, 1, titles);
  // The screen may have ended meanwhile; then its records are gone.
  if (alive.expired()) co_return;
  pt->pt_sub.hanten_syori(sentou_iti, hanten_flag);
}

void battele_print_logzikkou_sub::hitto_gamen_effect(int, platform::Color col, float, float) {
  if (!pt->camera_data.c_set) return;
  // The name is fixed, so successive hits use the same picture name instead of piling up new ones.
  const std::string name = pt->pic_name_kiso + "ヒットエフェクト";
  picture::print(name, "asset/pic/battele/hito_effect.png",
                 pt->camera_data.c_set->layer_no_kiso + 2502);
  pt->dic_chk("ヒットエフェクト");
  pic::pic_name_list_ADD(*pt->pic_name_list_dic.find("ヒットエフェクト"), name);
  place(name, 640, 360);
  pic::color(name, col.r, col.g, col.b, 0, 0, 0);
  // Unlike the floating texts, this fade does not opt out of acceleration, and no deletion is
  // scheduled here: the faded picture stays in its list.
  pic::set fade;
  fade.A = 0;
  fade.syori_sec = 2;
  pic::alpha(name, fade);
}

//---------------------------------------------------------------------------------------------
// Damage-text loops
//---------------------------------------------------------------------------------------------

void battele_print_logzikkou_sub::chara_msg_col_start(int sentou_iti) {
  if (!g::main_mono) {
    d::b("フローホストなし：ダメージ文字は出ない：" + num(sentou_iti), 1);
    return;
  }
  // Routine ids mean something only to the host that issued them. After a change of host the old
  // ones are forgotten, since they could match unrelated routines there.
  if (msg_roop_host_ != g::main_mono) {
    msg_roop_id_.clear();
    msg_roop_host_ = g::main_mono;
  }
  auto found = msg_roop_id_.find(sentou_iti);
  // A running loop is kept, because two loops on one queue would break the spacing between texts.
  // A loop that has ended is replaced.
  if (found != msg_roop_id_.end() && g::main_mono->running(found->second)) return;
  msg_roop_id_[sentou_iti] = g::main_mono->start(chara_msg_col(sentou_iti));
}

void battele_print_logzikkou_sub::chara_msg_col_END() {
  // Ids are stopped only on the host that issued them; if the host has changed or is gone, they
  // are merely forgotten.
  if (msg_roop_host_ && msg_roop_host_ == g::main_mono) {
    for (const auto& [p, id] : msg_roop_id_) g::main_mono->stop(id);
  }
  msg_roop_id_.clear();
}

int battele_print_logzikkou_sub::chara_msg_col_count() const {
  if (!msg_roop_host_ || msg_roop_host_ != g::main_mono) return 0;
  int n = 0;
  // Ids of loops that have ended stay in the map, so each is asked whether it still runs instead
  // of taking the map's size.
  for (const auto& [p, id] : msg_roop_id_) n += g::main_mono->running(id) ? 1 : 0;
  return n;
}

platform::Routine battele_print_logzikkou_sub::chara_msg_col(int sentou_iti) {
  co_await platform::next_step;
  auto c = pt->chara_or_null(sentou_iti);
  if (!c || !c->chara_pic) co_return;
  // The shared pointer keeps the record and its queue alive across the suspensions below, even if
  // the combatant lets go of it.
  const std::shared_ptr<cls::battele::chara::chara_pic_cls> cp = c->chara_pic;
  for (;;) {
    auto& queue = cp->one_step_pic.damegi_msg_list;
    if (queue.empty()) {
      // An empty queue must still give up the step; without this the loop would spin and never
      // hand control back.
      co_await platform::next_step;
      continue;
    }
    // The entry is copied because erasing it would leave a reference dangling. Texts leave in the
    // order they were queued, and one that chara_msg_damegi cannot show for lack of a camera set
    // is dropped, not retried.
    const auto entry = queue.front();
    queue.erase(queue.begin());
    chara_msg_damegi(sentou_iti, entry.print_str, entry.print_color);
    // Real time too: texts of one position that the playback queues within a frame of each
    // other still arc apart.
    co_await wait::ie_sec(0.15, 0);
    co_await platform::next_step;
  }
}

}  // namespace grotto
