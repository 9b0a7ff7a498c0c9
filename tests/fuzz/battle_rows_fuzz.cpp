// A row of the battle table "デモ戦闘" and the two classes it names, their cells from the input
// ("\0"-separated: steps, title, music, seed text, the enemy's class name, then per class its
// display name, "基本HP", "闇フラグ" and "初期フォルダ"), written as table files of the built-in
// resources and loaded by the database. The row is read as `--battle` reads it
// (battele_demo::read) and the battle made from it, so its combatants read the class cells as
// numbers; the set-up of the battle then runs for a few frames. Whatever the cells: a row is
// refused exactly when its enemy class is missing or its steps are not empty and not a whole
// number from 1 to 4, with an error that names the row; a read row has 1 to 4 steps (4 for an
// empty cell); each combatant has the HP its cell reads as (`str::str_int`) as HP, base and
// maximum, a dark flag of at most 1, and a dark gauge of 100 exactly when the flag is 1.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "battle/rules/battele.hpp"
#include "battle/rules/battele_demo.hpp"
#include "core/file_cont.hpp"
#include "core/g.hpp"
#include "core/game_settings.hpp"
#include "core/str.hpp"
#include "data/db.hpp"
#include "platform/runtime/runtime.hpp"
#include "tests/fuzz/fuzz_support.hpp"

namespace {

using namespace grotto;

constexpr int frames = 20;

std::string piece(const std::vector<std::string>& parts, std::size_t i) {
  return i < parts.size() ? parts[i] : std::string();
}

// A cell as the table files hold it: commas and line feeds escaped.
std::string cell(const std::string& text) {
  return file_cont::taihi(text);
}

// Whether the text is a whole number from 1 to 4 as a row may give it (decimal digits only, at
// most six of them).
bool steps_ok(const std::string& text) {
  if (text.empty() || text.size() > 6) return false;
  int v = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
    v = v * 10 + (c - '0');
  }
  return v >= battele_demo::step_su_min && v <= battele_demo::step_su_max;
}

void clear_tables() {
  db::all_db.clear();
  db::db_name_iti_alls.clear();
  db::DB_eigo_taitile.clear();
  db::db_data_sum.clear();
  db::db_koumoku_alls.clear();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Both tables are rewritten for every input.
  static const std::string folder = [] {
    const std::string made =
        fuzz::resource_files("asset/db", {{"クラス.csv", ""}, {"デモ戦闘.csv", ""}});
    fuzz::use_headless_frames();
    return made;
  }();

  const std::vector<std::string> parts =
      fuzz::pieces(fuzz::text_of(data, size < 4096 ? size : 4096));
  const std::string steps = piece(parts, 0);
  const std::string teki = parts.size() > 4 ? piece(parts, 4) : "B";
  const std::string classes = "#<#クラス#>#\n名義,表示名,基本HP,闇フラグ,初期フォルダ\nA," +
                              cell(piece(parts, 5)) + "," + cell(piece(parts, 6)) + "," +
                              cell(piece(parts, 7)) + "," + cell(piece(parts, 8)) + "\nB," +
                              cell(piece(parts, 9)) + "," + cell(piece(parts, 10)) + "," +
                              cell(piece(parts, 11)) + "," + cell(piece(parts, 12)) + "\n";
  const std::string battles =
      "#<#デモ戦闘#>#\n名義,味方,敵,タイトル,ステップ数,BGM,種文字\nrow,A," + cell(teki) + "," +
      cell(piece(parts, 1)) + "," + cell(steps) + "," + cell(piece(parts, 2)) + "," +
      cell(piece(parts, 3)) + "\n";
  fuzz::write_input(folder + "/クラス.csv", classes.data(), classes.size());
  fuzz::write_input(folder + "/デモ戦闘.csv", battles.data(), battles.size());
  clear_tables();
  db::BD_CSV_GET("asset/db/クラス");
  db::BD_CSV_GET("asset/db/デモ戦闘");

  // The cells as the database gives them back.
  const std::string steps_read = db::data(battele_demo::table, "row", "ステップ数");
  const bool enemy = db::db_name_iti("クラス", db::data(battele_demo::table, "row", "敵")) >= 0;
  std::string error;
  const std::optional<battele_demo::row> r = battele_demo::read("row", &error);
  const bool should = enemy && (steps_read.empty() || steps_ok(steps_read));
  fuzz::require(r.has_value() == should, "refused exactly for a missing class or bad steps");
  if (!r) {
    fuzz::require(error.starts_with("battle row: "), "the error names the row");
    return 0;
  }
  fuzz::require(r->step_su >= battele_demo::step_su_min && r->step_su <= battele_demo::step_su_max,
                "1 to 4 steps");
  fuzz::require(!steps_read.empty() || r->step_su == 4, "an empty cell keeps 4");

  g::tsk_con = platform::CancellationSource();
  std::shared_ptr<battele> bt = battele_demo::make(*r, nullptr, 1);
  fuzz::require(bt->step_su == r->step_su, "the battle gets the row's steps");
  for (int zinei : {0, 1}) {
    const cls::battele::chara& c = *bt->get_chara(zinei);
    const std::string klass = zinei == 0 ? "A" : r->teki;
    const int hp = str::str_int(db::data("クラス", klass, "基本HP"));
    fuzz::require(c.status.hp == hp && c.status.b_hp == hp && c.status.max_hp == hp,
                  "HP, base and maximum as the cell reads");
    fuzz::require(c.status.yami_flag <= 1, "a dark flag of at most 1");
    fuzz::require((c.status.yami_flag == 1) == (c.status.yami_suti == 100) &&
                      (c.status.yami_suti == 0 || c.status.yami_suti == 100),
                  "a full dark gauge exactly for the dark flag");
  }

  // The set-up of the battle, a few frames of it, then cancelled as a soft reset would.
  platform::Runtime& rt = platform::runtime();
  {
    platform::Task<void> task = bt->main();
    for (int f = 0; f < frames && !task.done(); ++f) {
      rt.input.begin_frame();
      rt.step();
    }
    if (!task.done()) {
      g::tsk_con.cancel();
      rt.input.begin_frame();
      rt.step();
    }
  }
  bt->end();
  rt.input.begin_frame();
  rt.step();
  return 0;
}
