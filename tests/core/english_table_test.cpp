// English text tables read from the built-in resources (fixtures/resources).

#include "core/g_eng.hpp"

#include <cstdlib>

#include "tests/core/files_fixture.hpp"

namespace grotto::g {
namespace {

using testing::FilesTest;

class EnglishTable : public FilesTest {
 protected:
  void SetUp() override {
    FilesTest::SetUp();
    const char* root = std::getenv("GROTTO_SOURCE_DIR");
    // Without the variable the path is relative, which works only when the tests run from the
    // source root.
    game_settings::resources_folder =
        std::string(root ? root : ".") + "/tests/core/fixtures/resources";
    // The base TearDown does not clear this table, so a file loaded by one test would still be
    // held in the next.
    eigo_mozi_text = {};
  }
};

TEST_F(EnglishTable, KeysAndTexts) {
  const std::string path = "asset/text/eng/good.txt";
  EXPECT_EQ(get_eng_txt(path, "タイトル"), "Grotto");
  // The value runs over two lines and keeps its trailing space.
  EXPECT_EQ(get_eng_txt(path, "二行"), "first line\nsecond line ");
  EXPECT_EQ(get_eng_txt(path, "コロンなし"), "without a colon");
  EXPECT_EQ(eigo_mozi_text.find(path)->size(), 3u);
  EXPECT_EQ(get_eng_txt(path, "ない"), "");
  EXPECT_EQ(log.count_containing("英語翻訳ファイル取得エラー 置換後NO(0)：ない\n" + path), 1u);
}

TEST_F(EnglishTable, DuplicateKeyIsALoadErrorAndTheFileIsNotKept) {
  const std::string path = "asset/text/eng/duplicate.txt";
  EXPECT_THROW(get_eng_file(path), std::runtime_error);
  EXPECT_FALSE(eigo_mozi_text.contains(path));
  // The lookup turns the load failure into an empty text and a log line, where the direct call
  // above throws. The failed file must leave no entry behind, not even the keys read before the
  // duplicate.
  EXPECT_EQ(get_eng_txt(path, "同じ"), "");
  EXPECT_EQ(log.count_containing("同じ"), 1u);  // the load error names the key
  EXPECT_EQ(log.count_containing("英語翻訳ファイル取得エラー(0)：" + path), 1u);
}

TEST_F(EnglishTable, MissingFileGivesEmptyTexts) {
  EXPECT_EQ(get_eng_txt("asset/text/eng/none.txt", "タイトル"), "");
  EXPECT_EQ(log.count_containing("英語翻訳ファイル取得エラー(0)：asset/text/eng/none.txt"), 1u);
}

}  // namespace
}  // namespace grotto::g
