// Atomic replacement, appends and the byte-order mark of text files.

#include <gtest/gtest.h>

#include "platform/files/file_system.hpp"
#include "tests/platform/files/temp_folder.hpp"

namespace grotto::platform {
namespace {

using testing::TempFolder;

Bytes bytes_of(std::string_view s) {
  return Bytes(s.begin(), s.end());
}

// The parameter is the step of the atomic write at which a failure is injected.
class AtomicWrite : public ::testing::TestWithParam<WriteStep> {
 protected:
  // The injected failure is kept outside the fixture, so it is cleared here too in case a test
  // ends before its own reset; later writes would fail otherwise.
  void TearDown() override { inject_write_failure_for_tests(std::nullopt); }
};

TEST_P(AtomicWrite, FailureLeavesOldFileAndNoTemporary) {
  TempFolder dir;
  std::string path = dir / "save.dat";
  // The explicit length carries the text past its zero byte; built from the bare literal, the view
  // would stop after "old save".
  Bytes old = bytes_of(std::string_view("old save\0with a zero byte", 25));
  write_file_atomic(path, old);

  inject_write_failure_for_tests(GetParam());
  EXPECT_THROW(write_file_atomic(path, bytes_of("new, longer save text")), FileError);
  inject_write_failure_for_tests(std::nullopt);

  EXPECT_EQ(read_file(path), old);
  // The listing would show a temporary file left next to the target, whichever step failed.
  EXPECT_EQ(list_files(dir.path()), std::vector<std::string>{"save.dat"});
}

INSTANTIATE_TEST_SUITE_P(Steps, AtomicWrite, ::testing::Values(WriteStep::write, WriteStep::rename),
                         [](const auto& info) {
                           // These become part of the test names, where GoogleTest accepts only
                           // letters, digits and underscores.
                           return info.param == WriteStep::write ? "Write" : "Rename";
                         });

TEST(FileSystem, ReplaceWithShorterContentLeavesNoTail) {
  TempFolder dir;
  std::string path = dir / "a.txt";
  write_file_atomic(path, bytes_of("a long first version"));
  write_file_atomic(path, bytes_of("short"));
  // Five bytes replace twenty, so writing over the old file in place would leave fifteen behind.
  EXPECT_EQ(read_file(path), bytes_of("short"));
  EXPECT_EQ(list_files(dir.path()).size(), 1u);
}

// Parent folders are not created by the write; callers do that with make_folders first.
TEST(FileSystem, WriteIntoMissingFolderThrowsAndNamesThePath) {
  TempFolder dir;
  std::string path = dir / "no/such/a.txt";
  try {
    write_file_atomic(path, bytes_of("x"));
    FAIL() << "no exception";
  } catch (const FileError& e) {
    EXPECT_NE(std::string(e.what()).find(path), std::string::npos);
  }
}

TEST(TextFile, BomOnceOnCreateNoneOnAppendStrippedOnRead) {
  TempFolder dir;
  std::string created = dir / "created.txt";
  write_text_atomic(created, "key,value");
  append_text(created, "\nmore");
  // A hex escape in a literal runs on over following hex digits, so the text after \xBF has to
  // start with another character, as "k" does here.
  EXPECT_EQ(read_file(created), bytes_of("\xEF\xBB\xBFkey,value\nmore"));
  EXPECT_EQ(read_text(created), "key,value\nmore");

  std::string appended = dir / "appended.txt";
  // Appending to a file that does not exist creates it, mark included; the second append adds
  // none.
  append_text(appended, "line 1\n");
  append_text(appended, "line 2\n");
  EXPECT_EQ(read_file(appended), bytes_of("\xEF\xBB\xBFline 1\nline 2\n"));

  // Only one leading mark is removed; a file written elsewhere without one reads as it is.
  std::string plain = dir / "plain.txt";
  write_file_atomic(plain, bytes_of("\xEF\xBB\xBF\xEF\xBB\xBFx"));
  EXPECT_EQ(read_text(plain), "\xEF\xBB\xBFx");
}

TEST(FileSystem, FoldersAndListings) {
  TempFolder dir;
  make_folders(dir / "b/deep/er");
  make_folders(dir / "a");
  write_file_atomic(dir / "z.txt", bytes_of("z"));
  write_file_atomic(dir / "b/deep/x.png", bytes_of("x"));
  EXPECT_TRUE(is_folder(dir / "b/deep/er"));
  EXPECT_FALSE(is_file(dir / "b"));
  // The listings differ in form: list_files gives bare names, list_folders full paths, and
  // list_tree the paths of files relative to the root, without empty folders.
  EXPECT_EQ(list_files(dir.path()), std::vector<std::string>{"z.txt"});
  EXPECT_EQ(list_folders(dir.path()), (std::vector<std::string>{dir / "a", dir / "b"}));
  EXPECT_EQ(list_tree(dir.path()), (std::vector<std::string>{"b/deep/x.png", "z.txt"}));
  // z.txt is a file, so no folder can be made beneath it.
  EXPECT_THROW(make_folders(dir / "z.txt/sub"), FileError);
  EXPECT_THROW(read_file(dir / "missing"), FileError);
  EXPECT_THROW(read_file(dir / "a"), FileError);
}

}  // namespace
}  // namespace grotto::platform
