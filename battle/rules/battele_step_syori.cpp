/*
 * Prepares a turn for side 0 and then side 1: it sizes and partly hides the first combatant's step
 * slots, builds a pool of modifiers from its conditions and skills, and deals one per step with
 * the battle's seeds.
 */
#include "battle/rules/battele_step_syori.hpp"

#include <vector>

#include "battle/rules/b_c_rules.hpp"
#include "battle/rules/battele.hpp"
#include "battle/rules/battele_zyoutai.hpp"
#include "core/d.hpp"
#include "core/sub.hpp"

namespace grotto {

void battele_step_syori::step_syoki_settei() {
  const bool tutorial =
      bt->battele_titile == "チュートリアル1" || bt->battele_titile == "チュートリアル2";
  // The tutorials deal only zeros, except the first one once its mark "09_1_勝利" is set.
  const bool E =
      (bt->battele_titile == "チュートリアル1" && bt->battele_titile_tokusyu_flag != "09_1_勝利") ||
      bt->battele_titile == "チュートリアル2";
  // A negative count would turn into a huge size in the assign below, so it is taken as 0.
  const int step_su = bt->step_su > 0 ? bt->step_su : 0;
  for (int zinei : {0, 1}) {
    const std::vector<int>* positions = bt->zinei_chara_list.find(zinei);
    if (!positions || positions->empty()) {
      d::b("ステップ初期設定：陣営" + std::to_string(zinei) + "にキャラがいない");
      continue;
    }
    cls::battele::chara& chara = *bt->get_chara(positions->front());
    const int huan = battele_zyoutai::GET_zyoutai_LV(chara, "不安", 0);
    const int yamigoromo = battele_zyoutai::GET_zyoutai_LV(chara, "闇衣", 0);
    const bool aoki_ti = b_c::skill_LV_GET(chara, "青き血").attayo;

    chara.step_card.assign(static_cast<std::size_t>(step_su), {});
    if (zinei == 1 && !tutorial) {
      for (int i = 1; i < step_su; i += 2) chara.step_card[i].hyouzi_NO_FLAG = huan <= 0 ? 1 : 0;
    }
    chara.step_kihon_hosei.clear();

    const int S = aoki_ti || yamigoromo != 0 ? -1 : E ? 0 : -3;
    const int End = huan != 0 || E ? 1 : 4;
    // The pool is one 0 plus S up to End - 1. Normally that makes eight entries, 0 and -3 to 3,
    // with 0 twice; "不安" removes the positives and leaves 0, -3, -2, -1, 0.
    std::vector<int> pool = {0};
    for (int v = S; v < End; ++v) pool.push_back(v);

    std::vector<int> nokori = pool;
    for (int i = 0; i < step_su; ++i) {
      if (!nokori.empty()) {
        const int r = sub::ran(0, static_cast<int>(nokori.size()) - 1, bt->ran_seed());
        chara.step_kihon_hosei.push_back(nokori[r]);
        nokori.erase(nokori.begin() + r);
      } else {
        const int r = sub::ran(0, static_cast<int>(pool.size()) - 1, bt->ran_seed());
        chara.step_kihon_hosei.push_back(pool[r]);
      }
    }
    if (aoki_ti) {
      // Clamping after the deal turns a dealt -1 into one more 0: the pool 0, -1, 0, 1, 2, 3 then
      // yields three zeros in six draws.
      for (int& v : chara.step_kihon_hosei) v = v < 0 ? 0 : v;
    }
  }
}

}  // namespace grotto
