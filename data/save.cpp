#include "data/save.hpp"

#include <algorithm>
#include <exception>
#include <filesystem>
#include <string_view>

#include "core/d.hpp"
#include "core/str.hpp"
#include "core/sub.hpp"
#include "core/wait.hpp"
#include "data/prefs.hpp"
#include "data/split_text.hpp"
#include "platform/files/crypto.hpp"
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

// How a save failed to read. A wrong key shows as bad padding; a cipher text of the wrong length
// was cut or damaged whatever the key, and one that deciphers to bytes that are no UTF-8 was
// damaged inside (only the last block's padding tells of the key).
enum class failure { none, key, damage };

struct read_result {
  std::string text;
  failure why = failure::none;
  std::string message;
};

read_result read_save(const std::string& path) {
  read_result out;
  try {
    out.text = save_str_HUKU_GOU_KA(platform::read_file(path));
    if (!platform::utf8::valid(out.text)) {
      out = {"", failure::damage,
             "the text deciphers but is not UTF-8 (a damaged file, not a wrong key)"};
    }
  } catch (const platform::CipherError& e) {
    std::string_view what = e.what();
    out = {"", what.starts_with("bad padding") ? failure::key : failure::damage, e.what()};
  } catch (const std::exception& e) {
    out = {"", failure::damage, e.what()};
  }
  return out;
}

// What this start kept aside, for the line that names the key as the likely cause.
struct aside_record {
  int count = 0;
  int key_failures = 0;
  bool cause_said = false;
  std::set<std::string> offered;  // paths whose kept files were looked at
};
aside_record this_start;

const std::string key_settings = "settings \"cipher_key\" and \"cipher_iv\"";

const std::string bad_mark = ".bad-";
// A save that a restore put a kept file in place of: readable, so never offered back.
const std::string replaced_mark = ".replaced-";

// path + mark + "yyyyMMdd_HHmmss" (+ "_" + n while such a file exists).
std::string aside_name(const std::string& path, const std::string& mark) {
  std::string stamp = platform::format_time("yyyyMMdd_HHmmss", platform::runtime().clock.now());
  std::string aside = path + mark + stamp;
  for (int n = 2; platform::is_file(aside) || platform::is_folder(aside); ++n) {
    aside = path + mark + stamp + "_" + platform::number_text(n);
  }
  return aside;
}

// Renames an unreadable save out of the way; remembers the path when that fails. True when the
// file is aside. `damage` says what is wrong with a damaged file ("" for none to tell).
bool keep_aside(const std::string& path, failure why, const std::string& damage = "") {
  if (why == failure::key) {
    report("save " + path + " cannot be deciphered with the configured key (" + key_settings +
           " of the settings file)");
  } else if (!damage.empty()) {
    report("save " + path + " is damaged: " + damage);
  }
  std::string aside = aside_name(path, bad_mark);
  std::error_code ec;
  if (keep_aside_fails)
    ec = std::make_error_code(std::errc::permission_denied);
  else
    std::filesystem::rename(path, aside, ec);
  if (ec) {
    kakikomi_kinsi.insert(path);
    report("読めないセーブファイルを退避できません（上書きしません）：" + path + " → " + aside +
           " (" + ec.message() + ")");
    return false;
  }
  kakikomi_kinsi.erase(path);  // the file is safe: the path may be written again
  report("読めないセーブファイルを退避しました：" + path + " → " + aside);
  ++this_start.count;
  if (why == failure::key) ++this_start.key_failures;
  if (!this_start.cause_said && this_start.count >= 2 &&
      this_start.key_failures == this_start.count) {
    this_start.cause_said = true;
    report("all " + platform::number_text(this_start.count) +
           " saves kept aside in this start failed to decipher: the configured key (" +
           key_settings +
           ") is the likely cause; with the right key, \"gamedata restore FILE\" "
           "puts a kept-aside save back");
  }
  return true;
}

// Once per path and start: names the kept-aside files of path that read with the current key.
void offer_kept_files(const std::string& path) {
  if (!this_start.offered.insert(path).second) return;
  auto slash = path.rfind('/');
  std::string folder = slash == std::string::npos ? "." : path.substr(0, slash);
  std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  if (!platform::is_folder(folder)) return;
  for (const std::string& file : platform::list_files(folder)) {
    if (!file.starts_with(name) || kept_aside_original(file) != name) continue;
    if (file.find(replaced_mark, name.size()) == name.size()) continue;  // a restore's own
    std::string kept = folder + "/" + file;
    if (read_save(kept).why != failure::none) continue;
    report("kept-aside save " + kept + " reads with the current key: \"gamedata restore " + kept +
           "\" puts it back in place of " + path);
  }
}

// Every file below the save folders of the data root, as full paths.
std::vector<std::string> save_folder_files() {
  std::vector<std::string> out;
  for (const std::string& folder : {save_floder, std::string("save_data/"), save_floder_loacl}) {
    std::string root = file_cont::local_path(folder);
    if (root.ends_with('/')) root.pop_back();
    if (!platform::is_folder(root)) continue;
    for (const std::string& relative : platform::list_tree(root))
      out.push_back(root + "/" + relative);
  }
  return out;
}

bool all_of_class(std::string_view text, bool (*is)(char)) {
  return std::all_of(text.begin(), text.end(), [is](char c) { return is(c); });
}

bool is_digit(char c) {
  return c >= '0' && c <= '9';
}

bool is_alnum(char c) {
  return is_digit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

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

std::string field_escape(std::string text) {
  str::tikan_true(text, "<", "<Klt>");
  sub::data_taihi(text);
  return text;
}

std::string field_unescape(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  std::size_t at = 0;
  while (at < text.size()) {
    std::size_t open = text.find('<', at);
    if (open == std::string_view::npos) {
      out.append(text.substr(at));
      break;
    }
    out.append(text.substr(at, open - at));
    std::size_t close = text.find('>', open);
    std::string piece(text.substr(open, close == std::string_view::npos ? 1 : close - open + 1));
    if (piece == "<Klt>") {
      out += '<';
    } else {
      std::string plain = piece;
      sub::taihi_modosi(plain);
      if (plain == piece) {  // no escape: the "<" is text
        out += '<';
        piece = "<";
      } else {
        out += plain;
      }
    }
    at = open + piece.size();
  }
  return out;
}

// Files beside the saves that are no save (the integer store) are kept aside as damaged.
void keep_aside(const std::string& path) {
  save::keep_aside(path, failure::damage);
}

void inject_keep_aside_failure_for_tests(bool on) {
  keep_aside_fails = on;
}

void forget_this_start_for_tests() {
  this_start = {};
}

}  // namespace detail

void save_syori(const std::string& file_path, const std::string& save_string) {
  std::string path = file_path;
  std::replace(path.begin(), path.end(), '\\', '/');
  const std::string full = file_cont::local_path(path);
  // A file that does not read with the current key is kept before it is replaced: no save is
  // written over without a copy.
  if (platform::is_file(full)) {
    read_result old = read_save(full);
    if (old.why != failure::none) keep_aside(full, old.why, old.message);
  }
  if (kakikomi_kinsi.contains(full)) {
    report("読めないセーブファイルを守るため書き込みません：" + full);
    return;
  }
  const file_cont::bytes bytes = save_str_ANGOUKA(save_string);
  if (hooks.before_write) hooks.before_write(full, bytes);
  file_cont::FILE_OUTPUT_BYTE(path, bytes);
}

std::string load_syori(const std::string& file_path) {
  const std::string path = file_cont::local_path(file_path);
  if (!platform::is_file(path)) {
    offer_kept_files(path);
    return "";
  }
  read_result read = read_save(path);
  if (read.why == failure::none) {
    offer_kept_files(path);
    return read.text;
  }
  ::grotto::d::b("セーブファイル読み込みエラー::" + path + " ", 1);
  ::grotto::d::b("(<color=red>" + read.message + "</color>) ", 1);
  // The two lines above say what is wrong with a damaged file.
  if (keep_aside(path, read.why)) offer_kept_files(path);
  return "";
}

peek_result peek_syori(const std::string& file_path) {
  const std::string path = file_cont::local_path(file_path);
  peek_result out;
  out.exists = platform::is_file(path);
  if (!out.exists) return out;
  read_result read = read_save(path);
  if (read.why == failure::none) {
    out.text = std::move(read.text);
  } else if (read.why == failure::key) {
    out.problem = "it cannot be deciphered with the configured key (" + key_settings +
                  " of the settings file): " + read.message;
  } else {
    out.problem = "it is damaged: " + read.message;
  }
  return out;
}

std::optional<std::string> kept_aside_original(const std::string& path) {
  // NAME + ".bad-" or ".replaced-" + yyyyMMdd_HHmmss, then "_" + n for a second one in the same
  // second.
  auto at = path.rfind(bad_mark);
  std::size_t mark_size = bad_mark.size();
  if (auto replaced = path.rfind(replaced_mark);
      replaced != std::string::npos && (at == std::string::npos || replaced > at)) {
    at = replaced;
    mark_size = replaced_mark.size();
  }
  if (at == std::string::npos || at == 0 || path[at - 1] == '/') return std::nullopt;
  std::string_view stamp = std::string_view(path).substr(at + mark_size);
  if (stamp.size() < 15 || !all_of_class(stamp.substr(0, 8), is_digit) || stamp[8] != '_' ||
      !all_of_class(stamp.substr(9, 6), is_digit)) {
    return std::nullopt;
  }
  std::string_view extra = stamp.substr(15);
  if (!extra.empty() &&
      (extra.size() < 2 || extra[0] != '_' || !all_of_class(extra.substr(1), is_digit))) {
    return std::nullopt;
  }
  return path.substr(0, at);
}

std::vector<kept_file> kept_aside_files() {
  std::vector<kept_file> out;
  for (const std::string& path : save_folder_files()) {
    auto original = kept_aside_original(path);
    if (!original) continue;
    out.push_back({path, *original, read_save(path).why == failure::none});
  }
  return out;
}

std::string restore_kept_aside(const std::string& kept_path) {
  const std::string kept = file_cont::local_path(kept_path);
  auto original = kept_aside_original(kept);
  if (!original) throw std::runtime_error(kept + " is no kept-aside save (NAME.bad-STAMP)");
  if (!platform::is_file(kept)) throw std::runtime_error("no file " + kept);
  read_result read = read_save(kept);
  if (read.why != failure::none) {
    throw std::runtime_error(kept + " does not decipher with the configured key (" + key_settings +
                             "): " + read.message);
  }
  // The file in its place is kept too (a hard link, else a copy), then the kept one is renamed
  // over it: the path holds the old file or the restored one, never neither.
  std::string replaced;
  if (platform::is_file(*original)) {
    replaced = aside_name(*original, replaced_mark);
    std::error_code ec;
    std::filesystem::create_hard_link(*original, replaced, ec);
    if (ec) platform::write_file_atomic(replaced, platform::read_file(*original));
  }
  std::error_code ec;
  std::filesystem::rename(kept, *original, ec);
  if (ec) {
    throw std::runtime_error("cannot put " + kept + " back as " + *original + ": " + ec.message());
  }
  kakikomi_kinsi.erase(*original);
  report("退避したセーブファイルを戻しました：" + kept + " → " + *original);
  return replaced;
}

int remove_write_leftovers() {
  // NAME + ".tmp-" + six letters or digits: the temporary file of an atomic write.
  static const std::string mark = ".tmp-";
  auto leftover_at = [](std::string_view path) {
    auto at = path.rfind(mark);
    if (at == std::string::npos || at == 0 || path[at - 1] == '/') return std::string_view::npos;
    std::string_view tail = path.substr(at + mark.size());
    return tail.size() == 6 && all_of_class(tail, is_alnum) ? at : std::string_view::npos;
  };
  std::vector<std::string> candidates = save_folder_files();
  // In the root only the files the game writes there: the folder may hold the player's own.
  std::string root = file_cont::local_path("");
  if (root.ends_with('/')) root.pop_back();
  if (platform::is_folder(root)) {
    for (const std::string& file : platform::list_files(root)) {
      auto at = leftover_at(file);
      if (at == std::string_view::npos) continue;
      const std::string name = file.substr(0, at);
      if (name == prefs::file_name || name == "language.ini")
        candidates.push_back(root + "/" + file);
    }
  }
  int removed = 0;
  for (const std::string& path : candidates) {
    if (leftover_at(path) == std::string_view::npos) continue;
    std::error_code ec;
    if (std::filesystem::remove(path, ec)) {
      ++removed;
      ::grotto::d::b("書き込み途中で残った一時ファイルを消しました：" + path);
    }
  }
  return removed;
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
  remove_write_leftovers();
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
