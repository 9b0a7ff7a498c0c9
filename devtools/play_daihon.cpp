/*
 * Common steps of the script converters, from input entry to written file. A scenario or table
 * cell is loaded as raw blocks, a block is cut into command pieces, and the pieces are read one
 * after another into a one_hense_data. Finished text goes out through write_result, which refuses
 * paths with a ".." segment. Refusals and failed writes add to one counter for the whole process,
 * so a caller compares its value before and after a run. The table functions read the loaded
 * database.
 */
#include "devtools/play_daihon.hpp"

#include <exception>

#include "core/d.hpp"
#include "core/file_cont.hpp"
#include "core/str.hpp"
#include "data/db.hpp"
#include "data/split_text.hpp"
#include "script/play_text_com.hpp"
#include "script/play_text_data.hpp"

namespace grotto::play_daihon {

namespace {

const std::string hikisu_kugiri = "＿";  // argument separator

}  // namespace

std::vector<std::string> kotei_kyara_kihon() {
  return {"hhhhhh", "", "アオイ", "ミドリ", "ああああ", "アカネ", "シロウ"};
}

// "ch1" becomes "asset/text/ch1.txt". The slashes are merged last because an entry such as "/ch1"
// gives a double one when the folder is put in front.
std::string scenario_path(std::string entry) {
  if (!entry.starts_with("asset/")) entry = "asset/text/" + entry;
  if (!entry.ends_with(".txt")) entry += ".txt";
  str::tikan_true(entry, "//", "/");
  return entry;
}

bool file_name_ok(std::string_view name) {
  return !name.empty() && name.find_first_of("/\\") == std::string_view::npos && name != "." &&
         name != "..";
}

bool entry_ok(const std::string& entry) {
  return file_cont::stays_inside(entry);
}

// Compares whole segments, the last one included: "a/../b" and "a/.." leave, "a..b" does not. Both
// kinds of slash divide.
bool leaves_folder(std::string_view path) {
  std::size_t start = 0;
  for (;;) {
    const std::size_t end = path.find_first_of("/\\", start);
    if (path.substr(start, end == std::string_view::npos ? end : end - start) == "..") return true;
    if (end == std::string_view::npos) return false;
    start = end + 1;
  }
}

void refuse(const std::string& what, const std::string& name) {
  d::b(what + ";" + name, 1);
  ++failed_writes;
}

// "＄名前＿アオイ\n＄文章\nはい" gives an empty first piece, then "名前" with the argument "アオイ", then "文章" with
// the text "はい". The results are copies and do not depend on `block` staying alive.
std::vector<command_piece> command_pieces(std::string_view block) {
  std::vector<command_piece> out;
  for (std::string_view piece : data_text::split(block, "＄")) {
    command_piece c;
    c.moto = std::string(piece);
    std::string_view first_line = piece.substr(0, piece.find('\n'));
    c.name = std::string(first_line.substr(0, first_line.find(hikisu_kugiri)));
    std::string_view body;
    if (piece.starts_with(c.name + "\n")) {
      body = piece.substr(c.name.size() + 1);
    } else if (piece.starts_with(c.name + hikisu_kugiri)) {
      body = piece.substr(c.name.size() + hikisu_kugiri.size());
    } else if (std::size_t at = piece.find(c.name); at != std::string_view::npos) {
      // Reached when the piece ends right after its name, so the body is empty.
      body = piece.substr(at + c.name.size());
    }
    c.body = std::string(body);
    // Line feeds are removed from a copy, so an argument may run over several lines ("A＿B\nC"
    // gives "A" and "BC") while `body` and `text` keep theirs.
    std::string joined = c.body;
    str::tikan_true(joined, "\n", "");
    for (std::string_view item : data_text::split(joined, hikisu_kugiri))
      c.hikisu.emplace_back(item);
    // Only leading line feeds go; inner and trailing ones stay, and a body of nothing else gives
    // an empty text.
    std::size_t start = body.find_first_not_of('\n');
    c.text = start == std::string_view::npos ? std::string() : std::string(body.substr(start));
    out.push_back(std::move(c));
  }
  return out;
}

// A negative position also gives the empty text.
std::string hikisu_get(const std::vector<std::string>& data_list, int iti) {
  if (iti < 0 || static_cast<std::size_t>(iti) >= data_list.size()) return "";
  return data_list[static_cast<std::size_t>(iti)];
}

bool hikisu_ari(const command_piece& piece) {
  for (const std::string& item : piece.hikisu)
    if (!item.empty()) return true;
  return false;
}

// "名前" and "文章" fill a field only while it is empty, so the script-only commands win in either
// order: "台本表示名前＿A" before or after "名前＿B" leaves A. An override without arguments changes
// nothing, yet it still returns true because the command is known.
bool read_line_command(const command_piece& piece, one_hense_data& line) {
  const std::string first = hikisu_get(piece.hikisu, 0);
  if (piece.name == "名前") {
    if (line.print_name.empty()) line.print_name = first;
  } else if (piece.name == "台本表示名前") {
    if (!first.empty()) line.print_name = first;
  } else if (piece.name == "文章") {
    if (line.print_str.empty()) line.print_str = piece.text;
  } else if (piece.name == "台本文字") {
    if (hikisu_ari(piece)) line.print_str = piece.text;
  } else if (piece.name == "台本説明") {
    if (hikisu_ari(piece)) line.print_setumei = piece.text;
  } else if (piece.name == "後付けインデックス") {
    if (!first.empty()) line.index_str = first;
  } else {
    return false;
  }
  return true;
}

std::optional<std::vector<std::string>> scenario_blocks(const std::string& name) {
  auto data = play_text_com::make_play_data(name, "");
  if (!data) return std::nullopt;
  std::vector<std::string> blocks;
  blocks.reserve(data->txt_data_list.data_list.size());
  for (play_text_com::one_datas& block : data->txt_data_list.data_list) {
    // The loaded data is local and dropped on return, so its texts are moved out instead of
    // copied.
    blocks.push_back(std::move(block.moto_str));
  }
  return blocks;
}

void table_defaults(DB_mode& settei) {
  if (settei.DB_name.empty()) settei.DB_name = "ADV呼び出し";
  if (settei.DB_koumokumei.empty()) settei.DB_koumokumei = "表示文字";
}

std::vector<std::string> table_file_list() {
  return {""};
}

std::vector<table_row> table_rows(const DB_mode& settei) {
  std::vector<table_row> rows;
  auto count = db::db_data_sum.find(settei.DB_name);
  if (count == db::db_data_sum.end()) {
    d::b("DBがないよ！DB名:[" + settei.DB_name + "]", 1);
    return rows;
  }
  for (int i = 0; i < count->second; ++i) {
    std::string name = db::data(settei.DB_name, i, db::meigi);
    // Rows without a name are skipped, so positions in the result can differ from row numbers in
    // the table.
    if (name.empty()) continue;
    auto blocks =
        scenario_blocks("DB＠" + settei.DB_name + "％" + settei.DB_koumokumei + "＠" + name);
    // A row whose cell cannot be read stays in the list with no blocks.
    rows.push_back({std::move(name), blocks ? std::move(*blocks) : std::vector<std::string>{}});
  }
  return rows;
}

bool write_result(const std::string& folder, const std::string& file_name,
                  const std::string& text, const std::string& error_name, write_log log) {
  const std::string path = folder + file_name;
  // refuse counts the failure itself, so returning here keeps it from being counted twice.
  if (leaves_folder(path)) {
    refuse("データフォルダの外には書き出しません", path);
    return false;
  }
  // Stays false when the writer throws, so an exception is counted below just like a plain
  // failure.
  bool written = false;
  try {
    if (log == write_log::with_text) d::b("出力(" + path + "):" + text);
    if (log == write_log::path_only) d::b("出力(" + path + ")");
    written = file_cont::FILE_OUTPUT(path, text, false);
  } catch (const std::exception& e) {
    d::b("ファイルエラー　開いてない？[" + (error_name.empty() ? path : error_name) + "]\n " +
         e.what());
  }
  if (!written) ++failed_writes;
  return written;
}

}  // namespace grotto::play_daihon
