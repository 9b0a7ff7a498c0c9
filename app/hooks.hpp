#pragma once

// Installs the hooks by which lower layers call upper ones (the start-up chain, the title, the
// battle database build, picture clean-up) and the frame handlers of the executable.

namespace grotto::app {

void install_hooks();

}  // namespace grotto::app
