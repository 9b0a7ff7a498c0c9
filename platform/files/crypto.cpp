/*
 * Wraps libcrypto's EVP calls so that failures surface as CipherError and contexts are freed on
 * each way out. The CBC methods take a new context per call and leave key_ and iv_ untouched,
 * while Aes128Ecb sets up one context in its constructor and reuses it for each encrypt_blocks
 * call. PBKDF1 is built by feeding sha1 its own digest again and again.
 */
#include "platform/files/crypto.hpp"

#include <openssl/evp.h>
#include <openssl/sha.h>

#include <memory>

namespace grotto::platform {

namespace {

// Lets Ctx free its context on return and on throw alike, so the CBC methods need no cleanup of
// their own.
struct CtxFree {
  void operator()(EVP_CIPHER_CTX* ctx) const { EVP_CIPHER_CTX_free(ctx); }
};
using Ctx = std::unique_ptr<EVP_CIPHER_CTX, CtxFree>;

Ctx new_ctx() {
  Ctx ctx(EVP_CIPHER_CTX_new());
  if (!ctx) throw CipherError("cannot make a cipher context");
  return ctx;
}

}  // namespace

std::vector<std::uint8_t> Aes128Cbc::encrypt(std::span<const std::uint8_t> plain) const {
  Ctx ctx = new_ctx();
  if (EVP_EncryptInit_ex(ctx.get(), EVP_aes_128_cbc(), nullptr, key_.data(), iv_.data()) != 1) {
    throw CipherError("cannot start the cipher");
  }
  // Padding adds 1 to 16 bytes, so one extra block is enough room. For 16 bytes of input, the
  // update writes 16 and the final call another 16 of padding, filling all 32.
  std::vector<std::uint8_t> out(plain.size() + 16);
  int n = 0;
  int total = 0;
  if (EVP_EncryptUpdate(ctx.get(), out.data(), &n, plain.data(), static_cast<int>(plain.size())) !=
      1) {
    throw CipherError("cannot encipher");
  }
  total = n;
  if (EVP_EncryptFinal_ex(ctx.get(), out.data() + total, &n) != 1) {
    throw CipherError("cannot encipher");
  }
  out.resize(static_cast<std::size_t>(total + n));
  return out;
}

std::vector<std::uint8_t> Aes128Cbc::decrypt(std::span<const std::uint8_t> cipher) const {
  if (cipher.empty() || cipher.size() % 16 != 0) {
    throw CipherError("cipher text of " + std::to_string(cipher.size()) +
                      " bytes is not a whole number of blocks");
  }
  Ctx ctx = new_ctx();
  if (EVP_DecryptInit_ex(ctx.get(), EVP_aes_128_cbc(), nullptr, key_.data(), iv_.data()) != 1) {
    throw CipherError("cannot start the cipher");
  }
  // The update holds back the last block until the final call can check and strip its padding. For
  // 32 bytes of cipher text it writes 16; if the last block is all padding, the final call adds 0
  // and the result is 16 bytes.
  std::vector<std::uint8_t> out(cipher.size() + 16);
  int n = 0;
  if (EVP_DecryptUpdate(ctx.get(), out.data(), &n, cipher.data(),
                        static_cast<int>(cipher.size())) != 1) {
    throw CipherError("cannot decipher");
  }
  int total = n;
  if (EVP_DecryptFinal_ex(ctx.get(), out.data() + total, &n) != 1) {
    throw CipherError("bad padding: wrong key or damaged cipher text");
  }
  out.resize(static_cast<std::size_t>(total + n));
  return out;
}

Aes128Ecb::Aes128Ecb(const Block16& key) : ctx_(EVP_CIPHER_CTX_new()) {
  auto* ctx = static_cast<EVP_CIPHER_CTX*>(ctx_);
  if (!ctx || EVP_EncryptInit_ex(ctx, EVP_aes_128_ecb(), nullptr, key.data(), nullptr) != 1) {
    // The destructor does not run when a constructor throws, so the context is freed here; freeing
    // null does nothing.
    EVP_CIPHER_CTX_free(ctx);
    throw CipherError("cannot start the block cipher");
  }
  EVP_CIPHER_CTX_set_padding(ctx, 0);
}

Aes128Ecb::~Aes128Ecb() {
  EVP_CIPHER_CTX_free(static_cast<EVP_CIPHER_CTX*>(ctx_));
}

void Aes128Ecb::encrypt_blocks(std::span<const std::uint8_t> in, std::span<std::uint8_t> out) {
  // Whole blocks leave nothing buffered in the shared context, so no final call is needed and the
  // next call starts on a block boundary.
  if (in.size() != out.size() || in.size() % 16 != 0) {
    throw CipherError("block cipher input is not whole blocks");
  }
  int n = 0;
  if (EVP_EncryptUpdate(static_cast<EVP_CIPHER_CTX*>(ctx_), out.data(), &n, in.data(),
                        static_cast<int>(in.size())) != 1 ||
      static_cast<std::size_t>(n) != in.size()) {
    throw CipherError("cannot encipher blocks");
  }
}

std::array<std::uint8_t, 20> sha1(std::span<const std::uint8_t> data) {
  std::array<std::uint8_t, 20> digest{};
  unsigned int size = 0;
  if (EVP_Digest(data.data(), data.size(), digest.data(), &size, EVP_sha1(), nullptr) != 1 ||
      size != digest.size()) {
    throw CipherError("cannot hash");
  }
  return digest;
}

std::vector<std::uint8_t> pbkdf1_sha1(std::string_view password, std::span<const std::uint8_t> salt,
                                      int iterations, std::size_t length) {
  // A SHA-1 digest has 20 bytes, and PBKDF1 cannot stretch beyond one digest.
  if (length > 20 || iterations < 1) throw CipherError("PBKDF1 asked for an impossible key");
  std::vector<std::uint8_t> input(password.begin(), password.end());
  input.insert(input.end(), salt.begin(), salt.end());
  std::array<std::uint8_t, 20> t = sha1(input);
  // The hash above counts as the first iteration, so 100 iterations run this loop 99 times.
  for (int i = 1; i < iterations; ++i) t = sha1(t);
  return {t.begin(), t.begin() + static_cast<std::ptrdiff_t>(length)};
}

}  // namespace grotto::platform
