#pragma once

// The title screen: the start-up choice creates one and awaits `main`, which draws the screen,
// plays the title music and waits for the player's choice in a loop that never ends on its own.
// Each choice runs a sub-flow to its end and comes back: a new game (`starting`, then the main
// play loop), continuing a save (`load_ding`), the option screen and the other menu
// (`sonota_ding`). The title catches what these sub-flows throw, writes it to the debug log and
// the engine log and marks the run failed; a cancellation (soft reset, quit) always goes through.
//
// Files: title.cpp (the screen, new game, continue), title_andoro_print.cpp (the notice before
// the title on the phone build), title_sonota_ding.cpp (the other menu, the credits pictures and
// the battle test).
//
// Layer: flow/.

#include <functional>
#include <string>
#include <vector>

#include "core/sub.hpp"
#include "platform/runtime/ordered_map.hpp"
#include "platform/runtime/task.hpp"

namespace grotto {

class battele;
class main_play_syori;
class save_sentaku;
class play_text_option_menu;

class title {
 public:
  // One menu entry.
  struct menu_data_cls {
    std::string print_titie;  // the text key: "タイトル_" + kettei
    std::string kettei;    // "はじめから", "つづきから", "その他" or "オプション"
    std::string pic_name;  // the entry's text picture
    std::string pic_name_click;  // the anchor of its click animation
  };

  // Base layers, read by the side flows.
  struct layer_no_s {
    static inline int main = 10;
    static inline int haikei = 1;
    static inline int ensyutu = 20;
    static inline int sonota = 200;
    struct sub {
      static inline int waku = 2;
      static inline int mozi = 5;
      static inline int click = 10;
    };
  };

  // Test seams, set only in tests/: when set, awaited in place of that sub-flow's own main, with
  // the object the title prepared for it. Unset (the game): the sub-flow's own main runs.
  struct SubFlowsForTests {
    std::function<platform::Task<void>(main_play_syori&)> main_play;
    std::function<platform::Task<void>(save_sentaku&)> load;
    std::function<platform::Task<void>(play_text_option_menu&)> option;
    std::function<platform::Task<void>(title&)> sonota;
    // The battle of the battle test, given the prepared record, in place of battele::main.
    std::function<platform::Task<void>(battele&)> battle;
  };
  static inline SubFlowsForTests sub_flows_for_tests;

  // Picture names (all but haikei_pic_name in the list "タイトルメニュー").
  static inline const std::string haikei_pic_name = "背景いい";
  static inline const std::string menu_pic_name = "下のメニュー";
  static inline const std::string menu_list_name = "タイトルメニュー";
  static inline const std::string cursor_list_name = "選択一覧_カーソル";
  static inline const std::string bgm_name = "タイトルBGM";
  static inline const std::string title_pic_path = "asset/pic/title/タイトル";
  static inline const std::string version_text = "ver.1.30";
  // The two pairings of the battle test (a full-width "（" closed by a half-width ")").
  static inline const std::string batte_test_taisen[2] = {"魔族（プレイヤー)VS剣士",
                                                          "魔族（プレイヤー)VS魔導士"};

  platform::OrderedMap<std::string, std::vector<std::string>> pic_name_list_dic;
  int layer_no_kiso = 0;                 // the highest layer in use + 10, from main's start
  sub::click_box_table click_box_datas;  // the four menu boxes, keys 0 to 3
  std::vector<menu_data_cls> menu_data_list;
  std::string pic_name_kiso = "タイトル画面";
  int hazime_kara_FLAG = 0;     // 1: draw the screen again after the new game
  int ensyutu_owatta_flag = 0;  // 1 once the opening presentation has finished
  int load_OK_flag = 0;         // 1: a save was loaded; draw the screen again afterwards
  int sonota_hazimekara = 0;    // 1 or more after the other menu: draw the screen again

  // The screen; never completes normally.
  platform::Task<void> main();
  // The menu band, the four entries, the title art and the version label; builds
  // menu_data_list and click_box_datas.
  void print_data();
  // The opening presentation: sets ensyutu_owatta_flag.
  platform::Task<void> titile_ensyutu();
  // The click animation "クリックA" on the picture.
  void click_anime(const std::string& pic_name);
  // New game and continue.
  platform::Task<void> starting();
  platform::Task<void> load_ding();
  // The other menu: a black strip from the right with "クレジット" (the credits pictures) and a
  // dimmed "カード一覧" (only the decision sound); " X " or a right click closes it. Every picture
  // is in the group "その他" and deleted at the end; sonota_hazimekara is left as it was.
  platform::Task<void> sonota_ding();
  // The credits pictures: two pictures slide onto the bottom edge from the left and the right
  // and stay until any click, tap or flick. A failing step (a missing picture too) buzzes and
  // closes them.
  static platform::Task<void> creduto();
  // The battle test, opened by no flow of the game: a choice of the two pairings, the battle set
  // up by batte_test_settei (a pairing lays the speed-line curtain first) and played.
  static platform::Task<void> batte_test();
  // The battle test's set-up of the choice kekka: a pairing puts "闇種_魔族" on side 0 and its
  // opponent on side 1; anything else (a cancel) the tutorial pair with the enemy's dark gauge at
  // 50. Two steps a turn either way.
  static void batte_test_settei(battele& bt, const std::string& kekka);
  // The notice for touch screens that precedes the title on the phone build.
  platform::Task<void> andoro_print();
  // Deletes every picture of every list.
  void END();
  // Adds an empty list under name when there is none.
  void dic_chk(const std::string& name);
  // A fresh play record: save_l::syoki_data, then "シナリオ" empty, "作成時間" the current time
  // and "セーブタイプ" "マスター".
  static void save_syoki_sakusei();

 private:
  // Step 3 of main: music, backdrop, print_data, the presentation started.
  void draw();
  // The new-game entries of the play record: cave mode, turn 1, the dark-seed flags and gauges.
  static void new_play_record(int doukutu_mode);
  // A sub-flow failure, after step 6.6's debug frame: the debug log, the engine log, exit 1.
  static void report_failure(const std::string& what);
};

}  // namespace grotto
