// A slot text restored by the scene player (play_text::load_syori), headless, over two scene
// files of the built-in resources ("fuzz_a" and "fuzz_b", with labels L0 to L3). The input is the
// slot text itself; or, when its first byte is odd, a slot text made from it: the second byte
// repeats a scene entry (up to 255 times twenty, so the list runs far past the call depth), and
// the "\0"-separated pieces of the rest name further scenes and labels and give the saved text,
// name, voice and music. Whatever the slot: the restore ends within its frames without a failure,
// its stack holds at most the call depth of entries, each with its interpreter, the top one
// replaying its block; and the restore script ends by showing a text or by lifting the curtain.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "core/file_cont.hpp"
#include "core/g.hpp"
#include "core/game_settings.hpp"
#include "data/save.hpp"
#include "data/save_adv.hpp"
#include "platform/runtime/runtime.hpp"
#include "script/play_text.hpp"
#include "script/play_text_data.hpp"
#include "tests/fuzz/fuzz_support.hpp"

namespace {

using namespace grotto;

constexpr int frames = 40;

const std::string scene_text =
    "＊＊syoki＊＊\n＄GOTOEND＿L0\n＄文章\nzero\n＊＊＊＊\n＄GOTOEND＿L1\n＄文章\none\n"
    "＊＊＊＊\n＄後付けインデックス＿L2\n＄文章\ntwo\n＊＊＊＊\n＄GOTOEND＿L3\n";

// The slot text of a structured input.
std::string slot_text(const std::uint8_t* data, std::size_t size) {
  const int repeats = size > 1 ? data[1] * 20 : 0;
  const std::vector<std::string> parts =
      fuzz::pieces(size > 2 ? fuzz::text_of(data + 2, size - 2) : std::string());
  static const char* const names[] = {"fuzz_a", "fuzz_b", "asset/text/fuzz_a.txt", "../fuzz_a",
                                      "missing"};
  static const char* const labels[] = {"L0", "L1", "L2", "L3", "", "L9"};
  std::string files;
  for (int i = 0; i < repeats; ++i) files += "＆＆fuzz_a＄＄L" + std::to_string(i % 4);
  for (std::size_t i = 0; i + 1 < parts.size(); i += 2) {
    const unsigned char pick = parts[i].empty() ? 0 : static_cast<unsigned char>(parts[i][0]);
    const std::string name = pick % 6 == 5 ? parts[i] : names[pick % 5];
    files += "＆＆" + name + "＄＄" + (pick & 0x80 ? parts[i + 1] : labels[pick % 6]);
  }
  std::string text = save::data_one_string("ファイルリスト", files);
  const std::string& last = parts.back();
  for (const char* title : {"文章", "名前", "音声", "再生BGM"}) {
    if (!last.empty() &&
        static_cast<unsigned char>(last[0]) % 4 == static_cast<unsigned char>(title[0]) % 4) {
      text += save::data_one_string(title, last);
    }
  }
  return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool ready = [] {
    fuzz::resource_files("asset/text", {{"fuzz_a.txt", scene_text}, {"fuzz_b.txt", scene_text}});
    fuzz::use_headless_frames();
    return true;
  }();
  (void)ready;

  const std::string slot = size > 0 && (data[0] & 1)
                               ? slot_text(data, size)
                               : fuzz::text_of(data, size < 8192 ? size : 8192);
  g::tsk_con = platform::CancellationSource();
  save::adv = save_adv();
  save::adv_data = save_adv_data(0);
  platform::Runtime& rt = platform::runtime();
  {
    play_text player;
    platform::Task<void> restore = player.load_syori(slot);
    for (int f = 0; f < frames && !restore.done(); ++f) {
      rt.input.begin_frame();
      rt.step();
    }
    fuzz::require(restore.done(), "the restore ends within its frames");
    restore.get();
    const auto& stack = save::adv.s_d.file_iti_list;
    fuzz::require(static_cast<int>(stack.size()) <= play_text_data::call_depth_max,
                  "the stack stays within the call depth");
    for (const auto& entry : stack) {
      fuzz::require(play_text_data::of(entry) != nullptr, "every entry has its interpreter");
    }
    if (!stack.empty()) {
      fuzz::require(play_text_data::of(stack.back())->load_FLAG == 1,
                    "the top scene replays its block");
    }
    const std::string& script = save::adv.s_d.load_zikkou_str;
    fuzz::require(
        script.find("＄文章") != std::string::npos || script.ends_with("＄G暗幕終了＿0.5\n"),
        "the restore script shows a text or lifts the curtain");
    g::tsk_con.cancel();
    rt.input.begin_frame();
    rt.step();
  }
  return 0;
}
