#pragma once

// Small stand-ins for services that other libraries will provide. Each is shaped like the real
// one and is replaced by it as soon as it lands:
//   save_g::data                    -> the global save record
// The sound code reaches them through the aliases of core/sound/sound_links.hpp only.

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace grotto::sound_stand_in {

namespace save_g {
std::string data(const std::string& title);
void data(const std::string& title, float value);
// Tests: an entry as raw text, and the record's defaults back.
void set_entry(const std::string& title, const std::string& text);
void reset_defaults();
}  // namespace save_g

}  // namespace grotto::sound_stand_in
