#pragma once

// The lower part of the in-play menu, as the scene player and the interpreter see it: the
// fields the interpreter polls once per frame while it waits for the player (kekka, auto_flag,
// skip_flag, sub_menu_zikkou_flag, sub_menu_type_str), the ones it writes (sub_menu_OK_flag,
// msg_KESI_OK, kekka) and the four operations. The menu itself (play_text_menu) belongs to the
// adventure menus above this layer: a new scene player asks hooks.make for one, which app/
// installs.

#include <functional>
#include <memory>
#include <string>

#include "platform/runtime/task.hpp"

namespace grotto {

class msg;

class play_text_menu_kiso {
 public:
  // Results for the interpreter: "決定" (advance), "ロード終了" (save::adv.load_str holds the
  // slot to restore), "スキップ終了" (leave the scene), "終了" (back to the title); "" none.
  std::string kekka;
  int auto_flag = 0;  // 1: automatic advance
  int skip_flag = 0;  // skip level, 0 off
  std::shared_ptr<msg> now_msg;
  int menyu_kesi_NOW = 0;
  int sub_menu_OK_flag = 0;       // written by the interpreter: 1 while a text or a choice waits
  int msg_KESI_OK = 1;            // written by the interpreter: 0 while a choice waits
  std::string sub_menu_type_str;  // the requested sub-screen ("ログ" the backlog), "" none
  int sub_menu_zikkou_flag = 0;   // 1 while a sub-screen runs
  int menu_type = 0;
  int layer_no_kiso = -1;
  std::string pic_name_kiso;
  std::string con_name = "ADV予備メニュー";

  virtual ~play_text_menu_kiso() = default;
  // Runs the menu until end(); the player starts it without awaiting it.
  virtual platform::Task<void> main() = 0;
  // Removes the menu's pictures and ends main.
  virtual void end() = 0;
  // Refreshes the labels of the auto and skip entries.
  virtual void on_off() {}
  // Skip off and "ADV加速" back to 1.
  void skip_syokika();

  // The factory of the menu above this layer; app/ installs it.
  struct Hooks {
    // A new menu for a scene player (adv_menus/). Unset: no menu, and the text wait goes on once
    // the text is printed.
    std::function<std::shared_ptr<play_text_menu_kiso>()> make;
  };
  inline static Hooks hooks;
  // The menu of a new scene player; none while hooks.make is not installed.
  static std::shared_ptr<play_text_menu_kiso> make();
};

}  // namespace grotto
