#pragma once

// The menu fixture with what the option screens need: the record cipher, music playing, the
// screen's picture names, opening a screen up to its first poll, the stored global record.

#include <filesystem>
#include <string>

#include "adv_menus/play_text_option_menu.hpp"
#include "core/file_cont.hpp"
#include "data/save_g.hpp"
#include "menu_fixture.hpp"
#include "platform/files/file_system.hpp"

namespace grotto::testing {

class OptionFixture : public MenuFixture {
 protected:
  OptionFixture() {
    file_cont::rijndael_g.emplace(block("0123456789abcdef"), block("fedcba9876543210"));
    sound::bgm("タイトル画面", "", 0, 1);
  }
  ~OptionFixture() override {
    platform::inject_write_failure_for_tests(std::nullopt);
    d::andoro_flag = 0;
    file_cont::rijndael_g.reset();
  }
  static platform::Block16 block(std::string_view text) {
    platform::Block16 out{};
    for (std::size_t i = 0; i < out.size(); ++i) out[i] = static_cast<std::uint8_t>(text[i]);
    return out;
  }

  static constexpr const char* Q = "オプ_";
  static std::string pic(const std::string& key, const std::string& what) {
    return std::string(Q) + "_" + key + "_" + what;
  }
  // Opens the screen and steps until its first poll.
  platform::Task<void> open(play_text_option_menu& screen, int titile_OK, int voice_NO) {
    screen.pic_name_kiso = Q;
    screen.layer_no_kiso = 3000;
    screen.titile_OK_flag = titile_OK;
    screen.voice_NO_flag = voice_NO;
    platform::Task<void> t = screen.main();
    for (int i = 0; i < 40 && !exists(std::string(Q) + "_後ろ枠"); ++i) frame();
    frame();
    return t;
  }
  void click_on(const std::string& name) {
    platform::Vec3 c = point(name, 0);
    click(c.x, c.y);
  }
  std::filesystem::path record_file() const { return folder / "savefile" / "save_g.kvsm"; }
  // The global record as stored.
  static save_g stored() {
    save_g g;
    g.load_syori();
    return g;
  }
};

}  // namespace grotto::testing
