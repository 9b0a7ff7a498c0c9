#pragma once

// The layout fixture with a GL renderer on an offscreen window, coloured test pictures and the
// pixel reads of the camera and copy tests.

#include <array>
#include <cstdlib>
#include <memory>
#include <string>

#include "layout_fixture.hpp"
#include "picture/camera_sub.hpp"
#include "platform/render/renderer.hpp"
#include "platform/window/window.hpp"

namespace grotto::testing {

class CaptureFixture : public LayoutFixture {
 protected:
  CaptureFixture() {
    renderer();
    add_picture("asset/pic/red", 20, 20, {255, 0, 0, 255});
    add_picture("asset/pic/red_wide", 150, 120, {255, 0, 0, 255});
    add_picture("asset/pic/blue_wide", 150, 120, {0, 0, 255, 255});
    add_picture("asset/pic/odd", 101, 51, {0, 255, 0, 255});
  }

  // The process's renderer, made again after a test dropped it.
  static std::unique_ptr<platform::Renderer>& renderer_slot() {
    static std::unique_ptr<platform::Renderer> slot;
    return slot;
  }
  static platform::Renderer& renderer() {
    static platform::Window window({"capture test", 320, 180, true});
    auto& slot = renderer_slot();
    if (!slot) slot = std::make_unique<platform::Renderer>();
    return *slot;
  }

  // A sprite picture at (x, y) on `layer`.
  void sprite(const std::string& name, const std::string& path, float x, float y, int layer = 1) {
    picture::print(name, path, layer);
    pic::idou(name, x, y, 0, 0, 0);
  }

  using rgba = std::array<int, 4>;
  // Straight-alpha colour of a pixel of a bitmap (rows from the bottom).
  static rgba at(const platform::Bitmap& b, int x, int y) {
    const std::uint8_t* p = b.at(x, y);
    int a = p[3];
    auto straight = [a](int v) { return a ? (v * 255 + a / 2) / a : 0; };
    return {straight(p[0]), straight(p[1]), straight(p[2]), a};
  }
  // The colour at a scene point as a 10 x 10 view centred on it sees it (all layers).
  rgba scene_pixel(platform::Vec2 point) {
    platform::Node cam = sc.create("test camera");
    sc.set_local_position(cam, {point.x, point.y, -10});
    auto* c = sc.add<platform::Camera>(cam);
    c->orthographic_size = 5;
    c->background = {0, 0, 0, 0};
    c->target = platform::Texture::render_target(10, 10);
    renderer().render_now(sc, cam);
    platform::Bitmap image = platform::read_pixels(*c->target, {0, 0, 10, 10});
    sc.destroy(cam);
    return at(image, 5, 5);
  }
  static bool near(rgba got, rgba want) {
    for (int i = 0; i < 4; ++i)
      if (std::abs(got[i] - want[i]) > 8) return false;
    return true;
  }
  using LayoutFixture::near;

  static constexpr rgba red{255, 0, 0, 255}, blue{0, 0, 255, 255}, clear{0, 0, 0, 0};
};

}  // namespace grotto::testing
