#pragma once

namespace grotto {

// An empty class of the start-up scene; nothing uses it.
struct key_gethhh {};

}  // namespace grotto
