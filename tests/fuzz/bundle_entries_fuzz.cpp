// The bundle container: a fuzzed zip archive, enciphered as the packer does, is opened through the
// bundle stream and every entry it lists is read; the same bytes opened as a plain zip (the
// Android form) likewise. A damaged bundle may only fail with BundleError.

#include <string>

#include "platform/files/asset_tree.hpp"
#include "platform/files/bundle.hpp"
#include "tests/fuzz/fuzz_support.hpp"

namespace {

// The bundle password of the fuzz runs (19 characters of a-z and _, like the setting).
constexpr std::string_view password = "fuzz_bundle_passwor";

void read_all(const std::string& path, bool enciphered) {
  using namespace grotto;
  std::unique_ptr<platform::Bundle> bundle;
  try {
    bundle = enciphered ? platform::Bundle::open(path, password, "db")
                        : platform::Bundle::open_plain(path);
  } catch (const platform::BundleError&) {
    return;
  }
  for (const std::string& name : bundle->names()) {
    (void)platform::split_asset_name(name);
    try {
      (void)bundle->read(name);
    } catch (const platform::BundleError&) {
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace grotto;
  fuzz::Scratch& scratch = fuzz::setup();
  static platform::Aes128Ecb cipher(platform::bundle_key(password, "db"));

  platform::Bytes plain(data, data + size);
  const std::string plain_path = scratch / "plain.zip";
  fuzz::write_input(plain_path, plain.data(), plain.size());
  read_all(plain_path, false);

  platform::Bytes enciphered = plain;
  platform::apply_bundle_keystream(cipher, 0, enciphered);
  const std::string bundle_path = scratch / "db";
  fuzz::write_input(bundle_path, enciphered.data(), enciphered.size());
  read_all(bundle_path, true);
  return 0;
}
