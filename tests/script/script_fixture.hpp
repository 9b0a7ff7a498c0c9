#pragma once

// Common set-up of the script tests: a fresh headless runtime (fixed clock and seed, the global
// stopwatch running), the debug log on and captured, the escape table and the string cipher
// made, the scene fixtures of tests/script/fixtures as the built-in resources, fresh slot and
// global records, no read marks, no tables, an empty backlog and no menu factory.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "core/asseting.hpp"
#include "core/file_cont.hpp"
#include "core/game_settings.hpp"
#include "data/db.hpp"
#include "data/save.hpp"
#include "data/save_adv.hpp"
#include "data/save_g.hpp"
#include "input_ui/text_log.hpp"
#include "platform/runtime/log.hpp"
#include "script/play_text_menu_kiso.hpp"
#include "tests/core/core_fixture.hpp"

namespace grotto::testing {

inline std::string source_dir() {
  return std::getenv("GROTTO_SOURCE_DIR");
}
inline std::string script_fixtures() {
  return source_dir() + "/tests/script/fixtures/resources";
}

inline void clear_tables() {
  db::all_db.clear();
  db::db_name_iti_alls.clear();
  db::DB_eigo_taitile.clear();
  db::db_data_sum.clear();
  db::db_koumoku_alls.clear();
}

class ScriptFixture : public CoreFixture {
 protected:
  ScriptFixture() {
    d::debag_flag = 1;
    g::stop_watch.start();
    file_cont::escape_data_set();
    file_cont::rijndael_g.emplace(block("0123456789abcdef"), block("fedcba9876543210"));
    game_settings::resources_folder = script_fixtures();
    clear_tables();
    save::adv = save_adv();
    save::adv_data = save_adv_data(0);
    save::g = save_g();
    save::g.syoki_data();
    save_g::kidoku_dic.clear();
    save_adv::get_ID_rooping = 0;
    save_adv::hooks = {};
    play_text_menu_kiso::hooks = {};
    text_log::clear();
    log.clear();
  }
  ~ScriptFixture() override {
    d::debag_flag = 0;
    game_settings::resources_folder.clear();
    asseting::asset_datas = {};
    asseting::asset_band = {};
    file_cont::rijndael_g.reset();
    clear_tables();
    save::adv = save_adv();
    save::adv_data = save_adv_data(0);
    save_g::kidoku_dic.clear();
  }

  static platform::Block16 block(std::string_view text) {
    platform::Block16 out{};
    for (std::size_t i = 0; i < out.size(); ++i) out[i] = static_cast<std::uint8_t>(text[i]);
    return out;
  }
  // Number of debug-log lines holding the text.
  std::size_t logged(std::string_view part) const { return log.count_containing(part); }
  void frames(int n) {
    for (int i = 0; i < n; ++i) rt.step();
  }

  platform::LogCapture log;
};

}  // namespace grotto::testing
