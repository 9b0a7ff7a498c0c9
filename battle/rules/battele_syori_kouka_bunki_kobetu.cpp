/*
 * Carries out the effect commands that the interpreter's other handlers leave over, and deals
 * cards from a combatant's folders. main picks the effect by title and hands most of them to a
 * helper bound to the battle; darkness is worked out here from the run's variables. Drawing is
 * separate from the scripts: it tries the special draw first, then adds one weighted random card
 * per folder, favouring cards that had run out. For that it compares with the folder snapshot that
 * maiking_old_folder takes.
 */
#include "battle/rules/battele_syori_kouka_bunki_kobetu.hpp"

#include <algorithm>
#include <cstdint>
#include <string_view>
#include <vector>

#include "battle/rules/b_c_rules.hpp"
#include "battle/rules/battele.hpp"
#include "battle/rules/battele_print_bunki.hpp"
#include "battle/rules/battele_syori_kouka.hpp"
#include "battle/rules/battele_syori_kouka_hikisu.hpp"
#include "battle/rules/battele_syori_kouka_sub.hpp"
#include "core/d.hpp"
#include "core/str.hpp"
#include "data/db.hpp"
#include "derived_tables/DB_tuika.hpp"
#include "sound/sound.hpp"

namespace grotto {

namespace {

using namespace kouka_hikisu;
using chara = cls::battele::chara;

void debug(const std::string& text) {
  if (d::debag_flag == 1) d::b(text);
}

// Raises a darkness by amount, at most 100.
int yami_kasan(int yami, int amount) {
  // Added in 64 bits so that a huge amount cannot overflow before the limit applies: 95 + 10 gives
  // 100, 40 + 10 gives 50.
  return static_cast<int>(std::min<std::int64_t>(100, std::int64_t{yami} + amount));
}

}  // namespace

// Titles must match exactly. An unknown one changes nothing and shows only in the debug log.
void battele_syori_kouka_bunki_kobetu::main(const cls::battele_syori_NAIYOU::ONE_syori& one_syori,
                                            int, cls::battele_syori_data& syori_data,
                                            const std::string&) {
  const std::string& t = one_syori.titile;
  battele_syori_kouka_sub sub;
  sub.kobetu_bunki = this;
  // The helper works on this battle, so it is bound before a branch calls it.
  sub.bt = &bt_syori_kouka->bt();
  if (t == "ドロー") {
    sub.dolow(syori_data, std::string(after(one_syori.moto_str, "＿")));
  } else if (t == "ダメージ処理") {
    sub.damegi_syori(syori_data);
  } else if (t == "闇処理") {
    yami_syori(one_syori, syori_data);
  } else if (t == "回復処理") {
    sub.kaihuku_syori(syori_data);
  } else if (t == "カード破壊") {
    sub.card_hakai(syori_data);
  } else if (t == "闇吸収回復") {
    sub.yaki_kyusyuu_kaihuku_syori(syori_data);
  } else if (t == "ノックバック") {
    sub.nokkubakku(syori_data);
  } else if (t == "特別BGM") {
    sound::bgm_set set;
    set.DB_name = "ショタ覚醒_アップ";
    set.roop_flag = 1;
    set.feedin_sec = 0;
    set.saisei_time = 0;
    sound::bgm(set, "戦闘BGM");
  } else if (t == "状態異常") {
    sub.zyoutai(one_syori, syori_data);
  } else {
    debug("効果処理：知らない処理「" + t + "」");
  }
}

void battele_syori_kouka_bunki_kobetu::yami_syori(
    const cls::battele_syori_NAIYOU::ONE_syori& one_syori,
    const cls::battele_syori_data& syori_data) {
  battele& bt = bt_syori_kouka->bt();
  if (bt.yami_ARI_flag <= 0) return;
  const sub::str_dic& hensu = bt_syori_kouka->hensu_dic;
  // The amounts come from variables, not from the command's text, so they must be set before this
  // command runs.
  const int a = str::str_int(sub::GET_hensu_dic(hensu, "闇", ""));
  const int b = str::str_int(sub::GET_hensu_dic(hensu, "闇対象", ""));
  // Silences only the animation on the other side; the colour flash on the own combatant is shown
  // regardless.
  const bool quiet = has(one_syori.moto_str, "SE無し");
  battele_print_bunki& w = *bt.pt_bunki;
  chara& own = *bt.get_chara(syori_data.zibun_sentou_iti);
  // A combatant whose yami_flag is set gains no more darkness. The old value is kept because the
  // log entry needs both.
  if (a > 0 && own.status.yami_flag == 0) {
    const int old = own.status.yami_suti;
    own.status.yami_suti = yami_kasan(old, a);
    w.chara_color(own.sentou_iti, "255_0_255", 0.25f, 0);
    w.YAMI_henkou(own, old, own.status.yami_suti);
  }
  if (b > 0) {
    const int aite_zinei = own.zinei == 1 ? 0 : 1;
    const std::vector<int>* list = bt.zinei_chara_list.find(aite_zinei);
    // If no combatant is listed for that side, its number serves as the position.
    const int aite_iti = list && !list->empty() ? list->front() : aite_zinei;
    chara& other = *bt.get_chara(aite_iti);
    if (other.status.yami_flag == 0) {
      const int old = other.status.yami_suti;
      other.status.yami_suti = yami_kasan(old, b);
      if (!quiet) {
        const int ran = str::str_int(sub::GET_hensu_dic(hensu, "モーション乱数", ""));
        w.anime("闇処理", aite_iti, aite_iti, ran, std::string(after(one_syori.moto_str, "＆")));
      }
      w.YAMI_henkou(other, old, other.status.yami_suti);
    }
  }
}

void battele_syori_kouka_bunki_kobetu::dorow_folder_card(chara& main_chara_data,
                                                         sub::ran_seed* ran_seed) {
  // Runs first, so a card it adds already counts as held when list B is built below.
  tokusy_dolor(main_chara_data, ran_seed);
  for (std::size_t i = 0; i < main_chara_data.folder.size(); ++i) {
    chara::foloder_data& folder = main_chara_data.folder[i];
    // A stopped folder uses up one turn per call and draws nothing: a value of 2 skips two calls.
    if (folder.teisi_TRUN > 0) {
      folder.teisi_TRUN -= 1;
      continue;
    }
    const cls_db::forder_db* D = DB_tuika::forder_db_dic.find(folder.floder_ID);
    if (!D || !folder.card_data_list) {
      debug("ドロー：フォルダデータがない(" + std::to_string(folder.floder_ID) + ")");
      continue;
    }
    auto& cards = *folder.card_data_list;
    // Snapshots are matched by index. A folder without one leaves list A empty, so current counts
    // decide.
    const chara::foloder_data* old =
        i < main_chara_data.old_folder.size() ? &main_chara_data.old_folder[i] : nullptr;
    // The three lists, each entry 3 + ease times (a damaged ease cell cannot make them huge).
    std::vector<int> A, B, C;
    for (std::size_t j = 0; j < D->card_list.size() && j < cards.size(); ++j) {
      const auto& card = cards[j];
      if (card.card_break_flag == 1 || card.doro_siyasusa < 0) continue;
      // Entries act as weights: ease values 0 and 2 give 3 and 5 entries, so chances of 3/8 and
      // 5/8 within one list.
      const int times = 3 + std::min(card.doro_siyasusa, 1000);
      const bool zero_then = old && old->card_data_list && j < old->card_data_list->size() &&
                             (*old->card_data_list)[j].card_maisu <= 0;
      for (int n = 0; n < times; ++n) {
        if (zero_then) A.push_back(static_cast<int>(j));
        if (card.card_maisu <= 0) B.push_back(static_cast<int>(j));
        C.push_back(static_cast<int>(j));
      }
    }
    // Every card is broken or barred, so there is nothing to pick from, and the index range below
    // would be empty.
    if (C.empty()) continue;
    const std::vector<int>* from = &C;
    // Cards that were at zero in the snapshot come first, then cards at zero now, then all. With
    // counts {0, 2} now and {1, 2} before, A is empty and B holds only card 0, which is drawn for
    // certain. The flag is 1 when a zero list was used.
    if (!A.empty()) {
      from = &A;
      folder.zero_yusen_SInai_flag = 1;
    } else if (B.empty()) {
      folder.zero_yusen_SInai_flag = 0;
    } else {
      from = &B;
      folder.zero_yusen_SInai_flag = 1;
    }
    // One random number per folder that draws, in folder order; changing that order changes the
    // results for a given seed.
    const int r = sub::ran(0, static_cast<int>(from->size()) - 1, ran_seed);
    cards[static_cast<std::size_t>((*from)[static_cast<std::size_t>(r)])].card_maisu += 1;
  }
}

void battele_syori_kouka_bunki_kobetu::tokusy_dolor(chara& main_chara_data, sub::ran_seed*) {
  if (!b_c::skill_LV_GET(main_chara_data, "ショタ必殺").attayo) return;
  debug("しょｔどろーちぇっく！！");
  auto& flags = main_chara_data.status.tokusyu_flag_dic;
  for (const char* key : {"ショタ_剣士_蓄積", "ショタ_魔導士_蓄積"}) {
    if (!flags.find(key)) flags[key] = "0";
  }
  // Both counters must reach 2; 2 and 1 give nothing.
  if (str::str_int(flags["ショタ_剣士_蓄積"]) < 2 ||
      str::str_int(flags["ショタ_魔導士_蓄積"]) < 2) {
    return;
  }
  for (auto& folder : main_chara_data.folder) {
    if (!folder.card_data_list) continue;
    for (auto& card : *folder.card_data_list) {
      if (card.card_OOMOTO_DB_id < 0) continue;
      if (!has(db::data("カード", card.card_OOMOTO_DB_id, "ドロータイプ"), "ショタ必殺1")) continue;
      card.card_maisu += 1;
      // Reset only once a matching card is found, so the charge is kept otherwise. The return
      // limits this to one card per call.
      flags["ショタ_剣士_蓄積"] = "0";
      flags["ショタ_魔導士_蓄積"] = "0";
      return;
    }
  }
}

// dorow_folder_card compares by folder and card index, so the order must not change between this
// call and the draw.
void battele_syori_kouka_bunki_kobetu::maiking_old_folder(chara& main_chara_data) {
  std::vector<chara::foloder_data> copy;
  copy.reserve(main_chara_data.folder.size());
  for (const auto& folder : main_chara_data.folder) copy.emplace_back(&folder);
  main_chara_data.old_folder = std::move(copy);
}

}  // namespace grotto
