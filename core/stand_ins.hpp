#pragma once

// Small stand-ins for services that other parts of the code base provide; each is shaped like the
// real one and goes away when that one lands:
//   ume, font_color      -> str (text formatting)
//   format_float/double  -> the invariant number formatter

#include <string>
#include <string_view>

namespace grotto::stand_in {

// Pads `text` on the left with blanks to `width` characters (code points).
std::string ume(std::string_view text, int width);
// Wraps `text` in a colour tag "<color=#RRGGBB>" ... "</color>" (upper-case hex).
std::string font_color(std::string_view text, int r, int g, int b);

// General format, at most 7 (float) or 15 (double) significant digits, invariant.
std::string format_float(float v);
std::string format_double(double v);
// Fixed format with `decimals` decimals ("f2", "f3").
std::string format_fixed(double v, int decimals);

}  // namespace grotto::stand_in
