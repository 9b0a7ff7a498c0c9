#pragma once

// Stand-ins for the four pieces of str that the file service uses, shaped like the real ones,
// until str lands; only file_cont's neighbours include this file.

#include <string>
#include <vector>

namespace grotto::str::files_stand_in {

// The pieces of text between occurrences of check (a plain text here), empty pieces kept.
inline std::vector<std::string> hairetu(const std::string& text, const std::string& check,
                                        int /*data_su*/, int /*kuuhaku*/) {
  std::vector<std::string> out;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find(check, start)) != std::string::npos;
       start = end + check.size()) {
    out.push_back(text.substr(start, end - start));
  }
  out.push_back(text.substr(start));
  return out;
}

// "\r\n" becomes "\n", then every other "\r" goes.
inline void kaigyou(std::string& text) {
  std::string out;
  for (char c : text) {
    if (c != '\r') out += c;
  }
  text = out;
}

// "//" to the end of the line goes with its line feed; "/*" ... "*/" goes.
inline void komento_kesi(std::string& text) {
  std::string out;
  std::size_t i = 0;
  while (i < text.size()) {
    if (text.compare(i, 2, "//") == 0) {
      auto end = text.find('\n', i);
      if (end == std::string::npos) break;
      i = end + 1;
    } else if (text.compare(i, 2, "/*") == 0) {
      auto end = text.find("*/", i + 2);
      if (end == std::string::npos) break;
      i = end + 2;
    } else {
      out += text[i++];
    }
  }
  text = out;
}

// Removes every trailing repeat of kiri.
inline void trim_en(std::string& mozi, const std::string& kiri) {
  while (!kiri.empty() && mozi.ends_with(kiri)) mozi.resize(mozi.size() - kiri.size());
}

}  // namespace grotto::str::files_stand_in
