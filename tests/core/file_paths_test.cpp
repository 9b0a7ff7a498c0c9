// Paths and folders under the local data folder, and text files written through file_cont.

#include "tests/core/files_fixture.hpp"

namespace grotto::file_cont {
namespace {

using testing::FilesTest;
using FilePaths = FilesTest;

TEST(FileNames, NameAndPictureCuts) {
  struct Case {
    std::string path;
    bool image;
    std::string name;
  };
  // A slash at the very start is not cut off, so "/c.png" keeps it. For pictures only the last
  // ending goes, "b.c.png" giving "b.c", and a leading dot does not count as an ending.
  for (const Case& c : {Case{"a\\b\\c.png", true, "c"}, Case{"a\\b\\c.png", false, "c.png"},
                        Case{"/c.png", false, "/c.png"}, Case{"/c.png", true, "/c"},
                        Case{"x/.hidden", true, ".hidden"}, Case{"a/b.c.png", true, "b.c"}}) {
    EXPECT_EQ(GET_FILE_NAME(c.path, c.image), c.name) << c.path;
  }
  // Backslashes become slashes, and everything from the first picture ending on is cut. The ending
  // need not close the path: "a/b.png.jpg" and "a/b.pngx" both give "a/b".
  for (auto [path, checked] :
       std::initializer_list<std::pair<const char*, const char*>>{{"pic\\x.png", "pic/x"},
                                                                  {"a/b.jpeg", "a/b"},
                                                                  {"a/b.jpg", "a/b"},
                                                                  {"a/b.png.jpg", "a/b"},
                                                                  {"a/b.pngx", "a/b"},
                                                                  {"a/b", "a/b"}}) {
    EXPECT_EQ(path_str_check(path), checked) << path;
  }
}

TEST_F(FilePaths, FolderCheckUsesTheFolderOfThePath) {
  struct Case {
    std::string path;
    int create;
    bool result;
    std::string made;  // folder that exists afterwards ("" for none)
  };
  // The cases share one data folder and depend on their order: the first finds no save_data, the
  // second makes it, and the third passes without the create flag because it is there. A name
  // without a slash, such as "plain", is itself made as a folder.
  for (const Case& c :
       {Case{"save_data/a.txt", 0, false, ""}, Case{"save_data/a.txt", 1, true, "save_data"},
        Case{"save_data/", 0, true, "save_data"}, Case{"deep/er/", 1, true, "deep/er"},
        Case{"plain", 1, true, "plain"}}) {
    EXPECT_EQ(CHECK_FOLDER(c.path, c.create), c.result) << c.path;
    if (!c.made.empty()) {
      EXPECT_TRUE(platform::is_folder(data / c.made)) << c.path;
    }
  }
}

TEST_F(FilePaths, FolderCheckAnswersFalseAfterAnError) {
  // A plain file takes the name, so no folder can be made below it; the check must answer false
  // with one error line and not throw.
  put(data.path(), "taken", "a file where a folder should be");
  EXPECT_FALSE(CHECK_FOLDER("taken/sub/a.txt"));
  EXPECT_EQ(log.count_containing("CHECK_FOLDER エラー"), 1u);
  EXPECT_EQ(log.error_count(), 1u);
}

TEST_F(FilePaths, LocalDataFolderIsPutInFrontOnce) {
  EXPECT_EQ(local_path("save/a.txt"), data / "save/a.txt");
  // A path that already lies in the data folder comes back unchanged, so callers may pass a result
  // through again.
  EXPECT_EQ(local_path(data / "save/a.txt"), data / "save/a.txt");
  // Every spelling of a file directly in the data folder, or of the folder itself.
  for (auto [path, local] : std::initializer_list<std::pair<std::string, std::string>>{
           {"a.txt", data / "a.txt"},
           {"./a.txt", data / "a.txt"},
           {"/a.txt", data / "a.txt"},
           {data / "a.txt", data / "a.txt"},
           {data.path(), data.path()},
           {data / "sub/../a.txt", data / "sub/../a.txt"},
           {data / "./a.txt", data / "./a.txt"}}) {
    EXPECT_EQ(local_path(path), local) << path;
  }
  // A doubled slash in the setting must not hide that the path already begins with the data
  // folder.
  c_temp::loacl_address = data.path() + "//";
  EXPECT_EQ(local_path(data / "a.txt"), data / "a.txt");
  c_temp::loacl_address = data.path() + "/";
  ASSERT_TRUE(FILE_OUTPUT(data / "save/a.txt", "x"));
  EXPECT_TRUE(CHECK_FILE("save/a.txt"));
  EXPECT_TRUE(CHECK_FILE(data / "save/a.txt"));
  // This nested folder would appear if the data folder were put in front of a full path a second
  // time.
  EXPECT_FALSE(platform::is_folder(data / data.path()));
  // With no data folder set, paths pass through as they are.
  c_temp::loacl_address.clear();
  EXPECT_EQ(local_path("save/a.txt"), "save/a.txt");
}

TEST_F(FilePaths, WritingIntoTheDataFolderMakesNoNestedFolder) {
  // The four spellings all mean a file directly in the data folder. A wrong split would leave a
  // folder named after a file or after the data path, which the two listings below would show.
  for (std::string path : {std::string("top.txt"), std::string("./dot.txt"),
                           std::string("/slash.txt"), data / "full.txt"}) {
    ASSERT_TRUE(FILE_OUTPUT(path, "x")) << path;
  }
  EXPECT_TRUE(CHECK_FOLDER("./x.txt", 0));
  EXPECT_TRUE(CHECK_FOLDER(data / "x.txt", 0));
  FILE_OUTPUT_BYTE("bytes.dat", {1});
  EXPECT_EQ(platform::list_files(data.path()),
            (std::vector<std::string>{"bytes.dat", "dot.txt", "full.txt", "slash.txt", "top.txt"}));
  EXPECT_TRUE(platform::list_folders(data.path()).empty());
}

TEST(FilePathsInside, OnlyPathsThatStayInTheirFolder) {
  // Both slashes separate parts, and ".." is refused only as a whole part, so "a..b.png" passes.
  // "shots/.." is refused even though it leads no higher than the folder itself. A leading slash
  // or a drive letter makes a path leave its folder.
  for (auto [path, inside] :
       std::initializer_list<std::pair<const char*, bool>>{{"a.png", true},
                                                           {"shots/a.png", true},
                                                           {"./画像/a.png", true},
                                                           {"a..b.png", true},
                                                           {"", false},
                                                           {"/etc/a.png", false},
                                                           {"\\a.png", false},
                                                           {"C:a.png", false},
                                                           {"../a.png", false},
                                                           {"shots/../../a.png", false},
                                                           {"shots\\..\\a.png", false},
                                                           {"shots/..", false}}) {
    EXPECT_EQ(stays_inside(path), inside) << path;
  }
}

TEST_F(FilePaths, TextFilesGetOneMarkAndReadWithoutIt) {
  ASSERT_TRUE(FILE_OUTPUT("t\\a.txt", "first"));
  // The third argument appends. The raw bytes read next show that appending adds no second mark
  // between "first" and ",second".
  ASSERT_TRUE(FILE_OUTPUT("t/a.txt", ",second", true));
  EXPECT_EQ(platform::read_file(data / "t/a.txt"),
            platform::Bytes(
                {0xEF, 0xBB, 0xBF, 'f', 'i', 'r', 's', 't', ',', 's', 'e', 'c', 'o', 'n', 'd'}));
  EXPECT_EQ(GET_TEXT_FILE("t/a.txt"), "first,second");
  ASSERT_TRUE(FILE_OUTPUT("t/a.txt", "a\nb"));  // replaces, mark once
  EXPECT_EQ(GET_TEXT_FILE_ARR("t/a.txt"), (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(GET_TEXT_FILE_TRUE(data / "t/a.txt"), "a\nb");

  EXPECT_EQ(GET_TEXT_FILE("t/missing.txt"), std::nullopt);
  EXPECT_EQ(log.count_containing("ファイルがないよ！" + data / "t/missing.txt"), 1u);
}

TEST_F(FilePaths, FailedWriteIsLoggedAndKeepsTheOldFile) {
  ASSERT_TRUE(FILE_OUTPUT("s/save.txt", "good save"));
  // Failing at the rename step means the new text never takes the place of the old file, which
  // must still read as "good save".
  platform::inject_write_failure_for_tests(platform::WriteStep::rename);
  EXPECT_FALSE(FILE_OUTPUT("s/save.txt", "new save"));
  // Cleared before the last check, so that the refusal there comes from the missing folder alone:
  // FILE_OUTPUT_TRUE takes a full path and does not make folders as FILE_OUTPUT does.
  platform::inject_write_failure_for_tests(std::nullopt);
  EXPECT_EQ(GET_TEXT_FILE("s/save.txt"), "good save");
  EXPECT_EQ(log.count_containing("ファイルエラー" + data / "s/save.txt" + " "), 1u);
  EXPECT_EQ(log.count_containing("(<color=red>"), 1u);
  EXPECT_FALSE(FILE_OUTPUT_TRUE(data / "no/such/folder.txt", "x"));
}

TEST_F(FilePaths, ByteFilesAndListings) {
  FILE_OUTPUT_BYTE("b\\x.dat", {0, 1, 2});
  EXPECT_EQ(GET_FILE_BYTE("b/x.dat"), (bytes{0, 1, 2}));
  // A missing byte file throws, unlike a missing text file, which gives nullopt.
  EXPECT_THROW(GET_FILE_BYTE("b/missing.dat"), platform::FileError);
  FILE_OUTPUT_BYTE("b/w.dat", {});
  // The names come back sorted: w.dat is first although x.dat was written before it.
  EXPECT_EQ(get_file_index("b", ","), "w.dat,x.dat");
  // Listing the files of a missing folder makes that folder, while listing its subfolders, as with
  // "none" below, does not.
  EXPECT_EQ(get_file_index("new_folder"), "");
  EXPECT_TRUE(platform::is_folder(data / "new_folder"));
  EXPECT_TRUE(get_folder_index("none").empty());
  EXPECT_FALSE(platform::is_folder(data / "none"));
  EXPECT_EQ(get_folder_index(""), (std::vector<std::string>{data / "b", data / "new_folder"}));
  EXPECT_EQ(byte_string(string_byte("かな")), "かな");
}

}  // namespace
}  // namespace grotto::file_cont
