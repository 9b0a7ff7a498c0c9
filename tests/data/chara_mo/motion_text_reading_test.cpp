// Motion texts: pages and their names, markers and sections, pattern commands, part moves with
// their keys, the running sums of the move times and waits, and times past the float range.

#include <gtest/gtest.h>

#include "data/chara_mo/chara_mo.hpp"
#include "tests/core/str_log_fixture.hpp"

namespace grotto {
namespace {

using MotionReading = testing::StrLog;

// Passes motion texts to str_on_motin() and checks the pages it returns together with the time
// sums it keeps over them. "＄＃" starts a new page; within one, markers set flags, sections between
// a name and its _END are lifted out into their own fields, and what remains is split at "％" into
// the part moves. Because the sections are taken out first, the order of the parts list shows what
// was removed. Times are summed page by page, in total and up to each numbered point.
TEST_F(MotionReading, TimesAndPointSums) {
  auto motion = chara_mo::str_on_motin(
      "＄＃一＄page_no＄％MOTIONp％1％動き時間＆ROL20％動き後待ち時間＆ROL10"
      "＄＃二＄page_no＄％MOTIONp％2％動き後待ち時間＆ROL50"
      "＄＃三＄page_no＄％MOTIONp％3％動き時間＆ROL30");
  ASSERT_EQ(motion.data.size(), 3u);
  EXPECT_EQ(motion.data[0].dbg_name, "一");
  // Times are written in hundredths of a second: ROL20 is 0.2 s.
  EXPECT_FLOAT_EQ(motion.data[0].syori_sec, 0.2f);
  EXPECT_FLOAT_EQ(motion.data[0].mati_sec, 0.1f);
  // The pages last 0.2 + 0.1, 0.5 and 0.3 s, 1.1 s in all. The last page has no wait, so the sum
  // without the last wait is the same.
  EXPECT_NEAR(motion.ALL_sec, 1.1f, 1e-5);
  EXPECT_NEAR(motion.ALL_NOLASTWAIT_sec, 1.1f, 1e-5);
  // Point 1 ends at 0.3 s and point 3 at 1.1 s, which leaves 0.8 s between them. Without its own
  // wait, point 1 ends at 0.2 s.
  EXPECT_NEAR(*motion.point_syori_sec.find(3) - *motion.point_syori_sec.find(1), 0.8f, 1e-5);
  EXPECT_NEAR(*motion.point_syori_NOLASTWAIT_sec.find(3) - *motion.point_syori_sec.find(1), 0.8f,
              1e-5);
  EXPECT_NEAR(*motion.point_syori_NOLASTWAIT_sec.find(1), 0.2f, 1e-5);

  // The first page of a point records it; the last page's wait is left out of the second sum.
  auto twice = chara_mo::str_on_motin(
      "％MOTIONp％1％動き時間＆ROL10＄＃％MOTIONp％1％動き時間＆ROL10％動き後待ち時間＆ROL40");
  EXPECT_NEAR(*twice.point_syori_sec.find(1), 0.1f, 1e-5);
  // 0.1 + 0.1 + 0.4 = 0.6 s; without the last page's wait of 0.4 s, 0.2 s remain.
  EXPECT_NEAR(twice.ALL_sec, 0.6f, 1e-5);
  EXPECT_NEAR(twice.ALL_NOLASTWAIT_sec, 0.2f, 1e-5);
}

TEST_F(MotionReading, ATimePastTheFloatRangeReadsAsZeroWithALine) {
  // 45 digits are beyond the largest float, about 3.4e38. Both times of the page are refused with
  // a line each, and the sum goes on with the next page's 0.3 s instead of becoming infinite.
  const std::string huge(45, '9');
  auto motion = chara_mo::str_on_motin("％動き時間＆ROL" + huge + "％動き後待ち時間＆ROL" + huge +
                                       "＄＃％動き時間＆ROL30");
  ASSERT_EQ(motion.data.size(), 2u);
  EXPECT_EQ(motion.data[0].syori_sec, 0.f);
  EXPECT_EQ(motion.data[0].mati_sec, 0.f);
  EXPECT_NEAR(motion.ALL_sec, 0.3f, 1e-5);
  EXPECT_EQ(log.count_containing("モーション時間が大きすぎます"), 2u);
}

TEST_F(MotionReading, PartMovesAndTheirKeys) {
  auto motion = chara_mo::str_on_motin(
      "％動き時間＆ROL35％頭＆ROL10＆ROLkyoka1％腕＆Xzure5＆Yzure-3＆Xkyoka2＆Ykyoka1＆hanten1"
      "％足＆ROLkyoka1");
  ASSERT_EQ(motion.data.size(), 1u);
  const auto& page = motion.data[0];
  EXPECT_FLOAT_EQ(page.syori_sec, 0.35f);

  std::vector<std::string> names;
  for (const auto& move : page.parts_list) names.push_back(move.bui_name);
  // Empty pieces and marker names stay in the list; playing skips what is not a part.
  EXPECT_EQ(names, (std::vector<std::string>{"", "動き時間", "頭", "腕", "足"}));

  const auto& head = page.parts_list[2];
  // The angle changes sign when read: ROL10 becomes -10. The offsets of the arm below keep theirs.
  EXPECT_FLOAT_EQ(head.rol, -10);
  EXPECT_EQ(head.rol_kyoka, 1);
  // 2 is what a move has when no "hanten" is written; the arm, with "hanten1", gets 1.
  EXPECT_EQ(head.hanten_flag, 2);
  // Each move carries the time of its page.
  EXPECT_FLOAT_EQ(head.syori_sec, 0.35f);

  const auto& arm = page.parts_list[3];
  EXPECT_FLOAT_EQ(arm.x_zurasi, 5);
  EXPECT_FLOAT_EQ(arm.y_zurasi, -3);
  EXPECT_EQ(arm.X_kyoka, 2);
  EXPECT_EQ(arm.Y_kyoka, 1);
  EXPECT_EQ(arm.hanten_flag, 1);
  EXPECT_EQ(arm.rol, 0);

  // Without its own "＆ROL" the angle reads 0, not the number of "＆ROLkyoka".
  EXPECT_EQ(page.parts_list[4].rol, 0);
  EXPECT_EQ(page.parts_list[4].rol_kyoka, 1);
}

TEST_F(MotionReading, MarkersAndSections) {
  auto motion = chara_mo::str_on_motin(
      "＄＃開始＄page_no＄％roop_point％％all_tuika_del％％all_layer_del％％all_anime_del％"
      "％NO_WAITING％％all_rol_cla％"
      "％sotai％戦闘％sotai_END％"
      "％tuika_del％＆目_1＆口％tuika_del_END％"
      "％tuika％目＠P1＃asset/pic/eye％tuika_END％"
      "％anime％目＠P1内容：瞬き：10A1,1％アニメ設定％口＠内容：話す：5A1,1％アニメ設定％無効"
      "％anime_END％"
      "％anime_meirei％目＠P1A瞬き＆口＠A停止＆＠A基本＆無効％anime_meirei_END％"
      "％layer％目＠5％layer_END％"
      "％頭＆ROL5"
      "＄＃二");
  ASSERT_EQ(motion.data.size(), 2u);
  const auto& page = motion.data[0];
  EXPECT_EQ(page.dbg_name, "開始");
  EXPECT_EQ(page.roop_siten_FLAG, 1);
  EXPECT_EQ(page.tuika_gazou_ikkatu_del, 1);
  EXPECT_EQ(page.layer_henkou_ikkatu_del, 1);
  EXPECT_EQ(page.anime_ikkatu_del, 1);
  EXPECT_EQ(page.NO_syori_wait, 1);
  EXPECT_EQ(page.all_parts_cla, 1);
  EXPECT_EQ(page.sotai_mode_henkou, "戦闘");
  EXPECT_EQ(page.tuika_gazou_DEL_list, "目_1＆口");
  EXPECT_EQ(page.tuika_gazou_list, "目＠P1＃asset/pic/eye");
  EXPECT_EQ(page.layer_henkou_list, "目＠5");

  // The piece "無効" is dropped, so two sets remain. Sets read from a motion go into the
  // pattern_data_dic_itizi table.
  ASSERT_EQ(page.anime_set_list.size(), 2u);
  EXPECT_TRUE(page.anime_set_list[0].pattern_data_dic_itizi.contains("瞬き"));
  EXPECT_TRUE(page.anime_set_list[0].pattern_data_dic.empty());

  // Commands are keyed like the parts, "目＠P1" becoming "目_1", and the text after "A" is the
  // command. "無効" is skipped, while a command with no part name before "＠" is skipped with a log
  // line.
  EXPECT_EQ(page.anime_meirei_dic.keys(), (std::vector<std::string>{"目_1", "口"}));
  EXPECT_EQ(*page.anime_meirei_dic.find("目_1"), "瞬き");
  EXPECT_EQ(*page.anime_meirei_dic.find("口"), "停止");
  EXPECT_EQ(log.count_containing("アニメ命令パーツ名エラー＠A基本"), 1u);

  // What the sections held is gone from the part moves.
  std::vector<std::string> names;
  for (const auto& move : page.parts_list) names.push_back(move.bui_name);
  // NO_WAITING and all_rol_cla set their flags but stay in the list as pieces; the other markers
  // are cut out together with their signs. The empty names come from "％" signs that stand next to
  // each other.
  EXPECT_EQ(names, (std::vector<std::string>{"", "NO_WAITING", "", "all_rol_cla", "", "頭"}));

  EXPECT_EQ(motion.data[1].dbg_name, "二");
  // Flags belong to their own page and do not carry over to the next.
  EXPECT_EQ(motion.data[1].roop_siten_FLAG, 0);
  EXPECT_EQ(motion.data[1].NO_syori_wait, 0);
}

TEST_F(MotionReading, SectionWithoutItsEndRunsToTheEndOfThePage) {
  auto motion = chara_mo::str_on_motin("％頭＆ROL5％sotai％戦闘％腕＆ROL3");
  ASSERT_EQ(motion.data.size(), 1u);
  // The section swallows the move of "腕" as plain text, so "頭" is the only part left in the list.
  EXPECT_EQ(motion.data[0].sotai_mode_henkou, "戦闘％腕＆ROL3");
  ASSERT_EQ(motion.data[0].parts_list.size(), 2u);
  EXPECT_EQ(motion.data[0].parts_list[1].bui_name, "頭");
}

}  // namespace
}  // namespace grotto
