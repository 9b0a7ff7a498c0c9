// The battle's main loop in-process on the null screen: the golden transcripts of the demo
// battles (over a copy of the tables kept with these tests), the same with and without
// acceleration; every battle of the live content decided within the runner's bound; the step
// counts by turn; the tutorial limit; the opening movement; the rows of "デモ戦闘" refused or
// mended.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "battle/rules/battele.hpp"
#include "battle/rules/battele_demo.hpp"
#include "battle/rules/battele_print_base.hpp"
#include "battle/rules/battele_print_logzikkou_bunki.hpp"
#include "battle/rules/battele_step_syori.hpp"
#include "battle/rules/battele_syori.hpp"
#include "battle/rules/battele_transcript.hpp"
#include "core/file_cont.hpp"
#include "data/save.hpp"
#include "picture/g_anmaku.hpp"
#include "tests/derived_tables/build_fixture.hpp"

namespace grotto {
namespace {

// GROTTO_SOURCE_DIR must be set, since a std::string cannot be built from a null pointer.
std::string source(const std::string& path) {
  return std::string(std::getenv("GROTTO_SOURCE_DIR")) + "/" + path;
}

// A file that cannot be opened gives an empty string, so a missing golden file shows up as a
// failed comparison and not as an error here.
std::string read(const std::string& path) {
  std::ifstream in(path);
  std::stringstream all;
  all << in.rdbuf();
  return all.str();
}

// Each test loads tables, makes a battle from a row with a seed, and drives its task frame by
// frame. The battle's lines gather in the one transcript member, which the checks then read.
class BattleLoop : public testing::BuildTest {
 protected:
  BattleLoop() {
    platform::Block16 key{};
    for (std::size_t i = 0; i < key.size(); ++i) key[i] = static_cast<std::uint8_t>('a' + i);
    file_cont::rijndael_g.emplace(key, key);
    save::g = save_g();
    // The clock is pinned to a fixed moment, so nothing in a battle can vary with the time of the
    // run.
    rt.clock.use_headless(platform::DateTime{2026, 1, 1, 12, 0, 0, 0});
  }
  // The hooks, the curtain name and the cipher are globals that outlive the fixture. The tutorial
  // test even ends with the curtain still named, so they are reset here for the next test.
  ~BattleLoop() override {
    battele_step_syori::hooks = {};
    g::anmaku_nameing.clear();
    file_cont::rijndael_g.reset();
    rt.scheduler.shutdown();
  }

  // The tables of a resource folder, with the battle database built from them.
  void tables_of(const std::string& folder) {
    game_settings::resources_folder = folder;
    // The hook is in place before the tables are read and the derived data is built, so a call to
    // it from either step finds it.
    DB_tuika::hooks.syori_kouka_data_get = battele_syori::syori_kouka_data_get;
    db::DB_ALL_GET_ODSTART();
    DB_tuika::DB_syoki_data();
    d::debag_flag = 0;
  }
  void fixture_tables() { tables_of(source("tests/battle/rules/fixtures/demo_tables")); }

  // The battle of the row, engine generator seeded, its transcript gathered.
  std::shared_ptr<battele> made(const battele_demo::row& r, std::uint32_t seed) {
    // Seeding comes before the battle is made, so draws during its creation belong to the seed
    // too. The transcript is emptied because the writer below only appends; that writer holds this
    // fixture, so the battle must not outlive it.
    rt.random.reseed(seed);
    transcript.clear();
    return battele_demo::make(r, [this](const std::string& l) { transcript += l + "\n"; });
  }
  // A row that cannot be read records a failure with its message, and the test goes on with a
  // default row.
  battele_demo::row row(const std::string& name) {
    std::string error;
    std::optional<battele_demo::row> r = battele_demo::read(name, &error);
    EXPECT_TRUE(r) << error;
    return r.value_or(battele_demo::row{});
  }

  // Plays the battle to its end frame by frame (acceleration held or not), then ends it.
  void play(battele& bt, bool kasoku) {
    sub::kasoku = kasoku ? 100 : 1;
    platform::Task<void> task = bt.main();
    // The frame limit turns a battle that never finishes into a failure instead of an endless
    // test.
    for (int i = 0; i < 400000 && !task.done(); ++i) rt.run_frames(1);
    ASSERT_TRUE(task.done());
    // An exception thrown inside the battle is kept in the task and comes out only here.
    task.get();
    // No presentation run is left playing: the caller drops the screen next.
    for (const auto& run : bt.pt->zikkou_list)
      if (run) EXPECT_EQ(run->move_END_flag, 1) << "a run still plays after the battle";
    bt.end();
    sub::kasoku = 1;
  }

  // The steps of each turn, from the transcript's "turn" lines.
  std::vector<int> steps_by_turn() const {
    std::vector<int> steps;
    std::istringstream in(transcript);
    for (std::string l; std::getline(in, l);) {
      // rfind with position 0 matches only at the start of the line. The 6 skips "steps ", and
      // stoi stops at the first character that is no digit, so "steps 5" gives 5.
      if (l.rfind("turn ", 0) == 0) steps.push_back(std::stoi(l.substr(l.find("steps ") + 6)));
    }
    return steps;
  }

  // Both leads out of reach of any winner (the runner's bound still applies).
  static void unbeatable(battele& bt) {
    for (const auto& c : bt.chara_data_list)
      c->status.hp = c->status.b_hp = c->status.max_hp = 1000000;
    // Large hit points alone are not enough: the darkness rule is switched off as well, so it
    // cannot settle the battle.
    bt.yami_ARI_flag = 0;
  }

  std::string transcript;
};

TEST_F(BattleLoop, TheDemoBattlesPrintTheirGoldenTranscriptsWithAndWithoutAcceleration) {
  fixture_tables();
  for (const char* name : {"demo", "mage"}) {
    std::string accelerated, plain;
    {
      // The transcript is copied out before the next made() clears it, and the block drops this
      // battle before the second one is created.
      auto bt = made(row(name), 7);
      play(*bt, true);
      accelerated = transcript;
      EXPECT_GE(bt->syouri_zinei, 0) << name;
    }
    {
      auto bt = made(row(name), 7);
      play(*bt, false);
      plain = transcript;
    }
    const std::string golden =
        source(std::string("tests/battle/rules/fixtures/") + name + "_7.transcript");
    // With GROTTO_UPDATE_GOLDEN set the golden file is rewritten first. The temporary stream
    // closes at the end of the statement, so the next comparison reads the new text and passes;
    // only the plain against accelerated check still tests anything.
    if (std::getenv("GROTTO_UPDATE_GOLDEN")) std::ofstream(golden) << accelerated;
    EXPECT_EQ(accelerated, read(golden)) << name;
    EXPECT_EQ(plain, accelerated) << name;
  }
}

TEST_F(BattleLoop, EveryBattleOfTheContentHasAWinnerWithinTheBoundForSeedsOneToTwenty) {
  tables_of(source("content/resources"));
  // Turning the name index round into a map by row number makes the battles run in table order.
  std::map<int, std::string> names;  // by row
  for (const auto& [name, iti] : db::db_name_iti_alls[battele_demo::table]) names[iti] = name;
  ASSERT_GE(names.size(), 3u);
  for (const auto& [iti, name] : names) {
    for (std::uint32_t seed = 1; seed <= 20; ++seed) {
      auto bt = made(row(name), seed);
      play(*bt, true);
      // A winner is a side number from 0 up; -1 means nobody won.
      EXPECT_GE(bt->syouri_zinei, 0) << name << " seed " << seed;
      EXPECT_EQ(bt->turn_limit_end, 0) << name << " seed " << seed;
      EXPECT_LE(bt->now_turn, battele_demo::turn_limit) << name << " seed " << seed;
    }
  }
}

TEST_F(BattleLoop, StepsGrowAtTurnsFiveAndTen) {
  fixture_tables();
  // Starting from 4, turns 1 to 4 have 4 steps, turns 5 to 9 have 5, and turns 10 and 11 have 6.
  // The eleventh turn shows that the second rise adds one step only once.
  for (auto [from, expected] : {std::pair{4, std::vector<int>{4, 4, 4, 4, 5, 5, 5, 5, 5, 6, 6}},
                                std::pair{2, std::vector<int>{2, 2, 2, 2, 3, 3, 3, 3, 3, 4, 4}}}) {
    battele_demo::row r = row("demo");
    r.step_su = from;
    auto bt = made(r, 3);
    unbeatable(*bt);
    bt->turn_limit = 11;
    play(*bt, true);
    EXPECT_EQ(steps_by_turn(), expected) << "from " << from;
    EXPECT_EQ(bt->turn_limit_end, 1);
    EXPECT_EQ(bt->syouri_zinei, -1);
    EXPECT_NE(transcript.find("undecided after 11 turns"), std::string::npos);
  }
}

// With T = 1 the third turn is the first with two steps, and the battle stops on reaching turn 6.
// That turn never logs its steps, so five entries stand beside a now_turn of 6.
TEST_F(BattleLoop, TheFirstTutorialPlaysTwoStepsAtTPlusTwoAndEndsAtTPlusFive) {
  fixture_tables();
  battele_demo::row r = row("demo");
  r.titile = "チュートリアル1";
  auto bt = made(r, 3);
  unbeatable(*bt);
  bt->battele_titile_tokusyu_flag = "09_1_勝利";
  bt->tyuto_hozon_trun = 1;
  play(*bt, false);
  EXPECT_EQ(steps_by_turn(), (std::vector<int>{1, 1, 2, 2, 2}));
  EXPECT_EQ(bt->now_turn, 6);
  EXPECT_EQ(bt->syouri_zinei, -1);
  // No winner and no turn limit reached: the tutorial's own rule ended the battle, not the general
  // bound.
  EXPECT_EQ(bt->turn_limit_end, 0);
  // The sliding curtain stays up for the caller.
  EXPECT_EQ(g::anmaku_nameing, g::anmaku_name);
  EXPECT_GE(g::anmaku_kouksen_HOZON, 0);
}

// Each side's distance is the total halved in whole numbers, while the picture moves ten times the
// exact half. So 21 gives a share of 10 but a movement of 105, and the odd total is the case that
// tells the two roundings apart.
TEST_F(BattleLoop, TheOpeningMovementSharesTheDistance) {
  fixture_tables();
  struct opening {
    int total, share;
    const char* x;
  };
  for (const opening& o :
       {opening{20, 10, "100"}, opening{30, 15, "150"}, opening{21, 10, "105"}}) {
    auto bt = made(row("demo"), 3);
    platform::Task<void> task = bt->syoki_idou(o.total);
    for (int i = 0; i < 3000 && !task.done(); ++i) rt.run_frames(1);
    ASSERT_TRUE(task.done());
    task.get();
    EXPECT_EQ(bt->get_chara(0)->status.kyori, o.share) << o.total;
    EXPECT_EQ(bt->get_chara(1)->status.kyori, o.share) << o.total;
    const std::string move = std::string("基本移動処理\tX移動=") + o.x + " Y移動=0\n";
    EXPECT_EQ(transcript,
              "run\tside 0\t接近_お互い接近\t接近割合=0.5f＿＆秒0.01\n"
              "run\tside 0\t" +
                  move + "run\tside 1\t" + move)
        << o.total;
    bt->end();
  }
}

TEST_F(BattleLoop, ABattleWithoutASidesCombatantFailsAtOnce) {
  fixture_tables();
  battele bt;
  bt.syoki_chara.chara_make(0, "魔族");
  platform::Task<void> task = bt.main();
  // The call itself runs the battle up to its first wait, so the failure has already happened
  // without a single frame, and is stored until get() throws it.
  ASSERT_TRUE(task.done());
  EXPECT_THROW(task.get(), std::runtime_error);
}

class DemoRows : public testing::BuildTest {};

TEST_F(DemoRows, AMissingClassOrAStepCountOutsideOneToFourIsRefused) {
  // The class \"魔族\" is added so that both sides of the \"ok\" row exist; \"竜\" is left out on
  // purpose for the refused row.
  tables["クラス"].push_back({"魔族", "50", "体", "", "基本内容", "基本内容", "剣士", "剣", ""});
  tables[battele_demo::table] = {{"名義", "味方", "敵", "タイトル", "ステップ数", "BGM", "種文字"},
                                 {"ok", "剣士", "魔族", "通常", "3", "", ""},
                                 {"nobody", "剣士", "竜", "", "4", "", ""}};
  struct Steps {
    const char* cell;
    int steps;  // 0: refused
  };
  // An empty cell means the default of 4. Cells such as "1e30", "nan" and "3.0" would get through
  // a floating-point reader, " 3" through one that skips blanks, and the eleven nines do not fit
  // an int; all must be refused, not clipped into range.
  const Steps cases[] = {{"", 4},       {"1", 1},    {"4", 4},   {"三", 0},         {"abc", 0},
                         {"-5", 0},     {"1e30", 0}, {"nan", 0}, {"0", 0},          {"5", 0},
                         {"100000", 0}, {" 3", 0},   {"3.0", 0}, {"99999999999", 0}};
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    // The rows have to be in the table before load(), which is what makes them readable by name.
    tables[battele_demo::table].push_back(
        {"steps" + std::to_string(i), "剣士", "魔族", "", cases[i].cell, "", ""});
  }
  load();
  std::string error;
  EXPECT_EQ(battele_demo::read("ok", &error)->step_su, 3);
  EXPECT_EQ(battele_demo::read("ok", &error)->titile, "通常");
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const std::string name = "steps" + std::to_string(i);
    SCOPED_TRACE(cases[i].cell);
    error.clear();
    const std::optional<battele_demo::row> r = battele_demo::read(name, &error);
    if (cases[i].steps > 0) {
      ASSERT_TRUE(r) << error;
      EXPECT_EQ(r->step_su, cases[i].steps);
    } else {
      EXPECT_FALSE(r);
      // The message quotes the cell exactly as written, so a stray blank in it stays visible.
      EXPECT_EQ(error, "battle " + name + ": ステップ数 \"" + cases[i].cell +
                           "\" is no whole number from 1 to 4");
    }
  }
  EXPECT_FALSE(battele_demo::read("nobody", &error));
  EXPECT_EQ(error, "battle nobody: no class \"竜\"");
  EXPECT_FALSE(battele_demo::read("nothing", &error));
  EXPECT_EQ(error, "no battle \"nothing\"");
}

}  // namespace
}  // namespace grotto
