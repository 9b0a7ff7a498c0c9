// Enciphered save files under a temporary data root: replacing a longer file, missing files,
// unreadable files kept aside (and never written over when that fails), the root put in front
// once, folders, and a failed write that keeps the old file and reaches the caller.

#include <gtest/gtest.h>

#include <filesystem>

#include "data/save.hpp"
#include "platform/files/file_system.hpp"
#include "tests/data/data_fixture.hpp"

namespace grotto::save {
namespace {

class SaveFiles : public testing::DataTest {
 protected:
  void TearDown() override {
    platform::inject_write_failure_for_tests(std::nullopt);
    detail::inject_keep_aside_failure_for_tests(false);
    kakikomi_kinsi.clear();
    DataTest::TearDown();
  }
  std::vector<std::string> files_in(const std::string& folder) {
    return platform::list_files(root.path() + "/" + folder);
  }
};

TEST_F(SaveFiles, ShorterSaveReplacesTheWholeFile) {
  save_syori("savefile/a.kvsm", std::string(500, 'x'));
  save_syori("savefile/a.kvsm", "short");
  EXPECT_EQ(load_syori("savefile/a.kvsm"), "short");
  EXPECT_EQ(platform::read_file(root.path() + "/savefile/a.kvsm").size(), 16u);
}

TEST_F(SaveFiles, MissingFileReadsEmpty) {
  EXPECT_EQ(load_syori("savefile/nai.kvsm"), "");
  EXPECT_EQ(log.error_count(), 0u);
}

TEST_F(SaveFiles, RootIsNotPutInFrontTwice) {
  save_syori("savefile/b.kvsm", "text");
  EXPECT_EQ(load_syori(c_temp::loacl_address + "savefile/b.kvsm"), "text");
  save_syori(c_temp::loacl_address + "savefile/c.kvsm", "c");
  EXPECT_TRUE(platform::is_file(root.path() + "/savefile/c.kvsm"));
}

TEST_F(SaveFiles, GarbageIsKeptAsideAndLogged) {
  platform::make_folders(root.path() + "/savefile");
  const std::string path = root.path() + "/savefile/g.kvsm";
  platform::write_file_atomic(path, platform::Bytes(37, 0x5a));
  EXPECT_EQ(load_syori("savefile/g.kvsm"), "");
  EXPECT_FALSE(platform::is_file(path));
  EXPECT_EQ(files_in("savefile"), (std::vector<std::string>{"g.kvsm.bad-20240102_030405"}));
  EXPECT_EQ(log.count_containing("セーブファイル読み込みエラー::" + path), 1u);
  EXPECT_EQ(log.count_containing(path + " → " + path + ".bad-20240102_030405"), 1u);

  // A second one in the same second does not replace the first kept file.
  platform::write_file_atomic(path, platform::Bytes(32, 0x11));
  EXPECT_EQ(load_syori("savefile/g.kvsm"), "");
  EXPECT_EQ(files_in("savefile"), (std::vector<std::string>{"g.kvsm.bad-20240102_030405",
                                                            "g.kvsm.bad-20240102_030405_2"}));
}

TEST_F(SaveFiles, UnreadableFileThatCannotBeKeptAsideIsNeverWrittenOver) {
  platform::make_folders(root.path() + "/savefile");
  const std::string path = root.path() + "/savefile/g.kvsm";
  const platform::Bytes garbage(48, 0x77);
  platform::write_file_atomic(path, garbage);
  detail::inject_keep_aside_failure_for_tests(true);
  EXPECT_EQ(load_syori("savefile/g.kvsm"), "");
  save_syori("savefile/g.kvsm", "defaults");
  EXPECT_EQ(platform::read_file(path), garbage);
  EXPECT_GE(log.count_containing("上書きしません"), 1u);
}

TEST_F(SaveFiles, FailedWriteKeepsTheOldFileAndReachesTheCaller) {
  save_syori("savefile/w.kvsm", "old");
  for (auto step : {platform::WriteStep::write, platform::WriteStep::rename}) {
    platform::inject_write_failure_for_tests(step);
    EXPECT_THROW(save_syori("savefile/w.kvsm", "new"), platform::FileError);
    platform::inject_write_failure_for_tests(std::nullopt);
    EXPECT_EQ(load_syori("savefile/w.kvsm"), "old");
  }
  EXPECT_EQ(files_in("savefile"), (std::vector<std::string>{"w.kvsm"}));
}

TEST_F(SaveFiles, FoldersCipherAndTime) {
  ch_save_folder();
  EXPECT_TRUE(platform::is_folder(root.path() + "/savefile"));
  EXPECT_TRUE(platform::is_folder(root.path() + "/play_data"));
  EXPECT_FALSE(platform::is_folder(root.path() + "/save_data"));
  EXPECT_EQ(save_str_HUKU_GOU_KA(save_str_ANGOUKA("暗号「x」")), "暗号「x」");
  EXPECT_EQ(get_time(), "2024/01/02 03:04:05");
  c_temp::get_load_adoress();
  EXPECT_EQ(c_temp::loacl_address, root.path() + "/");
  EXPECT_EQ(log.count_containing("炉からドレス：" + root.path() + "/"), 1u);
}

}  // namespace
}  // namespace grotto::save
