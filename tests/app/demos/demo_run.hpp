#pragma once

// Runs the built game for a demo test and reads its screenshot back: a fresh folder per run
// (named with the process id, as other checkouts may run the same test at once), the game's
// output in log.txt beside it, and the picture's pixels addressed in scene units, y up.

#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/files/image_file.hpp"

namespace grotto::testing {

inline std::filesystem::path fresh_run_dir(const std::string& name) {
  auto dir =
      std::filesystem::path(::testing::TempDir()) / (name + "_" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir;
}

// The exit status of `ENV grotto ARGS` with its output in dir/log.txt; -1 when it did not exit.
inline int run_game(const std::string& args, const std::filesystem::path& dir,
                    const std::string& env = "") {
  std::string cmd =
      env + std::string(GROTTO_EXE) + " " + args + " >" + (dir / "log.txt").string() + " 2>&1";
  int status = std::system(cmd.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// How often part stands in text (the game's output), overlapping places counted.
inline std::size_t occurrences(const std::string& text, const std::string& part) {
  std::size_t n = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

struct Shot {
  platform::Image image;

  // The colour at (x, y) of the 1280 × 720 scene; the file's rows run top first.
  std::vector<int> rgb(int x, int y) const {
    const std::uint8_t* p =
        &image.rgba[(static_cast<std::size_t>(image.height - 1 - y) * image.width + x) * 4];
    return std::vector<int>{p[0], p[1], p[2]};
  }
  bool near(int x, int y, const std::vector<int>& want, int tolerance) const {
    std::vector<int> got = rgb(x, y);
    for (int i = 0; i < 3; ++i)
      if (std::abs(got[i] - want[i]) > tolerance) return false;
    return true;
  }
};

inline Shot read_shot(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
  return Shot{platform::decode_image(bytes)};
}

}  // namespace grotto::testing
