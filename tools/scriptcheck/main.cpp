// scriptcheck: shows how the game cuts a scenario script into blocks.
//
//   scriptcheck FILE [--resources DIR]
//
// FILE is a script file on disk, or else a scene name resolved as the game does ("demo_flow",
// "asset/text/demo_flow.txt", or a scene held in a table, "DB" + row or "DB＠table％column＠row")
// in the built-in resources, by default the staged tree of the build (../../app/resources beside
// this tool).
//
// Output, tab-separated: one line per block (serial, index label, its count, read-mark title,
// the titles of its commands separated by spaces), then one "jump" line per jump label (label,
// block that defines it). Exit status 0, 1 when the scene cannot be loaded, 2 on a bad command
// line.

#include <cstdio>
#include <exception>
#include <string>
#include <string_view>

#include "core/file_cont.hpp"
#include "core/game_settings.hpp"
#include "data/db.hpp"
#include "data/split_text.hpp"
#include "platform/files/file_system.hpp"
#include "script/play_text_com.hpp"
#include "script/play_text_data.hpp"

namespace {

using namespace grotto;

int usage() {
  std::fputs("usage: scriptcheck FILE [--resources DIR]\n", stderr);
  return 2;
}

// The titles of a block's commands, as the interpreter cuts them.
std::string command_titles(const std::string& block) {
  std::string out;
  auto pieces = data_text::split(block, "＄");
  for (std::size_t i = 1; i < pieces.size(); ++i) {
    if (!out.empty()) out += " ";
    out += play_text_data::split_command(std::string(pieces[i])).title;
  }
  return out;
}

void print(const play_text_com::txt_data_cls& parsed) {
  std::printf("block\tlabel\tcount\tread-mark\tcommands\n");
  for (const auto& b : parsed.data_list) {
    std::printf("%d\t%s\t%d\t%s\t%s\n", b.ren_ban, b.atoduke_index_titile.c_str(), b.index_ren_ban,
                b.reban_index_titile.c_str(), command_titles(b.moto_str).c_str());
  }
  for (const auto& [label, block] : parsed.goto_index_dic) {
    std::printf("jump\t%s\t%d\n", label.c_str(), block);
  }
}

int check(const std::string& name) {
  if (platform::is_file(name)) {
    print(play_text_com::read_txt_str(platform::read_text(name)));
    return 0;
  }
  file_cont::escape_data_set();
  if (name.starts_with("DB") || name.starts_with("db")) db::DB_ALL_GET_ODSTART();
  play_text_data data;
  data.file_name = name;
  if (!data.load_file()) {
    std::fprintf(stderr, "scriptcheck: no scene %s\n", name.c_str());
    return 1;
  }
  print(data.txt_data_list);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::string name;
  game_settings::resources_folder = platform::executable_folder() + "/../../app/resources";
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--resources") {
      if (i + 1 >= argc) return usage();
      game_settings::resources_folder = argv[++i];
    } else if (arg.starts_with("--") || !name.empty()) {
      return usage();
    } else {
      name = arg;
    }
  }
  if (name.empty()) return usage();
  try {
    return check(name);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "scriptcheck: %s\n", e.what());
    return 1;
  }
}
