// One frame of 1,000 pictures, each with a running move, fade and turn: 3,000 runners step (goal:
// the frame's update under 1 ms, 3 % of the 33 ms frame, in an optimised build).
#include <benchmark/benchmark.h>

#include <string>

#include "core/g.hpp"
#include "picture/pic.hpp"
#include "picture/picture.hpp"
#include "picture/picture_syori.hpp"
#include "platform/runtime/runtime.hpp"

namespace {

using namespace grotto;

void BM_FrameWithThousandMovingFadingTurningPictures(benchmark::State& state) {
  platform::ScopedRuntime scoped;
  platform::Runtime& rt = scoped.get();
  g::main_mono = &rt.host();
  g::flame_time = 1.0f / 30;
  platform::Bitmap pixels(16, 16);
  platform::Sprite sprite = platform::Sprite::whole(platform::Texture::from_bitmap(pixels));
  for (int i = 0; i < 1000; ++i) {
    std::string name = "bench_" + std::to_string(i);
    picture::print(name, sprite, i % 50, "bench");
    // Long enough never to finish while measured.
    pic::set move;
    move.x = 1280;
    move.y = 720;
    move.syori_sec = 1e6;
    move.idou_TOKUSYU_kaiten = 1;
    pic::idou(name, move);
    pic::alpha(name, 0, 1e6, 0, 0);
    pic::rol(name, 360, 1e6, 0, 0);
  }
  for (auto _ : state) {
    rt.input.begin_frame();
    rt.step();
  }
  state.counters["runners"] = static_cast<double>(rt.host().count());
  picture::all_end();
  g::main_mono = nullptr;
}
BENCHMARK(BM_FrameWithThousandMovingFadingTurningPictures)->Unit(benchmark::kMicrosecond);

}  // namespace
