// b_c: power and damage with their named modifiers.
#include <algorithm>
#include <cstdint>
#include <limits>

#include "battle/rules/b_c_rules.hpp"
#include "battle/rules/battele_zyoutai.hpp"
#include "core/d.hpp"
#include "data/db.hpp"
#include "derived_tables/DB_tuika.hpp"

namespace grotto::b_c {

namespace {

using cls::battele::chara;

// Raises instead of returning null, so both calculators stop before any modifier is read when the
// card is unknown.
const cls_db::card_db& card_record(int card_id) {
  const cls_db::card_db* card = DB_tuika::card_db_dic.find(card_id);
  if (!card) throw db::db_error("unknown card id " + std::to_string(card_id));
  return *card;
}

// Lists the modifier even when hosei is 0; leaving out zero amounts is up to the caller.
void add(iryoku_keisan_kekka& kekka, const std::string& name, int hosei) {
  kekka.henkou_list.emplace_back(name, hosei);
}

// Sums of table values saturate at the int range rather than overflow.
int saturated(std::int64_t value) {
  return static_cast<int>(std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(),
                                                   std::numeric_limits<int>::max()));
}

int sum(const iryoku_keisan_kekka& kekka) {
  // The total is kept in 64 bits and clamped once at the end, so large modifiers of opposite sign
  // still cancel exactly. An empty list gives 0.
  std::int64_t total = 0;
  for (const iryoku_keisan_kekka::henkou_type& h : kekka.henkou_list) total += h.hosei;
  return saturated(total);
}

int level(const chara& c, const std::string& name) {
  return battele_zyoutai::GET_zyoutai_LV(c, name, 0);
}

// Tests that the name is present, not its level: a skill held at level 0 still counts.
bool has(const chara& c, const std::string& name) {
  return skill_LV_GET(c, name).attayo;
}

// The card record of a combatant's step card, or null when the step holds no card slot.
const cls_db::card_db* step_card_record(const chara& c, int step) {
  if (step < 0 || static_cast<std::size_t>(step) >= c.step_card.size()) return nullptr;
  // A step card holds positions, not a card id: folder_iti picks the folder and card_iti the slot
  // in it, and the slot names the card. Each index is checked before it is used.
  const chara::step_card_data& entry = c.step_card[static_cast<std::size_t>(step)];
  if (entry.folder_iti < 0 || static_cast<std::size_t>(entry.folder_iti) >= c.folder.size()) {
    return nullptr;
  }
  const auto& cards = c.folder[static_cast<std::size_t>(entry.folder_iti)].card_data_list;
  if (!cards || entry.card_iti < 0 || static_cast<std::size_t>(entry.card_iti) >= cards->size()) {
    return nullptr;
  }
  // A filled slot can still give null here, when its card id is not in the card table.
  return DB_tuika::card_db_dic.find(
      (*cards)[static_cast<std::size_t>(entry.card_iti)].card_OOMOTO_DB_id);
}

// One damage amount: a single-precision product, left to right, truncated toward zero.
float product(std::int64_t whole, float factor) {
  return static_cast<float>(whole) * factor;
}

// Truncated toward zero, saturating at the int range.
int truncated(float amount) {
  // The range is tested before the cast because converting an out-of-range float to int is
  // undefined. The bound is 2^31, since the largest int has no exact float value.
  if (amount >= 2147483648.0f) return std::numeric_limits<int>::max();
  if (amount <= -2147483648.0f) return std::numeric_limits<int>::min();
  return static_cast<int>(amount);
}

void add_damage(iryoku_keisan_kekka& kekka, const std::string& name, float amount) {
  // Zero is tested before truncation: base 1 at 50 percent gives 0.5 and is listed as 0, while
  // base 0 lists nothing.
  if (amount != 0) add(kekka, name, truncated(amount));
}

}  // namespace

iryoku_keisan_kekka::henkou_type::henkou_type(const std::string& hosei_name, int hosei_su)
    : type(db::db_name_iti(hosei_setumei_db, hosei_name, 0)), hosei(hosei_su) {}

void hosei_syutoku(iryoku_keisan_kekka& kekka, const chara* main_chara_data, int step_iti,
                   const chara* aite_chara_data) {
  // Set before the null check, so a call without a combatant leaves the sum at 0. henkou_list is
  // not cleared, and the sum at the end covers entries that were already in it.
  kekka.iryoku_hosei = 0;
  if (!main_chara_data) return;
  const chara& c = *main_chara_data;

  // 1. The step's base bonus; a rise counts nothing under "不安".
  int step_hosei = 0;
  if (step_iti >= 0) {
    int bonus = 0;
    // A step past the end of the list counts as a bonus of 0; the debug line is the only trace.
    if (static_cast<std::size_t>(step_iti) < c.step_kihon_hosei.size()) {
      bonus = c.step_kihon_hosei[static_cast<std::size_t>(step_iti)];
    } else {
      if (d::debag_flag == 1) {
        d::b("エラー 補正値の枠がとられていない！！" + std::to_string(step_iti) + "　vs" + c.name);
      }
    }
    if (bonus != 0) {
      // Only a rise is cancelled: under "不安" a bonus of 3 becomes 0 and is still listed, while -2
      // stays -2.
      step_hosei = bonus > 0 && level(c, "不安") != 0 ? 0 : bonus;
      if (d::debag_flag == 1) {
        d::b("ステップ補正(" + std::to_string(step_iti) + ")：" + std::to_string(step_hosei) +
             " 陣営" + std::to_string(c.zinei));
      }
      add(kekka, "ステップ補正", step_hosei);
    }
  }

  // 2-3. Attribute bonus and "ステップ有利無視", read in order; a failed read ends the block.
  d::b("ステップ有利無視::ちゅえっくまえ111");
  if (step_iti >= 0 && aite_chara_data) {
    // The lambda runs in place, so its returns leave only this block and the statuses and skills
    // below still apply.
    [&] {
      const cls_db::card_db* own = step_card_record(c, step_iti);
      if (!own) return;
      const cls_db::card_db* theirs = step_card_record(*aite_chara_data, step_iti);
      if (!theirs) return;
      int zokusei = 0;
      try {
        // Raises when the own attribute is unknown. The catch then skips "ステップ有利無視" as well as the
        // attribute bonus.
        zokusei = zokusei_kekka(own->zokusei_id, theirs->zokusei_id);
      } catch (const db::db_error&) {
        return;
      }
      if (zokusei > 0) add(kekka, "属性補正", zokusei);
      // Uses step_hosei, not the raw bonus, so a rise already cancelled by "不安" is not taken off
      // again. A rise of 3 is listed as +3 and then -3.
      if (step_hosei > 0 && theirs->GET_tokusyu_kouka("ステップ有利無視", 0) >= 1) {
        add(kekka, "ステップ有利無視", -step_hosei);
      }
    }();
  }

  // 4-11. Statuses and skills.
  if (const int l = level(c, "威力"); l != 0) add(kekka, "状態異常_威力", l);
  // A fixed -20 whatever the level, listed under the same name as the status above, so that name
  // can appear twice.
  if (level(c, "誘惑") != 0) add(kekka, "状態異常_威力", -20);
  if (const skill_kekka_data s = skill_LV_GET(c, "威力アップ"); s.attayo) {
    add(kekka, "スキル_威力", s.LV);
  }
  // Costs 2 in the first step and adds 1 in later ones; outside a step (-1) it does nothing.
  if (step_iti >= 0 && has(c, "肉斬骨断")) add(kekka, "肉斬骨断", step_iti > 0 ? 1 : -2);
  if (step_iti == 0 && has(c, "焦土")) add(kekka, "焦土", 5);
  if (has(c, "手加減") && !has(c, "手加減解除")) add(kekka, "手加減", -1);
  if (has(c, "本気")) add(kekka, "本気", 2);
  if (has(c, "青き血")) add(kekka, "青き血", 1);
  kekka.iryoku_hosei = sum(kekka);
}

iryoku_keisan_kekka iryoku_keisan(int card_id, const chara* main_chara_data, int step_i,
                                  const chara* aite_chara_data) {
  const cls_db::card_db& card = card_record(card_id);
  iryoku_keisan_kekka kekka;
  kekka.kihon_iryoku = kekka.iryoku = card.iryoku;
  hosei_syutoku(kekka, main_chara_data, step_i, aite_chara_data);
  // Power has no limits: it may go below 0.
  kekka.iryoku = saturated(std::int64_t{kekka.kihon_iryoku} + kekka.iryoku_hosei);
  if (kekka.iryoku < kekka.kihon_iryoku) kekka.print_col = {-255, -255, 0, 1};
  if (kekka.iryoku > kekka.kihon_iryoku) kekka.print_col = {0, -255, -255, 1};
  return kekka;
}

iryoku_keisan_kekka DaMEGI_keisan(int card_id, const chara* main_chara_data, int step_i,
                                  const chara* aite_chara_data) {
  const cls_db::card_db& card = card_record(card_id);
  iryoku_keisan_kekka kekka;
  const int base = kekka.kihon_iryoku = kekka.iryoku = card.damegi;
  // Every percentage applies to the base; a product such as 0.5 still lists a modifier of 0.
  if (main_chara_data) {
    const chara& c = *main_chara_data;
    if (const int l = level(c, "攻撃"); l != 0) {
      // Ten percent of the base per level: level 2 on base 150 gives 3000 * 0.01 = 30.
      add_damage(kekka, "状態異常_攻撃", product(std::int64_t{l} * 10 * base, 0.01f));
    }
    if (const skill_kekka_data s = skill_LV_GET(c, "ダメージアップ"); s.attayo) {
      // Here the level is itself the percentage: level 20 on base 150 adds 30.
      add_damage(kekka, "スキル_ダメージアップ", product(std::int64_t{base} * s.LV, 0.01f));
    }
    if (step_i == 0 && has(c, "焦土")) {
      add_damage(kekka, "焦土", product(std::int64_t{base} * 50, 0.01f));
    }
    if (has(c, "手加減") && !has(c, "手加減解除")) {
      // Truncation toward zero softens a cut: base 5 gives -1.5, listed as -1.
      add_damage(kekka, "手加減", product(std::int64_t{base} * -30, 0.01f));
    }
    if (has(c, "本気")) add_damage(kekka, "本気", product(std::int64_t{base} * 50, 0.01f));
    if (has(c, "未熟")) add_damage(kekka, "未熟", product(std::int64_t{base} * -50, 0.01f));
    if (has(c, "青き血")) add_damage(kekka, "青き血", product(std::int64_t{base} * 100, 0.01f));
  }
  if (aite_chara_data) {
    const int l = level(*aite_chara_data, "防御");
    if (d::debag_flag == 1) d::b("相手防御取得！！！：" + std::to_string(l));
    // Listed whenever the opponent has a guard level, even when the amount truncates to 0.
    if (l != 0) {
      // The negative factor turns a guard level into a cut: level 3 on base 50 gives -15. A
      // negative level raises the damage.
      add(kekka, "状態異常_防御", truncated(product(std::int64_t{l} * 10 * base, -0.01f)));
    }
  }
  kekka.iryoku_hosei = sum(kekka);
  kekka.iryoku = saturated(std::int64_t{kekka.kihon_iryoku} + kekka.iryoku_hosei);
  // Only the final value is floored. Base 50 with modifiers of -80 gives iryoku 0 while
  // iryoku_hosei stays -80. The colour is chosen afterwards, from the floored value.
  if (kekka.iryoku < 0) kekka.iryoku = 0;
  if (kekka.iryoku < kekka.kihon_iryoku) kekka.print_col = {-120, -120, 0, 1};
  if (kekka.iryoku > kekka.kihon_iryoku) kekka.print_col = {0, -255, -255, 1};
  return kekka;
}

}  // namespace grotto::b_c
