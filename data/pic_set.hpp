#pragma once

// The picture request record and its batch entry: plain values that the picture API copies on
// every call. They sit below the picture layer because the database records hold them; picture/
// extends namespace pic with the API itself.

#include <string>
#include <vector>

#include "platform/render/math.hpp"

namespace grotto::pic {

struct set {
  std::string syori_title;  // process title, filled in by the timed changes
  int itizi_type = 0;       // 0 base value, k >= 1 temporary slot k
  float x = 0;              // position, or scale in percent
  float y = 0;
  float TYUKAN_x = 0;  // midpoint offset of a curved move
  float TYUKAN_y = 0;
  int TYUKAN_FLAG = 0;
  int idou_TOKUSYU_kaiten = 0;  // 1 or 2: turn to the direction of travel
  float rol = 0;                // degrees
  double syori_sec = 0;         // 0 applies the change at once
  double syori_sec_SAITEI = 0;  // least real duration; 0 or less: none
  double delay_sec = 0;
  int type = 0;                        // 0 absolute, else relative
  platform::Color col = {0, 0, 0, 1};  // 0-255 per channel
  float A = 0;                         // alpha 0-255; -1 keeps it
  int x_no = 0;                        // pattern cell, carried only
  int y_no = 0;
  int x_bunkatu = 1;
  int y_bunkatu = 1;
  int kasoku_OK_flag = 1;
  std::vector<std::string> kasoku_dic_titile;  // named speed factors
  int card_kaiten = 0;                         // 1: turn about the vertical axis

  // syoki_type has no effect.
  explicit set(int syoki_type = 0) { (void)syoki_type; }
};

// One entry of a batch: syori_type 0 move, 1 size, 2 rotation, 3 colour, 4 alpha.
struct set_list {
  set print_syori;
  int syori_type = 0;
};

}  // namespace grotto::pic
