// Drawn through the renderer: two overlapping half-transparent boxes of one group, after
// mask_set, show only the front one where they overlap, and both where they do not.
#include <gtest/gtest.h>

#include <memory>

#include "layout_fixture.hpp"
#include "platform/render/renderer.hpp"
#include "platform/window/window.hpp"

namespace grotto {
namespace {

class MaskStackPixels : public testing::LayoutFixture {
 protected:
  // The straight-alpha colour at scene point (x, y) of a 200 x 100 view centred on (100, 50),
  // over a transparent background.
  std::array<int, 4> pixel(int x, int y) {
    static platform::Window window({"mask stack test", 200, 100, true});
    static platform::Renderer renderer;
    platform::Node cam = sc.create("test camera");
    sc.set_local_position(cam, {100, 50, -10});
    auto* c = sc.add<platform::Camera>(cam);
    c->orthographic_size = 50;
    c->background = {0, 0, 0, 0};
    c->target = platform::Texture::render_target(200, 100);
    renderer.render_now(sc, cam);
    platform::Bitmap image = platform::read_pixels(*c->target, {0, 0, 200, 100});
    sc.destroy(cam);
    const std::uint8_t* p = image.at(x, y);
    int a = p[3];
    auto straight = [a](int v) { return a ? (v * 255 + a / 2) / a : 0; };
    return {straight(p[0]), straight(p[1]), straight(p[2]), a};
  }
  static bool near(std::array<int, 4> got, std::array<int, 4> want) {
    for (int i = 0; i < 4; ++i)
      if (std::abs(got[i] - want[i]) > 4) return false;
    return true;
  }
};

TEST_F(MaskStackPixels, OnlyTheFrontBoxShowsWhereTheyOverlap) {
  // Back box red over x 0-120, front box blue over x 80-200, both alpha 128, full height.
  box("group", 0, 0, 1, 1, 0, 0);
  box("back", 0, 100, 120, 100, 1, 1);
  box("front", 80, 100, 120, 100, 1, 2);
  pic::color("back", 255, 0, 0, 0, 0, 0);
  pic::color("front", 0, 0, 255, 0, 0, 0);
  pic::alpha(std::vector<std::string>{"back", "front"}, 128, 0, 0, 0);
  pic::oya_set("group", "back", 0);
  pic::oya_set("group", "front", 0);

  const std::array<int, 4> red{255, 0, 0, 128}, blue{0, 0, 255, 128};
  // Without masks the overlap mixes both.
  EXPECT_FALSE(near(pixel(100, 50), blue));
  pic::mask_set("group", 0);
  EXPECT_TRUE(near(pixel(40, 50), red));
  EXPECT_TRUE(near(pixel(100, 50), blue));
  EXPECT_TRUE(near(pixel(160, 50), blue));
}

}  // namespace
}  // namespace grotto
