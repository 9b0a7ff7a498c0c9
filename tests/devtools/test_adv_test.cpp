// The scenario test screen: the test state it writes (the slot variables against the play
// record's "相手いいんちょ"), its choosers (their shape, their order, no cancel), and the CSV
// collection of "./aaafol/" (names and keys, quotes doubled, a key with a comma or quote
// quoted, empty, binary and non-UTF-8 files, a missing folder made, an earlier table replaced).

#include <gtest/gtest.h>

#include "data/save.hpp"
#include "devtools/test_adv.hpp"
#include "tests/devtools/converter_fixture.hpp"

namespace grotto::testing {
namespace {

class ScenarioTestScreen : public ConverterFixture {
 protected:
  ~ScenarioTestScreen() override {
    save::l = save_l();
    test_adv::sentaku_krkka.clear();
  }
};

TEST_F(ScenarioTestScreen, TheSecondCharacterKeepsTheFirstAsSlotPartnerButNotInThePlayRecord) {
  save::g.data("bgm", 0.75f);
  test_adv::set_test_state();
  EXPECT_EQ(save::l.data("マスター"), "アオイ");
  EXPECT_EQ(save::l.data("相手いいんちょ"), "ミドリ");
  EXPECT_EQ(save::g.data("bgm"), "0");
  const std::string cleared = save::g.data("クリアキャラ");
  EXPECT_TRUE(cleared.starts_with("＿アオイ＿"));
  EXPECT_TRUE(cleared.ends_with("＿ミドリ＿"));
  for (const char* key : {"自分いいんちょ", "相手いいんちょ", "スレイブ1", "スレイブ2",
                          "相手いいんちょ_サポート1", "相手いいんちょ_サポート2"})
    EXPECT_EQ(save::adv_data.data(key), "アオイ") << key;
  EXPECT_EQ(logged("じっこーーー"), 1u);

  EXPECT_EQ(test_adv::apply_chara("ミドリ"), "midori/");
  EXPECT_EQ(save::adv_data.data("相手いいんちょ"), "アオイ");
  EXPECT_EQ(save::l.data("相手いいんちょ"), "ミドリ");
  for (const char* key : {"自分いいんちょ", "スレイブ1", "スレイブ2", "相手いいんちょ_サポート1",
                          "相手いいんちょ_サポート2"})
    EXPECT_EQ(save::adv_data.data(key), "ミドリ") << key;
  EXPECT_EQ(test_adv::apply_chara("アオイ"), "aoi/");
  EXPECT_EQ(save::adv_data.data("自分いいんちょ"), "アオイ");
}

TEST_F(ScenarioTestScreen, ChoosersHaveTheirShapeAndOrderAndNoCancel) {
  test_adv screen;
  sentakusi chara = screen.chara_sentaku();
  sentakusi scenes = screen.tst基本sentaku();
  for (const sentakusi* s : {&chara, &scenes}) {
    EXPECT_EQ(s->syoki.sentaku_pic_name_kiso, "PLAY_TEXT");
    EXPECT_EQ(s->syoki.cansel_kaeriti, "");  // the list ignores the cancel key
    EXPECT_EQ(s->syoki.print_setumei_flag, 0);
    EXPECT_EQ(s->syoki.syoki_sentaku_naiyou, "");
  }
  EXPECT_EQ(chara.syoki.main_koumoku_x * 100 + chara.syoki.main_koumoku_y, 113);
  EXPECT_EQ(chara.syoki.type_click, 0);
  ASSERT_EQ(chara.sentaku_list.size(), 2u);
  EXPECT_EQ(chara.sentaku_list[0].kettei, "アオイ");
  EXPECT_EQ(chara.sentaku_list[1].hyouzi, "ミドリ");

  EXPECT_EQ(scenes.syoki.main_koumoku_x * 100 + scenes.syoki.main_koumoku_y, 309);
  EXPECT_EQ(scenes.syoki.type_click, 1);
  // Group and variant of every entry, in chooser order, and the label's scene number.
  const char* const keys[] = {"00_00", "00_01", "00_02", "00_03", "01_00", "01_01", "01_02",
                              "01_10", "01_11", "01_12", "02_01", "02_11", "02_20", "03_00",
                              "03_01", "03_02", "03_10", "03_11", "03_12", "04_00", "04_01",
                              "04_11", "05_00", "05_01", "05_20"};
  const char* const labels[] = {"00", "01", "02", "03", "10", "11", "11", "10", "11",
                                "11", "20", "20", "22", "30", "31", "31", "30", "31",
                                "31", "40", "41", "41", "50", "50", "50"};
  ASSERT_EQ(scenes.sentaku_list.size(), 25u);  // one page of 27 places
  for (std::size_t i = 0; i < 25; ++i) {
    SCOPED_TRACE(i);
    EXPECT_TRUE(scenes.sentaku_list[i].kettei.starts_with(std::string(keys[i]) + "_"));
    EXPECT_TRUE(scenes.sentaku_list[i].hyouzi.starts_with(std::string(labels[i]) + " "));
    EXPECT_EQ(scenes.sentaku_list[i].setumei, "");
  }
  EXPECT_GT(scenes.syoki.ko_whindow_sizu_x, sentakusi().syoki.ko_whindow_sizu_x);
}

TEST_F(ScenarioTestScreen, CollectsEveryFileIntoOneQuotedRecordEach) {
  data_file("aaafol/a.txt", "abc");
  data_file("aaafol/b.csv", "say \"hi\"\nbye");
  data_file("aaafol/c.txt", "");
  data_file("aaafol/d.txt.bak", std::string("\x00\xff\"\xfe", 4));
  data_file("aaafol/e,f.txt", "comma");  // a key with a comma stays one field
  data_file("aaafol/g\"h.txt", "quote");
  data_file("しゅつりょく.csv", "an earlier table\n");
  test_adv().yomikomi();
  const std::string table = output("しゅつりょく.csv");
  EXPECT_EQ(table,
            "a,,,\"abc\"\n"
            "b.csv,,,\"say \"\"hi\"\"\nbye\"\n"
            "c,,,\"\"\n" +
                std::string("d,,,\"\x00\xff\"\"\xfe\"\n", 12) +
                "\"e,f\",,,\"comma\"\n"
                "\"g\"\"h\",,,\"quote\"\n");
  EXPECT_EQ(logged("読み込み開始"), 1u);
}

TEST_F(ScenarioTestScreen, AMissingFolderIsMadeAndGivesAnEmptyTable) {
  test_adv().yomikomi();
  EXPECT_TRUE(std::filesystem::is_directory(folder / "aaafol"));
  EXPECT_TRUE(exists("しゅつりょく.csv"));
  EXPECT_EQ(output("しゅつりょく.csv"), "");
}

}  // namespace
}  // namespace grotto::testing
