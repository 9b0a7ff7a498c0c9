/*
 * Keeps the global record, a map of text values with defaults, and the table of read marks, each
 * in its own file under "savefile/". Loading lays the defaults down first and the file's entries
 * over them, then sets the values that belong to this run; saving adds the play time since the
 * last load or save before the text is built. The read marks are shared by all save_g objects, are
 * filled by chk_kidou, and reach the disk only through kidoku_save_syori.
 */
#include "data/save_g.hpp"

#include <openssl/rand.h>

#include <stdexcept>
#include <string_view>

#include "core/d.hpp"
#include "core/str.hpp"
#include "core/sub.hpp"
#include "data/save.hpp"
#include "data/split_text.hpp"
#include "platform/runtime/runtime.hpp"
#include "platform/text/number_format.hpp"

namespace grotto {
namespace {

const std::string kidoku_file = "save_k";

double clock_seconds() {
  return platform::runtime().clock.real_seconds();
}

using data_text::split;

}  // namespace

// Only data_syoki is filled here; syoki_data and load_syori copy it into data_dic.
save_g::save_g() {
  for (auto [title, value] : std::initializer_list<std::pair<const char*, const char*>>{
           {"ロード時_メイン名", ""},
           {"ロード時_ゲームバージョン", ""},
           {"ロード時_yobi", ""},
           {"bgm", "0.35"},
           {"se", "0.35"},
           {"voice_DB", "0.60"},
           {"基本bgm", "0.35"},
           {"基本se", "0.35"},
           {"基本voice", "0.35"},
           {"シナリオbgm", "0.35"},
           {"シナリオse", "0.35"},
           {"シナリオvoice", "0.35"},
           {"save_nasi_flag", "0"},
           {"テキスト自動送りフラグ", "0"},
           {"テキスト速度", "0.5"},
           {"既読スキップOK", "0"},
           {"実績", ""},
           {"フルスクリーンフラグ", "0"},
           {"閲覧室フラグ", ""},
           {"難易度フラグ", ""},
           {"クリアキャラ", ""},
           {"お金", ""},
           {"ID", ""},
           {"チェックカード", ""},
           {"メイドの小言", ""},
           {"メイドの小言_フラグ", ""},
           {"チュートリアルEND", "0"},
           {"実行ADV", "＿"},
       }) {
    data_syoki[title] = value;
  }
}

void save_g::main_load_syori() {
  save::g = save_g();
  save::g.load_syori();
}

void save_g::syoki_data() {
  data_dic = data_syoki;
  // "1" means no save was found; load_syori sets it to "0" once a file has been read.
  data("save_nasi_flag", std::string("1"));
  data("開発フリョウィルス", std::string("初期ウィルス"));
}

void save_g::load_syori() {
  syoki_data();
  // Play time counts from this moment, so the mark has to be set before the save_syori below can
  // run.
  play_time_mark_ = clock_seconds();
  const std::string text = save::load_syori(get_save_path());
  // An unreadable file also reads as "" and lands here: the record starts over from the defaults
  // and is written out at once.
  if (text.empty()) {
    d::b("セーブファイル無し");
    save_syori();
    return;
  }
  // Starting from the defaults gives titles the file lacks a value. Of a title that occurs twice
  // the later value stays, since data() overwrites.
  data_dic = data_syoki;
  save::detail::kv_read(
      text, [this](const std::string& title, const std::string& value) { data(title, value); });
  sum_play_time = str::str_flo(data("合計プレイタイム"));
  // Set after the file's entries, so each load replaces the stored ID and flag with new ones; they
  // reach the file with the next save.
  data("ID", platform::number_text(sub::ran(100, 900)) + "_" + str::time("yyyyMMdd_HHmmss_fff"));
  data("save_nasi_flag", std::string("0"));
}

std::string save_g::save_syori() {
  d::b("せーぶしたよーーーーーーぐろーばる");
  const double now = clock_seconds();
  // Moving the mark along with the sum keeps a span from counting twice. With sum 50 and mark 100,
  // a save at 130 gives 80 and one at 140 gives 90. The sum has to be in data_dic before kv_text
  // runs.
  sum_play_time += static_cast<float>(now - play_time_mark_);
  play_time_mark_ = now;
  data("合計プレイタイム", sum_play_time);
  const std::string text = save::detail::kv_text(data_dic);
  const std::string path = get_save_path();
  d::b("セーブパス「" + path + "」");
  d::b("データ文字列「" + text + "」");
  save::save_syori(path, text);
  return "save_g";
}

std::string save_g::get_save_path() const {
  // Gives "savefile/save_g.kvsm", relative to the data root.
  return save::save_floder + "save_g" + save::kaku_tyousi;
}

std::string save_g::data(const std::string& title) const {
  const std::string* value = data_dic.find(title);
  return value ? *value : "";
}

void save_g::data(const std::string& title, const std::string& naiyou) {
  if (title.empty()) return;
  data_dic[title] = naiyou;
}

void save_g::data(const std::string& title, float naiyou) {
  data(title, platform::number_text(naiyou));
}

std::string save_g::data_hasami(const std::string& title, const std::string& data_one) const {
  return save::detail::kv_entry(title, data_one);
}

std::string save_g::get_p_key() const {
  // Yields exactly 20 decimal digits. Bytes of 250 and up are dropped because 0 to 249 hits each
  // digit 25 times, while 250 to 255 would favour 0 to 5. If a batch of 32 leaves too few digits,
  // another is drawn; a failing generator throws rather than giving a short key.
  std::string key;
  while (key.size() < 20) {
    unsigned char bytes[32];
    if (RAND_bytes(bytes, sizeof bytes) != 1) throw std::runtime_error("no random bytes");
    for (unsigned char b : bytes) {
      if (b < 250 && key.size() < 20) key += static_cast<char>('0' + b % 10);  // unbiased
    }
  }
  return key;
}

// Tells whether this block was marked before and marks it if not: the first call for a file, label
// and number gives false, the same call again true. The innermost map serves as a set, its values
// stay "".
bool save_g::chk_kidou(const std::string& file_name, const std::string& index_str, int renban) {
  auto* file = kidoku_dic.find(file_name);
  if (!file) {
    kidoku_dic[file_name][index_str][renban] = "";
    d::b("既読登録！！" + file_name);
    return false;
  }
  auto& numbers = (*file)[index_str];
  if (numbers.contains(renban)) return true;
  numbers[renban] = "";
  return false;
}

void save_g::kidoku_save_syori() {
  // Scene names and labels are script text: escaped, so "＆" and "＠" in them cut nothing. The
  // mark before the first "＆＆" is skipped by every reader.
  std::string text = save::detail::escaped_fields_mark;
  // Label "b" of file "a" with marks 1 and 3 is written as "＆＆a＆b＠1＠3". An empty table leaves just
  // the leading mark, which loads as an empty table.
  for (const auto& [file_name, labels] : kidoku_dic) {
    text += "＆＆" + save::detail::field_escape(file_name);
    for (const auto& [label, numbers] : labels) {
      // A label without marks says nothing, and an empty one written bare would run into the
      // next "＆＆".
      if (numbers.empty()) continue;
      text += "＆" + save::detail::field_escape(label);
      for (const auto& [number, unused] : numbers) text += "＠" + platform::number_text(number);
    }
  }
  save::save_syori(save::save_floder + kidoku_file + save::kaku_tyousi, text);
}

void save_g::kidoku_load_syori() {
  const std::string text = save::load_syori(save::save_floder + kidoku_file + save::kaku_tyousi);
  // Without readable text the marks in memory stay; otherwise the loaded table replaces them
  // whole, and marks not yet saved are lost.
  if (text.empty()) return;
  kidoku_table table;
  // The pieces are views into text, which therefore has to live until the table is built.
  std::vector<std::string_view> files = split(text, "＆＆");
  // Files written before the fields were escaped hold them as they are.
  const bool escaped = files[0] == save::detail::escaped_fields_mark;
  auto field = [escaped](std::string_view text) {
    return escaped ? save::detail::field_unescape(text) : std::string(text);
  };
  for (std::size_t f = 1; f < files.size(); ++f) {
    std::vector<std::string_view> parts = split(files[f], "＆");
    std::string file_name = field(parts[0]);
    // A file listed twice keeps its first set of labels.
    if (table.contains(file_name)) continue;
    auto& labels = table[file_name];
    for (std::size_t p = 1; p < parts.size(); ++p) {
      std::vector<std::string_view> items = split(parts[p], "＠");
      std::string label = field(items[0]);
      if (labels.contains(label)) continue;  // a label twice keeps its first set
      auto& numbers = labels[label];
      // The subscript alone creates the mark with an empty value, and a repeated number changes
      // nothing.
      for (std::size_t i = 1; i < items.size(); ++i) numbers[str::str_int(std::string(items[i]))];
    }
  }
  kidoku_dic = std::move(table);
}

}  // namespace grotto
