// The lesson pages of the tutorial battles over the staged resources (headless window):
// - BM_LessonPage: one lesson page shown: the lesson file read, parsed, and its first page's
//   window, text, face, buttons and background drawn up to the input wait; goal 10 ms of CPU
//   time (game-side work, no frame drawn).
// - BM_LessonText: `txt_data` over the 18 lessons, read beforehand; goal 1 ms.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "bench/staged_game.hpp"
#include "battle/rules/battele.hpp"
#include "battle/ui/battele_player_sub.hpp"
#include "core/file_cont.hpp"
#include "core/g.hpp"
#include "picture/picture_syori.hpp"
#include "platform/render/renderer.hpp"
#include "platform/runtime/runtime.hpp"
#include "platform/window/window.hpp"

namespace {

using namespace grotto;

struct Fixture {
  std::unique_ptr<platform::Window> window;
  std::unique_ptr<platform::Renderer> renderer;
  platform::ScopedRuntime scoped;
  platform::Runtime& rt = scoped.get();
  std::unique_ptr<battele> bt;
  std::vector<std::string> texts;

  Fixture() {
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 0);
    platform::WindowOptions options;
    options.headless = true;
    window = std::make_unique<platform::Window>(options);
    renderer = std::make_unique<platform::Renderer>();
    platform::make_main_camera(platform::scene());
    platform::log().set_sink([](platform::LogLevel, std::string_view) {});
    bench::use_staged_game(rt, "grotto_bench_lessons");
    bt = std::make_unique<battele>();
    const std::filesystem::path folder =
        std::filesystem::path(GROTTO_RESOURCES) / battele_player_sub::text_folder;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
      texts.push_back(file_cont::GET_RESOURCE_TEXT(battele_player_sub::text_folder +
                                                   entry.path().stem().string()));
  }
  ~Fixture() {
    bt.reset();
    platform::audio().close();
    renderer.reset();
  }
  void end_page(platform::Task<void>& flow) {
    g::tsk_con.cancel();
    for (int i = 0; i < 3 && flow.valid() && !flow.done(); ++i) rt.step();
    g::tsk_con = platform::CancellationSource();
    picture::all_end();
    rt.step();
    flow = {};
  }
};

Fixture& fixture() {
  static Fixture f;
  return f;
}

void BM_LessonPage(benchmark::State& state) {
  Fixture& f = fixture();
  platform::Task<void> flow;
  for (auto _ : state) {
    const std::string text =
        file_cont::GET_RESOURCE_TEXT(battele_player_sub::text_folder + "04ステップ見る");
    flow = battele_player_sub::tyuto_rial_print(*f.bt, battele_player_sub::txt_data(text), 0);
    state.PauseTiming();
    f.end_page(flow);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_LessonPage)->Unit(benchmark::kMillisecond);

void BM_LessonText(benchmark::State& state) {
  Fixture& f = fixture();
  if (f.texts.size() != 18) state.SkipWithError("not the 18 lessons");
  for (auto _ : state)
    for (const std::string& text : f.texts)
      benchmark::DoNotOptimize(battele_player_sub::txt_data(text));
}
BENCHMARK(BM_LessonText)->Unit(benchmark::kMillisecond);

}  // namespace
