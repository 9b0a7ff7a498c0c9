#pragma once

// The one-time set-up of g that the start-up chain runs: the help window, the key, indicator and
// clock routines, the main camera and the picture-copy camera, the frame counter and fresh
// scenario save records. It reaches every layer, so it lives with the chain in app/.

namespace grotto::g {

void sikomi_col();

}  // namespace grotto::g
