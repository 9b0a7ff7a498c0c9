/*
 * Writes database tables as CSV text through file_cont, so paths fall under the local data folder.
 * ALL_db_print gives every table a file in one time-stamped folder and lets db_print do the
 * formatting.
 */
#include "core/d_db_print.hpp"

#include "core/d.hpp"
#include "core/file_cont.hpp"
#include "core/wait.hpp"
#include "platform/runtime/runtime.hpp"

namespace grotto::d {

namespace {

std::string now_text(std::string_view pattern) {
  return platform::format_time(pattern, platform::runtime().clock.now());
}

}  // namespace

void db_print(const db::db_table& table, std::string file_path) {
  if (debag_flag != 1) return;
  if (file_path.empty()) file_path = file_db_path + now_text("yyyy_MM_dd＿HH_mm_ss") + ".csv";
  std::string text;
  if (!table.empty()) {
    // Each column name gets a comma in front, which leaves the first header cell empty above the
    // row numbers. An empty table has no header.
    for (const auto& [column, cell] : table.begin()->second) text += "," + column;
  }
  for (const auto& [row_no, row] : table) {
    text += "\n" + std::to_string(row_no);
    // Cells are escaped because a raw comma or line feed would shift columns or split the row.
    for (const auto& [column, cell] : row) text += "," + file_cont::taihi(cell);
  }
  // Appends, so dumping twice to one path puts the second table after the first.
  file_cont::FILE_OUTPUT(file_path, text, true);
}

platform::Task<void> ALL_db_print() {
  if (debag_flag != 1) co_return;
  std::string folder = file_path + now_text("yyyy_MM_dd＿HH_mm_ss") + "/";
  file_cont::CHECK_FOLDER(folder, 1);
  std::string mark = wait::get_chach_iti("");
  for (const std::string& name : db::all_db.keys()) {
    if (wait::chk_wait_over(mark, 100)) co_await wait::f();
    // The table may have been replaced while this flow waited.
    if (const db::db_table* table = db::all_db.find(name)) {
      db_print(*table, folder + name + ".csv");
    }
  }
  wait::del_check_time(mark);
  b("全DB出力終了　「" + folder + "」");
  co_await wait::f();
}

}  // namespace grotto::d
