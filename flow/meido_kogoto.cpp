#include "flow/meido_kogoto.hpp"

namespace grotto::meido_kogoto {

void get_itiran() {}

}  // namespace grotto::meido_kogoto
