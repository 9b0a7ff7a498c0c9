#include "flow/main_play_syori.hpp"

#include "core/d.hpp"

namespace grotto {

platform::Task<void> main_play_syori::main() {
  d::b("main_play_syori（仮）：faist_flag " + std::to_string(faist_flag));
  co_return;
}

}  // namespace grotto
