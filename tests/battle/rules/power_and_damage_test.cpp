// Power and damage of a card: the modifier rows in order with their names, the step bonus under
// "不安", the attribute block and "ステップ有利無視", statuses and skills, the single-precision
// damage amounts truncated toward zero, the floor of damage at 0, and both colour shifts.

#include <functional>

#include "tests/battle/rules/rules_fixture.hpp"

namespace grotto {
namespace {

using testing::chara;

// One expected modifier row. The name is turned into a row index of "威力補正説明" when it is compared,
// so a case can be read without knowing the table's order.
struct Mod {
  std::string name;
  int hosei;
};

// One row of a test table. setup fills both combatants even when with_me or with_them is false;
// those flags decide only whether the calculation gets a pointer or null. value and mods are
// checked separately, because the result can be floored while the rows are not.
struct Case {
  const char* what;
  const char* card;
  int step;
  bool with_me;
  bool with_them;
  std::function<void(chara& me, chara& them)> setup;
  int value;
  std::vector<Mod> mods;
  platform::Color colour;
};

// The colour follows the final value against the card's base, not the presence of rows: +2 and -2
// on 10 list two rows and still expect kSame. Falls have one colour for power and another for
// damage, while a rise shares kUp.
const platform::Color kSame = {0, 0, 0, 1};
const platform::Color kPowerDown = {-255, -255, 0, 1};
const platform::Color kDamageDown = {-120, -120, 0, 1};
const platform::Color kUp = {0, -255, -255, 1};

class PowerAndDamage : public testing::RulesTest {
 protected:
  // The base constructor only fills the tables; build() loads them and makes the card and
  // attribute maps that card() and the calculations read.
  PowerAndDamage() { build(); }

  // Runs the case through one of the two calculations and compares everything it returns.
  void check(const Case& c,
             b_c::iryoku_keisan_kekka (*calc)(int, const chara*, int, const chara*)) {
    chara me, them;
    me.name = "私";
    them.zinei = 1;
    // A case may give nullptr as its setup, and calling an empty std::function throws, hence the
    // test before the call.
    if (c.setup) c.setup(me, them);
    b_c::iryoku_keisan_kekka k =
        calc(card(c.card), c.with_me ? &me : nullptr, c.step, c.with_them ? &them : nullptr);
    SCOPED_TRACE(c.what);
    EXPECT_EQ(k.iryoku, c.value);
    EXPECT_EQ(k.print_col, c.colour);
    // This has to be an assertion that stops the check, since the loop below indexes henkou_list
    // by the expected count. It leaves check() only, so the remaining cases still run.
    ASSERT_EQ(k.henkou_list.size(), c.mods.size());
    int sum = 0;
    for (std::size_t i = 0; i < c.mods.size(); ++i) {
      EXPECT_EQ(k.henkou_list[i].type, db::db_name_iti("威力補正説明", c.mods[i].name)) << i;
      EXPECT_EQ(k.henkou_list[i].hosei, c.mods[i].hosei) << c.mods[i].name;
      sum += c.mods[i].hosei;
    }
    // The total is the plain sum of the rows, before any floor: 未熟 and guard 6 on 10 give -11 here
    // while the value is 0.
    EXPECT_EQ(k.iryoku_hosei, sum);
  }

  // Writes the level straight into the skill dictionary, replacing an earlier one. Unlike grant(),
  // no totals are recomputed afterwards.
  static void skill(chara& c, const std::string& name, int lv = 1) {
    c.status.skill_list_dic[name] = lv;
  }
};

// clang-format off
TEST_F(PowerAndDamage, PowerRowsInOrder) {
  const Case cases[] = {
      {"no combatant, no opponent", "赤10", 0, false, false, nullptr, 10, {}, kSame},
      {"no combatant: no rows even against a guard", "赤10", 0, false, true,
       [](chara&, chara& t) { grant(t, "防御", 2); }, 10, {}, kSame},
      {"step -1: no step, attribute, 肉斬骨断 or 焦土 rows", "赤10", -1, true, true,
       [](chara& m, chara& t) {
         // The list is indexed by step, so this 2 belongs to step 0. With step -1 it adds nothing,
         // and the expected 13 is 10 + 1 from the status + 2 from 本気.
         m.step_kihon_hosei = {2};
         play(m, card("赤10"), 0);
         play(t, card("緑5"), 0);
         skill(m, "肉斬骨断");
         skill(m, "焦土");
         grant(m, "威力", 1);
         skill(m, "本気");
       },
       13, {{"状態異常_威力", 1}, {"本気", 2}}, kUp},
      {"a rise counts 0 under 不安", "赤10", 0, true, false,
       [](chara& m, chara&) {
         m.step_kihon_hosei = {2};
         grant(m, "不安", 1);
       },
       10, {{"ステップ補正", 0}}, kSame},
      {"a fall stays under 不安", "赤10", 0, true, false,
       [](chara& m, chara&) {
         m.step_kihon_hosei = {-1};
         grant(m, "不安", 1);
       },
       9, {{"ステップ補正", -1}}, kPowerDown},
      {"a step bonus of 0 lists nothing", "赤10", 0, true, false,
       [](chara& m, chara&) { m.step_kihon_hosei = {0}; }, 10, {}, kSame},
      {"a step outside the bonus list counts 0", "赤10", 3, true, false,
       [](chara& m, chara&) { m.step_kihon_hosei = {2}; }, 10, {}, kSame},
      {"attribute bonus of red against green", "赤10", 1, true, true,
       [](chara& m, chara& t) {
         // Entry 1 is the bonus of step 1, the step under test: 10 + 1 + 3 = 14. Both cards are
         // put on that same step, because the attributes compared are those of the two cards
         // played there.
         m.step_kihon_hosei = {0, 1};
         play(m, card("赤10"), 1);
         play(t, card("緑5"), 1);
       },
       14, {{"ステップ補正", 1}, {"属性補正", 3}}, kUp},
      {"one way: green against red gets none", "緑5", 0, true, true,
       [](chara& m, chara& t) {
         play(m, card("緑5"), 0);
         play(t, card("赤10"), 0);
       },
       5, {}, kSame},
      {"ステップ有利無視 takes the rise back", "赤10", 0, true, true,
       [](chara& m, chara& t) {
         // The rise stays listed and a second row of the opposite amount cancels it, so 10 + 2 - 2
         // leaves both the value and the colour unchanged.
         m.step_kihon_hosei = {2};
         play(m, card("赤10"), 0);
         play(t, card("無視"), 0);
       },
       10, {{"ステップ補正", 2}, {"ステップ有利無視", -2}}, kSame},
      {"ステップ有利無視 leaves a fall", "赤10", 0, true, true,
       [](chara& m, chara& t) {
         m.step_kihon_hosei = {-2};
         play(m, card("赤10"), 0);
         play(t, card("無視"), 0);
       },
       8, {{"ステップ補正", -2}}, kPowerDown},
      {"an unchosen opponent step skips the block only", "赤10", 0, true, true,
       [](chara& m, chara& t) {
         m.step_kihon_hosei = {2};
         play(m, card("赤10"), 0);
         // A folder index of -1 stands for a step with no card chosen. The attribute block is
         // passed over, yet the status row after it still counts: 10 + 2 - 20 = -8, which also
         // shows that power has no floor at 0.
         t.step_card = {{-1, -1, 0}};
         grant(m, "誘惑", 1);
       },
       -8, {{"ステップ補正", 2}, {"状態異常_威力", -20}}, kPowerDown},
      {"an own attribute missing from the table skips the block", "赤10", 0, true, true,
       [](chara& m, chara& t) {
         play(m, card("赤10"), 0);
         play(t, card("緑5"), 0);
         // The maps are built once per test, not per case, so this removal lasts for the rest of
         // the loop. A case that needs this attribute has to stand above this one.
         DB_tuika::zokusei_db_dic.erase(0);
         skill(m, "青き血");
       },
       11, {{"青き血", 1}}, kUp},
      {"肉斬骨断 in the first step", "赤10", 0, true, false,
       [](chara& m, chara&) { skill(m, "肉斬骨断"); }, 8, {{"肉斬骨断", -2}}, kPowerDown},
      {"肉斬骨断 in a later step", "赤10", 1, true, false,
       [](chara& m, chara&) { skill(m, "肉斬骨断"); }, 11, {{"肉斬骨断", 1}}, kUp},
      {"焦土 only in the first step", "赤10", 1, true, false,
       [](chara& m, chara&) { skill(m, "焦土"); }, 10, {}, kSame},
      {"power 0 with 手加減 goes below 0", "零", 0, true, false,
       [](chara& m, chara&) { skill(m, "手加減"); }, -1, {{"手加減", -1}}, kPowerDown},
      {"手加減解除 cancels 手加減", "零", 0, true, false,
       [](chara& m, chara&) {
         skill(m, "手加減");
         skill(m, "手加減解除");
       },
       0, {}, kSame},
      {"skill levels of 0 still count", "赤10", -1, true, false,
       [](chara& m, chara&) {
         // Presence in the dictionary is what counts. 威力アップ at level 0 still lists a row of 0, and
         // 本気 adds its 2 whatever the level: 10 + 0 + 2 = 12.
         skill(m, "威力アップ", 0);
         skill(m, "本気", 0);
       },
       12, {{"スキル_威力", 0}, {"本気", 2}}, kUp},
  };
  for (const Case& c : cases) check(c, &b_c::iryoku_keisan);
}

// Each row is a share of the card's base damage, cut toward zero on its own before the rows are
// added. Shares are not taken from a running total, so the order of the rows affects the list and
// not the sum.
TEST_F(PowerAndDamage, DamageRowsAreTruncatedProductsOfTheBase) {
  const Case cases[] = {
      {"no combatant, no opponent", "緑5", 0, false, false, nullptr, 7, {}, kSame},
      {"no combatant, the opponent's guard still counts", "赤10", 0, false, true,
       [](chara&, chara& t) { grant(t, "防御", 2); }, 8, {{"状態異常_防御", -2}}, kDamageDown},
      {"未熟 against guard 6 floors at 0", "赤10", 0, true, true,
       [](chara& m, chara& t) {
         // 10 - 5 - 6 would be -1, so the value stops at 0, while both rows keep their full
         // amounts.
         skill(m, "未熟");
         grant(t, "防御", 6);
       },
       0, {{"未熟", -5}, {"状態異常_防御", -6}}, kDamageDown},
      {"attack 1 on 5 lists a 0", "無視", 0, true, false,
       [](chara& m, chara&) { grant(m, "攻撃", 1); }, 5, {{"状態異常_攻撃", 0}}, kSame},
      {"手加減 on 7 is -2.1, so -2", "緑5", 0, true, false,
       [](chara& m, chara&) { skill(m, "手加減"); }, 5, {{"手加減", -2}}, kDamageDown},
      {"手加減 on 5 is -1.5, so -1", "無視", 0, true, false,
       [](chara& m, chara&) { skill(m, "手加減"); }, 4, {{"手加減", -1}}, kDamageDown},
      {"guard 1 on 3 lists a 0", "零", 0, true, true, [](chara&, chara& t) { grant(t, "防御", 1); },
       3, {{"状態異常_防御", 0}}, kSame},
      {"every attacker row on the base, in order", "赤10", 0, true, true,
       [](chara& m, chara& t) {
         // On a base of 10, attack 2 gives 2, ダメージアップ 15 gives 1.5 cut to 1, 焦土 and 本気 give 5
         // each, 青き血 gives 10 and guard 1 takes 1: 10 + 24 - 1 - 1 = 32 once the guard is counted
         // a single time, that is 10 + 23 - 1.
         grant(m, "攻撃", 2);
         skill(m, "ダメージアップ", 15);
         skill(m, "焦土");
         skill(m, "本気");
         skill(m, "青き血");
         grant(t, "防御", 1);
       },
       32,
       {{"状態異常_攻撃", 2},
        {"スキル_ダメージアップ", 1},
        {"焦土", 5},
        {"本気", 5},
        {"青き血", 10},
        {"状態異常_防御", -1}},
       kUp},
      {"焦土 only in the first step; a 0 level of ダメージアップ lists nothing", "赤10", 1, true,
       false,
       [](chara& m, chara&) {
         skill(m, "焦土");
         skill(m, "ダメージアップ", 0);
       },
       10, {}, kSame},
  };
  for (const Case& c : cases) check(c, &b_c::DaMEGI_keisan);
}
// clang-format on

TEST_F(PowerAndDamage, ModifierNamesFromTheTable) {
  // The header row is not counted, so "ステップ補正" is 0 and "属性補正" is 1. A name absent from the table
  // gives -1.
  EXPECT_EQ(b_c::iryoku_keisan_kekka::henkou_type("属性補正", 3).type, 1);
  EXPECT_EQ(b_c::iryoku_keisan_kekka::henkou_type("無い名前", 3).type, -1);
  // The table and its entry in db_name_iti_alls go together, so the lookup meets a missing table,
  // reported as -2 and thus distinct from a missing name.
  db::all_db.erase("威力補正説明");
  db::db_name_iti_alls.erase("威力補正説明");
  EXPECT_EQ(b_c::iryoku_keisan_kekka::henkou_type("属性補正", 3).type, -2);
}

TEST_F(PowerAndDamage, AnUnknownCardRaises) {
  // 999 lies beyond the fixture's card rows. The error has to come even with no combatants, so the
  // card is looked up in that case too.
  EXPECT_THROW(b_c::iryoku_keisan(999, nullptr, 0, nullptr), db::db_error);
  EXPECT_THROW(b_c::DaMEGI_keisan(999, nullptr, 0, nullptr), db::db_error);
}

}  // namespace
}  // namespace grotto
