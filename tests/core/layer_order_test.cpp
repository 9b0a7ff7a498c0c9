// The layer list GROTTO_LAYERS of the top CMakeLists.txt is the one order of the libraries:
// a file may include, and a library may link, only what its own entry or an entry above it
// holds. Many headers are inline-only, so an upward include would still build and link; this
// check reads the list and every #include "..." and link line of the listed folders, and names
// the file and line of each one that goes up the list.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace grotto {
namespace {

namespace fs = std::filesystem;

std::string read_file(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// A word of a CMake file with the line it stands on.
struct Token {
  std::string text;
  int line = 0;
};

// Splits CMake text into words, parentheses as words of their own, comments left out.
std::vector<Token> cmake_tokens(const std::string& text) {
  std::vector<Token> tokens;
  int line = 1;
  std::string word;
  int word_line = 1;
  auto flush = [&] {
    if (!word.empty()) tokens.push_back({word, word_line});
    word.clear();
  };
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '#') {
      flush();
      while (i < text.size() && text[i] != '\n') ++i;
      --i;
    } else if (c == '\n' || c == ' ' || c == '\t' || c == '\r') {
      flush();
      if (c == '\n') ++line;
    } else if (c == '(' || c == ')') {
      flush();
      tokens.push_back({std::string(1, c), line});
    } else {
      if (word.empty()) word_line = line;
      word += c;
    }
  }
  flush();
  return tokens;
}

// One command of a CMake file: its name and its arguments.
struct Command {
  std::string name;
  std::vector<Token> args;
};

std::vector<Command> cmake_commands(const std::string& text) {
  const auto tokens = cmake_tokens(text);
  std::vector<Command> commands;
  for (std::size_t i = 0; i + 1 < tokens.size(); ++i) {
    if (tokens[i + 1].text != "(") continue;
    Command command{tokens[i].text, {}};
    std::size_t j = i + 2;
    for (int depth = 1; j < tokens.size(); ++j) {
      if (tokens[j].text == "(") ++depth;
      if (tokens[j].text == ")" && --depth == 0) break;
      command.args.push_back(tokens[j]);
    }
    commands.push_back(std::move(command));
    i = j;
  }
  return commands;
}

// The entries of GROTTO_LAYERS in the top CMakeLists.txt of root, bottom first, with their lines.
std::vector<Token> read_layer_entries(const fs::path& root) {
  for (const auto& command : cmake_commands(read_file(root / "CMakeLists.txt"))) {
    if (command.name != "set" || command.args.empty() || command.args[0].text != "GROTTO_LAYERS")
      continue;
    return {command.args.begin() + 1, command.args.end()};
  }
  return {};
}

std::vector<std::string> read_layer_list(const fs::path& root) {
  std::vector<std::string> layers;
  for (const auto& entry : read_layer_entries(root)) layers.push_back(entry.text);
  return layers;
}

std::string top_folder(const std::string& entry) {
  return entry.substr(0, entry.find('/'));
}

std::string library_of(const std::string& folder) {
  std::string name = "grotto_" + folder;
  std::replace(name.begin(), name.end(), '/', '_');
  return name;
}

// Checks a source tree against its own layer list; each fault is "file:line: what".
class LayerCheck {
 public:
  explicit LayerCheck(fs::path root) : root_(std::move(root)), layers_(read_layer_list(root_)) {}

  const std::vector<std::string>& layers() const { return layers_; }
  std::size_t files_scanned() const { return files_scanned_; }

  std::vector<std::string> faults() {
    faults_.clear();
    files_scanned_ = 0;
    check_folder_tree();
    std::vector<std::string> tops;
    for (const auto& entry : layers_) {
      const auto top = top_folder(entry);
      if (std::find(tops.begin(), tops.end(), top) == tops.end()) tops.push_back(top);
    }
    for (const auto& top : tops)
      if (fs::is_directory(root_ / top)) scan_folder(top);
    std::sort(faults_.begin(), faults_.end());
    return faults_;
  }

 private:
  // The entry that holds a folder: the longest entry that is the folder or a folder above it.
  int layer_of(const std::string& folder) const {
    int best = -1;
    for (std::size_t i = 0; i < layers_.size(); ++i) {
      const auto& entry = layers_[i];
      const bool holds = folder == entry || folder.starts_with(entry + "/");
      if (holds && (best < 0 || entry.size() > layers_[best].size())) best = static_cast<int>(i);
    }
    return best;
  }

  int layer_of_library(const std::string& name) const {
    for (std::size_t i = 0; i < layers_.size(); ++i)
      if (library_of(layers_[i]) == name) return static_cast<int>(i);
    return -1;
  }

  void fault(const std::string& file, int line, const std::string& what) {
    faults_.push_back(file + ":" + std::to_string(line) + ": " + what);
  }

  // The folder tree follows the stack: a sub-folder may sit above the entries of its own top
  // folder, but no entry of another top folder may stand between them, or the tree would put it
  // below a folder whose layer it lies above.
  void check_folder_tree() {
    const auto entries = read_layer_entries(root_);
    for (std::size_t i = 0; i < entries.size(); ++i) {
      const auto top = top_folder(entries[i].text);
      std::size_t other = i;  // the latest entry of another top folder since one of `top`
      for (std::size_t j = i; j-- > 0;) {
        if (top_folder(entries[j].text) != top) {
          if (other == i) other = j;
        } else {
          if (other != i)
            fault("CMakeLists.txt", entries[i].line,
                  "entry " + entries[i].text + " lies above " + entries[other].text +
                      ", which stands after " + entries[j].text + " in GROTTO_LAYERS");
          break;
        }
      }
    }
  }

  void scan_folder(const std::string& top) {
    for (auto it = fs::recursive_directory_iterator(root_ / top);
         it != fs::recursive_directory_iterator(); ++it) {
      const auto name = it->path().filename().string();
      if (it->is_directory()) {
        if (name == "build" || name.starts_with(".")) it.disable_recursion_pending();
        continue;
      }
      const auto rel = fs::relative(it->path(), root_).generic_string();
      const auto folder = fs::path(rel).parent_path().generic_string();
      const auto ext = it->path().extension().string();
      if (name == "CMakeLists.txt") {
        scan_cmake(rel, folder);
      } else if (ext == ".cpp" || ext == ".hpp" || ext == ".h") {
        ++files_scanned_;
        scan_source(rel, folder);
      }
    }
  }

  void scan_source(const std::string& rel, const std::string& folder) {
    const int own = layer_of(folder);
    if (own < 0) {
      fault(rel, 1, "lies in " + folder + "/, which has no entry in GROTTO_LAYERS");
      return;
    }
    static const std::regex include_line(R"re(^\s*#\s*include\s*"([^"]+)")re");
    std::istringstream in(read_file(root_ / rel));
    std::string text;
    for (int line = 1; std::getline(in, text); ++line) {
      std::smatch match;
      if (!std::regex_search(text, match, include_line)) continue;
      const std::string included = match[1];
      const auto included_folder = fs::path(included).parent_path().generic_string();
      if (included_folder.empty()) continue;
      const int target = layer_of(included_folder);
      if (target < 0) {
        if (fs::exists(root_ / included))
          fault(rel, line,
                "includes \"" + included + "\", whose folder has no entry in GROTTO_LAYERS");
      } else if (target > own) {
        fault(rel, line,
              "includes \"" + included + "\" of " + layers_[target] + ", above " + layers_[own] +
                  " in GROTTO_LAYERS");
      }
    }
  }

  void scan_cmake(const std::string& rel, const std::string& folder) {
    const int own = layer_of(folder);
    for (const auto& command : cmake_commands(read_file(root_ / rel))) {
      const bool library = command.name == "grotto_library";
      if (!library && command.name != "grotto_tool" && command.name != "target_link_libraries")
        continue;
      if (command.args.empty()) continue;
      const auto& target = command.args[0];
      if (library && (layer_of(folder) < 0 || layers_[layer_of(folder)] != folder ||
                      library_of(folder) != target.text)) {
        fault(rel, target.line,
              "library " + target.text + " needs the entry " + folder +
                  " in GROTTO_LAYERS and the name " + library_of(folder));
        continue;
      }
      if (own < 0) {
        fault(rel, target.line, "lies in " + folder + "/, which has no entry in GROTTO_LAYERS");
        continue;
      }
      for (std::size_t i = 1; i < command.args.size(); ++i) {
        const auto& dep = command.args[i];
        if (dep.text == "DIR" || dep.text == "PKG") break;
        if (!dep.text.starts_with("grotto_")) continue;
        const int layer = layer_of_library(dep.text);
        if (layer < 0)
          fault(rel, dep.line, "links " + dep.text + ", which has no entry in GROTTO_LAYERS");
        else if (layer > own)
          fault(rel, dep.line,
                "links " + dep.text + " of " + layers_[layer] + ", above " + layers_[own] +
                    " in GROTTO_LAYERS");
      }
    }
  }

  fs::path root_;
  std::vector<std::string> layers_;
  std::vector<std::string> faults_;
  std::size_t files_scanned_ = 0;
};

fs::path source_root() {
  const char* root = std::getenv("GROTTO_SOURCE_DIR");
  return root ? fs::path(root) : fs::path();
}

std::string joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const auto& line : lines) text += line + "\n";
  return text;
}

TEST(LayerList, NoIncludeOrLinkLineOfTheSourcesGoesUpTheList) {
  ASSERT_FALSE(source_root().empty());
  LayerCheck check(source_root());
  ASSERT_GT(check.layers().size(), 20u);
  const auto faults = check.faults();
  EXPECT_GT(check.files_scanned(), 300u);
  EXPECT_TRUE(faults.empty()) << joined(faults);
}

// A small tree with one fault of each kind, so the check is seen to fail and to say where.
TEST(LayerList, AFixtureTreeNamesEachUpwardIncludeAndLinkWithFileAndLine) {
  const fs::path root = fs::path(::testing::TempDir()) / "layer_fixture";
  fs::remove_all(root);
  const std::vector<std::pair<std::string, std::string>> files = {
      {"CMakeLists.txt",
       "set(GROTTO_LAYERS\n  low   # the bottom\n  low/part\n  high\n  low/late\n)\n"},
      {"low/CMakeLists.txt",
       "grotto_library(grotto_low DEPS\n  grotto_core_of_nothing\n  grotto_high)\n"},
      {"low/a.hpp", "#pragma once\n#include <string>\n#include \"high/c.hpp\"\n"},
      {"low/a.cpp", "#include \"low/a.hpp\"\n#include \"low/part/b.hpp\"\n"},
      {"low/part/CMakeLists.txt", "grotto_library(grotto_low_part DEPS grotto_low PKG grotto_x)\n"},
      {"low/part/b.hpp", "#include \"low/a.hpp\"\n"},
      {"high/CMakeLists.txt", "grotto_library(grotto_high DEPS grotto_low_part grotto_low)\n"},
      {"high/c.hpp", "#include \"low/part/b.hpp\"\n  #  include \"high/c.hpp\"\n"},
      {"high/extra/CMakeLists.txt", "grotto_library(grotto_high_extra DEPS grotto_high)\n"},
  };
  for (const auto& [rel, text] : files) {
    fs::create_directories((root / rel).parent_path());
    std::ofstream(root / rel) << text;
  }
  LayerCheck check(root);
  EXPECT_EQ(check.layers(), (std::vector<std::string>{"low", "low/part", "high", "low/late"}));
  const std::vector<std::string> expected = {
      "CMakeLists.txt:5: entry low/late lies above high, which stands after low/part in "
      "GROTTO_LAYERS",
      "high/extra/CMakeLists.txt:1: library grotto_high_extra needs the entry high/extra in "
      "GROTTO_LAYERS and the name grotto_high_extra",
      "low/CMakeLists.txt:2: links grotto_core_of_nothing, which has no entry in GROTTO_LAYERS",
      "low/CMakeLists.txt:3: links grotto_high of high, above low in GROTTO_LAYERS",
      "low/a.cpp:2: includes \"low/part/b.hpp\" of low/part, above low in GROTTO_LAYERS",
      "low/a.hpp:3: includes \"high/c.hpp\" of high, above low in GROTTO_LAYERS",
  };
  EXPECT_EQ(check.faults(), expected) << joined(check.faults());
  fs::remove_all(root);
}

// The map's layer table lists the same folders in the same order as GROTTO_LAYERS.
TEST(LayerList, TheArchitectureLayerTableFollowsTheList) {
  ASSERT_FALSE(source_root().empty());
  const auto layers = read_layer_list(source_root());
  std::istringstream in(read_file(source_root() / "docs/architecture.md"));
  static const std::regex row(R"(^\|[^|]*\|\s*`([^`]+)/`\s*\|)");
  std::vector<std::string> table;
  bool in_section = false;
  for (std::string line; std::getline(in, line);) {
    if (line.starts_with("## ")) in_section = line.starts_with("## Layers");
    std::smatch match;
    if (in_section && std::regex_search(line, match, row)) table.push_back(match[1]);
  }
  EXPECT_EQ(table, layers);
}

}  // namespace
}  // namespace grotto
