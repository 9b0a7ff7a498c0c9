#pragma once

// The services the text-input dialog calls, under one name each: the real ones where they have
// landed, the stand-ins of str_input_stand_ins.hpp for the others.

#include "data/mz.hpp"
#include "input_ui/key_get.hpp"
#include "input_ui/str_input_stand_ins.hpp"

namespace grotto::str_input::links {

namespace waku = str_input_stand_in::picture;  // picture::waku_print, picture::text_print
namespace dorrow = str_input_stand_in::dorrow;
namespace pic = str_input_stand_in::pic;  // pic::idou, pic::size, pic::chk
namespace mz = grotto::mz;
using key_get = grotto::key_get;

}  // namespace grotto::str_input::links
