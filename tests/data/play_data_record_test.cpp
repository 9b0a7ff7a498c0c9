// The play-data record: versions after a reset and after a load, a save and a load that keep
// values with separators, the save stamp and ID written, empty paths, records without entries or
// past the size cap kept aside as damaged, opponent candidates and the list summary.

#include <gtest/gtest.h>

#include <filesystem>

#include "data/save.hpp"
#include "tests/data/data_fixture.hpp"

namespace grotto {
namespace {

// Runs play-data records through saving and loading, then through the queries built on their
// entries. A record is first filled by syoki_data() or by a load, and save_nasi_flag tells which:
// "1" for defaults or a failed load, "0" once a file was read. Saving also takes the ID from the
// global record save::g, which is why the fixture resets that record after each test.
class PlayDataRecord : public testing::DataTest {
 protected:
  void TearDown() override {
    save::g = save_g();
    DataTest::TearDown();
  }
};

TEST_F(PlayDataRecord, SaveAndLoadRoundTrip) {
  save::g.data("ID", std::string("123_x"));
  save_l record;
  record.syoki_data();
  EXPECT_EQ(record.data("作成時バージョン"), "1.30");
  EXPECT_EQ(record.data("バージョン"), "1.30");
  EXPECT_EQ(record.data("save_nasi_flag"), "1");
  record.data("現在ターン", 3.0f);
  record.data("マスター", std::string("剣＠＠士＃"));
  // An entry that is present but empty must come back empty and not as the default "1.30".
  record.data("作成時バージョン", std::string(""));
  EXPECT_TRUE(record.save_syori("play_data/save_data_0.kvsm"));

  save_l loaded;
  EXPECT_TRUE(loaded.load_syori("play_data/save_data_0.kvsm"));
  EXPECT_EQ(loaded.load_file_FULL_path, "play_data/save_data_0.kvsm");
  EXPECT_EQ(loaded.data("save_nasi_flag"), "0");
  EXPECT_EQ(loaded.data("現在ターン"), "3");
  EXPECT_EQ(loaded.data("マスター"), "剣＠＠士＃");
  EXPECT_EQ(loaded.data("作成時バージョン"), "");
  EXPECT_EQ(loaded.data("バージョン"), "1.30");
  EXPECT_EQ(loaded.data("セーブ時間"), "2024_01_02_03_04_05_000");
  EXPECT_EQ(loaded.data("ID"), "123_x");

  // A file without the version titles loads them empty.
  save::save_syori("play_data/old.kvsm", "＠＠洞窟モード＃1" + save::hengen_type_g);
  EXPECT_TRUE(loaded.load_syori("play_data/old.kvsm"));
  // The same object held "1.30" from the load before, so an empty text shows that nothing of the
  // earlier record is left over.
  EXPECT_EQ(loaded.data("バージョン"), "");
  EXPECT_EQ(loaded.data("洞窟モード"), "1");

  EXPECT_FALSE(loaded.load_syori("play_data/nai.kvsm"));
  // A failed load does not keep the record read before it; the flag is back to that of a record
  // without a save.
  EXPECT_EQ(loaded.data("save_nasi_flag"), "1");
  EXPECT_FALSE(loaded.load_syori(""));
  EXPECT_FALSE(loaded.save_syori(""));
}

TEST_F(PlayDataRecord, ARecordWithoutEntriesOrPastTheSizeCapIsKeptAsideAsDamaged) {
  struct Case {
    const char* name;
    std::string text;
    const char* line;
  };
  // "untitled" has two entries, but both titles are empty and do not count. "huge" has a proper
  // entry and fails by its length alone.
  const Case cases[] = {
      {"empty", "", "プレイ記録に項目がありません（壊れています）"},
      {"noise", "あいうえお＃かきくけこ", "プレイ記録に項目がありません（壊れています）"},
      {"trailer", save::hengen_type_g, "プレイ記録に項目がありません（壊れています）"},
      {"untitled", "＠＠＃1＠＠＃2" + save::hengen_type_g,
       "プレイ記録に項目がありません（壊れています）"},
      {"huge", "＠＠洞窟モード＃" + std::string(4'500'000, 'x') + save::hengen_type_g,
       "プレイ記録が大きすぎます"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = std::string("play_data/") + c.name + ".kvsm";
    save::save_syori(path, c.text);
    log.clear();
    save_l record;
    EXPECT_FALSE(record.load_syori(path));
    EXPECT_EQ(record.data("save_nasi_flag"), "1");
    EXPECT_EQ(log.count_containing(c.line), 1u);
    EXPECT_EQ(log.count_containing("読めないセーブファイルを退避しました"), 1u);
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(root.path()) / path));
    // The kept files pile up over the cases, so the expected number is the case's position plus
    // one: 1 after "empty", 5 after "huge".
    EXPECT_EQ(save::kept_aside_files().size(), static_cast<std::size_t>(&c - cases + 1));
  }
  // One entry is a record.
  save::save_syori("play_data/one.kvsm", "＠＠洞窟モード＃1");
  save_l one;
  EXPECT_TRUE(one.load_syori("play_data/one.kvsm"));
  EXPECT_EQ(one.data("洞窟モード"), "1");
}

TEST_F(PlayDataRecord, OpponentCandidates) {
  save_l record;
  record.syoki_data();
  record.data("マスター", std::string("A"));
  record.data("スレイブ1", std::string("C"));
  record.data("対戦候補", std::string("A_B_C_D_E"));
  // A and C already have a part in the record, which leaves B, D and E in their order. The
  // argument caps the number: 2 gives B and D, 9 gives the three there are, and 0 still gives one.
  EXPECT_EQ(record.taisen_kouho(2), (std::vector<std::string>{"B", "D"}));
  EXPECT_EQ(record.taisen_kouho(0), (std::vector<std::string>{"B"}));
  EXPECT_EQ(record.taisen_kouho(9), (std::vector<std::string>{"B", "D", "E"}));
}

TEST_F(PlayDataRecord, ListSummary) {
  save_l record;
  record.syoki_data();
  EXPECT_EQ(record.save_print_GET().save_ARI_FLAG, 0);
  EXPECT_FALSE(record.save_print_GET().time_dic.has_value());
  record.data("save_nasi_flag", std::string("0"));
  record.data("セーブ時間", std::string("2024_01_02_03_04_05_006"));
  auto summary = record.save_print_GET();
  EXPECT_EQ(summary.save_ARI_FLAG, 1);
  EXPECT_EQ(summary.mastr_class_id, -2);  // no table "クラス" loaded
  ASSERT_TRUE(summary.time_dic.has_value());
  // The stamp is cut at its underscores and the pieces stay text with their leading zeros: the
  // second is "01", the seventh "006".
  EXPECT_EQ(*summary.time_dic->find("月"), "01");
  EXPECT_EQ(*summary.time_dic->find("フレーム"), "006");
}

}  // namespace
}  // namespace grotto
