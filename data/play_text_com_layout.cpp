/*
 * Turns a standing-position number into a filled idousaki_data through one switch. The set lambda
 * writes the four fields that vary; y and pivot are assigned beforehand.
 */
#include "data/play_text_com_layout.hpp"

#include "data/c_temp.hpp"

namespace grotto::play_text_com {

idousaki_data tatieno_idousaki_get(int tati_iti) {
  using L = layer_no_s;
  idousaki_data out;
  out.y = 60;
  out.pivot = 7;
  auto set = [&](float x, int hanten, int hosei, float name_x) {
    out.x = x;
    out.hanten_flag = hanten;
    out.layer_hosei = hosei;
    out.name_x = name_x;
  };
  switch (tati_iti) {
    case 0:
      set(-100, 1, L::chara_layer_kasane_sotogawa, -11111);
      break;  // left, off screen
    // Positions 1 and 4 get correction 15 and the inner 2 and 3 get 30, which puts the inner ones
    // on the higher layer.
    case 1:
      set(320, 1, L::chara_layer_kasane, 100);
      break;
    case 2:
      set(460, 1, L::chara_layer_kasane_naka, 200);
      break;
    case 3:
      set(840, 0, L::chara_layer_kasane_naka, 600);
      break;
    case 4:
      set(980, 0, L::chara_layer_kasane, 700);
      break;
    case 5:
      set(1380, 0, L::chara_layer_kasane_sotogawa, -11111);
      break;  // right, off screen
    // Same x as position 0, but correction 13 instead of 0, still below the 15 of position 1.
    case 6:
      set(-100, 1, L::chara_layer_kasane_sotogawa_UP, -11111);
      break;
    case 7:
      set(1380, 0, L::chara_layer_kasane_sotogawa_UP, -11111);
      break;
    case 10:
      set(c_temp::yoko_size * 0.5f, 0, L::chara_layer_kasane_naka, 360);
      break;
    default:
      set(0, 0, 0, 0);
      break;
  }
  return out;
}

}  // namespace grotto::play_text_com
