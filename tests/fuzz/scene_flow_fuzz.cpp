// The flow commands of a scene as they run: the input is read as a list of commands (three bytes
// each: the command, a label or variable, a value) spread over two scene files, "fuzz_a" and
// "fuzz_b", of the built-in resources; jumps and jump targets, conditional jumps (numeric and
// textual), variables, calculations, appends, index labels, block separators, calls and moves of
// either scene with or without a start label. The scene player plays "fuzz_a" headless for 30
// frames with a small command budget. Whatever the scenes: every frame ends (a loop yields at the
// budget), the scene-call stack never grows past its depth limit, and a flow that is still running
// after the frames ends at the next frame once the global source is cancelled.
//
// Bounds, so that one input stays well inside libFuzzer's second on a loaded machine: at most
// `commands_max` commands and a budget of 20 commands a frame: a call loads and reads its scene
// file each time (a quarter of a millisecond under the sanitizers), and 30 frames of calls into a
// scene of a thousand commands under a budget of 100 took two seconds. The depth limit of 64 is
// still reached within the frames.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

#include "core/file_cont.hpp"
#include "core/g.hpp"
#include "core/game_settings.hpp"
#include "data/save.hpp"
#include "data/save_adv.hpp"
#include "data/save_g.hpp"
#include "platform/runtime/runtime.hpp"
#include "script/play_text.hpp"
#include "script/play_text_data.hpp"
#include "tests/fuzz/fuzz_support.hpp"

namespace {

using namespace grotto;

constexpr int frames = 30;
constexpr std::size_t commands_max = 64;

std::string n(int v) {
  return std::to_string(v);
}

// One command from three bytes.
std::string command(std::uint8_t what, std::uint8_t which, std::uint8_t value) {
  static const char* const conditions[] = {"＝", "＜", "＞", "！＝", "＜＝", "=", "", "？"};
  static const char* const text_conditions[] = {"含む",     "！含む", "前方一致",
                                                "後方一致", "不一致", ""};
  static const char* const operators[] = {"+", "-", "＊", "/", "=", "?"};
  const std::string label = "L" + n(which % 4);
  const std::string var = "v" + n(which % 3);
  const std::string scene = value % 2 ? "fuzz_b" : "fuzz_a";
  switch (what % 13) {
    case 0:
      return "＄GOTOEND＿" + label + "\n";
    case 1:
      return "＄GOTO＿" + label + "\n";
    case 2:
      return "＄IF数値＿" + var + "＠" + n(value % 5 - 2) + "＆" + conditions[value % 8] + "＿" +
             label + "\n";
    case 3:
      return "＄IF＿" + var + "＠" + n(value % 3) + "＆" + text_conditions[value % 6] + "＿" +
             label + "\n";
    case 4:
      return "＄変数＿" + var + "＿" + n(value % 5 - 1) + "\n";
    case 5:
      return "＄変数計算＿" + std::string(operators[value % 6]) + "＿" + var + "＿" +
             n(value % 7 - 3) + "\n";
    case 6:
      return "＄変数追加＿" + var + "＿" + n(value % 10) + "\n";
    case 7:
      return "＄シーン呼び出し＿" + scene + "\n";
    case 8:
      return "＄シーン呼び出し＿" + scene + "\nGOTO＿" + label + "\n";
    case 9:
      return "＄シーン移動＿" + scene + (value % 4 == 1 ? "\nGOTO＿" + label : "") + "\n";
    case 10:
      return "＊＊＊＊\n";
    case 11:
      return "＄後付けインデックス＿I" + n(which % 2) + "\n";
    default:
      return "＄GOTOEND＿" + label + "\n＄変数計算＿+＿" + var + "＿1\n";
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Both scenes are rewritten for every input.
  static const std::string folder = [] {
    const std::string made =
        fuzz::resource_files("asset/text", {{"fuzz_a.txt", ""}, {"fuzz_b.txt", ""}});
    file_cont::rijndael_g.emplace(platform::Block16{1, 2, 3}, platform::Block16{4, 5, 6});
    fuzz::use_headless_frames();
    play_text_data::commands_per_frame = 20;
    return made;
  }();

  // The commands up to a 0xFF byte go to fuzz_a, the rest to fuzz_b.
  std::string a = "＊＊syoki＊＊\n", b = "＊＊syoki＊＊\n";
  std::string* scene = &a;
  auto at = [&](std::size_t i) -> std::uint8_t { return i < size ? data[i] : 0; };
  std::size_t commands = 0;
  for (std::size_t i = 0; i < size && commands < commands_max;) {
    if (data[i] == 0xFF) {  // the separator is one byte
      scene = &b;
      ++i;
      continue;
    }
    *scene += command(data[i], at(i + 1), at(i + 2));
    i += 3;
    ++commands;
  }
  fuzz::write_input(folder + "/fuzz_a.txt", a.data(), a.size());
  fuzz::write_input(folder + "/fuzz_b.txt", b.data(), b.size());

  g::tsk_con = platform::CancellationSource();
  save::adv = save_adv();
  save::adv_data = save_adv_data(0);
  save_g::kidoku_dic.clear();
  {
    play_text player;
    player.play_text_file_path = "fuzz_a";
    platform::Task<void> flow = player.play(0);
    platform::Runtime& rt = platform::runtime();
    for (int f = 0; f < frames && !flow.done(); ++f) {
      fuzz::require(
          static_cast<int>(save::adv.s_d.file_iti_list.size()) <= play_text_data::call_depth_max,
          "the scene-call stack stays within its depth limit");
      rt.input.begin_frame();
      rt.step();
    }
    if (!flow.done()) {
      g::tsk_con.cancel();
      rt.input.begin_frame();
      rt.step();
      fuzz::require(flow.done(), "a cancelled scene ends at its next frame");
    }
  }
  return 0;
}
