#pragma once

// Common set-up of the data tests: a fresh headless runtime (fixed clock and seed), a fresh data
// root, the debug log on and captured, the escape table and the string cipher made, the tables
// and records emptied, and everything put back afterwards.

#include <gtest/gtest.h>

#include <string>

#include "core/asseting.hpp"
#include "core/d.hpp"
#include "core/file_cont.hpp"
#include "core/g.hpp"
#include "core/game_settings.hpp"
#include "data/c_temp.hpp"
#include "data/db.hpp"
#include "platform/runtime/log.hpp"
#include "platform/runtime/runtime.hpp"
#include "tests/platform/files/temp_folder.hpp"

namespace grotto::testing {

inline std::string fixture_resources() {
  return std::string(std::getenv("GROTTO_SOURCE_DIR")) + "/tests/data/fixtures/resources";
}

inline void clear_tables() {
  db::all_db.clear();
  db::db_name_iti_alls.clear();
  db::DB_eigo_taitile.clear();
  db::db_data_sum.clear();
  db::db_koumoku_alls.clear();
}

class DataTest : public ::testing::Test {
 protected:
  void SetUp() override {
    runtime.get().data_folder = root.path();
    c_temp::get_load_adoress();
    d::debag_flag = 1;
    d::asseting_flag = 0;
    g::eigo_FLAG = 0;
    file_cont::escape_data_set();
    file_cont::rijndael_g.emplace(block("0123456789abcdef"), block("fedcba9876543210"));
    game_settings::resources_folder = fixture_resources();
    clear_tables();
    log.clear();
  }
  void TearDown() override {
    c_temp::loacl_address.clear();
    d::debag_flag = 0;
    d::asseting_flag = 0;
    g::eigo_FLAG = 0;
    game_settings::resources_folder.clear();
    game_settings::assets_folder.clear();
    game_settings::settings_file.clear();
    asseting::asset_datas = {};
    asseting::asset_band = {};
    file_cont::rijndael_g.reset();
    clear_tables();
  }

  static platform::Block16 block(std::string_view text) {
    platform::Block16 out{};
    for (std::size_t i = 0; i < out.size(); ++i) out[i] = static_cast<std::uint8_t>(text[i]);
    return out;
  }

  platform::ScopedRuntime runtime;
  TempFolder root;
  platform::LogCapture log;
};

}  // namespace grotto::testing
