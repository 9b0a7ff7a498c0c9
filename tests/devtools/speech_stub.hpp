#pragma once

// The stand-in speech program of the tests (speech_stub.sh beside this file) and its record:
// one line per start, "ARGC [ARG]...", in the order the starts were made (by process id).

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

namespace grotto::testing {

inline std::string speech_stub() {
  return std::string(std::getenv("GROTTO_SOURCE_DIR")) + "/tests/devtools/speech_stub.sh";
}

// The starts the stub recorded in `log_file`, without their process ids, oldest first.
inline std::vector<std::string> speech_starts(const std::string& log_file) {
  std::vector<std::pair<long, std::string>> lines;
  std::ifstream in(log_file);
  for (std::string line; std::getline(in, line);) {
    const std::size_t space = line.find(' ');
    lines.emplace_back(std::stol(line.substr(0, space)), line.substr(space + 1));
  }
  std::sort(lines.begin(), lines.end());
  std::vector<std::string> out;
  for (auto& [pid, rest] : lines) out.push_back(rest);
  return out;
}

inline const std::string speak_start = "5 [/T:2] [/S:50] [/V:60] [/R:c:/test.wav] [/W:ハロー]";

}  // namespace grotto::testing
