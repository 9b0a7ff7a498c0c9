/*
 * Builds the detail panel of a card or folder from named pictures, and composes the folder texts
 * that fill its two lower boxes when no card is given. The panel is first laid out around a local
 * origin, each part placed from the measured edges or heights of parts already drawn, so the order
 * of the rows matters. It is then wrapped in a back frame and shifted as a whole to the asked
 * point. No state is kept here between calls: the pictures are known only by the names under the
 * caller's prefix, which are handed back in the result.
 */
#include "battle/ui/battele_sousa_sub.hpp"

#include "battle/rules/battele.hpp"
#include "battle/view/battele_card_print.hpp"
#include "core/d.hpp"
#include "core/str.hpp"
#include "data/db.hpp"
#include "data/mzb.hpp"
#include "derived_tables/DB_tuika.hpp"
#include "input_ui/wakuwaku.hpp"
#include "picture/pic.hpp"
#include "picture/pic_get.hpp"
#include "picture/pic_layout.hpp"
#include "picture/picture.hpp"
#include "picture/picture_tokusyu_text.hpp"

namespace grotto {

namespace {

using platform::Vec2;

Vec2 ten(const std::string& name, int pivot) {
  const platform::Vec3 p = pic::get.zahyou(name, pivot, 0, 0, 0, 1);
  return {p.x, p.y};
}
float takasa(const std::string& name) { return pic::get.size(name, 0, 1).y; }

// A frame of type 10 on layer L + 2: pivot, top-left or pivot point at `at`, stretched to size.
void waku(const std::string& name, int L, int pivot, Vec2 at, Vec2 size) {
  picture::waku_print(name, L + battele_sousa_sub::layer_no_s::sub::waku, 10);
  pic::pivot(name, pivot);
  pic::idou(name, at.x, at.y, 0, 0, 0);
  pic::size(name, size.x, size.y, 0, 0);
}
// A text on layer L + 5 (created with pivot 1), then given `pivot` and placed at `at`.
void mozi(const std::string& name, const std::string& text, int L, int pivot, Vec2 at) {
  picture::text_print(name, text, L + battele_sousa_sub::layer_no_s::sub::mozi, 1, 0);
  pic::pivot(name, pivot);
  pic::idou(name, at.x, at.y, 0, 0, 0);
}
std::string suti(int v) { return str::ume(std::to_string(v), "99", " "); }

// An id of -1 gives an empty text, so the row's frame is still drawn but stays blank.
std::string card_cell(int card_id, const std::string& koumoku) {
  if (card_id < 0) return "";
  return db::data("カード", card_id, db::get_hyouzimei("カード", koumoku));
}

}  // namespace

battele_sousa_sub::syousai_setumei_pic_data battele_sousa_sub::card_setumei_print(
    int folder_id, int card_id, const std::string& pic_name_kihon, int layer_no_kihon,
    platform::Vec2 kihon_zahyou_hidariue, int zinei, battele* bt) {
  // Unknown ids become -1 before any lookup. A missing card together with a valid folder thus
  // turns into a folder panel: the card rows stay blank and the lower boxes show the folder's
  // skills and description.
  if (card_id >= 0 && !DB_tuika::card_db_dic.contains(card_id)) {
    d::b("カード説明：カードが存在しない ID " + std::to_string(card_id), 1);
    card_id = -1;
  }
  if (folder_id >= 0 && !DB_tuika::forder_db_dic.contains(folder_id)) {
    d::b("カード説明：フォルダが存在しない ID " + std::to_string(folder_id), 1);
    folder_id = -1;
  }
  const cls_db::card_db* card = card_id >= 0 ? DB_tuika::card_db_dic.find(card_id) : nullptr;
  const cls_db::forder_db* folder =
      folder_id >= 0 ? DB_tuika::forder_db_dic.find(folder_id) : nullptr;
  const std::string& P = pic_name_kihon;
  const int L = layer_no_kihon;
  std::vector<std::string> data, title;
  // Collects the names the back frame must enclose. It relies on the row's pictures ending in
  // exactly "_枠" and "_文字"; the two lower boxes use other endings and push their names by hand.
  auto row = [&](const std::string& r) {
    data.push_back(P + r + "_枠");
    data.push_back(P + r + "_文字");
  };

  // 1. Title: the folder's name.
  const std::string title_name = P + "_フォルダ名_文字";
  picture::text_print(title_name,
                      folder ? db::data("フォルダ", folder_id,
                                        db::get_hyouzimei("フォルダ", "表示名"))
                             : "",
                      L + layer_no_s::sub::mozi, 1, 0);
  pic::pivot(title_name, 0);
  pic::size(title_name, 120, 120, 0, 0);
  // The title is not positioned here; it goes into its own list, which ue_title_waku receives
  // apart from the rows.
  title.push_back(title_name);

  // 2. Name.
  waku(P + "_名前_枠", L, 1, {0, 0}, {200, 40});
  mozi(P + "_名前_文字", card_cell(card_id, "表示名"), L, 8,
       ten(P + "_名前_枠", 8) + Vec2{10, 0});
  row("_名前");
  // Heights are measured after drawing and summed with gaps of 5, and y falls going down. If the
  // frames measure 40, 40, 40 and 130, power and damage start at -45 and -90, the effect box at
  // -135 and the flavour box at -270.
  const float h1 = takasa(P + "_名前_枠");

  // 3. Power.
  waku(P + "_威力_枠", L, 1, {0, -(h1 + 5)}, {90, 40});
  pic::color(P + "_威力_枠", 230, 230, 0, 0, 0, 0);
  mozi(P + "_威力_文字", card ? mzb::text("威力_説明表示") + suti(card->iryoku) : "", L, 8,
       ten(P + "_威力_枠", 8) + Vec2{10, 0});
  row("_威力");
  const float h2 = takasa(P + "_威力_枠");

  // 4. Attribute, with its icon tags drawn.
  waku(P + "_属性_枠", L, 8, ten(P + "_威力_枠", 6) + Vec2{10, 0}, {150, 40});
  const std::string zokusei = P + "_属性_文字";
  // Printed directly instead of through mozi because the icon tags need text_print_icon; pivot and
  // position are therefore set by hand below.
  picture::text_print_icon(zokusei,
                           card ? battele_card_print::zokusei_str_print(card->zokusei_id) : "",
                           L + layer_no_s::sub::mozi, 0);
  pic::pivot(zokusei, 8);
  const Vec2 zokusei_at = ten(P + "_属性_枠", 8) + Vec2{10, 0};
  pic::idou(zokusei, zokusei_at.x, zokusei_at.y, 0, 0, 0);
  row("_属性");

  // 5. Range.
  waku(P + "_距離_枠", L, 8, ten(P + "_属性_枠", 6) + Vec2{10, 0}, {70, 40});
  // Only a kyori of 1 reads as 遠距離; every other value reads as 近接.
  mozi(P + "_距離_文字", card ? mzb::text(card->kyori == 1 ? "遠距離" : "近接") : "", L, 0,
       ten(P + "_距離_枠", 0));
  row("_距離");

  // 6. Damage.
  waku(P + "_ダメージ_枠", L, 1, {0, -(h1 + 5 + h2 + 5)}, {140, 40});
  pic::color(P + "_ダメージ_枠", 250, 0, 0, 0, 0, 0);
  mozi(P + "_ダメージ_文字", card ? mzb::text("ダメージ_説明表示") + suti(card->damegi) : "", L,
       8, ten(P + "_ダメージ_枠", 8) + Vec2{10, 0});
  row("_ダメージ");
  const float h3 = takasa(P + "_ダメージ_枠");

  // 7. Special effect: the card's text, or the folder's skills.
  const std::string kouka_waku = P + "_特殊効果_枠", kouka_title = P + "_特殊効果_タイトル";
  waku(kouka_waku, L, 1, {0, -(h1 + 5 + h2 + 5 + h3 + 5)}, {500, 130});
  mozi(kouka_title, mzb::text("特殊効果_説明"), L, 1, ten(kouka_waku, 1) + Vec2{10, -10});
  // Hangs 5 below the heading, so the heading must already be printed and placed.
  mozi(P + "_特殊効果_文字",
       card_id >= 0 ? card_cell(card_id, "説明")
                    : (folder ? foloder_setumei_SKILL_str(*folder) : ""),
       L, 1, ten(kouka_title, 4) + Vec2{0, -5});
  pic::size(P + "_特殊効果_文字", 90, 90, 0, 0);
  data.push_back(kouka_waku);
  data.push_back(kouka_title);
  data.push_back(P + "_特殊効果_文字");
  const float h4 = takasa(kouka_waku);

  // 8. Flavour: the card's, or the folder's description.
  const std::string flavour_waku = P + "_フレーバー_枠", flavour = P + "_フレーバー_タイトル";
  waku(flavour_waku, L, 1, {0, -(h1 + 5 + h2 + 5 + h3 + 5 + h4 + 5)}, {500, 100});
  // In spite of its ending this picture holds the flavour text itself; the box has no heading.
  mozi(flavour,
       card_id >= 0 ? card_cell(card_id, "フレーバー")
                    : (folder ? foloder_setumei_str(*folder, zinei, bt) : ""),
       L, 1, ten(flavour_waku, 1) + Vec2{10, -10});
  pic::size(flavour, 90, 90, 0, 0);
  data.push_back(flavour_waku);
  data.push_back(flavour);

  // 9. The back frame around data and title.
  wakuwaku::set waku_set;
  // Comes after all rows, because the frame is built from the finished lists of names.
  waku_set.waku_pic_name = P + "_後ろ枠";
  waku_set.DATA_pic_name_list = data;
  waku_set.TITILE_pic_name_list = title;
  waku_set.layer_no_kiso = L;
  wakuwaku::ue_title_waku(waku_set);

  // 10. The whole panel's top-left corner onto the asked point.
  syousai_setumei_pic_data kekka;
  kekka.waku_pic_name = waku_set.waku_pic_name;
  kekka.pic_name_list = waku_set.pic_name_list;
  // The move is relative: a corner measured at (-110, 60) and a target of (100, 600) shift every
  // picture by (210, 540), which keeps the layout intact.
  const platform::Vec3 hidariue = pic::get.zahyou(kekka.pic_name_list, 1);
  pic::idou(kekka.pic_name_list, kihon_zahyou_hidariue.x - hidariue.x,
            kihon_zahyou_hidariue.y - hidariue.y, 0, 0, 1);
  return kekka;
}

// The level stored with a skill does not affect the text. The result is empty when no skill can be
// shown, and otherwise ends with a line break.
std::string battele_sousa_sub::foloder_setumei_SKILL_str(const cls_db::forder_db& folder_data) {
  std::string kekka;
  for (const auto& [name, level] : folder_data.tokusyu_kouka_dic) {
    (void)level;
    const int iti = db::db_name_iti("フォルダ_スキル", name);
    // A negative row is logged as missing, while row 0 is passed over silently; only rows from 1
    // up can be listed.
    if (iti < 1) {
      if (iti < 0) d::b("フォルダスキル説明：スキルが存在しない「" + name + "」", 1);
      continue;
    }
    if (str::str_int(db::data("フォルダ_スキル", iti, "非表示フラグ")) > 0) continue;
    kekka += db::data("フォルダ_スキル", iti, db::get_hyouzimei("フォルダ_スキル", "表示名")) +
             ":" +
             db::data("フォルダ_スキル", iti, db::get_hyouzimei("フォルダ_スキル", "簡易説明")) +
             "\n";
  }
  return kekka;
}

std::string battele_sousa_sub::foloder_setumei_str(const cls_db::forder_db& folder_data,
                                                   int zinei, const battele* bt) {
  if (folder_data.folder_ID < 1) return "";
  const int id = folder_data.folder_ID;
  const std::string setumei = db::data("フォルダ", id, db::get_hyouzimei("フォルダ", "説明"));
  // The counters need a side and a battle, so without either, or for a folder with another 名義, the
  // plain description is the whole result.
  if (zinei < 0 || bt == nullptr || db::data("フォルダ", id, "名義") != tokusyu_folder_meigi)
    return setumei;
  std::string tuika = mzb::text(tokusyu_folder_tuika_text);
  std::string kensi, madousi;
  // The counters come from the side's first character. When the side has no character or a flag is
  // not set, the matching string stays empty.
  if (const std::vector<int>* iti = bt->zinei_chara_list.find(zinei); iti && !iti->empty()) {
    const auto chara = bt->get_chara(iti->front());
    const auto& flags = chara->status.tokusyu_flag_dic;
    if (const std::string* v = flags.find("ショタ_剣士_蓄積")) kensi = *v;
    if (const std::string* v = flags.find("ショタ_魔導士_蓄積")) madousi = *v;
  }
  // Going through str_int means a marker is replaced by a number whatever the flag holds: a flag
  // of "3" puts 3 in place of ＃剣士枚数＃.
  str::tikan(tuika, "＃剣士枚数＃", std::to_string(str::str_int(kensi)));
  str::tikan(tuika, "＃魔導士枚数＃", std::to_string(str::str_int(madousi)));
  return setumei + "\n" + tuika;
}

}  // namespace grotto
