// The scenario script format: a fuzzed scene text cut into blocks by play_text_com::read_txt_str,
// and the same text as a scene file of the built-in resources loaded by
// play_text_com::make_play_data at a jump label. Whatever the text: at least one block, numbered in
// order, none holding a block separator; every read-mark title is its label, "％" and the count of
// earlier blocks with that label, and the title index points at the first block of each title;
// every jump target is the first block that defines its label; the text with CR-LF line ends cuts
// the same; every command of every block is cut as the interpreter cuts it; the loaded scene starts
// at the block of the label.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "core/game_settings.hpp"
#include "data/split_text.hpp"
#include "platform/files/file_system.hpp"
#include "platform/text/number_format.hpp"
#include "script/play_text_com.hpp"
#include "script/play_text_data.hpp"
#include "tests/fuzz/fuzz_support.hpp"

namespace {

using namespace grotto;

const std::string goto_mark = "＄GOTOEND＿";

bool same_blocks(const play_text_com::txt_data_cls& a, const play_text_com::txt_data_cls& b) {
  if (a.data_list.size() != b.data_list.size()) return false;
  for (std::size_t i = 0; i < a.data_list.size(); ++i) {
    const auto& x = a.data_list[i];
    const auto& y = b.data_list[i];
    if (x.moto_str != y.moto_str || x.atoduke_index_titile != y.atoduke_index_titile ||
        x.index_ren_ban != y.index_ren_ban || x.reban_index_titile != y.reban_index_titile) {
      return false;
    }
  }
  if (a.goto_index_dic.size() != b.goto_index_dic.size()) return false;
  for (const auto& [label, block] : a.goto_index_dic) {
    const int* other = b.goto_index_dic.find(label);
    if (!other || *other != block) return false;
  }
  return true;
}

void check_blocks(const play_text_com::txt_data_cls& parsed) {
  const auto& blocks = parsed.data_list;
  fuzz::require(!blocks.empty(), "at least one block");
  platform::OrderedMap<std::string, int> counts;
  for (std::size_t i = 0; i < blocks.size(); ++i) {
    const play_text_com::one_datas& b = blocks[i];
    fuzz::require(b.ren_ban == static_cast<int>(i), "blocks numbered in order");
    fuzz::require(b.moto_str.find(play_text_com::kugiri) == std::string::npos,
                  "no block holds a separator");
    fuzz::require(b.atoduke_index_titile.find('\n') == std::string::npos, "a label is one line");
    int& count = counts[b.atoduke_index_titile];
    fuzz::require(b.index_ren_ban == count++, "the count of earlier blocks with the label");
    fuzz::require(b.reban_index_titile == b.atoduke_index_titile + play_text_com::index_kugiri +
                                              platform::number_text(b.index_ren_ban),
                  "read-mark title is label, separator and count");
    const int* first = parsed.reban_index_dic.find(b.reban_index_titile);
    fuzz::require(
        first && *first <= b.ren_ban &&
            blocks[static_cast<std::size_t>(*first)].reban_index_titile == b.reban_index_titile,
        "the title index points at the first block of the title");

    // Every command as the interpreter cuts it: a title of one line before the first "＿".
    auto commands = data_text::split(b.moto_str, "＄");
    for (std::size_t c = 1; c < commands.size(); ++c) {
      play_text_data::command com = play_text_data::split_command(std::string(commands[c]));
      fuzz::require(
          com.title.find('\n') == std::string::npos && com.title.find("＿") == std::string::npos,
          "a command title is one line without an argument separator");
      fuzz::require(com.data_str.find('\n') == std::string::npos, "arguments without line feeds");
    }
  }
  for (const auto& [label, block] : parsed.goto_index_dic) {
    fuzz::require(!label.empty() && label.find('\n') == std::string::npos, "a jump label");
    fuzz::require(block >= 0 && block < static_cast<int>(blocks.size()), "a jump target exists");
    const std::string mark = goto_mark + label;
    auto defines = [&](const play_text_com::one_datas& b) {
      for (std::size_t at = b.moto_str.find(mark); at != std::string::npos;
           at = b.moto_str.find(mark, at + 1)) {
        std::size_t end = at + mark.size();
        if (end == b.moto_str.size() || b.moto_str[end] == '\n') return true;
      }
      return false;
    };
    fuzz::require(defines(blocks[static_cast<std::size_t>(block)]),
                  "the target block defines the label");
    for (int earlier = 0; earlier < block; ++earlier) {
      fuzz::require(!defines(blocks[static_cast<std::size_t>(earlier)]),
                    "the first definition of a label wins");
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::Scratch& scratch = fuzz::setup();
  const std::string scene_file = scratch / "resources/asset/text/fuzz_scene.txt";
  static const bool folders = [&] {
    std::filesystem::create_directories(scratch / "resources/asset/text");
    fuzz::write_input(scene_file, "", 0);  // listed before the resources are indexed
    game_settings::resources_folder = scratch / "resources";
    return true;
  }();
  (void)folders;

  const std::string text = fuzz::text_of(data, size);
  const play_text_com::txt_data_cls parsed = play_text_com::read_txt_str(text);
  check_blocks(parsed);
  fuzz::require(same_blocks(parsed, play_text_com::read_txt_str(fuzz::with_crlf(text))),
                "CR-LF line ends cut the same");

  // The scene as a file, entered at its last jump label (or at the start).
  fuzz::write_input(scene_file, data, size);
  std::string label;
  int target = 0;
  for (const auto& [name, block] : parsed.goto_index_dic) {
    label = name;
    target = block;
  }
  auto scene = play_text_com::make_play_data("fuzz_scene", label);
  fuzz::require(scene != nullptr, "the scene file loads");
  if (!text.starts_with(platform::utf8_bom)) {
    fuzz::require(same_blocks(scene->txt_data_list, parsed), "the file cuts as its text");
    fuzz::require(scene->now_index_iti == target, "the scene starts at the label's block");
  }
  return 0;
}
