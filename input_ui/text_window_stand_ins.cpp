#include "input_ui/text_window_stand_ins.hpp"

namespace grotto::text_window_stand_in {

namespace pic {

cansel_botn_cls cansel_botn(const std::string& /*pic_name_kiso*/, int /*layer_no_kiso*/,
                            platform::Vec2 /*zahyou_kiso*/, int /*pivot*/,
                            const std::string& /*btn_kekka*/) {
  return {};
}

}  // namespace pic

}  // namespace grotto::text_window_stand_in
