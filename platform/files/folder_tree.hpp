#pragma once

// The whole tree below a folder: every entry at every depth with its kind and last write time,
// for screens that browse the data folder. Symbolic links are listed as links and never
// followed, and a folder met again (a bind mount of an ancestor) is not entered twice, so the
// walk always ends. Names are the file system's bytes, which need not be UTF-8.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace grotto::platform {

enum class EntryKind { file, folder, link, other };

struct TreeEntry {
  std::string path;  // relative to the root, "/" separators
  EntryKind kind = EntryKind::file;
  // Last write time of the entry itself (a link's own): milliseconds from 1970-01-01 00:00 of
  // the local wall clock, as platform::from_wall_ms reads them.
  std::int64_t write_ms = 0;
};

struct TreeListing {
  std::vector<TreeEntry> entries;  // sorted by path
  // One line per entry left out (no permission, vanished meanwhile, a folder that cannot be
  // read): the path and the system's reason.
  std::vector<std::string> skipped;
};

// Every entry below root (not root itself). An entry that cannot be read is left out with a
// line in skipped; a folder that cannot be opened is listed, its content left out with a line.
// A root that is not a readable folder gives no entries and one line.
TreeListing list_folder_tree(const std::string& root);

// The last write time of one file or folder (a link's target), in the milliseconds of
// TreeEntry::write_ms; nothing when it cannot be read.
std::optional<std::int64_t> last_write_ms(const std::string& path);

// The folders at any depth below root (root not counted; links not followed); 0 for a root
// that is not a readable folder.
int count_folders_below(const std::string& root);

}  // namespace grotto::platform
