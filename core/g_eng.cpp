/*
 * Loads text tables on first use and answers lookups from the shared eigo_mozi_text. get_eng_txt
 * calls get_eng_file when the path is not held, and a load error there ends as log lines and an
 * empty string. A table is built locally and stored only when complete, so a thrown error leaves
 * no partial table behind.
 */
#include "core/g_eng.hpp"

#include <stdexcept>

#include "core/d.hpp"
#include "core/file_cont.hpp"
#include "core/g.hpp"
#include "core/str.hpp"

namespace grotto::g {

void get_eng_file(const std::string& file_FULL_path) {
  if (eigo_mozi_text.contains(file_FULL_path)) return;
  std::string text;
  try {
    text = file_cont::GET_RESOURCE_TEXT(file_FULL_path);
  } catch (const std::exception&) {
    text.clear();  // a missing asset counts as an empty text
  }
  // Nothing is stored for an empty text, so the next lookup of this path tries the asset again.
  if (text.empty()) return;
  str::kaigyou(text);
  str::komento_kesi(text);
  static const std::string mark = "＄＄";
  static const std::string colon = "：";
  platform::OrderedMap<std::string, std::string> table;
  for (const std::string& block : str::hairetu(text, "＊＊＊＊", 0, 0)) {
    auto at = block.find(mark);
    if (at == std::string::npos) continue;
    std::size_t key_start = at + mark.size();
    // For example, the block "＄＄12\n：\n\nHello" gives the key "12"; its text begins after the line
    // holding "：", and the blank line is erased below, leaving "Hello".
    std::string key = block.substr(key_start, block.find('\n', key_start) - key_start);
    auto value_at = block.find(colon);
    std::size_t after = value_at == std::string::npos ? key_start : value_at + colon.size();
    // The text starts on the line after the "：" (or the key).
    auto line_end = block.find('\n', after);
    std::string value = line_end == std::string::npos ? "" : block.substr(line_end + 1);
    auto first = value.find_first_not_of('\n');
    value.erase(0, first == std::string::npos ? value.size() : first);
    str::trim_en(value, "\n");
    if (table.contains(key)) {
      throw std::runtime_error("English table " + file_FULL_path + " gives the key " + key +
                               " twice");
    }
    table[key] = value;
  }
  eigo_mozi_text[file_FULL_path] = std::move(table);
}

std::string get_eng_txt(const std::string& file_FULL_path, const std::string& tagengo_NO) {
  if (!eigo_mozi_text.contains(file_FULL_path)) {
    try {
      get_eng_file(file_FULL_path);
    } catch (const std::exception& e) {
      // A key given twice ends up here; the table is still absent afterwards, so the check below
      // logs a second line and returns "".
      d::b("(<color=red>" + std::string(e.what()) + "</color>) ", 1);
    }
  }
  const auto* table = eigo_mozi_text.find(file_FULL_path);
  if (!table) {
    d::b("英語翻訳ファイル取得エラー(" + std::to_string(eigo_FLAG) + ")：" + file_FULL_path);
    return "";
  }
  if (const std::string* value = table->find(tagengo_NO)) return *value;
  d::b("英語翻訳ファイル取得エラー 置換後NO(" + std::to_string(eigo_FLAG) + ")：" + tagengo_NO +
       "\n" + file_FULL_path);
  return "";
}

}  // namespace grotto::g
