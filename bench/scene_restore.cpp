// The scenario demo's slot: saving the slot text in the middle of the demo (a call on the
// stack, backgrounds, loops, standing pictures and a backlog), and restoring it (the teardown,
// the new stack and the restore script, frames stepped until the restore is done); goal 10 ms
// or less each.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "bench/staged_game.hpp"
#include "core/c_temp_base.hpp"
#include "core/d.hpp"
#include "core/file_cont.hpp"
#include "core/g.hpp"
#include "core/game_settings.hpp"
#include "data/db.hpp"
#include "data/save.hpp"
#include "data/save_g.hpp"
#include "derived_tables/DB_tuika.hpp"
#include "derived_tables/DB_tuika_temp.hpp"
#include "input_ui/msg.hpp"
#include "input_ui/text_log.hpp"
#include "platform/audio/audio.hpp"
#include "platform/runtime/runtime.hpp"
#include "script/play_text.hpp"
#include "script/play_text_menu_kiso.hpp"

namespace {

using namespace grotto;

// Presses decide whenever a text waits for it.
struct decide_menu : play_text_menu_kiso {
  platform::Task<void> main() override { co_return; }
  void end() override {}
};

struct demo_in_the_middle {
  platform::ScopedRuntime scoped;
  platform::Runtime& rt = scoped.get();
  std::shared_ptr<decide_menu> menu = std::make_shared<decide_menu>();
  play_text player;
  platform::Task<void> play;

  demo_in_the_middle() {
    bench::use_staged_game(rt, "grotto_bench_restore");
    DB_tuika::DB_syoki_data();
    DB_tuika_temp::DB_syoki_data();
    save::g.syoki_data();
    save_adv::hooks.log_save_str = [] { return text_log::log_save_str(); };
    play_text_menu_kiso::hooks.make = [this] { return menu; };
    player.play_text_file_path = "asset/text/demo_all.txt";
    play = player.play(0);
    // On to the sub scene's text: the call is on the stack.
    for (int f = 0; f < 3000 && save::adv.s_d.msg_text_main != "手を振っています。"; ++f) {
      advance();
      rt.step();
    }
  }
  ~demo_in_the_middle() { platform::audio().close(); }
  void advance() {
    if (menu->sub_menu_OK_flag == 1 && player.now_msg && player.now_msg->print_end_FLAG == 1) {
      menu->kekka = "決定";
    }
  }
};

void BM_SaveSlotInTheDemo(benchmark::State& state) {
  demo_in_the_middle demo;
  std::size_t size = 0;
  for (auto _ : state) {
    std::string slot = save::adv.save_syori();
    size = slot.size();
    benchmark::DoNotOptimize(slot.data());
  }
  state.counters["bytes"] = static_cast<double>(size);
}
BENCHMARK(BM_SaveSlotInTheDemo)->Unit(benchmark::kMillisecond);

void BM_RestoreSlotInTheDemo(benchmark::State& state) {
  demo_in_the_middle demo;
  const std::string slot = save::adv.save_syori();
  for (auto _ : state) {
    auto t = demo.player.load_syori(slot);
    while (!t.done()) demo.rt.step();
    benchmark::DoNotOptimize(save::adv.s_d.load_zikkou_str.data());
  }
  state.counters["frames"] = 0.6 * 30;
}
BENCHMARK(BM_RestoreSlotInTheDemo)->Unit(benchmark::kMillisecond);

}  // namespace
