#pragma once

// Stand-in of the maid's remarks until they land under this name: the list of remarks is not
// loaded. Delete this file and meido_kogoto.cpp when the real class arrives.

namespace grotto::meido_kogoto {

// Loads the list of the maid's remarks (here: nothing).
void get_itiran();

}  // namespace grotto::meido_kogoto
