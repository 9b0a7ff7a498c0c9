#pragma once

// The scenario test screen: a developer screen that plays single scenes of two character routes
// without the game around them. `main` writes a test save state into the running records (the
// play record, the global record's "クリアキャラ" and "bgm", six slot variables; no file), asks
// for the character, then loops for ever: a scene from the fixed list of 25, played by a fresh
// scene player on the top layer, closed under a one-second curtain, and the list again. The
// choosers cannot be cancelled (their cancel answer is empty). Also here: `yomikomi`, which
// gathers the text files of "./aaafol/" into the table "./しゅつりょく.csv", and the titled
// chooser `sentaku_iintyo`.
//
// Because the test state lives in the running global record, the next write of that record
// (a scene's "挿絵開放" saves it) replaces the player's settings: the development entry
// "test_adv" runs only over a data folder given on the command line.

#include <string>
#include <vector>

#include "input_ui/sentakusi.hpp"
#include "platform/runtime/task.hpp"

namespace grotto {

class test_adv {
 public:
  // One row of the character chooser: its name (value and label), its scene folder and the six
  // slot variables it sets, in the table's column order.
  struct chara_row {
    std::string name;
    std::string folder;
    std::string zibun;     // "自分いいんちょ"
    std::string aite;      // "相手いいんちょ"
    std::string support1;  // "相手いいんちょ_サポート1"
    std::string support2;  // "相手いいんちょ_サポート2"
    std::string slave1;    // "スレイブ1"
    std::string slave2;    // "スレイブ2"
  };
  // One entry of the scene list: the label shown and the file key inside the character folder.
  struct scene_entry {
    std::string label;
    std::string key;
  };

  // The value the last chooser of this class returned (a character name or a scene key).
  static inline std::string sentaku_krkka;

  static const std::vector<chara_row>& chara_table();
  static const std::vector<scene_entry>& scene_list();
  // "クリアキャラ": six names, each between "＿", the first character first, the second last.
  static std::string clear_chara();

  // Runs the test loop; never completes by itself.
  platform::Task<void> main();
  // The character chooser: 1 x 13, the two rows of the character table.
  sentakusi chara_sentaku();
  // The scene chooser: 3 x 9, clicks only, the 25 entries sized to the widest label.
  sentakusi tst基本sentaku();
  // A chooser titled `titile` over `names` (the character names when empty), 1 x 7, clicks only;
  // the chosen name lands in sentaku_krkka ("" while it is open).
  static platform::Task<void> sentaku_iintyo(std::string titile,
                                             std::vector<std::string> names = {});
  // Gathers every file of "./aaafol/" (made when missing) into "./しゅつりょく.csv", one record
  // each: key (the name up to ".txt"), two empty fields, the text between double quotes with each
  // double quote doubled.
  void yomikomi();

  // Steps 2 to 4 of main: the test save state and the slot variables.
  static void set_test_state();
  // Step 7 of main: the slot variables of the chosen row; its scene folder ("" for no row).
  static std::string apply_chara(const std::string& name);
};

}  // namespace grotto
