#pragma once

// The services the sound code calls that have not landed yet, in one place: each alias goes
// when the real one lands (see sound_stand_ins.hpp).

#include "core/sound/sound_stand_ins.hpp"
#include "picture/picture.hpp"
#include "picture/picture_syori.hpp"

namespace grotto::sound::links {
namespace save_g = sound_stand_in::save_g;
namespace picture = ::grotto::picture;
}  // namespace grotto::sound::links
