// A real window on a virtual X display (Xvfb, started here): its context comes from EGL over the
// driver the preload loaded, and its back buffer keeps the frame over a swap, so a frame is drawn
// straight into it and a frame with nothing new is neither drawn nor lost.
#include <GLES3/gl3.h>
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "platform/window/window.hpp"

namespace grotto::platform {
namespace {

// Xvfb on a display number it picks itself, for the life of the object.
class VirtualDisplay {
 public:
  VirtualDisplay() {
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
    if (n > 0) name_ = ":" + std::string(number, static_cast<std::size_t>(n - 1));  // "N\n"
  }
  ~VirtualDisplay() {
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
  }
  const std::string& name() const { return name_; }

 private:
  pid_t pid_ = -1;
  std::string name_;
};

// The current EGL context (SDL loaded libEGL when it drives the window through it), or null.
void* current_egl_context() {
  void* egl = dlopen("libEGL.so.1", RTLD_LAZY | RTLD_NOLOAD);
  auto current = egl ? reinterpret_cast<void* (*)()>(dlsym(egl, "eglGetCurrentContext")) : nullptr;
  return current ? current() : nullptr;
}

void fill(float r, float g, float b) {
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glClearColor(r, g, b, 1);
  glClear(GL_COLOR_BUFFER_BIT);
}

TEST(X11Window, TheBackBufferKeepsTheFrameOverASwap) {
  VirtualDisplay display;
  ASSERT_FALSE(display.name().empty()) << "Xvfb did not start (tools/install-deps installs it)";
  setenv("DISPLAY", display.name().c_str(), 1);
  setenv("SDL_VIDEODRIVER", "x11", 1);
  preload_gl_driver();
  WindowOptions o;
  o.width = 64;
  o.height = 32;
  Window window(o);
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
}

}  // namespace
}  // namespace grotto::platform
