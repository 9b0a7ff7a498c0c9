/*
 * Fills numbered voice paths into the voice lines of scripts and, in table mode, into the cells of
 * a table that is then exported as CSV. Each text is split at the initial-settings mark;
 * read_folders must take the voice folders from the head before syori handles the blocks of the
 * body. syori draws on the shared folder map and counters, so block order decides the numbers.
 * File mode clears both for each file, whereas table mode clears them once, so folders and numbers
 * carry over from cell to cell.
 */
#include "devtools/play_daihon_2onsei_ume.hpp"

#include <algorithm>
#include <exception>
#include <string_view>

#include "core/asseting.hpp"
#include "core/d.hpp"
#include "core/file_cont.hpp"
#include "core/str.hpp"
#include "data/db.hpp"
#include "data/split_text.hpp"
#include "devtools/csv_field.hpp"
#include "platform/text/number_format.hpp"
#include "script/play_text_data.hpp"

namespace grotto {

namespace {

const std::string kugiri = "＊＊＊＊";       // block separator
const std::string stars_5 = "＊＊＊＊＊";    // one star too many
const std::string syoki = "＊＊syoki＊＊";  // end of the initial-settings head
const std::string onsei = "＄音声＿";       // a voice line, up to its line feed
const std::string base_folder_key = "音声フォルダ";

// Every run of five "＊" becomes four until none is left, so any longer run is one separator.
void collapse_stars(std::string& text) {
  while (text.find(stars_5) != std::string::npos) str::tikan_true(text, stars_5, kugiri);
}

// Every "//" made "/" until none is left.
void single_slashes(std::string& path) {
  while (path.find("//") != std::string::npos) str::tikan_true(path, "//", "/");
}

// Without "/" at either end, and without doubled ones.
void clean_path(std::string& path) {
  while (path.ends_with('/')) path.pop_back();
  while (path.starts_with('/')) path.erase(0, 1);
  // Doubled slashes inside the path go last: "/v//a/" has become "v//a" by now and ends as "v/a".
  single_slashes(path);
}

// Every voice line ("＄音声＿" to the end of its line, the line feed included) becomes `line`; a
// voice line without a line feed after it stays as it is.
std::string replace_voice_lines(const std::string& block, const std::string& line) {
  std::string out;
  std::size_t pos = 0;
  for (;;) {
    const std::size_t at = block.find(onsei, pos);
    if (at == std::string::npos) break;
    const std::size_t lf = block.find('\n', at + onsei.size());
    // pos still stands before this unfinished voice line, so the final append copies it unchanged
    // along with the rest of the block.
    if (lf == std::string::npos) break;
    out.append(block, pos, at - pos);
    out += line;
    pos = lf + 1;
  }
  out.append(block, pos, std::string::npos);
  return out;
}

// The head (up to and with "＊＊syoki＊＊", then a line feed) and the body after the mark; no
// head when the text has no mark.
std::pair<std::string, std::string> split_head(const std::string& text) {
  const std::size_t at = text.find(syoki);
  if (at == std::string::npos) return {std::string(), text};
  // The head gets a line feed of its own and the body keeps the one that followed the mark:
  // "x＊＊syoki＊＊\ny" gives "x＊＊syoki＊＊\n" and "\ny".
  return {text.substr(0, at) + syoki + "\n", text.substr(at + syoki.size())};
}

std::string three_digits(int number) {
  // 7 becomes "007", while 1234 stays as it is.
  std::string digits = platform::number_text(number);
  if (digits.size() < 3) digits.insert(0, 3 - digits.size(), '0');
  return digits;
}

// A name starting with "DB" (or "db") is a table cell, not a file.
bool is_table_cell(const std::string& name) {
  // Works on a copy, so the caller's name keeps its spelling.
  std::string test_name = name;
  str::tikan_true(test_name, "db", "DB");
  return test_name.starts_with("DB");
}

// The text of a scene or table cell as it stands; empty (and a line) when there is none.
std::string read_scene(const std::string& full_path) {
  if (is_table_cell(full_path)) return play_text_data::db_scene_text(full_path, "表示名");

  std::string path = full_path;
  // A bare scene name "a/b" becomes "asset/text/a/b.txt"; a path that already starts with "asset/"
  // is taken as given.
  if (!path.starts_with("asset/")) path = "asset/text/" + path + ".txt";
  if (!file_cont::chk_asset_file(path)) {
    d::b("play_textエラー！ シーン呼び出し先がない！：" + path, 1);
    return "";
  }
  d::b("ファイル存在OK");
  try {
    return file_cont::GET_RESOURCE_TEXT(path);
  } catch (const std::exception& e) {
    d::b("play_textエラー！ シーン呼び出し先がない！：" + path + " " + e.what(), 1);
    return "";
  }
}

}  // namespace

void play_daihon_2onsei_ume::zikkou() {
  if (DB_MODE_FLAG > 0) {
    out_put_DB();
    return;
  }
  for (const std::string& entry : file_list) {
    name_renban.clear();
    name_onsei_floder.clear();
    const std::string path = play_daihon::scenario_path(entry);
    // Without a slash rfind gives npos, and npos + 1 wraps to 0, so the whole path serves as the
    // file name.
    std::string file_name = path.substr(path.rfind('/') + 1);
    str::tikan_true(file_name, "/", "_");
    // A scene name that leaves the script folders is refused, not read as missing; nothing is
    // written for it.
    if (!play_daihon::entry_ok(path)) {
      play_daihon::refuse("play_textエラー！ シーン名を拒否しました（フォルダの外）", entry);
      continue;
    }

    std::string text = load_file(path);
    // Must come before the split: a separator with a fifth star would leave that star at the start
    // of the next block. The pairs of stars in the initial-settings mark are too short to be
    // touched.
    collapse_stars(text);
    auto [head, body] = split_head(text);
    read_folders(head);
    std::string out = head;
    // The split drops the separators; syori puts one back in front of each block it returns.
    for (std::string_view piece : data_text::split(body, kugiri)) {
      out += syori(std::string(piece), path);
    }
    play_daihon::write_result(output_folder(), file_name, out, path);
  }
}

std::string play_daihon_2onsei_ume::load_file(const std::string& full_path) {
  std::string text = read_scene(full_path);
  // A script saved with CR LF line ends reads as LF, so speakers and folders never keep a CR.
  str::tikan_true(text, "\r\n", "\n");
  return text;
}

void play_daihon_2onsei_ume::read_folders(const std::string& head) {
  std::string text = head;
  // Only this copy is changed, so the head goes to the output with its colons as written.
  str::tikan_true(text, ":", "：");
  static const std::string colon = "：";
  for (std::string_view line : data_text::split(text, "\n")) {
    const std::size_t at = line.find(colon);
    if (at == std::string_view::npos) continue;
    std::string value(line.substr(at + colon.size()));
    // "A：v//a/" stores "v/a/" for "A". An empty value is stored too: that speaker then counts as
    // known, and its voices go straight below the base or index folder.
    if (!value.empty()) {
      clean_path(value);
      value += "/";
    }
    name_onsei_floder.try_emplace(std::string(line.substr(0, at)), std::move(value));
  }
}

std::string play_daihon_2onsei_ume::output_folder() const {
  // With tuika_floder "x" the result is "./Z2音声埋め/x/"; without one the output folder is returned
  // exactly as set.
  if (tuika_floder.empty()) return syuturyoku_flade;
  std::string folder = syuturyoku_flade;
  if (!folder.ends_with('/')) folder += "/";
  folder += tuika_floder;
  if (!folder.ends_with('/')) folder += "/";
  single_slashes(folder);
  return folder;
}

std::string play_daihon_2onsei_ume::syori(const std::string& main_txt_str,
                                          const std::string& erra_you) {
  // Drops the piece before a leading separator, for example, which would otherwise come back as an
  // empty block.
  if (main_txt_str.find_first_not_of('\n') == std::string::npos) return "";

  one_hense_data line;
  for (const play_daihon::command_piece& piece : play_daihon::command_pieces(main_txt_str)) {
    if (play_daihon::read_line_command(piece, line)) continue;
    const std::string first = hikisu_get(piece.hikisu, 0);
    if (piece.name == "個別音声フォルダ") {
      if (!first.empty()) line.onsei_floder = first;
    }
  }

  std::string path;
  // A block's own folder takes the place of the base folder only; the index and the speaker's
  // folder are still added below it.
  if (!line.onsei_floder.empty()) {
    path = line.onsei_floder;
  } else if (auto base = name_onsei_floder.find(base_folder_key); base != name_onsei_floder.end()) {
    path = base->second;
  }
  if (!line.index_str.empty()) path += "/" + line.index_str + "/";

  // Tested on the name as read, before NO_NAME stands in, so the empty string in the default
  // kotei_kyara designates blocks without a speaker.
  const bool designated = std::find(kotei_kyara.begin(), kotei_kyara.end(), line.print_name) !=
                          kotei_kyara.end();
  if (chara_sitei_flag >= 2 && !designated) {
    // Leaves before the counter, so blocks of other speakers make no gaps in the numbering.
    return kugiri + "\n" + replace_voice_lines(main_txt_str, onsei + "\n");
  }
  if (line.print_name.empty()) line.print_name = NO_NAME;
  const std::string& name = line.print_name;
  auto folder = name_onsei_floder.find(name);
  // A speaker missing from the head is no reason to stop: the block is returned with its voice
  // lines as written, and no number is used.
  if (folder == name_onsei_floder.end()) {
    if (std::find(dic_nasi_err_name_list.begin(), dic_nasi_err_name_list.end(), name) ==
        dic_nasi_err_name_list.end()) {
      d::b("音声埋めエラー 初期設定　フォルダがない　「" + name + "」&index" +
           platform::number_text(static_cast<int>(dic_nasi_err_name_list.size())) + ":(" +
           erra_you + "):\n" + main_txt_str);
      dic_nasi_err_name_list.push_back(name);
    }
    return kugiri + "\n" + main_txt_str;
  }
  path += folder->second + "/";
  // The counter moves once per block that gets this far, whether or not it holds a voice line.
  // With base "v/", index "k" and speaker folder "a/", the first path is "v//k/a//001", which
  // clean_path makes "v/k/a/001".
  path += three_digits(++name_renban[line.index_str + "_" + name]);
  clean_path(path);
  return kugiri + "\n" + replace_voice_lines(main_txt_str, onsei + path + "\n");
}

void play_daihon_2onsei_ume::out_put_DB() {
  const std::string file_name = "DB出力_" + db_settei.DB_name + ".csv";
  name_renban.clear();
  name_onsei_floder.clear();
  // Each table run reports speakers without a folder afresh.
  dic_nasi_err_name_list.clear();
  std::optional<db_maigi_koumoku> table = BD_CSV_GET(db_settei.DB_name, db_settei.gyouretu_hanten);
  if (!table) return;  // the reader has logged
  if (db_settei.gyouretu_hanten > 0) table = DB_DATA_HANTEN(*table);

  // The heading row sets the width. Cells are visited column by column, so a speaker's numbers run
  // down one column before going on in the next, and a head in an upper cell serves the cells
  // after it.
  const std::size_t columns = table->data.empty() ? 0 : table->data.front().size();
  for (std::size_t c = 0; c < columns; ++c) {
    for (std::vector<std::string>& row : table->data) {
      if (c >= row.size()) continue;
      // The cell is moved out here and must be put back at the end of the pass, as it is below.
      std::string cell = std::move(row[c]);
      if (!cell.empty()) d::b(cell);
      str::tikan_true(cell, "\r", "");
      auto [head, body] = split_head(cell);
      read_folders(head);
      collapse_stars(body);
      std::string filled;
      for (std::string_view piece : data_text::split(body, kugiri)) {
        filled += syori(std::string(piece), "DB初期設定エラー");
      }
      // syori starts each block with a separator, but a cell begins directly with its text:
      // "＊＊＊＊\nabc" goes back to "abc". Separators between blocks stay.
      for (;;) {
        if (filled.starts_with(kugiri)) {
          filled.erase(0, kugiri.size());
        } else if (filled.starts_with('\n')) {
          filled.erase(0, 1);
        } else {
          break;
        }
      }
      collapse_stars(filled);
      row[c] = head + filled;
    }
  }
  syuturyoku_DB(*table, file_name, db_settei.gyouretu_hanten);
}

std::optional<play_daihon_2onsei_ume::db_maigi_koumoku> play_daihon_2onsei_ume::BD_CSV_GET(
    const std::string& DB_name, int /*hanten_flag*/) {
  std::vector<std::string> names;
  if (d::asseting_flag == 1) {
    names = asseting::band_asset_names("db");
  } else {
    for (const std::string& path : asseting::resources().list(db::db_folder_path)) {
      names.push_back(db::db_folder_path + "/" + path.substr(path.rfind('/') + 1));
    }
  }
  static const std::string resources = "resources/";
  for (const std::string& name : names) {
    if (name.ends_with('/')) continue;  // a folder entry of the bundle
    const std::size_t at = name.find(resources);
    // The loader is given the part after "resources/", so "x/resources/db/a" is loaded as "db/a";
    // a name without that folder is passed on whole.
    const std::string file = at == std::string::npos ? name : name.substr(at + resources.size());
    std::vector<std::string> lines;
    try {
      lines = db::Resources_load_db(file);
    } catch (const std::exception&) {
      // A file that fails to load must not end the search, as the wanted table may be in a later
      // one.
      continue;
    }
    if (lines.empty()) continue;
    // The table's name stands in the first line between two marks; without the closing mark it
    // runs to the end of the line. The comparison is with the whole name, and the first file that
    // matches is used.
    const std::size_t mark = lines[0].find(db::file_name_eng_mae);
    if (mark == std::string::npos) continue;
    const std::size_t start = mark + db::file_name_eng_mae.size();
    const std::size_t end = lines[0].find(db::file_name_eng_usiro, start);
    if (lines[0].substr(start, end == std::string::npos ? std::string::npos : end - start) !=
        DB_name) {
      continue;
    }

    db_maigi_koumoku table;
    std::vector<std::string_view> cells;
    for (std::size_t i = 1; i < lines.size(); ++i) {
      // One CR before the line feed goes, so a table saved with CR LF keeps its last column.
      std::string_view line = lines[i];
      if (line.ends_with('\r')) line.remove_suffix(1);
      data_text::split_into(line, ",", cells);
      std::vector<std::string> row;
      row.reserve(cells.size());
      // Unescaping comes after the split, so a comma it brings back stays inside its cell.
      for (std::string_view cell : cells) row.push_back(file_cont::taihiki_modosi(std::string(cell)));
      if (i == 1) table.csv_KOUMOKU_list = row;
      // Pads short rows only; a row longer than the headings keeps its extra cells.
      if (row.size() < table.csv_KOUMOKU_list.size()) row.resize(table.csv_KOUMOKU_list.size());
      table.CSV_meigi_list.push_back(row.front());
      table.data.push_back(std::move(row));
    }
    table.tate_MAX = static_cast<int>(table.data.size());
    table.yoko_MAX = static_cast<int>(table.csv_KOUMOKU_list.size());
    return table;
  }
  d::b("ファイル読み込みERA-　DB名が見つかりません;" + DB_name, 1);
  return std::nullopt;
}

play_daihon_2onsei_ume::db_maigi_koumoku play_daihon_2onsei_ume::DB_DATA_HANTEN(
    const db_maigi_koumoku& DBdata) {
  db_maigi_koumoku out;
  out.DB_str = DBdata.DB_str;
  // Headings and first cells change places, as do the two sizes: 2 rows under 3 headings become 3
  // rows under 2.
  out.CSV_meigi_list = DBdata.csv_KOUMOKU_list;
  out.csv_KOUMOKU_list = DBdata.CSV_meigi_list;
  out.tate_MAX = DBdata.yoko_MAX;
  out.yoko_MAX = DBdata.tate_MAX;
  out.data.reserve(static_cast<std::size_t>(std::max(DBdata.yoko_MAX, 0)));
  for (int c = 0; c < DBdata.yoko_MAX; ++c) {
    const std::size_t column = static_cast<std::size_t>(c);
    std::vector<std::string> row;
    row.reserve(DBdata.data.size());
    for (const std::vector<std::string>& old : DBdata.data) {
      // An empty cell stands in for a missing one, which keeps each new row as long as the old
      // table was high.
      row.push_back(column < old.size() ? old[column] : std::string());
    }
    out.data.push_back(std::move(row));
  }
  return out;
}

std::string play_daihon_2onsei_ume::csv_text(const db_maigi_koumoku& data, int hanten_flag) {
  // The marker lines say whether the table was transposed, and two marker cells precede the data
  // in each row. Row 0 is marked as the heading row and row 1 as the start; a later row with cells
  // a and b reads ,,"a","b", with a comma after the last cell too.
  std::string out = hanten_flag <= 0 ? ",,＊項目行,\n" : ",＊行列反転,＊項目行,\n";
  out += ",,,\n,,,\n";
  for (std::size_t i = 0; i < data.data.size(); ++i) {
    out += i == 0 ? "＊項目行,," : i == 1 ? "＊開始ｙ,," : ",,";
    for (const std::string& cell : data.data[i]) {
      out += csv_field(cell, true);
      out += ',';
    }
    out += '\n';
  }
  return out;
}

void play_daihon_2onsei_ume::syuturyoku_DB(const db_maigi_koumoku& data,
                                           const std::string& ouput_file_path, int hanten_flag) {
  play_daihon::write_result(output_folder(), ouput_file_path, csv_text(data, hanten_flag),
                            "DB出力ファイル");
}

}  // namespace grotto
