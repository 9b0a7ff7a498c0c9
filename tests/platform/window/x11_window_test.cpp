// A real window on a virtual X display (Xvfb, started here): its context comes from EGL over the
// driver the preload loaded, and its back buffer keeps the frame over a swap, so a frame is drawn
// straight into it and a frame with nothing new is neither drawn nor lost.
#include <GLES3/gl3.h>
#include <SDL.h>
#include <dlfcn.h>
#include <gtest/gtest.h>
// After gtest: Xlib's macros (None, Bool) would break its headers.
#include <SDL_syswm.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <exception>
#include <string>
#include <vector>

#include "platform/window/window.hpp"

namespace grotto::platform {
namespace {

// Xvfb on a display number it picks itself, for the life of the object. Two servers starting at
// once (the suite's tests run as processes side by side) can pick the same number, and the later
// one exits: it is started again.
class VirtualDisplay {
 public:
  VirtualDisplay() {
    for (int attempt = 0; attempt < 5 && name_.empty(); ++attempt) start();
  }
  ~VirtualDisplay() { stop(); }
  const std::string& name() const { return name_; }

 private:
  void start() {
    int fds[2];
    if (pipe(fds) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
      close(fds[0]);
      std::string fd = std::to_string(fds[1]);
      execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "320x240x24", "-nolisten",
             "tcp", static_cast<char*>(nullptr));
      _exit(127);
    }
    close(fds[1]);
    char number[16] = {};
    ssize_t n = pid_ > 0 ? read(fds[0], number, sizeof number - 1) : 0;
    close(fds[0]);
    if (n > 1 && number[n - 1] == '\n')
      name_ = ":" + std::string(number, static_cast<std::size_t>(n - 1));  // "N\n"
    else
      stop();
  }
  void stop() {
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
    pid_ = -1;
  }

  pid_t pid_ = -1;
  std::string name_;
};

// The current EGL context (SDL loaded libEGL when it drives the window through it), or null.
void* current_egl_context() {
  void* egl = dlopen("libEGL.so.1", RTLD_LAZY | RTLD_NOLOAD);
  auto current = egl ? reinterpret_cast<void* (*)()>(dlsym(egl, "eglGetCurrentContext")) : nullptr;
  return current ? current() : nullptr;
}

// What the X server shows in the window, as RGB rows top-first (XGetImage, looked up in the
// libX11 SDL loaded).
std::vector<std::uint8_t> shown_pixels(int width, int height) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  SDL_Window* w = SDL_GL_GetCurrentWindow();
  if (!w || !SDL_GetWindowWMInfo(w, &info) || info.subsystem != SDL_SYSWM_X11) return {};
  void* x11 = dlopen("libX11.so.6", RTLD_LAZY | RTLD_NOLOAD);
  auto get = x11 ? reinterpret_cast<decltype(&XGetImage)>(dlsym(x11, "XGetImage")) : nullptr;
  auto sync = x11 ? reinterpret_cast<decltype(&XSync)>(dlsym(x11, "XSync")) : nullptr;
  if (!get || !sync) return {};
  sync(info.info.x11.display, 0);
  XImage* image =
      get(info.info.x11.display, info.info.x11.window, 0, 0, static_cast<unsigned>(width),
          static_cast<unsigned>(height), AllPlanes, ZPixmap);
  if (!image) return {};
  std::vector<std::uint8_t> rgb;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      unsigned long p = image->f.get_pixel(image, x, y);
      rgb.push_back(static_cast<std::uint8_t>(p >> 16));
      rgb.push_back(static_cast<std::uint8_t>(p >> 8));
      rgb.push_back(static_cast<std::uint8_t>(p));
    }
  image->f.destroy_image(image);
  return rgb;
}

// The frame as read back, without alpha, beside what the window shows.
std::vector<std::uint8_t> rgb_of(const FrameImage& f) {
  std::vector<std::uint8_t> rgb;
  for (std::size_t i = 0; i < f.rgba.size(); i += 4)
    rgb.insert(rgb.end(), {f.rgba[i], f.rgba[i + 1], f.rgba[i + 2]});
  return rgb;
}

void fill(float r, float g, float b) {
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glClearColor(r, g, b, 1);
  glClear(GL_COLOR_BUFFER_BIT);
}

// One display and one window for the suite: SDL video stays connected to the display it opened
// first for the life of the process.
class X11Window : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    display_ = new VirtualDisplay;
    if (display_->name().empty()) return;
    setenv("DISPLAY", display_->name().c_str(), 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);
    preload_gl_driver();
    WindowOptions o;
    o.width = 64;
    o.height = 32;
    try {
      window_ = new Window(o);
    } catch (const std::exception& e) {
      // Reported by SetUp as each test's failure (an exception here would skip the tests).
      open_error_ = e.what();
    }
  }
  static void TearDownTestSuite() {
    delete window_;
    delete display_;
  }
  void SetUp() override {
    ASSERT_NE(window_, nullptr) << (open_error_.empty()
                                        ? "Xvfb did not start (tools/install-deps installs it)"
                                        : "no window on Xvfb: " + open_error_);
  }
  static VirtualDisplay* display_;
  static Window* window_;
  static std::string open_error_;
};
VirtualDisplay* X11Window::display_ = nullptr;
Window* X11Window::window_ = nullptr;
std::string X11Window::open_error_;

TEST_F(X11Window, TheBackBufferKeepsTheFrameOverASwap) {
  Window& window = *window_;
  EXPECT_NE(current_egl_context(), nullptr);  // EGL's context, not GLX's
  EXPECT_TRUE(window.holds_last_frame());

  window.take_redraw_request();
  fill(0, 1, 0);
  window.mark_drawn();
  window.swap();
  EXPECT_FALSE(window.drawn());
  ASSERT_TRUE(window.holds_last_frame());
  FrameImage kept = window.read_back();
  EXPECT_EQ(kept.rgba[1], 255);  // green, as drawn before the swap
  EXPECT_EQ(kept.rgba[0], 0);

  // A frame drawn in part over the kept one, then presented: both parts stay.
  glEnable(GL_SCISSOR_TEST);
  glScissor(0, 16, 64, 16);
  fill(1, 0, 0);
  glDisable(GL_SCISSOR_TEST);
  window.mark_drawn();
  window.swap();
  FrameImage partial = window.read_back();
  EXPECT_EQ(partial.rgba[0], 255);                  // the top row, drawn red
  EXPECT_EQ(partial.rgba[(31 * 64) * 4 + 1], 255);  // the bottom row, still green
  EXPECT_EQ(shown_pixels(64, 32), rgb_of(partial));
}

TEST_F(X11Window, AFrameDrawnInRectanglesPutsThemIntoTheWindowWithoutASwap) {
  Window& window = *window_;
  window.take_redraw_request();
  fill(0, 0, 1);
  window.mark_drawn();
  std::uint64_t presents = window.partial_presents();
  window.swap();
  EXPECT_EQ(window.partial_presents(), presents);  // a whole frame swaps
  ASSERT_EQ(shown_pixels(64, 32), rgb_of(window.read_back()));

  // Rectangles at the corners and edges (clipped where they reach past the frame), one over
  // another, and one wholly outside: the window shows the back buffer after each frame.
  struct Case {
    std::vector<ScreenRect> rects;
    float r, g, b;
  };
  const Case cases[] = {
      {{{0, 0, 5, 3}}, 1, 0, 0},
      {{{60, 28, 4, 4}, {10, 12, 7, 9}}, 0, 1, 0},
      {{{12, 14, 9, 9}, {-3, 20, 8, 20}}, 1, 1, 0},
      {{{70, 40, 4, 4}, {31, 0, 2, 32}}, 0.5f, 0.25f, 0.75f},
  };
  for (const Case& c : cases) {
    glEnable(GL_SCISSOR_TEST);
    for (const ScreenRect& r : c.rects) {
      glScissor(r.x, r.y, r.w, r.h);
      fill(c.r, c.g, c.b);
    }
    glDisable(GL_SCISSOR_TEST);
    window.mark_drawn(c.rects);
    window.swap();
    EXPECT_EQ(window.partial_presents(), ++presents);
    EXPECT_EQ(shown_pixels(64, 32), rgb_of(window.read_back())) << "case " << presents;
  }

  // Drawn whole as well as in rectangles in one frame: the whole frame goes (a swap).
  fill(0, 1, 1);
  window.mark_drawn();
  window.mark_drawn({{0, 0, 2, 2}});
  window.swap();
  EXPECT_EQ(window.partial_presents(), presents);
  EXPECT_EQ(shown_pixels(64, 32), rgb_of(window.read_back()));
}

}  // namespace
}  // namespace grotto::platform
