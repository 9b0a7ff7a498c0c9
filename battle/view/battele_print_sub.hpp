#pragma once

// battele_print_sub: the battle screen's small captions and the staging that acts on combatant
// pictures, one object per screen (its field pt_sub). The lower-left panel (turn, distance and
// step lines in the group "サブ表記"), the advantage captions ("アドバンテージ"), the result
// caption ("バトル終了": the battle-end text, then victory or defeat), the loser's fall, the
// facing of a combatant and the copy of its class's motion tables.
//
// Layers: the panel frame B + 3200, its lines B + 3203; the advantage and result captions
// above everything on screen when they start.

#include <string>

#include "data/cls.hpp"
#include "platform/runtime/task.hpp"

namespace grotto {

class battele_print;

class battele_print_sub {
 public:
  battele_print* pt = nullptr;  // set by the screen

  // Sub-caption panel: clears the group and redraws the empty frame.
  void hidarisita_del();
  // "戦闘中ターン表記" and the turn padded with blanks to the width of "99".
  void turun_print(int turn);
  // "距離" and "距離_遠" for 1, else "距離_近".
  void kyori_print(int kyori_type);
  // "戦闘中ステップ表記" and the number; syori_sec > 0: the number pops (twice its size, back
  // over the seconds).
  void step_print(int step_i, float syori_sec);

  // Advantage captions: a new caption replaces the group; the break caption is added to it; the
  // end fades and deletes them all.
  void adbantege_text_print(int type, float syori_sec_moto, int zinei);
  void adbantege_break_print(int type, float syori_sec, int zinei);
  void adbantege_print_end(float syori_sec);

  // "バトル終了", then after decide or a click (at once under acceleration) "敗北" for winner
  // side 1, else "勝利"; completes when the result is on screen.
  platform::Task<void> battele_END_print(int zinei);
  // The loser's fall ("闇エンド" for a dark finish, else "ダウン表情" and "ダウン") played
  // through the log; completes when every running executor has finished.
  platform::Task<void> down_motion(int syouri_zinei, int yami_finishu);

  // hanten < 0 toggles, 0 normal, > 0 mirrored.
  void hanten_syori(int sentou_iti, int hanten);
  // The class's motion, expression and weapon-animation tables into the character cache.
  void get_motin_data(cls::battele::chara& main_chara_data);

 private:
  // Delete the group's pictures and give it a new empty list.
  std::vector<std::string>& group_new(const std::string& name);
  void sub_text(const std::string& name, const std::string& text, float x, float y, int pivot);
  void adbantege_common(const std::string& name, float T, int zinei);
};

}  // namespace grotto
