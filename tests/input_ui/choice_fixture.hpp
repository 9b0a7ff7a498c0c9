#pragma once

// The widget fixture with what the choice lists add: the shipped sound tables over short
// generated clips on the headless loopback device, whose players are never stepped, so every
// sound played stays in the player table until `heard` reads and clears it; a short "クリックA"
// animation row.

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/game_settings.hpp"
#include "data/cls_db.hpp"
#include "data/db.hpp"
#include "input_ui/sentakusi.hpp"
#include "platform/audio/audio.hpp"
#include "sound/sound.hpp"
#include "tests/input_ui/widget_fixture.hpp"

namespace grotto::testing {

class ChoiceFixture : public WidgetFixture {
 protected:
  ChoiceFixture() {
    platform::audio().open(platform::AudioOutput::loopback);
    d::asseting_flag = 0;
    game_settings::resources_folder =
        std::string(std::getenv("GROTTO_SOURCE_DIR")) + "/content/resources";
    db::all_db.clear();
    db::db_name_iti_alls.clear();
    db::BD_CSV_GET("asset/db/se");
    db::BD_CSV_GET("asset/db/bgm");
    // The clips the rows name, made here: the sound library finds them in the clip cache.
    for (const char* clip : {"se/cursor", "se/page", "se/decide", "se/cancel", "se/buzzer"})
      platform::audio().decode_clip(std::string("asset/sound/") + clip, wav(0.2f));
    platform::audio().decode_clip("asset/sound/music/title", wav(20));
    // The click effect of click-only lists: two cells of 0.1 s.
    cls_db::anime click;
    click.full_path = "asset/pic/anime_pic/click/クリックA";
    click.size_x = click.size_y = 100;
    click.pattern_set_list.emplace_back(1, 1, 0.1f, 0.0f, 0);
    click.pattern_set_list.emplace_back(1, 1, 0.1f, 0.0f, 0);
    db::DB_anime = {};
    db::DB_anime["クリックA"] = click;
    sentakusi::yes_no_kekka.clear();
  }
  ~ChoiceFixture() override {
    g::tsk_con.cancel();
    frame();
    clear_sounds();
    platform::audio().close();
    game_settings::resources_folder.clear();
  }

  // The clip names of the players made since the last call, in the order they were made.
  std::vector<std::string> heard() {
    std::vector<std::string> out;
    for (const auto& [name, rec] : sound::sound_cach_list) out.push_back(rec.file_name);
    clear_sounds();
    return out;
  }
  static void clear_sounds() {
    for (auto& [name, rec] : sound::sound_cach_list) rec.sound_obj.destroy();
    sound::sound_cach_list.clear();
  }

  // Frame after frame until the task is done; the frames it took.
  int run_until(const platform::Task<void>& t, int limit = 120) {
    return frames_until_done(t, limit);
  }

  static std::string name_of_cursor() { return "選択一覧_カーソル_カーソル_真ん中"; }

 protected:
  // A mono 16-bit WAV of a quiet square tone.
  static std::vector<std::byte> wav(float seconds) {
    const std::uint32_t rate = 44100;
    const auto samples = static_cast<std::uint32_t>(seconds * rate);
    std::vector<std::byte> out;
    auto put = [&](std::uint32_t v, int bytes) {
      for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::byte>((v >> (8 * i)) & 0xff));
    };
    auto tag = [&](const char* t) {
      for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::byte>(t[i]));
    };
    tag("RIFF");
    put(36 + samples * 2, 4);
    tag("WAVE");
    tag("fmt ");
    put(16, 4);
    put(1, 2);  // PCM
    put(1, 2);  // mono
    put(rate, 4);
    put(rate * 2, 4);
    put(2, 2);
    put(16, 2);
    tag("data");
    put(samples * 2, 4);
    for (std::uint32_t i = 0; i < samples; ++i) put((i / 50) % 2 ? 0x0400 : 0xfc00, 2);
    return out;
  }
};

}  // namespace grotto::testing
