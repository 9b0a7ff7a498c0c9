// The tagged entry text of the slot saves ("＃" title "「" escaped value "」％" title "END"): a
// fuzzed text is read into its entries; written back with save::data_one_string and read again,
// the entries must be the same, and save::get_save_data must take each one out again, leaving
// nothing. The title "" is left out of the written record: the program writes no such title,
// and every written text reads it first (as "") from the empty piece before its first "＃".

#include <string>

#include "data/save.hpp"
#include "tests/fuzz/fuzz_support.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace grotto;
  fuzz::setup();
  const std::string text = fuzz::text_of(data, size);
  const auto entries = save::get_deta_dic(text);
  {
    std::string damaged = text;
    (void)save::get_save_data(&damaged, "名前");
    (void)save::get_save_data2(&damaged, "名前");
  }

  platform::OrderedMap<std::string, std::string> record;
  std::string written;
  for (const auto& [title, value] : entries) {
    if (title.empty()) continue;
    record[title] = value;
    written += save::data_one_string(title, value);
  }
  const auto again = save::get_deta_dic(written);
  fuzz::require(again.size() == record.size() + 1 && again.begin()->first.empty() &&
                    again.begin()->second.empty(),
                "the written text reads the empty first piece and the entries");
  for (const auto& [title, value] : record) {
    const std::string* read = again.find(title);
    fuzz::require(read && *read == value, "an entry reads back as written");
  }

  for (const auto& [title, value] : record) {
    fuzz::require(save::get_save_data(&written, title) == value, "get_save_data takes the value");
  }
  fuzz::require(written.empty(), "every entry taken out");
  return 0;
}
