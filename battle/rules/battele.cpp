#include "battle/rules/battele.hpp"

#include "battle/rules/battele_print_base.hpp"
#include "battle/rules/battele_print_bunki.hpp"
#include "battle/rules/battele_syori.hpp"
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

void battele::log_touroku(const std::vector<std::string>& ensyutu_log) {
  std::vector<std::string>& turn_log = battele_ensyutu_log[now_turn];
  turn_log.insert(turn_log.end(), ensyutu_log.begin(), ensyutu_log.end());
}

}  // namespace grotto
