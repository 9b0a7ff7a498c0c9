#pragma once

// The description of one timed change, copied into the run that performs it.

#include <string>
#include <vector>

#include "platform/render/math.hpp"

namespace grotto::picture {

struct pic_syori {
  int kasoku_OK_flag = 0;  // 1: acceleration may speed the change up
  std::vector<std::string> kasoku_dic_titile;
  std::string syori_name;  // unique name of this run
  int itizi_type = 0;      // 0 writes the base, j >= 1 writes slot j
  // "＃idou＃" move, "＃color＃" colour, "＃color_a＃" opacity, "＃bairitu＃" scale,
  // "＃kakudo＃" angle.
  std::string syori_type;
  std::string syori_title;     // process slot in pic_data::syori that this run owns
  float sec = 0;               // seconds
  float syori_sec_SAITEI = 0;  // > 0: least duration in unaccelerated seconds
  platform::Vec3 idou_main;    // start: position, scale in percent or angles
  platform::Vec3 idou_goal;
  platform::Vec3 idou_TYUKAN;  // control point of a curved move
  int idou_TYUKAN_FLAG = 0;
  int idou_TOKUSYU_KAITen = 0;           // 1 or 2: turn to face the direction of travel
  platform::Color col_main{0, 0, 0, 1};  // 0-1
  platform::Color col_goal{0, 0, 0, 1};
  platform::Color col_mai_itizi{0, 0, 0, 1};   // carried only
  platform::Color col_goal_itizi{0, 0, 0, 1};  // carried only
  int card_kaiten = 0;  // 1: the stored angle about y applies unchanged (card turning)

  // The int is ignored.
  explicit pic_syori(int syoki = 0) { (void)syoki; }
};

}  // namespace grotto::picture
