#pragma once

// Build flags of the whole system and the debug log.
//
// Layer: core/ (grotto_core), the home of d. Its other pieces: core/d_db_print.hpp (table
// dumps), core/d_dbg_data.hpp (debug variables), picture/d_win_print.hpp (the on-screen log
// window, which draws).

#include <cstdint>
#include <map>
#include <source_location>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/routine.hpp"
#include "platform/runtime/task.hpp"

namespace grotto::d {

// Flags. Everything of the debug log is silent unless debag_flag is 1.
inline int debag_flag = 0;
inline int andoro_flag = 0;  // desktop build: 0
inline int deb_cmd_flag = 1;
inline int main_debagu_flag = 0;
inline int asseting_flag = 0;
inline int log_window_print_flag = 0;
inline int iee_flag = 0;
inline int fps_print_flag = 1;
inline int deb_brauza_flag = 1;

// Debug folders, inside the local data folder.
inline std::string file_path = "0dbug/";
inline std::string file_db_path = "0dbug/DB/";
inline std::string kidou_time;
inline std::string aaaaa;
// Encoding of every text file: UTF-8, with a byte-order mark on files a writer creates.
inline const std::string file_encode = "utf-8";
inline float rooping = 0;

struct d_data {
  std::string msg;
  int err_flag = 0;
};
inline std::vector<d_data> d_data_list;
inline std::string print_db_log;
inline std::string print_db_log_add;
inline std::map<int, std::vector<std::string>> print_db_log_list;
inline std::map<std::string, std::string> yomi_data;

// One debug log line. `back_no` 0 or below adds the caller's full function text. The caller is
// the place of the call (std::source_location).
void b(std::string_view msg, int err_flag = 0, int back_no = 1,
       std::source_location where = std::source_location::current());
// A string literal must reach the text form, not the bool one.
inline void b(const char* msg, int err_flag = 0, int back_no = 1,
              std::source_location where = std::source_location::current()) {
  b(std::string_view(msg), err_flag, back_no, where);
}
void b(int msg, int back_no = 2, std::source_location where = std::source_location::current());
void b(float msg, int back_no = 2, std::source_location where = std::source_location::current());
void b(double msg, int back_no = 2, std::source_location where = std::source_location::current());
void b(const std::vector<std::uint8_t>& msg, int back_no = 2,
       std::source_location where = std::source_location::current());
void b(bool msg, int back_no = 3, std::source_location where = std::source_location::current());

// " 名：<class> ＜<color=green>行：<line></color>＞", with " FULL： <function>" when full_flag
// is 1.
std::string yobidasi_moto(int back_count = 1, int full_flag = 0,
                          std::source_location where = std::source_location::current());
std::string yobidasi_moto_nini(std::source_location where = std::source_location::current());
// The class part of a function's name as a C# full name ("cls_temp+move_data").
std::string declaring_class(std::string_view function_name);

std::string debug_time();
double debug_play_time();
double debug_time_marumekomi(double t);
void debug_print_zikkoutime(double start_time, double end_time, std::string_view msg = "",
                            std::source_location where = std::source_location::current());

// Queues msg for the on-screen log window (picture/d_win_print.hpp) when it is on.
void win_print_add(std::string_view msg);
void b_print(std::string_view msg);
// The log file of the line being written: file_path + "yyyy_MM_dd/" + the boot time + ".txt" when
// kidou_time is set (a run on the bundles: one file per start), else file_path + "yyyy_MM_dd/" +
// the clock's "HH_mm_yyyy_MM_dd" + ".txt" (a run on the loose resources, every debug run of the
// desktop: one file per minute of the clock); "" outside a debug run and at andoro_flag 2 or more.
std::string deug_file();
bool fire_open_check(const std::string& file_name);
platform::Task<void> stariting_msg();
platform::Routine deb_printi_iee();

// Error lines reach the engine log once per distinct text per scene (log_scene, set by whoever
// starts a scene), in every run, so that a loop cannot flood standard error: outside a debug run
// as the bare text, in a debug run as the first numbered line of that text (the debug log file
// still takes every line). At most told_errors_max distinct texts are kept; past that one line
// says the rest are not shown.
inline std::string log_scene;
inline std::size_t told_errors_max = 4096;
// True the first time msg comes in the scene (the caller then shows it); false for a repeat or
// past the cap (the first refusal writes the line that says so).
bool first_telling(std::string_view msg);
void tell_error_once(std::string_view msg);
// Forgets the lines told (a new start, or tests).
void forget_told_errors();

// The debug log file takes at most debug_log_cap bytes per start, its last line saying that it
// stopped. debug_log_written counts this start's bytes (above the cap once stopped).
inline std::uintmax_t debug_log_cap = 64ull << 20;
inline std::uintmax_t debug_log_written = 0;
platform::Task<void> b_print_ie(std::string msg);
void b_print2();

}  // namespace grotto::d
