// b_c: attributes, battle folders, the distance type.
#include "battle/rules/b_c_rules.hpp"

#include "core/d.hpp"
#include "data/db.hpp"
#include "derived_tables/DB_tuika.hpp"

namespace grotto::b_c {

std::string zokusei_STR_id(int zokusei_id) {
  if (const cls_db::zokusei_db* z = DB_tuika::zokusei_db_dic.find(zokusei_id)) {
    return z->zokusei_str;
  }
  d::b("ぞくせいID が存在していない：" + std::to_string(zokusei_id));
  return "";
}

int zokusei_kekka(int zibun_zokusei, int aite_zokusei) {
  // Only the own attribute is looked up. An opponent id missing from the table raises nothing and
  // is simply compared.
  const cls_db::zokusei_db* own = DB_tuika::zokusei_db_dic.find(zibun_zokusei);
  if (!own) throw db::db_error("unknown attribute " + std::to_string(zibun_zokusei));
  // With a tokkou_ID of 2 the result is 3 against attribute 2 and 0 against any other. Swapping
  // the arguments reads the other attribute's record.
  return own->tokkou_ID == aite_zokusei ? 3 : 0;
}

std::optional<cls::battele::chara::foloder_data> folder_data_make(int db_id) {
  const cls_db::forder_db* record = DB_tuika::forder_db_dic.find(db_id);
  if (!record) {
    d::b("DBが存在しないフォルダIDだよ：" + std::to_string(db_id));
    return std::nullopt;
  }
  cls::battele::chara::foloder_data folder;
  folder.floder_ID = db_id;
  // emplace creates the list even when the record has no lines, so a made folder holds an empty
  // list rather than none.
  std::vector<cls::battele::chara::foloder_data::card_data>& cards =
      folder.card_data_list.emplace();
  cards.reserve(record->card_list.size());
  for (std::size_t i = 0; i < record->card_list.size(); ++i) {
    const cls_db::forder_db::card_data& line = record->card_list[i];
    const cls_db::card_db* card = DB_tuika::card_db_dic.find(line.card_DB_id);
    cls::battele::chara::foloder_data::card_data slot;
    slot.card_OOMOTO_DB_id = line.card_DB_id;
    // Each line pushes exactly one slot, so card_iti equals the slot's index in the list.
    slot.card_iti = static_cast<int>(i);
    slot.card_maisu = line.syoki_maisu;
    slot.card_break_flag = 0;
    // The build only lists cards of the card table, so the record is there.
    slot.doro_siyasusa = (card ? card->doro_siyasusa : 0) + line.doro_siyasusa_hosei;
    slot.yami_card_flag = 0;
    cards.push_back(slot);
  }
  return folder;
}

int kyori_type(const cls::battele::chara& main_chara_data,
               const cls::battele::chara& aite_chara_data) {
  // The limit itself counts as far: 20 + 20 gives 1, 20 + 19 gives 0.
  return main_chara_data.status.kyori + aite_chara_data.status.kyori >= 40 ? 1 : 0;
}

}  // namespace grotto::b_c
