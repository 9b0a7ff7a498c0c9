/*
 * Draws the battle screen from named pictures, whose names are mostly filed in a dictionary with
 * one list per group. A backdrop or caption begins with list_new, which removes what its group
 * showed before, so drawing again replaces instead of piling up, and END walks the same dictionary
 * to clear the screen. Combatant records are made on demand by make_chara_pic; the status
 * functions then read picture names and positions from them. The captions start timed animations
 * and return without waiting. Background and captions work without bt, while the status and gauge
 * updates need it set.
 */
#include "battle/view/battele_print.hpp"

#include <cmath>

#include "battle/rules/b_c_rules.hpp"
#include "battle/rules/battele.hpp"
#include "battle/rules/battele_zyoutai.hpp"
#include "battle/view/battele_print_const.hpp"
#include "battle/view/battele_print_waku.hpp"
#include "battle/view/hp_gazi.hpp"
#include "core/d.hpp"
#include "core/str.hpp"
#include "core/sub.hpp"
#include "data/db.hpp"
#include "data/mzb.hpp"
#include "derived_tables/DB_tuika.hpp"
#include "picture/dorrow.hpp"
#include "picture/pic.hpp"
#include "picture/pic_layout.hpp"
#include "picture/picture.hpp"
#include "picture/picture_tokusyu_text.hpp"
#include "platform/text/number_format.hpp"
#include "sound/sound.hpp"

namespace grotto {

namespace {

std::string num(int n) { return platform::number_text(static_cast<double>(n)); }

platform::Vec2 xy(platform::Vec3 v) { return {v.x, v.y}; }

// The point of a picture at a pivot, with its temporary offsets.
platform::Vec2 point(const std::string& name, int pivot) {
  return xy(pic::get.zahyou(name, pivot, 0, 0, 0, 1));
}

void place(const std::string& name, float x, float y) { pic::idou(name, x, y, 0, 0, 0); }
void scale(const std::string& name, float percent) { pic::size(name, percent, percent, 0, 0); }

}  // namespace

battele_print::battele_print(const std::string& pic_name_main, int layer_no_main)
    : battele_print_base(pic_name_main, layer_no_main) {
  battele_print_waku::add_templates();
  // The companions keep this object's address, so the screen must stay where it was built and not
  // be copied or moved. syori.pt is still null while start_UP runs, so nothing called from there
  // may go through it.
  pt_kiso.pt = this;
  zikkou_sub.pt = this;
  pt_sub.pt = this;
  pt_kiso.start_UP();
  syori.pt = this;
}

// A stub in ran_for_tests replaces every draw made here, which makes the phase caption repeatable.
int battele_print::ran(int min, int max) {
  if (ran_for_tests) return ran_for_tests(min, max);
  return sub::ran(min, max);
}

void battele_print::dic_chk(const std::string& name) {
  // Inserts only when the name is missing; overwriting would lose the names of pictures still on
  // screen, and END could no longer delete them.
  if (!pic_name_list_dic.find(name)) pic_name_list_dic.insert_or_assign(name, {});
}

// Returns a reference into the dictionary, so names pushed by the caller are filed at once and
// found by the next list_new or END.
std::vector<std::string>& battele_print::list_new(const std::string& name) {
  dic_chk(name);
  std::vector<std::string>& list = *pic_name_list_dic.find(name);
  pic::del(list);
  list = {};
  return list;
}

void battele_print::END() {
  // The text loops are stopped first, so that they do not go on working with pictures deleted
  // below.
  zikkou_sub.chara_msg_col_END();
  for (auto& [name, list] : pic_name_list_dic) pic::del(list);
  pic_name_list_dic = {};
  // The step-card pictures are reached through the combatants and not the dictionary. Without a
  // battle there are none to look for; a side without combatants is passed over.
  if (!bt) return;
  for (int zinei : {0, 1}) {
    const std::vector<int>* positions = bt->zinei_chara_list.find(zinei);
    if (!positions || positions->empty()) continue;
    auto c = bt->get_chara(positions->front());
    if (c && c->chara_pic) pic::del(c->chara_pic->step_card.pic_name_list);
  }
}

//---------------------------------------------------------------------------------------------
// Combatant records
//---------------------------------------------------------------------------------------------

void battele_print::make_chara_pic(cls::battele::chara& c) {
  // An existing record is left alone, so callers may call this freely without losing names, gauges
  // or positions already stored in it.
  if (c.chara_pic) return;
  c.chara_pic = std::make_shared<cls::battele::chara::chara_pic_cls>();
  auto& k = c.chara_pic->pic_kihon;
  const std::string p = num(c.sentou_iti);
  k.chara.pic_list_name = battele_print_const::pic_name::chara + "_" + p;
  k.chara.pic_name_kihon = pic_name_kiso + "_" + k.chara.pic_list_name;
  // Each further position lies 20 layers lower: position 0 gets the base plus 1200, position 3 the
  // base plus 1140.
  k.chara.layer_no_kihon = layer_no_kiso - 20 * c.sentou_iti + 1200;
  k.stats.pic_list_name = battele_print_const::pic_name::chara_kiso + "_" + p;
  k.stats.pic_name_kihon = pic_name_kiso + "_" + k.stats.pic_list_name + "_ステータス_";
  k.stats.layer_no_kihon = layer_no_kiso + battele_print_const::layer_no_s::status;
  c.chara_pic->status_pic.zyoutai_str_pic_name = k.stats.pic_name_kihon + "_状態異常";
  // Only the character's list is registered here; zyoutai_print makes sure of the status list
  // itself.
  dic_chk(k.chara.pic_list_name);
}

void battele_print::get_data_chara_motion_gura(cls::battele::chara& c) {
  if (!c.chara_pic) make_chara_pic(c);
  // For a class the table lacks, the record still exists afterwards but its two motion fields keep
  // their earlier values.
  const DB_tuika::class_db_data* cd = DB_tuika::class_db_data_dic.find(c.status.class_id);
  if (!cd) {
    d::b("クラスデータがない：" + num(c.status.class_id));
    return;
  }
  c.chara_pic->main_sotai_name = cd->main_sotai_name;
  c.chara_pic->chara_stotai_list = cd->chara_stotai_list;
}

void battele_print::chara_kiso_set(int sentou_iti) {
  pt_kiso.chara_kiso(sentou_iti);
  pt_kiso.chara_stuts_zahyou_get(sentou_iti);
  pt_kiso.status_kiso(sentou_iti);
}

// Sums the raises on each call, so removing an entry from kasan_layer_dic undoes its raise. A
// raise above 20 passes the next position: position 1 raised by 25 reaches 1205 and stands before
// position 0 at 1200.
int battele_print::chara_layer_no_GET(const cls::battele::chara::chara_pic_cls& chara_pic) {
  int layer = chara_pic.pic_kihon.chara.layer_no_kihon;
  for (const auto& [name, raise] : chara_pic.kasan_layer_dic) layer += raise;
  return layer;
}

//---------------------------------------------------------------------------------------------
// Background and step backdrops
//---------------------------------------------------------------------------------------------

void battele_print::haikei_print() {
  const std::string& K = pic_name_kiso;
  const int B = layer_no_kiso;
  std::vector<std::string>& L = list_new(K + "戦闘背景");
  const auto& z = battele_print_const::zahyou;

  const std::string main_name = K + "_0";
  picture::print(main_name, haikei_main, B);
  L.push_back(main_name);
  pic::pivot(main_name, 0);
  place(main_name, 640, 360);

  const std::string first = K + "_1";
  picture::print(first, haikei_asimoto, B);
  L.push_back(first);
  pic::pivot(first, 0);
  scale(first, 100);
  place(first, z.battele_zurasi_x, z.battele_zurasi_y + z.battele_chara_zurasi_y);

  // Three tiles on each side, joined edge to edge.
  int n = 2;
  // The first pass makes tiles _2 to _4 on one side, the second _5 to _7 on the other; n runs on
  // across both, so the names stay distinct. Each pass starts again from the middle tile.
  for (auto [from_pivot, own_pivot] : {std::pair{6, 8}, std::pair{8, 6}}) {
    std::string prev = first;
    for (int i = 0; i < 3; ++i, ++n) {
      // The edge is read from the previous tile after it was placed and scaled. Reading it earlier
      // would leave gaps or overlaps between the tiles.
      const platform::Vec2 at = point(prev, from_pivot);
      const std::string tile = K + "_" + num(n);
      picture::print(tile, haikei_asimoto, B);
      L.push_back(tile);
      pic::pivot(tile, own_pivot);
      place(tile, at.x, at.y);
      scale(tile, 100);
      prev = tile;
    }
  }

  const std::string back = K + "_8";
  dorrow::dorrow_set box;
  box.pivot = 0;
  box.x = 640;
  box.y = 360;
  box.size_x = 1280;
  box.size_y = 720;
  box.siten_col = box.syuten_col = {0, 0, 0, 1};
  // One layer below the background, so the black covering the whole 1280 by 720 area shows only
  // where nothing else is drawn.
  dorrow::pic_box(back, box, B - 1, 10);
  pic::color(back, 0, 0, 0, 0, 0, 0);
  pic::alpha(back, 255, 0, 0, 0);
  L.push_back(back);
}

void battele_print::haikei_STEP_print() {
  const int layer =
      layer_no_kiso + battele_sousa_layer_no_s::kasaage + battele_sousa_layer_no_s::STEP_bck;
  for (auto [side, path] : {std::pair<const char*, const char*>{"右", "asset/pic/battele/ステップ表示_migi"},
                            std::pair<const char*, const char*>{"左", "asset/pic/battele/ステップ表示_hidari"}}) {
    // The list key lacks the screen's base name, while the picture name has it.
    // haikei_STEP_print_END must build the same key to find the list.
    const std::string N = battele_print_const::pic_name::step_back + side;
    std::vector<std::string>& list = list_new(N);
    const std::string name = pic_name_kiso + N;
    picture::print(name, path, layer);
    list.push_back(name);
    place(name, 640, 360);
  }
}

void battele_print::haikei_STEP_print_END() {
  // list_new serves as the delete here: it removes the pictures and leaves an empty list ready for
  // the next drawing.
  for (const char* side : {"右", "左"}) list_new(battele_print_const::pic_name::step_back + side);
}

//---------------------------------------------------------------------------------------------
// Turn and phase captions
//---------------------------------------------------------------------------------------------

std::vector<cls::battele::eff_wait_data> battele_print::trun_hyouzi(int trun) {
  // Stays empty: the caption runs on its own timers and gives the caller nothing to wait for.
  std::vector<cls::battele::eff_wait_data> wait_list;
  const std::string& terop = battele_print_const::pic_name::terop;
  std::vector<std::string>& list = list_new(terop);
  std::vector<std::string> M;
  const int layer = layer_no_kiso + 2003;

  const std::string T = pic_name_kiso + terop + "_文字";
  picture::text_print(T, "TRUN " + num(trun), layer, 1, 0);
  list.push_back(T);
  M.push_back(T);
  pic::pivot(T, 0);
  place(T, 640, 420);
  scale(T, 300);
  pic::set slot;
  slot.itizi_type = 1;
  slot.x = -100;
  pic::idou(T, slot);
  // Read after the shift by -100, and point includes such temporary offsets. The key hint is
  // therefore set against the shifted caption and does not take part in its slide.
  const platform::Vec2 P = point(T, 3);

  // The hint on the skip key is left out when andoro_flag is positive.
  if (d::andoro_flag <= 0) {
    const std::string E = pic_name_kiso + terop + "_setumei";
    picture::text_print(E, mzb::text("スキップキー説明"), layer, 1, 0);
    pic::pivot(E, 1);
    list.push_back(E);
    M.push_back(E);
    place(E, P.x, P.y);
    scale(E, 100);
  }

  pic::set in;
  in.itizi_type = 1;
  in.syori_sec = 0.5;
  in.kasoku_dic_titile = kasoku_dic_titile;
  pic::idou(T, in);
  // One record is used for two calls: -255 first hides the caption, then 0 over half a second
  // brings it back while the caption slides in.
  pic::set fade;
  fade.itizi_type = 1;
  fade.A = -255;
  fade.kasoku_dic_titile = kasoku_dic_titile;
  pic::alpha(T, fade);
  fade.A = 0;
  fade.syori_sec = 0.5;
  pic::alpha(T, fade);
  // Both closing moves copy the half-second length and start at 1.5 seconds, so the caption has
  // gone by 2.0. The hint fades with it, as M holds both names. The deletion at 3 seconds comes
  // after that.
  pic::set on = in;
  on.x = 100;
  on.delay_sec = 1.5;
  pic::idou(T, on);
  pic::set out = fade;
  out.A = -255;
  out.delay_sec = 1.5;
  pic::alpha(M, out);
  pic::del(M, 3, 0);  // not shortened by acceleration
  return wait_list;
}

std::vector<cls::battele::eff_wait_data> battele_print::phase_change_ensyutu_battele() {
  std::vector<cls::battele::eff_wait_data> wait_list;
  const std::string& phaze = battele_print_const::pic_name::phaze;
  std::vector<std::string>& list = list_new(phaze);
  std::vector<std::string> M;
  const std::string F = pic_name_kiso + phaze;
  const int B = layer_no_kiso;

  sound::se("戦闘_バトルフェーズ", "バトルターンスタート", 0, 0.01f);

  const std::string text = F + "_文字";
  picture::text_print(text, mzb::text("フェーズ演出_バトル開始"), B + 2013, 1, 0);
  list.push_back(text);
  M.push_back(text);
  pic::pivot(text, 0);
  place(text, 640, 360);
  scale(text, 300);

  const std::string ring = F + "_輪";
  picture::print(ring, "asset/pic/anime_pic/輪.png", B + 2013);
  list.push_back(ring);
  M.push_back(ring);
  place(ring, 640, 360);
  scale(ring, 5);
  // The ring grows for 1.5 seconds, and the two times of its fade (1.125 and 0.375) add up to the
  // same 1.5, so both end together.
  pic::size(ring, 90, 90, 1.5, 0);
  pic::alpha(ring, 0, 1.125, 0.375, 0);
  pic::color(ring, 0, 147, 200, 0, 0, 0);

  int layer = B + 2064;
  float a = 0;
  // At least 1, because 2 * step_su is a divisor below and a zero would make the remainder
  // undefined.
  const int step_su = bt ? std::max(bt->step_su, 1) : 1;
  for (int i = 0; i < 20; ++i, --layer) {
    // a is the box's flight angle and only grows. With draws from 0 to 45 the steps are 30 to 75
    // degrees, so the limit of 400 allows between 5 boxes (75 to 375) and 13 (30 to 390).
    a += 30 + ran(0, 45);
    if (a >= 400) break;
    // Kept when the side, its step or its card cannot be found, and also when there is no battle
    // at all.
    int zokusei_id = -11;
    if (bt) {
      const std::vector<int>* positions = bt->zinei_chara_list.find(i % 2);
      if (positions && !positions->empty()) {
        auto c = bt->get_chara(positions->front());
        // Boxes alternate between the sides and move to the next step after each pair. With three
        // steps, i = 0 to 5 gives 0, 0, 1, 1, 2, 2, and i = 6 starts again at 0.
        const std::size_t k = static_cast<std::size_t>((i % (2 * step_su)) / 2);
        // A step beyond the combatant's list, or one with a negative folder position, is skipped
        // before its card is read.
        if (k < c->step_card.size() && c->step_card[k].folder_iti >= 0) {
          const auto& sc = c->step_card[k];
          const auto& folder = c->folder.at(static_cast<std::size_t>(sc.folder_iti));
          if (folder.card_data_list) {
            const auto& card =
                folder.card_data_list->at(static_cast<std::size_t>(sc.card_iti));
            const cls_db::card_db* db = DB_tuika::card_db_dic.find(card.card_OOMOTO_DB_id);
            zokusei_id = db ? db->zokusei_id : -11;
          }
        }
      }
    }
    const std::string zokusei = b_c::zokusei_STR_id(zokusei_id);
    platform::Color col;
    if (zokusei == "赤") col = {230, 9, 30, 1};
    else if (zokusei == "緑") col = {6, 171, 0, 1};
    else if (zokusei == "青") col = {6, 47, 255, 1};
    else if (zokusei == "黄") col = {246, 203, 0, 1};
    else if (zokusei == "紫") col = {149, 20, 173, 1};
    else {
      // A box without a matching colour word uses three more draws, in the order red, green, blue.
      // A test stub must allow for them in its sequence.
      const float r = static_cast<float>(ran(0, 255));
      const float g = static_cast<float>(ran(0, 255));
      const float b = static_cast<float>(ran(0, 255));
      col = {r, g, b, 1};
    }
    const std::string box = F + "_箱" + num(i);
    picture::print(box, "asset/pic/anime_pic/立方体_グレー.png", layer);
    list.push_back(box);
    M.push_back(box);
    scale(box, 10);
    pic::color(box, col.r, col.g, col.b, 0, 0, 0);
    // 1400 is well beyond the 734 or so from the middle of the screen to a corner, so the box
    // heads out of view whatever its angle.
    const platform::Vec2 v = sub::kyori_kakudo_GETzahyou(1400, a);
    d::b("いどうさきざひょう；" + platform::number_text(v.x) + "," + platform::number_text(v.y));
    place(box, 640, 360);
    // Sets the box back by a tenth of its path, 140 against the direction of flight, before the
    // flight starts.
    pic::idou(box, -0.1f * v.x, -0.1f * v.y, 0, 0, 1);
    pic::set fly;
    fly.itizi_type = 1;
    fly.x = v.x;
    fly.y = v.y;
    // The flight is set for 3 seconds, but the box has faded at 1.5 and is deleted at 2, so it
    // never comes to rest on screen.
    fly.syori_sec = 3;
    pic::idou(box, fly);
    pic::rol(box, a, 0, 0, 0);
    pic::set fade;
    fade.A = 0;
    fade.syori_sec = 1.5;
    pic::alpha(box, fade);
  }
  pic::del(M, 2, 1);
  return wait_list;
}

//---------------------------------------------------------------------------------------------
// Status text, HP and darkness
//---------------------------------------------------------------------------------------------

std::string battele_print::zyoutai_text(const std::string& zyoutai_str) {
  // The list is first reduced to totals, so the text shows the summed conditions and not each
  // entry of the string.
  const auto totals = battele_zyoutai::zyoutai_keisan(battele_zyoutai::GET_zyoutai_list(zyoutai_str));
  std::string text;
  for (const auto& e : battele_zyoutai::zyoutai_print_get(totals, 0)) {
    const platform::Color col = str::color(db::data("状態異常", e.zyoutai_id, "カラー"));
    text += str::font_color(e.print_str, col);
    // A level is written only if the condition's row has an additional explanation and the level
    // is not 0. Level 2 adds a white "+2"; level -1 adds "-1" in blue, its sign coming from num.
    if (!db::data("状態異常", e.zyoutai_id, "追加説明").empty() && e.zyoutai_LV != 0) {
      if (e.zyoutai_LV > 0)
        text += str::font_color("+" + num(e.zyoutai_LV), 255, 255, 255);
      else
        text += str::font_color(num(e.zyoutai_LV), 0, 145, 255);
    }
    text += " ";
  }
  return text;
}

void battele_print::zyoutai_print(int sentou_iti, const std::string& zyoutai_str) {
  auto c = bt->get_chara(sentou_iti);
  // The record supplies the picture name used below, so it is made here if the combatant has none
  // yet.
  if (!c->chara_pic) make_chara_pic(*c);
  auto& cp = *c->chara_pic;
  const std::string& name = cp.status_pic.zyoutai_str_pic_name;
  picture::text_print(name, zyoutai_text(zyoutai_str), layer_no_kiso + 3000, 1, 0);
  // The list must exist before the next line dereferences the result of find.
  dic_chk(cp.pic_kihon.stats.pic_list_name);
  pic::pic_name_list_ADD(*pic_name_list_dic.find(cp.pic_kihon.stats.pic_list_name), name);
  const platform::Vec2* P = cp.status_pic.stetas_zahyou_dic.find("ステータス基本");
  // Without a stored status position the text is placed relative to the screen origin.
  const platform::Vec2 at = P ? *P : platform::Vec2{0, 0};
  // The two sides mirror each other: with a stored x of 600, side 1 gets its text at 495 and the
  // other side at 705, each with its own pivot.
  if (c->zinei == 1) {
    pic::pivot(name, 1);
    place(name, at.x - 105, at.y - 90);
  } else {
    pic::pivot(name, 2);
    place(name, at.x + 105, at.y - 90);
  }
  scale(name, 150);
}

// The gauge runs from the old to the new value over syori_sec, while the number changes at once. A
// combatant without a picture record is passed over, and one without a gauge object still gets its
// number.
void battele_print::HP_PIC_kousin(int sentou_iti, int MAX_hp, int moto_HP, int NOW_HP,
                                  float syori_sec) {
  auto c = bt->get_chara(sentou_iti);
  if (!c->chara_pic) return;
  auto& g = c->chara_pic->status_pic.hp_gaze_data;
  if (g.cls_hp_gazi) g.cls_hp_gazi->start(MAX_hp, moto_HP, NOW_HP, syori_sec);
  HP_suti_print(g, num(NOW_HP));
}

// The digits are a new picture each time, so pivot, place and size are applied again from the
// stored gauge data, which must be filled in beforehand.
void battele_print::HP_suti_print(
    cls::battele::chara::chara_pic_cls::status_pic_data::gaze_data& g, const std::string& suti) {
  pic::del(g.HP_mozi_pic);
  picture::suti_print(g.HP_mozi_pic, suti, g.HP_mozi_layer_no, "HP", "0_0_0");
  pic::pivot(g.HP_mozi_pic, g.HP_mozi_pivot);
  place(g.HP_mozi_pic, g.HP_mozi_zahyou.x, g.HP_mozi_zahyou.y);
  pic::size(g.HP_mozi_pic, g.HP_mozi_size.x, g.HP_mozi_size.y, 0, 0);
}

// Works like the HP update but moves only the gauge; no number is drawn for darkness here.
void battele_print::YAMI_PIC_kousin(int sentou_iti, int MAX_yami, int moto_yami, int NOW_yami,
                                    float syori_sec) {
  auto c = bt->get_chara(sentou_iti);
  if (!c->chara_pic) return;
  auto& g = c->chara_pic->status_pic.hp_gaze_data;
  if (g.cls_yami_gazi) g.cls_yami_gazi->start(MAX_yami, moto_yami, NOW_yami, syori_sec);
}

}  // namespace grotto
