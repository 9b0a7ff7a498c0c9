#pragma once

// Small stand-ins for services that other parts of the code base provide; each is shaped like the
// real one and goes away when that one lands:
//   ume, font_color      -> str (text formatting)
//   format_float/double  -> the invariant number formatter
//   CHECK_FOLDER, append -> file_cont (folders and text files under the local data folder)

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

// The local data folder put in front of a relative path.
std::string data_path(std::string_view path);
// Makes sure the folder of `path` (the path itself when it ends with "/") exists under the local
// data folder, creating it when `create_flag` is 1.
bool CHECK_FOLDER(std::string_view path, int create_flag = 1);
// Appends text to a file under the local data folder; a new file starts with the UTF-8 BOM.
bool append_text(std::string_view path, std::string_view text);

}  // namespace grotto::stand_in
