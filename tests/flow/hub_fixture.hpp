#pragma once

// The title fixture with what the cave hub adds: its tables (labels, the maid's remarks, the
// tutorial pages), a play record made by `record`, fake save and option screens that count
// their calls, and the hub under test owned here so that it ends before its objects go.

#include <memory>
#include <string>
#include <vector>

#include "adv_menus/play_text_option_menu.hpp"
#include "core/file_cont.hpp"
#include "core/wait.hpp"
#include "flow/doukutu_menu.hpp"
#include "flow/meido_kogoto.hpp"
#include "platform/files/file_system.hpp"
#include "tests/flow/title_fixture.hpp"

namespace grotto::testing {

class HubFixture : public TitleFixture {
 protected:
  HubFixture() {
    file_cont::escape_data_set();  // the tables' "＆改行＆"
    platform::Block16 key{}, iv{};
    for (std::size_t i = 0; i < key.size(); ++i)
      key[i] = iv[15 - i] = static_cast<std::uint8_t>('a' + i);
    file_cont::rijndael_g.emplace(key, iv);
    platform::audio().decode_clip("asset/sound/music/cave", wav(1));
    db::BD_CSV_GET("asset/db/メイドの小言");
    db::BD_CSV_GET("asset/db/チュートリアル");
    meido_kogoto::get_itiran();
    doukutu_menu::hooks.save_sentaku = [this](int type) { return fake_save(type); };
    doukutu_menu::option_for_tests = [this](play_text_option_menu&) { return fake_option(); };
  }
  ~HubFixture() override {
    stop();
    doukutu_menu::hooks = {};
    doukutu_menu::option_for_tests = {};
    file_cont::rijndael_g.reset();
    platform::inject_write_failure_for_tests(std::nullopt);
  }

  // The play record: cave mode, turn, and per heroine (swordsman, mage) seed flag and gauge.
  static void record(int mode, int turn, int seed_a, int gauge_a, int seed_b, int gauge_b) {
    save::l = save_l();
    save::l.data("洞窟モード", static_cast<float>(mode));
    save::l.data("現在ターン", static_cast<float>(turn));
    save::l.data("剣士闇種フラグ", static_cast<float>(seed_a));
    save::l.data("剣士闇ゲージ", static_cast<float>(gauge_a));
    save::l.data("魔導士闇種フラグ", static_cast<float>(seed_b));
    save::l.data("魔導士闇ゲージ", static_cast<float>(gauge_b));
  }

  // The hub's main, run until it waits for its first input.
  void open_hub() {
    hub = std::make_unique<doukutu_menu>();
    flow = hub->main();
    ASSERT_TRUE(until_offered("サブメニュー"));
  }
  // The face picture i of the group of that type.
  static std::string face(const std::string& type, int i = 0) {
    return "洞窟メニューメイン表示部顔_" + type + "顔_" + std::to_string(i);
  }
  static std::string face_box(const std::string& type) {
    return "洞窟メニューメイン表示部顔_" + type + "_クリック";
  }
  static inline const std::string kettei_frame = "洞窟メニュー決定＿確定_枠";
  static inline const std::string yobi_panel = "洞窟メニュー予備＿網掛け";
  void click_picture(const std::string& name, const char* button = "Mouse0") {
    const platform::Vec3 c = point(name, 0);
    click(c.x, c.y, button);
  }
  // Every picture whose name begins with the hub's prefix.
  static std::vector<std::string> hub_pictures() {
    return pic_get().pic_serch_front("洞窟メニュー");
  }

  std::unique_ptr<doukutu_menu> hub;
  std::vector<int> save_calls;  // the sentaku_type of every save screen opened
  int load_result = 0;          // what a load screen answers
  int option_calls = 0;

 private:
  platform::Task<int> fake_save(int type) {
    save_calls.push_back(type);
    co_await wait::f();
    co_return type == 0 ? load_result : 0;
  }
  platform::Task<void> fake_option() {
    ++option_calls;
    co_await wait::f();
  }
};

}  // namespace grotto::testing
