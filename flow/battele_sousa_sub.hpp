#pragma once

// Stand-in of the card detail panel under its real name until its owner lands: a frame with
// the card's display name and its special-effect text, its top-left corner at the given point.
// It draws only; the caller deletes the returned pictures. It is deleted when the real one
// arrives.
//
// Layer: flow/.

#include <string>
#include <vector>

#include "platform/render/math.hpp"

namespace grotto {

class battele;

class battele_sousa_sub {
 public:
  struct syousai_setumei_pic_data {
    std::vector<std::string> pic_name_list;
    std::string waku_pic_name;
  };
  static syousai_setumei_pic_data card_setumei_print(int folder_id, int card_id,
                                                     const std::string& pic_name_kihon,
                                                     int layer_no_kihon,
                                                     platform::Vec2 kihon_zahyou_hidariue,
                                                     int zinei, battele* bt);
};

}  // namespace grotto
