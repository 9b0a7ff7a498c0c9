#pragma once

// Stand-in for the click effect of the picture layer, which the choice lists play in click-only
// mode, until its owner lands. Name and shape are the real ones, inside `choice_stand_in` so that
// nothing collides when the real one arrives (the lists reach it as `cs::`).

#include <memory>
#include <string>
#include <vector>

namespace grotto::choice_stand_in::click_kani_eff {

// Options of the button effect, shared with the caller, who may watch END_FLAG.
struct set_kani {
  int del_flag = 1;  // 1: the effect's pictures go one frame after it ends
  int oomoto_kietara_del_NO_flag = 0;
  int masku_NO_flag = 0;
  std::vector<std::string> pic_name_list;  // the effect's pictures
  int pivot = 0;
  float anime_size_x = 100;
  float anime_size_y = 100;
  float anime_zurasi_x = 0;
  float anime_zurasi_y = 0;
  float alpfa = 255;
  int END_FLAG = 1;  // 1 made, 2 playing, 0 ended
};

// Over a box picture of dorrow::pic_box: a light square grows over the box for 0.4 s and goes
// (nothing for another picture). The picture's name is listed in ani_set's pic_name_list when
// the call returns.
void main(const std::string& pic_name_oomoto, const std::string& animeDB_meigi,
          std::shared_ptr<set_kani> ani_set = nullptr);

}  // namespace grotto::choice_stand_in::click_kani_eff
