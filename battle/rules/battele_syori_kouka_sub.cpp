/*
 * Carries out the effects that change HP, distance, statuses and folder cards. A typical operation
 * finds its combatants through the running interpreter, changes the state first and then describes
 * the outcome to the log writer. The run's variables link commands to one another: heals read
 * their amount from them, while damage and knockback leave their results there. Damage also feeds
 * the turn's totals, from which the absorbing heal later takes its amount. Operations that belong
 * to a run need kobetu_bunki and its interpreter set beforehand; the dark-card change works with
 * bt alone.
 */
#include "battle/rules/battele_syori_kouka_sub.hpp"

#include <algorithm>
#include <cstdint>
#include <string_view>

#include "battle/rules/b_c_rules.hpp"
#include "battle/rules/battele.hpp"
#include "battle/rules/battele_print_bunki.hpp"
#include "battle/rules/battele_syori_kouka.hpp"
#include "battle/rules/battele_syori_kouka_bunki_kobetu.hpp"
#include "battle/rules/battele_syori_kouka_hikisu.hpp"
#include "battle/rules/battele_zyoutai.hpp"
#include "core/d.hpp"
#include "core/str.hpp"
#include "data/db.hpp"
#include "derived_tables/DB_tuika.hpp"
#include "platform/text/number_format.hpp"

namespace grotto {

namespace {

using namespace kouka_hikisu;
using chara = cls::battele::chara;

// The flag is tested here, so callers build the text even when debugging is off.
void debug(const std::string& text) {
  if (d::debag_flag == 1) d::b(text);
}

// The folder card a step card names; null when the step, folder or card is outside the lists.
chara::foloder_data::card_data* step_card_of(chara& c, int step_iti) {
  // Negative positions are refused before the casts to an unsigned type, and each index is checked
  // before the next list is read through it.
  if (step_iti < 0 || static_cast<std::size_t>(step_iti) >= c.step_card.size()) return nullptr;
  const chara::step_card_data& s = c.step_card[static_cast<std::size_t>(step_iti)];
  if (s.folder_iti < 0 || static_cast<std::size_t>(s.folder_iti) >= c.folder.size()) return nullptr;
  auto& list = c.folder[static_cast<std::size_t>(s.folder_iti)].card_data_list;
  if (!list || s.card_iti < 0 || static_cast<std::size_t>(s.card_iti) >= list->size())
    return nullptr;
  // Points into the folder's own list: changes reach the folder, and the pointer holds only until
  // that list is resized.
  return &(*list)[static_cast<std::size_t>(s.card_iti)];
}

void total_kasan(sub::str_dic& dic, const std::string& name, int amount) {
  sub::hensu_KASAN(dic, name, amount);
}

}  // namespace

sub::str_dic& battele_syori_kouka_sub::hensu_dic() {
  // A reference to the interpreter's own dictionary, so what is written here is seen by the later
  // commands of the run. Needs kobetu_bunki to be set.
  return kobetu_bunki->bt_syori_kouka->hensu_dic;
}

void battele_syori_kouka_sub::damegi_syori(cls::battele_syori_data& syori_data) {
  // Besides handling runs without a card, this check is what allows the dark flag to be read near
  // the end without testing the lookup again.
  if (!DB_tuika::card_db_dic.find(syori_data.card_id)) {
    debug("ダメージ処理：カードがない(" + std::to_string(syori_data.card_id) + ")");
    return;
  }
  battele_syori_kouka& kouka = *kobetu_bunki->bt_syori_kouka;
  const auto attacker = bt->get_chara(syori_data.zibun_sentou_iti);
  const auto defender = bt->get_chara(kouka.taisyou_iti(syori_data));
  // 2. The damage, kept in the run's "ダメージ計算".
  const int power =
      b_c::DaMEGI_keisan(syori_data.card_id, attacker.get(), syori_data.step_iti, defender.get())
          .iryoku;
  // The power goes through the run's dictionary and is read back, so HP, message and totals use
  // the value that the script can see under this name.
  sub::hensu_DIC_touroku(hensu_dic(), "ダメージ計算", power);
  const int d = str::str_int(hensu_dic()["ダメージ計算"]);
  // 3. HP.
  const int old = defender->status.hp;
  // The subtraction is done in 64 bits so that extreme values cannot overflow, and HP stops at 0.
  // With 30 HP and 45 damage HP becomes 0, yet the message and the totals still show 45.
  defender->status.hp = static_cast<int>(std::max<std::int64_t>(0, std::int64_t{old} - d));
  // 4. Staging.
  battele_print_bunki& w = *bt->pt_bunki;
  w.hp_henkou(*defender, old, defender->status.hp, 1.5f);
  w.chara_msg_damegi(defender->sentou_iti, platform::number_text(d), "");
  w.chara_color(defender->sentou_iti, "255_0_0", 1, 0);
  w.hitto_gamen_effect(attacker->sentou_iti,
                       sub::GET_hensu_dic(hensu_dic(), "ヒット画面エフェクトカラー", ""), 2, 0);
  // 5. Totals of damage to the other side.
  const int s = attacker->zinei;
  // Damage within one side, including to oneself, changes HP and is staged but enters no total.
  if (defender->zinei == s) return;
  // Totals are keyed by the attacker's side. If side 0 deals 12, "合計ダメージ" and "合計ダメージ_0" rise by
  // 12 in both the turn and the battle variables.
  const std::string by_side = "合計ダメージ_" + std::to_string(s);
  for (sub::str_dic* dic : {&bt->now_trun_hensu_dic, &bt->battele_hensu_dic}) {
    total_kasan(*dic, "合計ダメージ", d);
    total_kasan(*dic, by_side, d);
  }
  if (DB_tuika::card_db_dic.find(syori_data.card_id)->yami_flag > 0) {
    total_kasan(bt->now_trun_hensu_dic, "闇ダメージ", d);
    // Keyed by the side that was hit, unlike the totals above, and kept for the turn only;
    // yaki_kyusyuu_kaihuku_syori reads this entry.
    total_kasan(bt->now_trun_hensu_dic, "受けた闇ダメージ_" + std::to_string(defender->zinei), d);
  }
}

void battele_syori_kouka_sub::nokkubakku(cls::battele_syori_data& syori_data) {
  const cls_db::card_db* card = DB_tuika::card_db_dic.find(syori_data.card_id);
  if (!card) {
    debug("ノックバック：カードがない(" + std::to_string(syori_data.card_id) + ")");
    return;
  }
  std::int64_t k = card->nock_back;
  // The skill is looked up only in step 0, since the step test comes first.
  if (syori_data.step_iti == 0 && b_c::skill_LV_GET(*syori_data.main_chara_data, "焦土").attayo) {
    k += 20;
  }
  // Only zero ends here; a negative value goes on and shortens the distance.
  if (k == 0) return;
  const auto target = bt->get_chara(kobetu_bunki->bt_syori_kouka->taisyou_iti(syori_data));
  // What is left up to distance 50. At distance 45 with knockback 10 the room is 5, so the target
  // moves 5 and ends at 50; at 50 or beyond nothing happens.
  const std::int64_t room = 50 - std::int64_t{target->status.kyori};
  if (room < 1) return;
  const int a = static_cast<int>(std::min(room, k));
  // The applied distance times ten as "x_y" text, so a move of 5 is stored as "50_0". The early
  // returns above leave the variable as it was.
  hensu_dic()["ノックバック計算"] =
      platform::number_text(static_cast<long long>(a) * 10) + "_" + platform::number_text(0);
  target->status.kyori += a;
}

void battele_syori_kouka_sub::zyoutai(const cls::battele_syori_NAIYOU::ONE_syori& one_syori,
                                      cls::battele_syori_data& syori_data) {
  const std::string_view text = one_syori.moto_str;
  // For "状態異常＿毒＆ターン3＆LV2" this is "毒＆ターン3＆LV2": the name ends at the first "＆", and the number
  // readers meet "3＆LV2" and "2". A missing turn count or level is 0.
  const std::string_view hikisu = after(text, "＿");
  const std::string name(before(hikisu, "＆"));
  // The name must match an entry of the status table; a negative id ends the command before any
  // combatant is touched.
  const int id = db::db_name_iti("状態異常", name);
  if (id < 0) {
    debug("エラー　状態名：" + name + " moto" + std::string(text));
    return;
  }
  const int trun =
      has(hikisu, "＆ターン") ? str::str_int(std::string(after(hikisu, "＆ターン"))) : 0;
  const int lv = has(hikisu, "＆LV") ? str::str_int(std::string(after(hikisu, "＆LV"))) : 0;
  const int iti = has(text, "＆対象") ? kobetu_bunki->bt_syori_kouka->taisyou_iti(syori_data)
                                      : syori_data.zibun_sentou_iti;
  chara& c = *bt->get_chara(iti);
  cls::zyoutai_data z;
  z.ID = id;
  z.TRUN = trun;
  z.LV = lv;
  // The grant comes before the recalculation so that the new status is already counted in it.
  battele_zyoutai::zyoutai_huyo_syori(c, z);
  battele_zyoutai::zyoutai_keisan(c);
  bt->pt_bunki->chara_msg_zyoutaiDB(iti, "状態異常", name, "表示名", 2, "",
                                    lv == 1 ? std::string() : platform::number_text(lv));
}

// Shared by both heals, which call it only with an amount above 0.
void battele_syori_kouka_sub::kaihuku(cls::battele_syori_data& syori_data, int h) {
  const auto target = bt->get_chara(kobetu_bunki->bt_syori_kouka->taisyou_iti(syori_data));
  const int old = target->status.hp;
  const std::int64_t raised = std::int64_t{old} + h;
  // The sum is formed in 64 bits and limited to 0 and the maximum; the inner max keeps the upper
  // bound from falling below the lower one, which std::clamp does not allow. With 90 of 100 HP and
  // a heal of 30, HP becomes 100 while the message shows 30.
  target->status.hp =
      static_cast<int>(std::clamp<std::int64_t>(raised, 0, std::max(0, target->status.max_hp)));
  battele_print_bunki& w = *bt->pt_bunki;
  w.hp_henkou(*target, old, target->status.hp, 1.5f);
  w.chara_msg_zyoutai(target->sentou_iti, platform::number_text(h), 1, "100_195_0");
  w.chara_color(target->sentou_iti, "100_195_0", 1, 0);
  // The totals count the amount, not the HP gained ("合計回復{side}" has no "_").
  const std::string by_side = "合計回復" + std::to_string(syori_data.main_chara_data->zinei);
  for (sub::str_dic* dic : {&bt->now_trun_hensu_dic, &bt->battele_hensu_dic}) {
    total_kasan(*dic, "合計回復", h);
    total_kasan(*dic, by_side, h);
  }
}

void battele_syori_kouka_sub::kaihuku_syori(cls::battele_syori_data& syori_data) {
  // A missing variable reads as empty text; an amount of 0 or less ends without message or totals.
  const int h = str::str_int(sub::GET_hensu_dic(hensu_dic(), "HP回復", ""));
  if (h > 0) kaihuku(syori_data, h);
}

void battele_syori_kouka_sub::yaki_kyusyuu_kaihuku_syori(cls::battele_syori_data& syori_data) {
  // The amount is what damegi_syori added up this turn for the own side. It is read without being
  // reset.
  const int h = str::str_int(sub::GET_hensu_dic(
      bt->now_trun_hensu_dic,
      "受けた闇ダメージ_" + std::to_string(syori_data.main_chara_data->zinei), ""));
  debug("闇HPかいふくしょり：" + std::to_string(h));
  if (h > 0) kaihuku(syori_data, h);
}

void battele_syori_kouka_sub::card_hakai(cls::battele_syori_data& syori_data) {
  const auto target = bt->get_chara(kobetu_bunki->bt_syori_kouka->taisyou_iti(syori_data));
  // Once this check passes, the step entry and the folder card it names exist, so the entry can be
  // indexed directly below.
  if (!step_card_of(*target, syori_data.step_iti)) {
    debug("カード破壊：ステップ" + std::to_string(syori_data.step_iti) + "にカードがない");
    return;
  }
  const chara::step_card_data& s = target->step_card[static_cast<std::size_t>(syori_data.step_iti)];
  card_hakai(s.folder_iti, s.card_iti, *target, *bt, 0);
}

// Needs no run, only a position in the folder, and so checks both indexes itself. The card is
// marked but stays in its list, so step entries that point to later cards keep their meaning.
void battele_syori_kouka_sub::card_hakai(int folder_iti, int card_iti, chara& main_chara_data,
                                         battele& bt, int tykusyu_flag) {
  if (folder_iti < 0 || static_cast<std::size_t>(folder_iti) >= main_chara_data.folder.size()) {
    debug("カード破壊：フォルダがない(" + std::to_string(folder_iti) + ")");
    return;
  }
  auto& list = main_chara_data.folder[static_cast<std::size_t>(folder_iti)].card_data_list;
  if (!list || card_iti < 0 || static_cast<std::size_t>(card_iti) >= list->size()) {
    debug("カード破壊：カードがない(" + std::to_string(card_iti) + ")");
    return;
  }
  (*list)[static_cast<std::size_t>(card_iti)].card_break_flag = 1;
  bt.pt_bunki->chara_msg_zyoutaiDB(main_chara_data.sentou_iti, "戦闘文字",
                                   tykusyu_flag == 1 ? "カード破壊_焦土" : "カード破壊", "表示名",
                                   1, "255_0_0", "");
}

void battele_syori_kouka_sub::dolow(cls::battele_syori_data& syori_data,
                                    const std::string& dolow_type) {
  chara& own = *bt->get_chara(syori_data.zibun_sentou_iti);
  // A card in the step is required even for the types that serve every folder, because the step's
  // folder is read from it next.
  if (!step_card_of(own, syori_data.step_iti)) {
    debug("ドロー：ステップ" + std::to_string(syori_data.step_iti) + "にカードがない");
    return;
  }
  const int step_folder = own.step_card[static_cast<std::size_t>(syori_data.step_iti)].folder_iti;
  // Which folders and which draw-type text adds a card (twice for "第2" of the items).
  bool all_folders = true;
  // The text searched for in "ドロータイプ". "魔導士_ブラスト" and "魔導士_ブラストオール" share one key and differ in
  // reach: the first serves the folder of the step's card, the second all folders.
  std::string_view key;
  if (dolow_type == "剣士_アイテム") {
    key = "剣士_アイテム";
  } else if (dolow_type == "剣士_フレイム") {
    key = "剣士_フレイム";
  } else if (dolow_type == "魔導士_ブラスト") {
    key = "魔導士_ブラスト";
    all_folders = false;
  } else if (dolow_type == "魔導士_ブラストオール") {
    key = "魔導士_ブラスト";
  } else {
    debug("ドロー：知らないタイプ「" + dolow_type + "」");
    return;
  }
  for (std::size_t f = 0; f < own.folder.size(); ++f) {
    if (!all_folders && static_cast<int>(f) != step_folder) continue;
    if (!own.folder[f].card_data_list) continue;
    for (auto& card : *own.folder[f].card_data_list) {
      if (card.card_break_flag == 1) continue;
      // Read through the card's current id, so a card already turned dark is judged by its dark
      // card's draw type.
      const std::string type = db::data("カード", card.card_OOMOTO_DB_id, "ドロータイプ");
      if (type.empty() || !has(type, key)) continue;
      card.card_maisu += 1;
      // An item card of type "第2" gets two copies in all: a count of 1 becomes 3. The other draw
      // types add one.
      if (dolow_type == "剣士_アイテム" && has(type, "第2")) card.card_maisu += 1;
    }
  }
  // Written once after all folders, whatever number of cards was added.
  bt->pt_bunki->chara_msg_zyoutaiDB(kobetu_bunki->bt_syori_kouka->taisyou_iti(syori_data),
                                    "戦闘文字", "カードドロー", "表示名", 1, "100_195_0", "");
}

void battele_syori_kouka_sub::folder_yami_card_HENKA_ALLFODER(int sentou_iti) {
  chara& c = *bt->get_chara(sentou_iti);
  for (std::size_t f = 0; f < c.folder.size(); ++f) {
    folder_yami_card_HENKA(c, static_cast<int>(f));
  }
}

void battele_syori_kouka_sub::folder_yami_card_HENKA(chara& main_chara_data, int folder_iti) {
  if (folder_iti < 0 || static_cast<std::size_t>(folder_iti) >= main_chara_data.folder.size()) {
    return;
  }
  chara::foloder_data& folder = main_chara_data.folder[static_cast<std::size_t>(folder_iti)];
  // A combatant dark by nature counts as 100, whatever its darkness value says.
  const int y = main_chara_data.status.yami_flag > 0 ? 100 : main_chara_data.status.yami_suti;
  debug("やみちぇええく sutaaat：" + std::to_string(main_chara_data.status.yami_suti));
  debug("やみちぇええく：" + std::to_string(y));
  const cls_db::forder_db* record = DB_tuika::forder_db_dic.find(folder.floder_ID);
  if (!record || !folder.card_data_list) return;
  auto& cards = *folder.card_data_list;
  // Cards and folder record are matched by position, so both must keep the same order; the loop
  // stops at the shorter list.
  for (std::size_t i = 0; i < cards.size() && i < record->card_list.size(); ++i) {
    const cls_db::forder_db::card_data& f = record->card_list[i];
    // A slot changes when it has a dark card and a threshold of at least 1 and has not changed
    // yet. With threshold 40, darkness 39 does nothing and 40 changes the card.
    if (f.yami_card_id >= 1 && f.yami_suti >= 1 && cards[i].yami_card_flag <= 0 &&
        y >= f.yami_suti) {
      // Only identity and mark change; the count and the broken flag carry over. Nothing here
      // turns the card back when darkness falls, and the mark stops a second change.
      cards[i].card_OOMOTO_DB_id = f.yami_card_id;
      cards[i].yami_card_flag = 1;
    }
  }
}

}  // namespace grotto
