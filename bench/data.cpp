// The database and the global record: loading every demo table plus a generated 5,000-row table
// (goal: 10 ms or less), and saving and loading the global record with 2,000 read marks (goal:
// 5 ms or less each).

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "core/file_cont.hpp"
#include "core/game_settings.hpp"
#include "data/c_temp.hpp"
#include "data/db.hpp"
#include "data/save.hpp"
#include "platform/files/file_system.hpp"
#include "platform/runtime/runtime.hpp"

namespace {

using namespace grotto;

std::string temp_folder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "grotto-bench-XXXXXX").string();
  return ::mkdtemp(pattern.data());
}

// The demo tables and a 5,000-row table of five columns in a resource tree of their own.
struct Tables {
  std::string root = temp_folder();
  Tables() {
    const std::string db = root + "/asset/db";
    std::filesystem::create_directories(db);
    for (const auto& entry : std::filesystem::directory_iterator(std::string(GROTTO_SOURCE_DIR) +
                                                                 "/content/resources/asset/db")) {
      std::filesystem::copy_file(entry.path(), db + "/" + entry.path().filename().string());
    }
    std::string text = "名義,表示名,表示名_英語,値,説明\n";
    for (int i = 0; i < 5000; ++i) {
      const std::string n = std::to_string(i);
      text += "行" + n + ",表示" + n + ",Name " + n + "," + n + ",説明＆カンマ＆その" + n + "\n";
    }
    platform::write_text_atomic(db + "/generated.csv", text);
    file_cont::escape_data_set();
    game_settings::resources_folder = root;
  }
  ~Tables() { std::filesystem::remove_all(root); }
};

void BM_LoadAllTables(benchmark::State& state) {
  static Tables tables;
  for (auto _ : state) {
    db::DB_ALL_GET_ODSTART();
    benchmark::DoNotOptimize(db::db_data_sum["generated"]);
  }
}
BENCHMARK(BM_LoadAllTables)->Unit(benchmark::kMillisecond);

// A data root with a global record and 2,000 read marks (20 scripts, 10 labels, 10 blocks).
struct Record {
  std::string root = temp_folder();
  Record() {
    platform::runtime().data_folder = root;
    c_temp::get_load_adoress();
    file_cont::rijndael_g.emplace(platform::Block16{'b', 'e', 'n', 'c', 'h', 'k', 'e', 'y', '0',
                                                    '1', '2', '3', '4', '5', '6', '7'},
                                  platform::Block16{'b', 'e', 'n', 'c', 'h', 'i', 'v', '0', '1',
                                                    '2', '3', '4', '5', '6', '7', '8'});
    save_g::main_load_syori();
    for (int f = 0; f < 20; ++f)
      for (int l = 0; l < 10; ++l)
        for (int b = 0; b < 10; ++b)
          save_g::chk_kidou("scenario_" + std::to_string(f) + ".txt", "label" + std::to_string(l),
                            b);
    save::g.save_syori();
    save_g::kidoku_save_syori();
  }
  ~Record() { std::filesystem::remove_all(root); }
};

// Each save is an atomic write (temporary file, fsync, rename, folder fsync), so the wall time
// follows the disk; the CPU time is the record's own work.
void BM_SaveGlobalRecord(benchmark::State& state) {
  static Record record;
  for (auto _ : state) save::g.save_syori();
}
BENCHMARK(BM_SaveGlobalRecord)->Unit(benchmark::kMillisecond);

void BM_SaveReadMarks(benchmark::State& state) {
  static Record record;
  for (auto _ : state) save_g::kidoku_save_syori();
}
BENCHMARK(BM_SaveReadMarks)->Unit(benchmark::kMillisecond);

void BM_LoadGlobalRecord(benchmark::State& state) {
  static Record record;
  for (auto _ : state) {
    save_g::main_load_syori();
    save_g::kidoku_load_syori();
    benchmark::DoNotOptimize(save_g::kidoku_dic.size());
  }
}
BENCHMARK(BM_LoadGlobalRecord)->Unit(benchmark::kMillisecond);

}  // namespace
