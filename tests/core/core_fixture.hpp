/*
 * Gives each core test a clean start: the constructor sets the shared globals to fixed values,
 * empties a folder named after the running test, and points both the runtime and the local data
 * address at it. The reset runs before a test and not after it, so what one test leaves behind
 * stays until the next fixture is built. Tests then drive frames through rt and look at the files
 * below folder.
 */
#pragma once

// A fresh headless runtime and reset globals of d, g, sub, wait and start_sc for each test.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

#include "core/c_temp_base.hpp"
#include "core/d.hpp"
#include "core/g.hpp"
#include "core/sound_master.hpp"
#include "core/start_sc.hpp"
#include "core/sub.hpp"
#include "core/wait.hpp"
#include "platform/runtime/runtime.hpp"

namespace grotto::testing {

class CoreFixture : public ::testing::Test {
 protected:
  CoreFixture() {
    d::debag_flag = 0;
    d::iee_flag = 0;
    d::rooping = 0;
    d::andoro_flag = 0;
    d::main_debagu_flag = 0;
    d::asseting_flag = 0;
    d::kidou_time.clear();
    d::file_path = "0dbug/";
    d::d_data_list.clear();
    d::log_scene.clear();
    d::forget_told_errors();
    d::told_errors_max = 4096;
    d::debug_log_written = 0;
    d::debug_log_cap = 64ull << 20;
    g::tsk_con = platform::CancellationSource();
    g::start_con_list.clear();
    g::sub_con_dic.clear();
    g::reset_flag = 0;
    g::stop_watch.reset();
    g::now_datetime_str.clear();
    g::now_datetime_str_roop = 0;
    g::flame_time = 1.0f / 30;
    g::flame_time_ID = 0;
    g::kasoku_keisu_dic.clear();
    g::main_mono = &rt.host();
    sub::kasoku = 1;
    sub::skip_flag = 0;
    wait::check_time.clear();
    wait::time_count_list.clear();
    start_sc::hooks = {};
    sound::master_BGM = sound::master_SE = sound::master_VOICE = 1;
    sound::master_feed_id_dic.clear();
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    folder = std::filesystem::path(::testing::TempDir()) / "grotto_core" /
             (std::string(info->test_suite_name()) + "." + info->name());
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    rt.data_folder = folder.string();
    c_temp::loacl_address = folder.string() + "/";
  }

  // Copies of part in this test's debug log files: they take every line, where the engine log
  // tells an error text once per scene.
  std::size_t in_debug_log(std::string_view part) const {
    std::size_t n = 0;
    std::error_code ec;
    // With the error code, a missing 0dbug folder gives an empty walk and a count of 0 instead of
    // an exception.
    for (const auto& e : std::filesystem::recursive_directory_iterator(folder / "0dbug", ec)) {
      if (!e.is_regular_file()) continue;
      std::ifstream in(e.path(), std::ios::binary);
      const std::string text{std::istreambuf_iterator<char>(in), {}};
      // The search moves on by one character, so overlapping copies count too: "aa" is found twice
      // in "aaa".
      for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++n;
    }
    return n;
  }

  // Must stay above rt, which binds to it; both exist before the constructor body calls rt.host().
  platform::ScopedRuntime scoped;
  platform::Runtime& rt = scoped.get();
  std::filesystem::path folder;
};

}  // namespace grotto::testing
