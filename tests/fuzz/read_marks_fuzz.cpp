// The read-mark record (`save_g::kidoku_load_syori`): a fuzzed text stored as the read-mark file
// (enciphered, as the writer stores it) is loaded; the table it gives, written back by
// `kidoku_save_syori` and loaded again, holds the same marks. Also the other way round: the input's
// "\0"-separated pieces taken as scene names and labels marked read come back exactly, whatever
// they hold ("＆", "＠", escapes, "<").

#include <string>
#include <vector>

#include "data/save.hpp"
#include "data/save_g.hpp"
#include "platform/text/utf8.hpp"
#include "tests/fuzz/fuzz_support.hpp"

namespace {

using namespace grotto;

const std::string marks_file = "savefile/save_k.kvsm";

// The same marks: labels without any mark are not written, so they do not count.
bool same_table(const save_g::kidoku_table& a, const save_g::kidoku_table& b) {
  if (a.size() != b.size()) return false;
  for (const auto& [file, labels] : a) {
    const auto* other = b.find(file);
    if (!other) return false;
    std::size_t marked = 0;
    for (const auto& [label, numbers] : labels) {
      if (numbers.empty()) continue;
      ++marked;
      const auto* marks = other->find(label);
      if (!marks || marks->keys() != numbers.keys()) return false;
    }
    if (marked != other->size()) return false;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::use_memory_data_folder();
  fuzz::use_save_cipher();
  const std::string text = fuzz::text_of(data, size);
  if (!platform::utf8::valid(text)) return 0;  // the load keeps such a file aside: not this target

  save::save_syori(marks_file, text);
  save_g::kidoku_dic.clear();
  save_g::kidoku_load_syori();
  const save_g::kidoku_table first = save_g::kidoku_dic;
  save_g::kidoku_save_syori();
  save_g::kidoku_dic.clear();
  save_g::kidoku_load_syori();
  fuzz::require(same_table(first, save_g::kidoku_dic), "the table written back reads the same");

  std::vector<std::string> names = fuzz::pieces(text);
  save_g::kidoku_dic.clear();
  for (std::size_t i = 0; i + 1 < names.size(); i += 2) {
    save_g::chk_kidou(names[i], names[i + 1], static_cast<int>(i));
  }
  const save_g::kidoku_table marked = save_g::kidoku_dic;
  save_g::kidoku_save_syori();
  save_g::kidoku_dic.clear();
  save_g::kidoku_load_syori();
  fuzz::require(same_table(marked, save_g::kidoku_dic), "every name and label comes back");
  return 0;
}
