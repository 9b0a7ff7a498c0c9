// battele_step_syori::sentou_syori_zikkou, the card processing runner: every action of a card
// in a step, and every fixed piece of staging, is an entry of "戦闘行動" run here for one side.

#include <string>

#include "battle/rules/battele.hpp"
#include "battle/rules/battele_step_syori.hpp"
#include "battle/rules/battele_syori_kouka.hpp"
#include "core/d.hpp"
#include "data/db.hpp"
#include "derived_tables/DB_tuika.hpp"

namespace grotto {

platform::Task<void> battele_step_syori::sentou_syori_zikkou(
    int zinei, std::string sentou_syori_name, std::optional<sub::str_dic> tuika_hensu) {
  if (hooks.zikkou) hooks.zikkou(zinei, sentou_syori_name, tuika_hensu ? &*tuika_hensu : nullptr);
  // 1. The acting combatant: the side's first position.
  const std::vector<int>* positions = bt->zinei_chara_list.find(zinei);
  const int iti = positions && !positions->empty() ? positions->front() : zinei;
  const auto chara = bt->get_chara(iti);
  // 2. The run record.
  cls::battele_syori_data syori_data;
  syori_data.zibun_sentou_iti = iti;
  syori_data.zinei = zinei;
  syori_data.step_iti = step_iti;
  const std::size_t side = static_cast<std::size_t>(zinei);
  syori_data.card_id = zinei >= 0 && side < card_id_list.size() ? card_id_list[side] : -1;
  // 3.-4. The entry.
  if (d::debag_flag == 1) {
    d::b("処理DB名義(" + std::to_string(zinei) + ")：" + sentou_syori_name);
  }
  const DB_tuika::sentou_syori_data* entry = DB_tuika::sentou_syori_dic.find(sentou_syori_name);
  if (!entry) {
    if (d::debag_flag == 1) {
      d::b("戦闘処理予備脱脂エラー:処理DB名義(" + std::to_string(zinei) + ")：「" +
           sentou_syori_name + "」");
    }
    co_return;
  }
  // 5.-7. The interpreter and its variables.
  battele_syori_kouka kouka;
  kouka.bt_syori = bt->bt_syori.get();
  static const sub::str_dic nothing;
  kouka.hensu_dic_setting(
      zinei >= 0 && side < card_hensu_dic_list.size() ? card_hensu_dic_list[side] : nothing,
      sentou_syori_name);
  kouka.hensu_dic_adding(tuika_hensu ? &*tuika_hensu : nullptr);
  sub::hensu_DIC_touroku(kouka.hensu_dic, "モーション乱数", chara->one_step_status.motion_ran_su);
  // 8. The run.
  const int card_id = syori_data.card_id;
  co_await kouka.main(std::move(syori_data), entry->main_syori);
  // 9. The darkness seed, after every completed run.
  if (card_id >= 0 && db::data("カード", card_id, "名義") == "闇種") bt->yami_tane_finisi = 1;
}

}  // namespace grotto
