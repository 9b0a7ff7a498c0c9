#pragma once

// AES-128 and SHA-1 over OpenSSL's libcrypto: AES-128-CBC with PKCS#7 (a fresh EVP context per
// call), AES-128-ECB block encryption for key streams, SHA-1, and PBKDF1-SHA-1 written over SHA-1
// (any salt length). Keys never appear in messages.

#include <array>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace grotto::platform {

class CipherError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

using Block16 = std::array<std::uint8_t, 16>;

// AES-128-CBC with PKCS#7 padding. Each call runs a fresh OpenSSL context over the whole input,
// so an object may be shared by every caller.
class Aes128Cbc {
 public:
  Aes128Cbc(const Block16& key, const Block16& iv) : key_(key), iv_(iv) {}

  // Always a multiple of 16 bytes and longer than the input (an empty input gives 16 bytes).
  std::vector<std::uint8_t> encrypt(std::span<const std::uint8_t> plain) const;

  // Throws CipherError when the length is not a positive multiple of 16 or the padding is bad.
  std::vector<std::uint8_t> decrypt(std::span<const std::uint8_t> cipher) const;

 private:
  Block16 key_;
  Block16 iv_;
};

// AES-128 block encryption in ECB mode without padding: the key-stream generator of the bundle
// stream. Holds one OpenSSL context; not for use from two threads at once.
class Aes128Ecb {
 public:
  explicit Aes128Ecb(const Block16& key);
  ~Aes128Ecb();
  Aes128Ecb(const Aes128Ecb&) = delete;
  Aes128Ecb& operator=(const Aes128Ecb&) = delete;

  // Encrypts whole blocks; in and out may be the same buffer. Sizes must be equal multiples of 16.
  void encrypt_blocks(std::span<const std::uint8_t> in, std::span<std::uint8_t> out);

 private:
  void* ctx_;  // EVP_CIPHER_CTX
};

std::array<std::uint8_t, 20> sha1(std::span<const std::uint8_t> data);

// PBKDF1 (RFC 8018) with SHA-1: T1 = SHA-1(password || salt), Ti = SHA-1(Ti-1), result the first
// length bytes of T_iterations. length is at most 20. The salt may have any length (OpenSSL's
// EVP_BytesToKey would want exactly 8 bytes).
std::vector<std::uint8_t> pbkdf1_sha1(std::string_view password, std::span<const std::uint8_t> salt,
                                      int iterations, std::size_t length);

}  // namespace grotto::platform
