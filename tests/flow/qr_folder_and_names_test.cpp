// The QR folder: the list over a missing folder, over files that are no character QR, and over
// more than a hundred files on the headless clock; export names that stay inside the folder,
// default names that never replace an earlier export, and a record that would not read back
// never written.
#include <gtest/gtest.h>

#include <sstream>
#include <stdexcept>

#include "platform/files/file_system.hpp"
#include "tests/flow/qr_fixture.hpp"

namespace grotto {
namespace {

using QrFolder = testing::QrFixture;

TEST_F(QrFolder, AMissingFolderIsMadeAndListsOnlyAnEntryThatCannotBeChosen) {
  ASSERT_FALSE(exists("qr_code"));
  qr_list list;
  platform::Task<void> t = list.get_list();
  EXPECT_TRUE(platform::is_folder(in_data("qr_code")));
  EXPECT_EQ(list.save_get_ing_flag, 0);
  EXPECT_EQ(list.flder_path, "qr_code/");
  EXPECT_EQ(list.kakutyousi, ".png");
  ASSERT_EQ(list.data_list.keys(), std::vector<std::string>{"notfile"});
  EXPECT_EQ(list.data_list.find("notfile")->not_sentaku_flag, 1);
  EXPECT_EQ(log.count_containing("おわった"), 1u);
  EXPECT_FALSE(t.done());  // one frame more
  frame();
  EXPECT_TRUE(t.done());
}

TEST_F(QrFolder, FilesThatHoldNoRecordAreSkippedWithALogLine) {
  sub::str_dic record = full_record();
  qr_list::battle_QR_syuturyoku(record, "valid");
  const file_cont::bytes code = file_cont::GET_FILE_BYTE("qr_code/valid.png");
  write_text("qr_code/notes.txt", "just text");
  platform::Bitmap white(256, 256);
  for (auto& v : white.pixels) v = 255;
  file_cont::FILE_OUTPUT_BYTE("qr_code/blank.png", platform::encode_png(white));
  qr_data::output_data_defo("WIFI:S:other;;", "qr_code/foreign.png");
  file_cont::FILE_OUTPUT_BYTE("qr_code/cut.png",
                              file_cont::bytes(code.begin(), code.begin() + code.size() / 2));
  // A valid character picture padded past 1 MB is not read at all.
  file_cont::bytes big = code;
  big.resize(qr_data::kMaxFileBytes + 1, 0);
  file_cont::FILE_OUTPUT_BYTE("qr_code/big.png", big);

  qr_list list;
  list.data_list.insert_or_assign("stale", qr_list::qr_data_naiyou{});
  platform::Task<void> t = list.get_list();
  frame();
  ASSERT_TRUE(t.done());
  ASSERT_EQ(list.data_list.keys(), std::vector<std::string>{"valid.png"});
  const qr_list::qr_data_naiyou& entry = *list.data_list.find("valid.png");
  EXPECT_EQ(entry.file_name, "valid.png");
  EXPECT_EQ(entry.file_path, "qr_code/valid.png");
  EXPECT_EQ(entry.not_sentaku_flag, 0);
  EXPECT_EQ(entry.getting_dic_data("名前"), "値1");
  EXPECT_EQ(entry.getting_dic_data("ない項目"), "");
  EXPECT_EQ(list.file_list, "big.png\nblank.png\ncut.png\nforeign.png\nnotes.txt\nvalid.png");
  // The engine log tells a repeated text once; the debug log file has every line.
  EXPECT_EQ(log.count_containing("データ読み込めなかった"), 1u);
  std::ifstream in(in_data(d::deug_file()), std::ios::binary);
  std::stringstream file;
  file << in.rdbuf();
  std::size_t copies = 0;
  for (std::size_t at = 0;
       (at = file.str().find("データ読み込めなかった", at)) != std::string::npos; ++at)
    ++copies;
  EXPECT_EQ(copies, 5u);
  EXPECT_EQ(log.count_containing("over 1 MB"), 1u);
}

TEST_F(QrFolder, OnTheHeadlessClockAHundredReadsNeverYield) {
  // Time stands still within a frame, so the 100 ms check never passes: the whole folder is
  // read in the frame the list starts, and the list ends one frame later.
  sub::str_dic record = full_record();
  qr_list::battle_QR_syuturyoku(record, "000");
  const file_cont::bytes code = file_cont::GET_FILE_BYTE("qr_code/000.png");
  for (int i = 1; i < 103; ++i) {
    std::string name = std::to_string(i);
    file_cont::FILE_OUTPUT_BYTE("qr_code/" + std::string(3 - name.size(), '0') + name + ".png",
                                code);
  }
  qr_list list;
  platform::Task<void> t = list.get_list();
  EXPECT_EQ(list.save_get_ing_flag, 0);
  EXPECT_EQ(list.data_list.size(), 103u);
  EXPECT_EQ(list.data_list.keys().back(), "102.png");
  EXPECT_TRUE(wait::check_time.empty());  // the time mark is gone
  frame();
  EXPECT_TRUE(t.done());
}

TEST_F(QrFolder, ExportNamesStayOneFileInsideTheFolder) {
  const struct {
    std::string name;  // the record's "名前" (default file name) or the given file name
    bool given;
    std::string file;
  } cases[] = {
      {"../x", false, "_x_0102030405.png"},
      {"a/b", false, "a_b_0102030405.png"},
      {"a\\b", false, "a_b_0102030405.png"},
      {"a\tb\x7F", true, "a_b_.png"},
      {"", false, "chara_0102030405.png"},
      {"....", false, "chara_0102030405.png"},
      {std::string(45, 'n'), false, std::string(40, 'n') + "_0102030405.png"},
      {"../../evil", true, "_.._evil.png"},
      {"/", true, "_.png"},
      {".", true, "chara.png"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove_all(in_data("qr_code"));
    sub::str_dic record = full_record();
    record["名前"] = c.given ? "名" : c.name;
    const std::string path = qr_list::battle_QR_syuturyoku(record, c.given ? c.name : "");
    EXPECT_EQ(path, "qr_code/" + c.file);
    EXPECT_EQ(qr_files(), std::vector<std::string>{c.file});
    std::optional<sub::str_dic> back = qr_list::get_battle_QR_data(path);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(*back->find("名前"), *record.find("名前"));
  }
  // Nothing was written beside the folder.
  std::vector<std::string> top;
  for (const auto& e : std::filesystem::directory_iterator(folder))
    top.push_back(e.path().filename().string());
  EXPECT_EQ(top, std::vector<std::string>{"qr_code"});
  // A name with control characters is no name a reader takes: nothing is written.
  const std::vector<std::string> before = qr_files();
  sub::str_dic record = full_record();
  record["名前"] = "a\tb\x7F";
  EXPECT_THROW(qr_list::battle_QR_syuturyoku(record, ""), std::invalid_argument);
  EXPECT_EQ(qr_files(), before);
}

TEST_F(QrFolder, DefaultNamesInOneSecondGetANumberAndGivenNamesReplace) {
  sub::str_dic record = full_record();
  record["名前"] = "リオ";
  EXPECT_EQ(qr_list::battle_QR_syuturyoku(record, ""), "qr_code/リオ_0102030405.png");
  EXPECT_EQ(qr_list::battle_QR_syuturyoku(record, ""), "qr_code/リオ_0102030405_2.png");
  EXPECT_EQ(qr_list::battle_QR_syuturyoku(record, ""), "qr_code/リオ_0102030405_3.png");
  EXPECT_EQ(qr_files().size(), 3u);
  record["名前"] = "二枚目";
  EXPECT_EQ(qr_list::battle_QR_syuturyoku(record, "same"), "qr_code/same.png");
  record["名前"] = "三枚目";
  EXPECT_EQ(qr_list::battle_QR_syuturyoku(record, "same"), "qr_code/same.png");
  EXPECT_EQ(qr_files().size(), 4u);
  EXPECT_EQ(*qr_list::get_battle_QR_data("qr_code/same.png")->find("名前"), "三枚目");
}

}  // namespace
}  // namespace grotto
