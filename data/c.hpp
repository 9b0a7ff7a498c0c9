#pragma once

// c: a holder with the table of body parts a battle tracks, each starting at 0.

#include <string>

#include "platform/runtime/ordered_map.hpp"

namespace grotto {

struct c {
  platform::OrderedMap<std::string, float> chara_parts_data = [] {
    platform::OrderedMap<std::string, float> parts;
    for (const char* name :
         {"体", "頭", "右肩", "右腕", "左肩", "左腕", "右ふともも", "右足", "左太もも", "左足"}) {
      parts[name] = 0;
    }
    return parts;
  }();
};

}  // namespace grotto
