#pragma once

// The stock pictures of the shapes and frames (100 x 100 square, disc and frame art) over the
// timed-change fixture, and the scene access the placement tests read back.

#include <cmath>
#include <string>

#include "picture/dorrow.hpp"
#include "picture/pic.hpp"
#include "timed_fixture.hpp"

namespace grotto::testing {

class LayoutFixture : public TimedFixture {
 protected:
  LayoutFixture() {
    add_picture("asset/pic/picture/click_square", 100, 100, {255, 255, 255, 255});
    add_picture("asset/pic/picture/carcle", 100, 100, {255, 255, 255, 255});
    add_picture("asset/pic/picture/text_waku", 100, 100, {255, 255, 255, 255});
    add_picture("asset/pic/picture/text_waku2", 100, 100, {255, 255, 255, 255});
  }

  // A box of the given place, size and pivot (test colour off) on `layer`.
  void box(const std::string& name, float x, float y, float w, float h, int pivot, int layer) {
    dorrow::dorrow_set z;
    z.x = x;
    z.y = y;
    z.size_x = w;
    z.size_y = h;
    z.pivot = pivot;
    dorrow::pic_box(name, z, layer, 10);
  }

  platform::Vec3 local(platform::Node n) const { return sc.local_position(n); }
  platform::Vec2 point(const std::string& name, int pivot) const {
    platform::Vec3 p = pic::get.zahyou(name, pivot, 0, 0, 0, 1);
    return {p.x, p.y};
  }

  // Equal within a thousandth of a unit (scales in percent round).
  static ::testing::AssertionResult near(platform::Vec2 got, platform::Vec2 want) {
    if (std::abs(got.x - want.x) < 1e-3f && std::abs(got.y - want.y) < 1e-3f)
      return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "(" << got.x << ", " << got.y << ") is not (" << want.x << ", " << want.y << ")";
  }

  platform::Scene& sc = platform::scene();
};

}  // namespace grotto::testing
