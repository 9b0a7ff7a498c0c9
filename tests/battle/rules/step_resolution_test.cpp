// The step resolution on the null screen, a headless runtime stepped by frames: the decision
// table, "誘惑", the seen-card record, the order of the card runs in every kind of step, the
// end-of-step counts, the movement, the attack's special rules and the winner check.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "battle/rules/battele.hpp"
#include "battle/rules/battele_print_bunki.hpp"
#include "battle/rules/battele_step_syori.hpp"
#include "core/file_cont.hpp"
#include "data/save.hpp"
#include "tests/battle/rules/rules_fixture.hpp"

namespace grotto::testing {
namespace {

// A step card: name, power, distance ("" near, "遠", "特殊"), movement, miss flag, effects.
std::vector<std::string> step_card(const std::string& name, int iryoku, const std::string& kyori,
                                   int idou, int miss = 0, const std::string& kouka = "") {
  // card_row fills the common columns and the indices below overwrite the ones a step depends on.
  // They are plain positions, so they must follow the column order of the card table.
  std::vector<std::string> row = card_row(name, "", std::to_string(iryoku), "1", kouka);
  row[9] = std::to_string(miss);
  row[11] = kyori;
  row[14] = std::to_string(idou);
  // The three run names are the card name plus a suffix: 歩 for the movement, 構 for the stance and
  // 技 for the attack or miss. An expected run therefore shows both the card and the phase.
  row[16] = name + "歩";
  row[17] = name + "構";
  row[20] = name + "技";
  return row;
}

// One call of the zikkou hook, with its extra values flattened to text so that whole sequences can
// be compared.
struct run_rec {
  int zinei;
  std::string name;
  std::string tuika;  // "NAME=VALUE" pairs joined by ","
  bool operator==(const run_rec&) const = default;
};
// Lets a failed comparison print the runs in readable form instead of raw bytes.
std::ostream& operator<<(std::ostream& out, const run_rec& r) {
  return out << "{" << r.zinei << "," << r.name << "," << r.tuika << "}";
}

// Two combatants on the null screen, with a hook that records each run in place of carrying it
// out. A test places cards with lay(), then either inspects the decision through decided() or
// plays the whole step through resolve(), and compares the recorded runs and the state left on the
// combatants.
class StepTest : public RulesTest {
 protected:
  StepTest() {
    rows& cards = tables["カード"];
    for (const auto& row : {
             step_card("カード未選択", 0, "", 0), step_card("近3", 3, "", 3),
             step_card("近5", 5, "", 3), step_card("近6", 6, "", 1),
             step_card("近7", 7, "", 2), step_card("遠5", 5, "遠", 2),
             step_card("遠6", 6, "遠", 2, 1), step_card("特5", 5, "特殊", 0),
             step_card("特6", 6, "特殊", 0, 0, "接近する＿1"),
             step_card("妨害7", 7, "", 1, 0, "特殊妨害＿1"),
             step_card("無言7", 7, "", 1, 0, "特殊妨害_演出無し＿1"),
             step_card("ミス7", 7, "", 1, 1), step_card("勝のみ3", 3, "", 0, 0, "勝利のみ＿1"),
             step_card("不動", 5, "", 0, 0, "動きなし＿1"),
             step_card("近破遠6", 6, "遠", 1, 0, "近接アド無効＿1"),
             step_card("闇無遠6", 6, "遠", 1, 0, "闇種アド無し＿1"),
             step_card("無効近7", 7, "", 1, 0, "手応え無効＿1"),
             step_card("両方", 7, "", 1, 0, "剣士＿1\n魔導士＿1"), step_card("剣", 1, "", 0),
             step_card("剣士", 1, "", 0)}) {
      cards.push_back(row);
    }
    // Filled before build(), like the card rows above; a table changed later would need another
    // build().
    tables["フォルダ_スキル"] = {{"名義", "表示名", "カラー"}, {"技巧", "技巧", "0_0_255"}};
    tables["戦闘文字"] = {{"名義", "表示名"}, {"カード手応え", "手応え"}};
    build();
    // The seen-card record is written to this case's own data folder.
    platform::Block16 key{};
    // Sixteen consecutive letters starting at 'a' make a fixed key, so the record is written the
    // same way in each run.
    for (std::size_t i = 0; i < key.size(); ++i) key[i] = static_cast<std::uint8_t>('a' + i);
    file_cont::rijndael_g.emplace(key, key);
    // The save is global, so it starts fresh here; otherwise cards seen in an earlier test would
    // still be recorded.
    save::g = save_g();
    bt = std::make_shared<battele>();
    for (int zinei : {0, 1}) {
      auto c = std::make_shared<chara>();
      // Position and side share the same number, so c(0) is side 0 throughout these tests.
      c->sentou_iti = zinei;
      c->zinei = zinei;
      c->status.hp = c->status.max_hp = c->status.b_hp = 100;
      bt->chara_data_list.push_back(c);
      bt->zinei_chara_list[zinei] = {zinei};
    }
    // The discard stacks are static and outlive a step object. Each test needs one empty list for
    // each side, and a test that resolves a second step clears them again if it checks them.
    battele_step_syori::yokowake_card_list = {{}, {}};
    // The hook captures this, so it must not outlast the fixture; the destructor clears it.
    battele_step_syori::hooks.zikkou = [this](int zinei, const std::string& name,
                                              const sub::str_dic* tuika) {
      std::string text;
      if (tuika) {
        // Pairs are joined in the dictionary's iteration order, so expected texts such as
        // "X移動=-20,Y移動=0" depend on that order too.
        for (const auto& [k, v] : *tuika) text += (text.empty() ? "" : ",") + k + "=" + v;
      }
      runs.push_back({zinei, name, text});
    };
  }
  ~StepTest() override {
    // Runs while bt and runs still exist, since members are destroyed after the destructor body.
    battele_step_syori::hooks = {};
    file_cont::rijndael_g.reset();
    rt.scheduler.shutdown();
  }

  chara& c(int iti) { return *bt->get_chara(iti); }

  // Places the cards (by name; "" leaves the slot empty) on the step and sets the distances.
  void lay(const std::string& card0, const std::string& card1, int kyori0 = 10, int kyori1 = 10,
           int step = 0) {
    for (int zinei : {0, 1}) {
      const std::string& name = zinei == 0 ? card0 : card1;
      // Grows the list up to the wanted step and leaves earlier steps alone, so a test can lay
      // step 1 after resolving step 0.
      if (c(zinei).step_card.size() <= static_cast<std::size_t>(step)) {
        c(zinei).step_card.resize(step + 1);
      }
      // An empty name skips play() and does not clear the slot: a card placed there earlier stays.
      if (!name.empty()) play(c(zinei), card(name), step);
    }
    // Both distances are set anew at each call, so a second lay() also undoes the movement of the
    // previous step.
    c(0).status.kyori = kyori0;
    c(1).status.kyori = kyori1;
  }

  // A step object with the combatants taken as main takes them.
  std::unique_ptr<battele_step_syori> decided(int step = 0) {
    // Prepares the step by hand and runs the decision alone, with no frames and no movement. The
    // object keeps a raw pointer to the battle, so bt must not be replaced while it is in use.
    auto s = std::make_unique<battele_step_syori>();
    s->bt = bt.get();
    s->step_iti = step;
    s->zibun_sentou_iti = 0;
    s->aite_sentou_iti = 1;
    s->zibun_chara_data = bt->get_chara(0);
    s->teki_chara_data = bt->get_chara(1);
    s->chara_data_list = {s->zibun_chara_data, s->teki_chara_data};
    // The decision writes its acted flags and step variables here, so values from an earlier step
    // must go first.
    for (int zinei : {0, 1}) c(zinei).one_step_status = {};
    s->syouri_hantei();
    return s;
  }

  // Resolves the step to its end, frame by frame.
  void resolve(int step = 0) {
    battele_step_syori s;
    s.bt = bt.get();
    s.step_iti = step;
    platform::Task<void> task = s.main();
    // The cap of 3000 frames turns a step that hangs into a failed assertion instead of an endless
    // loop.
    for (int i = 0; i < 3000 && !task.done(); ++i) rt.run_frames(1);
    // A failed ASSERT leaves just this helper, not the calling test, so the checks after resolve()
    // still run.
    ASSERT_TRUE(task.done());
    // get() rethrows an exception that ended the coroutine, which done() alone would hide.
    task.get();
    rt.run_frames(60);  // the launched discards end
  }

  // Follows the step's slot to its folder and reads the copies of the first card there. The slot
  // must be filled: a folder_iti of -1 would turn into a huge index.
  int maisu(int zinei, int step = 0) {
    const auto& entry = c(zinei).step_card[static_cast<std::size_t>(step)];
    return (*c(zinei).folder[static_cast<std::size_t>(entry.folder_iti)].card_data_list)[0]
        .card_maisu;
  }
  int teisi(int zinei, int step = 0) {
    const auto& entry = c(zinei).step_card[static_cast<std::size_t>(step)];
    return c(zinei).folder[static_cast<std::size_t>(entry.folder_iti)].teisi_TRUN;
  }
  // The runs without the fixed motion reset.
  std::vector<run_rec> card_runs() const {
    // The motion reset is not tied to a card and would clutter the expected sequences. Tests that
    // need to see it compare runs directly.
    std::vector<run_rec> out;
    for (const run_rec& r : runs) {
      if (r.name != "モーション初期化") out.push_back(r);
    }
    return out;
  }

  std::shared_ptr<battele> bt;
  std::vector<run_rec> runs;
};

//---------------------------------------------------------------------------------------------
// The decision

struct hantei_case {
  const char* card0;
  const char* card1;
  int kyori;            // each side's distance (sum 2×: 40 or more is far)
  bool gikou1;          // side 1 has "技巧"
  // -1 stands for no winner, no loser or no advantage; kyori_type is 1 at far distance and 0 at
  // near.
  int winner, loser, adv, kyori_type;
  int acted0, acted1;
  bool adbreak;         // the winner's step variables hold "アドブレイク"
};

TEST_F(StepTest, TheDecisionTable) {
  // The higher power wins and a tie goes by distance: 25 on each side makes 50, which is far and
  // favours the far card, while 10 on each side makes 20 and favours the near one. With 技巧 on side
  // 1, 6 against 5 becomes a draw but 7 against 5 does not.
  const hantei_case cases[] = {
      {"近5", "近5", 10, false, -1, -1, -1, 0, 0, 0, false},   // equal near: a draw
      {"近5", "遠5", 25, false, 1, 0, -1, 1, 0, 0, false},     // tie, far distance: far card
      {"近5", "遠5", 10, false, 0, 1, -1, 0, 0, 0, false},     // tie, near distance: near card
      {"特5", "特5", 10, false, 0, 1, -1, 0, 0, 0, false},     // both special: side 0
      {"近5", "特5", 10, false, 1, 0, -1, 0, 0, 0, false},     // special takes the tie
      {"近6", "近5", 10, true, -1, -1, -1, 0, 0, 0, false},    // by exactly 1 against 技巧
      {"近7", "近5", 10, true, 0, 1, -1, 0, 0, 0, false},      // by 2: 技巧 does nothing
      {"遠6", "近5", 10, false, 0, 1, 1, 0, 0, 0, false},      // loser's kind matches: advantage
      {"近破遠6", "近5", 10, false, 0, 1, 1, 0, 0, 0, true},   // ... broken
      {"闇無遠6", "近5", 10, false, 0, 1, -1, 0, 0, 0, false}, // no advantage, no type
      {"近5", "勝のみ3", 10, false, 0, 1, -1, 0, 0, 1, false}, // a "勝利のみ" loser acted
      {"勝のみ3", "近3", 10, false, -1, -1, -1, 0, 1, 0, false},  // ... and in a draw
      {"不動", "近3", 10, false, 0, 1, -1, 0, 1, 0, false},    // "動きなし" always acted
  };
  for (const hantei_case& k : cases) {
    SCOPED_TRACE(std::string(k.card0) + " vs " + k.card1 + " at " + std::to_string(k.kyori));
    // A new battle for each row keeps placed cards, skills and the message log of one row out of
    // the next.
    bt = std::make_shared<battele>();
    for (int zinei : {0, 1}) {
      auto ch = std::make_shared<chara>();
      ch->sentou_iti = zinei;
      ch->zinei = zinei;
      ch->status.hp = 100;
      bt->chara_data_list.push_back(ch);
      bt->zinei_chara_list[zinei] = {zinei};
    }
    if (k.gikou1) c(1).status.skill_list_dic["技巧"] = 1;
    lay(k.card0, k.card1, k.kyori, k.kyori);
    const auto s = decided();
    EXPECT_EQ(s->syouri_zinei, k.winner);
    EXPECT_EQ(s->maketa_zinei, k.loser);
    EXPECT_EQ(s->advantegi_zinei, k.adv);
    EXPECT_EQ(s->kyori_type, k.kyori_type);
    EXPECT_EQ(c(0).one_step_status.koudou_zumi_flag, k.acted0);
    EXPECT_EQ(c(1).one_step_status.koudou_zumi_flag, k.acted1);
    // The winner is checked first because a draw has -1, which is no valid position for c().
    const bool brk = k.winner >= 0 &&
                     c(k.winner).one_step_status.step_hensu_dic.find("アドブレイク") != nullptr;
    EXPECT_EQ(brk, k.adbreak);
    if (k.gikou1 && k.winner < 0) {
      EXPECT_NE(bt->pt_bunki->ensyutu_log.size(), 0u);  // the technique's message
    }
  }
}

TEST_F(StepTest, TemptationPlaysNoCardButItsSlotStillLosesACopy) {
  lay("近7", "近5");
  // The status swaps the card used in the decision for the unchosen one but leaves the slot as
  // placed. Resolving can therefore still find the folder and take its copy, from 1 to 0.
  grant(c(0), "誘惑", 1);
  const auto s = decided();
  EXPECT_EQ(s->card_id_list[0], card("カード未選択"));
  EXPECT_EQ(s->syouri_zinei, 1);
  EXPECT_EQ(c(0).step_card[0].folder_iti, 0);  // the placed slot is kept
  resolve();
  EXPECT_EQ(maisu(0), 0);
}

TEST_F(StepTest, ASeenCardIsRecordedOnceAndANameInsideAnotherStillCounts) {
  // The second call must add nothing, since the name is already in the record.
  battele_step_syori::card_siyou_CHK(card("剣士"));
  battele_step_syori::card_siyou_CHK(card("剣士"));
  EXPECT_EQ(save::g.data("チェックカード"), "剣士＿");
  // 剣 is also the start of 剣士. A plain substring search would take it as already recorded and lose
  // it.
  battele_step_syori::card_siyou_CHK(card("剣"));
  EXPECT_EQ(save::g.data("チェックカード"), "剣士＿剣＿");
  battele_step_syori::card_siyou_CHK(-5);  // no row: nothing
  EXPECT_EQ(save::g.data("チェックカード"), "剣士＿剣＿");
}

//---------------------------------------------------------------------------------------------
// The order of the runs

TEST_F(StepTest, ADrawPlaysBothMissesAndStopsBothFolders) {
  lay("近5", "近5");
  resolve();
  // Neither side gets a movement run. Both take their stance and then play their own attack as a
  // miss.
  const std::vector<run_rec> want = {{0, "近5構", ""}, {1, "近5構", ""},
                                     {0, "近5技", "ミス=1"}, {1, "近5技", "ミス=1"}};
  EXPECT_EQ(card_runs(), want);
  EXPECT_EQ(maisu(0), 0);
  // Both sides have played a card in a draw, so both folders are stopped.
  EXPECT_EQ(teisi(0), 1);
  EXPECT_EQ(teisi(1), 1);
  EXPECT_EQ(c(0).status.kyori, 10);  // nobody moves in a draw
}

TEST_F(StepTest, ANearWinMovesBothTogetherThenAttacks) {
  lay("近5", "近3");
  resolve();
  // Both cards move by 3, so side 0 covers 3 / (3 + 3) = 0.5 of the way. The loser takes part in
  // the movement and the stance but gets no attack run.
  const std::vector<run_rec> want = {{0, "近5歩", ""},           {1, "近3歩", ""},
                                     {0, "接近_お互い接近", "接近割合=0.5"},
                                     {0, "近5構", ""},           {1, "近3構", ""},
                                     {0, "近5技", ""}};
  EXPECT_EQ(card_runs(), want);
  EXPECT_EQ(c(0).status.kyori, 0);
  EXPECT_EQ(c(1).status.kyori, 0);
  // Only the winner's card is spent as an action: its folder is stopped and it goes to the stack,
  // while the loser's does neither.
  EXPECT_EQ(teisi(0), 1);
  EXPECT_EQ(teisi(1), 0);
  ASSERT_EQ(battele_step_syori::yokowake_card_list[0].size(), 1u);
  EXPECT_TRUE(battele_step_syori::yokowake_card_list[1].empty());
}

TEST_F(StepTest, AnAdvantageActsFirstAndABrokenOneMisses) {
  lay("遠6", "近5");
  resolve();
  // Movement amounts are multiplied by -10: 2 gives -20 and 3 gives -30. The loser holding the
  // advantage then attacks before the winner, and neither side plays a stance.
  std::vector<run_rec> want = {{0, "遠6歩", ""}, {1, "近5歩", ""},
                               {0, "基本移動処理", "X移動=-20,Y移動=0"},
                               {1, "基本移動処理", "X移動=-30,Y移動=0"},
                               {1, "近5技", ""}, {0, "遠6技", ""}};
  EXPECT_EQ(card_runs(), want);
  EXPECT_EQ(battele_step_syori::yokowake_card_list[1].size(), 1u);  // the advantage's card
  EXPECT_EQ(teisi(1), 0);  // an advantage gives no folder stop

  runs.clear();
  battele_step_syori::yokowake_card_list = {{}, {}};
  // Same match-up with a card that breaks the advantage: the loser's attack turns into a miss
  // after the winner's stance, and its card does not reach the stack.
  lay("近破遠6", "近5", 10, 10, 1);
  resolve(1);
  want = {{0, "近破遠6歩", ""}, {1, "近5歩", ""},
          {0, "基本移動処理", "X移動=-10,Y移動=0"}, {1, "基本移動処理", "X移動=-30,Y移動=0"},
          {0, "近破遠6構", ""}, {1, "近5技", "ミス=1"}, {0, "近破遠6技", ""}};
  EXPECT_EQ(card_runs(), want);
  EXPECT_TRUE(battele_step_syori::yokowake_card_list[1].empty());
}

TEST_F(StepTest, ALateSpecialCardActsAfterTheWinner) {
  lay("近7", "特5", 0, 0);
  resolve();
  // The special card has no movement run and shows its stance instead. With amounts 2 and 0, side
  // 0 covers the whole way, 2 / (2 + 0) = 1. The losing special card still attacks once the winner
  // is done.
  const std::vector<run_rec> want = {{0, "近7歩", ""}, {1, "特5構", ""},
                                     {0, "接近_お互い接近", "接近割合=1"},
                                     {0, "近7構", ""}, {1, "特5構", ""},
                                     {0, "近7技", ""}, {1, "特5技", ""}};
  EXPECT_EQ(card_runs(), want);
  // Acting late counts as acting, so the loser's folder is stopped and its card goes to the stack.
  EXPECT_EQ(teisi(1), 1);
  EXPECT_EQ(battele_step_syori::yokowake_card_list[1].size(), 1u);
}

TEST_F(StepTest, WhenNobodyActsTheStepIsSkipped) {
  lay("不動", "不動");
  const std::uint64_t start = rt.scheduler.frame();
  // Driven by hand because resolve() runs 60 more frames, which would satisfy the frame check
  // below on their own.
  battele_step_syori s;
  s.bt = bt.get();
  platform::Task<void> task = s.main();
  while (!task.done()) rt.run_frames(1);
  task.get();
  EXPECT_TRUE(card_runs().empty());
  // Stricter than the check above: not even the motion reset runs in a skipped step.
  EXPECT_TRUE(runs.empty());
  EXPECT_GE(rt.scheduler.frame() - start, 36u);  // 1.2 s at 30 frames a second
  EXPECT_EQ(maisu(0), 1);
}

//---------------------------------------------------------------------------------------------
// The end of a step

TEST_F(StepTest, CountsStopAtZeroAndAnEarlyWinLeavesThem) {
  lay("近5", "近3");
  (*c(0).folder[0].card_data_list)[0].card_maisu = 0;
  // Side 0 starts without a copy and must stay at 0 instead of going to -1, while side 1 goes from
  // 1 to 0 as usual.
  resolve();
  EXPECT_EQ(maisu(0), 0);
  EXPECT_EQ(maisu(1), 0);

  // The winner's action ends the battle: counts and stacks stay.
  DB_tuika::sentou_syori_dic["近7技"] = {"＄ダメージ処理", {}, {}};
  battele_step_syori::yokowake_card_list = {{}, {}};
  lay("近7", "近3", 10, 10, 1);
  // Set after lay() and before the step runs, so the battle is already won when that check comes
  // and the step ends before its usual counting.
  c(1).status.hp = 0;  // the check after the attack finds it
  resolve(1);
  EXPECT_EQ(bt->syouri_zinei, 0);
  EXPECT_EQ(maisu(0, 1), 1);
  EXPECT_EQ(teisi(0, 1), 0);
  EXPECT_EQ(battele_step_syori::yokowake_card_list[0].size(), 1u);  // recorded, not stacked
}

TEST_F(StepTest, AnEmptySlotPlaysTheUnchosenCardAndKeepsCounts) {
  lay("", "近5");
  resolve();
  // Side 0 plays the unchosen card with power 0 and loses, so the last run is side 1's attack.
  // maisu(0) can't be asked here, because the slot has no folder.
  EXPECT_EQ(runs.back().zinei, 1);
  EXPECT_EQ(maisu(1), 0);
  EXPECT_EQ(c(0).step_card[0].folder_iti, -1);
}

//---------------------------------------------------------------------------------------------
// Movement

TEST_F(StepTest, RelativeMovesAndShares) {
  // Starting distances, the two amounts, the distances expected afterwards and the runs that must
  // be recorded.
  struct k {
    int k0, k1, a0, a1, want0, want1;
    std::vector<run_rec> moves;
  };
  // First row: 40 minus 10 and 5 leaves 25, and each side gets half rounded down, 12. In the
  // second, 60 minus 5 leaves 55 and nobody moves. In the third, 1000 is cut to the 25 that
  // remain. In the last both move into contact together, and side 0's share is 3 / 1003.
  const k cases[] = {
      {20, 20, 10, 5, 12, 12,
       {{0, "基本移動処理", "X移動=-100,Y移動=0"}, {1, "基本移動処理", "X移動=-50,Y移動=0"}}},
      {30, 30, 2, 3, 30, 30, {}},
      {15, 10, 1000, 0, 0, 0, {{0, "基本移動処理", "X移動=-250,Y移動=0"}}},
      {20, 20, 15, 0, 12, 12, {{0, "基本移動処理", "X移動=-150,Y移動=0"}}},  // REST 25
      {10, 10, 3, 1000, 0, 0, {{0, "接近_お互い接近", "接近割合=0.002991027"}}},
  };
  lay("近5", "近5");
  for (const k& one : cases) {
    SCOPED_TRACE(std::to_string(one.k0) + "," + std::to_string(one.k1) + " by " +
                 std::to_string(one.a0) + "," + std::to_string(one.a1));
    runs.clear();
    // decided() comes before the distances are set, so each row starts from its own values and not
    // from those the previous row left.
    const auto s = decided();
    c(0).status.kyori = one.k0;
    c(1).status.kyori = one.k1;
    s->soutai_idou(one.a0, one.a1);
    EXPECT_EQ(c(0).status.kyori, one.want0);
    EXPECT_EQ(c(1).status.kyori, one.want1);
    EXPECT_EQ(runs, one.moves);
  }
  // The shares of a near win: 3 and 1 give 0.75.
  runs.clear();
  battele_step_syori::yokowake_card_list = {{}, {}};
  lay("近5", "近6", 10, 10, 1);  // power 5 vs 6: side 1 wins with amount 1 against 3
  resolve(1);
  // Index 2 follows the two movement runs. The share belongs to side 0 even though side 1 wins.
  EXPECT_EQ(card_runs()[2], (run_rec{0, "接近_お互い接近", "接近割合=0.75"}));
}

//---------------------------------------------------------------------------------------------
// The attack

TEST_F(StepTest, TheMissBeforeTheAttack) {
  // Near loser at near distance: its miss first; at far distance none.
  lay("ミス7", "近5", 0, 0);
  auto s = decided();
  // Calls the attack directly, so the record holds nothing from the opening or the movement of a
  // full step.
  platform::Task<void> t = s->attaku_syori();
  while (!t.done()) rt.run_frames(1);
  EXPECT_EQ(runs.front(), (run_rec{1, "近5技", "ミス=1"}));
  runs.clear();
  lay("ミス7", "近5", 30, 30, 1);
  // Replacing the step object is possible because the task working on it has finished.
  s = decided(1);
  EXPECT_EQ(s->kyori_type, 1);
  t = s->attaku_syori();
  while (!t.done()) rt.run_frames(1);
  // 30 on each side makes 60, which is far, so the near loser's miss is left out and the attack
  // stands alone.
  EXPECT_EQ(runs, (std::vector<run_rec>{{0, "ミス7技", ""}}));
}

TEST_F(StepTest, ObstructionStopsTheLateCard) {
  lay("妨害7", "特5");
  resolve();
  const auto r = card_runs();
  // The winner's attack comes last with an extra message, so the late special card never got its
  // turn.
  EXPECT_EQ(r.back(), (run_rec{0, "妨害7技", "追加文章2=＄ダメージ文章＿特殊妨害＆対象"}));
  EXPECT_TRUE(battele_step_syori::yokowake_card_list[1].empty());
  runs.clear();
  lay("無言7", "特5", 10, 10, 1);
  resolve(1);
  // The variant without display stops the late card just the same but passes no extra message.
  EXPECT_EQ(card_runs().back(), (run_rec{0, "無言7技", ""}));
}

TEST_F(StepTest, ASpecialCardClosesInOnlyWhenBothStandAway) {
  lay("特6", "近5", 10, 10);
  auto s = decided();
  platform::Task<void> t = s->attaku_syori();
  while (!t.done()) rt.run_frames(1);
  // Both sides stand at 10, so the card moves in first and brings the distance to 0 before its
  // attack.
  EXPECT_EQ(runs[0], (run_rec{0, "特6歩", ""}));
  EXPECT_EQ(c(0).status.kyori, 0);
  runs.clear();
  // One side at 0 is enough to drop the approach, even with the other still at 10.
  lay("特6", "近5", 0, 10, 1);
  s = decided(1);
  t = s->attaku_syori();
  while (!t.done()) rt.run_frames(1);
  EXPECT_EQ(runs, (std::vector<run_rec>{{0, "特6技", ""}}));
}

TEST_F(StepTest, ScorchedEarthResponseAndCounters) {
  c(0).status.skill_list_dic["焦土"] = 1;
  c(0).status.skill_list_dic["手応え"] = 1;
  c(0).status.skill_list_dic["ショタ必殺"] = 1;
  // Two steps make step 1 the last one, which decides where 手応え returns a copy.
  bt->step_su = 2;
  lay("両方", "近3", 10, 10, 0);
  lay("近7", "近3", 10, 10, 1);
  auto s = decided(0);
  platform::Task<void> t = s->attaku_syori();
  while (!t.done()) rt.run_frames(1);
  const auto& slot0 = (*c(0).folder[static_cast<std::size_t>(c(0).step_card[0].folder_iti)]
                            .card_data_list)[0];
  EXPECT_EQ(slot0.card_break_flag, 1);  // step 0: broken
  EXPECT_EQ(maisu(0, 0), 1);            // not the last step: no response
  // The card carries both kinds, so a single attack raises both counters. They are stored as text,
  // hence "1" and not 1.
  EXPECT_EQ(c(0).status.tokusyu_flag_dic["ショタ_剣士_蓄積"], "1");
  EXPECT_EQ(c(0).status.tokusyu_flag_dic["ショタ_魔導士_蓄積"], "1");

  s = decided(1);
  t = s->attaku_syori();
  while (!t.done()) rt.run_frames(1);
  const auto& slot1 = (*c(0).folder[static_cast<std::size_t>(c(0).step_card[1].folder_iti)]
                            .card_data_list)[0];
  EXPECT_EQ(slot1.card_break_flag, 0);  // step 1: no scorched earth
  EXPECT_EQ(maisu(0, 1), 2);            // the last step: a copy back
  // The card of step 1 has neither kind, so the counter stays where step 0 left it.
  EXPECT_EQ(c(0).status.tokusyu_flag_dic["ショタ_剣士_蓄積"], "1");

  // "手応え無効" keeps the count; an empty slot does nothing.
  lay("", "近3", 10, 10, 1);
  // The slot still holds the card from above, since lay() skipped the empty name; play() puts the
  // new card there. Its count stays at 1, where 近7 rose to 2 in the same last step.
  play(c(0), card("無効近7"), 1);
  s = decided(1);
  t = s->attaku_syori();
  while (!t.done()) rt.run_frames(1);
  EXPECT_EQ(maisu(0, 1), 1);
}

//---------------------------------------------------------------------------------------------
// The winner check

TEST_F(StepTest, TheWinnerCheck) {
  c(0).status.hp = 0;
  c(1).status.hp = 0;
  // The check returns the winning side, or -1 while the battle goes on.
  EXPECT_EQ(bt->syouhai_hantei(), 0);  // both down: side 0
  // Both sides are alive again, so from here on darkness alone can decide.
  c(0).status.hp = c(1).status.hp = 10;
  c(0).status.yami_suti = 100;
  EXPECT_EQ(bt->syouhai_hantei(), 1);
  EXPECT_EQ(bt->yami_finisi, 1);
  EXPECT_EQ(bt->haiboku_zinei, 0);
  // The mark stays set after a finish, so it is cleared to let the last expectation prove that the
  // next two checks leave it alone.
  bt->yami_finisi = 0;
  // The same value of 100 no longer loses the battle for a side with this flag.
  c(0).status.yami_flag = 1;  // dark by nature
  EXPECT_EQ(bt->syouhai_hantei(), -1);
  c(0).status.yami_flag = 0;
  // Turns the darkness defeat off for the whole battle, with side 0 back to its ordinary nature.
  bt->yami_ARI_flag = 0;  // a "ラストバトル" title
  EXPECT_EQ(bt->syouhai_hantei(), -1);
  EXPECT_EQ(bt->yami_finisi, 0);
}

}  // namespace
}  // namespace grotto::testing
