// gamedata: reads the game's data from the command line.
//
//   gamedata cell TABLE ROW COLUMN [--eng] [--resources DIR]
//       the cell of the row named ROW (its English column with --eng), from the built-in tables
//   gamedata global --data-dir DIR [--settings FILE]
//       loads the global record of that data folder as start-up does (creating it when there is
//       none, keeping an unreadable one aside) and prints it
//   gamedata save FILE [--settings FILE]
//       deciphers a save file and prints its text
//
// The built-in resources default to the staged tree of the build (../../app/resources beside this
// tool), the settings to the build's StreamingAssets/grotto.ini. Exit status 0 on success, 1 when
// the data asked for is missing or cannot be read, 2 on a bad command line.

#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "core/file_cont.hpp"
#include "core/g.hpp"
#include "core/game_settings.hpp"
#include "data/c_temp.hpp"
#include "data/db.hpp"
#include "data/save.hpp"
#include "platform/files/file_system.hpp"
#include "platform/runtime/runtime.hpp"

namespace {

using namespace grotto;

int usage() {
  std::fputs(
      "usage: gamedata cell TABLE ROW COLUMN [--eng] [--resources DIR]\n"
      "       gamedata global --data-dir DIR [--settings FILE]\n"
      "       gamedata save FILE [--settings FILE]\n",
      stderr);
  return 2;
}

// A value on one line: line feeds and carriage returns shown as \n and \r.
std::string one_line(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c == '\n')
      out += "\\n";
    else if (c == '\r')
      out += "\\r";
    else
      out += c;
  }
  return out;
}

int cell(const std::vector<std::string>& args, bool eng) {
  if (args.size() != 3) return usage();
  const std::string& table = args[0];
  const std::string& row = args[1];
  const std::string& column = args[2];
  file_cont::escape_data_set();
  db::DB_ALL_GET_ODSTART();
  if (!db::all_db.contains(table)) {
    std::fprintf(stderr, "gamedata: no table %s\n", table.c_str());
    return 1;
  }
  const int iti = db::db_name_iti(table, row);
  if (iti < 0) {
    std::fprintf(stderr, "gamedata: table %s has no row %s\n", table.c_str(), row.c_str());
    return 1;
  }
  g::eigo_FLAG = eng ? 1 : 0;
  const std::string koumoku = db::get_hyouzimei(table, column);
  if (!db::chk_koumoku(table, koumoku)) {
    std::fprintf(stderr, "gamedata: table %s has no column %s\n", table.c_str(), koumoku.c_str());
    return 1;
  }
  std::printf("%s\n", db::data(table, iti, koumoku, row).c_str());
  return 0;
}

int global(const std::string& data_dir) {
  if (data_dir.empty()) return usage();
  platform::make_folders(data_dir);
  platform::Runtime& rt = platform::runtime();
  rt.data_folder = data_dir;
  rt.random.reseed(static_cast<std::uint32_t>(platform::to_wall_ms(rt.clock.now())));
  c_temp::get_load_adoress();
  file_cont::RIHNdae();
  save_g::main_load_syori();
  const std::string path = file_cont::local_path(save::g.get_save_path());
  std::printf("file\t%s\n", path.c_str());
  for (const auto& [title, value] : save::g.data_dic)
    std::printf("%s\t%s\n", title.c_str(), one_line(value).c_str());
  return 0;
}

int save_file(const std::string& path) {
  file_cont::RIHNdae();
  std::string text = save::save_str_HUKU_GOU_KA(platform::read_file(path));
  std::printf("%s\n", text.c_str());
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return usage();
  const std::string command = argv[1];
  std::vector<std::string> args;
  std::string data_dir;
  bool eng = false;
  const std::string build = platform::executable_folder() + "/../..";
  game_settings::resources_folder = build + "/app/resources";
  game_settings::assets_folder = build + "/app/StreamingAssets";
  for (int i = 2; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--eng") {
      eng = true;
    } else if (arg == "--resources" || arg == "--settings" || arg == "--data-dir") {
      if (i + 1 >= argc) return usage();
      std::string value = argv[++i];
      if (arg == "--resources") game_settings::resources_folder = value;
      if (arg == "--settings") game_settings::settings_file = value;
      if (arg == "--data-dir") data_dir = value;
    } else if (arg.starts_with("--")) {
      return usage();
    } else {
      args.push_back(arg);
    }
  }
  try {
    if (command == "cell") return cell(args, eng);
    if (eng) return usage();
    if (command == "global") return args.empty() ? global(data_dir) : usage();
    if (command == "save") return args.size() == 1 ? save_file(args[0]) : usage();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "gamedata: %s\n", e.what());
    return 1;
  }
  return usage();
}
