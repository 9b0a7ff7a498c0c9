// Character records through real QR pictures: the 27 titles in table order, every escaped
// character and an escape word, foreign titles dropped, the writer's stamps; plain payloads through
// the obfuscated reader; payloads refused for their pieces and values, and for damage anywhere in
// the cipher text; the code-table step over every byte and its errors; ill-formed UTF-8 after
// deciphering; what the readers give for files that are no character QR.
#include <gtest/gtest.h>

#include "data/save.hpp"
#include "platform/files/image_file.hpp"
#include "platform/text/utf8.hpp"
#include "tests/flow/qr_fixture.hpp"

namespace grotto {
namespace {

using QrPayload = testing::QrFixture;

std::vector<std::string> titles() {
  std::vector<std::string> out;
  for (const auto& [title, code] : qr_list::data_syoki()) out.push_back(title);
  return out;
}

TEST_F(QrPayload, TheKeyTableHoldsTwentySevenTitlesInPayloadOrder) {
  const sub::str_dic& table = qr_list::data_syoki();
  ASSERT_EQ(table.size(), 27u);
  EXPECT_EQ(titles().front(), "名前");
  EXPECT_EQ(*table.find("サポートキャラ画像"), "u");
  EXPECT_EQ(*table.find("作成日時"), "y");
  EXPECT_EQ(*table.find("プレイヤー名"), "zz1");
  EXPECT_EQ(titles().back(), "運命の単語");
  EXPECT_EQ(*table.find("運命の単語"), "a2");
}

TEST_F(QrPayload, ARecordComesBackFromTheQrPictureWithEveryEscapedCharacter) {
  sub::str_dic record = full_record();
  record["名前"] = "＄＃％＠＆”’";
  record["性格"] = "a<Kd>b";  // an escape word comes back as its character
  record["選択肢"] = "";
  record["外の項目"] = "運ばれない";
  record.erase("乱数シード");
  const std::string path = qr_list::battle_QR_syuturyoku(record, "round");
  EXPECT_EQ(path, "qr_code/round.png");
  // The caller's record is stamped; "作成バージョン" stays out of the payload.
  EXPECT_EQ(*record.find("作成日時"), "20240102030405000");
  EXPECT_EQ(*record.find("作成バージョン"), "1.30");

  platform::Image picture = platform::decode_image(platform::read_file(in_data(path)));
  EXPECT_EQ(picture.width, 256);
  EXPECT_EQ(picture.height, 256);

  std::optional<sub::str_dic> back = qr_list::get_battle_QR_data(path);
  ASSERT_TRUE(back.has_value());
  EXPECT_EQ(back->keys(), titles());
  for (const std::string& title : titles()) {
    std::string want = title == "性格"         ? "a＄b"
                       : title == "乱数シード" ? ""
                                               : sub::GET_hensu_dic(record, title, "");
    EXPECT_EQ(*back->find(title), want) << title;
  }
  // The QR text is obfuscated: only characters of the code table.
  const std::string qr_text = qr_data::read_code_defo(path);
  EXPECT_EQ(qr_text.find_first_not_of("0123456789ABCDEF"), std::string::npos);
  EXPECT_EQ(qr_text.size() % 32, 0u);  // whole cipher blocks, two characters a byte
}

TEST_F(QrPayload, APlainPayloadPassesTheObfuscatedReaderWithALogLine) {
  const std::string payload = "<qrcode_read>＄＄a＃平文＄d＃剣士＄a2＃<Kan>一＄a＃後の名前＄e＃7";
  qr_data::output_data_defo(payload, "qr_code/plain.png");
  EXPECT_EQ(qr_data::read_code_defo("qr_code/plain.png"), payload);
  log.clear();
  EXPECT_EQ(qr_data::read_code("qr_code/plain.png"), payload);
  EXPECT_EQ(log.count_containing("outside the code table"), 1u);
  EXPECT_GE(log.error_count(), 1u);

  std::optional<sub::str_dic> back = qr_list::get_battle_QR_data("qr_code/plain.png");
  ASSERT_TRUE(back.has_value());
  EXPECT_EQ(back->size(), 27u);
  EXPECT_EQ(*back->find("名前"), "後の名前");  // a later piece of a code wins
  EXPECT_EQ(*back->find("クラス"), "剣士");
  EXPECT_EQ(*back->find("運命の単語"), "＆一");
  EXPECT_EQ(*back->find("レベル"), "7");
  EXPECT_EQ(*back->find("名字"), "");
}

TEST_F(QrPayload, APayloadThatDoesNotReadAsARecordIsRefusedWithItsReason) {
  const std::string tag = "<qrcode_read>＄＄a＃名前";
  const struct {
    std::string payload;
    std::string reason;
  } cases[] = {
      {tag + "＄zz9＃外", "an unknown code \"zz9\""},
      {tag + "＄＃値", "an unknown code \"\""},
      {tag + "＄e", "a piece without \"＃\": \"e\""},
      {"<qrcode_read>＄＄a＃名\xFF前", "the payload is not UTF-8"},
      {tag + "＄f＃明る\x07い", "the value of 性格 is not of its kind: \"明る\\x07い\""},
      {tag + "＄f＃明る\xEF\xBF\xBDい", "the value of 性格 is not of its kind"},
      {tag + "＄e＃abc", "the value of レベル is not of its kind: \"abc\""},
      {tag + "＄e＃1e30", "the value of レベル is not of its kind"},
      {tag + "＄e＃12345678901234567890", "the value of レベル is not of its kind"},
      {tag + "＄k＃-", "the value of 虚目フラグ is not of its kind"},
      {tag + "＄y＃2024010203040", "the value of 作成日時 is not of its kind"},
      {tag + "＄x＃.1", "the value of バージョン is not of its kind"},
      {tag + "＄zz2＃12 34", "the value of p_keyID is not of its kind"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.payload);
    std::string why;
    EXPECT_FALSE(qr_list::read_payload(c.payload, &why).has_value());
    EXPECT_EQ(why.rfind(c.reason, 0), 0u) << why;
  }
  // Every kind takes an empty value and its own form.
  std::string why = "unset";
  EXPECT_TRUE(
      qr_list::read_payload(tag + "＄e＃-12＄k＃＄y＃20240102030405000＄x＃1.30＄zz2＃A_b-9", &why)
          .has_value());
  EXPECT_EQ(why, "");

  // Through a picture: one error line naming the file, and no record.
  qr_data::output_data_defo(tag + "＄e＃abc", "qr_code/kind.png");
  log.clear();
  EXPECT_FALSE(qr_list::get_battle_QR_data("qr_code/kind.png").has_value());
  EXPECT_EQ(log.count_containing("QR file " + in_data("qr_code/kind.png") +
                                 " refused: the value of レベル is not of its kind: \"abc\""),
            1u);
}

TEST_F(QrPayload, ACipherTextDamagedAnywhereIsRefused) {
  // One hex digit changed at each place of the QR text: a changed block deciphers to other bytes
  // (and flips one bit in the block after it), which the padding check sees only in the last one.
  sub::str_dic record = full_record();
  record["性格"] = "明るくまっすぐ、困った人を放っておけない";
  record["選択肢"] = "洞窟に入る％右の道を選ぶ％泉で休む％扉を開ける";
  const std::string path = qr_list::battle_QR_syuturyoku(record, "whole");
  const std::string qr_text = qr_data::read_code_defo(path);
  ASSERT_GT(qr_text.size(), 200u);
  ASSERT_TRUE(qr_list::read_payload(qr_data::decipher_text(qr_text)).has_value());
  std::size_t refused = 0;
  for (std::size_t at = 0; at < qr_text.size(); ++at) {
    std::string damaged = qr_text;
    damaged[at] = damaged[at] == '0' ? '8' : '0';
    std::string text;
    try {
      text = qr_data::decipher_text(damaged);
    } catch (const std::exception&) {  // bad padding, or not UTF-8
      ++refused;
      continue;
    }
    if (!qr_list::read_payload(text)) ++refused;
  }
  EXPECT_EQ(refused, qr_text.size());

  // One in the middle, through a picture: one line, no record.
  std::string damaged = qr_text;
  const std::size_t middle = qr_text.size() / 2;
  damaged[middle] = damaged[middle] == '0' ? '8' : '0';
  qr_data::output_data_defo(damaged, "qr_code/damaged.png");
  log.clear();
  EXPECT_FALSE(qr_list::get_battle_QR_data("qr_code/damaged.png").has_value());
  EXPECT_EQ(log.error_count(), 1u);
}

TEST_F(QrPayload, TheCodeTableCarriesEveryByteAndBack) {
  file_cont::bytes all(256);
  for (int b = 0; b < 256; ++b) all[b] = static_cast<std::uint8_t>(b);
  for (const std::vector<std::string>& table :
       {std::vector<std::string>{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "A", "B", "C",
                                 "D", "E", "F"},
        std::vector<std::string>{"あ", "い", "う", "え", "お", "か", "き", "く", "け", "こ",
                                 "さ", "し", "す", "せ", "そ", "た", "ち", "つ", "て", "😀"}}) {
    code_table(table);
    const std::string text = qr_data::asssyuku_saisyo(all);
    EXPECT_EQ(platform::utf8::length(text), 512u);
    EXPECT_EQ(qr_data::asssyuku_modosi(text), all);
  }
  code_table({"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "A", "B", "C", "D", "E", "F"});
  EXPECT_EQ(qr_data::asssyuku_saisyo({0x00, 0x7F, 0xFF}), "007FFF");
  EXPECT_TRUE(qr_data::asssyuku_modosi("").empty());
}

TEST_F(QrPayload, CodeTextsAndTablesThatCannotCarryBytesRaiseTheCodeError) {
  const std::vector<std::string> hex = {"0", "1", "2", "3", "4", "5", "6", "7",
                                        "8", "9", "A", "B", "C", "D", "E", "F"};
  std::vector<std::string> twenty = hex;
  for (const char* extra : {"G", "H", "I", "J"}) twenty.push_back(extra);
  const struct {
    std::string what;
    std::vector<std::string> table;
    std::string text;
  } texts[] = {
      {"odd length", hex, "ABC"},
      {"a character outside the table", hex, "0G"},
      {"a full-width digit", hex, "０1"},
      {"an ill-formed byte", hex, "A\xFF"},
      {"a pair beyond a byte", twenty, "JJ"},  // 19 x 20 + 19
  };
  for (const auto& c : texts) {
    SCOPED_TRACE(c.what);
    code_table(c.table);
    EXPECT_THROW(qr_data::asssyuku_modosi(c.text), qr_data::code_error);
  }
  std::vector<std::string> fifteen(hex.begin(), hex.end() - 1);
  std::vector<std::string> wide = hex;
  wide[3] = "33";
  std::vector<std::string> repeated = hex;
  repeated[15] = "0";
  for (const auto& table : {fifteen, wide, repeated, std::vector<std::string>{}}) {
    code_table(table);
    EXPECT_THROW(qr_data::asssyuku_saisyo({1, 2}), qr_data::code_error);
    EXPECT_THROW(qr_data::asssyuku_modosi("0102"), qr_data::code_error);
  }
}

TEST_F(QrPayload, AnUnusableCodeTableWritesNoFileAndReadsNoRecord) {
  sub::str_dic record = full_record();
  const std::string good = qr_list::battle_QR_syuturyoku(record, "good");
  code_table({"0", "1", "2"});
  EXPECT_THROW(qr_list::battle_QR_syuturyoku(record, "bad"), qr_data::code_error);
  EXPECT_FALSE(exists("qr_code/bad.png"));
  log.clear();
  EXPECT_FALSE(qr_list::get_battle_QR_data(good).has_value());
  EXPECT_EQ(log.count_containing("at least 16"), 1u);
}

TEST_F(QrPayload, DecipheredBytesThatAreNotUtf8AreDamageAndNoRecord) {
  // An obfuscated payload whose plain bytes hold a stray byte and a cut sequence.
  const std::string obfuscated =
      qr_data::asssyuku_saisyo(save::save_str_ANGOUKA("<qrcode_read>＄＄a＃名\xFF前\xE3\x81"));
  EXPECT_THROW(qr_data::decipher_text(obfuscated), qr_data::damaged_error);
  qr_data::output_data_defo(obfuscated, "qr_code/bytes.png");
  log.clear();
  EXPECT_EQ(qr_data::read_code("qr_code/bytes.png"), obfuscated);  // the QR text as it stood
  EXPECT_EQ(log.count_containing(in_data("qr_code/bytes.png") +
                                 ": the deciphered text is not UTF-8: the QR text is damaged"),
            1u);
  log.clear();
  EXPECT_FALSE(qr_list::get_battle_QR_data("qr_code/bytes.png").has_value());
  EXPECT_EQ(log.error_count(), 1u);
}

TEST_F(QrPayload, FilesThatAreNoCharacterQrGiveNoRecord) {
  write_text("qr_code/notes.txt", "<qrcode_read>＄＄a＃text");
  platform::Bitmap white(256, 256);
  for (auto& v : white.pixels) v = 255;
  const file_cont::bytes blank = platform::encode_png(white);
  file_cont::FILE_OUTPUT_BYTE("qr_code/blank.png", blank);
  qr_data::output_data_defo("https://example.com/other-app", "qr_code/foreign.png");
  const struct {
    std::string file;
    std::string read_code;  // what the obfuscated reader returns
  } cases[] = {
      {"qr_code/missing.png", ""},
      {"qr_code/notes.txt", ""},
      {"qr_code/blank.png", ""},
      {"qr_code/foreign.png", "https://example.com/other-app"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    log.clear();
    EXPECT_EQ(qr_data::read_code(c.file), c.read_code);
    EXPECT_GE(log.error_count(), 1u);
    EXPECT_FALSE(qr_list::get_battle_QR_data(c.file).has_value());
  }
  // A picture without a code says so, not that a cipher text of 0 bytes failed.
  log.clear();
  qr_data::read_code("qr_code/blank.png");
  EXPECT_EQ(log.count_containing("no QR code in " + in_data("qr_code/blank.png")), 1u);
  EXPECT_EQ(log.count_containing("0 bytes"), 0u);
  EXPECT_EQ(log.count_containing("ファイルがない"), 0u);
  EXPECT_FALSE(qr_list::get_battle_QR_data("qr_code/missing.png").has_value());
  EXPECT_EQ(log.count_containing("ファイルがない" + std::string("qr_code/missing.png")), 1u);
}

}  // namespace
}  // namespace grotto
