#pragma once

// The developer test hook of the title's start-up flow: the flow makes one and awaits main on
// every start, after the save folders and the maid's remarks and before the title's backing.
// A developer puts a trial there; as shipped it does nothing and costs no frame.

#include "platform/runtime/task.hpp"

namespace grotto {

class test {
 public:
  // Completes at once, in the frame it is called: draws, plays, logs and changes nothing.
  platform::Task<void> main();
};

}  // namespace grotto
