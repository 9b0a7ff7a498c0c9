#pragma once

// The plain split of the data formats: the pieces between literal separators, empty pieces kept.
// (str::hairetu splits at patterns; these formats use fixed separators, and the table loader
// splits every line of every table.)

#include <string_view>
#include <vector>

namespace grotto::data_text {

inline void split_into(std::string_view text, std::string_view separator,
                       std::vector<std::string_view>& out) {
  out.clear();
  std::size_t start = 0;
  for (std::size_t end; (end = text.find(separator, start)) != std::string_view::npos;
       start = end + separator.size()) {
    out.push_back(text.substr(start, end - start));
  }
  out.push_back(text.substr(start));
}

inline std::vector<std::string_view> split(std::string_view text, std::string_view separator) {
  std::vector<std::string_view> out;
  split_into(text, separator, out);
  return out;
}

}  // namespace grotto::data_text
