#pragma once

// The services the text-input dialog calls, under one name each.

#include "data/mz.hpp"
#include "input_ui/key_get.hpp"
#include "picture/dorrow.hpp"
#include "picture/pic.hpp"
#include "picture/picture.hpp"

namespace grotto::str_input::links {

namespace waku = grotto::picture;  // picture::waku_print, picture::text_print
namespace dorrow = grotto::dorrow;
namespace pic = grotto::pic;  // pic::idou, pic::size, pic::chk
namespace mz = grotto::mz;
using key_get = grotto::key_get;

}  // namespace grotto::str_input::links
