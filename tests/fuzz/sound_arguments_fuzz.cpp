// The sound commands of a scene on fuzzed arguments: the first byte picks the command, the rest
// is its text after "＿" (channel "＆", fade "＠", play position "％再生", idle markers, volumes).
// Nothing fails or reads past the end, and every channel a command records is reachable by its
// number; the commands run on the loopback output with no sound files, so each play is refused
// after its arguments are read.

#include <cstddef>
#include <cstdint>
#include <string>

#include "data/save_adv.hpp"
#include "platform/audio/audio.hpp"
#include "script/play_text_data.hpp"
#include "sound/sound.hpp"
#include "tests/fuzz/fuzz_support.hpp"

namespace {

using namespace grotto;

const char* const titles[] = {"BGM",         "BGMストップ",     "BGM音量",         "BGM再生保存",
                              "SE",          "SEループ",        "SEループ音量",    "SEループ終了",
                              "VOICEループ", "VOICEループ音量", "VOICEループ終了", "音声"};

void clear_sounds() {
  for (auto& [name, rec] : sound::sound_cach_list) rec.sound_obj.destroy();
  sound::sound_cach_list.clear();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool opened = [] {
    fuzz::setup();
    platform::set_audio_log([](bool, std::string_view) {});
    return platform::audio().open(platform::AudioOutput::loopback);
  }();
  fuzz::require(opened, "loopback output opens");
  if (size == 0) return 0;
  const std::string title = titles[data[0] % std::size(titles)];
  const std::string text = fuzz::text_of(data + 1, size - 1);

  save::adv = save_adv();
  clear_sounds();
  play_text_data interpreter;
  play_text_data::syori_body body;
  const play_text_data::command_entry* entry = play_text_data::find_command(title);
  fuzz::require(entry && entry->sync, "every sound command is registered and returns at once");
  const play_text_data::command com = play_text_data::split_command(title + "＿" + text);
  fuzz::require(com.title == title, "the title survives any argument text");
  entry->sync(interpreter, body, com);
  for (const auto* dic :
       {&save::adv.s_d.BGM_name_dic, &save::adv.s_d.se_roop_dic, &save::adv.s_d.voice_roop_dic}) {
    for (const auto& [channel, record] : *dic) fuzz::require(dic->find(channel), "channel lookup");
  }
  clear_sounds();
  return 0;
}
