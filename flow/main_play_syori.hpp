#pragma once

// The spine of one play-through: the opening tutorial on a new game, then the cave hub over and
// over; each hub visit turns the chosen entry into a scene, plays it and runs the battle that
// follows it, or runs one step of the cave tutorial, or the last battle with the ending. All
// progress lives in the play record save::l ("洞窟モード", "現在ターン" and per opponent a
// dark-seed flag, a darkness gauge, a win count and a battle count) and in the global record
// ("実行ADV", "チュートリアルEND", "キャラ選択", the two tutorial requests of the scenes).
//
// Files: main_play_syori.cpp (main, the hub's entry to a scene, one scene, one battle),
// main_play_syori_battele.cpp (the battle after a hub episode), main_play_syori_last.cpp (the
// cave tutorial and the last battle).
//
// Layer: flow/.

#include <functional>
#include <string>
#include <vector>

#include "platform/runtime/task.hpp"

namespace grotto {

class battele;

class main_play_syori {
 public:
  int ending_flag = 0;        // 1 once the ending was played; the hub loop stops
  int faist_flag = 0;         // 1: a new game; set by the caller before main
  std::string battele_kekka;  // "勝利" or "敗北" after battele_syori; empty before

  // Test seams, set only in tests/: a scene by its path "asset/text/….txt" (gives false when
  // nothing could be played) in place of the scene player with its closing curtain, and a
  // prepared battle in place of battele::main.
  struct SeamsForTests {
    std::function<platform::Task<bool>(const std::string& path)> play_scene;
    std::function<platform::Task<void>(battele& bt)> battle;
  };
  static inline SeamsForTests seams_for_tests;

  // The whole play-through; completes when the player leaves from the hub or after the ending.
  platform::Task<void> main();
  // The scene of the hub's entry ("剣士", "魔導士"): folder + encounter file, without
  // "asset/text/" and ".txt"; "チュートリアル" in the tutorial cave, "ラストバトル" from turn 5;
  // empty for any other entry.
  static std::string file_name_GET_ADV(const std::string& kettei_naiyou);
  // Plays "asset/text/" + file_name + ".txt", records it in "実行ADV" (one global save per new
  // entry) and leaves the closing curtain up.
  platform::Task<void> adv_zikkou(const std::string& file_name);
  // The played list's part of adv_zikkou: the entry of the scene path ("asset/text/10剣士/
  // 100_0初登場.txt" gives 10剣士#SU#100_0初登場) appended to "実行ADV" and the global record
  // saved, when the list does not hold it yet.
  static void adv_kiroku(const std::string& path);
  // Runs the prepared battle and sets battele_kekka; a battle whose class rows are missing does
  // not start and reads as a defeat.
  platform::Task<void> battele_syori(battele& bt);
  // The battle after a hub episode (main_play_syori_battele.cpp).
  platform::Task<void> battele_print_bunki(const std::string& btyou_file_name);
  // One step of the cave tutorial and the last battle with the ending (main_play_syori_last.cpp).
  platform::Task<void> tyu_to_riaru();
  platform::Task<void> last_battele();

  // The combatants of a battle: side 0 then side 1; a class missing from "クラス" is noted for
  // battele_syori.
  void chara_set(battele& bt, const std::string& side0, const std::string& side1);

 private:
  // The tutorial battle N (1 or 2) of the opening.
  platform::Task<void> tyuto_battele(int n);
  std::vector<std::string> nai_class_list;  // classes chara_set found missing
};

}  // namespace grotto
