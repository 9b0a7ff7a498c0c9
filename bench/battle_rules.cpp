// The battle rules on the demo tables: one power and one damage calculation of a card played in
// a step with three statuses and four skills (goal: 10 µs or less), and one six-step turn's
// set-up of both sides' step slots and modifiers followed by the enemy's four passes over eight
// folders (goal: 0.1 ms or less).

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "battle/rules/b_c_rules.hpp"
#include "battle/rules/battele.hpp"
#include "battle/rules/battele_ai.hpp"
#include "battle/rules/battele_step_syori.hpp"
#include "battle/rules/battele_zyoutai.hpp"
#include "core/file_cont.hpp"
#include "core/game_settings.hpp"
#include "data/db.hpp"
#include "data/derived/DB_tuika.hpp"

namespace {

using namespace grotto;
using cls::battele::chara;

// The demo tables and the battle database's attribute, card and folder maps.
void load_tables() {
  static const bool loaded = [] {
    file_cont::escape_data_set();
    game_settings::resources_folder = std::string(GROTTO_SOURCE_DIR) + "/content/resources";
    db::DB_ALL_GET_ODSTART();
    DB_tuika::get_zokusei_db();
    DB_tuika::get_card_db();
    DB_tuika::get_foloder_db();
    return true;
  }();
  (void)loaded;
}

void grant(chara& c, const char* name, int lv) {
  cls::zyoutai_data z;
  z.ID = db::db_name_iti("状態異常", name);
  z.LV = lv;
  z.TRUN = 2;
  battele_zyoutai::zyoutai_huyo_syori(c, z);
}

void give(chara& c, const char* folder) {
  c.folder.push_back(*b_c::folder_data_make(db::db_name_iti("フォルダ", folder)));
}

void BM_PowerAndDamage(benchmark::State& state) {
  load_tables();
  chara me, them;
  give(me, "魔族の束");
  give(them, "剣士の束");
  me.step_kihon_hosei = {2, 0, 0, 0};
  me.step_card = {{0, 3, 0}};    // 斬撃
  them.step_card = {{0, 1, 0}};  // 突き
  grant(me, "攻撃", 2);
  grant(me, "威力", 1);
  grant(me, "不安", 1);
  battele_zyoutai::zyoutai_keisan(me);
  grant(them, "防御", 1);
  battele_zyoutai::zyoutai_keisan(them);
  for (const char* skill : {"本気", "焦土", "ダメージアップ", "肉斬骨断"}) {
    me.status.skill_list_dic[skill] = 10;
  }
  const int card = db::db_name_iti("カード", "斬撃");
  for (auto _ : state) {
    b_c::iryoku_keisan_kekka power = b_c::iryoku_keisan(card, &me, 0, &them);
    b_c::iryoku_keisan_kekka damage = b_c::DaMEGI_keisan(card, &me, 0, &them);
    benchmark::DoNotOptimize(power.iryoku + damage.iryoku);
  }
}
BENCHMARK(BM_PowerAndDamage)->Unit(benchmark::kMicrosecond);

void BM_TurnSetUpAndEnemyChoice(benchmark::State& state) {
  load_tables();
  battele bt;
  bt.step_su = 6;
  bt.ran_seed_data.emplace(7);
  bt.syoki_chara.chara_make(0, "魔族");
  bt.syoki_chara.chara_make(1, "剣士");
  chara& enemy = *bt.get_chara(1);
  enemy.folder.clear();
  for (const char* f : {"剣士の束", "剣士の奥義", "剣士の心得", "魔導士の束", "魔導士の秘術",
                        "魔族の束", "魔族の血", "剣士の束"}) {
    give(enemy, f);
  }
  enemy.status.hp = 40;  // the HP gates and "ピンチに使用" in play
  for (const auto& c : bt.chara_data_list) b_c::skill_KEISAn(*c);
  for (auto _ : state) {
    battele_step_syori set_up;
    set_up.bt = &bt;
    set_up.step_syoki_settei();
    battele_ai ai;
    ai.bt = &bt;
    ai.AImain_chara_data = bt.get_chara(1);
    ai.aite_chara_data = bt.get_chara(0);
    ai.zettai_yuusen();
    ai.main_da1sentaku();
    ai.main_da2kaime_sentaku();
    ai.main_last_sentaku();
    benchmark::DoNotOptimize(enemy.step_card.data());
  }
}
BENCHMARK(BM_TurnSetUpAndEnemyChoice)->Unit(benchmark::kMicrosecond);

}  // namespace
