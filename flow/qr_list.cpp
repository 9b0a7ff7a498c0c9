/*
 * Writes character records as QR files, reads them back and lists the folder of such files. One
 * key table drives both directions: it gives each title its code and the kind of value it may
 * hold, and the writer applies the same value test as the reader. Reading goes from file to text
 * in qr_data, then through read_payload, which yields a complete record or nothing. get_list runs
 * that path for each file and collects the results in data_list, yielding frames along the way.
 */
#include "flow/qr_list.hpp"

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "core/d.hpp"
#include "core/file_cont.hpp"
#include "core/str.hpp"
#include "core/wait.hpp"
#include "data/save.hpp"
#include "flow/qr_data.hpp"
#include "platform/text/utf8.hpp"

namespace grotto {
namespace {

const std::string kTag = "<qrcode_read>";
// Counted in code points, not bytes, so a Japanese name keeps as many characters as a Latin one.
constexpr std::size_t kMaxNameLength = 40;

// What a value of a title holds. A record whose value is not of its title's kind is refused: a
// payload damaged inside its cipher text mostly deciphers to text that is not UTF-8, and what
// slips through that check rarely keeps every value of its kind.
enum class value_kind {
  text,     // any text without control characters or replacement characters
  whole,    // a whole number: an optional "-" and 1 to 19 digits
  key,      // letters, digits, "_" and "-", at most 64
  stamp,    // "yyyyMMddHHmmssfff": 17 digits
  version,  // digits and dots, a digit first, at most 16
};

// One row serves the title-to-code table, the check before writing, the list of known codes and
// the check after reading.
struct key_row {
  const char* title;
  const char* code;
  value_kind kind;
};

// The key table in payload order; an empty value fits every kind (a title the record lacked).
const std::vector<key_row>& key_rows() {
  // Codes must stay unique and unchanged: they are stored in the QR files, and the reader refuses
  // a whole payload over one unknown code. A new title needs only a row here.
  static const std::vector<key_row> rows = {
      {"名前", "a", value_kind::text},
      {"名字", "b", value_kind::text},
      {"装備武器", "c", value_kind::text},
      {"クラス", "d", value_kind::text},
      {"レベル", "e", value_kind::whole},
      {"性格", "f", value_kind::text},
      {"一人称", "g", value_kind::text},
      {"資金レベル", "h", value_kind::whole},
      {"選択スキル", "i", value_kind::text},
      {"選択肢", "j", value_kind::text},
      {"虚目フラグ", "k", value_kind::whole},
      {"キャラ画像", "l", value_kind::text},
      {"サポートキャラ_存在フラグ", "m", value_kind::whole},
      {"サポートキャラ名前", "n", value_kind::text},
      {"サポートキャラ名字", "o", value_kind::text},
      {"サポートキャラクラス", "p", value_kind::text},
      {"サポートアタック", "q", value_kind::text},
      {"サポートスキル", "r", value_kind::text},
      {"サポートセリフDB", "s", value_kind::text},
      {"サポート性格", "t", value_kind::text},
      {"サポートキャラ画像", "u", value_kind::text},
      {"作成日時", "y", value_kind::stamp},
      {"バージョン", "x", value_kind::version},
      {"プレイヤー名", "zz1", value_kind::text},
      {"p_keyID", "zz2", value_kind::key},
      {"乱数シード", "a1", value_kind::whole},
      {"運命の単語", "a2", value_kind::text},
  };
  return rows;
}

sub::str_dic make_key_table() {
  sub::str_dic table;
  for (const key_row& row : key_rows()) table[row.title] = row.code;
  return table;
}

bool is_digit(char c) {
  return c >= '0' && c <= '9';
}

// True for an empty view, so callers test the length themselves.
bool all_digits(std::string_view v) {
  return std::all_of(v.begin(), v.end(), is_digit);
}

// True when value is of its kind.
bool of_kind(std::string_view value, value_kind kind) {
  if (value.empty()) return true;
  switch (kind) {
    case value_kind::text:
      // decode moves pos past the character it reads, which is what advances this loop. Line
      // breaks and tabs count as control characters and are refused too.
      for (std::size_t pos = 0; pos < value.size();) {
        const char32_t cp = platform::utf8::decode(value, pos);
        if (cp < 0x20 || cp == 0x7F || (cp >= 0x80 && cp < 0xA0) || cp == platform::utf8::kInvalid)
          return false;
      }
      return true;
    case value_kind::whole: {
      // The sign is not counted among the 19 digits. "-5" leaves "5" and passes; a lone "-" leaves
      // nothing and fails.
      std::string_view digits = value.starts_with('-') ? value.substr(1) : value;
      return !digits.empty() && digits.size() <= 19 && all_digits(digits);
    }
    case value_kind::key:
      return value.size() <= 64 && std::all_of(value.begin(), value.end(), [](char c) {
               return is_digit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' ||
                      c == '-';
             });
    case value_kind::stamp:
      // Only the form is tested, not the calendar: any 17 digits pass.
      return value.size() == 17 && all_digits(value);
    case value_kind::version:
      // front() needs a non-empty value, which the early return above ensures. "1.30" passes and
      // ".5" does not.
      return value.size() <= 16 && is_digit(value.front()) &&
             std::all_of(value.begin(), value.end(),
                         [](char c) { return is_digit(c) || c == '.'; });
  }
  return false;
}

// A piece of a refused payload in its line: at most 40 characters, control characters as \xNN.
std::string shown(std::string_view text) {
  static const char* hex = "0123456789ABCDEF";
  std::string out;
  // Cut by characters, so a multi-byte character is never split; the size comparison at the end
  // tells whether anything was dropped.
  std::string_view head = platform::utf8::head(text, 40);
  for (char c : head) {
    // Plain char may be signed, and then the bytes of Japanese text would be negative and taken
    // for control characters.
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7F) {
      out += "\\x";
      // High half first, then low: a line feed, byte 0x0A, is shown as \x0A.
      out += hex[byte >> 4];
      out += hex[byte & 0xF];
    } else {
      out += c;
    }
  }
  if (head.size() < text.size()) out += "…";
  return "\"" + out + "\"";
}

// Splits on a plain separator, empty pieces kept.
std::vector<std::string> split_plain(const std::string& text, const std::string& separator) {
  // "a＄＄b" gives "a", "" and "b", and a text without the separator comes back as one piece. The
  // separator must not be empty: find would match at the same place forever.
  std::vector<std::string> out;
  std::size_t from = 0;
  for (;;) {
    std::size_t at = text.find(separator, from);
    if (at == std::string::npos) break;
    out.push_back(text.substr(from, at - from));
    from = at + separator.size();
  }
  out.push_back(text.substr(from));
  return out;
}

}  // namespace

std::string qr_list::qr_data_naiyou::getting_dic_data(const std::string& title) const {
  return sub::GET_hensu_dic(chara_data, title, "");
}

const sub::str_dic& qr_list::data_syoki() {
  static const sub::str_dic table = make_key_table();
  return table;
}

// Examples: "../x" becomes "_x", since the dots are dropped while the result is still empty and
// the slash is replaced; "..." leaves nothing and becomes "chara".
std::string qr_list::safe_file_name(const std::string& name) {
  std::string out;
  std::size_t count = 0;
  for (std::string_view ch : platform::utf8::chars(name)) {
    std::size_t pos = 0;
    char32_t cp = platform::utf8::decode(ch, pos);
    if (out.empty() && cp == U'.') continue;
    // Dropped leading dots do not use up the limit, because count rises only for characters that
    // are kept or replaced.
    if (count == kMaxNameLength) break;
    bool bad = cp == U'/' || cp == U'\\' || cp < 0x20 || cp == 0x7F || (cp >= 0x80 && cp < 0xA0) ||
               cp == platform::utf8::kInvalid;
    if (bad)
      out += '_';
    else
      out += ch;
    ++count;
  }
  return out.empty() ? "chara" : out;
}

std::string qr_list::battle_QR_syuturyoku(sub::str_dic& get_kani_chara_data,
                                          const std::string& file_name) {
  std::string name;
  if (file_name.empty()) {
    // The 40-character limit applies to the name alone; "_" and the ten digits of the time come on
    // top, so a stem can reach 51 characters.
    const std::string stem = safe_file_name(sub::GET_hensu_dic(get_kani_chara_data, "名前", "")) +
                             "_" + str::time("MMddHHmmss");
    name = stem;
    // Two default-named exports in one second would otherwise replace each other.
    for (int n = 2; file_cont::CHECK_FILE(save::qr_floder_loacl + name + ".png"); ++n)
      name = stem + "_" + std::to_string(n);
  } else {
    // A given name is not tested for an existing file, so a second export under the same name goes
    // to the same path.
    name = safe_file_name(file_name);
  }
  const std::string path = save::qr_floder_loacl + name + ".png";

  // Written into the caller's record, and before the checks, so the stamp stays there even when
  // the export throws.
  get_kani_chara_data["作成日時"] = str::time("yyyyMMddHHmmssfff");
  get_kani_chara_data["作成バージョン"] = "1.30";
  // A file the reader would refuse is never written.
  for (const key_row& row : key_rows()) {
    const std::string value = sub::GET_hensu_dic(get_kani_chara_data, row.title, "");
    if (!of_kind(value, row.kind))
      throw std::invalid_argument("the value of " + std::string(row.title) +
                                  " is not of its kind: " + shown(value));
  }
  const sub::str_dic coded = sub::dic_nukidasi(get_kani_chara_data, data_syoki(), 0);
  // The tag brings one "＄" and the first piece another, so a payload starts with
  // "<qrcode_read>＄＄". A level of 5 adds the piece "＄e＃5".
  std::string payload = kTag + "＄";
  for (const auto& [code, value] : coded) payload += "＄" + code + "＃" + value;
  qr_data::output_data(payload, path);
  return path;
}

std::optional<sub::str_dic> qr_list::get_battle_QR_data(const std::string& file_path) {
  if (!file_cont::CHECK_FILE(file_path)) {
    d::b("ファイルがない" + file_path);
    return std::nullopt;
  }
  const std::string path = file_cont::local_path(file_path);
  std::string text;
  try {
    // read_code reports its own failures as text: "" or the QR text as scanned. The latter still
    // goes to read_payload, so a file written without the cipher can be read as well.
    text = qr_data::read_code(path);
  } catch (const std::exception& e) {
    d::b("デバッグDB出力　ファイルエラー" + path + " ", 1);
    d::b("(<color=red>" + std::string(e.what()) + "</color>) ");
    text = "";
  }
  std::string refused;
  std::optional<sub::str_dic> record = read_payload(std::move(text), &refused);
  // A picture that simply holds no character payload leaves refused empty and is passed over
  // without this line.
  if (!refused.empty()) d::b("QR file " + path + " refused: " + refused, 1);
  return record;
}

// The tag is tested before anything else, so a foreign text returns nothing with *refused empty,
// while a tagged but faulty one also gives a reason. Callers rely on that difference.
std::optional<sub::str_dic> qr_list::read_payload(std::string text, std::string* refused) {
  if (refused) refused->clear();
  if (!str::check(text, kTag)) return std::nullopt;
  auto refuse = [refused](std::string why) -> std::optional<sub::str_dic> {
    if (refused) *refused = std::move(why);
    return std::nullopt;
  };
  if (!platform::utf8::valid(text)) return refuse("the payload is not UTF-8");
  // Every tag goes, also one that removing others has joined together.
  while (str::check(text, kTag)) str::tikan_true(text, kTag, "");
  static const std::string mark = "＃";
  sub::str_dic by_code;
  for (const std::string& piece : split_plain(text, "＄")) {
    if (piece.empty()) continue;  // the two "＄" after the tag
    // Only the first "＃" divides the piece: "a＃b＃c" is code "a" with the value "b＃c". A "＃" at the
    // very start gives an empty code, which is refused as unknown.
    std::size_t at = piece.find(mark);
    if (at == std::string::npos) return refuse("a piece without \"＃\": " + shown(piece));
    std::string code = piece.substr(0, at);
    if (!std::any_of(key_rows().begin(), key_rows().end(),
                     [&code](const key_row& row) { return code == row.code; }))
      return refuse("an unknown code " + shown(code));
    by_code[code] = piece.substr(at + mark.size());
  }
  // Turns codes back into titles and unescapes the values. This has to follow the splitting, so
  // that a separator restored inside a value is not taken for a real one.
  sub::str_dic record = sub::dic_nukidasi(by_code, data_syoki(), 1);
  // The unescaped values are tested, since those are what callers receive. A title missing from
  // the payload reads as "" and passes.
  for (const key_row& row : key_rows()) {
    const std::string value = sub::GET_hensu_dic(record, row.title, "");
    if (!of_kind(value, row.kind))
      return refuse("the value of " + std::string(row.title) +
                    " is not of its kind: " + shown(value));
  }
  return record;
}

platform::Task<void> qr_list::get_list() {
  flder_path = save::qr_floder_loacl;
  save_get_ing_flag = 1;
  kakutyousi = ".png";
  file_list = file_cont::get_file_index(flder_path, "\n");
  data_list = {};
  if (file_list.empty()) {
    qr_data_naiyou none;
    none.not_data();
    data_list.insert_or_assign("notfile", std::move(none));
  } else {
    // Names the timer that the loop below tests; it is removed again after the loop.
    const std::string mark = wait::get_chach_iti("");
    int count = 0;
    // File names are not filtered by extension here; a file that yields no record is simply left
    // out of the list.
    for (const std::string& name : split_plain(file_list, "\n")) {
      const std::string path = save::qr_floder_loacl + name;
      std::optional<sub::str_dic> record = get_battle_QR_data(path);
      ++count;
      if (record) {
        // The count includes unreadable files but is tested only after a readable one, so the
        // timer is looked at about every 101 files. It restarts whether or not a frame was
        // yielded.
        data_list.insert_or_assign(name, get_one_data(*record, name, path));
        // A large folder yields a frame now and then, so the screen keeps moving.
        if (count > 100) {
          if (wait::chk_wait_over(mark, 100)) co_await wait::flm(1);
          count = 0;
        }
      } else {
        // When files exist but none holds a record, data_list ends up empty; the "notfile" entry
        // appears only for a folder without files.
        d::b("データ読み込めなかった", 1);
      }
    }
    wait::del_check_time(mark);
  }
  d::b("おわった");
  save_get_ing_flag = 0;
  // The flag is already down during this last wait, which also makes the task take at least one
  // frame for an empty folder.
  co_await wait::flm(1);
}

qr_list::qr_data_naiyou qr_list::get_one_data(const sub::str_dic& chara_data,
                                              const std::string& file_name,
                                              const std::string& file_path) const {
  qr_data_naiyou entry;
  entry.file_name = file_name;
  entry.chara_data = chara_data;
  // The fallback joins the two parts without adding a slash and uses flder_path, which is empty
  // until get_list has run or a caller has set it.
  entry.file_path = file_path.empty() ? flder_path + file_name : file_path;
  return entry;
}

}  // namespace grotto
