#pragma once

// What the tests of the whole scenario demo share: the folder of the built executable (its
// staged resources and bundles lie beside it).

#include <string>

namespace grotto::testing {

inline std::string exe_folder() {
  std::string path = GROTTO_EXE;
  return path.substr(0, path.rfind('/'));
}

}  // namespace grotto::testing
