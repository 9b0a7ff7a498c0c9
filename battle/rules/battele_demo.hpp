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

// The row; none and `error` set ("no battle NAME", "battle NAME: no class CLASS") for a name
// the table lacks or a class missing from "クラス". A "ステップ数" that is no number keeps 4
// (a debug line).
std::optional<row> read(const std::string& name, std::string* error);

// The battle of the row, its combatants made; `out` (when set) gets the transcript's lines.
std::shared_ptr<battele> make(const row& r, std::function<void(const std::string&)> out,
                              int bound = turn_limit);

}  // namespace battele_demo
}  // namespace grotto
