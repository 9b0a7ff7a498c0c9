// The escape table of the save and table formats: escaping any bytes leaves none of the formats'
// separators in the text, and unescaping gives the input back byte for byte. Unescaping the
// input itself (a damaged cell) must not fail either.

#include <string>

#include "core/file_cont.hpp"
#include "tests/fuzz/fuzz_support.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace grotto;
  fuzz::setup();
  const std::string text = fuzz::text_of(data, size);
  const std::string escaped = file_cont::taihi(text);
  for (const char* separator : {",", "\n", "％", "＠", "＃", "「", "」"}) {
    fuzz::require(escaped.find(separator) == std::string::npos,
                  std::string("escaped text holds ") + separator);
  }
  fuzz::require(file_cont::taihiki_modosi(escaped) == text, "unescape(escape(x)) != x");
  // A damaged cell is unescaped as it stands.
  (void)file_cont::taihiki_modosi(text);
  return 0;
}
