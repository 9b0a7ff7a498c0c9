#pragma once

// The English text tables: text assets of "＊＊＊＊" blocks, each "＄＄" + key and the text after
// "：" on the following lines.

#include <string>

#include "platform/runtime/ordered_map.hpp"

namespace grotto::g {

// File path -> key -> text.
inline platform::OrderedMap<std::string, platform::OrderedMap<std::string, std::string>>
    eigo_mozi_text;

// Loads the English table of that text asset unless it is held. A key given twice in one file is
// a load error thrown to the caller, and the file is not kept.
void get_eng_file(const std::string& file_FULL_path);

// The English text of key tagengo_NO in that file (loaded when needed); an empty string and a
// log line when the file or the key is missing.
std::string get_eng_txt(const std::string& file_FULL_path, const std::string& tagengo_NO);

}  // namespace grotto::g
