/*
 * Reads and writes zip archives that are enciphered as a whole with an AES counter keystream. When
 * reading, libzip calls stream_source_callback, which gets its bytes from BundleStream::read_at;
 * that deciphers just the range asked for, so seeking to an entry does not mean deciphering
 * everything before it. Packing builds the zip in memory, enciphers it from position 0 and writes
 * it out. Both directions derive the key with bundle_key, so password and bundle name must match
 * between them. Bundle::open_plain leaves out the cipher but gives the same kind of Bundle.
 */
#include "platform/files/bundle.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zip.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace grotto::platform {

namespace {

// Part of the bundle format: another count gives other keys, and bundles already packed would no
// longer open.
constexpr int key_iterations = 100;
// Counter blocks enciphered per OpenSSL call: large enough to amortise the call.
constexpr std::size_t keystream_chunk_blocks = 4096;

std::string zip_message(zip_error_t* error) {
  std::string text = zip_error_strerror(error);
  return text;
}

}  // namespace

// The bundle name is the salt, so one password gives a different key for each name. A bundle
// packed under one name cannot be opened under another, even if its file is renamed to suit.
Block16 bundle_key(std::string_view password, std::string_view name) {
  auto salt = std::span(reinterpret_cast<const std::uint8_t*>(name.data()), name.size());
  std::vector<std::uint8_t> derived = pbkdf1_sha1(password, salt, key_iterations, 16);
  Block16 key{};
  std::copy(derived.begin(), derived.end(), key.begin());
  return key;
}

// XORs data with the keystream that belongs to its place in the file, so the same call enciphers
// and deciphers. The position must be the absolute file offset of data's first byte; any split of
// a range into calls then gives the same result as one call.
void apply_bundle_keystream(Aes128Ecb& cipher, std::uint64_t position,
                            std::span<std::uint8_t> data) {
  if (data.empty()) return;
  std::uint64_t first_block = position / 16;
  // The last block is inclusive: 30 bytes at position 20 end at byte 49, so blocks 1 to 3 are
  // needed. The subtraction relies on the empty case having returned already.
  std::uint64_t last_block = (position + data.size() - 1) / 16;
  std::vector<std::uint8_t> stream(
      std::min<std::uint64_t>(last_block - first_block + 1, keystream_chunk_blocks) * 16);
  std::size_t done = 0;  // bytes of data already deciphered
  for (std::uint64_t block = first_block; block <= last_block;) {
    std::uint64_t count = std::min<std::uint64_t>(last_block - block + 1, keystream_chunk_blocks);
    std::span<std::uint8_t> run(stream.data(), count * 16);
    std::fill(run.begin(), run.end(), 0);
    for (std::uint64_t i = 0; i < count; ++i) {
      // Counters start at 1, so block 0 of the file uses counter 1. The value fills the first 8
      // bytes of the block, lowest byte first, and the other 8 stay zero; both choices are part of
      // the bundle format.
      std::uint64_t counter = block + i + 1;
      for (int byte = 0; byte < 8; ++byte) {
        run[i * 16 + byte] = static_cast<std::uint8_t>(counter >> (8 * byte));
      }
    }
    cipher.encrypt_blocks(run, run);
    // Offset of the first wanted byte inside this run.
    std::size_t skip = block == first_block ? position % 16 : 0;
    std::size_t take = std::min(run.size() - skip, data.size() - done);
    for (std::size_t i = 0; i < take; ++i) data[done + i] ^= run[skip + i];
    done += take;
    block += count;
  }
}

BundleStream::BundleStream(const std::string& path, const Block16& key)
    : path_(path), cipher_(key) {
  fd_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  struct stat info {};
  if (fd_ < 0 || ::fstat(fd_, &info) != 0 || !S_ISREG(info.st_mode)) {
    int err = errno;
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    throw BundleError("cannot open bundle " + path + ": " +
                      (err ? std::strerror(err) : "not a file"));
  }
  size_ = static_cast<std::uint64_t>(info.st_size);
}

BundleStream::~BundleStream() {
  if (fd_ >= 0) ::close(fd_);
}

// Reads and deciphers up to out.size() bytes at position, without a file cursor of its own. The
// count is smaller only when the file ends first, and 0 at or past the end; read errors throw.
std::size_t BundleStream::read_at(std::uint64_t position, std::span<std::uint8_t> out) {
  if (position >= size_ || out.empty()) return 0;
  std::size_t want =
      static_cast<std::size_t>(std::min<std::uint64_t>(out.size(), size_ - position));
  std::size_t got = 0;
  while (got < want) {
    ssize_t n = ::pread(fd_, out.data() + got, want - got, static_cast<off_t>(position + got));
    // A signal can interrupt the call before it moves any bytes; the same range is then asked for
    // again.
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) throw BundleError("cannot read bundle " + path_ + ": " + std::strerror(errno));
    if (n == 0) break;
    got += static_cast<std::size_t>(n);
  }
  // Runs once after the loop, over the bytes really read, so no byte meets the keystream twice.
  apply_bundle_keystream(cipher_, position, out.first(got));
  return got;
}

namespace {

// libzip source over a BundleStream: seekable and read-only.
struct StreamSource {
  std::unique_ptr<BundleStream> stream;
  std::uint64_t offset = 0;
  zip_error_t error{};
};

// Answers libzip's source commands from the StreamSource in state. Failures are stored in
// source->error and signalled by -1; libzip then fetches the details with ZIP_SOURCE_ERROR.
zip_int64_t stream_source_callback(void* state, void* data, zip_uint64_t length,
                                   zip_source_cmd_t command) {
  auto* source = static_cast<StreamSource*>(state);
  switch (command) {
    case ZIP_SOURCE_OPEN:
      source->offset = 0;
      return 0;
    case ZIP_SOURCE_READ: {
      // read_at reports failure by throwing, and an exception must not travel through libzip's C
      // frames, so it becomes an error code here.
      try {
        std::size_t n =
            source->stream->read_at(source->offset, {static_cast<std::uint8_t*>(data), length});
        source->offset += n;
        return static_cast<zip_int64_t>(n);
      } catch (const std::exception&) {
        zip_error_set(&source->error, ZIP_ER_READ, EIO);
        return -1;
      }
    }
    case ZIP_SOURCE_CLOSE:
      return 0;
    case ZIP_SOURCE_STAT: {
      auto* st = static_cast<zip_stat_t*>(data);
      zip_stat_init(st);
      st->size = source->stream->size();
      st->valid |= ZIP_STAT_SIZE;
      return sizeof(zip_stat_t);
    }
    case ZIP_SOURCE_ERROR:
      return zip_error_to_data(&source->error, data, length);
    case ZIP_SOURCE_FREE:
      // Last command for this source: the state that Bundle::open released to libzip is deleted
      // here and must not be used afterwards.
      zip_error_fini(&source->error);
      delete source;
      return 0;
    case ZIP_SOURCE_SEEK: {
      // libzip works out the target from the start, current or end position and refuses one
      // outside the file; offset then keeps its old value.
      zip_int64_t at = zip_source_seek_compute_offset(source->offset, source->stream->size(), data,
                                                      length, &source->error);
      if (at < 0) return -1;
      source->offset = static_cast<std::uint64_t>(at);
      return 0;
    }
    case ZIP_SOURCE_TELL:
      return static_cast<zip_int64_t>(source->offset);
    case ZIP_SOURCE_SUPPORTS:
      return zip_source_make_command_bitmap(
          ZIP_SOURCE_OPEN, ZIP_SOURCE_READ, ZIP_SOURCE_CLOSE, ZIP_SOURCE_STAT, ZIP_SOURCE_ERROR,
          ZIP_SOURCE_FREE, ZIP_SOURCE_SEEK, ZIP_SOURCE_TELL, ZIP_SOURCE_SUPPORTS, -1);
    default:
      zip_error_set(&source->error, ZIP_ER_OPNOTSUPP, 0);
      return -1;
  }
}

}  // namespace

std::unique_ptr<Bundle> Bundle::open(const std::string& path, std::string_view password,
                                     std::string_view name) {
  auto state = std::make_unique<StreamSource>();
  state->stream = std::make_unique<BundleStream>(path, bundle_key(password, name));
  zip_error_init(&state->error);
  zip_error_t error;
  zip_error_init(&error);
  zip_source_t* source = zip_source_function_create(stream_source_callback, state.get(), &error);
  if (!source) {
    // No source exists yet, so ZIP_SOURCE_FREE will not run: the error is finished by hand and the
    // unique_ptr still deletes state.
    zip_error_fini(&state->error);
    std::string message = zip_message(&error);
    zip_error_fini(&error);
    throw BundleError("cannot read bundle " + path + ": " + message);
  }
  state.release();  // the source owns it now and frees it with ZIP_SOURCE_FREE
  zip_t* archive = zip_open_from_source(source, ZIP_RDONLY, &error);
  if (!archive) {
    // A failed open leaves the source with the caller; after a successful one the archive owns it.
    zip_source_free(source);  // also frees state
    std::string message = zip_message(&error);
    zip_error_fini(&error);
    throw BundleError("cannot open bundle " + path +
                      " (wrong password or damaged file): " + message);
  }
  zip_error_fini(&error);
  std::unique_ptr<Bundle> bundle(new Bundle);
  bundle->path_ = path;
  bundle->archive_ = archive;
  bundle->index();
  return bundle;
}

std::unique_ptr<Bundle> Bundle::open_plain(const std::string& path) {
  int code = 0;
  zip_t* archive = zip_open(path.c_str(), ZIP_RDONLY, &code);
  if (!archive) {
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    std::string message = zip_message(&error);
    zip_error_fini(&error);
    throw BundleError("cannot open bundle " + path + ": " + message);
  }
  std::unique_ptr<Bundle> bundle(new Bundle);
  bundle->path_ = path;
  bundle->archive_ = archive;
  bundle->index();
  return bundle;
}

Bundle::~Bundle() {
  // Closes the archive without writing anything back.
  if (archive_) zip_discard(static_cast<zip_t*>(archive_));
}

void Bundle::index() {
  auto* archive = static_cast<zip_t*>(archive_);
  zip_int64_t count = zip_get_num_entries(archive, 0);
  for (zip_int64_t i = 0; i < count; ++i) {
    // Entries without a name are left out, so a position in names_ need not equal the zip index.
    const char* entry = zip_get_name(archive, static_cast<zip_uint64_t>(i), 0);
    if (entry) names_.emplace_back(entry);
  }
}

Bytes Bundle::read(const std::string& name) const {
  auto* archive = static_cast<zip_t*>(archive_);
  zip_stat_t st;
  zip_stat_init(&st);
  if (zip_stat(archive, name.c_str(), 0, &st) != 0 || !(st.valid & ZIP_STAT_SIZE)) {
    throw BundleError("bundle " + path_ + " holds no " + name);
  }
  zip_file_t* file = zip_fopen_index(archive, st.index, 0);
  if (!file) {
    throw BundleError("cannot read " + name + " in bundle " + path_ + ": " + zip_strerror(archive));
  }
  // The directory's size is not trusted for the allocation (a damaged one may claim terabytes):
  // the buffer grows, doubling, with the bytes the entry really gives.
  constexpr zip_uint64_t first_chunk = 64 * 1024;
  Bytes bytes;
  zip_uint64_t got = 0;
  while (got < st.size) {
    // Grows only when the buffer is full: an entry of 200 KiB goes through 64, 128 and then 200
    // KiB, as the last step is capped at st.size. An empty entry skips the loop.
    if (got == bytes.size()) {
      bytes.resize(static_cast<std::size_t>(
          std::min<zip_uint64_t>(st.size, std::max<zip_uint64_t>(2 * got, first_chunk))));
    }
    zip_int64_t n = zip_fread(file, bytes.data() + got, bytes.size() - got);
    if (n <= 0) break;
    got += static_cast<zip_uint64_t>(n);
  }
  // libzip checks the CRC when a read reaches the end, so one more read must give 0 bytes.
  std::uint8_t extra = 0;
  bool ok = got == st.size && zip_fread(file, &extra, 1) == 0;
  // The close stands left of && so that it runs even when ok is already false.
  ok = zip_fclose(file) == 0 && ok;
  if (!ok) throw BundleError("entry " + name + " in bundle " + path_ + " is damaged");
  return bytes;
}

void pack_bundle(const std::string& path, std::vector<std::pair<std::string, Bytes>> entries,
                 std::string_view password, std::string_view name) {
  // Sorting by name makes the archive's order independent of the order in which the caller lists
  // the entries.
  std::sort(entries.begin(), entries.end(),
            [](const auto& a, const auto& b) { return a.first < b.first; });
  if (entries.empty()) {
    // libzip writes nothing for an archive without entries; an end-of-central-directory record
    // alone is the empty zip file.
    Bytes out = {'P', 'K', 5, 6};
    out.resize(22, 0);
    Aes128Ecb cipher(bundle_key(password, name));
    apply_bundle_keystream(cipher, 0, out);
    write_file_atomic(path, out);
    return;
  }
  zip_error_t error;
  zip_error_init(&error);
  zip_source_t* memory = zip_source_buffer_create(nullptr, 0, 0, &error);
  if (!memory) throw BundleError("cannot make bundle " + path + ": " + zip_message(&error));
  zip_source_keep(memory);  // the archive's bytes stay in it after zip_close
  auto release = [&] {
    zip_source_free(memory);
    zip_error_fini(&error);
  };
  zip_t* archive = zip_open_from_source(memory, ZIP_TRUNCATE, &error);
  if (!archive) {
    std::string message = zip_message(&error);
    release();
    throw BundleError("cannot make bundle " + path + ": " + message);
  }
  auto abandon = [&](const std::string& what) {
    // The text belongs to the archive, so it is copied before zip_discard frees it.
    std::string message = what + ": " + zip_strerror(archive);
    zip_discard(archive);
    release();
    throw BundleError("cannot make bundle " + path + ": " + message);
  };
  // 2000-01-01 00:00:00 in MS-DOS form: the same stamp whatever the clock and time zone.
  constexpr zip_uint16_t dos_time = 0;
  // Year since 1980, month and day are packed as 7, 4 and 5 bits: 20 << 9 | 1 << 5 | 1 is 10273.
  constexpr zip_uint16_t dos_date = ((2000 - 1980) << 9) | (1 << 5) | 1;
  for (const auto& [entry_name, bytes] : entries) {
    // The final 0 means libzip borrows the bytes without freeing them. They are read as late as
    // zip_close, so entries must stay unchanged until then.
    zip_source_t* data = zip_source_buffer(archive, bytes.data(), bytes.size(), 0);
    if (!data) abandon(entry_name);
    zip_int64_t index = zip_file_add(archive, entry_name.c_str(), data, ZIP_FL_ENC_UTF_8);
    if (index < 0) {
      // zip_file_add takes over the data source only on success; after a failure it is still ours
      // to free.
      zip_source_free(data);
      abandon(entry_name);
    }
    auto at = static_cast<zip_uint64_t>(index);
    if (zip_file_set_dostime(archive, at, dos_time, dos_date, 0) != 0 ||
        zip_file_set_external_attributes(archive, at, 0, ZIP_OPSYS_UNIX, 0100644u << 16) != 0) {
      abandon(entry_name);
    }
  }
  if (zip_close(archive) != 0) abandon("writing");

  Bytes out;
  zip_stat_t st;
  zip_stat_init(&st);
  // The finished zip is now in the memory source, kept alive by the extra reference. Its size is
  // needed first to make the buffer for a single read.
  if (zip_source_stat(memory, &st) != 0 || zip_source_open(memory) != 0) {
    release();
    throw BundleError("cannot make bundle " + path + ": cannot read the archive back");
  }
  out.resize(st.size);
  zip_int64_t n = zip_source_read(memory, out.data(), out.size());
  zip_source_close(memory);
  release();
  if (n < 0 || static_cast<zip_uint64_t>(n) != st.size) {
    throw BundleError("cannot make bundle " + path + ": short archive");
  }
  Aes128Ecb cipher(bundle_key(password, name));
  apply_bundle_keystream(cipher, 0, out);
  write_file_atomic(path, out);
}

}  // namespace grotto::platform
