#include "battle/rules/battele_print_base.hpp"

#include "battle/rules/battele_print_logzikkou_bunki.hpp"

namespace grotto {

battele_print_base::battele_print_base(const std::string& pic_name_main, int layer_no_main)
    : pic_name_kiso(pic_name_main), layer_no_kiso(layer_no_main) {}

std::shared_ptr<battele_print_base> battele_print_base::make(const std::string& pic_name_main,
                                                             int layer_no_main) {
  if (hooks.make) return hooks.make(pic_name_main, layer_no_main);
  return std::make_shared<battele_print_base>(pic_name_main, layer_no_main);
}

platform::Task<void> battele_print_base::ensyutu_syori(
    std::shared_ptr<battele_print_logzikkou_bunki>, cls::battele::ensyutu_data) {
  co_return;
}

}  // namespace grotto
