#pragma once

// The services the sound code calls, in one place: each alias goes when the real one lands.

#include "core/sound/sound_stand_ins.hpp"

namespace grotto::sound::links {
namespace host = sound_stand_in::host;
namespace d = sound_stand_in::d;
namespace g = sound_stand_in::g;
namespace sub = sound_stand_in::sub;
namespace str = sound_stand_in::str;
namespace file_cont = sound_stand_in::file_cont;
namespace asseting = sound_stand_in::asseting;
namespace db = sound_stand_in::db;
namespace save_g = sound_stand_in::save_g;
namespace picture = sound_stand_in::picture;
}  // namespace grotto::sound::links

namespace grotto::sound::detail {

// `wait::ie_sec` as a routine step: elapsed = 0; while elapsed <= target, take the frame's
// (speed-scaled) time, yield one frame and add it. `step()` is true while the wait goes on.
struct sec_wait {
  float target = 0;
  int kasoku_OK_flag = 0;
  float elapsed = 0;
  float pending = 0;
  bool yielded = false;
  bool step() {
    if (yielded) elapsed += pending;
    yielded = false;
    if (elapsed <= target) {
      pending = links::sub::deltaTime(kasoku_OK_flag);
      yielded = true;
      return true;
    }
    return false;
  }
};

}  // namespace grotto::sound::detail
