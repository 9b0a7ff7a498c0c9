// The play-record slot screen over the staged resources, on the software GL driver at
// 1280×720: opening it over sixty filled records, the slots read and ordered and the first page
// drawn up to its first frame wait (goal 40 ms of CPU); and one save into a slot, the record
// written enciphered and read back as the screen does (goal 5 ms).

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "adv_menus/save_sentaku.hpp"
#include "bench/staged_screen.hpp"
#include "core/g.hpp"
#include "data/save.hpp"
#include "data/save_g.hpp"
#include "data/save_l.hpp"
#include "input_ui/key_get_groval.hpp"
#include "input_ui/key_get_st.hpp"
#include "input_ui/key_pad.hpp"
#include "picture/pic.hpp"
#include "picture/picture.hpp"
#include "platform/render/renderer.hpp"
#include "platform/runtime/runtime.hpp"
#include "platform/window/window.hpp"

namespace {

using namespace grotto;

struct slot_world : bench::staged_screen {
  slot_world() : staged_screen("grotto_bench_save_screens", {.quiet_log = false}) {
    std::filesystem::remove_all(rt.data_folder + "/play_data");
    save::g.syoki_data();
    start_keys();
    rt.step();
  }
  ~slot_world() {
    g::tsk_con.cancel();
    rt.step();
    clear_screen();
  }
  static std::string slot_path(int n) {
    return save::save_floder_loacl + save::save_loacl_file_name + std::to_string(n) +
           save::kaku_tyousi;
  }
  // Sixty cave-mode records with seeds and gauges.
  static void fill() {
    save::l.data("洞窟モード", "1");
    save::l.data("現在ターン", "12");
    save::l.data("剣士闇種フラグ", "1");
    save::l.data("剣士闇ゲージ", "48");
    save::l.data("魔導士闇種フラグ", "0");
    for (int n = 0; n < save_sentaku::slot_su; ++n) save::l.save_syori(slot_path(n));
  }
};

void BM_OpenOverSixtyRecords(benchmark::State& state) {
  slot_world world;
  slot_world::fill();
  for (auto _ : state) {
    save_sentaku screen;
    // Everything up to the first frame wait: the curtain, the reading, ordering, the page.
    platform::Task<void> t = screen.main();
    benchmark::DoNotOptimize(screen.click_box_datas.size());
    state.PauseTiming();
    g::tsk_con.cancel();
    world.rt.step();
    g::tsk_con = platform::CancellationSource();
    screen.END();
    pic::del(screen.kagekake_pic_name);
    world.rt.step();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_OpenOverSixtyRecords)->Unit(benchmark::kMillisecond);

void BM_SaveIntoASlot(benchmark::State& state) {
  slot_world world;
  slot_world::fill();
  save_sentaku::main_data slot;
  slot.FULL_path = c_temp::loacl_address + slot_world::slot_path(3);
  for (auto _ : state) {
    save::l.save_syori(slot.FULL_path);
    slot.type = 0;
    slot.get_save_data();
    benchmark::DoNotOptimize(slot.type);
  }
}
BENCHMARK(BM_SaveIntoASlot)->Unit(benchmark::kMillisecond);

}  // namespace
