/*
 * Sets up a battle's helper objects, then looks up combatants, decides the winner and collects the
 * turn log. The constructor hands the helpers this object's address, so they must not use it after
 * the battle is gone. The decision reaches each side's combatant through its position list and
 * get_chara.
 */
#include "battle/rules/battele.hpp"

#include "battle/rules/battele_print_base.hpp"
#include "battle/rules/battele_print_bunki.hpp"
#include "battle/rules/battele_syori.hpp"
#include "battle/rules/battele_transcript.hpp"
#include "core/d.hpp"
#include "picture/pic.hpp"
#include "picture/pic_get.hpp"

namespace grotto {

battele::battele() {
  zinei_chara_list[0] = {};
  zinei_chara_list[1] = {};
  pt = battele_print_base::make("00戦闘ピクチャ", pic::get.max_layer() + 10);
  pt->bt = this;
  bt_syori = std::make_shared<battele_syori>(this);
  pt_bunki = std::make_shared<battele_print_bunki>(this);
  // A plain pointer that does not own; pt must exist before this line and keeps the object alive.
  pt_bunki->pt = pt.get();
  syoki_chara.bt = this;
}

battele::~battele() = default;

std::shared_ptr<cls::battele::chara> battele::get_chara(int sentou_iti) const {
  if (sentou_iti < 0 || static_cast<std::size_t>(sentou_iti) >= chara_data_list.size()) {
    throw std::out_of_range("no combatant at battle position " + std::to_string(sentou_iti));
  }
  return chara_data_list[static_cast<std::size_t>(sentou_iti)];
}

int battele::syouhai_hantei() {
  d::b("勝敗判定！！");
  // Cleared on every call, so -1 comes back when neither side is beaten.
  syouri_zinei = -1;
  haiboku_zinei = -1;
  for (int zinei : {0, 1}) {
    const std::vector<int>* positions = zinei_chara_list.find(zinei);
    if (!positions || positions->empty()) continue;
    // Only the first position of each side decides; others in the list are not looked at.
    const cls::battele::chara& chara = *get_chara(positions->front());
    const int other = zinei == 0 ? 1 : 0;
    if (yami_ARI_flag == 1 && chara.status.yami_flag == 0 && chara.status.yami_suti >= 100) {
      yami_finisi = 1;
      syouri_zinei = other;
      haiboku_zinei = zinei;
    }
    // Side 1 is checked last and overwrites side 0's result: with both at 0 hp, side 0 wins.
    if (chara.status.hp <= 0) {
      syouri_zinei = other;
      haiboku_zinei = zinei;
      if (zinei == 1) break;
    }
  }
  if (d::debag_flag == 1) d::b("勝敗判定！！ けっていじねい：" + std::to_string(syouri_zinei));
  return syouri_zinei;
}

void battele::log_touroku(const std::vector<std::string>& ensyutu_log) {
  std::vector<std::string>& turn_log = battele_ensyutu_log[now_turn];
  turn_log.insert(turn_log.end(), ensyutu_log.begin(), ensyutu_log.end());
}

}  // namespace grotto
