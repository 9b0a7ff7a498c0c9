/*
 * Builds a battle card out of named pictures and keeps it aligned afterwards. print_set settles
 * the power and its colour from the card table or the battle rules, then hands over to print,
 * which creates the parts, notes their names in a card_PIC_data and finishes with zahyou_setting.
 * Everything later works from that record alone: alignment, the overlay and deletion look pictures
 * up by name, and zahyou_setting skips a part whose picture does not exist. The record must
 * therefore come from print before it is passed on, and main_card_pic_name is the picture the
 * other parts follow.
 */
#include "battle/view/battele_card_print.hpp"

#include "battle/rules/b_c_rules.hpp"
#include "core/d.hpp"
#include "core/g.hpp"
#include "core/str.hpp"
#include "core/sub.hpp"
#include "data/mzb.hpp"
#include "derived_tables/DB_tuika.hpp"
#include "picture/dorrow.hpp"
#include "picture/pic.hpp"
#include "picture/picture.hpp"
#include "picture/picture_tokusyu_text.hpp"
#include "platform/text/number_format.hpp"

namespace grotto {

namespace {

const std::string kIcon = "asset/pic/card_pic/icon/";

// A double holds every 32-bit int exactly, so no digit is lost on the way to the text.
std::string num(int n) { return platform::number_text(static_cast<double>(n)); }

// Exact float comparison is enough here because kihon_col is handed through as a constant and not
// computed. A colour shift of exactly 0, 0, 0, 1 would count as unshifted.
bool same_col(platform::Color a, platform::Color b) {
  return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

// An absolute point of a picture (temporary offsets and parents included).
platform::Vec2 point(const std::string& name, int pivot) {
  const platform::Vec3 p = pic::get.zahyou(name, pivot, 0, 0, 0, 1);
  return {p.x, p.y};
}

void place(const std::string& name, platform::Vec2 at) { pic::idou(name, at.x, at.y, 0, 0, 0); }

// An invisible box of the system's click area.
void box(const std::string& name, int layer, float size) {
  dorrow::dorrow_set set;
  set.x = set.y = 0;
  set.size_x = set.size_y = size;
  set.pivot = 0;
  set.box_test_col = 0;
  dorrow::pic_box(name, set, layer, 10);
}

// A part of the card: a child of the parent in its sorting group, with its pivot.
void part(const std::string& oya, const std::string& name, int pivot) {
  pic::oya_set_col(oya, name, 1);
  pic::pivot(name, pivot);
}

}  // namespace

cls::card_PIC_data battele_card_print::print_set(int card_id, const std::string& pic_name_kihon,
                                                 int layer_no_kihon, float card_size_par,
                                                 int step_iti,
                                                 const cls::battele::chara* main_chara_data,
                                                 int zeromai_card) {
  // Looked up here as well as in print, because the table's power is needed below and the power
  // calculation should not run for an id the table lacks.
  const cls_db::card_db* row = DB_tuika::card_db_dic.find(card_id);
  if (!row) {
    d::b("カード描画：カードテーブルにないカードID：" + num(card_id));
    return {};
  }
  if (!main_chara_data) {
    return print(card_id, pic_name_kihon, layer_no_kihon, card_size_par, row->iryoku, kihon_col,
                 zeromai_card);
  }
  const b_c::iryoku_keisan_kekka kekka =
      b_c::iryoku_keisan(card_id, main_chara_data, step_iti, nullptr);
  return print(card_id, pic_name_kihon, layer_no_kihon, card_size_par, kekka.iryoku,
               kekka.print_col, zeromai_card);
}

// The parent is created first, since each part is attached to it, and the card image before the
// icons, which are aligned to it. Names grow from the base: "c" gives "c_親", "c_カード" and
// "c_枠ループ_0", so two cards shown together need different base names.
cls::card_PIC_data battele_card_print::print(int card_id, const std::string& pic_name_kihon,
                                             int layer_no_kihon, float card_size_par, int iryoku,
                                             platform::Color iryoku_col, int zeromai_card) {
  const cls_db::card_db* row = DB_tuika::card_db_dic.find(card_id);
  if (!row) {
    d::b("カード描画：カードテーブルにないカードID：" + num(card_id));
    return {};
  }
  const std::string& base = pic_name_kihon;
  const float S = card_size_par;
  cls::card_PIC_data kekka;
  kekka.oya_pic_name = base + "_親";
  const std::string& oya = kekka.oya_pic_name;
  // "Sized" parts follow the requested size; at exactly 100 they keep their natural size.
  auto sized = [S](const std::string& name) {
    if (S != 100) pic::size(name, S, S, 0, 0);
  };
  // Body parts go into both lists. The icons, the number and the selection box go only into
  // pic_name_list, because they follow the body through zahyou_setting.
  auto body = [&](const std::string& name, const std::string& path, int order) {
    picture::print(name, path, order);
    kekka.pic_name_list.push_back(name);
    kekka.card_idou_pic_name_list.push_back(name);
    part(oya, name, 7);
    sized(name);
  };

  // The parent's name is kept in oya_pic_name only, so a caller working through pic_name_list does
  // not reach it.
  box(oya, layer_no_kihon, 100);

  const std::string main = base + "_カード";
  body(main, row->pic_path, layer_no_s::main);
  kekka.main_card_pic_name = main;

  // Overlays take orders 6, 7, 8 and so on. Four of them (6 to 9) stay below the icons at 10; a
  // fifth would share the icons' order.
  for (std::size_t i = 0; i < row->ADD_pic_path_list.size(); ++i) {
    body(base + "_枠ループ" + "_" + num(static_cast<int>(i)), row->ADD_pic_path_list[i],
         layer_no_s::waku + static_cast<int>(i));
  }

  // The shadow becomes the main picture of the record, so the alignment, the overlay of add_break
  // and the end of the alignment job all go by the shadow from here on.
  if (zeromai_card > 0) {
    const std::string kage = base + "_0mai_kagekake";
    body(kage, "asset/pic/card_pic/card_waku/kage_kake.png", layer_no_s::kaage_kake);
    kekka.main_card_pic_name = kage;
  }

  // A flag of 1 leaves out the distance icon, the attribute icon and the power together, and their
  // names stay empty in the record.
  if (row->zokusei_hyouzi_NASI_FLAG != 1) {
    static const char* const kyori_icon[] = {"S", "L", "X"};
    // Guards the array index: 0 gives S, 1 gives L, 2 gives X, and any other distance gets no
    // icon.
    if (row->kyori >= 0 && row->kyori <= 2) {
      const std::string name = base + "_距離";
      picture::print(name, kIcon + kyori_icon[row->kyori], layer_no_s::zokusei);
      kekka.pic_name_list.push_back(name);
      kekka.kyori_pic_name = name;
      part(oya, name, 2);
      pic::size(name, 90, 90, 0, 0);  // whatever the card's size
    }
    const std::string path = zokusei_pic_path(row->zokusei_id, row->yami_flag);
    if (path.empty()) {
      kekka.zokusei_pic_name.clear();
    } else {
      const std::string name = base + "_属性";
      picture::print(name, path, layer_no_s::zokusei);
      kekka.zokusei_pic_name = name;
      kekka.pic_name_list.push_back(name);
      part(oya, name, 1);
    }
    // The name is recorded even if no number gets drawn, so test for the number with pic::chk and
    // not by an empty name.
    kekka.iryoku_pic_name = base + "_威力";
    card_iryoku_print(kekka.iryoku_pic_name, iryoku, *row, iryoku_col, kekka);
  }

  // Size 10 is only a start value; zahyou_setting below fits the box to the card.
  const std::string zumi = base + "_選択済み";
  box(zumi, layer_no_s::sentaku_zumi, 10);
  kekka.sentaku_ZUMi_pic_name = zumi;
  kekka.pic_name_list.push_back(zumi);
  part(oya, zumi, 0);

  zahyou_setting(kekka);
  return kekka;
}

void battele_card_print::card_iryoku_print(const std::string& roop_pic_name, int iryoku,
                                           const cls_db::card_db& one_card_db,
                                           platform::Color iryoku_col,
                                           cls::card_PIC_data& kekka) {
  // Deleted before the test for a card without power, so that a redraw for such a card leaves no
  // old digits behind.
  pic::del(roop_pic_name);
  // The table row decides this, not the iryoku argument, so a calculated power cannot make a
  // number appear on such a card.
  if (one_card_db.iryoku == -111) return;  // a card without power
  const bool kihon = same_col(iryoku_col, kihon_col);
  picture::suti_print(roop_pic_name, num(iryoku), layer_no_s::suuti, "UI_MINI",
                      kihon ? "" : "255_255_255＆3");
  pic::pic_name_list_ADD(kekka.pic_name_list, roop_pic_name);
  part(kekka.oya_pic_name, roop_pic_name, 0);
  pic::size(roop_pic_name, 60, 70, 0, 0);
  if (kihon) {
    pic::set wide;
    wide.itizi_type = 3;
    wide.x = 30;
    wide.y = 0;
    pic::size(roop_pic_name, wide);
  } else {
    pic::set tint;
    tint.itizi_type = 1;
    tint.col = iryoku_col;
    pic::color(roop_pic_name, tint);
  }
}

void battele_card_print::zahyou_setting(const cls::card_PIC_data& c) {
  const std::string& main = c.main_card_pic_name;
  if (!pic::chk(main)) return;
  if (pic::chk(c.kyori_pic_name)) place(c.kyori_pic_name, point(main, 2));
  // Placed before the power, which reads this icon's position below. In the other order the number
  // would lag one call behind a moving card.
  if (pic::chk(c.zokusei_pic_name)) place(c.zokusei_pic_name, point(main, 1));
  // The power sits on the attribute icon; a card without one keeps it at the icon's corner.
  if (pic::chk(c.iryoku_pic_name)) {
    place(c.iryoku_pic_name,
          pic::chk(c.zokusei_pic_name) ? point(c.zokusei_pic_name, 0) : point(main, 1));
  }
  if (pic::chk(c.sentaku_ZUMi_pic_name)) {
    place(c.sentaku_ZUMi_pic_name, point(main, 0));
    // Measured anew on each call, so the box also follows a card whose size is changing.
    const platform::Vec2 s = pic::get.size(main, 0, 1);
    pic::size(c.sentaku_ZUMi_pic_name, s.x + 5, s.y + 5, 0, 0);
  }
}

void battele_card_print::card_AUTO_awase(const cls::card_PIC_data& card_pic_data,
                                         float syori_sec) {
  if (!g::main_mono) {
    // No frame host (a bare test run): align once.
    zahyou_setting(card_pic_data);
    return;
  }
  g::main_mono->start(card_awase_ie(card_pic_data, syori_sec, 1));
}

// The record is taken by value because the routine lives on across frames, after the caller's own
// record may be gone.
platform::Routine battele_card_print::card_awase_ie(cls::card_PIC_data card_pic_data,
                                                    float syori_sec, int kasoku_OK_flag) {
  float keika = 0;
  const float end = syori_sec;
  // The card may be deleted between two frames, hence the check on every pass. Time is added
  // before aligning and tested after it: with 0.05 seconds and frames of 0.02, the sums 0.02, 0.04
  // and 0.06 give three alignments.
  for (;;) {
    if (!pic::chk(card_pic_data.main_card_pic_name)) co_return;
    keika += sub::deltaTime(kasoku_OK_flag);
    zahyou_setting(card_pic_data);
    if (keika > end) co_return;
    co_await platform::next_step;
  }
}

// Copies position and scale from the main picture, so call it once the card stands at its size.
// The name builds on the parent's ("c_親_カード") and so does not collide with the card image "c_カード".
// Being in the moving list too, the overlay travels with the body.
void battele_card_print::add_break(cls::card_PIC_data& c, int type) {
  const platform::Vec2 at = point(c.main_card_pic_name, 7);
  const platform::Vec3 s = pic::get.bairitu100(c.main_card_pic_name, 1);
  const std::string name = c.oya_pic_name + "_カード";
  picture::print(name,
                 type == 1 ? "asset/pic/card_pic/フォルダ禁止" : "asset/pic/card_pic/カード破損状態",
                 layer_no_s::break_pic);
  c.pic_name_list.push_back(name);
  c.card_idou_pic_name_list.push_back(name);
  part(c.oya_pic_name, name, 7);
  place(name, at);
  pic::size(name, s.x, s.y, 0, 0);
}

// The record keeps both names; later alignments find no such pictures and skip them.
void battele_card_print::zokusei_del(const cls::card_PIC_data& c) {
  pic::del(c.zokusei_pic_name);
  pic::del(c.iryoku_pic_name);
}

// The dark flag matters for three words only: "赤" becomes "紫赤" with yami_flag 1, while "黄" and "黒"
// give the same icon either way. print takes the empty result as no icon.
std::string battele_card_print::zokusei_pic_path(int zokusei_id, int yami_flag) {
  const std::string word = b_c::zokusei_STR_id(zokusei_id);
  const bool yami = yami_flag > 0;
  if (word == "赤") return kIcon + (yami ? "紫赤" : "赤");
  if (word == "緑") return kIcon + (yami ? "紫緑" : "緑");
  if (word == "青") return kIcon + (yami ? "紫青" : "青");
  if (word == "黄") return kIcon + "黄";
  if (word == "黒") return kIcon + "紫";
  return "";
}

std::string battele_card_print::zokusei_str_print(int main_zokusei) {
  const cls_db::zokusei_db* row = DB_tuika::zokusei_db_dic.find(main_zokusei);
  if (!row) return "";
  auto mark = [](int id) { return "<?icon>" + b_c::zokusei_STR_id(id) + "属性<?>"; };
  std::string text;
  // A negative zyakuten_ID selects the text without a weakness, so no weakness mark is built from
  // it. The attribute's own mark is filled in after both branches.
  if (row->zyakuten_ID < 0) {
    text = mzb::text("属性_説明_弱点無し");
  } else {
    text = mzb::text("属性_説明");
    str::tikan_true(text, "＃弱点属性＃", mark(row->zyakuten_ID));
  }
  str::tikan_true(text, "＃属性＃", mark(main_zokusei));
  return text;
}

}  // namespace grotto
