#pragma once

// Debugging pauses for developer tools and tests: they hold a flow until the tester gives the
// stop input.

#include <string>

#include "platform/runtime/task.hpp"

namespace grotto::key_end {

// Waits for "X" or "N" (on Android: andoro_w), logging the label first.
platform::Task<void> w(std::string aaaa);
// Waits for "超加速" of map set 1: "W" held, three fingers or two far apart.
platform::Task<void> andoro_w(std::string aaaa);

}  // namespace grotto::key_end
