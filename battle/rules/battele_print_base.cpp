/*
 * Supplies the do-nothing side of the battle screen: drawing calls return at once, tasks finish
 * without waiting and wait lists come back empty, so a derived screen overrides just what it
 * needs. The factory uses the drawing layer's hook when there is one and otherwise builds the null
 * screen. Two helpers do real work here: one fills the picture-list dictionary on demand, the
 * other loads a combatant's class tables into its character cache.
 */
#include "battle/rules/battele_print_base.hpp"

#include "battle/rules/battele.hpp"
#include "battle/rules/battele_print_logzikkou_bunki.hpp"
#include "battle/rules/battele_print_null.hpp"
#include "core/d.hpp"
#include "derived_tables/DB_tuika.hpp"
#include "picture/chara_cach.hpp"

namespace grotto {

battele_print_base::battele_print_base(const std::string& pic_name_main, int layer_no_main)
    : pic_name_kiso(pic_name_main), layer_no_kiso(layer_no_main) {}

std::shared_ptr<battele_print_base> battele_print_base::make(const std::string& pic_name_main,
                                                             int layer_no_main) {
  // The hook has to be installed before the battle asks for its screen; setting it later does not
  // change a screen already made.
  if (hooks.make) return hooks.make(pic_name_main, layer_no_main);
  // The fallback is battele_print_null rather than this class, because the null screen still keeps
  // the waits of a step.
  return std::make_shared<battele_print_null>(pic_name_main, layer_no_main);
}

platform::Task<void> battele_print_base::ensyutu_syori(
    std::shared_ptr<battele_print_logzikkou_bunki>, cls::battele::ensyutu_data) {
  co_return;
}

void battele_print_base::kyori_print(int) {}
void battele_print_base::step_print(int, float) {}
void battele_print_base::adbantege_text_print(int, float, int) {}
void battele_print_base::adbantege_break_print(int, float, int) {}
void battele_print_base::adbantege_print_end(float) {}

platform::Task<void> battele_print_base::card_idou(int, std::shared_ptr<cls::card_PIC_data>, int,
                                                   int, int, float) {
  co_return;
}

void battele_print_base::card_iryoku_kousin(int, std::shared_ptr<cls::card_PIC_data>,
                                            const b_c::iryoku_keisan_kekka&, int, float) {}

platform::Task<void> battele_print_base::card_name(std::vector<int>, int, float) { co_return; }

platform::Task<void> battele_print_base::syouri_card_syuryou(std::vector<stack_card>, int) {
  co_return;
}

platform::Task<void> battele_print_base::last_card_end(
    std::vector<std::vector<battele_step_syori::syouri_card_data>>, float) {
  co_return;
}

void battele_print_base::step_junbi() {}

void battele_print_base::make_chara_pic(cls::battele::chara&) {}
void battele_print_base::get_data_chara_motion_gura(cls::battele::chara&) {}
void battele_print_base::chara_kiso_set(int) {}
void battele_print_base::haikei_print() {}
std::vector<cls::battele::eff_wait_data> battele_print_base::trun_hyouzi(int) { return {}; }
void battele_print_base::hidarisita_del() {}
void battele_print_base::turun_print(int) {}
void battele_print_base::haikei_STEP_print() {}
void battele_print_base::haikei_STEP_print_END() {}
std::vector<cls::battele::eff_wait_data> battele_print_base::phase_change_ensyutu_battele() {
  return {};
}
void battele_print_base::step_card_print(cls::battele::chara&, int, int, int) {}
void battele_print_base::card_gamengai_nyuttomodori(cls::battele::chara&, float) {}
platform::Task<void> battele_print_base::down_motion(int, int) { co_return; }
platform::Task<void> battele_print_base::battele_END_print(int) { co_return; }
void battele_print_base::END() {}

// A name already present keeps its list, so repeated calls never wipe what was collected under it.
void battele_print_base::dic_chk(const std::string& name) {
  if (!pic_name_list_dic.find(name)) pic_name_list_dic[name] = {};
}

void battele_print_base::get_motin_data(cls::battele::chara& main_chara_data) {
  d::b("げっともーしょん！！");
  // Both pointers are tested before the cache is bound by reference below.
  if (!main_chara_data.chara_pic || !main_chara_data.chara_pic->oya_cach) {
    d::b("ピクチャの親データがなくてモーションの置換ができないよ(" +
         std::to_string(main_chara_data.sentou_iti) + ")[]");
    return;
  }
  picture::chara_cach& cach = *main_chara_data.chara_pic->oya_cach;
  const DB_tuika::class_db_data* row =
      DB_tuika::class_db_data_dic.find(main_chara_data.status.class_id);
  // An unknown class leaves the cache untouched. Past this point the three tables are looked up
  // independently, so a missing one does not stop the others.
  if (!row) return;
  if (const auto* motion = DB_tuika::class_motion.find(row->motion_id)) {
    // Merges by name: with a and b cached and b and c in the table, a stays, b is replaced and c
    // is added.
    for (const auto& [name, list] : *motion) cach.motion_data[name] = list;
  }
  if (const auto* hyouzyou = DB_tuika::class_motion_hyouzyou.find(row->hyouzyou_id)) {
    for (const auto& [name, list] : *hyouzyou) cach.hyouzyou_data[name] = list;
  }
  if (const auto* buki = DB_tuika::buki_anime.find(row->buki_anime_id)) {
    for (const auto& [name, list] : *buki) {
      d::b(std::to_string(main_chara_data.status.class_id) + "武器アニメ" + name + ":" +
           std::to_string(list.size()));
      if (!list.empty()) cach.buki_anime[name] = list;
    }
  }
}

}  // namespace grotto
