// The voice-actor converter: one block in each layout, the line numbers per speaker and index,
// the character filter, the file gate, the table mode with its row headings, the ".csv" name and
// the quoting of the CSV rows.

#include <gtest/gtest.h>

#include "devtools/play_daihon_0bunsyou.hpp"
#include "devtools/play_daihon_1seiyu.hpp"
#include "tests/devtools/converter_fixture.hpp"

namespace grotto {
namespace {

const std::string smiles_block = "＄名前＿A\n＄台本説明\nsmiles\n＄文章\nHello\nthere\n";

class VoiceActor : public testing::ConverterFixture {
 protected:
  play_daihon_1seiyu conv;
};

TEST_F(VoiceActor, TheMainTextsExampleBecomesTheGoldenEntry) {
  play_daihon_0bunsyou main_text;
  // The output of the main-text converter is fed in as a scene, so this test also guards the block
  // format that the two converters share.
  scene("example", main_text.syori(fixture("main_text_example.txt")));
  conv.file_list = {"example"};
  conv.zikkou();
  // syori ends an entry with one line feed and the run adds another, which leaves an empty line
  // after the entry.
  EXPECT_EQ(output("Z1声優台本/example.txt"), "「A」（００１）\n＜smiles＞\nHello\nthere\n\n");
  EXPECT_EQ(logged("声優用出力:zikooo:example"), 1u);
  EXPECT_EQ(logged("出力(./Z1声優台本/example.txt):"), 1u);
}

TEST_F(VoiceActor, OneBlockInEachLayout) {
  struct Row {
    const char* what;
    int onsei_nukidasi_you, akusiro_flag, mozi_only, word_su_keisan, word_FLAG;
    std::string entry;
  };
  // The switches interact: mozi_only alone gives the bare text, together with word_su_keisan 1 it
  // gives a CSV row, and with 2 it no longer changes the layout.
  const Row rows[] = {
      {"standard", 0, 0, 0, 0, 0, "「A」（００１）\n＜smiles＞\nHello\nthere\n"},
      {"for cutting out voices", 1, 0, 0, 0, 0, "＜smiles＞\n「A」（００１）\nHello\nthere\n"},
      {"compact", 0, 1, 0, 0, 0, "A「<smiles>\nHello\nthere\n」"},
      {"text only", 0, 0, 1, 0, 0, "Hello\nthere"},
      {"CSV row", 0, 0, 1, 1, 0, "「A」（００１）,\"Hello\nthere\""},
      {"character sections", 0, 0, 0, 0, 1,
       "＜キャラ分け：A＞\n「A」（００１）\n<smiles>\nHello\nthere\n＜endキャラ分け＞\n"},
      {"a word count of 2 keeps the standard layout", 0, 0, 1, 2, 0,
       "「A」（００１）\n＜smiles＞\nHello\nthere\n"},
  };
  for (const Row& r : rows) {
    // The line numbers live in the converter, so each row takes a new one; a shared one would
    // number the second row （００２）.
    play_daihon_1seiyu c;
    c.onsei_nukidasi_you = r.onsei_nukidasi_you;
    c.akusiro_flag = r.akusiro_flag;
    c.mozi_only = r.mozi_only;
    c.word_su_keisan = r.word_su_keisan;
    c.word_FLAG = r.word_FLAG;
    EXPECT_EQ(c.syori(smiles_block), r.entry) << r.what;
    // Besides returning the entry, syori collects an empty section for the speaker here, the same
    // text that heads a file in a run with sections.
    EXPECT_EQ(c.word_charawake_str,
              r.word_FLAG ? "＜キャラ分け：A＞\n＜endキャラ分け＞\n" : "")
        << r.what;
  }
  // The second line of a direction is indented by a full-width space, and the bracket closes after
  // the last line.
  EXPECT_EQ(conv.syori("＄名前＿A\n＄台本説明\nlooks\nup\n＄文章\nhi\n"),
            "「A」（００１）\n＜looks\n　up＞\nhi\n");
}

TEST_F(VoiceActor, WhatABlockSays) {
  struct Row {
    const char* what;
    std::string block;
    std::string entry;
  };
  // The order of the lines does not decide: a display name or script text wins although it stands
  // before the line it replaces, and an empty display name falls back to the name.
  const Row rows[] = {
      {"a display name wins over the name", "＄台本表示名前＿B\n＄名前＿A\n＄文章\nhi\n",
       "「B」（００１）\nhi\n"},
      {"an empty display name does not", "＄名前＿A\n＄台本表示名前＿\n＄文章\nhi\n",
       "「A」（００１）\nhi\n"},
      {"the script text wins over the text", "＄台本文字\nread\n＄名前＿A\n＄文章\nshown\n",
       "「A」（００１）\nread\n"},
      {"no speaker: the narration", "＄文章\nhi\n", "「ナレート」（００１）\nhi\n"},
      {"staging only: no entry", "＄背景＿room\n＄ウェイト\n", ""},
      {"a direction alone: no number", "＄名前＿A\n＄台本説明\nnods\n", "「A」\n＜nods＞\n\n"},
  };
  for (const Row& r : rows) {
    play_daihon_1seiyu c;
    EXPECT_EQ(c.syori(r.block), r.entry) << r.what;
  }
  EXPECT_EQ(logged("文字：＄名前＿A\n＄台本説明\nnods"), 1u);
}

TEST_F(VoiceActor, LinesAreNumberedPerSpeakerAndIndexInFullWidthDigits) {
  EXPECT_EQ(conv.syori("＄名前＿A\n＄台本説明\nnods\n"), "「A」\n＜nods＞\n\n");
  std::vector<std::string> a;
  // Numbers are padded to three digits and may grow beyond them: i = 0 gives ００１, i = 9 gives ０１０
  // and i = 999 gives １０００.
  for (int i = 0; i < 1000; ++i) a.push_back(conv.syori("＄名前＿A\n＄文章\nhi\n"));
  EXPECT_EQ(a[0], "「A」（００１）\nhi\n");  // the direction alone took no number
  EXPECT_EQ(a[9], "「A」（０１０）\nhi\n");
  EXPECT_EQ(a[999], "「A」（１０００）\nhi\n");
  EXPECT_EQ(conv.syori("＄名前＿B\n＄文章\nhi\n"), "「B」（００１）\nhi\n");
  // The index has a count of its own: A with index x starts at ００１ although A without index
  // already stands at １０００.
  EXPECT_EQ(conv.syori("＄後付けインデックス＿x\n＄名前＿A\n＄文章\nhi\n"),
            "「A」（x：００１）\nhi\n");
  EXPECT_EQ(conv.syori("＄後付けインデックス＿x\n＄名前＿A\n＄文章\nhi\n"),
            "「A」（x：００２）\nhi\n");
}

TEST_F(VoiceActor, TheCharacterFilter) {
  struct Row {
    const char* what;
    int flag, mozi_only, word_su_keisan, word_FLAG;
    std::string block;
    std::string entry;
  };
  const std::string z = "＄名前＿Z\n＄台本説明\nsmiles\n＄文章\nhi\n";
  const std::string aoi = "＄名前＿アオイ\n＄台本説明\nsmiles\n＄文章\nhi\n";
  const std::string nobody = "＄文章\nhi\n";
  // アオイ and the empty name are designated, Z is not. With flag 1, Z keeps the line in the standard
  // layout but loses direction and section, and vanishes from the text only and CSV layouts. With
  // flag 2 the whole block goes.
  const Row rows[] = {
      {"1: another speaker loses the direction", 1, 0, 0, 0, z, "「Z」（００１）\nhi\n"},
      {"1: and the character section", 1, 0, 0, 1, z, "「Z」（００１）\nhi\n"},
      {"1: a designated one keeps both", 1, 0, 0, 1, aoi,
       "＜キャラ分け：アオイ＞\n「アオイ」（００１）\n<smiles>\nhi\n＜endキャラ分け＞\n"},
      {"2: another speaker's block goes", 2, 0, 0, 0, z, ""},
      {"1: text only drops another speaker", 1, 1, 0, 0, z, ""},
      {"1: so do CSV rows", 1, 1, 1, 0, z, ""},
      {"2: no speaker passes (the empty name is designated)", 2, 0, 0, 0, nobody,
       "「ナレート」（００１）\nhi\n"},
      {"1: but not into the text only layout", 1, 1, 0, 0, nobody, ""},
      {"0: no filter", 0, 1, 0, 0, z, "hi"},
  };
  for (const Row& r : rows) {
    play_daihon_1seiyu c;
    c.chara_sitei_flag = r.flag;
    c.mozi_only = r.mozi_only;
    c.word_su_keisan = r.word_su_keisan;
    c.word_FLAG = r.word_FLAG;
    EXPECT_EQ(c.syori(r.block), r.entry) << r.what;
  }
}

TEST_F(VoiceActor, TheFileGateLetsAnEmptyNameLineThroughAndSkipsOthersSilently) {
  scene("empty_name", "＄名前＿\n＄文章\nhi\n");
  scene("others", "＄名前＿Z\n＄文章\nhi\n");
  scene("display", "＄名前＿Z\n＄台本表示名前＿ミドリ\n＄文章\nhi\n");
  conv.chara_sitei_flag = 1;
  // With both flags set, a file without a designated speaker is skipped. A display name counts, so
  // ミドリ lets the third scene through although its name line says Z.
  conv.chara_sitei_gainito_syuturyokusinai_FLAG = 1;
  conv.file_list = {"empty_name", "others", "display"};
  conv.zikkou();
  EXPECT_EQ(output("Z1声優台本/empty_name.txt"), "「ナレート」（００１）\nhi\n\n");
  EXPECT_FALSE(exists("Z1声優台本/others.txt"));
  // A file stopped at the gate leaves no message, unlike one that is converted and yields no
  // entry.
  EXPECT_EQ(logged("出す文字がないよ"), 0u);
  EXPECT_EQ(output("Z1声優台本/display.txt"), "「ミドリ」（００１）\nhi\n\n");
}

TEST_F(VoiceActor, FilesKeepTheirSubFoldersNumbersRestartAndEmptyOnesAreNotWritten) {
  // The fixture makes no folder below asset/text and an ofstream creates none, so without this
  // line the scene sub/a would not be written.
  std::filesystem::create_directories(resources / "asset/text/sub");
  scene("sub/a", "＄名前＿A\n＄文章\none\n＊＊＊＊\n＄名前＿A\n＄文章\ntwo\n");
  scene("b", "＄名前＿A\n＄文章\nthree\n");
  scene("staging", "＄背景＿room\n＊＊＊＊\n＄ウェイト\n");
  conv.file_list = {"sub/a", "b", "staging", "missing"};
  conv.zikkou();
  EXPECT_EQ(output("Z1声優台本/sub/a.txt"), "「A」（００１）\none\n\n「A」（００２）\ntwo\n\n");
  // A spoke two lines in sub/a yet starts at ００１ again: a run restarts the numbers with each file,
  // while repeated calls of syori go on counting.
  EXPECT_EQ(output("Z1声優台本/b.txt"), "「A」（００１）\nthree\n\n");
  EXPECT_EQ(logged("出す文字がないよ；./Z1声優台本/staging.txt"), 1u);
  EXPECT_FALSE(exists("Z1声優台本/staging.txt"));
  EXPECT_EQ(logged("シーン呼び出し先がない！：asset/text/missing.txt"), 1u);
}

TEST_F(VoiceActor, CharacterSectionsGiveAPrologueOfOneSectionPerSpeaker) {
  scene("a", "＄名前＿A\n＄文章\none\n＊＊＊＊\n＄名前＿A\n＄文章\ntwo\n＊＊＊＊\n＄名前＿B\n＄文章\n"
             "three\n");
  conv.word_FLAG = 1;
  conv.file_list = {"a"};
  conv.zikkou();
  // A speaks twice but gets one empty section in the prologue, while each entry below it is
  // wrapped in a section of its own.
  EXPECT_EQ(output("Z1声優台本/a.txt"),
            "＜キャラ分け：A＞\n＜endキャラ分け＞\n＜キャラ分け：B＞\n＜endキャラ分け＞\n\n"
            "＜キャラ分け：A＞\n「A」（００１）\none\n＜endキャラ分け＞\n\n"
            "＜キャラ分け：A＞\n「A」（００２）\ntwo\n＜endキャラ分け＞\n\n"
            "＜キャラ分け：B＞\n「B」（００１）\nthree\n＜endキャラ分け＞\n\n");
}

TEST_F(VoiceActor, AWordCountWritesACsvWithoutPrologueAndQuotesAreDoubled) {
  scene("a", "＄名前＿A\n＄文章\nsay \"hi\", then go\n＊＊＊＊\n＄名前＿B\n＄文章\nplain\n");
  scene("b", "＄名前＿A,B\n＄文章\nx\n＊＊＊＊\n＄名前＿C\"D\n＄文章\ny\n");
  conv.mozi_only = 1;
  conv.word_su_keisan = 1;
  conv.word_FLAG = 1;
  conv.file_list = {"a"};
  conv.zikkou();
  EXPECT_FALSE(exists("Z1声優台本/a.txt"));
  // word_su_keisan 1 leaves out the sections although word_FLAG is set. A row ends in one line
  // feed, without the empty line that follows an entry in the text layouts.
  EXPECT_EQ(output("Z1声優台本/a.csv"),
            "「A」（００１）,\"say \"\"hi\"\", then go\"\n「B」（００１）,\"plain\"\n");
  // A speaker holding a comma or quote is one quoted field.
  play_daihon_1seiyu rows;
  rows.mozi_only = 1;
  rows.word_su_keisan = 1;
  rows.file_list = {"b"};
  rows.zikkou();
  // The heading cell is quoted because of its comma or quote, whereas the text cell is quoted even
  // for a plain x.
  EXPECT_EQ(output("Z1声優台本/b.csv"),
            "\"「A,B」（００１）\",\"x\"\n\"「C\"\"D」（００１）\",\"y\"\n");

  play_daihon_1seiyu two;
  two.mozi_only = 1;
  two.word_su_keisan = 2;
  two.word_FLAG = 1;
  two.file_list = {"a"};
  two.zikkou();
  // With 2 the name stays .csv but the content is the standard layout in its sections, with no
  // prologue and no doubled quotes. The path is the same, so this text replaces the rows of the
  // first run.
  EXPECT_EQ(output("Z1声優台本/a.csv"),
            "＜キャラ分け：A＞\n「A」（００１）\nsay \"hi\", then go\n＜endキャラ分け＞\n\n"
            "＜キャラ分け：B＞\n「B」（００１）\nplain\n＜endキャラ分け＞\n\n");
}

TEST_F(VoiceActor, TableModeWritesEachRowsHeadingOnceBeforeItsFirstEntry) {
  table("adv呼び出し",
        "#<#ADV呼び出し#>#\n名義,表示文字\n"
        "一,＄名前＿A＆改行＆＄文章＆改行＆one＆改行＆＊＊＊＊＆改行＆＄名前＿A＆改行＆＄文章＆改行＆"
        "two\n"
        ",＄名前＿A＆改行＆＄文章＆改行＆unnamed\n"
        "静,＄背景＿room\n"
        "二,＄文章＆改行＆three\n");
  // The mode flag turns the run from file_list to a table, here the default one, since no name is
  // set.
  conv.DB_MODE_FLAG = 1;
  conv.file_list = {"ignored"};
  conv.zikkou();
  // ＆改行＆ becomes a line feed before the cell is cut, so the ＊＊＊＊ inside 一 yields two entries under
  // one heading. The row without a name is skipped, and 静 has nothing but staging and gets no
  // heading.
  EXPECT_EQ(output("Z1声優台本/セリフDB/DB_ADV呼び出し.txt"),
            "＊＊一＊＊\n「A」（００１）\none\n\n「A」（００２）\ntwo\n\n"
            "＊＊二＊＊\n「ナレート」（００１）\nthree\n\n");
  EXPECT_EQ(logged("DBこうもくめいいい：一"), 1u);
  EXPECT_EQ(logged("DBこうもくめいいい：静"), 1u);
  EXPECT_FALSE(exists("Z1声優台本/ignored.txt"));
}

}  // namespace
}  // namespace grotto
