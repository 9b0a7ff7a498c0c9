// The illustration gallery over the staged pictures, on the software GL driver at 1280×720:
// opening a page of 12 thumbnails (data_get over the index and cg_menu_print; goal 30 ms of CPU)
// and one frame of the picture viewer while it zooms (the wheel turned every frame, the flows
// stepped and the frame drawn and finished; goal 4 ms of process CPU, the driver's threads
// included).

#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "adv_menus/adv_old_cg_check.hpp"
#include "bench/staged_screen.hpp"
#include "core/g.hpp"
#include "core/game_settings.hpp"
#include "data/db.hpp"
#include "data/save.hpp"
#include "data/save_g.hpp"
#include "input_ui/key_get_groval.hpp"
#include "input_ui/key_get_st.hpp"
#include "input_ui/key_pad.hpp"
#include "picture/picture.hpp"
#include "platform/audio/audio.hpp"
#include "platform/files/file_system.hpp"
#include "platform/render/renderer.hpp"
#include "platform/runtime/runtime.hpp"
#include "platform/window/window.hpp"

namespace {

using namespace grotto;

constexpr int page_size = 12;

struct gallery_world : bench::staged_screen {
  gallery_world() : staged_screen("grotto_bench_gallery", {.quiet_log = false}) {
    load_twelve(rt.data_folder);
    save::g.syoki_data();
    std::string marks;
    for (int i = 0; i < page_size; ++i)
      marks += adv_old_cg_check::cg_check_flag_mae + "絵" + std::to_string(i) +
               adv_old_cg_check::cg_check_flag_mae;
    save::g.data(adv_old_cg_check::eturan_flag_key, marks);
    start_keys();
    rt.step();
  }
  ~gallery_world() {
    g::tsk_con.cancel();
    rt.step();
    clear_screen();
  }

  // An index of 12 entries on page 0 over the shipped pictures, 180 x 135 each (four rows of
  // three), loaded in place of the shipped index.
  static void load_twelve(const std::string& data) {
    const char* rows[] = {"夜の町", "ふたり", "丘_朝", "丘_昼", "丘_夕", "ひみつ"};
    std::string text =
        "名義,表示しないフラグ,解放名,サムネイル,サムネサイズX,サムネサイズY,ページNO,R,G,B,内容";
    for (int i = 0; i < page_size; ++i) {
      const std::string row = rows[i % 6];
      text += "\n絵" + std::to_string(i) + ",,," + row + ",180,135,0,,,," + row;
    }
    const std::filesystem::path root = std::filesystem::path(data) / "tables";
    platform::make_folders((root / "asset/db").string());
    platform::write_text_atomic((root / "asset/db/閲覧室インデックス.csv").string(), text);
    game_settings::resources_folder = root.string();
    db::BD_CSV_GET("asset/db/閲覧室インデックス");
    game_settings::resources_folder = GROTTO_RESOURCES;
  }

  void step(float wheel = 0) {
    rt.input.begin_frame();
    if (wheel != 0) rt.input.add_wheel(wheel);
    rt.step();
  }
  void draw() {
    renderer->draw_frame(platform::scene(), 1280, 720);
    glFinish();
  }
};

void BM_OpenGalleryPage(benchmark::State& state) {
  gallery_world world;
  adv_old_cg_check gallery;
  gallery.waku_pic_name_win = gallery.pic_name_kiso + "_後ろ枠";
  picture::waku_print(gallery.waku_pic_name_win, 10, 1);
  for (auto _ : state) {
    gallery.eturan_get(0);
    gallery.cg_menu_print();
    benchmark::DoNotOptimize(gallery.menu_pic_name_list.size());
  }
  state.counters["thumbnails"] = static_cast<double>(gallery.print_data_list.size());
  state.counters["pictures"] = static_cast<double>(gallery.menu_pic_name_list.size());
}
BENCHMARK(BM_OpenGalleryPage)->Unit(benchmark::kMillisecond);

void BM_ViewerZoomFrame(benchmark::State& state) {
  gallery_world world;
  adv_old_cg_check gallery;
  gallery.eturan_get(0);
  platform::Task<void> viewer = gallery.pic_picup(1);  // two layers
  for (int i = 0; i < 20; ++i) world.step();
  world.draw();
  int frames = 0;
  for (auto _ : state) {
    // In, then out again: one zoom a frame.
    world.step(frames % 2 == 0 ? 1.0f : -1.0f);
    world.draw();
    ++frames;
  }
  if (viewer.done()) state.SkipWithError("the viewer ended");
  state.counters["frames"] = frames;
}
// The CPU column: the calling thread (flows, draw list, GL submission); with process_time also
// the software rasteriser's thread, which the goal counts.
BENCHMARK(BM_ViewerZoomFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ViewerZoomFrame)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

}  // namespace
