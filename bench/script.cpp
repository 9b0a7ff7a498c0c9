// The scenario engine: parsing a generated 10,000-line scenario into blocks (goal: 20 ms or
// less), and running one block of 1,000 variable commands (goal: 2 ms or less).

#include <benchmark/benchmark.h>

#include <string>

#include "data/save_adv.hpp"
#include "platform/text/number_format.hpp"
#include "script/play_text_com.hpp"
#include "script/play_text_data.hpp"

namespace {

using namespace grotto;

// 1,000 blocks of ten lines: an index label, staging, variables, a condition, text and a comment;
// every tenth block is a jump target and every fiftieth calls another scene.
std::string scenario() {
  std::string text = "// generated scenario\n＊＊syoki＊＊\n";
  for (int b = 0; b < 1000; ++b) {
    const std::string n = platform::number_text(b);
    text += "＄後付けインデックス＿場面" + platform::number_text(b % 40) + "\n";
    text += b % 10 == 0 ? "＄GOTOEND＿目印" + n + "\n" : "＄背景＿bg" + n + "＿秒0.5\n";
    text += "＄変数計算＿+＿回数＿1\n";
    text += "＄IF数値＿回数＠" + n + "＆＜＝＿目印" + platform::number_text(b / 10 * 10) + "\n";
    text += b % 50 == 0 ? "＄シーン呼び出し＿sub" + n + "\n" : "＄BGM＿曲＠5\n";
    text += "＄名前＿＃名前＃\n";
    text += "＄文章\n";
    text += "彼は「＊＊＊」と言った。// a comment joins this line to the next\n";
    text += "二行目の文章です。\n";
    text += "＊＊＊＊\n";
  }
  return text;
}

void BM_ParseScenario(benchmark::State& state) {
  const std::string text = scenario();
  for (auto _ : state) {
    auto parsed = play_text_com::read_txt_str(text);
    benchmark::DoNotOptimize(parsed.data_list.data());
  }
  state.counters["blocks"] =
      static_cast<double>(play_text_com::read_txt_str(text).data_list.size());
}
BENCHMARK(BM_ParseScenario)->Unit(benchmark::kMillisecond);

void BM_RunVariableCommands(benchmark::State& state) {
  std::string block;
  for (int i = 0; i < 1000; ++i) {
    switch (i % 4) {
      case 0:
        block += "＄変数計算＿+＿回数＿3\n";
        break;
      case 1:
        block += "＄変数＿名前" + platform::number_text(i % 20) + "＿値\n";
        break;
      case 2:
        block += "＄変数追加＿記録＿x\n";
        break;
      default:
        block += "＄変数計算＿＊＿倍＿2\n";
        break;
    }
  }
  play_text_data data;
  for (auto _ : state) {
    save::adv_data = save_adv_data(0);
    auto t = data.syori(block);
    benchmark::DoNotOptimize(t.done());
  }
}
BENCHMARK(BM_RunVariableCommands)->Unit(benchmark::kMillisecond);

}  // namespace
