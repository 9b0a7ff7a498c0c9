// The sort picker's result text: any text parses without failing, and writing the parsed keys
// back and parsing again gives the same keys and directions.

#include <string>

#include "flow/sort_menu.hpp"
#include "tests/fuzz/fuzz_support.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace grotto;
  fuzz::setup();
  sort_menu first;
  first.syoki_syutoku(fuzz::text_of(data, size));
  const std::string written = sort_menu::kekka_text(first.syoki.syoki_list);
  sort_menu again;
  again.syoki_syutoku(written);
  fuzz::require(again.syoki.syoki_list.size() == first.syoki.syoki_list.size(),
                "the written text has another number of parts");
  for (std::size_t i = 0; i < first.syoki.syoki_list.size(); ++i) {
    fuzz::require(again.syoki.syoki_list[i].kekka == first.syoki.syoki_list[i].kekka,
                  "a key changed");
    fuzz::require(again.syoki.syoki_list[i].syouzyun_kouzyun ==
                      first.syoki.syoki_list[i].syouzyun_kouzyun,
                  "a direction changed");
  }
  return 0;
}
