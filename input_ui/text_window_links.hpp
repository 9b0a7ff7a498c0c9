#pragma once

// The services of the text windows that have not landed yet, under one name each: the stand-ins
// of text_window_stand_ins.hpp until their owners land, then the real ones.

#include "input_ui/text_window_stand_ins.hpp"

namespace grotto::text_window_links {

// The Android cancel button: pic::cansel_botn, pic::cansel_botn_cls.
namespace button = text_window_stand_in::pic;

}  // namespace grotto::text_window_links
