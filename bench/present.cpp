// What a presented frame costs on this GL driver, beside what the game's own frames cost, at
// 1280×720:
// - the floor: one full-screen opaque picture (a 1280×720 texture on one quad, no blending,
//   nearest texels) and a swap, the least any frame that changes whole can cost on the driver;
// - the still scene of a shown line (bench/still_scene.hpp) drawn whole by the renderer into the
//   frame the window gives it, as the game's frame loop draws it, and swapped; beside it the same
//   drawn through the renderer's frame texture and copied onto the window (what a window whose
//   back buffer is lost at every swap costs);
// - the floor with the still scene's message window and name plate blended over it by GL
//   straight (a constant colour, no texture): the least the scene's own pixels cost, its text
//   aside;
// - the same scene with a few characters of its line changed each frame (a partial redraw; in a
//   window on X11 only the changed rectangles go to the window, as in the game).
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
#include <vector>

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
  // As the game's frame loop presents: a frame the renderer drew only in part goes to the window
  // as its changed rectangles.
  void present(const FrameReport& report = {}) {
    std::vector<ScreenRect> changed;
    for (const IntRect& r : report.regions) changed.push_back({r.x, r.y, r.w, r.h});
    window->mark_drawn(changed);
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

// A program of the vertex shader (its input "p" at location 0) and the fragment shader.
unsigned link(const char* vertex, const char* fragment) {
  unsigned vs = compile(GL_VERTEX_SHADER, vertex), fs = compile(GL_FRAGMENT_SHADER, fragment);
  unsigned program = glCreateProgram();
  glAttachShader(program, vs);
  glAttachShader(program, fs);
  glBindAttribLocation(program, 0, "p");
  glLinkProgram(program);
  glDeleteShader(vs);
  glDeleteShader(fs);
  return program;
}

// One opaque picture over the whole framebuffer, drawn straight by GL.
struct FullScreenPicture {
  unsigned program = 0, texture = 0, vao = 0, vbo = 0;
  FullScreenPicture(int width, int height) {
    program = link(
        "#version 300 es\nin vec2 p; out vec2 uv;\n"
        "void main() { uv = p * 0.5 + 0.5; gl_Position = vec4(p, 0, 1); }\n",
        "#version 300 es\nprecision mediump float;\nuniform sampler2D t;\n"
        "in vec2 uv; out vec4 c;\nvoid main() { c = texture(t, uv); }\n");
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

// The still scene's translucent rectangles (the message window and the name plate, as
// bench/still_scene.hpp places and colours them) blended over the frame by GL straight, with the
// least a blended pixel can cost: a constant colour, no texture. The floor with them is the least
// the still scene's own pixels can cost on this driver, its text aside.
struct TranslucentRectangles {
  unsigned program = 0, vao = 0, vbo = 0;
  int colour = -1;
  TranslucentRectangles(int width, int height) {
    program = link("#version 300 es\nin vec2 p;\nvoid main() { gl_Position = vec4(p, 0, 1); }\n",
                   "#version 300 es\nprecision mediump float;\nuniform vec4 colour;\n"
                   "out vec4 c;\nvoid main() { c = colour; }\n");
    colour = glGetUniformLocation(program, "colour");
    // Centre and size in pixels, origin bottom-left, as two triangles each.
    auto quad = [&](float cx, float cy, float w, float h, std::vector<float>& out) {
      float x0 = (cx - w / 2) / width * 2 - 1, x1 = (cx + w / 2) / width * 2 - 1;
      float y0 = (cy - h / 2) / height * 2 - 1, y1 = (cy + h / 2) / height * 2 - 1;
      out.insert(out.end(), {x0, y0, x1, y0, x0, y1, x1, y0, x1, y1, x0, y1});
    };
    std::vector<float> v;
    quad(640, 120, 1160, 200, v);  // the message window
    quad(220, 240, 220, 44, v);    // the name plate
    glGenVertexArrays(1, &vao);
    glBindVertexArray(vao);
    glGenBuffers(1, &vbo);
    glBindBuffer(GL_ARRAY_BUFFER, vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(v.size() * sizeof(float)), v.data(),
                 GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
  }
  void draw() const {
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glUseProgram(program);
    glBindVertexArray(vao);
    // Premultiplied, as the renderer blends.
    glUniform4f(colour, 0.05f * 0.8f, 0.05f * 0.8f, 0.15f * 0.8f, 0.8f);
    glDrawArrays(GL_TRIANGLES, 0, 6);
    glUniform4f(colour, 0.2f * 0.9f, 0.2f * 0.9f, 0.4f * 0.9f, 0.9f);
    glDrawArrays(GL_TRIANGLES, 6, 6);
  }
  ~TranslucentRectangles() {
    glDeleteBuffers(1, &vbo);
    glDeleteVertexArrays(1, &vao);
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

// The floor with the still scene's translucent rectangles blended over it.
void BM_FloorBlended(benchmark::State& state) {
  Gl& g = gl();
  const int w = g.window->drawable_width(), h = g.window->drawable_height();
  FullScreenPicture picture(w, h);
  TranslucentRectangles rectangles(w, h);
  for (auto _ : state) {
    picture.draw(w, h);
    rectangles.draw();
    g.present();
  }
  state.SetLabel("with the scene's window and plate");
}
BENCHMARK(BM_FloorBlended)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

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
    g.present(g.renderer->draw_frame(f.scene, frame()));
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
