#pragma once

// Pieces shared by the special-text printers (not part of the library's interface).

#include <string>

#include "platform/render/math.hpp"

namespace grotto::picture::tokusyu_detail {

// The group picture: the invisible sprite on layer_no with a new special-text record and a
// sorting group. Returns its ID name.
std::string make_group(const std::string& pic_name, int layer_no);
// Lists a piece in the group's pic_name_list.
void add_piece(const std::string& pic_name, const std::string& piece_name);
// group + "_" + counter.
std::string piece_name(const std::string& pic_name, int counter);
// Fixes the group's unscaled size and marks it a special-text group.
void finish_group(const std::string& pic_name, platform::Vec2 size);

}  // namespace grotto::picture::tokusyu_detail
