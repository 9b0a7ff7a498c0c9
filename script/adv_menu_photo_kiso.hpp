#pragma once

// What the scenario engine uses of the photo screen's class: the special choice screen of
// special staging and its answer. The class adv_menu_photo of the adventure menus (above this
// layer) derives from this base and installs the screen as a hook; without it, the choice logs
// an error line and answers "スキップ" one frame later.

#include <functional>
#include <string>

#include "platform/runtime/task.hpp"

namespace grotto {

struct adv_menu_photo_kiso {
  // The answer of the last special choice (its click result before "＿").
  inline static std::string sentaku_kaeriti;

  // What the engine calls of the photo screen above it; the adventure menus install it.
  struct Hooks {
    // Shows the special choice screen of type 0, 1 or 2 and leaves the answer in
    // sentaku_kaeriti. Unset: tokusyu_sentaku logs an error line and answers "スキップ" a
    // frame later.
    std::function<platform::Task<void>(int type)> tokusyu_sentaku;
  };
  inline static Hooks hooks;

  // Shows the special choice screen of type 0, 1 or 2 and leaves the answer in sentaku_kaeriti.
  static platform::Task<void> tokusyu_sentaku(int type);
};

}  // namespace grotto
