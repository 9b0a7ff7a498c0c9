#include "battle/rules/battele.hpp"

namespace grotto {

battele::battele() {
  zinei_chara_list[0] = {};
  zinei_chara_list[1] = {};
  syoki_chara.bt = this;
}

std::shared_ptr<cls::battele::chara> battele::get_chara(int sentou_iti) const {
  if (sentou_iti < 0 || static_cast<std::size_t>(sentou_iti) >= chara_data_list.size()) {
    throw std::out_of_range("no combatant at battle position " + std::to_string(sentou_iti));
  }
  return chara_data_list[static_cast<std::size_t>(sentou_iti)];
}

}  // namespace grotto
