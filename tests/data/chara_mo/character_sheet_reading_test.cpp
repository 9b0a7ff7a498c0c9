// Character sheets: part-picture entries and their keys, animation sets with their speeds, loops
// and cell times, and whole sheets with named sets, path completion and animation sections.

#include <gtest/gtest.h>

#include "data/chara_mo/DB_tuika_temp_chara_gazou.hpp"
#include "data/chara_mo/chara_mo.hpp"
#include "tests/core/str_log_fixture.hpp"

namespace grotto {
namespace {

using SheetReading = testing::StrLog;

// Feeds short sheet texts to the readers and compares the records they build. Single entries are
// read first, as part pictures and as animation sets, since a whole sheet is made of these;
// get_db_chara_gazou() then splits a sheet, completes the paths and files the results under part
// keys or set names. Entries that cannot be read give an empty result, and some of them also write
// a log line, which the captured log lets the tests count.
TEST_F(SheetReading, PartSpecKeysStopAtTheFirstNonDigit) {
  struct Case {
    const char* spec;
    const char* name;
    int no, layer, color;
    const char* path;
  };
  // Each number ends where the next key begins: "P2L5" is number 2 and layer 5, and "color3L1" is
  // color 3 and layer 1. Keys left out give number 0, layer 0 and color -1.
  const Case cases[] = {
      {"眉＠L2＃chara/brow", "眉", 0, 2, -1, "chara/brow"},
      {"口＠P2L5＃m", "口", 2, 5, -1, "m"},
      {"髪＠color3L1＃h", "髪", 0, 1, 3, "h"},
      {"体＃body", "体", 0, 0, -1, "body"},
  };
  for (const Case& c : cases) {
    auto part = chara_mo::parts_gazou_yomikomi_data_get(c.spec);
    ASSERT_TRUE(part) << c.spec;
    EXPECT_EQ(part->type, 0) << c.spec;
    EXPECT_EQ(part->main_parts_name, c.name) << c.spec;
    EXPECT_EQ(part->parts_no, c.no) << c.spec;
    EXPECT_EQ(part->layer_no, c.layer) << c.spec;
    EXPECT_EQ(part->color_NO, c.color) << c.spec;
    EXPECT_EQ(part->pic_full_path, c.path) << c.spec;
    EXPECT_EQ(part->pic_pattern, nullptr) << c.spec;
  }
}

TEST_F(SheetReading, PartSpecGridReferenceAndNoPath) {
  // "A4,1_1,1" holds the grid and, after "_", the first cell: 4 columns by 1 row, starting at cell
  // 1,1. The "A" also ends the layer number, so L3 stays 3.
  auto eye = chara_mo::parts_gazou_yomikomi_data_get("目＠P1L3A4,1_1,1＃chara/eye");
  ASSERT_TRUE(eye);
  EXPECT_EQ(eye->parts_no, 1);
  EXPECT_EQ(eye->layer_no, 3);
  ASSERT_NE(eye->pic_pattern, nullptr);
  EXPECT_EQ(eye->pic_pattern->x_bunkatu, 4);
  EXPECT_EQ(eye->pic_pattern->y_bunkatu, 1);
  EXPECT_EQ(eye->pic_pattern->syoki_x, 1);
  EXPECT_EQ(eye->pic_pattern->syoki_y, 1);

  // An entry starting with "DIC" refers to a named set: type becomes 1 and pic_full_path holds the
  // set's name, not a path.
  auto ref = chara_mo::parts_gazou_yomikomi_data_get("DIC笑顔");
  ASSERT_TRUE(ref);
  EXPECT_EQ(ref->type, 1);
  EXPECT_EQ(ref->pic_full_path, "笑顔");

  // An entry with nothing after "＃", or with no "＃" at all, is no picture. This is how other
  // settings in a sheet are kept out of the part list.
  EXPECT_FALSE(chara_mo::parts_gazou_yomikomi_data_get("目＠P1＃"));
  EXPECT_FALSE(chara_mo::parts_gazou_yomikomi_data_get("親子設定：体"));
  EXPECT_FALSE(chara_mo::parts_gazou_yomikomi_data_get(""));
}

TEST_F(SheetReading, AnimationSetSpeedsLoopsAndCellTimes) {
  // The number before "A" is the time of a cell in hundredths of a second, so 10 gives 0.1 s.
  // "S25" after a cell replaces it for that cell alone: the second one takes 0.25 s and the third
  // is back at 0.1 s. The name may be followed by a half-width or a full-width colon.
  auto anime = chara_mo::anime_set_torikomi_data(
      "目＠P1内容：瞬き:10A1,1_2,3S25_3,1＆歩き：5A1,2_LOOP＆壊れ：3A1", 0);
  ASSERT_TRUE(anime);
  EXPECT_EQ(anime->parts_name, "目");
  EXPECT_EQ(anime->parts_no, 1);
  EXPECT_TRUE(anime->pattern_data_dic_itizi.empty());
  ASSERT_EQ(anime->pattern_data_dic.keys(), (std::vector<std::string>{"瞬き", "歩き", "壊れ"}));

  const auto& blink = *anime->pattern_data_dic.find("瞬き");
  EXPECT_EQ(blink.kaisu, 1);
  ASSERT_EQ(blink.pattern_list->size(), 3u);
  EXPECT_EQ((*blink.pattern_list)[1].x_no, 2);
  EXPECT_EQ((*blink.pattern_list)[1].y_no, 3);
  EXPECT_FLOAT_EQ((*blink.pattern_list)[1].syori_sec, 0.25f);
  EXPECT_FLOAT_EQ((*blink.pattern_list)[0].syori_sec, 0.1f);
  EXPECT_FLOAT_EQ((*blink.pattern_list)[2].syori_sec, 0.1f);
  EXPECT_EQ((*blink.pattern_list)[2].saitei_syori_sec, 0);
  EXPECT_EQ((*blink.pattern_list)[2].eff_syuuryo_flag, 0);

  const auto& walk = *anime->pattern_data_dic.find("歩き");
  // "_LOOP" sets kaisu to 0, where a pattern without it has 1, and it does not count as a cell.
  EXPECT_EQ(walk.kaisu, 0);
  ASSERT_EQ(walk.pattern_list->size(), 1u);
  EXPECT_EQ((*walk.pattern_list)[0].y_no, 2);
  // A cell with one value is skipped.
  EXPECT_TRUE(anime->pattern_data_dic.find("壊れ")->pattern_list->empty());

  // The last argument picks the table: 1 files the patterns under pattern_data_dic_itizi and
  // leaves the other one empty.
  auto itizi = chara_mo::anime_set_torikomi_data("口＠内容：話す：10A1,1", 1);
  ASSERT_TRUE(itizi);
  EXPECT_TRUE(itizi->pattern_data_dic.empty());
  EXPECT_TRUE(itizi->pattern_data_dic_itizi.contains("話す"));
}

TEST_F(SheetReading, AnimationSetErrors) {
  // Without "＠" the text is passed over silently; with "＠" but no part name before it, the text is
  // logged as an error. Both give no set.
  EXPECT_FALSE(chara_mo::anime_set_torikomi_data("内容：a：10A1,1", 0));
  EXPECT_EQ(lines(), 0u);

  EXPECT_FALSE(chara_mo::anime_set_torikomi_data("＠内容：a：10A1,1", 0));
  EXPECT_EQ(log.count_containing("パーツ名エラー＠内容：a：10A1,1"), 1u);

  // A base speed of 0 is logged, yet the set and its pattern are kept.
  auto zero = chara_mo::anime_set_torikomi_data("目＠内容：止：0A1,1", 0);
  ASSERT_TRUE(zero);
  EXPECT_TRUE(zero->pattern_data_dic.contains("止"));
  EXPECT_EQ(log.count_containing("基本速度無エラー：目＠内容：止：0A1,1"), 1u);
}

TEST_F(SheetReading, PartKey) {
  // Number 0 adds no suffix, so a part written without a number and one written with 0 share a
  // key.
  EXPECT_EQ(chara_mo::parts_name_NO("目", 0), "目");
  EXPECT_EQ(chara_mo::parts_name_NO("目", 2), "目_2");
}

TEST_F(SheetReading, WholeSheet) {
  const std::string sheet =
      "親子設定：基本＆素体座標：基本\n＆レイヤー：通常// comment\n"
      "＆体＠L1＃chara/body＆眉＠L2＃chara/brow＆腕＠＃./local/arm＆影＠＃asset/pic/shadow"
      "＆フォルダ＠＃chara/＆無効"
      "＆DIC笑顔％目＠P1＃/chara/eye_smile％DIC怒り％無効\n"
      "％アニメ設定％目＠P1内容：瞬き：10A1,1_2,1"
      "％アニメ設定％口＠内容：話す：10A1,1"
      "％アニメ設定％目＠P1内容：閉じ：10A2,1";
  // The "//" comment is cut up to the end of its line, so the entries on the next line are still
  // read. A null record asks for a new one.
  auto chara = DB_tuika_temp::get_db_chara_gazou(sheet, nullptr);
  ASSERT_NE(chara, nullptr);
  EXPECT_EQ(chara->sotai_oyako_DB_meigi, "基本");
  EXPECT_EQ(chara->sotai_zahyou_DB_meigi, "基本");
  EXPECT_EQ(chara->sotai_layer_name, "通常");

  std::vector<std::string> paths;
  for (const auto& part : chara->parts_data_list) paths.push_back(part.pic_full_path);
  // Paths get "asset/pic/" in front unless they begin with "./" or already with "asset/". The
  // entry whose path is just the folder "chara/" and the one without "＃" add no part.
  EXPECT_EQ(paths, (std::vector<std::string>{"asset/pic/chara/body", "asset/pic/chara/brow",
                                             "./local/arm", "asset/pic/shadow"}));

  const auto* smile = chara->itizi_gazou_DIC.find("笑顔");
  ASSERT_NE(smile, nullptr);
  ASSERT_EQ(smile->size(), 2u);
  // A leading "/" is not doubled when the path is completed. The reference that follows keeps its
  // bare name, since it is no path.
  EXPECT_EQ((*smile)[0].pic_full_path, "asset/pic/chara/eye_smile");
  EXPECT_EQ((*smile)[1].type, 1);
  EXPECT_EQ((*smile)[1].pic_full_path, "怒り");

  // A later setting of one part key replaces the earlier one.
  EXPECT_EQ(chara->anime_set_dic.keys(), (std::vector<std::string>{"目_1", "口"}));
  // The later setting takes over the key's first place, ahead of "口", but is not merged with the
  // earlier one: "閉じ" is there and "瞬き" is gone.
  EXPECT_TRUE(chara->anime_set_dic.find("目_1")->pattern_data_dic.contains("閉じ"));
  EXPECT_FALSE(chara->anime_set_dic.find("目_1")->pattern_data_dic.contains("瞬き"));
}

TEST_F(SheetReading, SheetAddsToTheGivenRecordAndEmptyKeepsIt) {
  auto chara = DB_tuika_temp::get_db_chara_gazou("体＃a＆DIC笑顔％目＃x", nullptr);
  // Reading into an existing record appends its parts, giving two, but replaces a named set of the
  // same name, so "笑顔" now starts with y. The record is changed in place and the same pointer
  // comes back.
  auto same = DB_tuika_temp::get_db_chara_gazou("頭＃b＆DIC笑顔％目＃y", chara);
  EXPECT_EQ(same, chara);
  ASSERT_EQ(chara->parts_data_list.size(), 2u);
  EXPECT_EQ(chara->itizi_gazou_DIC.find("笑顔")->front().pic_full_path, "asset/pic/y");

  // Once the comment is cut nothing is left to read, so the record passed in is returned as it is,
  // even when it is null.
  EXPECT_EQ(DB_tuika_temp::get_db_chara_gazou("// only a comment", chara), chara);
  EXPECT_EQ(DB_tuika_temp::get_db_chara_gazou("", nullptr), nullptr);
}

}  // namespace
}  // namespace grotto
