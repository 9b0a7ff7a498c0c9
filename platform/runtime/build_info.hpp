#pragma once

#include <string_view>

namespace grotto::platform {

// Name of the program as shown in the window title and the log banner.
std::string_view program_name();

}  // namespace grotto::platform
