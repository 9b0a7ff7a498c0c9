// The "アニメ" command's hand-over to the animation sets (battele_print_anime::anime_ensyutu):
// the set is played, and every process it starts registered with the executor, before this
// returns; its picture names join the executor's clean-up list.

#include "battle/rules/battele_print_logzikkou_bunki.hpp"
#include "battle/view/battele_print.hpp"
#include "battle/view/battele_print_anime.hpp"

namespace grotto {

void battele_print::anime_zikkou(battele_print_logzikkou_bunki& zikkou,
                                 const cls::battele::ensyutu_data& one_ensyutu) {
  battele_print_anime::anime_ensyutu(zikkou, one_ensyutu);
}

}  // namespace grotto
