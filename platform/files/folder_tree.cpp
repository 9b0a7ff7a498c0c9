/*
 * Walks a folder tree with an explicit stack of pending folders instead of recursion, collecting
 * entries and, separately, a line for each thing that could not be read. Problems end up in the
 * listing's skipped lines, so one unreadable folder does not stop the walk. The folder count is
 * taken from the same walk, while the single-file time query shares only the wall-clock conversion
 * with it.
 */
#include "platform/files/folder_tree.hpp"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <set>
#include <system_error>
#include <utility>

namespace grotto::platform {

namespace fs = std::filesystem;

namespace {

// The local wall-clock reading of a file time, in milliseconds (timegm of the local broken-down
// time gives the wall clock's own count, with no zone in it).
std::int64_t wall_ms(const struct timespec& t) {
  std::tm local{};
  const std::time_t seconds = t.tv_sec;
  if (!::localtime_r(&seconds, &local)) return static_cast<std::int64_t>(seconds) * 1000;
  // In a zone two hours ahead of UTC, the instant 0 reads 02:00 locally and gives 7200000.
  return static_cast<std::int64_t>(::timegm(&local)) * 1000 + t.tv_nsec / 1000000;
}

// Can report a link only for a mode from lstat, since stat looks through links.
EntryKind kind_of(mode_t mode) {
  if (S_ISLNK(mode)) return EntryKind::link;
  if (S_ISDIR(mode)) return EntryKind::folder;
  if (S_ISREG(mode)) return EntryKind::file;
  return EntryKind::other;
}

std::string joined(const std::string& folder, const std::string& name) {
  return folder.empty() ? name : folder + "/" + name;
}

}  // namespace

TreeListing list_folder_tree(const std::string& root) {
  TreeListing out;
  const std::string base = root.empty() ? std::string(".") : root;
  struct stat st {};
  // stat follows links, so a root that is itself a link to a folder is walked.
  if (::stat(base.c_str(), &st) != 0) {
    out.skipped.push_back(base + ": " + std::strerror(errno));
    return out;
  }
  if (!S_ISDIR(st.st_mode)) {
    out.skipped.push_back(base + ": not a folder");
    return out;
  }
  // Folders entered, by device and inode: a folder met again is listed but not entered.
  std::set<std::pair<dev_t, ino_t>> entered{{st.st_dev, st.st_ino}};
  // The empty string stands for the root itself, which keeps the root's name out of the entry
  // paths.
  std::vector<std::string> pending{""};  // folders to read, relative to the root
  while (!pending.empty()) {
    const std::string folder = std::move(pending.back());
    pending.pop_back();
    const fs::path where = folder.empty() ? fs::path(base) : fs::path(base) / folder;
    std::error_code ec;
    fs::directory_iterator it(where, ec);
    if (ec) {
      out.skipped.push_back(where.string() + ": " + ec.message());
      continue;
    }
    // On an error, increment sets ec and turns the iterator into the end, so the loop stops and
    // the entries found so far are kept.
    for (; it != fs::directory_iterator(); it.increment(ec)) {
      const std::string name = it->path().filename().string();
      const std::string path = joined(folder, name);
      struct stat entry {};
      if (::lstat(it->path().c_str(), &entry) != 0) {
        out.skipped.push_back(it->path().string() + ": " + std::strerror(errno));
        continue;
      }
      const EntryKind kind = kind_of(entry.st_mode);
      out.entries.push_back({path, kind, wall_ms(entry.st_mtim)});
      // The insert runs only for folders and succeeds only the first time a device and inode pair
      // is seen, which prevents endless cycles.
      if (kind == EntryKind::folder && entered.insert({entry.st_dev, entry.st_ino}).second)
        pending.push_back(path);
    }
    if (ec) out.skipped.push_back(where.string() + ": " + ec.message());
  }
  // The stack and the file system decide the order of discovery, so sorting is what makes the
  // result repeatable.
  std::sort(out.entries.begin(), out.entries.end(),
            [](const TreeEntry& a, const TreeEntry& b) { return a.path < b.path; });
  return out;
}

std::optional<std::int64_t> last_write_ms(const std::string& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return std::nullopt;
  return wall_ms(st.st_mtim);
}

int count_folders_below(const std::string& root) {
  int n = 0;
  // A folder met again under another path is still an entry, so it counts again.
  for (const TreeEntry& e : list_folder_tree(root).entries)
    if (e.kind == EntryKind::folder) ++n;
  return n;
}

}  // namespace grotto::platform
