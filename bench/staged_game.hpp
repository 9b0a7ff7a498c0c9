#pragma once

// What benchmarks over the staged resources share: a data folder of their own under the
// temporary folder, the build's staged resources and bundles (GROTTO_RESOURCES), the loopback
// sound output, the runtime's host and frame time, the escape table, the save cipher and the
// tables of the start-up chain. The benchmark's .cmake file defines GROTTO_RESOURCES.

#include <filesystem>
#include <string>

#include "core/c_temp_base.hpp"
#include "core/file_cont.hpp"
#include "core/g.hpp"
#include "core/game_settings.hpp"
#include "data/db.hpp"
#include "platform/audio/audio.hpp"
#include "platform/runtime/runtime.hpp"

namespace grotto::bench {

inline void use_staged_game(platform::Runtime& rt, const std::string& data_folder_name) {
  const std::filesystem::path data = std::filesystem::temp_directory_path() / data_folder_name;
  std::filesystem::create_directories(data);
  rt.data_folder = data.string();
  c_temp::loacl_address = data.string() + "/";
  game_settings::resources_folder = GROTTO_RESOURCES;
  game_settings::assets_folder = std::string(GROTTO_RESOURCES) + "/../StreamingAssets";
  platform::audio().open(platform::AudioOutput::loopback);
  g::main_mono = &rt.host();
  g::flame_time = 1.0f / 30;
  g::stop_watch.start();
  file_cont::escape_data_set();
  file_cont::RIHNdae();
  db::DB_ALL_GET_ODSTART();
}

}  // namespace grotto::bench
