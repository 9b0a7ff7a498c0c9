#pragma once

// The services of other layers the sound code calls, in one place.

#include "data/save.hpp"
#include "picture/picture.hpp"
#include "picture/picture_syori.hpp"

namespace grotto::sound::links {
namespace picture = ::grotto::picture;
}  // namespace grotto::sound::links
