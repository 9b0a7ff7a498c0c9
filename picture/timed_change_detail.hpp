#pragma once

// Pieces shared by the timed changes of the picture API and their runner (not part of the
// library's interface): the base-or-slot fields a change writes, and how a changed property is
// shown on the entry's engine objects.

#include <string>

#include "picture/pic_cach.hpp"
#include "picture/pic_data.hpp"
#include "platform/runtime/routine.hpp"

namespace grotto::picture::timed {

// Kind tags of the process records.
inline const std::string tag_idou = "＃idou＃";
inline const std::string tag_bairitu = "＃bairitu＃";
inline const std::string tag_kakudo = "＃kakudo＃";
inline const std::string tag_color = "＃color＃";
inline const std::string tag_color_a = "＃color_a＃";

// Whether a change of that kind tag can write slot itizi_type (0 or less: the base). A slot the
// property does not have (position and scale 5, angle 4, colour 3) writes one error line naming
// the picture and answers false.
bool slot_fits(const std::string& syori_type, int itizi_type, const std::string& pic_name);

// The value a change with temporary number k writes: the base for k <= 0, else slot k. k must
// have passed slot_fits.
float& x_of(pic_data& d, int k);
float& y_of(pic_data& d, int k);
float& bairitu_x_of(pic_data& d, int k);
float& bairitu_y_of(pic_data& d, int k);
float& r_of(pic_data& d, int k);
float& g_of(pic_data& d, int k);
float& b_of(pic_data& d, int k);
float& a_of(pic_data& d, int k);
float& rol_x_of(pic_data& d, int k);  // k >= 1: the single temporary
float& rol_y_of(pic_data& d, int k);
float& rol_z_of(pic_data& d, int k);

// The selector that reads what a change with temporary number k writes (1 base, k + 1 slot k).
inline int selector_of(int k) {
  return k <= 0 ? 1 : k + 1;
}

// Position transform <- the raw position (parents included).
void show_position(const pic_cach& e);
// Scale by placement kind: a frame's drawn size, a camera's size (each with the pivot applied
// again), else the scale transform.
void show_scale(const pic_cach& e);
// Rotation transform <- pic_get::rol_quate with the card flag.
void show_rotation(const pic_cach& e, int card_kaiten);
// The shown colour on the colour object by colour kind. `outline`: outline copies from entry 1
// on take entry 1's colour with the new alpha. `rich`: a text's colour tags take the new alpha.
void show_colour(const pic_cach& e, bool outline, bool rich);
// A text picture whose content shows colour tags.
bool has_colour_tags(const pic_cach& e);

// Starts a routine on g::main_mono (its first step runs inside the call); without a host the
// routine is dropped with an error line.
void start_routine(platform::Routine routine, const char* what);

}  // namespace grotto::picture::timed
