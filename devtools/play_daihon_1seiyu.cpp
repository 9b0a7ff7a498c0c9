/*
 * Turns scenario blocks, or the script cells of a table, into numbered entries for voice actors.
 * zikkou gathers the blocks of one source, passes them in order through syori and writes the
 * joined entries as one file. The order matters because syori keeps state in members between
 * calls: the line counters, the table heading waiting to be written and the prologue of character
 * sections. The prologue is complete only after the last block, so zikkou puts it in front at the
 * end.
 */
#include "devtools/play_daihon_1seiyu.hpp"

#include <algorithm>

#include "core/d.hpp"
#include "devtools/csv_field.hpp"
#include "platform/text/number_format.hpp"

namespace grotto {

namespace {

// The number in full-width digits, left-padded with "０" to three characters.
std::string zenkaku_number(int number) {
  // Pads by the count of ASCII digits before widening them: 7 becomes "００７", and 1234 keeps its
  // four digits.
  std::string digits = platform::number_text(number);
  std::string out;
  for (std::size_t i = digits.size(); i < 3; ++i) out += "０";
  for (char c : digits) {
    // U+FF10 + digit: EF BC 90 .. EF BC 99.
    out += "\xEF\xBC";
    out += static_cast<char>(0x90 + (c - '0'));
  }
  return out;
}

void trim_lf(std::string& text) {
  std::size_t start = text.find_first_not_of('\n');
  if (start == std::string::npos) {
    text.clear();
    return;
  }
  text.erase(0, start);
  // A character other than a line feed was found above, so this search cannot fail and only the
  // trailing line feeds go.
  text.erase(text.find_last_not_of('\n') + 1);
}

std::string without_trailing_lf(std::string text) {
  while (text.ends_with('\n')) text.pop_back();
  return text;
}

// Every "\n" followed by an ideographic space, so the lines of a direction stay indented.
std::string indented(const std::string& setumei) {
  std::string out;
  for (char c : setumei) {
    out += c;
    if (c == '\n') out += "　";
  }
  return out;
}

}  // namespace

bool play_daihon_1seiyu::designated(const std::string& name) const {
  return std::find(kotei_kyara.begin(), kotei_kyara.end(), name) != kotei_kyara.end();
}

bool play_daihon_1seiyu::names_designated(const std::vector<std::string>& blocks) const {
  for (const std::string& block : blocks) {
    for (const std::string& n : kotei_kyara) {
      // The line feed in the pattern makes the name match up to its end, so the designated name
      // "A" does not match a line naming "AB".
      if (block.find("＄名前＿" + n + "\n") != std::string::npos ||
          block.find("＄台本表示名前＿" + n + "\n") != std::string::npos) {
        return true;
      }
    }
  }
  return false;
}

void play_daihon_1seiyu::zikkou() {
  name_renban_tuusan.clear();
  // Table mode replaces file_list. Its entries then only drive the loop and the log, as the rows
  // come from db_settei.
  if (DB_MODE_FLAG > 0) {
    play_daihon::table_defaults(db_settei);
    file_list = play_daihon::table_file_list();
  }
  for (const std::string& entry : file_list) {
    d::b("声優用出力:zikooo:" + entry);
    // Line numbers restart at 1 for each output file, and the first table heading is written
    // again.
    name_renban.clear();
    last_DB_KOUMOKUMEI.clear();
    std::string file_name;
    std::vector<std::string> blocks;
    if (DB_MODE_FLAG > 0) {
      file_name = "セリフDB/DB_" + db_settei.DB_name + ".txt";
      for (play_daihon::table_row& row : play_daihon::table_rows(db_settei)) {
        if (row.blocks.empty()) continue;
        // The row name travels as a block of its own ahead of the row's cells, so that syori has
        // it in next_DB_KOUMOKUMEI before it meets their first line.
        blocks.push_back("＄DB項目名＿" + row.name);
        for (std::string& block : row.blocks) blocks.push_back(std::move(block));
      }
    } else {
      word_charawake_str.clear();
      const std::string path = play_daihon::scenario_path(entry);
      static const std::string text_folder = "asset/text/";
      const std::size_t at = path.find(text_folder);
      // Keeps the sub-folders below the text folder: "asset/text/a/b.txt" is written as "a/b.txt".
      file_name = at == std::string::npos ? path : path.substr(at + text_folder.size());
      auto read = play_daihon::scenario_blocks(path);
      if (!read) continue;  // the loader has logged the missing scene
      blocks = std::move(*read);
      if (chara_sitei_gainito_syuturyokusinai_FLAG > 0 && chara_sitei_flag > 0 &&
          !names_designated(blocks)) {
        continue;
      }
    }

    std::string out;
    for (const std::string& block : blocks) {
      std::string one = syori(block);
      if (!one.empty()) out += one + "\n";
    }
    if (out.empty()) {
      d::b("出す文字がないよ；" + syuturyoku_flade + file_name, 1);
      continue;
    }
    if (!word_charawake_str.empty() && word_su_keisan < 1) {
      out = word_charawake_str + "\n" + out;
    }
    if (word_su_keisan > 0 && file_name.ends_with(".txt")) {
      file_name.replace(file_name.size() - 4, 4, ".csv");
    }
    play_daihon::write_result(syuturyoku_flade, file_name, out);
  }
}

std::string play_daihon_1seiyu::syori(const std::string& main_txt_str) {
  d::b("文字：" + main_txt_str);
  // Starts empty for each block, so a speaker or direction never carries over into the next one.
  one_hense_data line;
  for (const play_daihon::command_piece& piece : play_daihon::command_pieces(main_txt_str)) {
    if (play_daihon::read_line_command(piece, line)) continue;
    const std::string first = hikisu_get(piece.hikisu, 0);
    if (piece.name == "DB項目名") {
      if (!first.empty()) {
        next_DB_KOUMOKUMEI = first;
        d::b("DBこうもくめいいい：" + first);
      }
    }
  }
  if (line.print_setumei.empty() && line.print_str.empty()) return "";
  const bool numbered = !line.print_str.empty();  // a direction alone gets no line number

  const bool filter = chara_sitei_flag >= 1;
  // Compares the name as read, before NO_NAME stands in for an empty one. At level 2 the block
  // leaves here, before count runs, so it uses up no number.
  if (filter && !designated(line.print_name)) {
    if (chara_sitei_flag >= 2) return "";
    line.print_setumei.clear();
  }
  if (line.print_name.empty()) line.print_name = NO_NAME;
  trim_lf(line.print_str);
  trim_lf(line.print_name);
  trim_lf(line.print_setumei);
  line.print_str += "\n";
  const std::string& name = line.print_name;
  const bool shown = !filter || designated(name);

  int number = 0;
  std::string number_part;
  // Called only by the layouts that print a number; the text-only and compact ones leave the
  // counters alone. Each pair of index and speaker counts separately from 1, so a speaker's third
  // line under index "A" gets "（A：００３）", or "（００３）" without an index.
  auto count = [&] {
    if (!numbered) return;
    number = ++name_renban[line.index_str + "_" + name];
    const std::string digits = zenkaku_number(number);
    number_part = line.index_str.empty() ? "（" + digits + "）"
                                         : "（" + line.index_str + "：" + digits + "）";
  };

  if (mozi_only == 1 && word_su_keisan == 1) {
    if (!shown) return "";
    count();
    // The text is one quoted field, its quotes doubled, so a quote cannot end the row early;
    // the speaker's field is quoted when it holds a comma, quote or line break.
    return csv_field("「" + name + "」" + number_part, false) + "," +
           csv_field(without_trailing_lf(line.print_str), true);
  }
  if (mozi_only == 1 && word_su_keisan == 0) {
    if (!shown) return "";
    return without_trailing_lf(line.print_str);
  }
  if (akusiro_flag >= 1) {
    std::string setumei =
        line.print_setumei.empty() ? std::string() : "<" + line.print_setumei + ">\n";
    return name + "「" + setumei + line.print_str + "」";
  }

  count();
  std::string out;
  // The heading appears once, before the first entry of its row; later entries of the same row
  // find the two names equal.
  if (DB_MODE_FLAG > 0 && !next_DB_KOUMOKUMEI.empty() &&
      next_DB_KOUMOKUMEI != last_DB_KOUMOKUMEI) {
    out += "＊＊" + next_DB_KOUMOKUMEI + "＊＊\n";
    last_DB_KOUMOKUMEI = next_DB_KOUMOKUMEI;
  }
  const std::string speaker_line = "「" + name + "」" + number_part + "\n";
  const std::string setumei = indented(line.print_setumei);
  out += speaker_line;
  if (!setumei.empty()) {
    out += (word_FLAG >= 1 ? "<" + setumei + ">" : "＜" + setumei + "＞") + "\n";
  }
  out += line.print_str;
  // Built anew instead of extended: the direction moves above the speaker line, keeps its wide
  // brackets whatever word_FLAG says, and the table heading is left out.
  if (onsei_nukidasi_you > 0) {
    out = (setumei.empty() ? std::string() : "＜" + setumei + "＞\n") + speaker_line +
          line.print_str;
  }
  if (word_FLAG >= 1 && shown) {
    const std::string section = "＜キャラ分け：" + name + "＞\n";
    out = section + out + "＜endキャラ分け＞\n";
    // number is 1 on a speaker's first line under an index and 0 for a direction without text;
    // later lines add nothing to the prologue.
    if (number <= 1) word_charawake_str += section + "＜endキャラ分け＞\n";
  }
  return out;
}

}  // namespace grotto
