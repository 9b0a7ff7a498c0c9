#pragma once

// Files and folders on the local disk. Paths are UTF-8 with "/" separators.
//
// Every write that creates or replaces a file goes through write_file_atomic: the bytes go to a
// temporary file in the same folder, are flushed to disk, and the temporary file is renamed over
// the old one. A crash or a full disk therefore leaves either the old file or the new one, never a
// damaged mix: the file is fsynced before the rename and the folder after it; on failure the old
// file stays byte for byte and the temporary file is removed. Appends stay in place (log lines
// and dumps; no byte-order mark unless the file is new). Text files get a UTF-8 byte-order mark
// when created, stripped again on read. Listings are sorted.
//
// Failures throw FileError whose message names the path and the system's reason.

#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace grotto::platform {

using Bytes = std::vector<std::uint8_t>;

class FileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The UTF-8 byte-order mark: written at the start of every text file we create.
inline constexpr std::string_view utf8_bom = "\xEF\xBB\xBF";

// All bytes of a file. Throws FileError when it is missing or unreadable.
Bytes read_file(const std::string& path);

// The text of a file with one leading UTF-8 byte-order mark removed. Throws like read_file.
std::string read_text(const std::string& path);

// Creates or replaces path with exactly these bytes, atomically (see above). The folder must
// exist. On failure the old file is unchanged and no temporary file is left behind.
void write_file_atomic(const std::string& path, std::span<const std::uint8_t> bytes);

// A byte-order mark followed by text, written atomically.
void write_text_atomic(const std::string& path, std::string_view text);

// Appends text in place; a file that does not exist yet (or is empty) starts with a byte-order
// mark, an existing one gets none.
void append_text(const std::string& path, std::string_view text);

bool is_file(const std::string& path);
bool is_folder(const std::string& path);

// Makes a folder and any missing parents. Throws FileError when that fails (a file in the way, no
// permission).
void make_folders(const std::string& path);

// Names (without folder) of the regular files directly in folder, sorted by name.
std::vector<std::string> list_files(const std::string& folder);

// Paths (folder + "/" + name) of the sub-folders directly in folder, sorted by name.
std::vector<std::string> list_folders(const std::string& folder);

// Every regular file below root, as paths relative to root with "/" separators, sorted.
std::vector<std::string> list_tree(const std::string& root);

// Folder holding the running executable (from /proc/self/exe); "." when it cannot be told.
std::string executable_folder();

// Test seam: makes the next atomic writes fail at one step, as a full disk or a failed rename
// would. nullopt (the default) turns it off.
enum class WriteStep { write, rename };
void inject_write_failure_for_tests(std::optional<WriteStep> step);

}  // namespace grotto::platform
