#pragma once

// Icons printed as pictures, one per line of an icon text.

#include <string>
#include <vector>

namespace grotto::sub {

// One picture per non-empty line of icon_str (an icon reference, or else a picture path), named
// pic_name_kihon + "_アイコン_" + line number, on layer layer_no_kiso + line number, centred and
// fitted into 32 x 32; returns their names.
std::vector<std::string> icon_print(const std::string& icon_str, const std::string& pic_name_kihon,
                                    int layer_no_kiso);

}  // namespace grotto::sub
