// The lesson pages' reader: any text gives pages without failing or hanging, and every page's
// header values are single lines (each is the rest of one line).

#include <string>

#include "battle/ui/battele_player_sub.hpp"
#include "tests/fuzz/fuzz_support.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace grotto;
  fuzz::setup();
  for (const battele_player_sub::tyuto_rial_text& page :
       battele_player_sub::txt_data(fuzz::text_of(data, size))) {
    for (const std::string* value : {&page.pic__path, &page.se, &page.haikei_type})
      fuzz::require(value->find('\n') == std::string::npos, "a header value spans lines");
    fuzz::require(page.print_str.empty() || page.print_str.front() != '\n',
                  "the page text starts with a line break");
  }
  return 0;
}
