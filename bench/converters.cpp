// The script converters over a whole route: the main-text converter turning a generated
// 10,000-line dialogue text into its script, and the reverse converter turning a generated
// 10,000-line scenario back into dialogue text, each a whole `zikkou` (read, convert, write);
// goal 50 ms or less each. The voice-actor converter and the voice file filler over the same
// scenario, each a whole `zikkou` too; goal 100 ms or less each. The composition list over the
// demo scenes, a whole `zikkou` (goal 50 ms), and one capture of a composition (drawing its
// background, the 1280 x 720 read-back and the PNG; goal 60 ms, software GL).

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "core/c_temp_base.hpp"
#include "core/d.hpp"
#include "core/game_settings.hpp"
#include "devtools/play_daihon_0bunsyou.hpp"
#include "devtools/play_daihon_1seiyu.hpp"
#include "devtools/play_daihon_2onsei_ume.hpp"
#include "devtools/play_daihon_4sasie.hpp"
#include "devtools/play_daihon_5sasie_syuturyoku.hpp"
#include "devtools/play_daihon_6gyakumodosi.hpp"
#include "core/g_scene.hpp"
#include "data/save_adv.hpp"
#include "picture/camera_sub.hpp"
#include "picture/picture.hpp"
#include "platform/render/renderer.hpp"
#include "platform/window/window.hpp"
#include "platform/runtime/runtime.hpp"
#include "platform/text/number_format.hpp"

namespace {

using namespace grotto;

namespace fs = std::filesystem;

// 2,000 paragraphs of five lines: a speaker line, a stage direction in angle brackets, two lines
// of text and the empty line; every twentieth paragraph holds a command and is passed through.
std::string dialogue() {
  std::string text;
  for (int p = 0; p < 2000; ++p) {
    const std::string n = platform::number_text(p);
    text += "話者" + platform::number_text(p % 12) + "：\n";
    text += p % 20 == 0 ? "＄背景＿bg" + n + "\n" : "<頷いて>ここは洞窟の入口だ。\n";
    text += "奥から風が吹いてくる。" + n + "\n";
    text += "足元に気をつけて進もう。\n\n";
  }
  return text;
}

// A head giving the twelve speakers their voice folders, then 1,000 blocks of ten lines:
// staging, a name, voice and display lines, two lines of text; every fiftieth block calls
// another scene, every tenth has no text.
std::string scenario() {
  std::string text = "// generated scenario\n音声フォルダ：voice\nナレート：narration\n";
  for (int s = 0; s < 12; ++s) {
    text += "話者" + platform::number_text(s) + "：s" + platform::number_text(s) + "\n";
  }
  text += "＊＊syoki＊＊\n";
  for (int b = 0; b < 1000; ++b) {
    const std::string n = platform::number_text(b);
    text += "＄背景＿bg" + n + "＿秒0.5\n";
    text += b % 50 == 0 ? "＄シーン呼び出し＿sub" + n + "\n" : "＄BGM＿曲＠5\n";
    text += "＄名前＿話者" + platform::number_text(b % 12) + "\n";
    text += "＄音声＿voice/" + n + "\n";
    text += "＄台本表示名前＿\n";
    text += b % 10 == 0 ? "＄ウェイト\n" : "＄文章\n";
    text += "ここは洞窟の入口だ。\n";
    text += "奥から風が吹いてくる。\n";
    text += "＊＊＊＊\n";
  }
  return text;
}

struct folders {
  platform::ScopedRuntime scoped;
  fs::path root = fs::temp_directory_path() / "grotto_bench_converters";

  folders() {
    fs::remove_all(root);
    fs::create_directories(root / "data/読み込みテキスト");
    fs::create_directories(root / "res/asset/text");
    scoped.get().data_folder = (root / "data").string();
    c_temp::loacl_address = (root / "data").string() + "/";
    game_settings::resources_folder = (root / "res").string();
    d::debag_flag = 0;
    std::ofstream(root / "data/読み込みテキスト/route.txt", std::ios::binary) << dialogue();
    std::ofstream(root / "res/asset/text/route.txt", std::ios::binary) << scenario();
  }
  ~folders() { fs::remove_all(root); }
};

void BM_MainTextRoute(benchmark::State& state) {
  folders f;
  play_daihon_0bunsyou conv;
  conv.file_list = {"route"};
  for (auto _ : state) conv.zikkou();
  state.counters["speakers"] = static_cast<double>(conv.name_list.size());
}
BENCHMARK(BM_MainTextRoute)->Unit(benchmark::kMillisecond);

void BM_ReverseRoute(benchmark::State& state) {
  folders f;
  play_daihon_6gyakumodosi conv;
  conv.file_list = {"route"};
  for (auto _ : state) conv.zikkou();
  state.counters["bytes"] = static_cast<double>(fs::file_size(f.root / "data/Z6逆戻し/route.txt"));
}
BENCHMARK(BM_ReverseRoute)->Unit(benchmark::kMillisecond);

void BM_VoiceActorRoute(benchmark::State& state) {
  folders f;
  play_daihon_1seiyu conv;
  conv.file_list = {"route"};
  for (auto _ : state) conv.zikkou();
  state.counters["bytes"] = static_cast<double>(fs::file_size(f.root / "data/Z1声優台本/route.txt"));
}
BENCHMARK(BM_VoiceActorRoute)->Unit(benchmark::kMillisecond);

void BM_VoiceFillRoute(benchmark::State& state) {
  folders f;
  play_daihon_2onsei_ume conv;
  conv.file_list = {"route"};
  for (auto _ : state) conv.zikkou();
  state.counters["bytes"] = static_cast<double>(fs::file_size(f.root / "data/Z2音声埋め/route.txt"));
}
BENCHMARK(BM_VoiceFillRoute)->Unit(benchmark::kMillisecond);

void BM_CompositionsOfTheDemos(benchmark::State& state) {
  folders f;
  game_settings::resources_folder = GROTTO_RESOURCES;
  play_daihon_4sasie conv;
  conv.file_list = {"demo_all", "demo_all_sub", "demo_all_end", "demo_flow", "demo_flow_sub",
                    "demo_menu", "demo_chara", "demo_voice", "demo_gallery"};
  for (auto _ : state) {
    conv.kekka_dic.clear();
    conv.zikkou();
  }
  state.counters["rows"] = static_cast<double>(conv.kekka_dic.size());
}
BENCHMARK(BM_CompositionsOfTheDemos)->Unit(benchmark::kMillisecond);

void BM_OneCapture(benchmark::State& state) {
  setenv("LIBGL_ALWAYS_SOFTWARE", "1", 0);
  platform::WindowOptions options;
  options.headless = true;
  platform::Window window(options);
  platform::Renderer renderer;
  folders f;
  game_settings::resources_folder = GROTTO_RESOURCES;
  g::came_copy_name = "001G_画像コピー用カメラ";
  camera_sub::make_camera(g::came_copy_name);
  play_daihon_5sasie_syuturyoku conv;
  conv.mnowin_flode = "bench/";
  save::adv = save_adv();
  conv.syori("＄背景＿demo/room\n", "");
  int n = 0;
  for (auto _ : state) {
    conv.kekka_dic.clear();
    conv.now_yomikomi_file_name = "n" + platform::number_text(n++ % 4);
    conv.sasie_output();
  }
  state.counters["bytes"] = static_cast<double>(fs::file_size(f.root / "data/Z5提出用挿絵/bench/000_n0.png"));
  picture::pic_cach_list.clear();
  platform::Scene& sc = platform::scene();
  while (!sc.roots().empty()) sc.destroy(sc.roots().front());
  camera_sub::camera_cach_list.clear();
  save::adv = save_adv();
}
BENCHMARK(BM_OneCapture)->Unit(benchmark::kMillisecond);

}  // namespace
