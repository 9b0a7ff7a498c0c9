#pragma once

// The staging layout of the scenario engine that the slot save reads too: the layer offsets of a
// scene above its base layer and the table of standing positions. script/ extends namespace
// play_text_com with the parser and the staging operations.

namespace grotto::play_text_com {

// Layer offsets above a scene's base layer.
struct layer_no_s {
  static constexpr int haikei = 0;  // background slot n lies on haikei + n
  static constexpr int chara_layer_no_kiso = 300;
  static constexpr int msg_layer_no_kiso = 510;
  // Layer corrections of the standing positions.
  static constexpr int chara_layer_kasane = 15;
  static constexpr int chara_layer_kasane_naka = 30;
  static constexpr int chara_layer_kasane_sotogawa = 0;
  static constexpr int chara_layer_kasane_sotogawa_UP = 13;
  static constexpr int chara_layer_kasane_naka_zenmen = 15;
  static constexpr int chara_layer_kasane_zenmen = 40;
};

// One standing position: the anchor (bottom centre, pivot 7), whether a character standing there
// faces the other way by default, and its layer correction. name_x is carried and read nowhere.
struct idousaki_data {
  float x = 0;
  float y = 0;
  int hanten_flag = 0;
  int layer_hosei = 0;
  int pivot = 0;
  float name_x = 0;
};

// Positions 0 to 7 and 10; any other number gives x 0, no flip and no correction.
idousaki_data tatieno_idousaki_get(int tati_iti);

}  // namespace grotto::play_text_com
