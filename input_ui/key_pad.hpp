#pragma once

// The touch sampler: once per frame, on Android only (d::andoro_flag 1), it records the first
// finger's state and the number of fingers in a ring of the last 120 frames, and reads flicks,
// taps and drag scrolls from it. On other builds the ring stays all zero.

#include <vector>

#include "platform/render/math.hpp"
#include "platform/runtime/routine.hpp"

namespace grotto::key_pad {

// One frame's touch sample.
struct pad_naiyou {
  int sawatteru_flag = 0;  // the first finger touched down or moved
  int hanasita_flag = 0;   // the first finger was lifted
  int TAP_flag = 0;        // the lift counts as a tap
  int tatch_su = 0;        // fingers on the screen
  int zyouge_scroll = 0;   // vertical drag in steps; negative: the finger moved up
  // The first finger in game coordinates (as sub::mouse_zahyou maps the pointer, which the first
  // finger drives), so that the flick and drag thresholds compare like with like.
  platform::Vec2 zahyou;
};

inline constexpr int roop_list = 120;            // ring length
inline constexpr int back_time_fle = 10;         // frames looked back for a flick
inline constexpr float zahyou_sabun_x = 30.0f;   // horizontal distance a flick must exceed
inline constexpr int TAP_back_time_fle = 60;     // frames looked back for a tap
inline constexpr int scroll_back_time_fle = 10;  // frames looked back for a drag scroll
inline constexpr int scroll_atai_hannnou = 30;   // vertical distance that starts a drag scroll
inline constexpr int scroll_atai = 120;          // vertical distance of one scroll step

inline std::vector<pad_naiyou> nyuryoku_log = std::vector<pad_naiyou>(roop_list);
inline int now_iti = 0;  // index of the newest sample

// The sampler routine: the first step clears the ring (and ends there unless on Android), every
// later step stores one sample. Exactly one runs: started while another runs, it ends at once.
platform::Routine auto_get_pad_nyuryoku();
// Starts the sampler on g::main_mono in the input phase; a soft reset stops it.
void start();
// Builds this frame's touch sample.
pad_naiyou get_now_pad();
// The horizontal flick that ended in the newest sample: -1 leftwards, 1 rightwards, else 0.
int get_hurikku();
// The sample `back` frames before the newest (0 the newest).
const pad_naiyou& log_at(int back);

}  // namespace grotto::key_pad
