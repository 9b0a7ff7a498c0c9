#pragma once

// What the tests of the whole scenario demo share: the folder of the built executable (its
// staged resources and bundles lie beside it) and the error lines the demo writes on purpose.

#include <string>

namespace grotto::testing {

inline std::string exe_folder() {
  std::string path = GROTTO_EXE;
  return path.substr(0, path.rfind('/'));
}

// The engine logs the scene starts, calls and moves and the closing fade as errors.
inline bool demo_error_on_purpose(const std::string& line) {
  for (const char* start : {"実行開始：", "読み込みシーン大元::", "読みdddddd::",
                            "しゅうりょうしょり", "背景だーた大元:::", "立ち絵データ:::"}) {
    if (line.find(start) != std::string::npos) return true;
  }
  return false;
}

}  // namespace grotto::testing
