// Illustrations: 挿絵開放 twice adds one mark and writes the global file once; a release name
// inside a longer one (cg1, cg10) is told apart; an illustration set shows its pictures with
// their options and returns their names.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "data/save.hpp"
#include "data/save_g.hpp"
#include "picture/pic.hpp"
#include "script/adv_old_cg_check_kiso.hpp"
#include "staging_fixture.hpp"

namespace grotto {
namespace {

class IllustrationUnlock : public testing::StagingFixture {
 protected:
  std::string flags() { return save::g.data("閲覧室フラグ"); }
  std::filesystem::path file() { return folder / save::g.get_save_path(); }
};

TEST_F(IllustrationUnlock, TwiceMarksOnceAndWritesOnce) {
  ASSERT_TRUE(run("＄挿絵開放＿cg01"));
  EXPECT_EQ(flags(), "＃閲覧CGcg01＃閲覧CG");
  ASSERT_TRUE(std::filesystem::exists(file()));
  std::filesystem::remove(file());
  ASSERT_TRUE(run("＄挿絵開放＿cg01"));
  EXPECT_EQ(flags(), "＃閲覧CGcg01＃閲覧CG");
  EXPECT_FALSE(std::filesystem::exists(file()));  // nothing new, nothing written
}

TEST_F(IllustrationUnlock, NamesInsideLongerNamesAreToldApart) {
  ASSERT_TRUE(run("＄挿絵開放＿cg10＄挿絵開放＿cg1"));
  EXPECT_EQ(flags(), "＃閲覧CGcg10＃閲覧CG＃閲覧CGcg1＃閲覧CG");
  const std::string& mark = adv_old_cg_check_kiso::cg_check_flag_mae;
  EXPECT_NE(flags().find(mark + "cg1" + mark), std::string::npos);
  EXPECT_EQ(flags().find(mark + "cg2" + mark), std::string::npos);
}

TEST_F(IllustrationUnlock, IllustrationSetReturnsItsPictures) {
  auto names = play_text_com::eturansitu_sasie(
      "1＆asset/pic/a＠座標100_200＠サイズ50_60＠透明度128＠＠2＆asset/pic/b＠カラー255_0_0", 10,
      "S");
  EXPECT_EQ(names, (std::vector<std::string>{"S_1", "S_2"}));
  EXPECT_EQ(pic::get.layer_no("S_1", 0, 0), 11);
  EXPECT_FLOAT_EQ(pic::get.bairitu100("S_1", 0).x, 50);
  EXPECT_FLOAT_EQ(pic::get.col255("S_1", 0).a, 128);
  EXPECT_FLOAT_EQ(pic::get.col255("S_2", 0).g, 0);
  pic::del(names);
  EXPECT_FALSE(pic::chk("S_1"));
}

}  // namespace
}  // namespace grotto
