#pragma once

// The game's own source files for the tests that scan them: every .cpp, .hpp and .h below
// GROTTO_SOURCE_DIR outside build folders, tests/ and hidden folders, with its path relative to
// the source root ("/" separators) and its text.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace grotto::testing {

struct SourceFile {
  std::string rel;
  std::string text;
};

// Empty when GROTTO_SOURCE_DIR is not set.
inline std::vector<SourceFile> game_sources() {
  std::vector<SourceFile> files;
  const char* root_env = std::getenv("GROTTO_SOURCE_DIR");
  if (!root_env) return files;
  const std::filesystem::path root(root_env);
  for (auto it = std::filesystem::recursive_directory_iterator(root);
       it != std::filesystem::recursive_directory_iterator(); ++it) {
    if (it->is_directory()) {
      const auto name = it->path().filename().string();
      if (name == "build" || name == "tests" || name.starts_with("."))
        it.disable_recursion_pending();
      continue;
    }
    const auto ext = it->path().extension().string();
    if (ext != ".cpp" && ext != ".hpp" && ext != ".h") continue;
    std::ifstream in(it->path());
    std::stringstream text;
    text << in.rdbuf();
    files.push_back({std::filesystem::relative(it->path(), root).generic_string(), text.str()});
  }
  return files;
}

}  // namespace grotto::testing
