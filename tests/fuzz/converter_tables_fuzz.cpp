// The voice file filler's own table family over any table file: the text as the one table file of
// the built-in resources, read by `play_daihon_2onsei_ume::BD_CSV_GET` under the name its first
// line gives, transposed by `DB_DATA_HANTEN` and written by `csv_text`. Whatever the text: no
// crash; the table is found exactly when the first line holds "#<#"; every line after the first is
// a row, none shorter than the headings, cell 0 of each in the name list; transposing twice gives
// the table back (cells beyond the headings dropped); and the CSV read back by RFC 4180 gives
// every cell as it was, after the marker lines and cells.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "core/game_settings.hpp"
#include "data/split_text.hpp"
#include "devtools/play_daihon_2onsei_ume.hpp"
#include "tests/fuzz/fuzz_support.hpp"

namespace {

using namespace grotto;
using table_t = play_daihon_2onsei_ume::db_maigi_koumoku;

// The records of a CSV text by RFC 4180 (a field between quotes holds anything, "" a quote).
std::vector<std::vector<std::string>> read_csv(std::string_view text) {
  std::vector<std::vector<std::string>> records;
  std::vector<std::string> record;
  std::string field;
  bool quoted = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (quoted) {
      if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
        field += '"';
        ++i;
      } else if (c == '"') {
        quoted = false;
      } else {
        field += c;
      }
    } else if (c == '"') {
      quoted = true;
    } else if (c == ',') {
      record.push_back(std::move(field));
      field.clear();
    } else if (c == '\n') {
      record.push_back(std::move(field));
      field.clear();
      records.push_back(std::move(record));
      record.clear();
    } else {
      field += c;
    }
  }
  fuzz::require(!quoted && field.empty() && record.empty(), "the CSV ends with a whole record");
  return records;
}

table_t truncated(table_t t) {
  for (auto& row : t.data) row.resize(static_cast<std::size_t>(t.yoko_MAX));
  return t;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::string file = [] {
    fuzz::Scratch& scratch = fuzz::setup();
    std::filesystem::create_directories(scratch / "res/asset/db");
    game_settings::resources_folder = scratch / "res";
    const std::string path = scratch / "res/asset/db/fuzz.csv";
    fuzz::write_input(path, "", 0);  // there before the resources are indexed
    return path;
  }();
  fuzz::write_input(file, data, size);
  const std::string text = fuzz::text_of(data, size);
  const std::vector<std::string_view> lines = data_text::split(text, "\n");

  // The name as the reader finds it: between "#<#" and "#>#" of the first line.
  const std::size_t mark = lines[0].find("#<#");
  std::string name;
  if (mark != std::string_view::npos) {
    const std::size_t end = lines[0].find("#>#", mark + 3);
    name = std::string(
        lines[0].substr(mark + 3, end == std::string_view::npos ? end : end - mark - 3));
  }
  const auto table = play_daihon_2onsei_ume::BD_CSV_GET(name);
  fuzz::require(table.has_value() == (mark != std::string_view::npos),
                "found exactly when the name line is there");
  if (!table) return 0;

  fuzz::require(table->tate_MAX == static_cast<int>(lines.size()) - 1, "a row per line");
  fuzz::require(table->data.size() == static_cast<std::size_t>(table->tate_MAX), "tate_MAX");
  fuzz::require(table->csv_KOUMOKU_list.size() == static_cast<std::size_t>(table->yoko_MAX),
                "yoko_MAX");
  fuzz::require(table->CSV_meigi_list.size() == table->data.size(), "a name per row");
  for (std::size_t r = 0; r < table->data.size(); ++r) {
    const auto& row = table->data[r];
    fuzz::require(row.size() >= table->csv_KOUMOKU_list.size(), "no row shorter than the headings");
    fuzz::require(!row.empty() && row[0] == table->CSV_meigi_list[r], "cell 0 is the row's name");
  }
  if (!table->data.empty()) fuzz::require(table->data[0] == table->csv_KOUMOKU_list, "headings");

  const table_t once = play_daihon_2onsei_ume::DB_DATA_HANTEN(*table);
  fuzz::require(play_daihon_2onsei_ume::DB_DATA_HANTEN(once) == truncated(*table),
                "transposing twice gives the table back");

  for (int hanten = 0; hanten < 2; ++hanten) {
    const table_t& t = hanten ? once : *table;
    const auto records = read_csv(play_daihon_2onsei_ume::csv_text(t, hanten));
    fuzz::require(records.size() == t.data.size() + 3, "three marker lines, then a line per row");
    for (std::size_t r = 0; r < t.data.size(); ++r) {
      const auto& record = records[r + 3];
      fuzz::require(record.size() == t.data[r].size() + 3, "two marker cells, cells, an empty end");
      for (std::size_t c = 0; c < t.data[r].size(); ++c) {
        fuzz::require(record[c + 2] == t.data[r][c], "every cell comes back");
      }
    }
  }
  return 0;
}
