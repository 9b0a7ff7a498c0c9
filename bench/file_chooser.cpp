// The template file chooser over the staged resources, on a tree of 1,000 files in 20 folders
// (50 in each) under "play_data/":
// - BM_GatherAndOrder: a new chooser's data_get (the listing with kinds and write times, the
//   entries, the folder lists and path steps) and data_sort of the starting folder and of each
//   of the 20 folders; goal 30 ms.
// - BM_DrawPage: one page of a folder of 50 (ten rows, the path row, the outer controls), the
//   pictures and click boxes made, without the renderer; goal 10 ms of CPU time.

#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "bench/staged_screen.hpp"
#include "data/save.hpp"
#include "flow/hinagata_file_sentaku.hpp"
#include "picture/picture.hpp"
#include "picture/picture_syori.hpp"
#include "platform/render/renderer.hpp"
#include "platform/runtime/runtime.hpp"
#include "platform/window/window.hpp"

namespace {

using namespace grotto;
namespace fs = std::filesystem;

struct Fixture : bench::staged_screen {
  Fixture() : staged_screen("grotto_bench_file_chooser", {}) {
    // The tree, laid once: 20 folders of 50 files.
    const fs::path root = fs::path(c_temp::loacl_address) / save::save_floder_loacl;
    fs::remove_all(root);
    for (int f = 0; f < 20; ++f) {
      const fs::path folder = root / ("記録_" + std::to_string(f));
      fs::create_directories(folder);
      for (int i = 0; i < 50; ++i)
        std::ofstream(folder / ("battle_" + std::to_string(i * 7919 % 50) + "_" +
                                std::to_string(f) + (i % 3 ? ".txt" : ".btb")));
    }
  }
  ~Fixture() {
    picture::all_end();
  }
};

Fixture& fixture() {
  static Fixture f;
  return f;
}

void BM_GatherAndOrder(benchmark::State& state) {
  fixture();
  for (auto _ : state) {
    hinagata_file_sentaku chooser;
    chooser.data_get();
    chooser.data_sort();
    for (const auto& [key, indexes] : chooser.folder_data_ITI_dic) {
      chooser.now_folder_path = key;
      chooser.data_sort();
    }
    benchmark::DoNotOptimize(chooser.data_index_list.data());
  }
}
BENCHMARK(BM_GatherAndOrder)->Unit(benchmark::kMillisecond);

void BM_DrawPage(benchmark::State& state) {
  fixture();
  hinagata_file_sentaku chooser;
  chooser.layer_no_kiso = 10;
  chooser.data_get();
  chooser.now_folder_path = chooser.defalt_folder_path + "記録_3/";
  chooser.data_sort();
  chooser.max_page = static_cast<int>(chooser.data_index_list.size() - 1) / 10;
  for (auto _ : state) {
    chooser.print_data();
    chooser.print_folder();
    chooser.print_sotowaku_data();
  }
  chooser.END();
}
BENCHMARK(BM_DrawPage)->Unit(benchmark::kMillisecond);

}  // namespace
