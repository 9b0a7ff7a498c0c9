/*
 * Keeps named integers in a map in memory and mirrors it to a text file. has, get and set reach
 * the map through values(), which loads the file on first use and again once the data folder
 * differs from the remembered one. read_text and write_text convert between file text and map, and
 * set rewrites the whole file.
 */
#include "data/prefs.hpp"

#include <charconv>
#include <exception>
#include <optional>

#include "core/c_temp_base.hpp"
#include "core/d.hpp"
#include "core/file_cont.hpp"
#include "data/save.hpp"
#include "platform/files/file_system.hpp"
#include "platform/runtime/log.hpp"
#include "platform/text/number_format.hpp"
#include "platform/text/utf8.hpp"

namespace grotto::prefs {
namespace {

// A line a maintainer must see: the debug log in debug runs, else the engine log.
void report(const std::string& line) {
  if (d::debag_flag == 1)
    d::b(line, 1);
  else
    platform::log().error(line);
}

bool storable(const std::string& key) {
  return !key.empty() && key.find_first_of("=\r\n") == std::string::npos;
}

std::optional<int> whole_number(const std::string& text) {
  int value = 0;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  // from_chars stops at the first character that does not fit, so "12a" fails on ptr != end; a
  // number too large for int fails on ec. "-5" passes, "+5" and " 5" do not.
  if (ec != std::errc() || ptr != end || text.empty()) return std::nullopt;
  return value;
}

struct store {
  // No value before the first read, so even an empty folder path counts as a change and triggers
  // loading.
  std::optional<std::string> folder;  // the data folder the values were read from
  std::map<std::string, int> values;
};
store& the_store() {
  static store s;
  return s;
}

std::map<std::string, int>& values() {
  store& s = the_store();
  if (s.folder == c_temp::loacl_address) return s.values;
  // Recorded before reading: a missing or unreadable file leaves an empty map and is not tried
  // again on each call.
  s.folder = c_temp::loacl_address;
  s.values.clear();
  const std::string path = file_cont::local_path(file_name);
  if (!platform::is_file(path)) return s.values;
  try {
    const file_cont::bytes data = platform::read_file(path);
    std::string text(data.begin(), data.end());
    if (!platform::utf8::valid(text)) throw std::runtime_error("the text is not UTF-8");
    s.values = read_text(text);
  } catch (const std::exception& e) {
    report("設定ファイルが読めません：" + path + " (" + e.what() + ")");
    // Moved away because the next set writes the file from the map, which is now empty.
    save::detail::keep_aside(path);
  }
  return s.values;
}

}  // namespace

std::map<std::string, int> read_text(const std::string& text) {
  std::map<std::string, int> out;
  std::size_t at = 0;
  if (text.starts_with("\xEF\xBB\xBF")) at = 3;
  for (int line_no = 1; at < text.size(); ++line_no) {
    std::size_t end = text.find('\n', at);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(at, end - at);
    // Advanced before the checks below, so a skipped line cannot be met again; after a last line
    // without a newline it passes the end and stops the loop.
    at = end + 1;
    if (line.ends_with('\r')) line.pop_back();
    if (line.empty()) continue;
    const std::size_t eq = line.find('=');
    const std::string key = eq == std::string::npos ? "" : line.substr(0, eq);
    const std::optional<int> value =
        eq == std::string::npos ? std::nullopt : whole_number(line.substr(eq + 1));
    // A line without "=" arrives here with an empty key and is refused. "a=b=3" splits at the
    // first "=", and "b=3" is no number.
    if (!storable(key) || !value) {
      report(file_name + " の " + platform::number_text(line_no) + " 行目を読み飛ばしました");
      continue;
    }
    if (out.contains(key))
      report(file_name + " の " + platform::number_text(line_no) + " 行目：" + key +
             " は二度目です（後の値を使います）");
    out[key] = *value;
  }
  return out;
}

std::string write_text(const std::map<std::string, int>& values) {
  std::string out;
  for (const auto& [key, value] : values) out += key + "=" + platform::number_text(value) + "\n";
  return out;
}

bool has(const std::string& key) {
  return values().contains(key);
}

int get(const std::string& key, int fallback) {
  const auto& v = values();
  auto it = v.find(key);
  return it == v.end() ? fallback : it->second;
}

bool set(const std::string& key, int value) {
  if (!storable(key)) {
    report("設定に使えない名前です：「" + key + "」");
    return false;
  }
  auto& v = values();
  v[key] = value;
  if (file_cont::FILE_OUTPUT(file_name, write_text(v))) return true;
  report("設定ファイルを書けません：" + file_cont::local_path(file_name));
  return false;
}

void forget() {
  // Clears the remembered folder along with the values, which is what makes the next call load
  // again.
  the_store() = store{};
}

}  // namespace grotto::prefs
