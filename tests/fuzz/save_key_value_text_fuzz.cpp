// The key/value record text of the global and play-data saves ("＠＠" title "＃" value ...
// trailer): a fuzzed text is read into a play-data record as its load does (save_l::data: a later
// title replaces an earlier one, an empty title is ignored); written back with the record's own
// writer and read again, it must give the same record, in the same order.

#include <string>

#include "data/save.hpp"
#include "data/save_l.hpp"
#include "tests/fuzz/fuzz_support.hpp"

namespace {

grotto::save_l read(const std::string& text) {
  grotto::save_l record;
  record.data_dic.clear();
  grotto::save::detail::kv_read(
      text,
      [&record](const std::string& title, const std::string& value) { record.data(title, value); });
  return record;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace grotto;
  fuzz::setup();
  const save_l first = read(fuzz::text_of(data, size));
  const std::string written = first.save_str_get();
  fuzz::require(written.ends_with(save::hengen_type_g), "the trailer ends the text");
  const save_l again = read(written);
  fuzz::require(again.data_dic.size() == first.data_dic.size(), "the same number of entries");
  auto a = first.data_dic.begin();
  for (auto b = again.data_dic.begin(); b != again.data_dic.end(); ++a, ++b) {
    fuzz::require(a->first == b->first && a->second == b->second, "the same entries in order");
  }
  return 0;
}
