// The persistent integer store: values kept across a fresh read, the file's text, lines that are
// skipped, a key met twice, an unreadable file kept aside, a failed write keeping the old file,
// keys that cannot be stored, and the file lying directly in the data folder.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "data/prefs.hpp"
#include "platform/files/file_system.hpp"
#include "tests/data/data_fixture.hpp"

namespace grotto::testing {
namespace {

class PrefsStore : public DataTest {
 protected:
  void SetUp() override {
    DataTest::SetUp();
    prefs::forget();
  }
  void TearDown() override {
    platform::inject_write_failure_for_tests(std::nullopt);
    prefs::forget();
    DataTest::TearDown();
  }
  std::filesystem::path file() const { return std::filesystem::path(root.path()) / "prefs.txt"; }
  void write(const std::string& text) const { platform::write_text_atomic(file().string(), text); }
};

TEST_F(PrefsStore, ValuesOutliveARereadAndTheFileLiesInTheDataFolder) {
  EXPECT_FALSE(prefs::has("save_iti"));
  EXPECT_EQ(prefs::get("save_iti", -7), -7);
  ASSERT_TRUE(prefs::set("save_iti", 37));
  ASSERT_TRUE(prefs::set("a", -2));
  EXPECT_TRUE(std::filesystem::is_regular_file(file()));
  // Nothing else was made beside it: no folder named after the file, no folder holding it.
  for (const auto& e : std::filesystem::recursive_directory_iterator(root.path()))
    EXPECT_FALSE(e.is_directory() && e.path().string().find("prefs") != std::string::npos)
        << e.path();
  EXPECT_EQ(prefs::read_text(platform::read_text(file().string())),
            (std::map<std::string, int>{{"a", -2}, {"save_iti", 37}}));
  prefs::forget();
  EXPECT_TRUE(prefs::has("save_iti"));
  EXPECT_EQ(prefs::get("save_iti"), 37);
  EXPECT_EQ(prefs::get("a"), -2);
}

TEST_F(PrefsStore, BadLinesAreSkippedAndTheLastGoodValueWins) {
  struct Case {
    const char* text;
    std::map<std::string, int> want;
    std::size_t skipped;
  };
  const Case cases[] = {
      {"save_iti=3\n", {{"save_iti", 3}}, 0},
      {"\xEF\xBB\xBFsave_iti=3\r\nb=-4", {{"save_iti", 3}, {"b", -4}}, 0},
      // A second mark would make a key that writing and reading again changes.
      {"\xEF\xBB\xBF\xEF\xBB\xBF" "a=1\nb=2\n", {{"b", 2}}, 1},
      {"junk\n=5\nc=\nd=x\ne=1.5\nf=99999999999\ng= 1\nok=1\n", {{"ok", 1}}, 7},
      {"k=1\nk=zwei\nk=2\n", {{"k", 2}}, 1},
      {"\n\n", {}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    log.clear();
    d::forget_told_errors();  // each text as read at a start of its own
    EXPECT_EQ(prefs::read_text(c.text), c.want);
    EXPECT_EQ(log.count_containing("行目を読み飛ばしました"), c.skipped);
  }
  log.clear();
  prefs::read_text("k=1\nk=2\n");
  EXPECT_EQ(log.count_containing("二度目"), 1u);
  // Through the file.
  write("save_iti=3\nsave_iti=oops\nsave_iti=4\n");
  EXPECT_EQ(prefs::get("save_iti"), 4);
}

TEST_F(PrefsStore, AnUnreadableFileIsKeptAsideAndTheStoreStartsEmpty) {
  write(std::string("save_iti=3\n\xff\xfe", 13));
  EXPECT_FALSE(prefs::has("save_iti"));
  EXPECT_FALSE(std::filesystem::exists(file()));
  int aside = 0;
  for (const auto& e : std::filesystem::directory_iterator(root.path()))
    if (e.path().filename().string().starts_with("prefs.txt.bad-")) ++aside;
  EXPECT_EQ(aside, 1);
  EXPECT_TRUE(prefs::set("save_iti", 5));
  prefs::forget();
  EXPECT_EQ(prefs::get("save_iti"), 5);
}

TEST_F(PrefsStore, AFailedWriteKeepsTheOldFileAndBadKeysAreRefused) {
  ASSERT_TRUE(prefs::set("save_iti", 1));
  platform::inject_write_failure_for_tests(platform::WriteStep::rename);
  EXPECT_FALSE(prefs::set("save_iti", 2));
  platform::inject_write_failure_for_tests(std::nullopt);
  EXPECT_EQ(prefs::get("save_iti"), 2);  // kept in memory
  EXPECT_EQ(prefs::read_text(platform::read_text(file().string())).at("save_iti"), 1);
  for (const char* key : {"", "a=b", "a\nb", "a\rb"}) {
    SCOPED_TRACE(key);
    EXPECT_FALSE(prefs::set(key, 1));
    EXPECT_FALSE(prefs::has(key));
  }
}

}  // namespace
}  // namespace grotto::testing
