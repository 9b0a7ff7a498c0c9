// The QR demos run headless on their scripted inputs: the demo record written twice in one second
// (the second name with "_2"), shown, and read back into the log; gamedata reads the file and
// refuses a copy damaged inside its cipher text; the camera demo over those files logs the record
// in view and ends on the close button. In process: the demo record fits a QR code with room to
// spare, and a record too large for one fails at the caller with no file.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "app/demos/demos.hpp"
#include "app/demos/qr_demo_record.hpp"
#include "core/c_temp_base.hpp"
#include "core/file_cont.hpp"
#include "derived_tables/DB_tuika_temp.hpp"
#include "flow/qr_list.hpp"
#include "platform/files/file_system.hpp"
#include "platform/files/image_file.hpp"
#include "platform/qr/qr_code.hpp"
#include "platform/render/texture.hpp"
#include "platform/runtime/runtime.hpp"
#include "platform/text/utf8.hpp"
#include "tests/app/demos/demo_run.hpp"
#include "tests/platform/files/temp_folder.hpp"
#include "tests/tools/tool_run.hpp"

namespace grotto {
namespace {

std::string text_of(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

std::string source(const std::string& relative) {
  return std::string(std::getenv("GROTTO_SOURCE_DIR")) + "/" + relative;
}

const std::string kClock = " --clock \"2024-01-02 03:04:05.000\"";

TEST(QrDemos, TheRecordIsWrittenTwiceShownAndReadBackAndGamedataReadsIt) {
  demos::register_all();
  ASSERT_NE(demos::find("qr"), nullptr);
  auto dir = testing::fresh_run_dir("qr_demo");
  ASSERT_EQ(testing::run_game("--headless --demo qr --frames 90" + kClock + " --data-dir " +
                                  dir.string() + " --input " + source("app/demos/qr.txt") +
                                  " --screenshot " + (dir / "shot.png").string(),
                              dir),
            0);
  const auto first = dir / "qr_code/リオ_0102030405.png";
  const auto second = dir / "qr_code/リオ_0102030405_2.png";
  ASSERT_TRUE(std::filesystem::exists(first));
  ASSERT_TRUE(std::filesystem::exists(second));
  const std::string log = text_of(dir / "log.txt");
  EXPECT_EQ(testing::occurrences(log, "QRデモ：書き出し qr_code/"), 2u);
  EXPECT_EQ(testing::occurrences(log, "QRデモ：一覧 2 件"), 1u);
  // Each file's values, every escaped character whole; the picture path only as text.
  EXPECT_EQ(testing::occurrences(log, "性格＝明るい＄＃％＠＆”’まっすぐ"), 2u);
  EXPECT_EQ(testing::occurrences(log, "キャラ画像＝chara/../../grotto.ini"), 2u);
  EXPECT_EQ(testing::occurrences(log, "作成日時＝20240102030405000"), 1u);

  // The code shows at twice its size around (300, 400): a dark finder pattern at its top-left
  // corner inside the white margin.
  testing::Shot shot = testing::read_shot(dir / "shot.png");
  const int left = 300 - 128 * 2 + 39 * 2, top = 400 + 128 * 2 - 39 * 2;
  EXPECT_TRUE(shot.near(left + 7, top - 7, {0, 0, 0}, 60));
  EXPECT_TRUE(shot.near(left - 20, top + 20, {255, 255, 255}, 30));

  const std::string gamedata =
      std::filesystem::path(GROTTO_EXE).parent_path().string() + "/../tools/gamedata/gamedata";
  testing::ToolRun read = testing::run_tool(gamedata, "qr " + first.string());
  EXPECT_EQ(read.status, 0);
  EXPECT_EQ(testing::occurrences(read.out, "\n"), 27u);
  EXPECT_EQ(testing::occurrences(read.out, "名前\tリオ\n"), 1u);
  EXPECT_EQ(testing::occurrences(read.out, "運命の単語\t星の＄ささやき\n"), 1u);

  // The same code with one hex digit changed in the middle of its cipher text: refused, one line.
  std::string qr_text =
      platform::decode_qr(platform::decode_image(platform::read_file(first.string()))).value_or("");
  ASSERT_GT(qr_text.size(), 100u);
  char& digit = qr_text[qr_text.size() / 2];
  digit = digit == '0' ? '8' : '0';
  platform::write_file_atomic(
      (dir / "damaged.png").string(),
      platform::encode_png(platform::Bitmap::from_decoded(
          platform::qr_image(platform::encode_qr(qr_text, 256, 256), 256, 256))));
  testing::ToolRun damaged = testing::run_tool(gamedata, "qr " + (dir / "damaged.png").string());
  EXPECT_EQ(damaged.status, 1);
  EXPECT_EQ(damaged.out, "");
  EXPECT_EQ(testing::occurrences(damaged.err, "[error] "), 1u) << damaged.err;
  EXPECT_EQ(testing::occurrences(damaged.err, "the QR text is damaged") +
                testing::occurrences(damaged.err, " refused: "),
            1u)
      << damaged.err;
  EXPECT_EQ(testing::occurrences(damaged.err, "no character data"), 1u);
}

TEST(QrDemos, TheCameraDemoReadsTheFilesInViewAndClosesOnTheButton) {
  auto made = testing::fresh_run_dir("qr_camera_frames");
  ASSERT_EQ(testing::run_game(
                "--headless --demo qr --frames 20" + kClock + " --data-dir " + made.string(), made),
            0);
  auto dir = testing::fresh_run_dir("qr_camera_demo");
  ASSERT_EQ(testing::run_game("--headless --demo qr_camera --frames 80" + kClock + " --data-dir " +
                                  dir.string() + " --camera-frames " + (made / "qr_code").string() +
                                  " --input " + source("app/demos/qr_camera.txt") +
                                  " --screenshot " + (dir / "shot.png").string(),
                              dir),
            0);
  const std::string log = text_of(dir / "log.txt");
  EXPECT_EQ(testing::occurrences(log, "QRカメラ：キャラ「リオ」 作成日時 20240102030405000"), 1u);
  EXPECT_EQ(testing::occurrences(log, "QRカメラ：おわり キャンセル"), 1u);
  testing::Shot shot = testing::read_shot(dir / "shot.png");
  EXPECT_TRUE(shot.near(640, 600, {0, 0, 0}, 10));  // the camera picture is gone

  // Without a camera the screen ends at once.
  auto none = testing::fresh_run_dir("qr_camera_none");
  ASSERT_EQ(testing::run_game("--headless --demo qr_camera --frames 10 --data-dir " + none.string(),
                              none),
            0);
  const std::string alone = text_of(none / "log.txt");
  EXPECT_EQ(testing::occurrences(alone, "かめらえらああああ！"), 1u);
  EXPECT_EQ(testing::occurrences(alone, "QRカメラ：おわり キャンセル"), 1u);
}

// In process, with the content's code table and a cipher of its own.
TEST(QrDemos, TheDemoRecordFitsAndARecordTooLargeFailsWithNoFile) {
  platform::ScopedRuntime runtime;
  testing::TempFolder data_dir;
  c_temp::loacl_address = data_dir.path() + "/";
  file_cont::rijndael_g.emplace(platform::Block16{'k', 'e', 'y', '0', '1', '2', '3', '4', '5', '6',
                                                  '7', '8', '9', 'a', 'b', 'c'},
                                platform::Block16{'i', 'v', '0', '1', '2', '3', '4', '5', '6', '7',
                                                  '8', '9', 'a', 'b', 'c', 'd'});
  int i = 0;
  for (char c : std::string("0123456789ABCDEF")) {
    DB_tuika_temp::nigoro_dic_int_STR[i] = std::string(1, c);
    DB_tuika_temp::nigoro_dic_STR_int[std::string(1, c)] = i++;
  }
  DB_tuika_temp::nigoro_roop_su = 16;

  sub::str_dic record = demos::qr_demo_record();
  EXPECT_EQ(record.size(), 27u);
  const std::string path = qr_list::battle_QR_syuturyoku(record, "demo");
  std::optional<sub::str_dic> back = qr_list::get_battle_QR_data(path);
  ASSERT_TRUE(back.has_value());
  for (const auto& [title, value] : *back)
    EXPECT_EQ(value, sub::GET_hensu_dic(record, title, "")) << title;

  // Room to spare: a third more text in the longest value still fits; twice the record does not.
  sub::str_dic more = demos::qr_demo_record();
  more["選択肢"] += std::string(platform::utf8::head(more["選択肢"], 30));
  EXPECT_NO_THROW(qr_list::battle_QR_syuturyoku(more, "more"));
  sub::str_dic huge = demos::qr_demo_record();
  for (const auto& [title, value] : demos::qr_demo_record()) {
    // Numbers, the version and the key keep their kind.
    if (!value.empty() && value.find_first_not_of("0123456789.") == std::string::npos) continue;
    huge[title] = value + value + value;
  }
  EXPECT_THROW(qr_list::battle_QR_syuturyoku(huge, "huge"), platform::QrError);
  EXPECT_FALSE(std::filesystem::exists(data_dir / "qr_code/huge.png"));
  EXPECT_TRUE(std::filesystem::exists(data_dir / "qr_code/more.png"));

  file_cont::rijndael_g.reset();
  c_temp::loacl_address.clear();
  DB_tuika_temp::nigoro_dic_int_STR = {};
  DB_tuika_temp::nigoro_dic_STR_int = {};
  DB_tuika_temp::nigoro_roop_su = 0;
}

}  // namespace
}  // namespace grotto
