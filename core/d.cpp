/*
 * Builds numbered debug lines and sends them to the log window, the engine log and a capped log
 * file. Calls of b in its various forms meet in the text form, which adds counter, time and
 * calling class, then either queues the line for deb_printi_iee or logs it and hands it to
 * b_print. Outside a debug run only error lines get through, once per scene and text. The counter,
 * the queue, the set of told errors and the byte count are shared state without locking, so the
 * code counts on one thread.
 */
#include "core/d.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <unordered_set>

#include "core/file_cont.hpp"
#include "core/g.hpp"
#include "core/str.hpp"
#include "core/wait.hpp"
#include "platform/files/file_system.hpp"
#include "platform/runtime/runtime.hpp"
#include "platform/text/number_format.hpp"

namespace grotto::d {

void b(std::string_view msg, int err_flag, int back_no, std::source_location where) {
  if (debag_flag != 1) {
    if (err_flag == 1) tell_error_once(msg);
    return;
  }
  std::string time = debug_time();
  win_print_add(msg);
  rooping += 1;
  // The counter restarts after 60000: the line after number 60000 is number 0.
  if (rooping > 60000) rooping = 0;
  std::string counter = str::ume(platform::number_text(rooping), "9999", "");
  int depth = back_no >= 1 ? back_no : 1;
  // A back_no below 1 asks for the full function text; the depth itself has no effect, since
  // yobidasi_moto ignores it and takes the place from where.
  int full = back_no < 1 ? 1 : 0;
  std::string line = counter + "( <color=red>" + time + "</color> ) " + std::string(msg) + ":<<< " +
                     yobidasi_moto(depth, full, where);
  // The log file takes every line; the engine log takes an error line once per text and scene
  // (the counter and time differ on every line, so the text alone is the key).
  const bool echo = err_flag != 1 || first_telling(msg);
  // In this mode the line only waits in d_data_list until deb_printi_iee prints it; the return
  // comes before b_print, so it does not go to the log file.
  if (iee_flag == 1) {
    if (echo) d_data_list.push_back({line, err_flag});
    return;
  }
  if (err_flag == 1) {
    if (echo) platform::log().error(line);
  } else {
    platform::log().info(line);
  }
  b_print(line);
}

void b(int msg, int back_no, std::source_location where) {
  // The source location is handed on from the caller; leaving it out would make the line name this
  // overload instead. The same holds for the forms below.
  b(std::to_string(msg), 0, back_no + 1, where);
}
void b(float msg, int back_no, std::source_location where) {
  b(platform::number_text(msg), 0, back_no + 1, where);
}
void b(double msg, int back_no, std::source_location where) {
  b(platform::number_text(msg), 0, back_no + 1, where);
}
void b(const std::vector<std::uint8_t>& msg, int back_no, std::source_location where) {
  std::string text;
  // Bytes are shown in decimal: {1, 255} becomes "1 255 ".
  for (auto byte : msg) text += std::to_string(byte) + " ";
  b(text, 0, back_no + 1, where);
}
void b(bool msg, int back_no, std::source_location where) {
  b(msg ? "TRUE　〇" : "FALSE ×", 0, back_no + 1, where);
}

namespace {

// Scene and text of every error line told outside a debug run, and whether the cap was met.
struct told_errors {
  // Each entry is the scene, a line feed and the text, so the same message can be told again in
  // another scene.
  std::unordered_set<std::string> seen;
  bool full = false;
};

told_errors& told() {
  static told_errors t;
  return t;
}

}  // namespace

// The order of the checks matters: a repeat is recognised before the cap is tested, so only a new
// text can trigger the notice about the cap. From then on t.full refuses every text until
// forget_told_errors.
bool first_telling(std::string_view msg) {
  told_errors& t = told();
  if (t.full) return false;
  std::string key = log_scene + '\n' + std::string(msg);
  if (t.seen.contains(key)) return false;
  if (t.seen.size() >= told_errors_max) {
    t.full = true;
    platform::log().error("too many distinct error lines; the rest are not shown");
    return false;
  }
  t.seen.insert(std::move(key));
  return true;
}

void tell_error_once(std::string_view msg) {
  if (first_telling(msg)) platform::log().error(msg);
}

void forget_told_errors() {
  // Assigning a fresh value clears the set and the full mark together.
  told() = {};
}

// Works on the compiler's text for a function in three steps: cut at the parameter list, drop the
// return type, split at "::". "void grotto::start_sc::rest_syori()" is cut to
// "grotto::start_sc::rest_syori", splits into three parts, loses the last and the first, and gives
// "start_sc". A function directly in grotto gives an empty string.
std::string declaring_class(std::string_view fn) {
  // "void grotto::start_sc::rest_syori()" or "grotto::X::f()::<lambda()>": the name before the
  // parameter list, without the return type, namespace grotto and the function itself.
  int depth = 0;
  std::size_t end = fn.size();
  for (std::size_t i = 0; i < fn.size(); ++i) {
    // Angle brackets are counted so that a parenthesis inside template arguments does not end the
    // name early.
    if (fn[i] == '<') ++depth;
    if (fn[i] == '>') --depth;
    if (fn[i] == '(' && depth == 0) {
      end = i;
      break;
    }
  }
  std::string_view name = fn.substr(0, end);
  depth = 0;
  std::size_t start = 0;
  for (std::size_t i = 0; i < name.size(); ++i) {
    if (name[i] == '<') ++depth;
    if (name[i] == '>') --depth;
    // The last space outside angle brackets ends the return type; a space within template
    // arguments does not count.
    if (name[i] == ' ' && depth == 0) start = i + 1;
  }
  name = name.substr(start);
  std::vector<std::string> parts;
  std::size_t pos = 0;
  while (true) {
    std::size_t next = name.find("::", pos);
    parts.emplace_back(name.substr(pos, next == std::string_view::npos ? name.npos : next - pos));
    if (next == std::string_view::npos) break;
    pos = next + 2;
  }
  if (!parts.empty()) parts.pop_back();  // the function
  if (!parts.empty() && parts.front() == "grotto") parts.erase(parts.begin());
  std::erase_if(parts, [](const std::string& p) {
    return p == "{anonymous}" || p == "(anonymous namespace)";
  });
  std::string out;
  for (const auto& p : parts) {
    if (!out.empty()) out += "+";
    out += p;
  }
  return out;
}

std::string yobidasi_moto(int /*back_count*/, int full_flag, std::source_location where) {
  std::string s = "<color=red><B>" + declaring_class(where.function_name());
  // For a nested class the closing tags take the place of the "+", so the outer name is
  // highlighted and the inner one follows plain; otherwise they go at the end.
  if (s.find('+') != std::string::npos) {
    std::string replaced;
    for (char c : s) {
      if (c == '+')
        replaced += "</B></color>";
      else
        replaced += c;
    }
    s = replaced;
  } else {
    s += "</B></color>";
  }
  std::string result =
      " 名：" + s + " ＜<color=green>行：" + std::to_string(where.line()) + "</color>＞";
  if (full_flag == 1) result += std::string(" FULL： ") + where.function_name();
  return result;
}

std::string yobidasi_moto_nini(std::source_location where) {
  return yobidasi_moto(1, 1, where);
}

std::string debug_time() {
  return platform::fixed_text(g::get_now_kidoutime(), 3);
}

double debug_play_time() {
  return platform::runtime().clock.real_seconds();
}

double debug_time_marumekomi(double t) {
  // Cuts to two decimals toward zero without rounding: 1.239 gives 1.23 and -1.239 gives -1.23.
  return std::trunc(t * 100) / 100;
}

void debug_print_zikkoutime(double start_time, double end_time, std::string_view msg,
                            std::source_location where) {
  std::string line = " " + std::string(msg) + " 実行時間" +
                     platform::number_text(debug_time_marumekomi(end_time - start_time)) +
                     "秒 開始時間:" + platform::number_text(debug_time_marumekomi(start_time)) +
                     "　終了時間:" + platform::number_text(debug_time_marumekomi(end_time));
  b(line, 0, 2, where);
}

void win_print_add(std::string_view msg) {
  // The mark goes in front of each message, so whoever reads the queue can split it there even
  // when a message has several lines.
  if (log_window_print_flag != 0) print_db_log_add += "％＆" + std::string(msg);
}

namespace {

// Appends to the log file under the local data folder; a failure goes to the engine log
// directly (through b it would come back here).
void append_log_file(const std::string& path, const std::string& text) {
  try {
    platform::append_text(file_cont::local_path(path), text);
  } catch (const std::exception& e) {
    platform::log().error(e.what());
  }
}

}  // namespace

// Appends one line to the log file within the byte cap. With a cap of 1000 the stop line takes 52
// bytes; at 900 bytes written, a 60-byte line would need 1012, so the stop line is written instead
// and the count becomes 1001, which turns away every later line.
void b_print(std::string_view msg) {
  if (debag_flag != 1) return;
  static bool finding = false;  // deug_file's folder check may log through b
  // Without this guard a failing folder check would log through b, come back here and check the
  // folder again without end.
  if (finding) return;
  finding = true;
  std::string path = deug_file();
  finding = false;
  if (path.empty()) return;
  if (debug_log_written > debug_log_cap) return;  // stopped
  std::string text = std::string(msg) + "\n";
  std::string stop =
      "debug log stopped: " + std::to_string(debug_log_cap) + " bytes written in this start\n";
  if (debug_log_written + text.size() + stop.size() > debug_log_cap) {
    text = std::move(stop);  // the last line; the file stays within the cap
    debug_log_written = debug_log_cap + 1;
  } else {
    debug_log_written += text.size();
  }
  append_log_file(path, text);
}

std::string deug_file() {
  // The empty path means "no log file"; b_print and stariting_msg both test for it.
  if (debag_flag != 1 || andoro_flag >= 2) return "";
  // On Android the debug folder moves under the local data folder; on the desktop every
  // relative path already lies inside it.
  auto now = platform::runtime().clock.now();
  std::string day = platform::format_time("yyyy_MM_dd", now) + "/";
  std::string path = kidou_time.empty()
                         ? file_path + day + platform::format_time("HH_mm_yyyy_MM_dd", now) + ".txt"
                         : file_path + day + kidou_time + ".txt";
  // Creates the day's folder, so a caller can append right away.
  file_cont::CHECK_FOLDER(path, 1);
  return path;
}

bool fire_open_check(const std::string& file_name) {
  if (debag_flag != 1) return false;
  std::string full = file_cont::local_path(file_name);
  std::error_code ec;
  // A file that does not exist yet counts as free, because the append will create it.
  if (!std::filesystem::exists(full, ec)) return true;
  int fd = ::open(full.c_str(), O_RDWR | O_CLOEXEC);
  if (fd < 0) return false;
  // No sharing: another holder of an exclusive lock makes the file busy.
  bool free = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
  ::close(fd);
  // The lock ended with the close above, so the answer describes that moment only and reserves
  // nothing for the caller.
  return free;
}

platform::Task<void> stariting_msg() {
  if (debag_flag != 1) co_return;
  std::string path = deug_file();
  if (path.empty()) co_return;
  std::string bar;
  for (int i = 0; i < 40; ++i) bar += "ー";
  std::string text = "\n" + bar + "\nデバッグスタート" + " " + debug_time() + "\n" + "\n";
  bool told = false;
  // Tries once per frame until the file is free. The path was fixed before the loop, so a long
  // wait still writes to the file named at the start.
  while (!fire_open_check(path)) {
    // Goes straight to the engine log, because b would try to write to the very file being waited
    // for; told keeps it to one line.
    if (!told) platform::log().info("ログファイルが読み込みっぱなし");
    told = true;
    co_await wait::f();
  }
  append_log_file(path, text + "\n");
  co_await wait::f();
}

// Prints the queued lines from d_data_list and never ends once started, so its owner has to stop
// it.
platform::Routine deb_printi_iee() {
  if (debag_flag != 1 || iee_flag != 1) co_return;
  std::string mark = wait::get_chach_iti("");
  for (;;) {
    std::vector<d_data> taken;
    // Swapping empties the shared queue first: b may add lines while this routine is suspended,
    // and adding to the vector being walked would invalidate the loop.
    taken.swap(d_data_list);
    for (const auto& entry : taken) {
      if (entry.msg.empty()) continue;
      if (entry.err_flag == 1)
        platform::log().error(entry.msg);
      else
        platform::log().info(entry.msg);
      // A long batch gives way to the next step whenever the 100 ms share is used up.
      if (wait::chk_wait_over(mark, 100)) co_await platform::next_step;
    }
    co_await platform::next_step;
  }
}

// Takes msg by value so that the coroutine owns the text for as long as it lives.
platform::Task<void> b_print_ie(std::string msg) {
  if (debag_flag == 1) platform::log().info(msg);
  co_return;
}

void b_print2() {
  if (debag_flag == 1) platform::log().info(aaaaa);
}

}  // namespace grotto::d
