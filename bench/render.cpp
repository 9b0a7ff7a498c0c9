// A 1280×720 frame of 2,000 sprites (8 textures of 64×64, drawn 16–64 units wide, random layers
// so textures interleave, tinted, half of them translucent) on the software GL driver.
// Goals against the 33.3 ms frame budget: the whole frame (build, sort, batch, submit, finish)
// at most 0.25 of it; building, sorting and batching alone at most 0.05.
#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <random>

#include "platform/render/renderer.hpp"
#include "platform/window/window.hpp"

namespace {

using namespace grotto::platform;

constexpr double frame_budget = 1.0 / 30;

struct Fixture {
  std::unique_ptr<Window> window;
  std::unique_ptr<Renderer> renderer;
  Scene scene;
  std::vector<TextureRef> textures;

  Fixture() {
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 0);
    WindowOptions options;
    options.headless = true;
    window = std::make_unique<Window>(options);
    renderer = std::make_unique<Renderer>();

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
    for (int i = 0; i < 2000; ++i) {
      Node n = scene.create("sprite");
      float s = size(rng) / 64;
      scene.set_local_position(n, {px(rng), py(rng), -static_cast<float>(layer(rng))});
      scene.set_local_scale(n, {s, s, 1});
      auto* r = scene.add<SpriteRenderer>(n);
      r->sprite = Sprite::whole(textures[tex(rng)]);
      r->color = {tint(rng), tint(rng), tint(rng), i % 2 ? 0.5f : 1.0f};
    }
  }
  ~Fixture() {
    scene_clear();
    renderer.reset();
  }
  void scene_clear() {
    while (!scene.roots().empty()) scene.destroy(scene.roots().front());
    textures.clear();
  }
};

Fixture& fixture() {
  static Fixture f;
  return f;
}

void report(benchmark::State& state, double seconds_per_frame, double goal) {
  state.counters["budget_share"] = seconds_per_frame / frame_budget;
  state.counters["goal"] = goal;
}

void BM_BuildSortBatch(benchmark::State& state) {
  Fixture& f = fixture();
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

void BM_WholeFrame(benchmark::State& state) {
  Fixture& f = fixture();
  f.renderer->draw_frame(f.scene, 1280, 720);
  glFinish();
  for (auto _ : state) {
    f.renderer->draw_frame(f.scene, 1280, 720);
    glFinish();
  }
  auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < 10; ++i) {
    f.renderer->draw_frame(f.scene, 1280, 720);
    glFinish();
  }
  report(state,
         std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / 10,
         0.25);
}
// Real time is the goal; process CPU time (all driver threads) shows the work when the machine is
// busy.
BENCHMARK(BM_WholeFrame)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

}  // namespace
