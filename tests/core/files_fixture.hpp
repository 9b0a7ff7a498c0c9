#pragma once

// Common set-up of the file-service tests: a fresh local data folder, the debug log on and
// captured, the escape table filled, and everything put back afterwards.

#include <gtest/gtest.h>

#include "core/asseting.hpp"
#include "core/c_temp_base.hpp"
#include "core/d.hpp"
#include "core/file_cont.hpp"
#include "core/game_settings.hpp"
#include "platform/files/file_system.hpp"
#include "platform/runtime/log.hpp"
#include "tests/platform/files/temp_folder.hpp"

namespace grotto::testing {

class FilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    c_temp::loacl_address = data.path() + "/";
    d::debag_flag = 1;
    file_cont::escape_data_set();
  }
  void TearDown() override {
    c_temp::loacl_address.clear();
    d::debag_flag = 0;
    d::asseting_flag = 0;
    d::andoro_flag = 0;
    game_settings::assets_folder.clear();
    game_settings::resources_folder.clear();
    game_settings::settings_file.clear();
    asseting::asset_datas = {};
    asseting::asset_band = {};
    file_cont::rijndael_g.reset();
  }

  // Writes text (no byte-order mark) to a file below root, making its folders.
  static void put(const std::string& root, const std::string& relative, std::string_view text) {
    std::string path = root + "/" + relative;
    platform::make_folders(path.substr(0, path.rfind('/')));
    platform::write_file_atomic(path, platform::Bytes(text.begin(), text.end()));
  }

  TempFolder data;
  platform::LogCapture log;
};

}  // namespace grotto::testing
