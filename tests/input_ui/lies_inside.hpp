#pragma once

// Whether one picture, as drawn (its scale included), lies inside another with a margin to spare
// on every side: labels within their buttons and frames.

#include <gtest/gtest.h>

#include <string>

#include "picture/pic_get.hpp"
#include "platform/text/number_format.hpp"

namespace grotto::testing {

inline ::testing::AssertionResult lies_inside(const std::string& inner, const std::string& outer,
                                              float margin) {
  const pic_get get;
  const platform::Vec3 a0 = get.zahyou(inner, 4, 0, 0, 0, 1), a1 = get.zahyou(inner, 2, 0, 0, 0, 1);
  const platform::Vec3 b0 = get.zahyou(outer, 4, 0, 0, 0, 1), b1 = get.zahyou(outer, 2, 0, 0, 0, 1);
  const float tolerance = 0.01f;
  if (a0.x >= b0.x + margin - tolerance && a1.x <= b1.x - margin + tolerance &&
      a0.y >= b0.y + margin - tolerance && a1.y <= b1.y - margin + tolerance)
    return ::testing::AssertionSuccess();
  auto box = [](platform::Vec3 lo, platform::Vec3 hi) {
    return "(" + platform::number_text(lo.x) + ", " + platform::number_text(lo.y) + ")-(" +
           platform::number_text(hi.x) + ", " + platform::number_text(hi.y) + ")";
  };
  return ::testing::AssertionFailure() << inner << " " << box(a0, a1) << " is not inside " << outer
                                       << " " << box(b0, b1) << " by " << margin;
}

}  // namespace grotto::testing
