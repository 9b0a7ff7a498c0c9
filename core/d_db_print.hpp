#pragma once

// Debug dumps of database tables as CSV files under the debug folder (d::file_path).

#include <string>

#include "core/db_tables.hpp"
#include "platform/runtime/task.hpp"

namespace grotto::d {

// When debag_flag is 1, appends table to file_path (under the local data folder; empty means
// file_db_path + the time + ".csv"): a header of the first row's columns, then one line per row,
// the row number and the escaped cells.
void db_print(const db::db_table& table, std::string file_path = "");

// When debag_flag is 1, writes every table of db::all_db into a new folder under file_path,
// giving back a frame whenever 100 ms of real time have been used.
platform::Task<void> ALL_db_print();

}  // namespace grotto::d
