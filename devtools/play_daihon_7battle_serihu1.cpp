/*
 * Turns the table of battle lines into voice-actor scripts or into a CSV of voice file references.
 * zikkou reads and transposes the table, after which data[c][r] is the cell of heading c and
 * character r, with the headings in row 0 and the names in column 0. In script mode it first
 * gathers the common directions in kyoutu_dic and then builds one text per character with
 * script_text; in CSV mode csv_text builds everything in one go. Both number the lines through
 * voice_number, separately for each label and character.
 */
#include "devtools/play_daihon_7battle_serihu1.hpp"

#include <algorithm>
#include <cstdio>

#include "core/d.hpp"
#include "devtools/csv_field.hpp"
#include "platform/text/number_format.hpp"

namespace grotto {

namespace {

const std::string table_name = "バトルセリフ作成元";
const std::string kyoutu_name = "声優共通";
const std::string url_heading = "URL";

struct line_cell {
  std::string label;
  std::string line;
};

// "＊" + label on the first line, the line after it; a label cell without line feed keeps its
// whole text as its line.
line_cell read_cell(const std::string& cell) {
  static const std::string mark = "＊";
  if (!cell.starts_with(mark)) return {"", cell};
  const std::size_t lf = cell.find('\n');
  line_cell out;
  // The positions count bytes. In UTF-8 the mark takes three, so "＊A" with B on the next line has
  // its line feed at 4, and the label is 4 - 3 = 1 byte long.
  out.label = cell.substr(mark.size(), lf == std::string::npos ? std::string::npos
                                                                : lf - mark.size());
  out.line = lf == std::string::npos ? cell : cell.substr(lf + 1);
  return out;
}

// Three is the minimum width: 7 gives "007", 1000 stays "1000".
std::string three_digits(int n) {
  char text[16];
  std::snprintf(text, sizeof text, "%03d", n);
  return text;
}

// The next voice number of the label in this row.
std::string voice_number(std::map<std::string, int>& renban, const std::string& label) {
  // A new label starts at 000 and each later use adds one. Cells without a label share the counter
  // of the empty label.
  auto [it, added] = renban.try_emplace(label, 0);
  if (!added) ++it->second;
  return three_digits(it->second);
}

// Every "＜…＞" within a line removed, the shortest from a "＜" to the next "＞".
std::string without_directions(std::string text) {
  // "＜A＞B" becomes "B". In "＜A＜B＞C" the match runs from the first opening mark, which leaves "C".
  static const std::string open = "＜", close = "＞";
  std::size_t from = 0;
  for (std::size_t at; (at = text.find(open, from)) != std::string::npos;) {
    const std::size_t end = text.find(close, at + open.size());
    const std::size_t lf = text.find('\n', at);
    // With no closing mark left, no later opening mark can have one either.
    if (end == std::string::npos) break;
    // The closing mark is on a later line, so this opening mark stays and the search goes on
    // behind it. Without a line feed lf is npos, the largest value, and the test fails.
    if (lf < end) {
      from = at + open.size();
      continue;
    }
    text.erase(at, end + close.size() - at);
    from = at;
  }
  return text;
}

// Columns may differ in length, so a position outside the table reads as an empty cell. The empty
// string is static because callers keep the returned reference.
const std::string& cell_of(const play_daihon_7battle_serihu1::db_maigi_koumoku& table,
                           std::size_t c, std::size_t r) {
  static const std::string empty;
  if (c >= table.data.size() || r >= table.data[c].size()) return empty;
  return table.data[c][r];
}

}  // namespace

std::optional<play_daihon_7battle_serihu1::db_maigi_koumoku>
play_daihon_7battle_serihu1::BD_CSV_GET(const std::string& DB_name, int hanten_flag) {
  return play_daihon_2onsei_ume::BD_CSV_GET(DB_name, hanten_flag);
}

play_daihon_7battle_serihu1::db_maigi_koumoku play_daihon_7battle_serihu1::DB_DATA_HANTEN(
    const db_maigi_koumoku& DBdata) {
  d::b("はんてん！");
  return play_daihon_2onsei_ume::DB_DATA_HANTEN(DBdata);
}

void play_daihon_7battle_serihu1::zikkou() {
  // Set on each run, so a table name or transposition flag put into db_settei beforehand has no
  // effect.
  db_settei.DB_name = table_name;
  db_settei.gyouretu_hanten = 1;
  std::optional<db_maigi_koumoku> read = BD_CSV_GET(db_settei.DB_name, db_settei.gyouretu_hanten);
  if (!read) return;  // the reader has logged the missing table; nothing is written
  const db_maigi_koumoku table = DB_DATA_HANTEN(*read);
  if (syururyoku_type >= 1) {
    zikkou_DB(table);
    return;
  }
  const std::size_t rows = table.data.empty() ? 0 : table.data.front().size();
  // A separate pass before any script is built, because the row of common directions may stand
  // below the characters that need it.
  for (std::size_t r = 1; r < rows; ++r) {
    if (cell_of(table, 0, r) != kyoutu_name) continue;
    // A further such row replaces the earlier one completely instead of being merged with it.
    kyoutu_dic.clear();
    for (std::size_t c = 0; c < table.data.size(); ++c) {
      if (!cell_of(table, c, 0).empty()) kyoutu_dic[cell_of(table, c, 0)] = cell_of(table, c, r);
    }
  }
  for (std::size_t r = 1; r < rows; ++r) {
    const std::string text = script_text(table, r);
    // Tested before the name, so rows without a name or without lines are passed over silently and
    // not refused.
    if (text.empty()) continue;
    const std::string& name = cell_of(table, 0, r);
    if (!play_daihon::file_name_ok(name)) {
      play_daihon::refuse("ファイル名にできない名前です", name);
      continue;
    }
    play_daihon::write_result(syuturyoku_flade, name + ".txt", text, "",
                              play_daihon::write_log::none);
  }
  d::b("しゅつりょくしたよー");
}

// Needs kyoutu_dic filled beforehand. Each call restarts the voice numbers, so every character
// begins at 000 for each label.
std::string play_daihon_7battle_serihu1::script_text(const db_maigi_koumoku& table,
                                                     std::size_t r) {
  name_renban.clear();
  const std::string& name = cell_of(table, 0, r);
  if (name.empty()) return "";
  // The list of characters counts only while the flag is above 0.
  if (chara_sitei_flag > 0 &&
      std::find(kotei_kyara.begin(), kotei_kyara.end(), name) == kotei_kyara.end()) {
    return "";
  }
  std::string out;
  for (std::size_t c = 1; c < table.data.size(); ++c) {
    const std::string& heading = cell_of(table, c, 0);
    const std::string& cell = cell_of(table, c, r);
    // Skipped cells use up no voice number.
    if (heading.empty() || heading == url_heading || cell.empty()) continue;
    const line_cell line = read_cell(cell);
    // Bare lines carry no number, heading or direction, and directions written inside the line are
    // removed too.
    if (mozi_only == 1) {
      out += without_directions(line.line) + "\n";
      continue;
    }
    // Label L in its second use under heading H gives "(L001)H:".
    out += "(" + line.label + voice_number(name_renban, line.label) + ")" + heading + ":\n";
    if (auto it = kyoutu_dic.find(heading); it != kyoutu_dic.end() && !it->second.empty()) {
      out += "<" + it->second + ">\n";
    }
    out += line.line + "\n\n";
    d::b(platform::number_text(static_cast<int>(r)) + "," +
         platform::number_text(static_cast<int>(c)) + "=[" + line.line + "]");
  }
  return out;
}

std::string play_daihon_7battle_serihu1::csv_text(const db_maigi_koumoku& table) {
  d::b("CSVだすよ");
  // The column count stands for "no URL column", as no column index in the loops reaches it.
  std::size_t reference = table.data.size();
  for (std::size_t c = 0; c < table.data.size(); ++c) {
    if (cell_of(table, c, 0) == url_heading) {
      reference = c;
      break;
    }
  }
  // The output rows: a character each, its name then a reference per further file column.
  std::vector<std::vector<std::string>> rows;
  const std::size_t read_rows = table.data.empty() ? 0 : table.data.front().size();
  for (std::size_t r = 1; r < read_rows; ++r) {
    const std::string& name = cell_of(table, 0, r);
    if (name.empty()) continue;
    // A local counter keeps the function static and starts each character at 000.
    std::map<std::string, int> renban;
    std::vector<std::string> row{name};
    for (std::size_t c = 1; c < table.data.size(); ++c) {
      const std::string& cell = cell_of(table, c, r);
      if (c == reference) {
        // The URL cell is copied as it stands and takes no number.
        row.push_back(cell);
      } else if (cell.empty()) {
        // The empty entry keeps the row aligned. Every row must have one entry per table column,
        // because the output loop below reads rows[i][c] without a range check.
        row.emplace_back();
      } else {
        const line_cell line = read_cell(cell);
        const std::string number = voice_number(renban, line.label);
        // The second line with label L becomes "/L/001"; the first without a label becomes "/000".
        row.push_back(line.label.empty() ? "/" + number : "/" + line.label + "/" + number);
      }
    }
    rows.push_back(std::move(row));
  }
  std::string out = "＊項目行,＊開始ｘ,\n\n\n";
  // Written with the axes swapped: one output line per heading, with a field for each character.
  // The line for column 0 therefore carries the character names.
  for (std::size_t c = 0; c < table.data.size(); ++c) {
    d::b("ループ数y=" + platform::number_text(static_cast<int>(table.data.size())));
    d::b("ループ数x=" + platform::number_text(static_cast<int>(rows.size())));
    out += csv_field(cell_of(table, c, 0), false) + ",";
    for (std::size_t i = 0; i < rows.size(); ++i) {
      d::b("主力：" + platform::number_text(static_cast<int>(c)) + "," +
           platform::number_text(static_cast<int>(i)));
      d::b("主力=" + rows[i][c]);
      out += csv_field(rows[i][c], true) + ",";
    }
    out += "\n";
  }
  return out;
}

void play_daihon_7battle_serihu1::zikkou_DB(const db_maigi_koumoku& db_data_koumoku) {
  play_daihon::write_result(syuturyoku_flade, "バトルセルフ.csv", csv_text(db_data_koumoku), "",
                            play_daihon::write_log::none);
  d::b("CSVしゅつりょくしたよー");
}

}  // namespace grotto
