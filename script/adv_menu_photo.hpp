#pragma once

// What the scenario engine uses of the photo album's special choice screen: the screen itself
// belongs to the adventure menus above this layer, which install it as a hook. Until they do,
// the choice answers "スキップ" one frame later.

#include <functional>
#include <string>

#include "platform/runtime/task.hpp"

namespace grotto::adv_menu_photo {

// The answer of the last special choice (its click result before "＿").
inline std::string sentaku_kaeriti;

// What the engine calls of the photo screen above it; the adventure menus install it.
struct Hooks {
  // Shows the special choice screen of type 0, 1 or 2 and leaves the answer in sentaku_kaeriti.
  // Unset: tokusyu_sentaku answers "スキップ" a frame later.
  std::function<platform::Task<void>(int type)> tokusyu_sentaku;
};
inline Hooks hooks;

// Shows the special choice screen of type 0, 1 or 2 and leaves the answer in sentaku_kaeriti.
platform::Task<void> tokusyu_sentaku(int type);

}  // namespace grotto::adv_menu_photo
