/*
 * Checks that the program reports its name exactly, capital letter included.
 */
#include "platform/runtime/build_info.hpp"

#include <gtest/gtest.h>

TEST(BuildInfo, ProgramNameIsGrotto) {
  EXPECT_EQ(grotto::platform::program_name(), "Grotto");
}
