#pragma once

// battele_sousa_sub: the turn's helpers that need no turn object: the card detail panel and the
// lesson set-ups of the tutorial battles.
//
// Both are stand-ins for now. The panel draws a frame with the card's display name and its
// special-effect text, its top-left corner at the given point (it draws only; the caller deletes
// the returned pictures). The lesson set-ups record their calls in `yobidasi_kiroku`.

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

  // Lesson set-ups (stand-ins).
  static void tyuto_01(battele& bt);
  static void tyuto_02sutep_hosei(battele& bt);
  // The names of the stand-ins called, in order (a test seam).
  static inline std::vector<std::string> yobidasi_kiroku;
};

}  // namespace grotto
