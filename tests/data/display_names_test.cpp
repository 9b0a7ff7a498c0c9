// Display texts of interface terms and battle words read from the shipped tables: display name
// and description columns, the English columns, another table, and a missing row.

#include <gtest/gtest.h>

#include "core/game_settings.hpp"
#include "data/db.hpp"
#include "data/mz.hpp"
#include "data/mzb.hpp"
#include "tests/data/data_fixture.hpp"

namespace grotto {
namespace {

// Looks up display texts under both values of the language flag g::eigo_FLAG and checks what a
// missing row or table returns. The fixture points the resource folder at the source tree and
// reads the tables from there, so the expected texts are rows of the shipped content and must
// change with it. The log is emptied after that reading, so the counts in the tests cover the
// lookups alone.
class DisplayNames : public testing::DataTest {
 protected:
  void SetUp() override {
    DataTest::SetUp();
    game_settings::resources_folder =
        std::string(std::getenv("GROTTO_SOURCE_DIR")) + "/content/resources";
    db::DB_ALL_GET_ODSTART();
    log.clear();
  }
};

TEST_F(DisplayNames, ColumnsAndLanguages) {
  // Leaving the column out must give the same as column 0, the name; column 1 gives the
  // description.
  auto run = [](int eigo) {
    g::eigo_FLAG = eigo;
    return std::vector<std::string>{mz::text("セーブ"),    mz::text("セーブ", 1),
                                    mz::text("セーブ", 0), mz::text("攻撃", mzb::db_name, 1),
                                    mzb::text("勝利"),     mzb::text("勝利", 1)};
  };
  EXPECT_EQ(run(0), (std::vector<std::string>{"セーブ", "いまの進み具合を書き残します", "セーブ",
                                              "相手に打ちかかります", "勝利", "戦いに勝ちました"}));
  EXPECT_EQ(run(1),
            (std::vector<std::string>{"Save", "Write down the story so far", "Save",
                                      "Strike the opponent", "Victory", "You won the battle"}));
  EXPECT_EQ(log.error_count(), 0u);
}

TEST_F(DisplayNames, MissingRowOrTableGivesEmptyTextAndTheDatabaseLine) {
  EXPECT_EQ(mz::text("ないもの"), "");
  EXPECT_EQ(log.count_containing("名前「項目用名」"), 1u);
  g::eigo_FLAG = 1;
  EXPECT_EQ(mzb::text("ないもの", 1), "");
  EXPECT_EQ(mz::text("セーブ", "ない表", 0), "");
  EXPECT_EQ(mz::tikan_text("そのまま"), "そのまま");
}

}  // namespace
}  // namespace grotto
