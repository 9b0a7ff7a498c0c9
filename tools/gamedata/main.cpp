// gamedata: reads the game's data from the command line.
//
//   gamedata cell TABLE ROW COLUMN [--eng] [--resources DIR]
//       the cell of the row named ROW (its English column with --eng), from the built-in tables
//   gamedata global --data-dir DIR [--settings FILE]
//       loads the global record of that data folder as start-up does (creating it when there is
//       none) and prints it; a record that does not read (damaged, or under another key) is
//       reported and left as it is, exit 1
//   gamedata save FILE [--settings FILE]
//       deciphers a save file and prints its text
//   gamedata kept --data-dir DIR [--settings FILE]
//       lists the saves kept aside as unreadable (NAME.bad-STAMP) or replaced by a restore
//       (NAME.replaced-STAMP) under the save folders of that data folder, one a line: the kept
//       file, tab, "readable" when it deciphers with the configured key (else "unreadable"), tab,
//       the save it was kept from
//   gamedata restore FILE --data-dir DIR [--settings FILE]
//       puts a kept-aside save that deciphers with the configured key back in place of its save,
//       atomically; the save in its place, if any, is kept first as NAME.replaced-STAMP (its
//       name printed).
//       Exit 1, naming why, when FILE is no kept-aside save or does not decipher
//   gamedata build [--resources DIR] [--data-dir DIR]
//       runs the battle database build and then the derived picture tables on the built-in
//       tables, as start-up does, and prints the size of every map they made and every error line
//       of the debug log they wrote ("error" + tab + message); a build that stops prints its
//       error the same way and exits 1. The data folder (where "language.ini" is read or
//       written) defaults to a temporary one that is removed afterwards. The effect scripts are
//       compiled with the battle rules' compiler, so an unbalanced one is named in a line
//       "｛｝エラー：" + table + "vs " + row.
//   gamedata qr FILE [--resources DIR] [--settings FILE]
//       reads a character QR picture as the game imports one (the tables built as start-up does,
//       over a temporary data folder, for the code table; the save cipher from the settings) and
//       prints its record, one title and value a line; "no character data" and exit 1 when it
//       holds none or a payload the game refuses (damaged, or not a record: the line before says
//       why)
//
// The built-in resources default to the staged tree of the build (../../app/resources beside this
// tool), the settings to the build's StreamingAssets/grotto.ini. Exit status 0 on success, 1 when
// the data asked for is missing or cannot be read, 2 on a bad command line.

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "battle/rules/battele_syori.hpp"
#include "core/d.hpp"
#include "core/file_cont.hpp"
#include "core/g.hpp"
#include "core/game_settings.hpp"
#include "data/DB_tuika_temp_lists.hpp"
#include "data/c_temp.hpp"
#include "data/chara_mo/chara_mo.hpp"
#include "data/db.hpp"
#include "data/save.hpp"
#include "derived_tables/DB_tuika.hpp"
#include "derived_tables/DB_tuika_temp.hpp"
#include "derived_tables/battele_print_const.hpp"
#include "flow/qr_list.hpp"
#include "platform/files/file_system.hpp"
#include "platform/runtime/runtime.hpp"
#include "platform/text/number_format.hpp"

namespace {

using namespace grotto;

int usage() {
  std::fputs(
      "usage: gamedata cell TABLE ROW COLUMN [--eng] [--resources DIR]\n"
      "       gamedata global --data-dir DIR [--settings FILE]\n"
      "       gamedata save FILE [--settings FILE]\n"
      "       gamedata kept --data-dir DIR [--settings FILE]\n"
      "       gamedata restore FILE --data-dir DIR [--settings FILE]\n"
      "       gamedata build [--resources DIR] [--data-dir DIR]\n"
      "       gamedata qr FILE [--resources DIR] [--settings FILE]\n",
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
  // A read command changes nothing: a record that exists but does not read is reported and left
  // in its place (start-up would keep it aside and write the defaults).
  const std::string path = file_cont::local_path(save::g.get_save_path());
  const save::peek_result peek = save::peek_syori(path);
  if (!peek.problem.empty()) {
    std::fprintf(stderr, "gamedata: the global record %s cannot be read (left as it is): %s\n",
                 path.c_str(), peek.problem.c_str());
    return 1;
  }
  save_g::main_load_syori();
  std::printf("file\t%s\n", path.c_str());
  for (const auto& [title, value] : save::g.data_dic)
    std::printf("%s\t%s\n", title.c_str(), one_line(value).c_str());
  return 0;
}

void open_data_folder(const std::string& data_dir) {
  platform::runtime().data_folder = data_dir;
  c_temp::get_load_adoress();
  file_cont::escape_data_set();
  file_cont::RIHNdae();
}

int kept(const std::string& data_dir) {
  if (data_dir.empty()) return usage();
  open_data_folder(data_dir);
  for (const save::kept_file& k : save::kept_aside_files()) {
    std::printf("%s\t%s\t%s\n", k.path.c_str(), k.readable ? "readable" : "unreadable",
                k.original.c_str());
  }
  return 0;
}

int restore(const std::string& file, const std::string& data_dir) {
  if (data_dir.empty()) return usage();
  open_data_folder(data_dir);
  const std::string replaced = save::restore_kept_aside(file);
  const std::string kept = file_cont::local_path(file);
  std::printf("restored\t%s\n", save::kept_aside_original(kept).value_or(kept).c_str());
  if (!replaced.empty()) std::printf("kept\t%s\n", replaced.c_str());
  return 0;
}

int save_file(const std::string& path) {
  file_cont::RIHNdae();
  std::string text = save::save_str_HUKU_GOU_KA(platform::read_file(path));
  std::printf("%s\n", text.c_str());
  return 0;
}

// The message of a debug log line: between the time stamp and the caller.
std::string log_message(std::string_view line) {
  const std::string_view open = "</color> ) ";
  std::size_t begin = line.find(open);
  begin = begin == std::string_view::npos ? 0 : begin + open.size();
  std::size_t end = line.rfind(":<<< ");
  if (end == std::string_view::npos || end < begin) end = line.size();
  return std::string(line.substr(begin, end - begin));
}

// The data folder of the table builds (they read or write "language.ini" there) while this
// lives: data_dir, else a temporary one, removed when this goes; the data folder before is put
// back. Without one the build would make "language.ini" in the working folder.
class build_data_folder {
 public:
  explicit build_data_folder(std::string data_dir)
      : data_folder_(platform::runtime().data_folder), loacl_address_(c_temp::loacl_address) {
    if (data_dir.empty()) {
      std::string pattern =
          (std::filesystem::temp_directory_path() / "gamedata-build-XXXXXX").string();
      if (!::mkdtemp(pattern.data())) throw std::runtime_error("no temporary data folder");
      data_dir = temporary_ = pattern;
    }
    platform::make_folders(data_dir);
    platform::runtime().data_folder = data_dir;
    c_temp::get_load_adoress();
  }
  ~build_data_folder() {
    platform::runtime().data_folder = data_folder_;
    c_temp::loacl_address = loacl_address_;
    std::error_code ec;
    if (!temporary_.empty()) std::filesystem::remove_all(temporary_, ec);
  }
  build_data_folder(const build_data_folder&) = delete;
  build_data_folder& operator=(const build_data_folder&) = delete;

 private:
  std::string data_folder_, loacl_address_;
  std::string temporary_;
};

int run_builds(const std::string& data_dir) {
  build_data_folder folder(data_dir);
  d::debag_flag = 1;
  DB_tuika::hooks.syori_kouka_data_get = battele_syori::syori_kouka_data_get;
  std::vector<std::string> errors;
  platform::log().set_sink([&errors](platform::LogLevel level, std::string_view line) {
    if (level == platform::LogLevel::error) errors.push_back(log_message(line));
  });
  int status = 0;
  try {
    file_cont::escape_data_set();
    db::DB_ALL_GET_ODSTART();
    DB_tuika::DB_syoki_data();
    DB_tuika_temp::DB_syoki_data();
  } catch (const std::exception& e) {
    errors.push_back(e.what());
    status = 1;
  }
  platform::log().set_sink({});
  if (status == 0) {
    auto count = [](const char* name, std::size_t n) { std::printf("%s\t%zu\n", name, n); };
    count("sentou_SET_dic", DB_tuika::sentou_SET_dic.size());
    count("sentou_syori_dic", DB_tuika::sentou_syori_dic.size());
    count("class_db_data_dic", DB_tuika::class_db_data_dic.size());
    count("card_db_dic", DB_tuika::card_db_dic.size());
    count("forder_db_dic", DB_tuika::forder_db_dic.size());
    count("tatie_db_list", DB_tuika_temp::tatie_db_list.size());
    count("motion_chara_list", DB_tuika_temp::motion_chara_list.size());
    count("motion_move_list", DB_tuika_temp::motion_move_list.size());
    count("sotai_zahyou", chara_mo::sotai_zahyou.size());
    count("sotai_parts_oya_ko", chara_mo::sotai_parts_oya_ko.size());
    count("DB_anime", db::DB_anime.size());
    count("DB_anime_SET", db::DB_anime_SET.size());
    count("DB_motion_effct", db::DB_motion_effct.size());
    count("DB_motion_effct_BUNKI", db::DB_motion_effct_BUNKI.size());
    count("nigoro_roop_su", static_cast<std::size_t>(DB_tuika_temp::nigoro_roop_su));
    auto size = [](const char* name, platform::Vec2 v) {
      std::printf("%s\t%s %s\n", name, platform::number_text(v.x).c_str(),
                  platform::number_text(v.y).c_str());
    };
    size("card_size", battele_print_const::card_size);
    size("zokusei_icon_size", battele_print_const::zokusei_icon_size);
  }
  std::printf("errors\t%zu\n", errors.size());
  for (const std::string& line : errors) std::printf("error\t%s\n", one_line(line).c_str());
  return status;
}

int qr_file(const std::string& path) {
  {
    build_data_folder folder("");
    DB_tuika::hooks.syori_kouka_data_get = battele_syori::syori_kouka_data_get;
    file_cont::escape_data_set();
    db::DB_ALL_GET_ODSTART();
    DB_tuika::DB_syoki_data();
    DB_tuika_temp::DB_syoki_data();
  }
  // The file is named from the working folder.
  file_cont::RIHNdae();
  std::optional<sub::str_dic> record = qr_list::get_battle_QR_data(path);
  if (!record) {
    std::fprintf(stderr, "gamedata: %s: no character data\n", path.c_str());
    return 1;
  }
  for (const auto& [title, value] : *record)
    std::printf("%s\t%s\n", title.c_str(), one_line(value).c_str());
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
    if (command == "kept") return args.empty() ? kept(data_dir) : usage();
    if (command == "restore") return args.size() == 1 ? restore(args[0], data_dir) : usage();
    if (command == "build") return args.empty() ? run_builds(data_dir) : usage();
    if (command == "qr") return args.size() == 1 ? qr_file(args[0]) : usage();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "gamedata: %s\n", e.what());
    return 1;
  }
  return usage();
}
