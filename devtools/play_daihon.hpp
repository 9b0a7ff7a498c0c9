#pragma once

// What the script converters share. A converter (play_daihon_0bunsyou, play_daihon_6gyakumodosi
// and the others of the play_daihon_ family) is a plain class whose public fields are its
// settings and whose one entry `zikkou` runs to the end synchronously; nothing in the game makes
// one. This is their common part: the settings types, the input path of a scenario file, the
// command pieces of a block, the table mode and the writing of a result. Every step is reported
// through the debug log (d::b).

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace grotto::play_daihon {

// Speaker of a block without one.
inline const std::string NO_NAME_kihon = "ナレート";
// The designated characters of the character filter, in order: "hhhhhh", the empty name, two
// story characters, "ああああ", two more story characters.
std::vector<std::string> kotei_kyara_kihon();

// The table and column of the table mode.
struct DB_mode {
  std::string DB_name;
  std::string DB_koumokumei;
};

// What one block says about its line.
struct one_hense_data {
  std::string print_name;     // speaker
  std::string print_str;      // text
  std::string print_setumei;  // stage direction
  std::string index_str;      // sub-index
  std::string onsei_floder;   // voice folder of this block only
};

// The asset path of a scenario entry: "asset/text/" in front unless it starts with "asset/",
// ".txt" behind unless it ends so, then every "//" made "/".
std::string scenario_path(std::string entry);

// One command piece of a block: the text from one "＄" to the next (the text before the first
// "＄" is a piece too).
struct command_piece {
  std::string moto;                 // the piece as cut, its command name first
  std::string name;                 // the first line cut before its first "＿"
  std::string body;                 // after the name and the line feed or "＿" that follows it
  std::vector<std::string> hikisu;  // the body without line feeds, split at every "＿"
  std::string text;                 // the body without its leading line feeds
};
std::vector<command_piece> command_pieces(std::string_view block);

// Item `iti` of the list; empty when the list is shorter.
std::string hikisu_get(const std::vector<std::string>& data_list, int iti);
// Whether the piece's arguments are not empty: some argument holds a character ("＿" alone
// or line feeds alone say nothing).
bool hikisu_ari(const command_piece& piece);
// Reads a command of a block's script line into line: "名前" and "文章" (the first one only),
// "台本表示名前", "台本文字", "台本説明", "後付けインデックス", which override. False for any other
// command, which the caller reads itself.
bool read_line_command(const command_piece& piece, one_hense_data& line);

// Names and paths a converter is given: an output name (a capture's, a character's script) is a
// name, no path: not empty, no "/" or "\\", not "." or "..". An entry read from the local data
// folder stays inside it: not absolute and no ".." segment (file_cont::stays_inside).
bool file_name_ok(std::string_view name);
bool entry_ok(const std::string& entry);
// Whether an output path (folder + name, relative to the local data folder) has a ".." segment,
// which would take it out of that folder.
bool leaves_folder(std::string_view path);
// Logs a refused entry or output (error level, so every run shows it): "what" + ";" + name, and
// counts it in failed_writes, since nothing is written for it.
void refuse(const std::string& what, const std::string& name);

// The raw text of every block of a scenario (an asset path, or a table cell "DB＠" + table +
// "％" + column + "＠" + row name) as the script loader cuts it; nothing when the loader cannot
// read it (it has logged why).
std::optional<std::vector<std::string>> scenario_blocks(const std::string& name);

// Table mode: an empty table becomes "ADV呼び出し", an empty column "表示文字".
void table_defaults(DB_mode& settei);
// The file list of a table-mode run: one empty entry, so the run makes one pass.
std::vector<std::string> table_file_list();
// The script cell of every row of the table with a row name ("名義"), in row order, cut into
// blocks. A table that is not loaded gives no rows and an error line.
struct table_row {
  std::string name;
  std::vector<std::string> blocks;
};
std::vector<table_row> table_rows(const DB_mode& settei);

// What write_result logs before writing: "出力(" + path + "):" + text, "出力(" + path + ")", or
// nothing.
enum class write_log { with_text, path_only, none };
// Logs as `log` says and writes the text to folder + name under the local data folder
// (file_cont::FILE_OUTPUT, replacing the file). A path that leaves the folder (leaves_folder) is
// refused ("データフォルダの外には書き出しません"). False when it could not be written: the writer
// has logged its "ファイルエラー" line, and any other failure is logged as
// "ファイルエラー　開いてない？[where]\n error", where is `error_name` or else the output path.
// The caller goes on with its next file.
bool write_result(const std::string& folder, const std::string& file_name, const std::string& text,
                  const std::string& error_name = "", write_log log = write_log::with_text);
// Results that could not be written (refused ones included) since the start of the process, so a
// caller that runs a converter can tell a run that lost files from one that did not.
inline int failed_writes = 0;

}  // namespace grotto::play_daihon
