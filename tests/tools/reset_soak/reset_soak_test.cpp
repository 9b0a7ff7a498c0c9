// tools/reset-soak over the built game: 20 soft resets of the scenario demo with the game's own
// raster thread count keep the resident memory within 5 % of what it was after the first.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "tests/platform/files/temp_folder.hpp"
#include "tests/tools/tool_run.hpp"

namespace {

TEST(ResetSoak, TwentyResetsKeepTheResidentMemory) {
  grotto::testing::TempFolder work;
  const std::string source = std::getenv("GROTTO_SOURCE_DIR");
  // A sanitizer build keeps freed memory aside to catch late uses; the soak measures what the
  // game keeps, so that store is left out here (leaks at exit are still reported).
  std::string asan = std::getenv("ASAN_OPTIONS") ? std::getenv("ASAN_OPTIONS") : "";
  grotto::testing::ToolRun soak = grotto::testing::run_tool(
      "ASAN_OPTIONS='" + asan + ":quarantine_size_mb=0' SOAK_GAME=" + std::string(GROTTO_EXE) +
          " SOAK_WORK=" + work.path() + " " + source + "/tools/reset-soak",
      "resets 20");
  EXPECT_EQ(soak.status, 0) << soak.out;
  EXPECT_NE(soak.out.find("flow: --scene demo_all\n"), std::string::npos) << soak.out;
  EXPECT_NE(soak.out.find("resets: 20 of 20"), std::string::npos) << soak.out;
  EXPECT_NE(soak.out.find("growth: "), std::string::npos) << soak.out;
}

}  // namespace
