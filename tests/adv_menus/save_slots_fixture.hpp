#pragma once

// The photo fixture with what the play-record slot screen reads: fixture records written into
// "play_data/save_data_N.kvsm" of the fixture's data folder, the screen opened in either mode,
// and the names of its slot, counter and arrow pictures.

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>

#include "adv_menus/save_sentaku.hpp"
#include "data/mz.hpp"
#include "photo_fixture.hpp"

namespace grotto::testing {

class SaveSlotsFixture : public PhotoFixture {
 protected:
  SaveSlotsFixture() {
    save::l = save_l();
    save_sentaku::hooks = {};
    // The notices and questions of the screen's item names.
    for (const char* row : {"ADVメニュー_セーブ完了", "ADVメニュー_セーブ失敗"})
      EXPECT_FALSE(mz::text(row, 1).empty()) << row;
  }
  ~SaveSlotsFixture() override {
    save_sentaku::hooks = {};
    save::l = save_l();
  }

  using entries = std::initializer_list<std::pair<const char*, std::string>>;

  static std::string slot_path(int n) {
    return "play_data/save_data_" + std::to_string(n) + ".kvsm";
  }
  // A record in slot n holding exactly these entries (its save time among them, if any).
  static void write_record(int n, entries list) {
    save_l r;
    for (const auto& [k, v] : list) r.data(k, v);
    save::save_syori(slot_path(n), r.save_str_get());
  }
  // A cave-mode record saved at that time.
  static void write_cave(int n, const std::string& time) {
    write_record(n, {{"洞窟モード", "1"}, {"現在ターン", "3"}, {"セーブ時間", time}});
  }
  std::vector<std::uint8_t> slot_bytes(int n) const {
    return platform::read_file((folder / slot_path(n)).string());
  }

  // Opens the screen and steps it to its first input wait.
  void open(int sentaku_type, int keikoku_off = 0) {
    screen = std::make_unique<save_sentaku>();
    screen->sentaku_type = sentaku_type;
    screen->LOAD_keikoku_OFF_flag = keikoku_off;
    screen_task = screen->main();
    frames(4);
  }
  static std::string slot(int i, const std::string& what) {
    return "データ選択メイン表示部＿" + std::to_string(i) + what;
  }
  void click_slot(int i, const char* button = "Mouse0") {
    const platform::Vec3 c = point(slot(i, "_クリック"), 0);
    click(c.x, c.y, button);
  }
  static std::string counter() { return text_of("データ選択枠ページタイトル文字"); }
  static bool next_arrow() { return exists("データ選択枠矢印＿ページ進枠"); }
  static bool previous_arrow() { return exists("データ選択枠矢印＿ページ戻る枠"); }
  void click_arrow(const std::string& which) {
    const platform::Vec3 c = point("データ選択枠矢印＿" + which + "ボックス", 0);
    click(c.x, c.y);
    frames(2);
  }
  // Whether a text picture shows exactly this text.
  static bool text_shown(const std::string& text) {
    for (const auto& [name, e] : picture::pic_cach_list)
      if (text_of(name) == text) return true;
    return false;
  }
  bool heard_sound(const std::string& clip) {
    const std::vector<std::string> sounds = heard();
    return std::find(sounds.begin(), sounds.end(), clip) != sounds.end();
  }

  std::unique_ptr<save_sentaku> screen;
  platform::Task<void> screen_task;
};

}  // namespace grotto::testing
