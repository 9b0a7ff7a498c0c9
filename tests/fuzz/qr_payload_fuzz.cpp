// The character payload of the QR exchange: a fuzzed text is read as a QR text is after it has
// been read from a picture. As a code text (qr_data::asssyuku_modosi over the content's table,
// then the cipher) it either fails with the code error or gives bytes that the writer's step turns
// back into the same text, deciphered as UTF-8 or refused as damaged. As a payload
// (qr_list::read_payload, the reading steps of get_battle_QR_data) it gives nothing without
// "<qrcode_read>", else a record of the 27 titles or a refusal that says why; that record written
// by battle_QR_syuturyoku into a real QR picture and read back with get_battle_QR_data gives the
// same values ("作成日時" the new stamp), unless it is too large for a QR code.

#include <string>

#include "derived_tables/DB_tuika_temp.hpp"
#include "flow/qr_data.hpp"
#include "flow/qr_list.hpp"
#include "platform/files/crypto.hpp"
#include "platform/qr/qr_code.hpp"
#include "platform/text/utf8.hpp"
#include "tests/fuzz/fuzz_support.hpp"

namespace {

void setup_exchange() {
  static bool done = [] {
    using namespace grotto;
    fuzz::setup();
    file_cont::rijndael_g.emplace(platform::Block16{'0', '1', '2', '3', '4', '5', '6', '7', '8',
                                                    '9', 'a', 'b', 'c', 'd', 'e', 'f'},
                                  platform::Block16{'f', 'e', 'd', 'c', 'b', 'a', '9', '8', '7',
                                                    '6', '5', '4', '3', '2', '1', '0'});
    int i = 0;
    for (char c : std::string("0123456789ABCDEF")) {
      DB_tuika_temp::nigoro_dic_int_STR[i] = std::string(1, c);
      DB_tuika_temp::nigoro_dic_STR_int[std::string(1, c)] = i++;
    }
    DB_tuika_temp::nigoro_roop_su = i;
    return true;
  }();
  (void)done;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace grotto;
  setup_exchange();
  const std::string text = fuzz::text_of(data, size);

  try {
    const file_cont::bytes bytes = qr_data::asssyuku_modosi(text);
    fuzz::require(qr_data::asssyuku_saisyo(bytes) == text, "a code text comes back whole");
    try {
      fuzz::require(platform::utf8::valid(qr_data::decipher_text(text)), "deciphered as UTF-8");
    } catch (const platform::CipherError&) {
    } catch (const qr_data::damaged_error&) {
    }
  } catch (const qr_data::code_error&) {
  }

  std::string refused;
  std::optional<sub::str_dic> record = qr_list::read_payload(text, &refused);
  const bool tagged = text.find("<qrcode_read>") != std::string::npos;
  fuzz::require(!record || tagged, "a record only where the tag is");
  fuzz::require(record.has_value() || !tagged || !refused.empty(), "a refusal says why");
  fuzz::require(!record || refused.empty(), "no reason for a record");
  if (!record) return 0;
  fuzz::require(record->keys() == qr_list::data_syoki().keys(), "the 27 titles in order");

  sub::str_dic written = *record;
  std::string path;
  try {
    path = qr_list::battle_QR_syuturyoku(written, "fuzz");
  } catch (const platform::QrError&) {
    return 0;  // too large for one QR code
  }
  std::optional<sub::str_dic> back = qr_list::get_battle_QR_data(path);
  fuzz::require(back.has_value(), "the written file reads");
  fuzz::require(back->keys() == record->keys(), "the same titles");
  for (const auto& [title, value] : *record) {
    const std::string want = title == "作成日時" ? *written.find("作成日時") : value;
    fuzz::require(*back->find(title) == want, "the same value");
  }
  return 0;
}
