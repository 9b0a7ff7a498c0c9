#pragma once

// battele_print_kiso: the set-up of what stays on the battle screen: the battle camera
// "戦闘メインカメラ" (mask "1280720", margin 100, least size 400) with its canvas, every
// combatant's character picture with its invisible marker points, and every combatant's status
// panel (base, frame, HP and dark gauges, HP number, face in a round mask, status text, click
// area). It keeps no state of its own: what it makes goes into the screen and the combatants'
// picture records. Side 1 stands at (-200, 5400) mirrored with its panel at the top left
// (120, 625); side 0 at (200, 5400) with its panel at the bottom right (1165, 115).

#include <string>

#include "data/cls.hpp"

namespace grotto {

class battele_print;

class battele_print_kiso {
 public:
  battele_print* pt = nullptr;

  // A fresh record of the stage constants, then the camera.
  void start_UP();
  void camera_sengen();
  void camera_tuizui_Touroku_SET(const std::string& pic_name);
  void chara_kiso(int sentou_iti);
  void chara_stuts_zahyou_get(int sentou_iti);
  void status_kiso(int sentou_iti);
  void st_kao_print(cls::battele::chara& main_chara_data, const std::string& type_str);
};

}  // namespace grotto
