#pragma once

// battele_sousa_sub: the turn's helpers that need no turn object: the card detail panel and the
// lesson set-ups of the tutorial battles.
//
// The panel is a stand-in for now: it draws a frame with the card's display name and its
// special-effect text, its top-left corner at the given point (it draws only; the caller deletes
// the returned pictures).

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

  // Lesson set-ups of the tutorial battles (battele_sousa_sub_tyuto.cpp): each puts the battle
  // into the fixed position of one lesson. The folder lists are replaced (a row missing from
  // "フォルダ" is logged and left out), the enemy's first step holds its folder 0 card k with one
  // more copy of that card, the first step's base corrections are set (all others 0), both
  // step-card rows are redrawn and both sides' HP is refilled through the presentation log,
  // which the caller plays. tyuto_01 and tyuto_02sutep_hosei keep the enemy's folders;
  // tyuto_11_utiai only changes the folders and refills HP.
  static void tyuto_01(battele& bt);
  static void tyuto_02sutep_hosei(battele& bt);
  static void tyuto_03_zokusei_make(battele& bt);
  static void tyuto_03_zokusei_sentaku(battele& bt);
  static void tyuto_09_tuzyou_fokder(battele& bt);
  static void tyuto_10_kyori(battele& bt);
  static void tyuto_11_utiai(battele& bt);
  // Test seam: when set, the name of every set-up run, in order.
  static inline std::vector<std::string>* kiroku_for_tests{};
};

}  // namespace grotto
