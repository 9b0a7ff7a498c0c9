// The reader of "prefs.txt", the integer store ("key=value" lines): a fuzzed text is read into a
// map (bad lines skipped, the last good value of a key kept); written back with the store's own
// writer and read again, it must give the same map, and the written text must read without a
// skipped line.

#include <string>

#include "data/prefs.hpp"
#include "tests/fuzz/fuzz_support.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace grotto;
  fuzz::setup();
  const std::map<std::string, int> first = prefs::read_text(fuzz::text_of(data, size));
  const std::string written = prefs::write_text(first);
  const std::map<std::string, int> again = prefs::read_text(written);
  fuzz::require(again == first, "the same map after writing and reading again");
  fuzz::require(prefs::write_text(again) == written, "the same text when written again");
  return 0;
}
