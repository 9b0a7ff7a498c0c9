/*
 * Reduces script blocks to plain dialogue and writes it as text files. zikkou collects the blocks
 * of a scenario file, or of all rows of a table, passes each to syori and joins the paragraphs
 * that are not empty. The prologue and the file ending are settled after that, just before
 * writing.
 */
#include "devtools/play_daihon_6gyakumodosi.hpp"

#include "core/d.hpp"
#include "core/str.hpp"

namespace grotto {

void play_daihon_6gyakumodosi::zikkou() {
  name_renban_tuusan.clear();
  if (DB_MODE_FLAG > 0) {
    // The table settings are completed before anything reads them. The list the developer filled
    // is replaced in this mode.
    play_daihon::table_defaults(db_settei);
    file_list = play_daihon::table_file_list();
  }
  for (const std::string& entry : file_list) {
    name_renban.clear();
    std::string file_name;
    std::vector<std::string> blocks;
    if (DB_MODE_FLAG > 0) {
      file_name = "DB_" + db_settei.DB_name + ".txt";
      for (play_daihon::table_row& row : play_daihon::table_rows(db_settei)) {
        for (std::string& block : row.blocks) blocks.push_back(std::move(block));
      }
    } else {
      // Clearing the prologue here means that only table mode can put one in front of the text.
      word_charawake_str.clear();
      const std::string path = play_daihon::scenario_path(entry);
      file_name = path.substr(path.rfind('/') + 1);
      str::tikan_true(file_name, "/", "_");
      auto read = play_daihon::scenario_blocks(path);
      // Skips the write as well, so a missing scene leaves no empty output file.
      if (!read) continue;  // the loader has logged the missing scene; nothing to write
      blocks = std::move(*read);
    }

    std::string out;
    for (const std::string& block : blocks) {
      std::string paragraph = syori(block);
      // Three line feeds leave two blank lines between paragraphs.
      if (!paragraph.empty()) out += paragraph + "\n\n\n";
    }
    if (!word_charawake_str.empty() && word_su_keisan <= 0) {
      out = word_charawake_str + "\n" + out;
    }
    // Only the ending changes, "ev01.txt" to "ev01.csv"; the content stays the same text.
    if (word_su_keisan > 0 && file_name.ends_with(".txt")) {
      file_name.replace(file_name.size() - 4, 4, ".csv");
    }
    play_daihon::write_result(syuturyoku_flade, file_name, out);
  }
}

// The first speaker name and the first "文章" that are not empty win, while a "台本文字" with an
// argument replaces the text found so far. Name X, "文章" A and "台本文字" B give "X：", a line feed and
// B.
std::string play_daihon_6gyakumodosi::syori(const std::string& main_txt_str) {
  d::b("文字：" + main_txt_str);
  one_hense_data line;
  for (const play_daihon::command_piece& piece : play_daihon::command_pieces(main_txt_str)) {
    // Ends the block at once: a name or text collected before it is dropped.
    if (piece.name == "シーン呼び出し" || piece.name == "シーン移動") return "＄" + piece.moto;
    if (piece.name == "名前") {
      if (line.print_name.empty()) line.print_name = hikisu_get(piece.hikisu, 0);
    } else if (piece.name == "文章") {
      if (line.print_str.empty()) line.print_str = piece.text;
    } else if (piece.name == "台本文字") {
      if (play_daihon::hikisu_ari(piece)) line.print_str = piece.text;
    }
  }
  if (line.print_str.empty()) return "";
  // Trailing line feeds are cut so that the spacing added by zikkou is the same after every
  // paragraph.
  std::string text = line.print_str;
  while (text.ends_with('\n')) text.pop_back();
  return (line.print_name.empty() ? std::string() : line.print_name + "：\n") + text;
}

}  // namespace grotto
