#pragma once

// battele_syoki_data: the combatant builder of a battle. It makes a combatant from a row of the
// class table "クラス" (name, HP, darkness), registers it under its side and gives it the folders
// of the class's "初期フォルダ" cell. Each caller makes one combatant per side, side 0 first.
//
// Bad rows are reported as debug lines and never stop the battle: an unknown class still makes
// a combatant (its cells read empty), an unknown folder is left out.

#include <memory>
#include <string>

#include "data/cls.hpp"

namespace grotto {

class battele;

class battele_syoki_data {
 public:
  battele* bt = nullptr;  // the battle it builds for (set by the battle)

  // Makes, registers and equips the combatant of side zinei from the class row DB_maigi; its
  // battle position is the battle's combatant count before the call.
  void chara_make(int zinei, const std::string& DB_maigi);
  // Registers the combatant under its side and returns its battle position.
  int chara_data_touroku(const std::shared_ptr<cls::battele::chara>& main_chara_data);
  // The class's starting folders, in the order of the cell's lines.
  void chara_foloder_set(cls::battele::chara& main_chara_data);
};

}  // namespace grotto
