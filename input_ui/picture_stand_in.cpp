/*
 * Answers whether a named picture exists from the picture layer's table; an empty name never does.
 */
#include "input_ui/picture_stand_in.hpp"

#include "picture/picture.hpp"

namespace grotto::input_stand_in {

namespace pic {
bool chk(const std::string& pic_name) {
  return !pic_name.empty() && picture::pic_cach_list.contains(pic_name);
}
}  // namespace pic

}  // namespace grotto::input_stand_in
