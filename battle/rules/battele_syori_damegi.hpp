#pragma once

// battele_syori_damegi: the damage-calculation object behind the effect-script command
// "ダメージ計算". The interpreter makes one bound to itself and hands it the command's text;
// `keisan` changes nothing (damage is dealt by the step resolution and "ダメージ処理").

#include <string>

namespace grotto {

class battele_syori_kouka;

class battele_syori_damegi {
 public:
  battele_syori_kouka* bt_syori_kouka = nullptr;  // the interpreter that made it

  void keisan(const std::string&) {}
};

}  // namespace grotto
