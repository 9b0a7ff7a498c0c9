#pragma once

// battele_card_print: one battle card as a small tree of named pictures under an invisible
// parent box base + "_親" (one sorting group, so the inner order table below orders the parts):
// the card image, its frame overlays, the zero-card shadow, the distance and attribute icons,
// the power number and an invisible selection box. print returns the record naming every part;
// callers move, fan out, tint or delete the card by those names. The class is stateless.
//
// Also: the alignment of the parts to the card image while the body moves (card_AUTO_awase, a
// frame-step routine on g::main_mono), the barred / broken overlay, and the attribute text of
// card help windows.

#include <string>

#include "data/cls.hpp"
#include "data/cls_db.hpp"
#include "platform/render/math.hpp"
#include "platform/runtime/routine.hpp"

namespace grotto {

class battele_card_print {
 public:
  // Inner order of the parts within one card.
  struct layer_no_s {
    static constexpr int main = 3;        // card image
    static constexpr int waku = 6;        // first frame overlay (overlay i: 6 + i)
    static constexpr int zokusei = 10;    // distance and attribute icons
    static constexpr int suuti = 15;      // power number
    static constexpr int break_pic = 20;  // barred / broken overlay
    static constexpr int kaage_kake = 19; // zero-card shadow
    static constexpr int sentaku_zumi = 0;
    static constexpr int kasaage = 25;  // layer step between cards fanned out by callers
  };

  // The colour of an unchanged power: the digit images' own colours.
  static constexpr platform::Color kihon_col = {0, 0, 0, 1};

  // Draws card_id under base name pic_name_kihon with its parent on layer_no_kihon at
  // card_size_par percent. Without a combatant the table's power in its own colours; with one,
  // the power of b_c::iryoku_keisan for step_iti (no opponent) in its colour shift.
  // zeromai_card > 0 lays the zero-card shadow. A card id the table lacks: a debug line, an
  // empty record and no pictures.
  static cls::card_PIC_data print_set(int card_id, const std::string& pic_name_kihon,
                                      int layer_no_kihon, float card_size_par, int step_iti,
                                      const cls::battele::chara* main_chara_data,
                                      int zeromai_card);
  // Draws the card with an explicit power and colour shift (see print_set).
  static cls::card_PIC_data print(int card_id, const std::string& pic_name_kihon,
                                  int layer_no_kihon, float card_size_par, int iryoku,
                                  platform::Color iryoku_col, int zeromai_card);
  // (Re)draws the power number roop_pic_name: nothing for a card without power (-111); red or
  // blue with a white outline for a shifted colour, else unoutlined and 30 points wider.
  static void card_iryoku_print(const std::string& roop_pic_name, int iryoku,
                                const cls_db::card_db& one_card_db, platform::Color iryoku_col,
                                cls::card_PIC_data& kekka);
  // Snaps the icons, the power number and the selection box to the card image.
  static void zahyou_setting(const cls::card_PIC_data& card_pic_data);
  // Starts the alignment job for syori_sec seconds (it aligns in the frame it starts, so 0
  // aligns once) and returns at once.
  static void card_AUTO_awase(const cls::card_PIC_data& card_pic_data, float syori_sec);
  // The job: aligns every frame until syori_sec have passed (frame time under acceleration when
  // kasoku_OK_flag is 1) or the card image is gone.
  static platform::Routine card_awase_ie(cls::card_PIC_data card_pic_data, float syori_sec,
                                         int kasoku_OK_flag);
  // Lays the barred (type 1) or broken (any other type) overlay exactly over the card.
  static void add_break(cls::card_PIC_data& card_pic_data, int type);
  // Deletes the attribute icon and the power number; the distance icon stays.
  static void zokusei_del(const cls::card_PIC_data& card_pic_data);
  // The icon of an attribute (purple variants of red, green and blue for a dark card); "" none.
  static std::string zokusei_pic_path(int zokusei_id, int yami_flag);
  // The attribute's explanation with inline icon marks; "" for an attribute the table lacks.
  static std::string zokusei_str_print(int main_zokusei);
};

}  // namespace grotto
