/*
 * An empty coroutine: the co_return alone is what makes main one.
 */
#include "devtools/test.hpp"

namespace grotto {

platform::Task<void> test::main() {
  co_return;
}

}  // namespace grotto
