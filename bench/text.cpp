// Pattern layer on script-sized texts: splitting at the block separator and one replace-all,
// with the compiled pattern taken from the cache. Goal: each under 1 ms for 100 KB.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/text/pattern.hpp"

namespace {

// About 100 KB of script-like text: blocks of Japanese lines between "＊＊＊＊" separators.
std::string script_text() {
  std::string text;
  int block = 0;
  while (text.size() < 100 * 1024) {
    text += "＄名前＿アリス\n「こんにちは、洞窟へようこそ。」\n＄背景＿cave_" +
            std::to_string(block++) + "\n＄音楽＿bgm01＿1\n＊＊＊＊\n";
  }
  return text;
}

void BM_SplitScriptAtBlocks(benchmark::State& state) {
  const std::string text = script_text();
  for (auto _ : state) {
    auto pattern = grotto::platform::Pattern::get("＊＊＊＊");
    benchmark::DoNotOptimize(pattern->split(text));
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_SplitScriptAtBlocks)->Unit(benchmark::kMicrosecond);

void BM_ReplaceAllInScript(benchmark::State& state) {
  const std::string text = script_text();
  for (auto _ : state) {
    auto pattern = grotto::platform::Pattern::get("＄背景＿(\\w+)");
    benchmark::DoNotOptimize(pattern->replace_all(text, "＄BG＿$1"));
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ReplaceAllInScript)->Unit(benchmark::kMicrosecond);

}  // namespace
