#pragma once

// battele_sousa_sub: the turn's helpers that need no turn object: the card detail panel with the
// folder descriptions, and the lesson set-ups of the tutorial battles.

#include <string>
#include <vector>

#include "core/sub.hpp"
#include "platform/render/math.hpp"

namespace grotto {

class battele;
namespace cls_db {
struct forder_db;
}
namespace cls::battele {
struct chara;
}

class battele_sousa_sub {
 public:
  //-------------------------------------------------------------------------------------------
  // [SECTION] Card detail panel and folder descriptions
  //-------------------------------------------------------------------------------------------
  // Layers added to the caller's base layer inside one panel.
  struct layer_no_s {
    struct sub {
      static constexpr int waku = 2;
      static constexpr int mozi = 5;
      static constexpr int click = 10;
    };
  };
  // The panel's pictures (the caller owns and deletes them) and its back frame.
  struct syousai_setumei_pic_data {
    std::vector<std::string> pic_name_list;
    std::string waku_pic_name;
  };
  // The framed detail block of a card (card_id >= 0) or of a folder (card -1): the folder's name
  // as title, then name, power, attribute, range and damage rows, the special-effect box and the
  // flavour box; its top-left corner on kihon_zahyou_hidariue. Pictures are named
  // pic_name_kihon + row; the back frame lies on layer_no_kihon, frames on + 2, texts on + 5.
  // zinei and bt only serve the special folder's live addition (-1 and nullptr outside a
  // battle). An id missing from the battle database is logged and drawn as -1.
  static syousai_setumei_pic_data card_setumei_print(int folder_id, int card_id,
                                                     const std::string& pic_name_kihon,
                                                     int layer_no_kihon,
                                                     platform::Vec2 kihon_zahyou_hidariue,
                                                     int zinei, battele* bt);
  // The folder's shown skills, one "name:short description" line each, in the folder's order.
  static std::string foloder_setumei_SKILL_str(const cls_db::forder_db& folder_data);
  // The folder's description; in a battle the special folder "ショタ_必殺" adds a line with the
  // counters of side zinei's character.
  static std::string foloder_setumei_str(const cls_db::forder_db& folder_data, int zinei,
                                         const battele* bt);
  // The row name of the special folder and its counters.
  static inline const std::string tokusyu_folder_meigi = "ショタ_必殺";
  static inline const std::string tokusyu_folder_tuika_text = "ショタ特殊フォルダ追加説明A";

  //-------------------------------------------------------------------------------------------
  // [SECTION] Card pop-up
  //-------------------------------------------------------------------------------------------
  // The pop-up's pictures; the pop-up fills only pic_name_list.
  struct kekka_data {
    std::vector<std::string> pic_name_list;
    std::string click_box_pic_name;
    sub::click_box_table click_box_data;
  };
  // The pop-up of a step card beside the target picture: name, attribute and range, power
  // (against no opponent) and damage (against aite_chara_data) in step step_iti with their
  // changes, the effect text when the card has one, and the lists of changes. Without
  // main_chara_data the table's power and damage stand alone. Pictures are named
  // pic_name_kihon + row on layer_no_kihon (frames + 2, texts + 5). An unknown card id gives
  // an empty result.
  kekka_data print_card_POPU(int card_id, const std::string& tareget_click_pic_name,
                             const std::string& pic_name_kihon, int layer_no_kihon,
                             const cls::battele::chara* main_chara_data, int step_iti,
                             const cls::battele::chara* aite_chara_data) const;
  // The shown power or damage text: caption + value, and when hosei is not 0 " (", the
  // table's value and the coloured signed change, " )".
  static std::string suti_text(const std::string& caption, int value, int kihon, int hosei,
                               bool hosei_ari);
  // A list of changes: the title, then " +n" / " -n" in colour and "(name)" per entry, a line
  // break after entry i (from 0) when i is a positive multiple of 5; leading spaces dropped.
  static std::string henkou_text(const std::string& title,
                                 const std::vector<std::pair<int, int>>& type_hosei);
  // Where the pop-up's corner goes beside the target: left of a target whose centre x is above
  // 630 (its top-right corner), else right (its top-left corner); raised so its bottom stays at
  // 20. Returns the corner and whether it is the top-right one.
  static std::pair<platform::Vec2, bool> POPU_iti(platform::Vec2 target_left_middle,
                                                  platform::Vec2 target_right_middle,
                                                  float target_centre_x, float H);

  //-------------------------------------------------------------------------------------------
  // [SECTION] Lesson set-ups
  //-------------------------------------------------------------------------------------------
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
