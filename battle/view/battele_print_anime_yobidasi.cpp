// The "アニメ" command's hand-over to the animation sets. Until the sets are played here, it
// writes one debug line naming the set and starts nothing, so the log goes on at once.

#include "battle/rules/battele_print_logzikkou_bunki.hpp"
#include "battle/view/battele_print.hpp"
#include "core/d.hpp"

namespace grotto {

void battele_print::anime_zikkou(battele_print_logzikkou_bunki&,
                                 const cls::battele::ensyutu_data& one_ensyutu) {
  d::b("あにめええ：" + one_ensyutu.get_data("名前"));
}

}  // namespace grotto
