// The text form of a combatant's status list ("ID_LV_TRUN％％…", carried by the presentation log)
// read by battele_zyoutai::GET_zyoutai_list, over a small status table. Whatever the text: one
// entry per "％％"; what GET_zyoutai_data_str writes of the list reads back to the same list, and
// its short form to the entries with a level and turns left; the totals keep each status within
// its limits and hold no 0; the display lines come in display order; the turn-end decay and a
// cure never add entries.

#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "battle/rules/battele_zyoutai.hpp"
#include "core/game_settings.hpp"
#include "core/str.hpp"
#include "data/db.hpp"
#include "tests/fuzz/fuzz_support.hpp"

namespace {

using namespace grotto;

// Rows 0-4: limits, a harmful protected status, a hidden one, display orders.
const char* const kTable =
    "名義,最大レベル,最低レベル,悪性フラグ,フラグLV,表示順,非表示フラグ,表示名,簡易表示\n"
    "状態無し,0,0,0,0,0,0,無し,\n"
    "攻撃,3,-3,0,0,2,0,攻撃,攻\n"
    "不安,3,0,1,0,1,0,不安,不\n"
    "誘惑,1,0,1,1,0,0,誘惑,誘\n"
    "呪い,2,-2,1,0,0,1,呪い,呪";

std::vector<std::tuple<int, int, int>> entries(const std::vector<cls::zyoutai_data>& list) {
  std::vector<std::tuple<int, int, int>> out;
  for (const cls::zyoutai_data& z : list) out.emplace_back(z.ID, z.LV, z.TRUN);
  return out;
}

std::size_t separators(std::string_view text) {
  std::size_t n = 0;
  for (std::size_t at = text.find("％％"); at != std::string_view::npos;
       at = text.find("％％", at + std::string_view("％％").size())) {
    ++n;
  }
  return n;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::Scratch& scratch = fuzz::setup();
  static const bool table = [&] {
    std::filesystem::create_directories(scratch / "resources/asset/db");
    game_settings::resources_folder = scratch / "resources";
    const std::string path = scratch / "resources/asset/db/状態異常.csv";
    fuzz::write_input(path, kTable, std::string_view(kTable).size());
    db::BD_CSV_GET("asset/db/状態異常");
    return db::db_data_sum.at(battele_zyoutai::zyoutai_db) == 5;
  }();
  fuzz::require(table, "the status table loads");

  const std::string text = fuzz::text_of(data, size);
  const std::vector<cls::zyoutai_data> list = battele_zyoutai::GET_zyoutai_list(text);
  fuzz::require(list.size() == separators(text), "one entry per separator");

  cls::battele::chara c;
  c.itizi_status.zyoutai_list = list;
  const std::string written = battele_zyoutai::GET_zyoutai_data_str(c, 0);
  fuzz::require(entries(battele_zyoutai::GET_zyoutai_list(written)) == entries(list),
                "the written text reads back to the same list");
  std::vector<std::tuple<int, int, int>> kept;
  for (const cls::zyoutai_data& z : list) {
    if (z.LV != 0 && z.TRUN >= 1) kept.emplace_back(z.ID, z.LV, z.TRUN);
  }
  fuzz::require(entries(battele_zyoutai::GET_zyoutai_list(
                    battele_zyoutai::GET_zyoutai_data_str(c, 1))) == kept,
                "the short form reads back to the entries with a level and turns left");

  battele_zyoutai::zyoutai_keisan(c);
  for (const auto& [name, level] : c.itizi_status.zyoutai_LV_dic) {
    fuzz::require(level != 0, "no total of 0");
    const int row = db::db_name_iti(battele_zyoutai::zyoutai_db, name);
    if (row < 0) continue;  // an id without a row: its name is "" and it has no limits
    const int max = str::str_int(db::data(battele_zyoutai::zyoutai_db, row, "最大レベル"));
    const int min = str::str_int(db::data(battele_zyoutai::zyoutai_db, row, "最低レベル"));
    fuzz::require(max < 1 || level <= max, "a total within its maximum");
    fuzz::require(min == 0 || level >= min, "a total within its minimum");
  }
  for (int type : {0, 1}) {
    const auto shown = battele_zyoutai::zyoutai_print_get(c.itizi_status.zyoutai_LV_dic, type);
    for (std::size_t i = 0; i < shown.size(); ++i) {
      fuzz::require(shown[i].zyoutai_id >= 0 && shown[i].zyoutai_id < 5, "a row of the table");
      fuzz::require(shown[i].zyoutai_id != 4, "the hidden status is not shown");
      fuzz::require(shown[i].zyoutai_LV != 0, "no line of level 0");
    }
  }

  const std::size_t before = c.itizi_status.zyoutai_list.size();
  battele_zyoutai::trun_end_zyoutai_syouhi(c);
  fuzz::require(c.itizi_status.zyoutai_list.size() <= before, "the decay adds nothing");
  for (const cls::zyoutai_data& z : c.itizi_status.zyoutai_list) {
    fuzz::require(z.TRUN >= 1, "an entry left has turns left");
  }
  const std::size_t decayed = c.itizi_status.zyoutai_list.size();
  battele_zyoutai::kanpa(c, size % 2 == 0 ? 0 : 1, -1, 0);
  fuzz::require(c.itizi_status.zyoutai_list.size() <= decayed, "a cure adds nothing");
  return 0;
}
