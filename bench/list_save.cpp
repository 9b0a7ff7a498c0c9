// The list save screen and the older title menu over the staged resources, on the software GL
// driver at 1280×720: opening the list over 210 filled slots (reading them, the first page, up to
// its first key wait; goal 80 ms of CPU); a save from it (the slot writer, the store and the
// default 50 slots read again for the redraw; goal 5 ms); the title menu's first drawing (the
// background, the dimming, the music, then the frame it waits and the list up to its first key
// wait; goal 10 ms).

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "adv_menus/adv_menu_photo.hpp"
#include "adv_menus/adv_old_save_menu.hpp"
#include "adv_menus/adv_old_titile_menu.hpp"
#include "bench/staged_screen.hpp"
#include "core/g.hpp"
#include "data/prefs.hpp"
#include "data/save.hpp"
#include "data/save_adv.hpp"
#include "data/save_g.hpp"
#include "input_ui/key_get_groval.hpp"
#include "input_ui/key_get_st.hpp"
#include "input_ui/key_pad.hpp"
#include "picture/picture.hpp"
#include "picture/picture_syori.hpp"
#include "platform/render/renderer.hpp"
#include "platform/runtime/runtime.hpp"
#include "platform/window/window.hpp"
#include "sound/sound.hpp"

namespace {

using namespace grotto;

struct list_world : bench::staged_screen {
  list_world() : staged_screen("grotto_bench_list_save", {}) {
    std::filesystem::remove_all(rt.data_folder + "/save_data");
    prefs::forget();
    save::g.syoki_data();
    start_keys();
    save::adv.s_d.name = "少女";
    save::adv.s_d.msg_text_main = "一覧に書く行です。";
    rt.step();
  }
  ~list_world() {
    stop();
    clear_screen();
  }
  // Ends the running flows and clears the screen.
  void stop() {
    g::tsk_con.cancel();
    rt.step();
    g::tsk_con = platform::CancellationSource();
    picture::all_end();
    for (auto& [name, rec] : sound::sound_cach_list) rec.sound_obj.destroy();
    sound::sound_cach_list.clear();
    rt.step();
  }
  void fill(int slots) {
    for (int n = 0; n < slots; ++n)
      save::save_syori(save_adv::save_full_path_name(n), save::adv.save_syori());
  }
};

void BM_OpenListOverTwoHundredTenSlots(benchmark::State& state) {
  list_world world;
  world.fill(210);
  for (auto _ : state) {
    adv_old_save_menu list;
    list.save_data_su = 210;
    platform::Task<void> t = list.menu(1);
    benchmark::DoNotOptimize(list.sentaku_list.size());
    state.PauseTiming();
    world.stop();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_OpenListOverTwoHundredTenSlots)->Unit(benchmark::kMillisecond);

void BM_SaveFromTheList(benchmark::State& state) {
  list_world world;
  world.fill(50);
  adv_old_save_menu list;
  for (auto _ : state) {
    adv_menu_photo::write_slot("save_data/" + adv_old_save_menu::get_save_file_name(3));
    prefs::set(adv_menu_photo::save_iti_key, 3);
    list.sentaku_get(0);
    benchmark::DoNotOptimize(list.sentaku_list.size());
  }
}
BENCHMARK(BM_SaveFromTheList)->Unit(benchmark::kMillisecond);

void BM_TitleMenuFirstDrawing(benchmark::State& state) {
  list_world world;
  for (auto _ : state) {
    adv_old_titile_menu menu;
    platform::Task<void> t = menu.menu();
    // The frame the menu waits before it asks: the list is drawn up to its first key wait.
    world.rt.step();
    benchmark::DoNotOptimize(t.done());
    state.PauseTiming();
    world.stop();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_TitleMenuFirstDrawing)->Unit(benchmark::kMillisecond);

}  // namespace
