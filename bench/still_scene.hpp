/*
 * Builds a small scene graph in the constructor and destroys its roots in the destructor. The
 * background is a sprite on its own root, while the window and plate are images under one canvas,
 * each with a text node as child. The line node stays public so a caller can fetch its text
 * component and change it between frames.
 */
#pragma once

// The still scene of a shown line, which the drawing benchmarks draw: an opaque 1280×720
// background, the message window, a name plate with its name and a line of text, seen by the
// main camera.

#include <string>

#include "platform/render/renderer.hpp"
#include "platform/render/text.hpp"

namespace grotto::bench {

struct still_scene {
  platform::Scene scene;
  platform::Node line;
  still_scene() {
    using namespace platform;
    make_main_camera(scene);
    Bitmap bg(1280, 720);
    for (int y = 0; y < 720; ++y)
      for (int x = 0; x < 1280; ++x) {
        std::uint8_t* p = bg.at(x, y);
        // The divisors keep each channel within a byte: x = 1279, y = 719 gives 255, 239 and 249.
        p[0] = static_cast<std::uint8_t>(x / 5), p[1] = static_cast<std::uint8_t>(y / 3);
        p[2] = static_cast<std::uint8_t>((x + y) / 8), p[3] = 255;
      }
    Node background = scene.create("background");
    scene.set_local_position(background, {640, 360, 0});
    scene.add<SpriteRenderer>(background)->sprite = Sprite::whole(Texture::from_bitmap(bg));
    Node canvas = scene.create("canvas");
    scene.set_local_position(canvas, {0, 0, -10});
    scene.add<Canvas>(canvas);
    Node window = scene.create("window", canvas);
    scene.set_local_position(window, {640, 120, 0});
    scene.set_rect_size(window, {1160, 200});
    scene.add<UiImage>(window)->color = {0.05f, 0.05f, 0.15f, 0.8f};
    Node plate = scene.create("plate", canvas);
    scene.set_local_position(plate, {220, 240, 0});
    scene.set_rect_size(plate, {220, 44});
    scene.add<UiImage>(plate)->color = {0.2f, 0.2f, 0.4f, 0.9f};
    Node name = scene.create("name", plate);
    scene.set_rect_size(name, {200, 40});
    auto* n = scene.add<UiText>(name);
    n->text = "少女";
    n->font_size = 28;
    n->alignment = TextAnchor::middle_center;
    line = scene.create("line", window);
    scene.set_rect_size(line, {1100, 160});
    auto* t = scene.add<UiText>(line);
    // BM_StillScene cuts 3 to 12 bytes off the end, so the last four characters must each take
    // three bytes in UTF-8, or a cut would split one.
    t->text = "ようこそ、洞窟の町へ。この声の間だけ、寝息が止まります。";
    t->font_size = 30;
  }
  ~still_scene() {
    while (!scene.roots().empty()) scene.destroy(scene.roots().front());
  }
  still_scene(const still_scene&) = delete;
  still_scene& operator=(const still_scene&) = delete;
};

}  // namespace grotto::bench
