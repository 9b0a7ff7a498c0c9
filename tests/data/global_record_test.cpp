// The global record across starts: the first start writes the defaults, later starts renew the
// ID, values with separators survive, callers' titles keep their order, play time counts once
// per save, read marks survive a save and a load (any label, and files written before the
// labels were escaped), and an unreadable file is kept aside.

#include <gtest/gtest.h>

#include <regex>

#include "core/str.hpp"
#include "data/save.hpp"
#include "platform/files/file_system.hpp"
#include "tests/data/data_fixture.hpp"

namespace grotto {
namespace {

// Drives the global record save::g and the table of read marks through starts, saves and reloads
// on a temporary data folder. A start is played by calling save_g::main_load_syori() again, and
// frames run on the test clock stand for time passing. Record, marks and the list of paths refused
// for writing are process-wide, so the fixture resets them around the tests. The two helpers
// decipher the file itself, which tells what was written apart from what is merely in memory.
class GlobalRecord : public testing::DataTest {
 protected:
  void SetUp() override {
    DataTest::SetUp();
    save_g::kidoku_dic.clear();
  }
  void TearDown() override {
    save_g::kidoku_dic.clear();
    save::g = save_g();
    save::kakikomi_kinsi.clear();
    DataTest::TearDown();
  }
  // What is in the file, read by a fresh record without touching save::g.
  static std::string file_value(const std::string& title) {
    // A title that is absent gives the same empty string as a title with an empty value, and of a
    // title met twice the last value stays.
    std::string found;
    save::detail::kv_read(save::load_syori("savefile/save_g.kvsm"),
                          [&](const std::string& t, const std::string& v) {
                            if (t == title) found = v;
                          });
    return found;
  }
  static std::vector<std::string> file_titles() {
    std::vector<std::string> titles;
    save::detail::kv_read(save::load_syori("savefile/save_g.kvsm"),
                          [&](const std::string& t, const std::string&) {
                            // The reader also hands over the empty piece before the first "＠＠", as
                            // an entry without a title, so that one is left out.
                            if (!t.empty()) titles.push_back(t);
                          });
    return titles;
  }
};

TEST_F(GlobalRecord, FirstStartWritesTheDefaultsAndLaterStartsRenewTheID) {
  save_g::main_load_syori();
  EXPECT_EQ(save::g.data("save_nasi_flag"), "1");
  EXPECT_EQ(save::g.data("bgm"), "0.35");
  EXPECT_EQ(save::g.data("voice_DB"), "0.60");
  EXPECT_EQ(save::g.data("実行ADV"), "＿");
  EXPECT_EQ(log.count_containing("セーブファイル無し"), 1u);
  // The file must hold the titles of a newly built record in their own order, followed by the two
  // the start adds.
  std::vector<std::string> want = save_g().data_syoki.keys();
  want.push_back("開発フリョウィルス");
  want.push_back("合計プレイタイム");
  EXPECT_EQ(file_titles(), want);
  EXPECT_EQ(file_value("save_nasi_flag"), "1");
  EXPECT_EQ(file_value("開発フリョウィルス"), "初期ウィルス");

  save::g.data("未読スキップ", std::string("1"));
  save::g.data("値", std::string("a＃b＠＠c＆d"));
  save::g.data("", std::string("ignored"));
  save::g.save_syori();

  const std::regex id(R"(^\d{3}_\d{8}_\d{6}_\d{3}$)");
  std::string first_id;
  // first_id is empty in the first pass, so the comparison has force in the second, where the ID
  // must differ from the one of the start before.
  for (int start = 0; start < 2; ++start) {
    runtime.get().run_frames(3);
    save_g::main_load_syori();
    SCOPED_TRACE(start);
    EXPECT_EQ(save::g.data("save_nasi_flag"), "0");
    EXPECT_TRUE(std::regex_match(save::g.data("ID"), id)) << save::g.data("ID");
    EXPECT_NE(save::g.data("ID"), first_id);
    first_id = save::g.data("ID");
    EXPECT_EQ(save::g.data("値"), "a＃b＠＠c＆d");
    EXPECT_EQ(save::g.data("未読スキップ"), "1");
  }
  std::vector<std::string> titles = file_titles();
  ASSERT_GE(titles.size(), 2u);
  // Neither title is among the defaults, so both stand behind them in the order they were set,
  // still so after two reloads.
  EXPECT_EQ(std::vector<std::string>(titles.end() - 2, titles.end()),
            (std::vector<std::string>{"未読スキップ", "値"}));
}

TEST_F(GlobalRecord, EachSaveAddsTheTimeSinceTheLastLoadOrSave) {
  const platform::Clock& clock = runtime.get().clock;
  runtime.get().run_frames(5);
  save_g::main_load_syori();  // first start: writes at once
  const double loaded = clock.real_seconds();
  runtime.get().run_frames(30);
  save::g.save_syori();
  const double first = clock.real_seconds() - loaded;
  // Without this lower bound a clock that stands still would pass, since 0 is near 0.
  EXPECT_GT(first, 0.9);
  EXPECT_NEAR(save::g.sum_play_time, first, 1e-4);
  runtime.get().run_frames(60);
  save::g.save_syori();
  const double played = clock.real_seconds() - loaded;
  // Each save may add just the stretch since the save before. Counting from the load each time
  // would give 30 + 90 = 120 frames here instead of 90.
  EXPECT_NEAR(save::g.sum_play_time, played, 1e-4);
  save::g.save_syori();  // nothing played since the last save
  EXPECT_NEAR(save::g.sum_play_time, played, 1e-4);

  runtime.get().run_frames(300);  // not played: the record is loaded again next
  // Loading takes the sum from the file and starts counting anew, so the 300 frames before it are
  // dropped.
  save_g::main_load_syori();
  EXPECT_NEAR(save::g.sum_play_time, played, 1e-4);
  const double reloaded = clock.real_seconds();
  runtime.get().run_frames(30);
  save::g.save_syori();
  EXPECT_NEAR(str::str_flo(file_value("合計プレイタイム")),
              played + (clock.real_seconds() - reloaded), 1e-4);
}

TEST_F(GlobalRecord, ReadMarksSurviveASaveAndALoad) {
  // chk_kidou tells whether the mark was already there and sets it in the same call, so the first
  // call gives false and the same call again true.
  EXPECT_FALSE(save_g::chk_kidou("a.txt", "ラベル", 1));
  EXPECT_TRUE(save_g::chk_kidou("a.txt", "ラベル", 1));
  EXPECT_FALSE(save_g::chk_kidou("a.txt", "ラベル", 2));
  EXPECT_FALSE(save_g::chk_kidou("a.txt", "次", 1));
  EXPECT_FALSE(save_g::chk_kidou("b.txt", "ラベル", 1));
  save_g::kidoku_save_syori();
  // This mark is set after the save and so lives in memory alone; the load below must replace the
  // table, not merge into it.
  EXPECT_FALSE(save_g::chk_kidou("c.txt", "never saved", 1));

  save_g::kidoku_load_syori();
  EXPECT_TRUE(save_g::chk_kidou("a.txt", "ラベル", 1));
  EXPECT_TRUE(save_g::chk_kidou("a.txt", "ラベル", 2));
  EXPECT_TRUE(save_g::chk_kidou("a.txt", "次", 1));
  EXPECT_TRUE(save_g::chk_kidou("b.txt", "ラベル", 1));
  // The check sets the mark again, and that is what the second save writes and the last line of
  // this test finds.
  EXPECT_FALSE(save_g::chk_kidou("c.txt", "never saved", 1));
  // "＆＆" opens a script, "＆" a label and "＠" each number under it; the word in front tells the
  // reader that the names are escaped.
  EXPECT_EQ(save::load_syori("savefile/save_k.kvsm"),
            "エスケープ１＆＆a.txt＆ラベル＠1＠2＆次＠1＆＆b.txt＆ラベル＠1");

  // The play-data record's twins work on the same table and file.
  EXPECT_TRUE(save_l::chk_kidou("a.txt", "ラベル", 1));
  save_l::kidoku_save_syori();
  save_g::kidoku_dic.clear();
  save_l::kidoku_load_syori();
  EXPECT_TRUE(save_g::chk_kidou("c.txt", "never saved", 1));
}

TEST_F(GlobalRecord, ReadMarksOfAnyLabelComeBackExactly) {
  const std::vector<std::pair<std::string, std::string>> marks = {
      {"a＆b.txt", "ラベル＆x"}, {"a.txt", "＠3"},    {"a.txt", "＆＆"},
      {"a.txt", "<Kan>＜"},      {"a.txt", "<Klt><"}, {"＄.txt", "＃＃％改データ％"},
      {"a.txt", "＆あっと＆"},   {"a.txt", "x<Kat"},  {"a.txt", ""}};
  for (const auto& [file, label] : marks) save_g::chk_kidou(file, label, 7);
  save_g::kidoku_save_syori();
  save_g::kidoku_dic.clear();
  save_g::kidoku_load_syori();
  for (const auto& [file, label] : marks) {
    EXPECT_TRUE(save_g::chk_kidou(file, label, 7)) << file << " " << label;
  }
  // A missing mark would be added by the check itself, so the sizes are compared too: nine marks
  // in three scripts, seven of them labels of a.txt. A label split at a separator would raise the
  // count.
  EXPECT_EQ(save_g::kidoku_dic.size(), 3u);
  EXPECT_EQ(save_g::kidoku_dic["a.txt"].size(), 7u);
}

TEST_F(GlobalRecord, ReadMarksWrittenBeforeTheEscapesReadTheSame) {
  // Without the leading escape word the names are taken literally, so "<Kat>" and a lone "<" stay
  // part of the label.
  save::save_syori("savefile/save_k.kvsm", "＆＆a.txt＆<Kat>＠1＆ラ<ベル＠2＠3＆＆b.txt＆x＠4");
  save_g::kidoku_load_syori();
  EXPECT_TRUE(save_g::chk_kidou("a.txt", "<Kat>", 1));
  EXPECT_TRUE(save_g::chk_kidou("a.txt", "ラ<ベル", 3));
  EXPECT_TRUE(save_g::chk_kidou("b.txt", "x", 4));
  EXPECT_EQ(save_g::kidoku_dic["a.txt"].size(), 2u);
}

TEST_F(GlobalRecord, UnreadableFileIsKeptAsideBesideAFreshRecord) {
  save_g::main_load_syori();
  const std::string path = root.path() + "/savefile/save_g.kvsm";
  platform::write_file_atomic(path, platform::Bytes(64, 0xA5));
  save_g::main_load_syori();
  EXPECT_EQ(save::g.data("save_nasi_flag"), "1");
  // The start moves the unreadable file to a name stamped with the test clock's time and writes
  // the defaults under the old name.
  EXPECT_EQ(platform::list_files(root.path() + "/savefile"),
            (std::vector<std::string>{"save_g.kvsm", "save_g.kvsm.bad-20240102_030405"}));
  EXPECT_EQ(file_value("save_nasi_flag"), "1");

  // When it cannot be kept aside, the record runs on defaults and leaves the file alone.
  const platform::Bytes garbage(80, 0x3C);
  platform::write_file_atomic(path, garbage);
  save::detail::inject_keep_aside_failure_for_tests(true);
  save_g::main_load_syori();
  EXPECT_EQ(save::g.data("save_nasi_flag"), "1");
  save::g.save_syori();
  EXPECT_EQ(platform::read_file(path), garbage);
  // Once it can be kept aside, the next save does so and writes the record.
  save::detail::inject_keep_aside_failure_for_tests(false);
  // The save itself tries again to move the old file away before writing. The name for this second
  // is taken by the first kept file, hence the "_2" below.
  save::g.save_syori();
  EXPECT_EQ(file_value("save_nasi_flag"), "1");
  EXPECT_EQ(platform::read_file(path + ".bad-20240102_030405_2"), garbage);
}

TEST_F(GlobalRecord, PlayerKeyHasTwentyDigits) {
  const std::string key = save::g.get_p_key();
  EXPECT_TRUE(std::regex_match(key, std::regex(R"(^\d{20}$)"))) << key;
  // The key is made anew at each call, so a caller that needs the same one twice has to keep it.
  EXPECT_NE(key, save::g.get_p_key());
}

}  // namespace
}  // namespace grotto
