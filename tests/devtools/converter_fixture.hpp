#pragma once

// Common set-up of the converter tests: the script tests' set-up (fresh runtime and records, the
// debug log on and captured, the local data folder per test), with a built-in resources folder of
// the test's own into which scenes and tables are written before the first read.

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "data/db.hpp"
#include "devtools/play_daihon.hpp"
#include "platform/files/file_system.hpp"
#include "tests/script/script_fixture.hpp"

namespace grotto::testing {

class ConverterFixture : public ScriptFixture {
 protected:
  ConverterFixture() {
    resources = folder / "res";
    std::filesystem::create_directories(resources / "asset/text");
    std::filesystem::create_directories(resources / "asset/db");
    game_settings::resources_folder = resources.string();
    play_daihon::failed_writes = 0;
  }

  // A scene of the built-in resources, "asset/text/" + name + ".txt".
  void scene(const std::string& name, const std::string& text) {
    std::ofstream(resources / "asset/text" / (name + ".txt"), std::ios::binary) << text;
  }
  // A table of the built-in resources, loaded at once.
  void table(const std::string& name, const std::string& text) {
    std::ofstream(resources / "asset/db" / (name + ".csv"), std::ios::binary) << text;
    db::BD_CSV_GET("asset/db/" + name);
  }
  // A file under the local data folder, written as it stands.
  void data_file(const std::string& path, const std::string& text) {
    std::filesystem::path p = folder / path;
    std::filesystem::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << text;
  }
  // A file under the local data folder as text (without the byte-order mark every created text
  // file carries).
  std::string output(const std::string& path) const {
    return platform::read_text((folder / path).string());
  }
  bool exists(const std::string& path) const { return std::filesystem::exists(folder / path); }

  // A fixture file beside the tests.
  static std::string fixture(const std::string& name) {
    std::ifstream in(source_dir() + "/tests/devtools/fixtures/" + name, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }

  std::filesystem::path resources;
};

}  // namespace grotto::testing
