#pragma once

// hp_gazi: one gauge of a combatant's status panel. Type 0 is the HP gauge: a main bar coloured
// by the amount left, with a dark red trail behind it that follows the bar over time; type 1 the
// dark gauge, one bar set at once; another type draws nothing. Gauge pictures are image pictures
// in partial fill; the HP gauge fills radially up to 50 % and horizontally above.
//
// A change run (`syori`) is a frame-step routine on g::main_mono (`start` puts it there): the
// main bar jumps at once, the trail moves over unaccelerated frame time and ends exactly at the
// new value one frame after the time is used up; a newer run of the gauge takes over, the older
// one ends at its next frame without drawing. Fill calls on a picture that is gone do nothing.

#include <memory>
#include <string>

#include "platform/render/math.hpp"
#include "platform/runtime/ordered_map.hpp"
#include "platform/runtime/routine.hpp"

namespace grotto {

struct hp_gazi : std::enable_shared_from_this<hp_gazi> {
  std::string pic_name;
  std::string pic_name_back;  // the trail (type 0), or empty
  int gazi_type = 0;          // 0 HP, 1 dark
  // Per picture the fill shape last set: -1 none, 0 horizontal, 1 radial from the left,
  // 2 radial from the right.
  platform::OrderedMap<std::string, int> now_syori_type_dic;
  std::string syori_ID;  // identity of the newest change run
  platform::Color now_color = {255, 255, 255, 1};

  hp_gazi(int type, const std::string& pic_name, const std::string& pic_name_back);

  // The change from now_hp to after_hp out of saidai_HP (type 0; a maximum of 0 or less draws
  // 0 %), or to after_hp as a percentage (type 1).
  platform::Routine syori(int saidai_HP, int now_hp, int after_hp, float syori_sec);
  // Starts `syori` on g::main_mono (its first step runs inside the call), the run holding the
  // gauge; without a host, a debug line and nothing. The gauge must be held by a shared_ptr.
  void start(int saidai_HP, int now_hp, int after_hp, float syori_sec);
  // The dark gauge at after_hp percent, at once.
  void syori_yami(int after_hp, float syori_sec);
  void gazi_print(float par_sent, const std::string& pic_name);
  void hp_color(float par_sent, const std::string& pic_name);
  void gazi_type_betu_print_0(float gazi_you_par, const std::string& pic_name);
  void gazi_type_betu_print_1(float gazi_you_par, const std::string& pic_name);
  void gazi_type_betu_print_2(float gazi_you_par, const std::string& pic_name);

 private:
  static platform::Routine keep(std::shared_ptr<hp_gazi> self, platform::Routine run);
  void fill(const std::string& name, int shape, float amount);
};

}  // namespace grotto
