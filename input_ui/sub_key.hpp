#pragma once

// The frame routines that keep the acceleration and skip state of sub up to date from the keys.

#include "platform/runtime/routine.hpp"

namespace grotto::sub {

// From its second frame on, every frame: sub::kasoku = 100 while "超加速" (W) is held, 2 while
// "加速" (Q) is held, else 1 (map set 1; both keys count from their first held frame).
platform::Routine kasoku_key();
// The same with map set 2: sub::skip_flag = 1 while "スキップ" (S) is reported: in the frame it
// goes down and once it has been held for more than 90 frames; else 0.
platform::Routine seiking_key();

}  // namespace grotto::sub
