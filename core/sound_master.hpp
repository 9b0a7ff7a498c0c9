#pragma once

// Master levels of the sound kinds, reset by the soft reset. Declared here, below the sound
// library, because the start-up host resets them; the sound library extends namespace sound.

#include <string>

#include "platform/runtime/ordered_map.hpp"

namespace grotto::sound {

inline float master_BGM = 1;
inline float master_SE = 1;
inline float master_VOICE = 1;
// Kind key ("マスタフェード_0" ...) to the tag of the master fade that may run.
inline platform::OrderedMap<std::string, std::string> master_feed_id_dic;

}  // namespace grotto::sound
