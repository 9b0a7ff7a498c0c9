// Frames of the renderer on the software GL driver at 1280×720, straight into the headless
// window's framebuffer:
// - N sprites (8 textures of 64×64, drawn 16–64 units wide, random layers so textures
//   interleave, tinted, half of them translucent) for N = 100, 500, 2,000 and 8,000, drawn whole;
// - the still scene of a line on screen (an opaque background, the message window, a name plate
//   and a line of text): drawn whole, with a few characters of the line changed (drawn in part),
//   and unchanged (not drawn at all).
// Every frame ends with glFinish. The figure is process CPU per frame (all driver threads), the
// goal at most 4 ms; real time is reported beside it. Building, sorting and batching 2,000
// sprites alone: at most 0.05 of the 33.3 ms frame budget (counter `budget_share`).
#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <random>

#include "bench/still_scene.hpp"
#include "platform/render/renderer.hpp"
#include "platform/window/window.hpp"

namespace {

using namespace grotto::platform;

constexpr double frame_budget = 1.0 / 30;

struct Gl {
  std::unique_ptr<Window> window;
  std::unique_ptr<Renderer> renderer;
  Gl() {
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 0);
    WindowOptions options;
    options.headless = true;
    window = std::make_unique<Window>(options);
    renderer = std::make_unique<Renderer>();
  }
};

Gl& gl() {
  static Gl g;
  return g;
}

// N sprites of 8 textures.
struct Sprites {
  Scene scene;
  std::vector<TextureRef> textures;
  explicit Sprites(int count) {
    std::mt19937 rng(7);
    for (int t = 0; t < 8; ++t) {
      Bitmap b(64, 64);
      for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
          std::uint8_t* p = b.at(x, y);
          p[0] = static_cast<std::uint8_t>(t * 30), p[1] = static_cast<std::uint8_t>(x * 4);
          p[2] = static_cast<std::uint8_t>(y * 4), p[3] = 255;
        }
      textures.push_back(Texture::from_bitmap(std::move(b)));
    }
    make_main_camera(scene);
    std::uniform_real_distribution<float> px(0, 1280), py(0, 720), size(16, 64), tint(0.5f, 1);
    std::uniform_int_distribution<int> layer(0, 99), tex(0, 7);
    for (int i = 0; i < count; ++i) {
      Node n = scene.create("sprite");
      float s = size(rng) / 64;
      scene.set_local_position(n, {px(rng), py(rng), -static_cast<float>(layer(rng))});
      scene.set_local_scale(n, {s, s, 1});
      auto* r = scene.add<SpriteRenderer>(n);
      r->sprite = Sprite::whole(textures[tex(rng)]);
      r->color = {tint(rng), tint(rng), tint(rng), i % 2 ? 0.5f : 1.0f};
    }
  }
  ~Sprites() {
    while (!scene.roots().empty()) scene.destroy(scene.roots().front());
  }
};

void report(benchmark::State& state, double seconds_per_frame, double goal) {
  state.counters["budget_share"] = seconds_per_frame / frame_budget;
  state.counters["goal"] = goal;
}

void BM_BuildSortBatch(benchmark::State& state) {
  gl();
  Sprites f(2000);
  DrawList list;
  View view = View::of_camera(f.scene, f.scene.find_root("Main Camera"), 1280, 720);
  for (auto _ : state) {
    list.build(f.scene, view);
    benchmark::DoNotOptimize(list.commands().data());
  }
  state.counters["draw_calls"] = list.draw_command_count();
  auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < 20; ++i) list.build(f.scene, view);
  report(state,
         std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / 20,
         0.05);
}
BENCHMARK(BM_BuildSortBatch)->Unit(benchmark::kMillisecond);

constexpr FrameTarget window_frame{1280, 720, true};

// A whole frame of N sprites, drawn whole each time.
void BM_SpritesWholeFrame(benchmark::State& state) {
  Gl& g = gl();
  Sprites f(static_cast<int>(state.range(0)));
  g.renderer->invalidate();
  g.renderer->draw_frame(f.scene, window_frame);
  glFinish();
  for (auto _ : state) {
    g.renderer->invalidate();
    g.renderer->draw_frame(f.scene, window_frame);
    glFinish();
  }
  state.counters["goal_cpu_ms"] = 4;
}
BENCHMARK(BM_SpritesWholeFrame)
    ->Arg(100)
    ->Arg(500)
    ->Arg(2000)
    ->Arg(8000)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

// The still scene: 0 drawn whole, 1 a few characters of the line changed, 2 unchanged.
void BM_StillScene(benchmark::State& state) {
  Gl& g = gl();
  grotto::bench::still_scene f;
  auto* text = f.scene.get<UiText>(f.line);
  const std::string full = text->text;
  g.renderer->invalidate();
  g.renderer->draw_frame(f.scene, window_frame);
  glFinish();
  int k = 0;
  for (auto _ : state) {
    if (state.range(0) == 0) g.renderer->invalidate();
    if (state.range(0) == 1) text->text = full.substr(0, full.size() - 3 * (1 + (k++ % 4)));
    g.renderer->draw_frame(f.scene, window_frame);
    glFinish();
  }
  state.counters["goal_cpu_ms"] = 4;
  state.SetLabel(state.range(0) == 0 ? "whole" : state.range(0) == 1 ? "line changed" : "unchanged");
}
BENCHMARK(BM_StillScene)
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

}  // namespace
