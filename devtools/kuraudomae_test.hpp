#pragma once

// A development entry that opens the title screen directly ("title", `grotto --dev title`).

#include "platform/runtime/task.hpp"

namespace grotto {

class kuraudomae_test {
 public:
  // Makes a title screen and awaits its flow.
  platform::Task<void> main();
};

}  // namespace grotto
