#include "battle/ui/battele_player_sub.hpp"

namespace grotto {

platform::Task<void> battele_player_sub::tyuto_rial(battele&, std::string file_name) {
  yobidasi_kiroku.push_back(std::move(file_name));
  co_return;
}

}  // namespace grotto
