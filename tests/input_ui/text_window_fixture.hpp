#pragma once

// The widget fixture with what the text windows add: headless loopback audio, a resource folder
// with the tables "ADV名前", "se" and "項目用名" and a few voice clips, an empty backlog and the
// statics of the standalone message reset; helpers that read window pictures.

#include <sndfile.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/game_settings.hpp"
#include "data/db.hpp"
#include "data/save.hpp"
#include "input_ui/pic_msg.hpp"
#include "input_ui/text_log.hpp"
#include "platform/audio/audio.hpp"
#include "sound/sound.hpp"
#include "tests/input_ui/widget_fixture.hpp"

namespace grotto::testing {

inline const char* kNameTable =
    "#<#ADV名前#>#\n"
    "名義,表示名,表示名_英語\n"
    "アリサ,アリサ姫,Princess Alisa\n"
    "長老,村の長老,Village elder";
inline const char* kSeTable =
    "#<#se#>#\n"
    "名義,ファイル名,音量,ピッチ変更,ランダムピッチ\n"
    "警告,beep,,,\n"
    "セーブ,beep,,,";
inline const char* kTermTable =
    "#<#項目用名#>#\n"
    "名義,表示名,表示名_英語\n"
    "ADVメニュー_スキップボタン,Z 次へ,Z next";

class TextWindowFixture : public WidgetFixture {
 protected:
  static void SetUpTestSuite() {
    root() =
        std::filesystem::path(::testing::TempDir()) / ("text_window_" + std::to_string(getpid()));
    std::filesystem::remove_all(root());
    write_tone(root() / "asset/sound/se/beep.wav", 0.3f);
    for (const char* voice : {"v1", "v2", "scene"})
      write_tone(root() / "asset/sound/voice" / (std::string(voice) + ".wav"), 2.0f);
    const auto tables = root() / "asset/db";
    std::filesystem::create_directories(tables);
    std::ofstream(tables / "adv名前.csv") << kNameTable;
    std::ofstream(tables / "se.csv") << kSeTable;
    std::ofstream(tables / "項目用名.csv") << kTermTable;
  }
  static void TearDownTestSuite() { std::filesystem::remove_all(root()); }
  static std::filesystem::path& root() {
    static std::filesystem::path r;
    return r;
  }

  TextWindowFixture() {
    platform::audio().open(platform::AudioOutput::loopback);
    rt.scheduler.add_audio_hook([] { platform::audio().step_frame(); });
    game_settings::resources_folder = root().string();
    db::all_db.clear();
    db::db_name_iti_alls.clear();
    for (const char* table : {"asset/db/adv名前", "asset/db/se", "asset/db/項目用名"})
      db::BD_CSV_GET(table);
    g::eigo_FLAG = 0;
    text_log::clear();
    pic::msg_kaeriti.clear();
    pic::msg_layer = 0;
    pic::msg_hooks = {};
  }
  ~TextWindowFixture() override {
    g::tsk_con.cancel();
    frame();
    for (auto& [name, player] : sound::sound_cach_list) player.sound_obj.destroy();
    sound::sound_cach_list.clear();
    platform::audio().close();
    game_settings::resources_folder.clear();
  }

  static void write_tone(const std::filesystem::path& file, float seconds) {
    std::filesystem::create_directories(file.parent_path());
    SF_INFO info{};
    info.samplerate = 44100;
    info.channels = 1;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    SNDFILE* f = sf_open(file.c_str(), SFM_WRITE, &info);
    ASSERT_NE(f, nullptr) << file;
    std::vector<float> data(static_cast<std::size_t>(seconds * 44100));
    for (std::size_t i = 0; i < data.size(); ++i) data[i] = (i / 50) % 2 ? 0.3f : -0.3f;
    sf_writef_float(f, data.data(), static_cast<sf_count_t>(data.size()));
    sf_close(f);
  }

  static void text_speed(const std::string& v) { save::g.data("テキスト速度", v); }
  // The text a special-text group shows: its text pieces in order, a line feed wherever the next
  // piece stands on another line; "<none>" when there is no such group.
  static std::string shown(const std::string& group) {
    const picture::pic_cach* e = picture::pic_cach_list.find(group);
    if (!e || !e->data->tokusyu_text) return "<none>";
    std::string out;
    bool first = true;
    float line_y = 0;
    for (const std::string& piece : e->data->tokusyu_text->pic_name_list) {
      const picture::pic_cach* p = picture::pic_cach_list.find(piece);
      if (!p) continue;
      if (!first && p->data->y != line_y) out += "\n";
      first = false;
      line_y = p->data->y;
      const std::string t = text_of(piece);
      if (t != "<none>") out += t;
    }
    return out;
  }
  // A held key over several frames, let go in the last.
  void hold(const char* name, int n) {
    frame([&](platform::InputState& in) { in.press(name); });
    frames(n - 2);
    frame([&](platform::InputState& in) { in.release(name); });
  }
  void wheel(float notches) {
    frame([&](platform::InputState& in) { in.add_wheel(notches); });
  }
  // The temporary alpha of slot k alone.
  static float slot_alpha(const std::string& pic_name, int k) {
    return pic_get().col255(pic_name, k + 1).a;
  }
  static int layer(const std::string& pic_name) { return pic_get().layer_no(pic_name, 0, 0); }
  static platform::Vec2 size_of(const std::string& pic_name) {
    return pic_get().size(pic_name, 0, 1);
  }
};

}  // namespace grotto::testing
