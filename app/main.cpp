#include "platform/runtime/build_info.hpp"

#include <cstdio>

int main() {
  std::printf("%.*s\n", static_cast<int>(grotto::platform::program_name().size()),
              grotto::platform::program_name().data());
  return 0;
}
