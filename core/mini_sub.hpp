#pragma once

// Random katakana names.

#include <string>
#include <vector>

namespace grotto::mini_sub {

// A new list of the 75 katakana names are drawn from (the flag changes nothing).
std::vector<std::string> katakana(int maenomi_flag = 0);
// `sizi` characters, each drawn uniformly from the list with sub::ran; "" for 0 or less.
std::string randaming_name(int sizi);

}  // namespace grotto::mini_sub
