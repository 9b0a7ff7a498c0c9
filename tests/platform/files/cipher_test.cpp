// AES-128-CBC of the string cipher, SHA-1 and PBKDF1; expected values were computed with the
// openssl command-line tool and Python's hashlib.

#include <gtest/gtest.h>

#include <string>

#include "platform/files/crypto.hpp"
#include "tests/platform/files/hex.hpp"

namespace grotto::platform {
namespace {

using testing::hex;

// std::copy checks no length, so the text must not be longer than the block. A shorter one leaves
// the zeros of b{} at the end.
Block16 block_of(std::string_view s) {
  Block16 b{};
  std::copy(s.begin(), s.end(), b.begin());
  return b;
}

std::vector<std::uint8_t> bytes_of(std::string_view s) {
  return {s.begin(), s.end()};
}

// Shared by the tests below, key first and start block second. Both are fixed, so the same plain
// text gives the same bytes at each call and can be compared with a stored vector.
const Aes128Cbc cipher(block_of("0123456789abcdef"), block_of("fedcba9876543210"));

TEST(Aes128Cbc, KnownAnswer) {
  auto enciphered = cipher.encrypt(bytes_of("hello, grotto"));
  EXPECT_EQ(hex(enciphered), "9557ec67e7984f925935225938b06ee4");
  EXPECT_EQ(cipher.decrypt(enciphered), bytes_of("hello, grotto"));
}

TEST(Aes128Cbc, EmptyInputGivesOneBlockAndBack) {
  auto enciphered = cipher.encrypt({});
  EXPECT_EQ(hex(enciphered), "3c492cedd954cc383f3d3ee93e728484");
  EXPECT_TRUE(cipher.decrypt(enciphered).empty());
}

TEST(Aes128Cbc, WholeBlockInputGetsAFullPaddingBlock) {
  auto plain = bytes_of("sixteen bytes!!!");
  // Padding is added even when the text ends on a block border: 16 bytes of text and 16 of padding
  // make 32.
  EXPECT_EQ(cipher.encrypt(plain).size(), 32u);
  EXPECT_EQ(cipher.decrypt(cipher.encrypt(plain)), plain);
}

TEST(Aes128Cbc, DamagedCipherTextThrows) {
  auto enciphered = cipher.encrypt(bytes_of("hello, grotto"));
  auto flipped = enciphered;
  // The 13 bytes of text and their padding share one block, so a changed bit garbles both, and the
  // padding check fails.
  flipped.back() ^= 0x01;
  EXPECT_THROW(cipher.decrypt(flipped), CipherError);
  EXPECT_THROW(cipher.decrypt({}), CipherError);
  // 15 bytes are one short of a block.
  EXPECT_THROW(cipher.decrypt(std::span(enciphered).first(15)), CipherError);
  const Aes128Cbc other(block_of("another key 1234"), block_of("fedcba9876543210"));
  // A wrong key gives bad padding (or, rarely, garbage that happens to pad well).
  try {
    EXPECT_NE(other.decrypt(enciphered), bytes_of("hello, grotto"));
  } catch (const CipherError&) {
  }
}

TEST(Sha1, KnownAnswer) {
  EXPECT_EQ(hex(sha1(bytes_of("abc"))), "a9993e364706816aba3e25717850c26c9cd0d89d");
}

TEST(Pbkdf1, KnownAnswers) {
  auto salt = bytes_of("pic");
  EXPECT_EQ(hex(pbkdf1_sha1("fixture_password_ab", salt, 100, 16)),
            "90d6f82db1d9a26b1bce988df99f8b46");
  EXPECT_EQ(hex(pbkdf1_sha1("password", bytes_of("db"), 1, 16)),
            "e8256ea73e9cf8face6a55cee87e8c01");
  // PBKDF1 cuts its key from one SHA-1 digest of 20 bytes, so 21 is the first length that must be
  // refused.
  EXPECT_THROW(pbkdf1_sha1("p", salt, 100, 21), CipherError);
}

}  // namespace
}  // namespace grotto::platform
