#pragma once

// The battles of the table "デモ戦闘" (名義, 味方, 敵, タイトル, ステップ数, BGM, 種文字): a row
// read and checked, and the battle made from it in the calling order of every battle (created,
// steps, title, music, seed text, side 0 then side 1), with its transcript and the runner's
// bound on the turns. `grotto --battle NAME`, its tests and the battle benchmark play them.

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace grotto {

class battele;

namespace battele_demo {

inline const std::string table = "デモ戦闘";
inline constexpr int turn_limit = 100;  // a battle undecided after this many turns is ended

struct row {
  std::string meigi;
  std::string mikata;  // side 0's class
  std::string teki;    // side 1's class
  std::string titile;
  int step_su = 4;
  std::string bgm;
  std::string umei_mozi;  // seed text; fixes the battle seed when not empty
};

// The steps of a turn a row may set (an empty "ステップ数" keeps the battle's 4).
inline constexpr int step_su_min = 1;
inline constexpr int step_su_max = 4;

// The row; none and `error` set ("no battle NAME", "battle NAME: no class CLASS", "battle NAME:
// ステップ数 "X" is no whole number from 1 to 4") for a name the table lacks, a class missing
// from "クラス" or steps outside step_su_min to step_su_max (garbage, 0, negative, huge).
std::optional<row> read(const std::string& name, std::string* error);

// The battle of the row, its combatants made; `out` (when set) gets the transcript's lines.
std::shared_ptr<battele> make(const row& r, std::function<void(const std::string&)> out,
                              int bound = turn_limit);

}  // namespace battele_demo
}  // namespace grotto
