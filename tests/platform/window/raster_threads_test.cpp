// The software rasteriser's thread count: set before the GL driver loads, unless the user set it.
// (CTest runs each case in a process of its own, so each call here is its program's first.)
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/window/window.hpp"

namespace grotto::platform {
namespace {

std::string threads_after_preload() {
  preload_gl_driver();
  const char* v = std::getenv("LP_NUM_THREADS");
  return v ? v : "";
}

TEST(RasterThreads, OneThreadUnlessTheUserChose) {
  unsetenv("LP_NUM_THREADS");
  EXPECT_EQ(threads_after_preload(), "1");
}

TEST(RasterThreads, AValueTheUserSetIsKept) {
  setenv("LP_NUM_THREADS", "7", 1);
  EXPECT_EQ(threads_after_preload(), "7");
}

}  // namespace
}  // namespace grotto::platform
