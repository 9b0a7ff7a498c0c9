// The drawing layer's demo: everything it can show, drawn from textures made here.
#include <algorithm>
#include <cmath>

#include "app/demos/demos.hpp"
#include "core/wait.hpp"
#include "platform/render/scene.hpp"

namespace grotto::demos {

namespace {

using namespace platform;

// Every node of the demo is created under one root of this name, so a restarted demo can find the
// earlier run's nodes by it.
constexpr const char* root_name = "render demo";
constexpr int view_layer = 5;  // seen only by the demo's extra camera

// Calls pixel(x, y) for each pixel and stores the colour premultiplied by its alpha, rounded to
// the nearest byte. Only alpha is clamped, so pixel must return r, g and b within 0 to 1. For
// example {0.05, 0.05, 0.15, 0.8} is stored as 10, 10, 31, 204.
TextureRef make_texture(int w, int h, auto pixel) {
  Bitmap b(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      Color c = pixel(x, y);
      std::uint8_t* p = b.at(x, y);
      float a = std::clamp(c.a, 0.0f, 1.0f);
      p[0] = static_cast<std::uint8_t>(c.r * a * 255 + 0.5f);
      p[1] = static_cast<std::uint8_t>(c.g * a * 255 + 0.5f);
      p[2] = static_cast<std::uint8_t>(c.b * a * 255 + 0.5f);
      p[3] = static_cast<std::uint8_t>(a * 255 + 0.5f);
    }
  return Texture::from_bitmap(std::move(b));
}

TextureRef checker() {
  return make_texture(64, 64, [](int x, int y) {
    // Squares of 8 pixels: (0, 0) gives 0 and is violet, (8, 0) gives 1 and is yellow.
    bool on = ((x / 8) + (y / 8)) % 2;
    return on ? Color{0.95f, 0.85f, 0.3f, 1} : Color{0.3f, 0.2f, 0.6f, 1};
  });
}

TextureRef disc() {
  return make_texture(64, 64, [](int x, int y) {
    // 31.5 is the middle of pixels 0 to 63, so the disc is symmetric.
    float dx = x - 31.5f, dy = y - 31.5f;
    // Opaque up to 31 pixels from the centre, then fading to nothing at 32, which smooths the rim:
    // pixel (0, 31) lies about 31.5 away and gets an alpha of about 0.5. The colour stays white so
    // that a renderer's tint decides it.
    float a = std::clamp(32 - std::sqrt(dx * dx + dy * dy), 0.0f, 1.0f);
    return Color{1, 1, 1, a};
  });
}

// A window frame: 12-pixel border, lighter rim, translucent inside.
Sprite frame_sprite() {
  auto tex = make_texture(48, 48, [](int x, int y) {
    // Distance to the nearest side, 0 on the outermost pixels: 0 to 2 is the rim, 3 to 11 the
    // border, 12 and more the inside.
    int edge = std::min({x, y, 47 - x, 47 - y});
    if (edge < 3) return Color{0.9f, 0.9f, 1, 1};
    if (edge < 12) return Color{0.25f, 0.3f, 0.55f, 1};
    return Color{0.05f, 0.05f, 0.15f, 0.8f};
  });
  Sprite s = Sprite::whole(tex);
  // Must match the 12 in the pixel test above, or slicing would stretch part of the border along
  // with the middle.
  s.border_left = s.border_right = s.border_bottom = s.border_top = 12;
  return s;
}

// The sprite is taken by value, so build can pass the same checkerboard or disc again and again.
Node sprite(Scene& scene, Node parent, const char* name, Sprite s, Vec3 at, Color color = {}) {
  Node n = scene.create(name, parent);
  scene.set_local_position(n, at);
  auto* r = scene.add<SpriteRenderer>(n);
  r->sprite = std::move(s);
  r->color = color;
  return n;
}

// Makes only a placed and sized node; the caller adds the text, image or mask to it.
Node ui(Scene& scene, Node parent, const char* name, Vec3 at, Vec2 size) {
  Node n = scene.create(name, parent);
  scene.set_local_position(n, at);
  scene.set_rect_size(n, size);
  return n;
}

// The nodes that render_demo moves each frame; the rest stay as build leaves them.
struct DemoNodes {
  Node spinner, pulse, masked, view_spinner, stripe;
  std::vector<Node> fills;
};

DemoNodes build(Scene& scene, Node root) {
  DemoNodes out;
  Sprite check = Sprite::whole(checker());
  Sprite round = Sprite::whole(disc());

  // Sprites: a spinning checkerboard, tinted discs overlapping in layer order.
  out.spinner = sprite(scene, root, "spinner", check, {160, 560, -10});
  scene.set_local_scale(out.spinner, {2, 2, 1});
  sprite(scene, root, "disc red", round, {300, 600, -11}, {1, 0.3f, 0.3f, 0.8f});
  sprite(scene, root, "disc green", round, {330, 560, -12}, {0.3f, 1, 0.4f, 0.8f});
  out.pulse = sprite(scene, root, "disc blue", round, {300, 520, -13}, {0.3f, 0.5f, 1, 0.8f});

  // A sliced frame with Japanese text and an outline on a canvas.
  Node frame = sprite(scene, root, "frame", frame_sprite(), {640, 600, -20});
  auto* fr = scene.get<SpriteRenderer>(frame);
  fr->draw_mode = SpriteDrawMode::sliced;
  fr->size = {440, 140};
  Node canvas = scene.create("canvas", root);
  scene.set_local_position(canvas, {0, 0, -21});
  scene.add<Canvas>(canvas);
  Node title = ui(scene, canvas, "title", {640, 620, 0}, {420, 60});
  auto* text = scene.add<UiText>(title);
  text->text = "洞窟へようこそ！ <color=#FFD040>描画</color>の見本";
  text->font_size = 30;
  text->alignment = TextAnchor::middle_center;
  scene.add<UiEffects>(title)->list.push_back({UiEffect::Kind::outline, {0, 0, 0, 1}, {2, 2}});
  Node caption = ui(scene, canvas, "caption", {640, 565, 0}, {400, 30});
  auto* cap = scene.add<UiText>(caption);
  cap->text = "スプライト・枠・塗り・マスク・カメラ";
  cap->font_size = 20;
  cap->alignment = TextAnchor::middle_center;
  scene.add<UiEffects>(caption)->list.push_back({UiEffect::Kind::shadow, {0, 0, 0, 0.8f}, {2, -2}});

  // Fills: vertical, horizontal, radial 90, 180 and 360, their amounts animated.
  const FillMethod methods[] = {FillMethod::vertical, FillMethod::horizontal, FillMethod::radial90,
                                FillMethod::radial180, FillMethod::radial360};
  // Centres run from x 240 to 760 in steps of 130, leaving 30 between the 100-wide images. The
  // count must match the methods array.
  for (int i = 0; i < 5; ++i) {
    Node n = ui(scene, canvas, "fill", {240.0f + i * 130, 360, 0}, {100, 100});
    auto* img = scene.add<UiImage>(n);
    img->sprite = check;
    img->type = UiImageType::filled;
    img->fill_method = methods[i];
    out.fills.push_back(n);
  }

  // Sprite mask: a disc shows a checkerboard inside it and a blue one outside it.
  Node mask = scene.create("mask", root);
  scene.set_local_position(mask, {160, 180, -30});
  // The disc's radius becomes 32 * 2.5 = 80. The inner checkerboard is 64 * 3 = 192 wide, reaching
  // at least 96 from its centre at any angle, so its edges stay hidden while it turns.
  scene.set_local_scale(mask, {2.5f, 2.5f, 1});
  scene.add<SpriteMask>(mask)->sprite = round;
  out.masked = sprite(scene, root, "inside", check, {160, 180, -31});
  scene.set_local_scale(out.masked, {3, 3, 1});
  scene.get<SpriteRenderer>(out.masked)->mask_interaction = MaskInteraction::visible_inside;
  Node outside = sprite(scene, root, "outside", check, {160, 180, -29}, {0.4f, 0.6f, 1, 1});
  scene.set_local_scale(outside, {4, 4, 1});
  scene.get<SpriteRenderer>(outside)->mask_interaction = MaskInteraction::visible_outside;

  // UI mask: a sliding stripe clipped by a rounded window.
  Node window = ui(scene, canvas, "ui mask", {480, 180, 0}, {200, 120});
  auto* wimg = scene.add<UiImage>(window);
  wimg->sprite = round;
  wimg->color = {0.25f, 0.25f, 0.4f, 1};
  scene.add<UiMask>(window)->show_graphic = true;
  // A child of the window, so its position is relative to the window. At 80 by 200 it is taller
  // than the 120-high window, and its slide of 80 either way carries it past the sides, which
  // makes the clipping visible.
  out.stripe = ui(scene, window, "stripe", {0, 0, 0}, {80, 200});
  scene.add<UiImage>(out.stripe)->color = {1, 0.5f, 0.2f, 1};

  // A camera view: a small stage on its own layer, seen by an extra camera into a texture that a
  // raw image shows.
  Node stage = scene.create("stage", root);
  scene.set_local_position(stage, {3000, 0, 0});
  out.view_spinner = sprite(scene, stage, "stage spinner", check, {0, 0, -1});
  scene.set_local_scale(out.view_spinner, {1.5f, 1.5f, 1});
  Node stage_disc = sprite(scene, stage, "stage disc", round, {40, 40, -2}, {1, 0.4f, 0.8f, 1});
  // A sprite added to the stage belongs in this list too, because the extra camera draws
  // view_layer alone.
  for (Node n : {stage, out.view_spinner, stage_disc}) scene.set_layer(n, view_layer);
  Node cam = scene.create("demo camera", root);
  scene.set_local_position(cam, {3000, 0, -10});
  auto* camera = scene.add<Camera>(cam);
  camera->orthographic_size = 100;
  // One bit per layer: 1 << 5 is 32.
  camera->culling_mask = 1u << view_layer;
  camera->background = {0.1f, 0.1f, 0.1f, 1};
  camera->target = Texture::render_target(256, 256);
  Node view = ui(scene, canvas, "camera view", {950, 200, 0}, {200, 200});
  // Shares the camera's target, so the image shows whatever the camera last drew. Target and view
  // are both square, which keeps the picture undistorted.
  scene.add<UiRawImage>(view)->texture = camera->target;
  Node view_frame = sprite(scene, root, "camera frame", frame_sprite(), {950, 200, -20});
  scene.get<SpriteRenderer>(view_frame)->draw_mode = SpriteDrawMode::sliced;
  // 12 more than the 200-wide view on each side, the width of the frame's border.
  scene.get<SpriteRenderer>(view_frame)->size = {224, 224};
  return out;
}

}  // namespace

// Runs until its task is dropped: the loop has no exit.
platform::Task<void> render_demo() {
  Scene& scene = platform::scene();
  // A soft reset starts the demo again: drop what an earlier run left.
  scene.destroy(scene.find_root(root_name));
  // Created after the old root is destroyed, so that two roots never share the name.
  Node root = scene.create(root_name);
  DemoNodes nodes = build(scene, root);
  float t = 0;
  for (;;) {
    // Angles are worked out from t rather than added up: a full turn takes 8 s here, 4 s for the
    // stage spinner and 18 s for the masked one.
    scene.set_local_euler(nodes.spinner, {0, 0, t * 45});
    scene.set_local_euler(nodes.view_spinner, {0, 0, -t * 90});
    scene.set_local_euler(nodes.masked, {0, 0, t * 20});
    float s = 1 + 0.2f * std::sin(t * 3);
    scene.set_local_scale(nodes.pulse, {s, s, 1});
    scene.set_local_position(nodes.stripe, {std::sin(t) * 80, 0, 0});
    // Each amount climbs from 0.25 towards 1 in 3 s and drops back, each image 0.15 of a cycle
    // ahead of the one before. At t = 1.5 the first is at 0.625, while the fifth has wrapped round
    // to 0.325.
    for (std::size_t i = 0; i < nodes.fills.size(); ++i)
      if (auto* img = scene.get<UiImage>(nodes.fills[i]))
        img->fill_amount = 0.25f + 0.75f * std::fmod(t / 3 + i * 0.15f, 1.0f);
    co_await wait::f();
    // Time advances by a fixed step per frame, not by the clock, so a given frame shows the same
    // picture in each run; the speeds above hold at 30 frames a second.
    t += 1.0f / 30;
  }
}

}  // namespace grotto::demos
