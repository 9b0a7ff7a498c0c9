// Drawing only what changed: a still frame is not drawn again, each kind of change draws it, a
// scissored partial redraw gives the pixels of a whole redraw frame after frame over a scripted
// scene, and what cannot show (off the view, alpha 0, under an opaque picture) is left out.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "platform/runtime/runtime.hpp"
#include "platform/window/window.hpp"
#include "tests/platform/render/gl_fixture.hpp"
#include "tests/platform/render/whole_redraw.hpp"

namespace grotto::platform::testing {
namespace {

// Draws scenes through draw_frame and checks how much was redrawn and that the pixels come out
// right. The main pattern is to change a node, draw with kept_frame, read the FrameReport, then
// invalidate and draw whole for pixels to compare with. The true in kept_frame says that the
// window still holds the last frame, which skipping and partial redraws rely on. Other tests look
// lower, at a texture's record of its changes and at the DrawList, and the last one runs the frame
// loop and compares its screenshot.
constexpr FrameTarget kept_frame{1280, 720, true};

class FrameChanges : public GlTest {
 protected:
  // Makes the renderer forget the last frame, so a test's first draw_frame is whole whatever was
  // drawn before it.
  FrameChanges() { renderer().invalidate(); }

  // An opaque background, translucent sprites, a message window with text on a canvas, a UI
  // mask and a sprite mask.
  void build() {
    make_main_camera(scene);
    Bitmap bg(64, 36);
    for (int y = 0; y < 36; ++y)
      for (int x = 0; x < 64; ++x) {
        std::uint8_t* p = bg.at(x, y);
        p[0] = static_cast<std::uint8_t>(x * 4), p[1] = static_cast<std::uint8_t>(y * 7);
        p[2] = 90, p[3] = 255;
      }
    background = scene.create("background");
    scene.set_local_position(background, {640, 360, 0});
    // 20 × (64 × 36) is 1280 × 720, so the opaque picture covers the camera's background colour; a
    // change of that colour is still expected to draw the frame.
    scene.set_local_scale(background, {20, 20, 1});
    scene.add<SpriteRenderer>(background)->sprite = Sprite::whole(Texture::from_bitmap(bg));
    for (int i = 0; i < 12; ++i) {
      Node n = scene.create("sprite");
      // Each sprite is nearer than the one before, from z −1 to −12, and all are translucent
      // (alpha 0.4 to 0.95), so a redraw must also get the pixels beneath them right.
      scene.set_local_position(n, {100.0f + i * 90, 500.0f - i * 20, -1.0f - i});
      auto* r = scene.add<SpriteRenderer>(n);
      r->sprite = Sprite::whole(solid_texture(40 + i * 3, 30, {1, i / 12.0f, 0.3f, 1}));
      r->color = {1, 1, 1, 0.4f + i * 0.05f};
      sprites.push_back(n);
    }
    Node canvas = scene.create("canvas");
    scene.set_local_position(canvas, {0, 0, -50});
    scene.add<Canvas>(canvas);
    window = scene.create("window", canvas);
    scene.set_local_position(window, {640, 110, 0});
    scene.set_rect_size(window, {1100, 180});
    scene.add<UiImage>(window)->color = {0.1f, 0.1f, 0.3f, 0.8f};
    text = scene.create("text", window);
    scene.set_rect_size(text, {1000, 150});
    auto* t = scene.add<UiText>(text);
    t->font_size = 28;
    t->color = {1, 1, 1, 1};
    Node clip = scene.create("clip", canvas);
    scene.set_local_position(clip, {1100, 600, 0});
    scene.set_rect_size(clip, {120, 60});
    scene.add<UiMask>(clip)->show_graphic = false;
    scene.add<UiImage>(clip);
    clipped = scene.create("clipped", clip);
    scene.set_rect_size(clipped, {200, 200});
    scene.add<UiImage>(clipped)->color = {0, 1, 0.5f, 1};
    Node mask = scene.create("mask");
    scene.set_local_position(mask, {200, 650, -60});
    scene.add<SpriteMask>(mask)->sprite = Sprite::whole(solid_texture(60, 60, {1, 1, 1, 1}));
    masked = scene.create("masked");
    scene.set_local_position(masked, {220, 660, -61});
    auto* mr = scene.add<SpriteRenderer>(masked);
    mr->sprite = Sprite::whole(solid_texture(80, 30, {0, 0, 1, 1}));
    // The mask spans x 170 to 230 and this sprite 180 to 260, so only 180 to 230 shows.
    mr->mask_interaction = MaskInteraction::visible_inside;
  }

  Scene scene;
  Node background, window, text, clipped, masked;
  std::vector<Node> sprites;
};

TEST_F(FrameChanges, AStillFrameIsNotDrawnAgainAndEachChangeDrawsIt) {
  build();
  ASSERT_TRUE(renderer().draw_frame(scene, kept_frame).drawn);
  EXPECT_FALSE(renderer().draw_frame(scene, kept_frame).drawn);
  EXPECT_FALSE(renderer().draw_frame(scene, kept_frame).drawn);

  TextureRef spare = solid_texture(8, 8, {1, 0, 1, 1});
  struct Change {
    const char* name;
    std::function<void()> apply;
  };
  // The changes add up on one scene and their order matters: the sprite change puts spare into the
  // scene, and only then can new pixels in spare alter the frame.
  const Change changes[] = {
      {"transform", [&] { scene.set_local_position(sprites[0], {130, 480, -1}); }},
      {"sprite", [&] { scene.get<SpriteRenderer>(sprites[1])->sprite = Sprite::whole(spare); }},
      {"colour", [&] { scene.get<SpriteRenderer>(sprites[2])->color.g = 0.1f; }},
      {"texture pixels", [&] { spare->update(Bitmap(8, 8)); }},
      {"text", [&] { scene.get<UiText>(text)->text = "a"; }},
      {"mask", [&] { scene.set_local_position(masked, {230, 660, -61}); }},
      {"camera", [&] { scene.get<Camera>(scene.find_root("Main Camera"))->background.r = 0.5f; }},
      {"enable state", [&] { scene.get<SpriteRenderer>(sprites[3])->enabled = false; }},
      {"active state", [&] { scene.set_active(sprites[4], false); }},
      {"creation", [&] {
         Node n = scene.create("new");
         scene.set_local_position(n, {640, 400, -70});
         scene.add<SpriteRenderer>(n)->sprite = Sprite::whole(spare);
       }},
      {"destruction", [&] { scene.destroy(sprites[5]); }},
  };
  for (const Change& c : changes) {
    SCOPED_TRACE(c.name);
    c.apply();
    EXPECT_TRUE(renderer().draw_frame(scene, kept_frame).drawn);
    EXPECT_FALSE(renderer().draw_frame(scene, kept_frame).drawn);
  }
  // A window that lost its contents draws whole.
  renderer().invalidate();
  FrameReport whole = renderer().draw_frame(scene, kept_frame);
  EXPECT_TRUE(whole.drawn);
  EXPECT_FALSE(whole.partial);
}

TEST_F(FrameChanges, APartialRedrawGivesThePixelsOfAWholeRedraw) {
  build();
  // A scripted scene: the line revealed a character a frame, a sprite moving, colours, a
  // curtain, the masks moving, nodes made and destroyed.
  const std::string line = "ようこそ、洞窟の町へ。Welcome to the cave town.";
  // Every step runs each frame with the frame number. The text grows and sprites[6] moves each
  // time, so no frame is skipped; the other steps act on single frames, which helps tie a mismatch
  // to its cause.
  std::vector<std::function<void(int)>> script = {
      [&](int f) {
        auto* t = scene.get<UiText>(text);
        // The count is in bytes. The first 11 characters take 3 bytes each, so f × 3 never cuts
        // one: frame 4 shows 12 bytes, four characters. Later frames add three letters, and the
        // minimum stops frame 20 at the line's 58 bytes.
        t->text = line.substr(0, std::min<std::size_t>(line.size(), f * 3));
      },
      [&](int f) { scene.set_local_position(sprites[6], {400.0f + f * 7, 300, -7}); },
      [&](int f) {
        if (f == 5) scene.get<SpriteRenderer>(sprites[7])->color = {0.2f, 1, 1, 0.7f};
      },
      [&](int f) {
        // At (30, 10) the 200 × 200 image still covers the whole 120 × 60 clip, so the node moves
        // but the picture should not change.
        if (f == 8) scene.set_local_position(clipped, {30, 10, 0});
      },
      [&](int f) {
        if (f == 10) scene.set_local_position(masked, {190, 640, -61});
      },
      [&](int f) {
        if (f == 12) scene.destroy(sprites[8]);
        if (f == 13) {
          Node n = scene.create("late");
          scene.set_local_position(n, {900, 420, -20});
          scene.add<SpriteRenderer>(n)->sprite =
              Sprite::whole(solid_texture(50, 50, {1, 1, 0, 0.5f}));
        }
      },
      [&](int f) {
        // Alpha 0 leaves the sprite out of the draw list, so the redraw has to repaint the place
        // it left. It returns at alpha 1, not at the 0.85 it was built with.
        if (f == 16) scene.get<SpriteRenderer>(sprites[9])->color.a = 0;
        if (f == 17) scene.get<SpriteRenderer>(sprites[9])->color.a = 1;
      },
  };
  Window* w = Window::current();
  ASSERT_NE(w, nullptr);
  int partial = 0;
  for (int f = 1; f <= 20; ++f) {
    SCOPED_TRACE("frame " + std::to_string(f));
    for (auto& step : script) step(f);
    FrameReport r = renderer().draw_frame(scene, kept_frame);
    if (r.partial) ++partial;
    // Read before the whole redraw below overwrites the window. That redraw is also what the next
    // frame's partial one starts from.
    FrameImage scissored = w->read_back();
    renderer().invalidate();
    ASSERT_TRUE(renderer().draw_frame(scene, kept_frame).drawn);
    FrameImage whole = w->read_back();
    ASSERT_EQ(scissored.rgba.size(), whole.rgba.size());
    std::size_t differing = 0;
    for (std::size_t i = 0; i < whole.rgba.size(); ++i)
      if (scissored.rgba[i] != whole.rgba[i]) ++differing;
    ASSERT_EQ(differing, 0u);
  }
  // Frame 1 follows the constructor's invalidate and is drawn whole, so 19 is the most there can
  // be.
  EXPECT_GE(partial, 15);  // the small changes were drawn in part
}

TEST_F(FrameChanges, ATargetCameraDrawsOnlyWhatChangedInWhatTheScreenShowsOfIt) {
  // A stage seen by a camera into a texture, shown on the screen through a mask with rounded
  // corners, partly off the screen, under an outlined count; figures move on it.
  build();
  constexpr int stage_layer = 5;
  Node main = scene.find_root("Main Camera");
  // Clears bit 5, so the main camera does not draw stage sprites itself and they reach the screen
  // only through the texture.
  scene.get<Camera>(main)->culling_mask &= ~(1u << stage_layer);
  Node stage = scene.create("stage camera");
  scene.set_local_position(stage, {5000, 5000, -10});
  auto* cam = scene.add<Camera>(stage);
  // Half the view's height: 512 units on 512 pixels is one unit per pixel, at first world 4744 to
  // 5256 both ways.
  cam->orthographic_size = 256;
  cam->culling_mask = 1u << stage_layer;
  cam->background = {0, 0, 0, 0};
  cam->target = Texture::render_target(512, 512);
  auto on_stage = [&](Vec3 at, TextureRef t, Color c) {
    Node n = scene.create("on stage");
    scene.set_layer(n, stage_layer);
    scene.set_local_position(n, at);
    auto* r = scene.add<SpriteRenderer>(n);
    r->sprite = Sprite::whole(std::move(t));
    r->color = c;
    return n;
  };
  on_stage({5000, 4850, -1}, solid_texture(500, 90, {0.4f, 0.3f, 0.2f, 1}), {1, 1, 1, 1});
  std::vector<Node> figures;
  for (int i = 0; i < 3; ++i)
    figures.push_back(on_stage({4850.0f + i * 140, 4900, -2.0f - i},
                               solid_texture(60, 110, {1, 0.2f * i, 0.5f, 0.8f}), {1, 1, 1, 0.9f}));
  // Spans world y 4750 to 4790. The frame's lower edge, at screen y 40, cuts off the stage below
  // 4910, and below 4850 once shown has moved up, so this sprite never shows.
  Node hidden = on_stage({5000, 4770, -5}, solid_texture(40, 40, {0, 1, 0, 1}), {1, 1, 1, 1});
  Bitmap rounded(128, 128);
  for (int y = 0; y < 128; ++y)
    for (int x = 0; x < 128; ++x) {
      // How far the pixel lies into a 16-pixel corner band, 0 between the bands. Pixel (4, 4)
      // gives 12² + 12² = 288, over 256, and is clear; (5, 5) gives 242 and is kept. Along a
      // straight edge one distance is 0, so the edge stays whole.
      int dx = std::max({0, 16 - x, x - 111}), dy = std::max({0, 16 - y, y - 111});
      std::uint8_t v = dx * dx + dy * dy <= 256 ? 255 : 0;
      std::fill_n(rounded.at(x, y), 4, v);
    }
  Node canvas = scene.create("stage canvas");
  scene.set_local_position(canvas, {0, 0, -40});
  scene.add<Canvas>(canvas);
  Node frame = scene.create("frame", canvas);
  scene.set_local_position(frame, {640, 250, 0});
  scene.set_rect_size(frame, {700, 420});
  scene.add<UiMask>(frame)->show_graphic = false;
  scene.add<UiImage>(frame)->sprite = Sprite::whole(Texture::from_bitmap(std::move(rounded)));
  Node shown = scene.create("shown", frame);
  scene.set_local_position(shown, {0, -120, 0});
  scene.set_rect_size(shown, {512, 512});
  scene.add<UiRawImage>(shown)->texture = cam->target;
  Node count = scene.create("count", canvas);
  scene.set_local_position(count, {900, 300, 0});
  scene.set_rect_size(count, {120, 40});
  auto* t = scene.add<UiText>(count);
  t->text = "残り 3";
  t->font_size = 24;
  // Five outlines of 0.25 reach 1.25 units beyond the glyphs, so a new text changes pixels outside
  // its letters too.
  scene.add<UiEffects>(count)->list =
      std::vector<UiEffect>(5, UiEffect{UiEffect::Kind::outline, {0, 0, 0, 1}, {0.25f, -0.25f}});

  std::vector<std::function<void(int)>> script = {
      [&](int f) {  // idle motions, each frame
        for (std::size_t i = 0; i < figures.size(); ++i) {
          // f % 3 differs between neighbouring frames, so the figures move every time.
          scene.set_local_position(figures[i],
                                   {4850.0f + i * 140 + f % 3, 4900.0f + (f + i) % 2, -2.0f - i});
          scene.set_local_euler(figures[i], {0, 0, (f % 4) * 1.5f});
        }
      },
      [&](int f) {  // only off the shown part
        scene.set_local_position(hidden, {5000.0f + f, 4770, -5});
      },
      [&](int f) {  // the shown part grows
        if (f == 6) scene.set_local_position(shown, {0, -60, 0});
      },
      [&](int f) {  // the view moves
        if (f == 9) scene.set_local_position(stage, {5010, 5000, -10});
      },
      [&](int f) {  // the count changes
        if (f == 11) scene.get<UiText>(count)->text = "残り 2";
      },
      [&](int f) {  // the texture loses its contents
        // The texture then has no old pixels to keep, so redrawing only where the figures moved
        // would not be enough.
        if (f == 13) cam->target->release();
      },
      [&](int f) {  // hidden, then shown again
        // The figures keep moving in frames 15 and 16 while the image is off, so frame 17 must
        // show them where they are now, not as frame 14 left them.
        if (f == 15) scene.get<UiRawImage>(shown)->enabled = false;
        if (f == 17) scene.get<UiRawImage>(shown)->enabled = true;
      },
  };
  WholeRedraw check;
  renderer().reset_stats();
  int partial = 0;
  for (int f = 1; f <= 20; ++f) {
    SCOPED_TRACE("frame " + std::to_string(f));
    for (auto& step : script) step(f);
    WholeRedraw::Frames frames = check.frame(renderer(), scene);
    if (frames.report.partial) ++partial;
    ASSERT_EQ(WholeRedraw::differing(frames.drawn, frames.whole), 0u);
  }
  EXPECT_GE(partial, 14);  // the figures moved in small parts of the screen
  EXPECT_GE(renderer().stats().targets_partial, 14);  // and of the stage
}

TEST_F(FrameChanges, ATextureKnowsWhereItChangedSinceARevision) {
  TextureRef t = Texture::render_target(64, 64);
  TextureRef other = Texture::render_target(64, 64);
  const std::uint64_t made = t->revision();
  t->touch({0, 0, 8, 8});
  const std::uint64_t first = t->revision();
  t->touch({20, 20, 4, 4});
  struct Case {
    const char* name;
    std::uint64_t since;
    // An empty rectangle means no change; nullopt means the texture cannot tell. Several changes
    // give the box around them: 0 to 8 and 20 to 24 join to 0 to 24.
    std::optional<IntRect> change;
  };
  const Case cases[] = {
      {"now", t->revision(), IntRect{}},
      {"after the first change", first, IntRect{20, 20, 4, 4}},
      {"since it was made", made, IntRect{0, 0, 24, 24}},
      {"another texture's revision", other->revision(), std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(t->changed_since(c.since), c.change);
  }
  // Older than the few changes kept, or before a whole change: not known.
  for (int i = 0; i < 8; ++i) t->touch({i, 0, 1, 1});
  // The same revision gave a rectangle above; eight more touches have pushed its record out.
  EXPECT_EQ(t->changed_since(made), std::nullopt);
  // Only one touch follows this revision, so the answer is unknown because that touch names no
  // rectangle, not because of age.
  const std::uint64_t before_whole = t->revision();
  t->touch();
  EXPECT_EQ(t->changed_since(before_whole), std::nullopt);
}

TEST_F(FrameChanges, WhatCannotShowIsLeftOut) {
  make_main_camera(scene);
  TextureRef opaque = solid_texture(300, 300, {1, 0, 0, 1});  // large: drawn unblended
  TextureRef clear = solid_texture(10, 10, {0, 1, 0, 0.5f});
  EXPECT_TRUE(opaque->opaque());
  EXPECT_FALSE(clear->opaque());
  auto add = [&](TextureRef t, Vec3 at, Color c) {
    Node n = scene.create("s");
    scene.set_local_position(n, at);
    auto* r = scene.add<SpriteRenderer>(n);
    r->sprite = Sprite::whole(std::move(t));
    r->color = c;
    return n;
  };
  // Depth decides what lies under the square, not the order of these calls: z −1 is behind its −2,
  // and (640, 360) is the middle of its 300 × 300.
  add(clear, {640, 360, -1}, {1, 1, 1, 1});     // under the opaque square
  add(clear, {-100, 360, -3}, {1, 1, 1, 1});    // off the view
  add(clear, {100, 100, -3}, {1, 1, 1, 0});     // alpha 0
  add(opaque, {640, 360, -2}, {1, 1, 1, 1});    // opaque: no blending
  add(clear, {645, 360, -3}, {1, 1, 1, 1});     // over it: drawn
  DrawList list;
  list.build(scene, View::of_camera(scene, scene.find_root("Main Camera"), 1280, 720));
  ASSERT_EQ(list.prims().size(), 2u);
  // One command cannot draw both with and without blending, so the two sprites left need one each.
  ASSERT_EQ(list.draw_command_count(), 2);
  EXPECT_FALSE(list.commands()[0].state.blend);
  EXPECT_EQ(list.commands()[0].textures[0], opaque.get());
  EXPECT_TRUE(list.commands()[1].state.blend);
  EXPECT_FALSE(list.uses_stencil());
}

TEST_F(FrameChanges, TheLoopPresentsOnlyDrawnFramesAndShootsTheFrameDrawnLast) {
  ScopedRuntime scoped;
  Runtime& rt = scoped.get();
  Window* w = Window::current();
  build();
  int drawn = 0;
  rt.scheduler.add_draw_hook([&] {
    // The third field comes from the window here, not from a constant as in kept_frame, and
    // mark_drawn is called only when something was drawn.
    if (renderer().draw_frame(scene, {1280, 720, w->holds_last_frame()}).drawn) {
      ++drawn;
      w->mark_drawn();
    }
  });
  auto shot = std::filesystem::path(::testing::TempDir()) /
              ("grotto_frames_" + std::to_string(getpid())) / "still.png";
  FrameLoopOptions o;
  o.frames = 4;
  o.screenshot = shot.string();
  std::string error;
  ASSERT_TRUE(run_frame_loop(*w, rt, o, &error)) << error;
  EXPECT_EQ(drawn, 1);  // frames 2 to 4 changed nothing the renderer draws
  // A lower bound, since this test does not reset the counters.
  EXPECT_GE(renderer().stats().frames_skipped, 3);

  // The scene has not changed since frame 1, so a fresh whole redraw gives the pixels the
  // screenshot must hold, though frame 4 itself drew nothing.
  renderer().invalidate();
  renderer().draw_frame(scene, kept_frame);
  FrameImage expected = w->read_back();
  SDL_Surface* loaded = IMG_Load(shot.string().c_str());
  ASSERT_NE(loaded, nullptr);
  // Fixes the byte order to r, g, b, a, whatever format the PNG loaded as, to match the read-back.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  ASSERT_EQ(rgba->w * rgba->h * 4, static_cast<int>(expected.rgba.size()));
  std::size_t differing = 0;
  for (int y = 0; y < rgba->h; ++y) {
    // Surface rows lie pitch bytes apart, which may be more than 4 × w, while the read-back is
    // indexed as packed rows.
    const auto* row = static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch;
    for (int x = 0; x < rgba->w * 4; ++x)
      if (row[x] != expected.rgba[(static_cast<std::size_t>(y) * rgba->w) * 4 + x]) ++differing;
  }
  EXPECT_EQ(differing, 0u);
  SDL_FreeSurface(rgba);
  SDL_FreeSurface(loaded);
  std::filesystem::remove_all(shot.parent_path());
}

}  // namespace
}  // namespace grotto::platform::testing
