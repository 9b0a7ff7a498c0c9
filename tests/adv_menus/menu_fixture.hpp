#pragma once

// The choice fixture (shipped sound tables over short clips, the samplers, sliders, "クリックA")
// with the item-name table of the shipped content, a message window, and an in-play menu that a
// test starts with a menu type and drives by clicks and keys.

#include <memory>
#include <string>
#include <vector>

#include "adv_menus/play_text_menu.hpp"
#include "core/g.hpp"
#include "data/db.hpp"
#include "data/save.hpp"
#include "data/save_adv.hpp"
#include "input_ui/msg.hpp"
#include "platform/runtime/log.hpp"
#include "tests/input_ui/choice_fixture.hpp"

namespace grotto::testing {

class MenuFixture : public ChoiceFixture {
 protected:
  MenuFixture() {
    d::debag_flag = 1;
    db::BD_CSV_GET("asset/db/項目用名");
    save::g = save_g();
    save::g.syoki_data();
    save::adv = save_adv();
    window->pic_name_kiso = "ADVピクチャメッセ";
    window->layer_no_kiso = 1500;
    log.clear();
  }
  ~MenuFixture() override {
    menu->end();
    frame();
    save::adv = save_adv();
    d::debag_flag = 0;
  }

  static constexpr const char* P = "ADVピクチャメニュー_";

  // Starts the menu's flow as the scene player does and lets it draw.
  void start(int menu_type) {
    menu->pic_name_kiso = P;
    menu->layer_no_kiso = 2000;
    menu->menu_type = menu_type;
    menu->now_msg = window;
    running = menu->main();
    frames(2);
  }
  static std::string entry_pic(int i, const std::string& what) {
    return std::string(P) + "＿" + std::to_string(i) + what;
  }
  // The index of the entry with that identifier (-1 none).
  int entry_of(const std::string& kettei) const {
    for (std::size_t i = 0; i < menu->menu_data_list.size(); ++i)
      if (menu->menu_data_list[i].kettei == kettei) return static_cast<int>(i);
    return -1;
  }
  void click_entry(const std::string& kettei) {
    platform::Vec3 c = point(entry_pic(entry_of(kettei), "_クリック"), 0);
    click(c.x, c.y);
  }
  std::string label_of(const std::string& kettei) {
    return text_of(entry_pic(entry_of(kettei), "_文字"));
  }
  // The temporary alpha offset of slot 1 of a picture.
  static float temporary_alpha(const std::string& pic_name) {
    return pic_get().col255(pic_name, 2).a;
  }
  float adv_kasoku() const {
    const float* f = g::kasoku_keisu_dic.find("ADV加速");
    return f ? *f : -1;
  }
  // The menu's kekka after each of n frames without input.
  std::vector<std::string> kekka_frames(int n) {
    std::vector<std::string> out;
    for (int i = 0; i < n; ++i) {
      frame();
      out.push_back(menu->kekka);
    }
    return out;
  }

  std::shared_ptr<msg> window = std::make_shared<msg>();
  std::shared_ptr<play_text_menu> menu = std::make_shared<play_text_menu>();
  platform::Task<void> running;
  platform::LogCapture log;
};

}  // namespace grotto::testing
