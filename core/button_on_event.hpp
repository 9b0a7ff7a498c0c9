#pragma once

// Handlers bound to interface buttons; they only set the g::button_* flags.

#include "platform/runtime/routine.hpp"

namespace grotto::button_on_event {

void button_ok();
void button_ng();
platform::Routine testing_OK();
platform::Routine testing_NG();

}  // namespace grotto::button_on_event
