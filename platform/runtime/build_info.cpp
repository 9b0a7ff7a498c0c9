/*
 * Returns a view of a string literal, valid for the whole run.
 */
#include "platform/runtime/build_info.hpp"

namespace grotto::platform {

std::string_view program_name() {
  return "Grotto";
}

}  // namespace grotto::platform
