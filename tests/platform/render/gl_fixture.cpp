/*
 * Gives render tests one shared window and renderer, and turns a scene into pixels that can be
 * checked. Suite set-up makes the shared pair on first use, and later suites get the same one. A
 * test fills a Scene and calls render, which draws through a temporary camera and reads the target
 * back; pixel_is then judges single pixels. Colours stay premultiplied: solid_texture multiplies
 * them by alpha on the way in, and pixel_is does so with the wanted colour.
 */
#include "tests/platform/render/gl_fixture.hpp"

#include <string>

#include "platform/window/window.hpp"

namespace grotto::platform::testing {

namespace {

// The window layer's offscreen window gives the GL ES 3.0 context.
struct GlContext {
  // Members are destroyed in reverse order, so the renderer goes while the window and its context
  // still exist.
  std::unique_ptr<Window> window;
  std::unique_ptr<Renderer> renderer;

  GlContext() {
    WindowOptions options;
    options.title = "render test";
    options.headless = true;
    window = std::make_unique<Window>(options);
    renderer = std::make_unique<Renderer>();
  }
};

GlContext& context() {
  static GlContext c;
  return c;
}

}  // namespace

void GlTest::SetUpTestSuite() {
  context();
}

Renderer& GlTest::renderer() {
  return *context().renderer;
}

Bitmap GlTest::render(Scene& scene, float cx, float cy, int w, int h, std::uint32_t culling_mask) {
  Node cam = scene.create("test camera");
  scene.set_local_position(cam, {cx, cy, -10});
  Camera* c = scene.add<Camera>(cam);
  // This is half the visible height: h 100 gives 50 units either side of the centre, so one unit
  // covers one pixel.
  c->orthographic_size = h / 2.0f;
  c->culling_mask = culling_mask;
  c->background = {0, 0, 0, 0};
  c->target = Texture::render_target(w, h);
  renderer().render_now(scene, cam);
  Bitmap out = read_pixels(*c->target, {0, 0, w, h});
  // Removed after the pixels are read, so a later render of the same scene finds no leftover
  // camera.
  scene.destroy(cam);
  return out;
}

TextureRef GlTest::solid_texture(int w, int h, Color c) {
  Bitmap image(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      std::uint8_t* p = image.at(x, y);
      p[0] = static_cast<std::uint8_t>(c.r * c.a * 255 + 0.5f);
      p[1] = static_cast<std::uint8_t>(c.g * c.a * 255 + 0.5f);
      p[2] = static_cast<std::uint8_t>(c.b * c.a * 255 + 0.5f);
      p[3] = static_cast<std::uint8_t>(c.a * 255 + 0.5f);
    }
  return Texture::from_bitmap(std::move(image));
}

::testing::AssertionResult pixel_is(const Bitmap& image, int x, int y, int r, int g, int b, int a) {
  if (x < 0 || y < 0 || x >= image.width || y >= image.height)
    return ::testing::AssertionFailure() << "pixel (" << x << ", " << y << ") outside the image";
  // Compared premultiplied, as stored, within 2/255 per channel.
  const std::uint8_t* p = image.at(x, y);
  int want[4] = {(r * a + 127) / 255, (g * a + 127) / 255, (b * a + 127) / 255, a};
  for (int k = 0; k < 4; ++k)
    if (std::abs(p[k] - want[k]) > 2)
      return ::testing::AssertionFailure()
             << "pixel (" << x << ", " << y << ") is premultiplied (" << int(p[0]) << ", "
             << int(p[1]) << ", " << int(p[2]) << ", " << int(p[3]) << "), wanted (" << want[0]
             << ", " << want[1] << ", " << want[2] << ", " << want[3] << ")";
  return ::testing::AssertionSuccess();
}

}  // namespace grotto::platform::testing
