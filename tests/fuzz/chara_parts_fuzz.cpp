// The character part texts: the first byte picks the reader of the rest, a whole character sheet
// (`DB_tuika_temp::get_db_chara_gazou`), one part-picture entry
// (`chara_mo::parts_gazou_yomikomi_data_get`), one animation set
// (`chara_mo::anime_set_torikomi_data`, base or temporary table) or one motion text
// (`chara_mo::str_on_motin`). No text crashes or hangs a reader; a picture part (not a reference
// to a set) always has a path, an animation set a part name, and every page of a motion has finite
// times.

#include <cmath>
#include <string>

#include "data/chara_mo/DB_tuika_temp_chara_gazou.hpp"
#include "data/chara_mo/chara_mo.hpp"
#include "tests/fuzz/fuzz_support.hpp"

namespace {

using namespace grotto;

// A reference ("DIC" + set name, type 1) may name the set "", which a sheet can define.
void check_part(const cls_temp::chara_parts_data& part) {
  fuzz::require(part.type == 1 || !part.pic_full_path.empty(), "a picture part has a path");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::setup();
  if (size == 0) return 0;
  const std::string text = fuzz::text_of(data + 1, size - 1);
  switch (data[0] % 5) {
    case 0: {
      auto chara = DB_tuika_temp::get_db_chara_gazou(text, nullptr);
      if (!chara) break;
      for (const auto& part : chara->parts_data_list) check_part(part);
      for (const auto& [name, parts] : chara->itizi_gazou_DIC) {
        for (const auto& part : parts) check_part(part);
      }
      for (const auto& [name, set] : chara->anime_set_dic) {
        fuzz::require(!set.parts_name.empty(), "an animation set names its part");
      }
      break;
    }
    case 1:
      if (auto part = chara_mo::parts_gazou_yomikomi_data_get(text)) check_part(*part);
      break;
    case 2:
    case 3:
      if (auto set = chara_mo::anime_set_torikomi_data(text, data[0] % 5 - 2)) {
        fuzz::require(!set->parts_name.empty(), "an animation set names its part");
      }
      break;
    default: {
      cls_temp::motion_DB_data motion = chara_mo::str_on_motin(text);
      for (const auto& page : motion.data) {
        fuzz::require(std::isfinite(page.syori_sec) && std::isfinite(page.mati_sec),
                      "a page's times are finite");
      }
      break;
    }
  }
  return 0;
}
