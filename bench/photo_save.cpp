// The photo save and load screen over the staged resources, on the software GL driver at
// 1280×720: opening the screen on 15 saved slots with thumbnails and their small copies, up to
// its first key wait (goal 60 ms of CPU); reading 210 filled slots (sentaku_get, goal 80 ms); and
// a save with its thumbnail (the slot text, the enciphered write, the 640×360 capture of the scene
// and its PNG, the small copy, goal 40 ms), of which the slot text and the write alone (goal 5
// ms).

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "adv_menus/adv_menu_photo.hpp"
#include "bench/staged_screen.hpp"
#include "core/g.hpp"
#include "core/g_scene.hpp"
#include "data/prefs.hpp"
#include "data/save.hpp"
#include "data/save_adv.hpp"
#include "data/save_g.hpp"
#include "input_ui/key_get_groval.hpp"
#include "input_ui/key_get_st.hpp"
#include "input_ui/key_pad.hpp"
#include "picture/camera_sub.hpp"
#include "picture/pic.hpp"
#include "picture/pic_copy.hpp"
#include "picture/picture.hpp"
#include "platform/files/file_system.hpp"
#include "platform/render/renderer.hpp"
#include "platform/runtime/runtime.hpp"
#include "platform/window/window.hpp"

namespace {

using namespace grotto;

struct photo_world : bench::staged_screen {
  photo_world() : staged_screen("grotto_bench_photo_save", {.quiet_log = false}) {
    std::filesystem::remove_all(rt.data_folder + "/save_data");
    prefs::forget();
    g::came_copy_name = "001G_画像コピー用カメラ";
    camera_sub::make_camera(g::came_copy_name);
    save::g.syoki_data();
    start_keys();
    // The scene: a background and a standing picture.
    picture::print("bench_back", "asset/pic/picture/demo/room", 0);
    pic::pivot("bench_back", 4);
    pic::idou("bench_back", 0, 0, 0, 0, 0);
    picture::print("bench_girl", "asset/pic/adv_c_pic/girl/body", 3);
    pic::idou("bench_girl", 640, 360, 0, 0, 0);
    save::adv.photo_list = {"bench_back", "bench_girl"};
    save::adv.s_d.name = "少女";
    save::adv.s_d.msg_text_main = "部屋で、セーブを試してみましょう。";
    rt.step();
  }
  ~photo_world() {
    g::tsk_con.cancel();
    rt.step();
    clear_screen();
  }
  void fill(int slots, bool photos) {
    for (int n = 0; n < slots; ++n) {
      save::save_syori(save_adv::save_full_path_name(n), save::adv.save_syori());
      if (photos) {
        pic::copy_screen_photo(save::adv.photo_list, save_adv::save_full_path_photo(n), 50);
        adv_menu_photo::write_small_photo(n);
      }
    }
  }
};

void BM_OpenOnFifteenSavedSlots(benchmark::State& state) {
  photo_world world;
  world.fill(15, true);
  for (auto _ : state) {
    adv_menu_photo screen;
    platform::Task<void> t = screen.main_menu();
    // One frame of the opening wait, then everything up to the first key wait.
    world.rt.step();
    benchmark::DoNotOptimize(screen.click_box_datas.size());
    state.PauseTiming();
    g::tsk_con.cancel();
    world.rt.step();
    g::tsk_con = platform::CancellationSource();
    for (const auto& [name, list] : screen.pic_name_list_dic) pic::del(list, 0);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_OpenOnFifteenSavedSlots)->Unit(benchmark::kMillisecond);

void BM_ReadTwoHundredTenSlots(benchmark::State& state) {
  photo_world world;
  world.fill(210, false);
  adv_menu_photo screen;
  for (auto _ : state) {
    screen.sentaku_get(1);
    benchmark::DoNotOptimize(screen.saisin_save_iti);
  }
}
BENCHMARK(BM_ReadTwoHundredTenSlots)->Unit(benchmark::kMillisecond);

void BM_SaveWithThumbnail(benchmark::State& state) {
  photo_world world;
  for (auto _ : state) {
    save::save_syori(save_adv::save_full_path_name(3), save::adv.save_syori());
    pic::copy_screen_photo(save::adv.photo_list, save_adv::save_full_path_photo(3), 50);
    adv_menu_photo::write_small_photo(3);
  }
}
BENCHMARK(BM_SaveWithThumbnail)->Unit(benchmark::kMillisecond);

void BM_SaveTextAndWrite(benchmark::State& state) {
  photo_world world;
  for (auto _ : state) save::save_syori(save_adv::save_full_path_name(3), save::adv.save_syori());
}
BENCHMARK(BM_SaveTextAndWrite)->Unit(benchmark::kMillisecond);

}  // namespace
