#pragma once

// battele_player: a player-side screen object of a battle: a picture base for a player-choice
// panel, the picture tutorials of the first four turns, then an input loop that only a
// cancellation (soft reset, quit) ends. The battle loop does not use it (the player's turn is
// battele_sousa); it is kept complete for a flow that draws its panel.
//
// The picture tutorials live in flow/, above this library: `hooks.kani_main`, installed by app/,
// shows one the first time it is met. Unset, a debug line and nothing shown.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/sub.hpp"
#include "platform/render/math.hpp"
#include "platform/runtime/ordered_map.hpp"
#include "platform/runtime/task.hpp"

namespace grotto {

class battele;
class battele_print_base;
class battele_player_sub;

class battele_player {
 public:
  struct Hooks {
    std::function<platform::Task<void>(std::string DB_koumoku_mei)> kani_main;
  };
  static inline Hooks hooks;

  struct layer_no_s {
    static inline int main = 1;
    static inline int card = 5;
    static inline int specal_waku = 300;
    static inline int zyoukyou = 500;
    static inline int cursor = 100;
    struct sub {
      static inline int waku = 2;
      static inline int mozi = 5;
    };
  };

  battele* bt = nullptr;
  battele_print_base* pt = nullptr;
  std::shared_ptr<battele_player_sub> pl_sub;
  int main_sentou_iti = 0;
  int layer_no_kiso = 0;
  std::string pic_name_kiso;
  platform::OrderedMap<std::string, std::vector<std::string>> pic_name_list_dic;
  platform::Vec2 kiso_zahyou{0, 0};
  platform::Vec2 panel_wnidou_hidari_ue{0, 0};
  sub::click_box_table click_box_datas;
  std::vector<std::string> BACK_PIC_list;
  platform::OrderedMap<std::string, std::string> ensyutu_TAISYOU_pic_name_dic;

  void dic_chk(const std::string& name);
  // Stores pic_name under titile, replacing an earlier one.
  void add_pic_name_dic(const std::string& titile, const std::string& pic_name);
  // The set-up, the tutorial of the turn, then the input loop: never completes by itself.
  // The loop's results ("クリア" on a left click, "ヘルプ表示" on a right click) are read and
  // dropped.
  platform::Task<void> main();
  // The picture tutorial of a turn: 1 "00カード選択", 2 "02カード", 3 "03SP", 4 "04リチャージ",
  // else "".
  static std::string turn_tyuto(int now_turn);
  // Deletes every picture of pic_name_list_dic at once; syori_sec is not used.
  platform::Task<void> end(float syori_sec);
};

}  // namespace grotto
