#pragma once

// The standalone message window of the picture API: one message in a framed window with an
// optional name plate and a key hint, revealed character by character at the player's text
// speed, reacting to the keys that complete it, hide it, open the backlog, open the in-play menu
// or trigger the configurable sub key, then waiting for the player to dismiss it. The outcome is
// left in pic::msg_kaeriti. The window is addressed by fixed picture names: one at a time.
//
// It awaits the input wait and the backlog, so it lives here, above the picture layer, under the
// picture API's names. The in-play menu is reached through msg_hooks.adv_old_menu.

#include <functional>
#include <string>

#include "platform/runtime/task.hpp"

namespace grotto::pic {

// The request of a message; -11111 means automatic.
struct msg_set {
  std::string name;              // speaker; "" = no name plate (its pictures go)
  int layer_no = -11111;         // the highest layer in use + 1000
  float kiso_zahyou_x = -11111;  // the frame's bottom-centre: half the screen width
  float kiso_zahyou_y = -11111;  // 40
  float kiso_size_x = -11111;    // the screen width - 400
  float kiso_size_y = -11111;    // 74
  float kaigyou_size = 5;        // extra gap between lines
  int font_size = 20;            // carried only
  int tyuou_flag = 0;            // 1: one centred text, shown at once
  float wait_sec = -11111;       // seconds a character; -11111 from the text speed; 0 at once
  int waku_not_delete = 0;       // 1: the pictures stay after a normal end
  int log_NO_flag = 1;           // 0: "上" opens the backlog
  int menyu_NO_FLAG = 0;         // 1: in-play menu and sub key off
  int skip_OK_flag = 1;          // 1: the fast-forward keys (and later cancel) repeat when held
  int migi_tokusyumenyu = 0;     // 1: a right click reports "特殊メニュー"
  int settei_flag = 1;           // any other value: the defaults, and all at once
  int keysetumei_flag = 1;       // 1: the key hint at the frame's bottom-right corner
  float hyouzi_time = 0;         // auto close after these seconds from the start
  int hyouzi_time_flag = 0;      // 1: auto close on
  std::string sab_key_tokusyu_syryo;  // sub key: "" backlog, "ウィンドウ消し" hide, else the result
  float waku_alpha = 220;
  float name_x = -11111;  // automatic: frame's left + 50, anchored top-left; given: centred
  float name_y = -11111;  // automatic: frame's top + 20 (+ 11 when name_x is given)

  // syoki_type has no effect.
  explicit msg_set(int syoki_type = 0) { (void)syoki_type; }
};

inline int msg_layer = 0;  // layer of the window last built
inline std::string msg_pic_name = "会話文字";
inline std::string msg_pic_name_waku = msg_pic_name + "_枠";
inline std::string msg_pic_name_keysetumei = msg_pic_name + "_キー説明";
inline std::string msg_kaeriti;  // result of the last call

// What the window calls above it; adv_menus/ installs it through app/.
struct MsgHooks {
  // Runs the in-play menu (adv_old_menu::main with opthin_flag) and answers its kaeri.kekka.
  // Unset: it answers "" and the window goes on.
  std::function<platform::Task<std::string>(int opthin_flag)> adv_old_menu;
};
inline MsgHooks msg_hooks;

// Shows the message; completes when it is dismissed or an action ends it. msg_kaeriti then holds
// "" (normal end), "ロード終了", "タイトル終了" or the sub-key text.
platform::Task<void> msg(std::string msg, msg_set naiyou);
// Deletes the text lines and the key hint; with waku_sakuzyo 1 also the frame and name plate.
// Every "_mozi" + i beyond the fifth that exists goes too, up to the first missing, so a message
// of six or more lines leaves nothing behind.
void msg_del(int waku_sakuzyo);

}  // namespace grotto::pic
