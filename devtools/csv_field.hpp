#pragma once

// One field of a CSV record (RFC 4180), written the same way by every converter that writes a
// table.

#include <string>
#include <string_view>

namespace grotto {

// A text holding a comma, a double quote, a carriage return or a line feed comes back between
// double quotes with each double quote doubled; any other text comes back as it is. With
// `always_quote` every text is put between double quotes (the layouts that quote each cell), so a
// text without double quotes gives the same bytes as writing it between two by hand.
std::string csv_field(std::string_view text, bool always_quote = false);

}  // namespace grotto
