#include "data/save.hpp"

#include <algorithm>
#include <exception>
#include <filesystem>
#include <string_view>

#include "core/d.hpp"
#include "core/str.hpp"
#include "core/sub.hpp"
#include "core/wait.hpp"
#include "data/split_text.hpp"
#include "platform/files/file_system.hpp"
#include "platform/runtime/runtime.hpp"
#include "platform/text/number_format.hpp"
#include "platform/text/utf8.hpp"

namespace grotto::save {
namespace {

const std::string entry_open = "＃";
const std::string entry_value = "「";
const std::string entry_close = "」％";
const std::string entry_end = "END";

using data_text::split;

void erase_all(std::string& text, const std::string& part) {
  for (std::size_t at; (at = text.find(part)) != std::string::npos;) text.erase(at, part.size());
}

// A line a maintainer must see: through the debug log in debug runs, else the engine log.
void report(const std::string& line) {
  if (::grotto::d::debag_flag == 1)
    ::grotto::d::b(line, 1);
  else
    platform::log().error(line);
}

bool keep_aside_fails = false;


}  // namespace

std::string data_one_string(const std::string& title, const std::string& data) {
  return entry_open + title + entry_value + file_cont::taihi(data) + entry_close + title +
         entry_end;
}
std::string data_one_string(const std::string& title, int data) {
  return data_one_string(title, platform::number_text(data));
}
std::string data_one_string(const std::string& title, float data) {
  return data_one_string(title, platform::number_text(data));
}
std::string data_one_string(const std::string& title, double data) {
  return data_one_string(title, platform::number_text(data));
}

platform::OrderedMap<std::string, std::string> get_deta_dic(const std::string& angou_str) {
  platform::OrderedMap<std::string, std::string> out;
  for (std::string_view piece : split(angou_str, entry_open)) {
    std::size_t at = piece.find(entry_value);
    std::string title(at == std::string_view::npos ? piece : piece.substr(0, at));
    if (out.contains(title)) continue;  // the first entry of a title wins
    std::string value(at == std::string_view::npos ? piece : piece.substr(at + entry_value.size()));
    erase_all(value, entry_close + title + entry_end);
    out[title] = file_cont::taihiki_modosi(value);
  }
  return out;
}

std::string get_save_data(std::string* data, const std::string& title) {
  const std::string open = entry_open + title + entry_value;
  const std::string close = entry_close + title + entry_end;
  std::size_t at = data->find(open);
  if (at == std::string::npos) return "";
  std::size_t value_at = at + open.size();
  std::size_t close_at = data->find(close, value_at);
  if (close_at == std::string::npos) return "";  // a damaged entry: left as it is
  std::string value = data->substr(value_at, close_at - value_at);
  data->erase(at, close_at + close.size() - at);
  return file_cont::taihiki_modosi(value);
}

std::string get_save_data(const std::string& data, const std::string& title) {
  std::string copy = data;
  return get_save_data(&copy, title);
}

std::string get_save_data2(std::string* data, const std::string& title) {
  const std::string open = entry_open + title + entry_value;
  const std::string close = entry_close + title + entry_end;
  std::string before = str::kiridasi.front_true(*data, open, 0);
  std::string rest = str::kiridasi.back_true(*data, open, 0);
  std::string value = str::kiridasi.front_true(rest, close, 0);
  std::string after = str::kiridasi.back_true(rest, close, 0);
  *data = before + after;
  return value;
}

namespace detail {

std::string kv_entry(const std::string& title, const std::string& value) {
  std::string t = title;
  std::string v = value;
  sub::data_taihi(t);
  sub::data_taihi(v);
  return "＠＠" + t + "＃" + v;
}

std::string kv_text(const platform::OrderedMap<std::string, std::string>& data_dic) {
  std::string text;
  for (const auto& [title, value] : data_dic) text += kv_entry(title, value);
  return text + hengen_type_g;
}

void kv_read(const std::string& text,
             const std::function<void(const std::string&, const std::string&)>& set) {
  static const std::string trailer_start = "＃セーブタイプ＿スタート＃";
  std::string_view body = text;
  // A written text ends with the trailer. Its start is searched only in other texts: a last
  // value "セーブタイプ＿スタート" puts a second one just before the trailer.
  if (body.ends_with(hengen_type_g)) {
    body.remove_suffix(hengen_type_g.size());
  } else if (auto at = body.find(trailer_start); at != std::string_view::npos) {
    body = body.substr(0, at);
  }
  for (std::string_view piece : split(body, "＠＠")) {
    std::string title, value;
    if (auto at = piece.find("＃"); at != std::string_view::npos) {
      title = piece.substr(0, at);
      value = piece.substr(at + std::string_view("＃").size());
    }
    sub::taihi_modosi(title);
    sub::taihi_modosi(value);
    set(title, value);
  }
}

// Renames an unreadable save out of the way; remembers the path when that fails.
void keep_aside(const std::string& path) {
  std::string stamp = platform::format_time("yyyyMMdd_HHmmss", platform::runtime().clock.now());
  std::string aside = path + ".bad-" + stamp;
  for (int n = 2; platform::is_file(aside) || platform::is_folder(aside); ++n) {
    aside = path + ".bad-" + stamp + "_" + platform::number_text(n);
  }
  std::error_code ec;
  if (keep_aside_fails)
    ec = std::make_error_code(std::errc::permission_denied);
  else
    std::filesystem::rename(path, aside, ec);
  if (!ec) {
    report("読めないセーブファイルを退避しました：" + path + " → " + aside);
    return;
  }
  kakikomi_kinsi.insert(path);
  report("読めないセーブファイルを退避できません（上書きしません）：" + path + " → " + aside +
         " (" + ec.message() + ")");
}

void inject_keep_aside_failure_for_tests(bool on) {
  keep_aside_fails = on;
}

}  // namespace detail

void save_syori(const std::string& file_path, const std::string& save_string) {
  std::string path = file_path;
  std::replace(path.begin(), path.end(), '\\', '/');
  if (kakikomi_kinsi.contains(file_cont::local_path(path))) {
    report("読めないセーブファイルを守るため書き込みません：" + file_cont::local_path(path));
    return;
  }
  file_cont::FILE_OUTPUT_BYTE(path, save_str_ANGOUKA(save_string));
}

std::string load_syori(const std::string& file_path) {
  const std::string path = file_cont::local_path(file_path);
  if (!platform::is_file(path)) return "";
  try {
    std::string text = save_str_HUKU_GOU_KA(platform::read_file(path));
    if (!platform::utf8::valid(text)) throw std::runtime_error("the deciphered text is not UTF-8");
    return text;
  } catch (const std::exception& e) {
    ::grotto::d::b("セーブファイル読み込みエラー::" + path + " ", 1);
    ::grotto::d::b("(<color=red>" + std::string(e.what()) + "</color>) ", 1);
    detail::keep_aside(path);
    return "";
  }
}

file_cont::bytes save_str_ANGOUKA(const std::string& save_string) {
  return file_cont::angouka(file_cont::string_byte(save_string));
}

std::string save_str_HUKU_GOU_KA(const file_cont::bytes& angou) {
  return file_cont::byte_string(file_cont::hukugouka(angou));
}

void ch_save_folder() {
  file_cont::CHECK_FOLDER(save_floder, 1);
  file_cont::CHECK_FOLDER(save_floder_loacl, 1);
}

std::string get_time() {
  return str::time("yyyy/MM/dd HH:mm:ss");
}

platform::Task<void> debung_key() {
  for (;;) {
    co_await wait::f();
    const platform::InputState& input = platform::runtime().input;
    if (input.keys_held().empty() || !input.key_down("Menu")) continue;
    ::grotto::d::b("DBのデバック出力！");
    if (hooks.se) hooks.se("DB出力");
    co_await wait::s(30, 1);
  }
}

}  // namespace grotto::save
