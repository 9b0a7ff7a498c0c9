/*
 * Reads, writes and lists local files, turning system errors into FileError through fail or from
 * an error_code. Text functions sit on top of the byte functions: read_text strips the mark that
 * write_text_atomic puts in front. Replacing a file runs in a fixed order of temporary file,
 * flush, rename and folder flush, and a failure before the rename removes the temporary file. The
 * one piece of shared state is injected_failure, which write_file_atomic consults at two of its
 * steps.
 */
#include "platform/files/file_system.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace grotto::platform {

namespace fs = std::filesystem;

namespace {

// Stays set across writes until it is replaced or cleared with nullopt; there is no lock around
// it.
std::optional<WriteStep> injected_failure;

std::string reason(int err) {
  return std::strerror(err);
}

// Takes the error number as an argument so that callers can save errno before cleanup calls
// overwrite it.
[[noreturn]] void fail(const std::string& what, const std::string& path, int err) {
  throw FileError(what + " " + path + ": " + reason(err));
}

// Writes all of data to fd; false (errno set) on a short or failed write.
bool write_all(int fd, const std::uint8_t* data, std::size_t size) {
  while (size > 0) {
    ssize_t n = ::write(fd, data, size);
    if (n < 0) {
      // A signal arrived before any byte was written, so the same remaining range is tried again.
      if (errno == EINTR) continue;
      return false;
    }
    // A write may take only part of the data: if 60 of 100 bytes went out, the next round offers
    // the last 40.
    data += n;
    size -= static_cast<std::size_t>(n);
  }
  return true;
}

// Gives "a" for "a/b.txt", "." for "b.txt" and "/" for "/b.txt", so the result can always be
// opened as a folder.
std::string folder_of(const std::string& path) {
  auto slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

}  // namespace

void inject_write_failure_for_tests(std::optional<WriteStep> step) {
  injected_failure = step;
}

Bytes read_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  // Opening a folder as a stream can succeed on Linux, hence the separate folder test. ENOENT
  // stands in when errno holds nothing.
  if (!in || is_folder(path)) fail("cannot read", path, errno ? errno : ENOENT);
  Bytes bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) fail("cannot read", path, errno);
  return bytes;
}

std::string read_text(const std::string& path) {
  Bytes bytes = read_file(path);
  std::string text(bytes.begin(), bytes.end());
  if (text.starts_with(utf8_bom)) text.erase(0, utf8_bom.size());
  return text;
}

void write_file_atomic(const std::string& path, std::span<const std::uint8_t> bytes) {
  // Sharing the target's folder keeps both names on one file system, which rename needs. mkstemp
  // fills in the X characters in place, so temp then holds the real name.
  std::string temp = path + ".tmp-XXXXXX";
  int fd = ::mkstemp(temp.data());
  if (fd < 0) fail("cannot create a temporary file for", path, errno);

  // Only for failures while fd is still open. The caller's errno is passed by value, so close and
  // unlink cannot change the reported reason.
  auto abandon = [&](const std::string& what, int err) {
    ::close(fd);
    ::unlink(temp.c_str());
    fail(what, path, err);
  };
  if (injected_failure == WriteStep::write) abandon("cannot write", ENOSPC);
  if (!write_all(fd, bytes.data(), bytes.size())) abandon("cannot write", errno);
  // The data must reach the disk before the rename, or a crash could leave the new name on
  // incomplete content.
  if (::fsync(fd) != 0) abandon("cannot flush", errno);
  // mkstemp makes the file 0600; a replaced file should read like any other file we write.
  ::fchmod(fd, 0644);
  // The descriptor must not be closed a second time after a failed close, so this path does not
  // use abandon.
  if (::close(fd) != 0) {
    int err = errno;
    ::unlink(temp.c_str());
    fail("cannot close", path, err);
  }
  // An injected rename failure skips the real rename, so the old file stays and the cleanup below
  // runs.
  int err = injected_failure == WriteStep::rename ? EIO : 0;
  if (err == 0 && std::rename(temp.c_str(), path.c_str()) != 0) err = errno;
  if (err != 0) {
    ::unlink(temp.c_str());
    fail("cannot replace", path, err);
  }
  // Make the rename itself durable.
  int dir = ::open(folder_of(path).c_str(), O_RDONLY | O_DIRECTORY);
  // The new file is already in place here, so a folder that cannot be opened is not reported as a
  // failed write.
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
}

void write_text_atomic(const std::string& path, std::string_view text) {
  Bytes bytes;
  bytes.reserve(utf8_bom.size() + text.size());
  bytes.insert(bytes.end(), utf8_bom.begin(), utf8_bom.end());
  bytes.insert(bytes.end(), text.begin(), text.end());
  write_file_atomic(path, bytes);
}

void append_text(const std::string& path, std::string_view text) {
  int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) fail("cannot append to", path, errno);
  off_t end = ::lseek(fd, 0, SEEK_END);
  bool ok = true;
  // An end offset of 0 means the file is new or empty, the only case that gets the mark.
  if (end == 0) {
    ok = write_all(fd, reinterpret_cast<const std::uint8_t*>(utf8_bom.data()), utf8_bom.size());
  }
  ok = ok && write_all(fd, reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
  // Saved before close, which may change errno.
  int err = errno;
  ::close(fd);
  if (!ok) fail("cannot append to", path, err);
}

bool is_file(const std::string& path) {
  std::error_code ec;
  return fs::is_regular_file(fs::path(path), ec);
}

bool is_folder(const std::string& path) {
  std::error_code ec;
  return fs::is_directory(fs::path(path), ec);
}

void make_folders(const std::string& path) {
  std::error_code ec;
  fs::create_directories(fs::path(path), ec);
  // An existing folder is no error, so repeated calls succeed.
  if (ec || !is_folder(path)) {
    throw FileError("cannot make folder " + path + ": " +
                    (ec ? ec.message() : std::string("a file is in the way")));
  }
}

namespace {

// With full set, folder "data" and entry "a" give "data/a"; a folder already ending in "/" gets no
// second one.
std::vector<std::string> list_entries(const std::string& folder, bool folders, bool full) {
  std::vector<std::string> out;
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(fs::path(folder), ec)) {
    // Kept apart from ec so that an entry whose type cannot be read is passed over instead of
    // failing the listing.
    std::error_code type_ec;
    bool match = folders ? entry.is_directory(type_ec) : entry.is_regular_file(type_ec);
    if (!match) continue;
    std::string name = entry.path().filename().string();
    out.push_back(full ? folder + (folder.ends_with('/') ? "" : "/") + name : name);
  }
  if (ec) throw FileError("cannot list folder " + folder + ": " + ec.message());
  std::sort(out.begin(), out.end());
  return out;
}

}  // namespace

std::vector<std::string> list_files(const std::string& folder) {
  return list_entries(folder, false, false);
}

std::vector<std::string> list_folders(const std::string& folder) {
  return list_entries(folder, true, true);
}

std::vector<std::string> list_tree(const std::string& root) {
  std::vector<std::string> out;
  std::error_code ec;
  fs::path base = fs::path(root);
  // The iterator does not enter linked folders by default, though a link to a regular file passes
  // the test below and is listed.
  for (auto it = fs::recursive_directory_iterator(base, ec); !ec && it != fs::end(it);
       it.increment(ec)) {
    std::error_code type_ec;
    if (!it->is_regular_file(type_ec)) continue;
    // Works on the path text alone: below root "data", "data/a/b.txt" becomes "a/b.txt".
    out.push_back(it->path().lexically_relative(base).generic_string());
  }
  if (ec) throw FileError("cannot list tree " + root + ": " + ec.message());
  std::sort(out.begin(), out.end());
  return out;
}

std::string executable_folder() {
  std::error_code ec;
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (ec) return ".";
  return exe.parent_path().generic_string();
}

}  // namespace grotto::platform
