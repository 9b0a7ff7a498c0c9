/*
 * Reads, writes and lists files, mostly below the local data folder, and also converts text by
 * escaping, by encoding and by cipher. Most paths pass through local_path, which puts the data
 * folder in front once; the _TRUE forms and the encoding readers take a path as given. Text reads
 * and writes log a failure and return an empty or false result, while the byte forms let the
 * exception reach the caller. escape_data_set must run before the escaping functions and RIHNdae
 * before the cipher functions, since both pairs use shared tables those two fill.
 */
#include "core/file_cont.hpp"

#include <algorithm>
#include <filesystem>
#include <stdexcept>
#include <string_view>

#include "core/asseting.hpp"
#include "core/c_temp_base.hpp"
#include "core/d.hpp"
#include "core/game_settings.hpp"
#include "core/str.hpp"
#include "platform/files/file_system.hpp"
#include "platform/text/unicode.hpp"

namespace grotto::file_cont {

namespace {

std::string slashes(std::string path) {
  str::tikan_true(path, "\\", "/");
  return path;
}

std::string error_text(const std::exception& e) {
  return "(<color=red>" + std::string(e.what()) + "</color>) ";
}

std::optional<std::string> read_text_or_log(const std::string& path) {
  // A missing file is an ordinary debug line, while a file that exists but cannot be read is
  // logged as an error.
  if (!platform::is_file(path)) {
    d::b("ファイルがないよ！" + path);
    return std::nullopt;
  }
  try {
    return platform::read_text(path);
  } catch (const std::exception& e) {
    d::b(error_text(e), 1);
    return std::nullopt;
  }
}

bool write_text(const std::string& path, const std::string& msg, bool tuika) {
  try {
    if (tuika) {
      // Appending grows the existing file; the other branch replaces the whole content in one go.
      platform::append_text(path, msg);
    } else {
      platform::write_text_atomic(path, msg);
    }
    return true;
  } catch (const std::exception& e) {
    d::b("ファイルエラー" + path + " ", 1);
    // The detail goes out as a plain line, so outside a debug run only the error line above it can
    // appear.
    d::b(error_text(e));
    return false;
  }
}

const platform::Aes128Cbc& cipher() {
  // Stops with a clear error instead of reading an empty optional when RIHNdae has not run.
  if (!rijndael_g) throw std::logic_error("the string cipher is not made yet (RIHNdae)");
  return *rijndael_g;
}

}  // namespace

namespace {

// The absolute, lexically normal form of a path, without a trailing separator.
std::filesystem::path normal_form(const std::string& path) {
  std::error_code error;
  std::filesystem::path full = std::filesystem::absolute(path, error);
  if (error) full = path;
  full = full.lexically_normal();
  // "data/" normalises to a path with an empty last component, which would never match in a
  // comparison by parts; the step to the parent removes it. The file system root stays as it is.
  if (!full.has_filename() && full.has_parent_path() && full != full.root_path()) {
    full = full.parent_path();
  }
  return full;
}

// Whether path names the folder root or something below it, in whatever spelling.
bool under(const std::string& path, const std::string& root) {
  // Quick answer for the usual case. A path with ".." may climb out again despite the prefix, so
  // it takes the long way.
  if (path.starts_with(root) && path.find("..") == std::string::npos) return true;
  std::filesystem::path inside = normal_form(path);
  std::filesystem::path folder = normal_form(root);
  // Compares whole components, not characters: with the root "data/", "data2/a" is outside, while
  // "data" itself is inside. The path is inside when every component of the folder was matched.
  // Links are not resolved, as the normal form is purely lexical.
  auto [end, unused] = std::mismatch(folder.begin(), folder.end(), inside.begin(), inside.end());
  return end == folder.end();
}

}  // namespace

std::string local_path(const std::string& path) {
  const std::string& root = c_temp::loacl_address;
  // A path already inside comes back unchanged, so applying this function twice does no harm.
  // FILE_OUTPUT relies on it: it passes a finished path to CHECK_FOLDER, which calls local_path
  // again.
  if (root.empty() || under(path, root)) return path;
  // The data folder goes in front once: "./a", "/a" and "a" all name <data>/a.
  std::string_view rest = path;
  for (;;) {
    if (rest.starts_with("./")) {
      rest.remove_prefix(2);
    } else if (rest.starts_with('/')) {
      rest.remove_prefix(1);
    } else {
      break;
    }
  }
  // "." and "./." name the data folder itself.
  if (rest == ".") rest = {};
  return root + std::string(rest);
}

// Judges the spelling alone, without touching the disk. Both slash kinds separate parts, and a
// part equal to ".." is refused wherever it stands: "a/../b" fails although it would end up
// inside, while "a..b/c" passes. An empty path fails too.
bool stays_inside(const std::string& path) {
  if (path.empty() || path.front() == '/' || path.front() == '\\') return false;
  if (path.size() > 1 && path[1] == ':') return false;  // a drive letter
  std::size_t start = 0;
  for (;;) {
    std::size_t end = path.find_first_of("/\\", start);
    std::string_view part = std::string_view(path).substr(
        start, end == std::string::npos ? std::string::npos : end - start);
    if (part == "..") return false;
    if (end == std::string::npos) return true;
    start = end + 1;
  }
}

std::optional<std::string> GET_TEXT_FILE(const std::string& file_path) {
  return read_text_or_log(local_path(file_path));
}

std::optional<std::string> GET_TEXT_FILE_TRUE(const std::string& file_path) {
  return read_text_or_log(file_path);
}

std::optional<std::vector<std::string>> GET_TEXT_FILE_ARR(const std::string& file_path) {
  auto text = GET_TEXT_FILE(file_path);
  if (!text) return std::nullopt;
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = text->find('\n', start)) != std::string::npos; start = end + 1) {
    lines.push_back(text->substr(start, end - start));
  }
  // The rest after the last line feed is always added: "a\nb\n" gives "a", "b" and "", and an
  // empty file gives one empty line.
  lines.push_back(text->substr(start));
  return lines;
}

std::string GET_RESOURCE_TEXT(const std::string& file_path) {
  // Assets are found without extension, so the path is cut at its first dot: "asset/db/a.txt"
  // becomes "asset/db/a". Folder names in it therefore must not contain a dot.
  std::string path = file_path.substr(0, file_path.find('.'));
  auto found = asseting::load(path);
  // Unlike GET_TEXT_FILE, a missing text throws here.
  if (!found) throw std::runtime_error("no text asset " + path);
  std::string text(found->bytes.begin(), found->bytes.end());
  // A leading byte-order mark would otherwise end up as part of the first word.
  if (text.starts_with(platform::utf8_bom)) text.erase(0, platform::utf8_bom.size());
  return text;
}

std::string GET_FILE_NAME(std::string file_path, bool file_imageCAT) {
  file_path = slashes(std::move(file_path));
  auto slash = file_path.rfind('/');
  // A slash at position 0 is not cut, so "/a" stays "/a".
  if (slash != std::string::npos && slash > 0) file_path = file_path.substr(slash + 1);
  if (file_imageCAT) {
    auto dot = file_path.rfind('.');
    // Removes only the last extension: "b.tar.gz" gives "b.tar". A name such as ".cfg" has its dot
    // at 0 and is kept whole.
    if (dot != std::string::npos && dot > 0) file_path = file_path.substr(0, dot);
  }
  return file_path;
}

bool FILE_OUTPUT(std::string file_path, const std::string& msg, bool tuika) {
  std::string path = local_path(slashes(std::move(file_path)));
  CHECK_FOLDER(path, 1);  // a failure shows again, logged, as the write's own failure
  return write_text(path, msg, tuika);
}

bool FILE_OUTPUT_TRUE(std::string file_path, const std::string& msg, bool tuika) {
  return write_text(slashes(std::move(file_path)), msg, tuika);
}

void FILE_OUTPUT_BYTE(std::string file_path, const bytes& msg) {
  std::string path = local_path(slashes(std::move(file_path)));
  auto slash = path.rfind('/');
  // The folder is made here directly, not through CHECK_FOLDER, so that a failure throws like the
  // write itself.
  if (slash != std::string::npos && slash > 0) platform::make_folders(path.substr(0, slash));
  platform::write_file_atomic(path, msg);
}

bytes GET_FILE_BYTE(const std::string& file_path) {
  return platform::read_file(local_path(file_path));
}

bytes string_byte(const std::string& text) {
  return bytes(text.begin(), text.end());
}

std::string byte_string(const bytes& data) {
  return std::string(data.begin(), data.end());
}

bool CHECK_FOLDER(std::string file_path, int create_flag) {
  try {
    // Without a trailing slash the last part counts as a file name: "a/b" checks "a", while "a/b/"
    // checks "a/b".
    if (!file_path.ends_with('/')) {
      auto slash = file_path.rfind('/');
      if (slash != std::string::npos) file_path = file_path.substr(0, slash);
    }
    std::string folder = local_path(file_path);
    if (platform::is_folder(folder)) return true;
    // With any other create_flag this is a pure test, and a missing folder is reported without a
    // log line.
    if (create_flag != 1) return false;
    platform::make_folders(folder);
    return true;
  } catch (const std::exception& e) {
    d::b("CHECK_FOLDER エラー", 1);
    d::b(error_text(e));
    return false;
  }
}

bool CHECK_FILE(const std::string& file_path) {
  return platform::is_file(local_path(file_path));
}

std::string get_file_index(const std::string& folder_path, const std::string& bukatumozi) {
  std::string folder = local_path(folder_path);
  // Asking for the index creates a missing folder, which then gives an empty string;
  // get_folder_index leaves the disk alone.
  if (!platform::is_folder(folder)) platform::make_folders(folder);
  std::string out;
  for (const std::string& name : platform::list_files(folder)) {
    // The separator goes between names only, with none at the end.
    if (!out.empty()) out += bukatumozi;
    out += name;
  }
  return out;
}

std::vector<std::string> get_folder_index(const std::string& folder_path,
                                          const std::string& /*bukatumozi*/) {
  std::string folder = local_path(folder_path);
  if (!platform::is_folder(folder)) return {};
  return platform::list_folders(folder);
}

std::string path_str_check(std::string path_str) {
  for (std::string_view ext : {".png", ".jpeg", ".jpg"}) {
    auto at = path_str.find(ext);
    // Cuts at the first occurrence along with everything after it: "a.png.txt" becomes "a".
    if (at != std::string::npos) path_str.resize(at);
  }
  return slashes(std::move(path_str));
}

bool chk_asset_file(const std::string& full_path) {
  if (d::asseting_flag != 1) {
    // The built-in resources are the staged tree: "assets/editor/resources/" is its root.
    if (platform::is_file(asseting::resources().root() + "/" + full_path)) return true;
  } else {
    // The index knows no extension, so any asset of that name counts: "pic/A.png" matches the key
    // "assets/editor/resources/pic/a". The loose tree above is asked for the exact file name.
    std::string key = asseting::aset_path + full_path.substr(0, full_path.find('.'));
    if (asseting::asset_datas.contains(platform::to_lower(key))) return true;
  }
  // Never the working folder: a relative path found there would depend on where the game was
  // started, not on its resources.
  return false;
}

std::optional<platform::Image> GET_IMAGE_FLIE(const std::string& file_path) {
  std::string path = local_path(file_path);
  // A missing picture is no error and leaves no log line; one that cannot be decoded does.
  if (!platform::is_file(path)) return std::nullopt;
  try {
    return platform::decode_image(platform::read_file(path));
  } catch (const std::exception& e) {
    d::b(error_text(e) + path, 1);
    return std::nullopt;
  }
}

// Guesses the encoding by decoding the bytes in every candidate and keeping the shortest result,
// since each undecodable spot adds a 13-byte marker. encoding receives the winner.
std::string ReadTextFile(const std::string& path, platform::CodePage& encoding) {
  platform::Bytes raw = platform::read_file(path);
  std::string_view data(reinterpret_cast<const char*>(raw.data()), raw.size());
  std::optional<std::string> best;
  for (platform::CodePage page :
       {platform::CodePage::utf8, platform::CodePage::shift_jis, platform::CodePage::utf16le,
        platform::CodePage::utf16be, platform::CodePage::euc_jp}) {
    std::string text = platform::decode(data, page, "\xEF\xBF\xBD[FALLBACK]");
    // Only a strictly shorter text replaces the best so far, so a tie goes to the earlier
    // candidate: plain ASCII "abc" is 3 bytes in UTF-8 and in Shift_JIS and stays UTF-8.
    if (!best || text.size() < best->size()) {
      best = std::move(text);
      encoding = page;
    }
  }
  return *best;
}

std::string ReadTextFile(const std::string& path) {
  platform::CodePage encoding{};
  return ReadTextFile(path, encoding);
}

platform::CodePage file_ENcode(const std::string& full_path) {
  platform::CodePage encoding{};
  // The text is thrown away; the whole file is still read and decoded once per candidate.
  ReadTextFile(full_path, encoding);
  return encoding;
}

void escape_data_set() {
  // Filled once per run; later calls change nothing.
  if (!dic_escape.empty()) return;
  // "＆" first, so the "＆" of every other escape is never escaped again.
  for (auto [text, word] :
       std::initializer_list<std::pair<const char*, const char*>>{{"＆", "あんぅ"},
                                                                  {"％", "ぱぁ"},
                                                                  {"＠", "あっと"},
                                                                  {"＃", "シャープ"},
                                                                  {",", "カンマ"},
                                                                  {"\n", "改行"},
                                                                  {"\r\n", "改行"},
                                                                  {"「", "前カッコ"},
                                                                  {"」", "後カッコ"}}) {
    dic_escape[text] = std::string("＆") + word + "＆";
  }
}

std::string taihi(std::string str_data) {
  // Goes through the table in its order: "a,b" becomes "a＆カンマ＆b". With an empty table the text
  // comes back unescaped.
  for (const auto& [text, escape] : dic_escape) str::tikan_true(str_data, text, escape);
  return str_data;
}

std::string taihiki_modosi(const std::string& str_data) {
  // One left-to-right scan: at each "＆" an escape of the table is decoded whole, anything else
  // is copied. Replacing entry by entry (the table's order) would decode the "＆" of
  // "＆あんぅ＆ぱぁ＆あんぅ＆" first and then read the "＆ぱぁ＆" it made as "％".
  static const std::string amp = "＆";
  std::string out;
  out.reserve(str_data.size());
  std::size_t at = 0;
  while (at < str_data.size()) {
    auto next = str_data.find(amp, at);
    if (next == std::string::npos) {
      out.append(str_data, at, std::string::npos);
      break;
    }
    // Text before the mark is copied as it is.
    out.append(str_data, at, next - at);
    at = next;
    bool decoded = false;
    // The first entry of an escape wins: "＆改行＆" reads back as "\n" (the "\r" of a "\r\n"
    // stayed in the text when it was escaped).
    for (const auto& [text, escape] : dic_escape) {
      if (str_data.compare(at, escape.size(), escape) == 0) {
        out += text;
        // Skips the whole escape, closing "＆" included, so that mark cannot open another escape.
        at += escape.size();
        decoded = true;
        break;
      }
    }
    if (!decoded) {
      // A "＆" that starts no known escape stays in the text, and moving past it keeps the loop
      // going forward.
      out += amp;
      at += amp.size();
    }
  }
  return out;
}

void RIHNdae() {
  auto block = [](const std::string& value) {
    platform::Block16 b{};
    std::copy(value.begin(), value.end(), b.begin());
    return b;
  };
  std::string key = game_settings::cipher_key();
  std::string iv = game_settings::cipher_iv();
  // Replaces any cipher made before, so a call after the settings change takes up the new values.
  // Data encrypted earlier needs the earlier ones.
  rijndael_g.emplace(block(key), block(iv));
}

bytes angouka(const bytes& moto) {
  return cipher().encrypt(moto);
}

bytes hukugouka(const bytes& angou) {
  // Gives back the input of angouka only while the cipher still has the same key and starting
  // block.
  return cipher().decrypt(angou);
}

}  // namespace grotto::file_cont
