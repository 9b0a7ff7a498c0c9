/*
 * Keeps one playthrough as an ordered map of text entries and moves it between memory and its
 * file. A load resets the map to the defaults, checks the file's size, text and entries, and takes
 * the entries over only when these checks pass; a save stamps time, version and ID and hands the
 * joined text to save::save_syori. "save_nasi_flag" links the two: a reset sets "1", a successful
 * load "0", and the list summary is filled only at 0.
 */
#include "data/save_l.hpp"

#include <algorithm>
#include <filesystem>

#include "core/d.hpp"
#include "core/file_cont.hpp"
#include "core/str.hpp"
#include "data/db.hpp"
#include "data/save.hpp"
#include "platform/files/file_system.hpp"
#include "platform/text/number_format.hpp"

namespace grotto {
namespace {
// Stamped on both version entries of a fresh record; a save renews just "バージョン", so "作成時バージョン"
// keeps the value the record was made or loaded with.
const std::string version = "1.30";
}  // namespace

save_l::save_l() {
  for (const char* title :
       {"save_nasi_flag", "save_DEL_flag", "作成時バージョン", "バージョン", "難易度", "セーブ時間",
        "作成時間", "洞窟モード", "現在ターン", "剣士闇ゲージ", "魔導士闇ゲージ", "剣士闇種フラグ",
        "魔導士闇種フラグ", "剣士勝利回数", "魔導士勝利回数", "剣士戦闘回数", "魔導士戦闘回数",
        "セーブタイプ"}) {
    data_syoki[title] = "";
  }
  data_syoki["save_nasi_flag"] = "1";
  data_syoki["save_DEL_flag"] = "0";
}

void save_l::syoki_data() {
  data_dic = data_syoki;
  data("save_nasi_flag", std::string("1"));
  data("作成時バージョン", version);
  data("バージョン", version);
}

std::string save_l::data(const std::string& title) const {
  const std::string* value = data_dic.find(title);
  return value ? *value : "";
}

void save_l::data(const std::string& title, const std::string& naiyou) {
  if (title.empty()) return;
  data_dic[title] = naiyou;
}

void save_l::data(const std::string& title, float naiyou) {
  data(title, platform::number_text(naiyou));
}

bool save_l::load_syori(const std::string& file_full_path) {
  // The reset comes before the first return, so a failed load leaves no entries of the previous
  // record behind.
  syoki_data();
  if (file_full_path.empty()) return false;
  load_file_FULL_path = file_full_path;
  // A play record is a few kilobytes; a file past the cap is no record (and is not deciphered).
  const std::string full = file_cont::local_path(file_full_path);
  // With the error code a missing file does not throw here; the size check is skipped and the load
  // below deals with it. A file of exactly 1048576 bytes still passes.
  std::error_code ec;
  if (const std::uintmax_t size = std::filesystem::file_size(full, ec);
      !ec && size > max_file_bytes) {
    d::b("プレイ記録が大きすぎます（" + platform::number_text(static_cast<long long>(size)) +
             " バイト、上限 1 MB）：" + full,
         1);
    save::detail::keep_aside(full);
    return false;
  }
  const std::string text = save::load_syori(file_full_path);
  // An unreadable file has been kept aside by the load; one still in place deciphered to "".
  if (text.empty() && (!platform::is_file(full) || save::kakikomi_kinsi.contains(full))) {
    return false;
  }
  // Entries are gathered apart from data_dic, so damaged text cannot mix into the record; of two
  // entries with one title the later wins.
  str_dic read;
  save::detail::kv_read(text, [&read](const std::string& title, const std::string& value) {
    if (!title.empty()) read[title] = value;
  });
  // Every record written holds its entries, each after a "＠＠"; a text that deciphers to none
  // (or to text without a single "＠＠", which no writer makes) is damaged.
  if (read.empty() || text.find("＠＠") == std::string::npos) {
    d::b("プレイ記録に項目がありません（壊れています）：" + full, 1);
    save::detail::keep_aside(full);
    return false;
  }
  // Starting again from data_syoki drops the "1.30" that syoki_data stamped, so a file without
  // version entries reads "" there and not the current version.
  data_dic = data_syoki;
  for (const auto& [title, value] : read) data(title, value);
  // Set after the file's entries, since the file may hold "1": save_syori writes the flag as it
  // stands.
  data("save_nasi_flag", std::string("0"));
  return true;
}

bool save_l::save_syori(const std::string& file_full_path) {
  if (file_full_path.empty()) return false;
  d::b("せーぶしたよーーーーーー");
  data("セーブ時間", str::time_save());
  data("バージョン", version);
  data("ID", save::g.data("ID"));
  const std::string text = save_str_get();
  d::b("セーブパス「" + file_full_path + "」");
  d::b("データ文字列「" + text + "」");
  save::save_syori(file_full_path, text);
  return true;
}

std::string save_l::save_str_get() const {
  return save::detail::kv_text(data_dic);
}

std::string save_l::data_hasami(const std::string& title, const std::string& data_one) const {
  return save::detail::kv_entry(title, data_one);
}

save_l::save_print_data save_l::save_print_GET() const {
  save_print_data out;
  if (str::str_int(data("save_nasi_flag")) != 0) return out;
  out.save_ARI_FLAG = 1;
  out.mastr_class_id = db::db_name_iti("クラス", data("マスター") + "_マスター", 0);
  out.time_dic = str::time_save_STR(data("セーブ時間"));
  return out;
}

// Walks the list from the front and checks the limit after adding a name, so a limit of 0 still
// gives one. With "A_B_C", master "A" and a limit of 1, "A" is skipped and "B" ends the walk.
std::vector<std::string> save_l::taisen_kouho(int syutoku_su) const {
  std::vector<std::string> excluded = {data("マスター")};
  for (const char* title : {"スレイブ1", "スレイブ2", "ジュエル1", "ジュエル2"}) {
    if (!data(title).empty()) excluded.push_back(data(title));
  }
  std::vector<std::string> out;
  const std::string list = data("対戦候補");
  std::size_t start = 0;
  for (;;) {
    std::size_t end = list.find('_', start);
    std::string name = list.substr(start, end == std::string::npos ? end : end - start);
    if (std::find(excluded.begin(), excluded.end(), name) == excluded.end()) {
      out.push_back(name);
      if (static_cast<int>(out.size()) >= syutoku_su) break;
    }
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return out;
}

std::string save_l::get_p_key() const {
  return save::g.get_p_key();
}

bool save_l::chk_kidou(const std::string& file_name, const std::string& index_str, int renban) {
  return save_g::chk_kidou(file_name, index_str, renban);
}

void save_l::kidoku_load_syori() {
  save_g::kidoku_load_syori();
}

void save_l::kidoku_save_syori() {
  save_g::kidoku_save_syori();
}

}  // namespace grotto
