#pragma once

// The in-play menu: the strip of entry buttons at the bottom of a scene (log, options, auto,
// skip, and by menu type save, load and end of skip) with its " X " button, and the scene's key
// and click loop. It never calls the interpreter: it publishes kekka, auto_flag and skip_flag,
// which the interpreter polls once per frame, and opens its sub-screens (save and load, the
// backlog, the option screen, the end-of-skip question) from a second flow of its own, only
// while the interpreter allows it (sub_menu_OK_flag).
//
// Results and how long they stay: "決定" two frames after a decide; after "超加速" or "加速"
// until the loop's next key wait; "ロード終了" and "終了" three frames, "スキップ終了" two.
//
// The menu must be owned by a std::shared_ptr (hooks.make gives one): the flows it starts
// detached hold it while they run. end() stops them all; main() may run again after end() and
// then draws the strip afresh on a new cancellation source (a scene restore does that).

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/sub.hpp"
#include "picture/pic_extras.hpp"
#include "platform/runtime/cancellation.hpp"
#include "platform/runtime/ordered_map.hpp"
#include "platform/runtime/task.hpp"
#include "script/play_text_menu_kiso.hpp"

namespace grotto {

class play_text_menu : public play_text_menu_kiso,
                       public std::enable_shared_from_this<play_text_menu> {
 public:
  // One entry of the strip.
  struct menu_data_cls {
    std::string print_titie;     // key of its label in "項目用名"
    std::string kettei;          // its identifier ("ログ", "スキップ", ...)
    std::string pic_name;        // its label picture
    std::string pic_name_click;  // its click box
  };

  pic::cansel_botn_cls canse_btn;
  // "選択一覧表示" (every picture of the strip) and "選択一覧_カーソル" (made and kept empty).
  platform::OrderedMap<std::string, std::vector<std::string>> pic_name_list_dic;
  sub::click_box_table click_box_datas;  // one box per entry, keyed by its index
  platform::CancellationSource con;      // made by main, registered under con_name
  std::vector<menu_data_cls> menu_data_list;
  int log_now_idle_voice_ie_FLAG = 0;  // 1 while the backlog is open (loops muted)

  play_text_menu();

  // Builds the strip and runs the key loop until end().
  platform::Task<void> main() override;
  // Deletes the strip's pictures and cancels con: the key loop, the dispatcher and every wait on
  // con end.
  void end() override;
  // The auto entry's label with ":ON" while auto is on; the skip entry's with one ">" per skip
  // level, at most five.
  void on_off() override;
  // menu_data_list for the menu type: 21110 none, 2 the four of type 1 and "スキップ終了", 1
  // "ログ", "オプション", "オート", "スキップ", any other "セーブ", "ロード" and those four.
  void get_menu_data(int get_menu_type);
  // Lays the strip out: entries of width min(1000 / n, 200) side by side, then the cancel
  // button, the whole centred on (screen width / 2, 20).
  void print_data();
  // The sub-screen dispatcher: opens a requested sub-screen while sub_menu_OK_flag is 1 or more.
  platform::Task<void> sub_menu();
  // 1 shows the strip, any other value hides it (temporary alpha offset 0 or -560, at once).
  void menu_alfa(int type);
  // The click effect "クリックA" on the picture, unless a sub-screen is requested.
  void click_anime(const std::string& taiou_pic_name);
  // Mutes the scene's effect and voice loops while the backlog is open, then unmutes them.
  platform::Task<void> log_now_idle_voice_ie();
  void dic_chk(const std::string& name);

 private:
  // Starts a flow of this menu detached, holding the menu while it runs when it is shared.
  void detach(platform::Task<void> flow);
  // The photo save and load screen with the load flag (0 save, 1 load); its kekka: the chosen
  // slot file's path, or "" when nothing was chosen.
  platform::Task<std::string> photo_main_menu(int load_flag);
  // The next skip level: 6 while "超加速" is held, + 2 while "加速" is, else + 1.
  int next_skip_level() const;
};

}  // namespace grotto
