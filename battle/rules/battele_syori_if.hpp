#pragma once

// battele_syori_if: the condition of an effect script's IF command. The condition is a name:
// "ラストモーション" holds when the variant of the motion named after "＠" that the combatant's
// variant number selects is the last motion it played (false without a picture record); any
// other name holds when the run's variable of that name reads above 0 (a missing one is false).
// There are no comparison operators: a text such as "HP>10" is just a variable name.

#include "core/sub.hpp"
#include "data/cls.hpp"

namespace grotto {

class battele;
class battele_syori;

class battele_syori_if {
 public:
  battele* bt = nullptr;
  battele_syori* bt_syori = nullptr;

  // 1 when the IF command's condition holds, else 0.
  int main(const cls::battele_syori_data& syori_data,
           const cls::battele_syori_NAIYOU::ONE_syori& one_syori, const sub::str_dic& hensu_dic);
};

}  // namespace grotto
