// The offscreen window: read-back rows top-first, PNG files, the event pump and the frame loop.
#include <GLES3/gl3.h>
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "platform/window/window.hpp"

namespace grotto::platform {
namespace {

class WindowFrame : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    WindowOptions o;
    o.headless = true;
    o.width = 64;
    o.height = 32;
    window = new Window(o);
  }
  static void TearDownTestSuite() {
    delete window;
    window = nullptr;
  }
  // Top half red, bottom half black.
  static void draw_red_top() {
    window->clear();
    glEnable(GL_SCISSOR_TEST);
    glScissor(0, 16, 64, 16);  // GL's origin is the bottom-left corner
    glClearColor(1, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
  }
  static Window* window;
  ScopedRuntime scoped;
};
Window* WindowFrame::window = nullptr;

TEST_F(WindowFrame, ReadBackAndPngRunTopRowFirst) {
  ASSERT_EQ(Window::current(), window);
  EXPECT_EQ(window->drawable_width(), 64);
  EXPECT_NE(window->renderer_description().find("OpenGL ES 3"), std::string::npos);
  draw_red_top();
  FrameImage img = window->read_back();
  ASSERT_EQ(img.rgba.size(), 64u * 32 * 4);
  EXPECT_EQ(img.rgba[0], 255);                  // top-left red
  EXPECT_EQ(img.rgba[(31 * 64) * 4], 0);        // bottom-left black
  EXPECT_EQ(img.rgba[(31 * 64) * 4 + 3], 255);  // opaque

  // CTest runs the cases as parallel processes: each has a folder of its own.
  auto path = std::filesystem::path(::testing::TempDir()) /
              ("grotto_window_" + std::to_string(getpid())) / "shot.png";
  std::filesystem::remove_all(path.parent_path());
  std::string error;
  ASSERT_TRUE(write_png(path.string(), img, &error)) << error;
  SDL_Surface* loaded = IMG_Load(path.string().c_str());
  ASSERT_NE(loaded, nullptr);
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  auto* px = static_cast<std::uint8_t*>(rgba->pixels);
  EXPECT_EQ(px[0], 255);
  EXPECT_EQ(px[31 * rgba->pitch], 0);
  SDL_FreeSurface(rgba);
  SDL_FreeSurface(loaded);
}

// A headless swap presents nothing, so nothing but the swap's own wait keeps the driver from
// queueing frame after frame; the frame presented is drawn, and kept, once the swap returns.
TEST_F(WindowFrame, ASwapReturnsOnceTheDriverHasDrawnTheFrame) {
  for (int frame = 0; frame < 3; ++frame) {
    draw_red_top();
    for (int i = 0; i < 200; ++i) glClear(GL_COLOR_BUFFER_BIT);  // work the driver defers
    draw_red_top();
    GLsync drawn = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    window->swap();
    EXPECT_EQ(glClientWaitSync(drawn, 0, 0), static_cast<GLenum>(GL_ALREADY_SIGNALED));
    glDeleteSync(drawn);
    EXPECT_FALSE(window->drawn());
    EXPECT_TRUE(window->holds_last_frame());
    EXPECT_EQ(window->read_back().rgba[0], 255);  // the top-left red is still there
  }
}

TEST_F(WindowFrame, EventsBecomeNamedKeysAndAPointerWithYUp) {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.sym = SDLK_F5;
  SDL_PushEvent(&e);
  e = {};
  e.type = SDL_MOUSEBUTTONDOWN;
  e.button.button = SDL_BUTTON_RIGHT;
  e.button.x = 10;
  e.button.y = 2;  // near the top
  SDL_PushEvent(&e);
  InputState input;
  input.begin_frame();
  EXPECT_TRUE(window->pump_events(input));
  EXPECT_TRUE(input.key_down("F5"));
  EXPECT_TRUE(input.key_down("Mouse1"));
  EXPECT_FLOAT_EQ(input.pointer().x, 10);
  EXPECT_FLOAT_EQ(input.pointer().y, 30);
}

TEST_F(WindowFrame, KeyNamesOfSdlKeys) {
  struct Row {
    SDL_Keycode key;
    const char* name;
  };
  const Row rows[] = {{SDLK_z, "Z"},
                      {SDLK_RETURN, "Return"},
                      {SDLK_UP, "UpArrow"},
                      {SDLK_PRINTSCREEN, "Print"},
                      {SDLK_F5, "F5"},
                      {SDLK_1, "Alpha1"},
                      {SDLK_KP_ENTER, "KeypadEnter"},
                      {SDLK_RCTRL, "RightControl"},
                      {SDLK_LSHIFT, "LeftShift"},
                      {SDLK_ESCAPE, "Escape"}};
  for (const auto& r : rows) {
    EXPECT_EQ(key_name_for_sdl(r.key), r.name);
    EXPECT_TRUE(is_key_name(r.name)) << r.name;
  }
  EXPECT_EQ(key_name_for_sdl(SDLK_APPLICATION), "");
}

TEST_F(WindowFrame, FrameLoopRunsScriptedFramesDrawsAndShootsTheLastOne) {
  Runtime& rt = scoped.get();
  std::string error;
  auto script = InputScript::parse("2 click 1280 720\n", "t.txt", &error);
  ASSERT_TRUE(script) << error;
  int draws = 0;
  bool clicked_in_frame_2 = false;
  float pointer_y = 0;
  rt.scheduler.add_draw_hook([&] {
    ++draws;
    if (rt.frame() == 3) draw_red_top();
  });
  rt.scheduler.add_frame_handler([&] {
    if (rt.frame() == 2) {
      clicked_in_frame_2 = rt.input.key_down("Mouse0");
      pointer_y = rt.input.pointer().y;
    }
  });
  auto shot = std::filesystem::path(::testing::TempDir()) /
              ("grotto_window_" + std::to_string(getpid())) / "loop.png";
  FrameLoopOptions o;
  o.frames = 3;
  o.script = &*script;
  o.screenshot = shot.string();
  ASSERT_TRUE(run_frame_loop(*window, rt, o, &error)) << error;
  EXPECT_EQ(draws, 3);
  EXPECT_EQ(rt.frame(), 3u);
  EXPECT_TRUE(clicked_in_frame_2);
  EXPECT_FLOAT_EQ(pointer_y, 32);  // 720 logical units is the window's full height
  EXPECT_TRUE(std::filesystem::exists(shot));
}

}  // namespace
}  // namespace grotto::platform
