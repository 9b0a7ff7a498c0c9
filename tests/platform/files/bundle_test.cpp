// Bundles: the position-keyed cipher stream and the zip container read through it.

#include <gtest/gtest.h>

#include <numeric>

#include "platform/files/bundle.hpp"
#include "tests/platform/files/hex.hpp"
#include "tests/platform/files/temp_folder.hpp"

namespace grotto::platform {
namespace {

using testing::hex;

using testing::TempFolder;

// The known key and key stream below were computed with this password, so changing it means
// computing them anew.
constexpr std::string_view password = "fixture_password_ab";

Bytes bytes_of(std::string_view s) {
  return Bytes(s.begin(), s.end());
}

// Bytes that do not compress, so the archive is as long as its entries.
Bytes noise_bytes(std::size_t n) {
  Bytes b(n);
  // A fixed seed makes each call return the same bytes, which lets tests build the entries again
  // and compare them with what was read.
  std::uint32_t x = 12345;
  for (auto& byte : b) {
    x = x * 1664525u + 1013904223u;
    // The top byte is taken because the low bits of such a generator repeat after short periods.
    byte = static_cast<std::uint8_t>(x >> 24);
  }
  return b;
}

// Listed out of name order on purpose, with a non-ASCII name, an empty entry and one spanning many
// cipher blocks.
std::vector<std::pair<std::string, Bytes>> fixture_entries() {
  return {
      {"assets/editor/resources/asset/text/b.txt", bytes_of("text b")},
      {"assets/editor/resources/asset/pic/a.png", noise_bytes(5000)},
      {"assets/editor/resources/asset/pic/日本語.png", bytes_of("kana name")},
      {"assets/editor/resources/asset/db/empty.txt", {}},
  };
}

// Expected values from Python's hashlib and the openssl command-line tool.
TEST(BundleCipher, KeyAndKeyStreamKnownAnswers) {
  // The bundle's name goes into the key along with the password, so the same password gives each
  // bundle a different key.
  Block16 key = bundle_key(password, "pic");
  EXPECT_EQ(hex(key), "90d6f82db1d9a26b1bce988df99f8b46");
  Aes128Ecb cipher(key);
  Bytes stream(32, 0);
  // Applied to zero bytes, the cipher leaves the bare key stream in the buffer, here two blocks of
  // 16.
  apply_bundle_keystream(cipher, 0, stream);
  EXPECT_EQ(hex(stream), "f7989c6e199bddcb6af2990e18a13da58adaad87aaeeca29ae7122b463d9def0");
  // The same bytes one at a time, from their own positions.
  for (std::uint64_t p = 0; p < 32; ++p) {
    Bytes one(1, 0);
    apply_bundle_keystream(cipher, p, one);
    EXPECT_EQ(one[0], stream[p]) << "position " << p;
  }
}

TEST(BundleStream, RandomAccessEqualsSequentialRead) {
  TempFolder dir;
  std::string path = dir / "pic";
  pack_bundle(path, fixture_entries(), password, "pic");
  BundleStream stream(path, bundle_key(password, "pic"));
  Bytes whole(stream.size());
  ASSERT_EQ(stream.read_at(0, whole), whole.size());
  // Makes sure that the longest read meant to stay inside, 17 + 4095 = 4112, does not reach the
  // end.
  ASSERT_GT(whole.size(), 5000u);

  struct Read {
    std::uint64_t at;
    std::size_t size;
  };
  const std::uint64_t end = whole.size();
  // The reads are placed around the 16-byte blocks: {15, 2} crosses from one block to the next,
  // {16, 16} is exactly one block, and {7, 40} begins and ends in the middle of one. The last two
  // test the end, where 3 bytes and then none are left.
  for (Read r : {Read{0, 1}, Read{15, 2}, Read{16, 16}, Read{7, 40}, Read{31, 1}, Read{17, 4095},
                 Read{1000, 70000}, Read{end - 3, 10}, Read{end, 5}}) {
    Bytes part(r.size);
    std::size_t got = stream.read_at(r.at, part);
    // A read that passes the end is cut short and returns the smaller count; it is no error.
    std::size_t expect = r.at >= end ? 0 : std::min<std::uint64_t>(r.size, end - r.at);
    ASSERT_EQ(got, expect) << "at " << r.at;
    EXPECT_TRUE(std::equal(part.begin(), part.begin() + static_cast<std::ptrdiff_t>(got),
                           whole.begin() + static_cast<std::ptrdiff_t>(r.at)))
        << "at " << r.at << " size " << r.size;
  }
}

TEST(Bundle, PackedEntriesReadBackInNameOrder) {
  TempFolder dir;
  std::string path = dir / "text";
  pack_bundle(path, fixture_entries(), password, "text");
  auto bundle = Bundle::open(path, password, "text");
  EXPECT_EQ(bundle->names(), (std::vector<std::string>{
                                 "assets/editor/resources/asset/db/empty.txt",
                                 "assets/editor/resources/asset/pic/a.png",
                                 "assets/editor/resources/asset/pic/日本語.png",
                                 "assets/editor/resources/asset/text/b.txt",
                             }));
  for (const auto& [name, bytes] : fixture_entries()) EXPECT_EQ(bundle->read(name), bytes) << name;
  EXPECT_THROW(bundle->read("assets/editor/resources/asset/pic/missing.png"), BundleError);
}

// The packed bytes may depend only on the entries, the password and the bundle name, and not on
// the order in which the entries are handed over.
TEST(Bundle, RebuildGivesTheSameBytes) {
  TempFolder dir;
  auto entries = fixture_entries();
  // Both packs use the name "db", as another name would change the key and with it each file's
  // bytes; the file names "one" and "two" play no part.
  pack_bundle(dir / "one", entries, password, "db");
  std::reverse(entries.begin(), entries.end());
  pack_bundle(dir / "two", entries, password, "db");
  EXPECT_EQ(read_file(dir / "one"), read_file(dir / "two"));
}

TEST(Bundle, OpenFailuresThrowWithoutThePassword) {
  TempFolder dir;
  std::string path = dir / "pic";
  pack_bundle(path, fixture_entries(), password, "pic");
  struct Case {
    const char* what;
    std::string path;
    std::string_view password;
    std::string_view name;
  };
  // "Wrong salt" opens the pic file under the name "db", which derives another key although the
  // password is right.
  for (const Case& c : {Case{"wrong password", path, "another_password_xy", "pic"},
                        Case{"wrong salt", path, password, "db"},
                        Case{"missing file", dir / "sound", password, "sound"},
                        Case{"a folder", dir.path(), password, "pic"}}) {
    try {
      Bundle::open(c.path, c.password, c.name);
      ADD_FAILURE() << c.what << ": no exception";
    } catch (const BundleError& e) {
      std::string message = e.what();
      EXPECT_NE(message.find(c.path), std::string::npos) << c.what << ": " << message;
      // Error texts can end up in logs, so they name the path but must not contain the password.
      EXPECT_EQ(message.find(c.password), std::string::npos) << c.what << ": " << message;
    }
  }
  EXPECT_THROW(Bundle::open_plain(path), BundleError);  // enciphered, so no plain zip
}

TEST(Bundle, DamagedEntryIsReportedOnRead) {
  TempFolder dir;
  std::string path = dir / "pic";
  Bytes payload = noise_bytes(3000);
  pack_bundle(path, {{"x.bin", payload}}, password, "pic");
  // Flip one enciphered byte inside the entry's data (after its 30-byte local header + name).
  Bytes file = read_file(path);
  // The noise payload does not shrink, so 100 bytes past the header and the 5-byte name is still
  // well inside the 3000 bytes of data.
  file[30 + 5 + 100] ^= 0x40;
  write_file_atomic(path, file);
  // Opening still works, since the zip directory at the end of the file is untouched; the damage
  // shows when the entry is read.
  auto bundle = Bundle::open(path, password, "pic");
  EXPECT_THROW(bundle->read("x.bin"), BundleError);
}

// A zip of one stored entry "x.bin" holding `data`, whose central directory claims an
// uncompressed size of `claimed` bytes through a zip64 extra field.
Bytes zip_claiming_size(const Bytes& data, std::uint64_t claimed) {
  Bytes out;
  // Appends the low `size` bytes of the value in little-endian order, as zip requires: 0x04034b50
  // becomes 50 4b 03 04.
  auto put = [&](std::uint64_t value, int size) {
    for (int i = 0; i < size; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
  };
  const std::string name = "x.bin";
  std::uint32_t crc = 0xFFFFFFFFu;  // CRC-32 of the data
  for (std::uint8_t byte : data) {
    crc ^= byte;
    // Subtracting the low bit from zero gives a mask of all ones or all zeros, so the polynomial
    // is mixed in only when that bit was set.
    for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
  }
  crc ^= 0xFFFFFFFFu;
  put(0x04034b50, 4), put(45, 2), put(0, 2), put(0, 2), put(0, 2), put(0x2821, 2);
  // The local header gives the true size twice, as a stored entry is as long packed as unpacked;
  // only the directory makes the false claim.
  put(crc, 4), put(data.size(), 4), put(data.size(), 4), put(name.size(), 2), put(0, 2);
  out.insert(out.end(), name.begin(), name.end());
  out.insert(out.end(), data.begin(), data.end());
  const std::size_t directory = out.size();
  put(0x02014b50, 4), put(0x031e, 2), put(45, 2), put(0, 2), put(0, 2), put(0, 2), put(0x2821, 2);
  // 0xFFFFFFFF in the uncompressed size sends the reader to the zip64 field, whose 12 bytes are a
  // 2-byte id, a 2-byte length and the 8-byte size.
  put(crc, 4), put(data.size(), 4), put(0xFFFFFFFFu, 4), put(name.size(), 2), put(12, 2);
  put(0, 2), put(0, 2), put(0, 2), put(0, 4), put(0, 4);
  out.insert(out.end(), name.begin(), name.end());
  put(0x0001, 2), put(8, 2), put(claimed, 8);  // zip64: the uncompressed size
  const std::size_t directory_size = out.size() - directory;
  // The end record points back to the directory by size and offset, which is why both were noted
  // on the way.
  put(0x06054b50, 4), put(0, 2), put(0, 2), put(1, 2), put(1, 2);
  put(directory_size, 4), put(directory, 4), put(0, 2);
  return out;
}

// A damaged directory may claim any size for an entry: reading it must fail as damaged, not
// first reserve what the directory claims (here 2 TB).
TEST(Bundle, EntryClaimingAHugeSizeIsReportedWithoutAllocatingIt) {
  TempFolder dir;
  std::string path = dir / "db";
  // The shift needs a 64-bit operand, as 1 << 41 does not fit an int.
  Bytes file = zip_claiming_size(bytes_of("twelve bytes"), std::uint64_t{1} << 41);
  Aes128Ecb cipher(bundle_key(password, "db"));
  // pack_bundle writes true sizes, so this archive is built by hand and enciphered from position 0
  // for Bundle::open to read.
  apply_bundle_keystream(cipher, 0, file);
  write_file_atomic(path, file);
  auto bundle = Bundle::open(path, password, "db");
  // The false size must not stop the opening: the names are still listed and only the read fails.
  ASSERT_EQ(bundle->names(), std::vector<std::string>{"x.bin"});
  EXPECT_THROW(bundle->read("x.bin"), BundleError);
}

}  // namespace
}  // namespace grotto::platform
