#pragma once

// Asset bundles: zip archives (libzip) whose every byte is enciphered by its position.
//
// Key: the first 16 bytes of PBKDF1-SHA-1, 100 iterations, over the bundle password with the
// bundle's name as salt. The byte at position p is XORed with byte (p mod 16) of
// AES-128-ECB(counter block), the counter block holding p div 16 + 1 as a 64-bit little-endian
// number followed by 8 zero bytes. The cipher is its own inverse, so the packer uses the same
// stream, and any offset can be read without reading what lies before it.
//
// BundleStream is seekable and deciphers whole runs of blocks. Bundle reads a libzip archive
// through the stream by a seekable source callback: a wrong password fails at open, and an
// entry's buffer grows with the bytes it really gives, never to the size its directory claims.
// pack_bundle writes sorted names with fixed MS-DOS time stamps, so rebuilding gives the same
// bytes.

#include <cstdint>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/files/crypto.hpp"
#include "platform/files/file_system.hpp"

namespace grotto::platform {

class BundleError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The bundle key for a password and a bundle name (the salt).
Block16 bundle_key(std::string_view password, std::string_view name);

// XORs data with the key stream for file positions [position, position + data.size()).
void apply_bundle_keystream(Aes128Ecb& cipher, std::uint64_t position,
                            std::span<std::uint8_t> data);

// A read-only, seekable view of a bundle file that deciphers each byte by its position.
class BundleStream {
 public:
  // Throws BundleError when the file cannot be opened.
  BundleStream(const std::string& path, const Block16& key);
  ~BundleStream();
  BundleStream(const BundleStream&) = delete;
  BundleStream& operator=(const BundleStream&) = delete;

  std::uint64_t size() const { return size_; }

  // Reads up to out.size() plain bytes at position; the count read (0 at or past the end).
  // Throws BundleError on a read error.
  std::size_t read_at(std::uint64_t position, std::span<std::uint8_t> out);

 private:
  int fd_ = -1;
  std::uint64_t size_ = 0;
  std::string path_;
  Aes128Ecb cipher_;
};

// An opened bundle. Entries are read on demand; the file stays open until the bundle is
// destroyed.
class Bundle {
 public:
  // An enciphered bundle (the desktop build). A missing file, a wrong password or a damaged file
  // throws BundleError; the message names the file, never the password.
  static std::unique_ptr<Bundle> open(const std::string& path, std::string_view password,
                                      std::string_view name);
  // A plain zip file (the Android build).
  static std::unique_ptr<Bundle> open_plain(const std::string& path);

  ~Bundle();
  Bundle(const Bundle&) = delete;
  Bundle& operator=(const Bundle&) = delete;

  const std::string& path() const { return path_; }

  // Entry names in archive order.
  const std::vector<std::string>& names() const { return names_; }

  // The bytes of one entry; throws BundleError when it is missing or damaged.
  Bytes read(const std::string& name) const;

 private:
  Bundle() = default;
  void index();

  std::string path_;
  void* archive_ = nullptr;  // zip_t
  std::vector<std::string> names_;
};

// Writes an enciphered bundle holding these entries (name, bytes), sorted by name, every entry
// stamped with the same fixed time, so the same input gives the same bytes. Written atomically.
// Throws BundleError (or FileError) on failure.
void pack_bundle(const std::string& path, std::vector<std::pair<std::string, Bytes>> entries,
                 std::string_view password, std::string_view name);

}  // namespace grotto::platform
