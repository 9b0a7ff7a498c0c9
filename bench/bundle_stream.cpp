// Reading a 1 MB asset through the bundle cipher stream and the zip container (goal: 100 MB/s or
// more), and the raw stream alone.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/files/bundle.hpp"

namespace {

using namespace grotto::platform;

constexpr std::string_view password = "bench_password_abcd";
constexpr std::size_t asset_size = 1 << 20;

// A packed bundle with one incompressible 1 MB entry, in a temporary folder.
struct Fixture {
  std::string folder;
  std::string path;
  Fixture() {
    std::string pattern = (std::filesystem::temp_directory_path() / "grotto-bench-XXXXXX").string();
    folder = ::mkdtemp(pattern.data());
    path = folder + "/pic";
    Bytes data(asset_size);
    std::uint32_t x = 1;
    for (auto& b : data) {
      x = x * 1664525u + 1013904223u;
      b = static_cast<std::uint8_t>(x >> 24);
    }
    pack_bundle(path, {{"assets/editor/resources/asset/pic/big.png", data}}, password, "pic");
  }
  ~Fixture() { std::filesystem::remove_all(folder); }
};

Fixture& fixture() {
  static Fixture f;
  return f;
}

void BM_ReadAssetFromBundle(benchmark::State& state) {
  auto bundle = Bundle::open(fixture().path, password, "pic");
  for (auto _ : state) {
    Bytes bytes = bundle->read("assets/editor/resources/asset/pic/big.png");
    benchmark::DoNotOptimize(bytes.data());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * asset_size));
}
BENCHMARK(BM_ReadAssetFromBundle)->Unit(benchmark::kMillisecond);

void BM_DecipherStream(benchmark::State& state) {
  BundleStream stream(fixture().path, bundle_key(password, "pic"));
  Bytes buffer(asset_size);
  for (auto _ : state) {
    benchmark::DoNotOptimize(stream.read_at(7, buffer));
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * asset_size));
}
BENCHMARK(BM_DecipherStream)->Unit(benchmark::kMillisecond);

}  // namespace
