// The folder tree listing: every depth with kinds and write times, links listed and never
// followed (a link to an ancestor ends the walk), names that are not UTF-8, unreadable folders
// and a missing root reported per entry.
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <map>

#include "platform/files/folder_tree.hpp"
#include "tests/platform/files/temp_folder.hpp"

namespace grotto::platform {
namespace {

namespace fs = std::filesystem;
using testing::TempFolder;

// The temporary stream is closed at the end of its statement, before the time is set. A stream
// still open could write its byte later and move the time to now.
void touch(const std::string& path, std::time_t when) {
  std::ofstream(path) << "x";
  fs::last_write_time(path, std::chrono::file_clock::from_sys(
                                std::chrono::sys_seconds(std::chrono::seconds(when))));
}

// The local wall-clock reading of a time, as the listing gives it.
std::int64_t local_ms(std::time_t t) {
  // localtime_r splits the time into local clock fields and timegm reads those fields as if they
  // were UTC, so the result is shifted by the zone's offset. One hour east of UTC, t = 0 gives
  // 3600000.
  std::tm local{};
  ::localtime_r(&t, &local);
  return static_cast<std::int64_t>(::timegm(&local)) * 1000;
}

// Two entries with the same path would collapse into one here, so tests that care about the count
// look at l.entries itself. Indexing the map with a path that was not listed adds a default entry,
// hence the contains checks where presence is the question.
std::map<std::string, TreeEntry> by_path(const TreeListing& l) {
  std::map<std::string, TreeEntry> out;
  for (const TreeEntry& e : l.entries) out[e.path] = e;
  return out;
}

TEST(FolderTree, EveryDepthWithKindsAndWriteTimesSortedByPath) {
  TempFolder root;
  fs::create_directories(root / "a/b/c");
  const std::time_t t0 = 1704067200;  // 2024-01-01 00:00 UTC
  touch(root / "top.txt", t0);
  touch(root / "a/b/c/deep.btb", t0 + 5400);
  // Set only after the content of a/b exists, because making an entry in a folder renews that
  // folder's write time. The pipe made next goes into a and leaves a/b alone.
  fs::last_write_time(root / "a/b", std::chrono::file_clock::from_sys(
                                        std::chrono::sys_seconds(std::chrono::seconds(t0 + 60))));
  ::mkfifo((root / "a/pipe").c_str(), 0600);

  const TreeListing l = list_folder_tree(root.path());
  EXPECT_TRUE(l.skipped.empty());
  std::vector<std::string> paths;
  for (const TreeEntry& e : l.entries) paths.push_back(e.path);
  // Comparing whole vectors checks the order as well as the names.
  EXPECT_EQ(paths,
            (std::vector<std::string>{"a", "a/b", "a/b/c", "a/b/c/deep.btb", "a/pipe", "top.txt"}));
  auto m = by_path(l);
  EXPECT_EQ(m["a/b"].kind, EntryKind::folder);
  EXPECT_EQ(m["a/b/c/deep.btb"].kind, EntryKind::file);
  EXPECT_EQ(m["a/pipe"].kind, EntryKind::other);
  EXPECT_EQ(m["top.txt"].write_ms, local_ms(t0));
  EXPECT_EQ(m["a/b"].write_ms, local_ms(t0 + 60));
  // Both readings carry the same zone offset, which the subtraction removes: 5400 s are 5400000 ms
  // in any zone.
  EXPECT_EQ(m["a/b/c/deep.btb"].write_ms - m["top.txt"].write_ms, 5400 * 1000);
}

TEST(FolderTree, LinksAreListedNotFollowedSoALinkToAnAncestorEndsTheWalk) {
  TempFolder root;
  fs::create_directories(root / "a/b");
  touch(root / "a/b/f.txt", 1704067200);
  fs::create_directory_symlink("../..", root / "a/b/up");     // to the root
  fs::create_directory_symlink(root.path(), root / "a/abs");  // absolute, to the root
  // The target does not exist, so the kind has to come from the link itself; asking for the
  // target's kind would find nothing.
  fs::create_symlink("missing", root / "dangling");

  const TreeListing l = list_folder_tree(root.path());
  EXPECT_TRUE(l.skipped.empty());
  auto m = by_path(l);
  EXPECT_EQ(l.entries.size(), 6u);  // a, a/abs, a/b, a/b/f.txt, a/b/up, dangling
  for (const char* link : {"a/b/up", "a/abs", "dangling"}) {
    ASSERT_TRUE(m.contains(link)) << link;
    EXPECT_EQ(m[link].kind, EntryKind::link) << link;
  }
  // This path can be reached only through the link up, so listing it would mean that the link was
  // followed.
  EXPECT_FALSE(m.contains("a/b/up/a"));
}

TEST(FolderTree, NamesThatAreNotUtf8KeepTheirBytes) {
  TempFolder root;
  // The bytes FF and FE occur in no valid UTF-8 text. A hex escape takes in every hex digit after
  // it, and the dot ends the second one.
  const std::string name = "bad\xff\xfe.btb";
  touch(root / name, 1704067200);
  const TreeListing l = list_folder_tree(root.path());
  ASSERT_EQ(l.entries.size(), 1u);
  EXPECT_EQ(l.entries[0].path, name);
}

TEST(FolderTree, AnUnreadableFolderIsListedAndItsContentSkippedWithALine) {
  if (::geteuid() == 0) GTEST_SKIP() << "permissions do not bind the super-user";
  TempFolder root;
  fs::create_directories(root / "locked");
  touch(root / "locked/secret.txt", 1704067200);
  touch(root / "open.txt", 1704067200);
  fs::permissions(root / "locked", fs::perms::none);
  const TreeListing l = list_folder_tree(root.path());
  // Opened again before the first check, since a failing ASSERT leaves the test at once.
  // TempFolder's destructor could not empty a locked folder and ignores the error, so the folder
  // would stay behind.
  fs::permissions(root / "locked", fs::perms::owner_all);
  auto m = by_path(l);
  EXPECT_TRUE(m.contains("locked"));
  EXPECT_TRUE(m.contains("open.txt"));
  EXPECT_FALSE(m.contains("locked/secret.txt"));
  ASSERT_EQ(l.skipped.size(), 1u);
  EXPECT_NE(l.skipped[0].find("locked"), std::string::npos) << l.skipped[0];
}

TEST(FolderTree, AMissingRootOrAFileGivesNoEntriesAndOneLine) {
  TempFolder root;
  touch(root / "file", 1704067200);
  // A root that is a plain file is reported like a missing one, by a line holding the path as it
  // was given.
  for (const std::string& r : {root / "missing", root / "file"}) {
    const TreeListing l = list_folder_tree(r);
    EXPECT_TRUE(l.entries.empty()) << r;
    ASSERT_EQ(l.skipped.size(), 1u) << r;
    EXPECT_NE(l.skipped[0].find(r), std::string::npos) << l.skipped[0];
  }
}

TEST(FolderTree, OnePathsWriteTimeAndTheFoldersBelowAFolder) {
  TempFolder t;
  const fs::path root = t.path();
  fs::create_directories(root / "a/b/c");
  fs::create_directories(root / "d");
  touch((root / "a/f.txt").string(), 1700000000);
  fs::create_directory_symlink(root / "a", root / "d/link");  // listed, not followed
  EXPECT_EQ(last_write_ms((root / "a/f.txt").string()), local_ms(1700000000));
  // A path that does not exist gives no value rather than an exception or a time of zero.
  EXPECT_EQ(last_write_ms((root / "nothing").string()), std::nullopt);
  // Following d/link, which points to a, would count b and c a second time.
  EXPECT_EQ(count_folders_below(root.string()), 4);  // a, a/b, a/b/c, d
  // The starting folder is not counted itself, which leaves a/b and a/b/c.
  EXPECT_EQ(count_folders_below((root / "a").string()), 2);
  EXPECT_EQ(count_folders_below((root / "nothing").string()), 0);
}

}  // namespace
}  // namespace grotto::platform
