#pragma once

// Rendered widths of texts, measured through a temporary text picture ("参照文字ぷりんと" on
// layer 10000) that is deleted after each measurement. Main thread only.

#include <string>
#include <vector>

namespace grotto::str {

inline const std::string sansyou_pic_name = "参照文字ぷりんと";

// Width of the text printed at scale font_size_x (percent in both directions); 0 for "".
float mozi_size(const std::string& mozi, float font_size_x);
// The largest width among the texts; 0 for an empty list.
float mozi_size(const std::vector<std::string>& mozi_list, float font_size_x);
// The items joined with `kugiri`, starting a new line ("\n") before an item that would make the
// line wider than yoko_size. font_size_xy is not used.
std::string print_text_tate(const std::vector<std::string>& main_list, float yoko_size,
                            const std::string& kugiri, float font_size_x, float font_size_xy);

}  // namespace grotto::str
