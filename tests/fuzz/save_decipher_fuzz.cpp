// The save decipher layer with its keep-aside (`save::load_syori`): the input bytes lie in the
// data folder as a save file, or are first enciphered as a save would be (the first byte picks).
// A load gives the deciphered text, which is UTF-8, and leaves the file as it was; or it gives ""
// and the file is kept aside beside its name holding exactly the input bytes, and the path is
// writable again. A save over an unreadable file keeps it aside first: no input is ever lost.

#include <filesystem>
#include <string>

#include "data/save.hpp"
#include "platform/files/file_system.hpp"
#include "platform/text/utf8.hpp"
#include "tests/fuzz/fuzz_support.hpp"

namespace {

using namespace grotto;

// The kept-aside copies of savefile/f.kvsm.
std::vector<std::string> kept(const std::string& folder) {
  std::vector<std::string> out;
  for (const std::string& name : platform::list_files(folder)) {
    if (name != "f.kvsm") out.push_back(folder + "/" + name);
  }
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::Scratch& scratch = fuzz::use_memory_data_folder();
  fuzz::use_save_cipher();
  const std::string folder = scratch / "savefile";
  std::filesystem::remove_all(folder);
  platform::make_folders(folder);
  save::kakikomi_kinsi.clear();

  platform::Bytes bytes(data, data + size);
  if (size > 0 && data[0] % 2 == 1)
    bytes = save::save_str_ANGOUKA(fuzz::text_of(data + 1, size - 1));
  const std::string path = folder + "/f.kvsm";
  fuzz::write_input(path, bytes.data(), bytes.size());

  const std::string text = save::load_syori("savefile/f.kvsm");
  if (!text.empty()) {
    fuzz::require(platform::utf8::valid(text), "a read save is UTF-8");
    fuzz::require(platform::read_file(path) == bytes, "a read save is left as it was");
    fuzz::require(kept(folder).empty(), "nothing kept aside for a read save");
    if (size > 0 && data[0] % 2 == 1) {
      fuzz::require(text == fuzz::text_of(data + 1, size - 1), "the enciphered text reads back");
    }
    return 0;
  }
  std::vector<std::string> aside = kept(folder);
  if (platform::is_file(path)) {
    // Only a save that deciphers to an empty text stays: it was read, as "".
    fuzz::require(aside.empty() && save::save_str_HUKU_GOU_KA(bytes).empty(),
                  "an unreadable save does not stay in place");
    return 0;
  }
  fuzz::require(aside.size() == 1 && platform::read_file(aside[0]) == bytes,
                "the unreadable save is kept aside whole");
  fuzz::require(save::kakikomi_kinsi.empty(), "the path is writable once the file is aside");

  // A save over a file that does not read is kept aside as well.
  fuzz::write_input(path, bytes.data(), bytes.size());
  save::save_syori("savefile/f.kvsm", "new");
  fuzz::require(save::load_syori("savefile/f.kvsm") == "new", "the new save reads");
  fuzz::require(kept(folder).size() == 2, "the file written over was kept aside first");
  return 0;
}
