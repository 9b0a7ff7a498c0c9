// Status conditions: totals with the limits applied after every addition, the turn-end decay,
// the text form read and written, cure and see-through, and the display order.

#include "tests/battle/rules/rules_fixture.hpp"

namespace grotto {
namespace {

using testing::chara;

// Cases write grants as positional brace lists {id, level, turns}, so a field inserted or moved
// here silently changes the meaning of the rows below.
struct Grant {
  int id;
  int lv;
  int trun;
};

// The constructor builds the tables once for each test. A case that edits a table afterwards has
// to call build() again, as the display-order case does.
class StatusConditions : public testing::RulesTest {
 protected:
  StatusConditions() { build(); }

  // Applies the grants in the given order and returns the finished combatant by value. The order
  // matters because the limits act after each addition.
  static chara with(const std::vector<Grant>& grants) {
    chara c;
    for (const Grant& g : grants) {
      cls::zyoutai_data z;
      z.ID = g.id;
      z.LV = g.lv;
      z.TRUN = g.trun;
      battele_zyoutai::zyoutai_huyo_syori(c, z);
    }
    battele_zyoutai::zyoutai_keisan(c);
    return c;
  }

  // Copies the dictionary in its own iteration order, so comparing two results also checks the
  // order of the names and not just their levels.
  static std::vector<std::pair<std::string, int>> totals(const chara& c) {
    std::vector<std::pair<std::string, int>> out;
    for (const auto& [name, lv] : c.itizi_status.zyoutai_LV_dic) out.emplace_back(name, lv);
    return out;
  }

  // Tuples bring their own equality and ordering, so a whole entry list can be compared in one
  // expectation, including the sequence of its entries.
  static std::vector<std::tuple<int, int, int>> entries(const std::vector<cls::zyoutai_data>& l) {
    std::vector<std::tuple<int, int, int>> out;
    for (const cls::zyoutai_data& z : l) out.emplace_back(z.ID, z.LV, z.TRUN);
    return out;
  }
};

// Rows: 1 攻撃 (3, -3), 2 防御 (9, -3), 4 不安 (3, 0), 7 低下 (3, -1).
TEST_F(StatusConditions, TotalsApplyTheLimitsAfterEveryAddition) {
  // The first two rows hold the same grants and differ in order. +2 +2 is cut from 4 to 3 before
  // -1 makes it 2, while -1 +2 +2 passes through 1 and ends at 3. Limiting the final sum once
  // would give 3 for both.
  const struct {
    const char* what;
    std::vector<Grant> grants;
    std::vector<std::pair<std::string, int>> want;
  } cases[] = {
      {"+2 +2 -1 under maximum 3", {{1, 2, 1}, {1, 2, 1}, {1, -1, 1}}, {{"攻撃", 2}}},
      {"-1 +2 +2 under maximum 3", {{1, -1, 1}, {1, 2, 1}, {1, 2, 1}}, {{"攻撃", 3}}},
      {"+1 then -1 leaves no total", {{1, 1, 1}, {1, -1, 1}}, {}},
      {"a lowered status within its lower limit", {{1, -2, 1}}, {{"攻撃", -2}}},
      {"a lower limit of -1", {{7, -2, 1}}, {{"低下", -1}}},
      {"a lower limit of 0 applies no limit", {{4, -2, 1}}, {{"不安", -2}}},
      {"names in first-grant order", {{2, 1, 1}, {1, 1, 1}, {2, 1, 1}}, {{"防御", 2}, {"攻撃", 1}}},
      {"an id without a row has an empty name and no limits", {{50, 7, 1}}, {{"", 7}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(totals(with(c.grants)), c.want);
  }
  chara c = with({{1, 2, 1}});
  EXPECT_EQ(battele_zyoutai::GET_zyoutai_LV(c, "攻撃", 0), 2);
  // The last argument comes back when the status has no total. -9 is not a level used here, so it
  // can't be mistaken for a stored 0.
  EXPECT_EQ(battele_zyoutai::GET_zyoutai_LV(c, "防御", -9), -9);
}

TEST_F(StatusConditions, TurnEndDecaysFromTheLastEntry) {
  // The last two entries expire together. A forward loop that erased in place and then advanced
  // would skip the second of them.
  chara c = with({{1, 1, 1}, {2, 2, 2}, {4, 1, 0}, {1, 1, -3}});
  battele_zyoutai::trun_end_zyoutai_syouhi(c);
  EXPECT_EQ(entries(c.itizi_status.zyoutai_list),
            (std::vector<std::tuple<int, int, int>>{{2, 2, 1}}));
  // The decay also refreshes the totals: 攻撃 and 不安 disappear without a separate call to
  // zyoutai_keisan.
  EXPECT_EQ(totals(c), (std::vector<std::pair<std::string, int>>{{"防御", 2}}));
  battele_zyoutai::trun_end_zyoutai_syouhi(c);
  EXPECT_TRUE(c.itizi_status.zyoutai_list.empty());
  EXPECT_TRUE(c.itizi_status.zyoutai_LV_dic.empty());
}

TEST_F(StatusConditions, TextFormReadsLenientlyAndRoundTrips) {
  using E = std::vector<std::tuple<int, int, int>>;
  // An entry is id_level_turns closed by "％％". In the sixth row three separators close the pieces
  // "3", "x_y_z_w" and an empty one; missing or non-numeric numbers read as 0 and a fourth number
  // is ignored. A single "％" closes nothing, so the last row gives no entry.
  const struct {
    const char* text;
    E want;
  } reads[] = {
      {"", {}},
      {"3_2_1％％", {{3, 2, 1}}},
      {"3_2_1", {}},  // no final separator: the last piece is no entry
      {"3_2_1％％5_-1_2％％", {{3, 2, 1}, {5, -1, 2}}},
      {"3_2_1％％5_-1_2", {{3, 2, 1}}},
      {"3％％x_y_z_w％％％％", {{3, 0, 0}, {0, 0, 0}, {0, 0, 0}}},
      {"7a_-2b_4％", {}},
  };
  for (const auto& r : reads) {
    SCOPED_TRACE(r.text);
    const std::vector<cls::zyoutai_data> list = battele_zyoutai::GET_zyoutai_list(r.text);
    EXPECT_EQ(entries(list), r.want);
    chara c;
    c.itizi_status.zyoutai_list = list;
    // Writing the list and reading it again must give the same entries. A writer that left out the
    // final separator would lose the last entry here.
    EXPECT_EQ(
        entries(battele_zyoutai::GET_zyoutai_list(battele_zyoutai::GET_zyoutai_data_str(c, 0))),
        r.want);
  }

  chara c = with({{3, 2, 1}, {5, -1, 2}, {1, 0, 3}, {2, 1, 0}, {4, 1, -1}});
  EXPECT_EQ(battele_zyoutai::GET_zyoutai_data_str(c, 0),
            "3_2_1％％5_-1_2％％1_0_3％％2_1_0％％4_1_-1％％");
  // Flag 1 writes just the entries still in force: level 0 and turn counts of 0 or less drop out,
  // while the negative level of 5_-1_2 stays.
  EXPECT_EQ(battele_zyoutai::GET_zyoutai_data_str(c, 1), "3_2_1％％5_-1_2％％");
  EXPECT_EQ(battele_zyoutai::GET_zyoutai_data_str(chara(), 0), "");
}

// Rows: 1 攻撃 helpful (lower limit -3), 4 不安 harmful (0), 5 誘惑 harmful and protected,
// 8 呪い harmful (-3).
TEST_F(StatusConditions, CureAndSeeThrough) {
  const struct {
    const char* what;
    Grant entry;
    int kanpa_flag;
    int flag_LV;
    bool removed;
  } cases[] = {
      {"cure takes a harmful status", {4, 1, 1}, 0, 0, true},
      {"cure leaves a helpful one", {1, 1, 1}, 0, 0, false},
      {"cure leaves a protected harmful one", {5, 1, 1}, 0, 0, false},
      {"a cure of level 1 takes it", {5, 1, 1}, 0, 1, true},
      {"a lowered helpful status counts as harmful", {1, -1, 1}, 0, 0, true},
      {"a lowered harmful status counts as helpful", {8, -1, 1}, 0, 0, false},
      {"without a negative lower limit a lowered status keeps its kind", {4, -1, 1}, 0, 0, true},
      {"see-through takes a helpful status", {1, 1, 1}, 1, 0, true},
      {"see-through leaves a harmful one", {4, 1, 1}, 1, 0, false},
      {"see-through leaves a lowered helpful one", {1, -1, 1}, 1, 0, false},
      {"see-through takes a lowered harmful one", {8, -1, 1}, 1, 0, true},
      {"see-through leaves a protected one", {5, -1, 1}, 1, 0, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    chara ch = with({c.entry});
    // A count of -1 sets no cap, so the kind and protection of the entry alone decide the result.
    battele_zyoutai::kanpa(ch, c.kanpa_flag, -1, c.flag_LV);
    // Each case has a single entry, so an empty list means it was removed. The totals must become
    // empty with it.
    EXPECT_EQ(ch.itizi_status.zyoutai_list.empty(), c.removed);
    EXPECT_EQ(ch.itizi_status.zyoutai_LV_dic.empty(), c.removed);
  }

  // A count of 0 or more limits the entries removed, from the first.
  for (int count : {0, 2, 5}) {
    // Helpful entries are passed over without using up the count: 2 takes the first and third
    // entries. 5 exceeds the three harmful entries and simply takes them all, while 0 takes none,
    // unlike -1.
    chara ch = with({{4, 1, 1}, {1, 1, 1}, {4, 2, 2}, {4, 3, 3}});
    battele_zyoutai::kanpa(ch, 0, count, 0);
    const std::vector<std::tuple<int, int, int>> want[] = {
        {{4, 1, 1}, {1, 1, 1}, {4, 2, 2}, {4, 3, 3}}, {{1, 1, 1}, {4, 3, 3}}, {{1, 1, 1}}};
    EXPECT_EQ(entries(ch.itizi_status.zyoutai_list), want[count == 0   ? 0
                                                          : count == 2 ? 1
                                                                       : 2])
        << count;
  }
}

TEST_F(StatusConditions, DisplayOrderByOrderAndRow) {
  // The header occupies index 0, so data row r is status[1 + r] in the edits below.
  testing::rows status = {{"名義", "表示順", "非表示フラグ", "表示名", "簡易表示", "表示名_英語"}};
  for (int row = 0; row < 10; ++row) {
    const std::string n = std::to_string(row);
    status.push_back({"S" + n, "", "", "名" + n, "略" + n, "Name" + n});
  }
  status[1 + 9][1] = "1";
  status[1 + 3][1] = "2";
  status[1 + 6][2] = "1";   // hidden
  status[1 + 2][1] = "-4";  // 0 or less: by row
  tables["状態異常"] = status;
  build();

  // Keys go in unsorted, so the expected order can't come from insertion. S6 is hidden, S1 has
  // level 0 and 無い has no row; these three must be missing from the result.
  cls::dic<int> totals;
  totals["S5"] = 1;
  totals["S3"] = -2;
  totals["S6"] = 1;
  totals["無い"] = 1;
  totals["S9"] = 3;
  totals["S1"] = 0;
  totals["S2"] = 4;
  // A key is 1000 times the display order plus the row, with the row standing in for an order of 0
  // or less: row 9 with order 1 gives 1009, row 2 with order -4 gives 2002.
  const std::vector<battele_zyoutai::zyoutai_print_data> shown =
      battele_zyoutai::zyoutai_print_get(totals, 0);
  // Keys 2002, 1009, 2003, 5005: row 2 (2002) sorts before row 3 (2003).
  ASSERT_EQ(shown.size(), 4u);
  const std::pair<std::string, int> want[] = {{"名9", 3}, {"名2", 4}, {"名3", -2}, {"名5", 1}};
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(shown[i].print_str, want[i].first);
    EXPECT_EQ(shown[i].zyoutai_LV, want[i].second);
  }
  EXPECT_EQ(shown[0].zyoutai_id, 9);
  // Counted after a single call, because the calls below pass the same unknown name again.
  EXPECT_EQ(lines_with("エラー　状態合算DIC　名前エラー:無い"), 1u);

  EXPECT_EQ(battele_zyoutai::zyoutai_print_get(totals, 1)[0].print_str, "略9");
  // The language is read at call time, so the same totals give English names without another
  // build().
  g::eigo_FLAG = 1;
  EXPECT_EQ(battele_zyoutai::zyoutai_print_get(totals, 0)[3].print_str, "Name5");
}

}  // namespace
}  // namespace grotto
