// What a presented frame costs on this GL driver, beside what the game's own frames cost, at
// 1280×720:
// - the floor: one full-screen opaque picture (a 1280×720 texture on one quad, no blending,
//   nearest texels) and a swap, the least any frame that changes whole can cost on the driver;
// - the still scene of a shown line (bench/still_scene.hpp) drawn whole by the renderer into the
//   frame the window gives it, as the game's frame loop draws it, and swapped; beside it the same
//   drawn through the renderer's frame texture and copied onto the window (what a window whose
//   back buffer is lost at every swap costs);
// - the same scene with a few characters of its line changed each frame (a partial redraw).
// Every frame ends with Window::swap, which waits until the driver has drawn it. Headless (the
// offscreen surface) unless PRESENT_WINDOWED=1, which opens a window on $DISPLAY
// (bench/present.sh runs both, the window on a virtual display). The figure is process CPU per
// frame (all driver threads; a display server's own work is not in it), real time beside it.
// Goal: the scene drawn whole at most 1.3 times the floor (bench/present.sh says the ratio).
#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>

#include "bench/still_scene.hpp"
#include "platform/render/renderer.hpp"
#include "platform/window/window.hpp"

namespace {

using namespace grotto::platform;

struct Gl {
  std::unique_ptr<Window> window;
  std::unique_ptr<Renderer> renderer;
  Gl() {
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 0);
    const char* windowed = std::getenv("PRESENT_WINDOWED");
    WindowOptions options;
    options.headless = !(windowed && std::string(windowed) == "1");
    window = std::make_unique<Window>(options);
    renderer = std::make_unique<Renderer>();
  }
  FrameTarget frame() const {
    return {window->drawable_width(), window->drawable_height(), window->holds_last_frame()};
  }
  void present() {
    window->mark_drawn();
    window->swap();
  }
};

Gl& gl() {
  static Gl g;
  return g;
}

unsigned compile(GLenum kind, const char* source) {
  unsigned s = glCreateShader(kind);
  glShaderSource(s, 1, &source, nullptr);
  glCompileShader(s);
  GLint ok = 0;
  glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
  if (!ok) throw std::runtime_error("the floor's shader does not compile");
  return s;
}

// One opaque picture over the whole framebuffer, drawn straight by GL.
struct FullScreenPicture {
  unsigned program = 0, texture = 0, vao = 0, vbo = 0;
  FullScreenPicture(int width, int height) {
    unsigned vs = compile(GL_VERTEX_SHADER,
                          "#version 300 es\nin vec2 p; out vec2 uv;\n"
                          "void main() { uv = p * 0.5 + 0.5; gl_Position = vec4(p, 0, 1); }\n");
    unsigned fs = compile(GL_FRAGMENT_SHADER,
                          "#version 300 es\nprecision mediump float;\nuniform sampler2D t;\n"
                          "in vec2 uv; out vec4 c;\nvoid main() { c = texture(t, uv); }\n");
    program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glBindAttribLocation(program, 0, "p");
    glLinkProgram(program);
    glDeleteShader(vs);
    glDeleteShader(fs);
    Bitmap picture(width, height);
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) {
        std::uint8_t* p = picture.at(x, y);
        p[0] = static_cast<std::uint8_t>(x / 5), p[1] = static_cast<std::uint8_t>(y / 3);
        p[2] = static_cast<std::uint8_t>((x + y) / 8), p[3] = 255;
      }
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 picture.pixels.data());
    const float quad[] = {-1, -1, 1, -1, -1, 1, 1, 1};
    glGenVertexArrays(1, &vao);
    glBindVertexArray(vao);
    glGenBuffers(1, &vbo);
    glBindBuffer(GL_ARRAY_BUFFER, vbo);
    glBufferData(GL_ARRAY_BUFFER, sizeof quad, quad, GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
  }
  void draw(int width, int height) const {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, width, height);
    glDisable(GL_BLEND);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_STENCIL_TEST);
    glUseProgram(program);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture);
    glBindVertexArray(vao);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
  }
  ~FullScreenPicture() {
    glDeleteBuffers(1, &vbo);
    glDeleteVertexArrays(1, &vao);
    glDeleteTextures(1, &texture);
    glDeleteProgram(program);
  }
};

void BM_Floor(benchmark::State& state) {
  Gl& g = gl();
  const int w = g.window->drawable_width(), h = g.window->drawable_height();
  FullScreenPicture picture(w, h);
  picture.draw(w, h);
  g.present();
  for (auto _ : state) {
    picture.draw(w, h);
    g.present();
  }
}
BENCHMARK(BM_Floor)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

// 0: drawn whole into the frame the window gives; 1: drawn whole through the frame texture and
// copied onto the window; 2: a few characters of the line changed, into the window's frame.
void BM_StillScenePresented(benchmark::State& state) {
  Gl& g = gl();
  grotto::bench::still_scene f;
  auto* text = f.scene.get<UiText>(f.line);
  const std::string full = text->text;
  auto frame = [&] {
    FrameTarget target = g.frame();
    if (state.range(0) == 1) target.holds_last_frame = false;
    return target;
  };
  g.renderer->invalidate();
  g.renderer->draw_frame(f.scene, frame());
  g.present();
  int k = 0;
  for (auto _ : state) {
    if (state.range(0) == 2)
      text->text = full.substr(0, full.size() - 3 * (1 + (k++ % 4)));
    else
      g.renderer->invalidate();
    g.renderer->draw_frame(f.scene, frame());
    g.present();
  }
  state.SetLabel(state.range(0) == 0   ? "whole"
                 : state.range(0) == 1 ? "whole through the frame texture"
                                       : "line changed");
}
BENCHMARK(BM_StillScenePresented)
    ->DenseRange(0, 2)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

}  // namespace
