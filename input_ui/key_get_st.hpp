#pragma once

// The key sampler: once per frame it records which keys and mouse buttons went down, are held
// and were released, how long each held key has been held, the pointer and the wheel, in a ring
// of the last 120 frames. Input waits read the newest sample.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/math.hpp"
#include "platform/runtime/routine.hpp"

namespace grotto::key_get_st {

// One frame's key sample; filled once and never changed, so a reader may keep it.
struct key_naiyou {
  float time = 0;                   // seconds since start-up when sampled
  float flm_time = 0;               // the frame time of this frame
  std::vector<std::string> now;     // held this frame
  std::vector<std::string> on;      // went down this frame
  std::vector<std::string> osippa;  // held since an earlier frame
  // For each name in osippa: the previous sample's count + 1 (1 on the second frame of holding).
  std::map<std::string, int> count_flm_dic;
  std::vector<std::string> hanasita;  // "Mouse0", "Mouse1", "Mouse2" released this frame
  platform::Vec3 mause_zahyou;        // pointer in game coordinates
  float mausu_scroll = 0;             // wheel delta, 0.1 per notch
  std::string mausu_scroll_str;       // "" or "上_N_スクロール" / "下_N_スクロール"
  std::string now_time_tr;            // ring index at sampling time
};
using key_naiyou_ptr = std::shared_ptr<const key_naiyou>;

// A ring of empty samples (the state before the first step).
std::vector<key_naiyou_ptr> empty_ring();

inline int key_hozi_su = 120;
// The ring holds empty samples from the start, so a read before the first step is in range.
inline std::vector<key_naiyou_ptr> key_fle_list = empty_ring();
inline int key_fle_index = 0;

// The sampler routine: its first step creates the ring anew, every later step stores one sample.
// Exactly one runs: started while another runs, it ends at once.
platform::Routine autgetting_key_nyuryoku();
// Starts the sampler on the host g::main_mono in the input phase, so every flow of frame N reads
// sample N. A soft reset stops it with every routine; the start-up chain starts it again.
void start();
// One step of the sampler: stores this frame's sample at the current and the next ring position
// and advances the index.
void step();

// The ring entry at key_fle_index_g(now, zurasi); a negative `now` is the current index, so
// (-1, 0) is the newest sample. Clears d::deb_brauza_flag.
key_naiyou_ptr now_key(int now = -1, int zurasi = 0);
// now + zurasi, 0 when beyond the last position and the last position when negative.
int key_fle_index_g(int now, int zurasi);
// Builds this frame's sample from the platform input.
key_naiyou_ptr get_nowflm_key();
// Real seconds since start-up; and the milliseconds of `wait_time` frames.
double key_list_time();
float key_loss_time(int wait_time);

}  // namespace grotto::key_get_st
