// The QR exchange: the demo record written as a character QR file (goal: 20 ms CPU or less), that
// file read back into the record (goal: 30 ms or less), and one camera frame of 640 x 480 taken
// into the camera texture and scanned (goal: 20 ms or less, so the scan screen keeps 30 frames a
// second); the same frame at the scan screen's 1000 x 1000 for comparison.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/demos/qr_demo_record.hpp"
#include "core/c_temp_base.hpp"
#include "core/file_cont.hpp"
#include "derived_tables/DB_tuika_temp.hpp"
#include "flow/qr_data.hpp"
#include "flow/qr_list.hpp"
#include "platform/files/file_system.hpp"
#include "platform/qr/camera_source.hpp"
#include "platform/qr/camera_texture.hpp"
#include "platform/runtime/runtime.hpp"

namespace {

using namespace grotto;

// A data folder with the cipher and the content's code table.
struct Exchange {
  std::string root;
  Exchange() {
    std::string pattern = (std::filesystem::temp_directory_path() / "grotto-bench-XXXXXX").string();
    root = ::mkdtemp(pattern.data());
    platform::runtime().data_folder = root;
    c_temp::loacl_address = root + "/";
    file_cont::rijndael_g.emplace(platform::Block16{'b', 'e', 'n', 'c', 'h', 'k', 'e', 'y', '0',
                                                    '1', '2', '3', '4', '5', '6', '7'},
                                  platform::Block16{'b', 'e', 'n', 'c', 'h', 'i', 'v', '0', '1',
                                                    '2', '3', '4', '5', '6', '7', '8'});
    int i = 0;
    for (char c : std::string("0123456789ABCDEF")) {
      DB_tuika_temp::nigoro_dic_int_STR[i] = std::string(1, c);
      DB_tuika_temp::nigoro_dic_STR_int[std::string(1, c)] = i++;
    }
    DB_tuika_temp::nigoro_roop_su = i;
    sub::str_dic record = demos::qr_demo_record();
    path = qr_list::battle_QR_syuturyoku(record, "demo");
  }
  ~Exchange() { std::filesystem::remove_all(root); }
  std::string path;
};

Exchange& exchange() {
  static Exchange e;
  return e;
}

void BM_RecordToQrFile(benchmark::State& state) {
  exchange();
  for (auto _ : state) {
    sub::str_dic record = demos::qr_demo_record();
    benchmark::DoNotOptimize(qr_list::battle_QR_syuturyoku(record, "written"));
  }
}
BENCHMARK(BM_RecordToQrFile)->Unit(benchmark::kMillisecond);

void BM_QrFileToRecord(benchmark::State& state) {
  const std::string path = exchange().path;
  for (auto _ : state) {
    std::optional<sub::str_dic> record = qr_list::get_battle_QR_data(path);
    if (!record) state.SkipWithError("no record read");
    benchmark::DoNotOptimize(record);
  }
}
BENCHMARK(BM_QrFileToRecord)->Unit(benchmark::kMillisecond);

// Each pass a new frame (the folder plays the code and a copy in turn): fitted, put into the
// texture and scanned, as one pass of the scan screen.
void BM_ScanCameraFrame(benchmark::State& state) {
  const std::string frames = exchange().root + "/frames";
  if (!platform::is_folder(frames)) {
    platform::make_folders(frames);
    for (const char* name : {"/a.png", "/b.png"})
      platform::write_file_atomic(frames + name,
                                  platform::read_file(file_cont::local_path(exchange().path)));
  }
  std::uint64_t frame = 0;
  platform::CameraTexture camera(
      std::make_unique<platform::PngFolderCamera>(frames, [&] { return frame; }),
      static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  camera.play();
  for (auto _ : state) {
    ++frame;
    camera.update();
    if (qr_data::Read(camera).empty()) state.SkipWithError("no code in view");
  }
}
BENCHMARK(BM_ScanCameraFrame)->Args({640, 480})->Args({1000, 1000})->Unit(benchmark::kMillisecond);

}  // namespace
