// The play-through spine on a fake scene player and a fake battle over the real cave hub: the
// hub's entry to a scene, the opening's replays and skips, the played list, the hub's exits,
// the battle after an episode, the cave tutorial, the finale, and the maid's remarks.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "battle/rules/battele.hpp"
#include "core/str.hpp"
#include "data/save_g.hpp"
#include "flow/main_play_syori.hpp"
#include "tests/flow/hub_fixture.hpp"

namespace grotto::testing {
namespace {

// Runs the real flow code with its outward calls replaced: scenes, battles and remarks go to fakes
// that append a line to `trace` and yield once, so a test compares the trace and the save data
// with what it expects. Tests steer the fakes through `sets`, `winners` and `darkness`, which must
// be filled before the flow starts. The flow itself sits in the base fixture's `flow`, either
// driven to its end by run() or left waiting in the hub for clicks.
class PlayLoop : public HubFixture {
 protected:
  PlayLoop() {
    // fake_battle and the staging test look class names up in this table, so it has to be loaded
    // before a flow runs.
    db::BD_CSV_GET("asset/db/クラス");
    main_play_syori::seams_for_tests.play_scene = [this](const std::string& path) {
      return fake_scene(path);
    };
    main_play_syori::seams_for_tests.battle = [this](battele& bt) { return fake_battle(bt); };
    // Records the full path, unlike fake_scene, so remarks stand in the trace as
    // "asset/text/....txt".
    meido_kogoto::play_for_tests = [this](const std::string& path) -> platform::Task<void> {
      trace.push_back(path);
      co_await wait::f();
    };
    // Counts writes of the global save alone; the tests use the count to show that an unchanged
    // value costs no write.
    save::hooks.before_write = [this](const std::string& path, const file_cont::bytes&) {
      if (str::check(path, "save_g")) ++global_writes;
    };
  }
  // The flow is stopped before `play` is destroyed, because the coroutine runs on that object. The
  // seams and the hook hold lambdas that capture this fixture, so they are emptied before it goes
  // away.
  ~PlayLoop() override {
    stop();
    play.reset();
    main_play_syori::seams_for_tests = {};
    meido_kogoto::play_for_tests = {};
    save::hooks.before_write = {};
  }

  // A scene: its name (the path without "asset/text/" and ".txt") in the trace, then the global
  // entries the scene sets on its nth play.
  platform::Task<bool> fake_scene(const std::string& path) {
    // "asset/text/" is 11 bytes and ".txt" is 4, hence 15 off the length:
    // "asset/text/10剣士/100_0初登場.txt" becomes "10剣士/100_0初登場". The path must be at least 11 bytes
    // long, or substr throws.
    std::string name = path.substr(11, path.size() - 15);
    trace.push_back(name);
    // The play number starts at 0, so the key {name, 0} in `sets` means the first play. Clearing
    // `plays` starts the count again.
    const int n = plays[name]++;
    // The entries are set before the scene returns, so the flow finds them when it resumes, just
    // as if the scene's own script had set them.
    if (auto it = sets.find({name, n}); it != sets.end())
      for (const auto& [key, value] : it->second) save::g.data(key, static_cast<float>(value));
    co_await wait::f();
    co_return true;
  }
  // A battle: "戦闘 title side0>side1 steps bgm darkness" in the trace; the next winner and the
  // enemy's darkness at the end from the queues (winner 0 and darkness unchanged once empty).
  platform::Task<void> fake_battle(battele& bt) {
    auto enemy = bt.get_chara(bt.zinei_chara_list.find(1)->front());
    // Recorded before the queues are applied, so the last number is the darkness the enemy enters
    // with, not the one she ends with. A battle with no music title shows two spaces in a row, as
    // in "少年>闇種_剣士_チュートリアル 1  0".
    trace.push_back("戦闘 " + bt.battele_titile + " " + bt.get_chara(0)->name + ">" +
                    db::data("クラス", enemy->status.class_id, "名義") + " " +
                    std::to_string(bt.step_su) + " " + bt.bgm_DB_titile + " " +
                    std::to_string(enemy->status.yami_suti));
    // Each battle takes one entry from the front, so a test lists winners in battle order. A -1 is
    // passed on as it is, which lets tests cover a battle that neither side won.
    bt.syouri_zinei = winners.empty() ? 0 : winners.front();
    if (!winners.empty()) winners.erase(winners.begin());
    // This queue is consumed independently of `winners`; a test that wants one battle to keep its
    // darkness must leave the queue empty at that point.
    if (!darkness.empty()) {
      enemy->status.yami_suti = darkness.front();
      darkness.erase(darkness.begin());
    }
    co_await wait::f();
  }
  // Runs a flow of the spine to its end.
  void run(platform::Task<void> task) {
    flow = std::move(task);
    // A failed assertion here returns from run() only; the calling test goes on, so later
    // expectations may fail as a consequence.
    ASSERT_TRUE(until([&] { return flow.done(); }, 2000));
    flow.get();
  }
  static int l(const char* key) { return str::str_int(save::l.data(key)); }

  std::unique_ptr<main_play_syori> play = std::make_unique<main_play_syori>();
  std::vector<std::string> trace;
  std::map<std::string, int> plays;
  // Keyed by scene name and zero-based play number; the value lists the global save entries to set
  // and their numbers.
  std::map<std::pair<std::string, int>, std::vector<std::pair<std::string, int>>> sets;
  std::vector<int> winners, darkness;
  int global_writes = 0;
};

// Outside cave mode the tutorial is named whatever the entry, and in cave mode turn 5 gives the
// last battle. Otherwise the entry picks the heroine and her own flag, gauge and battle count pick
// the encounter: flag 0 with no battles is the first, flag 0 with battles the rematch after a
// defeat, flag 1 the later ones. An unknown entry or a flag of 2 names no scene.
TEST_F(PlayLoop, TheHubsEntryNamesTheEncounterScene) {
  struct Case {
    int mode, turn;
    const char* entry;
    // F, G and N are written below to the heroine's 闇種フラグ, 闇ゲージ and 戦闘回数.
    int F, G, N;
    const char* file;
  };
  const Case cases[] = {
      {0, 7, "剣士", 1, 50, 3, "チュートリアル"},
      {0, 1, "", 0, 0, 0, "チュートリアル"},
      {1, 5, "剣士", 0, 0, 0, "ラストバトル"},
      {1, 4, "門", 0, 0, 0, ""},
      {1, 2, "", 0, 0, 0, ""},
      {1, 1, "剣士", 0, 0, 0, "10剣士/100_0初登場"},
      {1, 2, "剣士", 0, 0, 2, "10剣士/101_0一度目敗北2回目"},
      {1, 3, "剣士", 1, 0, 1, "10剣士/110_02回目"},
      {1, 3, "剣士", 1, 30, 2, "10剣士/120_03回目以降"},
      {1, 3, "剣士", 2, 0, 1, ""},
      {1, 1, "魔導士", 0, 0, 0, "11魔導師/100_0初登場"},
      {1, 4, "魔導士", 1, 100, 4, "11魔導師/120_03回目以降"},
  };
  for (const Case& c : cases) {
    // A fresh save for each case keeps one heroine's values from reaching a case about the other.
    save::l = save_l();
    save::l.data("洞窟モード", static_cast<float>(c.mode));
    save::l.data("現在ターン", static_cast<float>(c.turn));
    const std::string who = std::string(c.entry) == "魔導士" ? "魔導士" : "剣士";
    save::l.data(who + "闇種フラグ", static_cast<float>(c.F));
    save::l.data(who + "闇ゲージ", static_cast<float>(c.G));
    save::l.data(who + "戦闘回数", static_cast<float>(c.N));
    EXPECT_EQ(main_play_syori::file_name_GET_ADV(c.entry), c.file)
        << c.mode << " " << c.turn << " " << c.entry;
  }
}

// Each case lists what the scenes set and the order that must follow. A skip drops just the next
// battle: set by scene 1 it removes battle 1, yet battle 2 still runs. A replay asked by scene 2
// goes back to battle 1, and one asked by scene 3 goes back to battle 2.
TEST_F(PlayLoop, TheOpeningReplaysAndSkipsAsItsScenesAsk) {
  const std::string s1 = "01導入/000_1チュートリアル", s2 = "01導入/000_2チュートリアル",
                    s3 = "01導入/000_3チュートリアル_終わり";
  const std::string b1 = "戦闘 チュートリアル1 少年>闇種_剣士_チュートリアル 1  0",
                    b2 = "戦闘 チュートリアル2 少年>闇種_魔導士_チュートリアル 1  0";
  using Sets = std::map<std::pair<std::string, int>, std::vector<std::pair<std::string, int>>>;
  struct Case {
    const char* what;
    int faist_flag;
    Sets sets;
    std::vector<std::string> trace;
  };
  // The replay entries are tied to given play numbers because a scene that asked on each play
  // would loop without end. With requests on plays 0 and 1, scene 2 runs three times and battle 1
  // three times before battle 2.
  const Case cases[] = {
      {"none", 1, {}, {s1, b1, s2, b2, s3}},
      {"skip after scene 1", 1, {{{s1, 0}, {{"チュートリアルスキップ", 1}}}}, {s1, s2, b2, s3}},
      {"skip after scene 2", 1, {{{s2, 0}, {{"チュートリアルスキップ", 1}}}}, {s1, b1, s2, s3}},
      {"two replays after scene 2",
       1,
       {{{s2, 0}, {{"もう一度チュートリアル", 1}}}, {{s2, 1}, {{"もう一度チュートリアル", 1}}}},
       {s1, b1, s2, b1, s2, b1, s2, b2, s3}},
      {"a replay after scene 3 (battle 2 only)",
       1,
       {{{s2, 0}, {{"チュートリアルスキップ", 1}}}, {{s3, 0}, {{"もう一度チュートリアル", 1}}}},
       {s1, b1, s2, s3, b2, s3}},
      {"a loaded game", 0, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    trace.clear();
    plays.clear();
    sets = c.sets;
    save::l = save_l();
    // Values a new game would not have: with faist_flag 1 the flow must reset them to mode 0 and
    // turn 1, while a loaded game must keep mode 1 and turn 2.
    save::l.data("洞窟モード", 1.0f);
    save::l.data("現在ターン", 2.0f);
    play = std::make_unique<main_play_syori>();
    play->faist_flag = c.faist_flag;
    flow = play->main();
    // main() does not finish here but stays in the hub, so the end of the opening is seen by its
    // submenu being offered; run() would time out.
    ASSERT_TRUE(until_offered("サブメニュー", 2000));
    EXPECT_EQ(trace, c.trace);
    EXPECT_EQ(l("洞窟モード"), c.faist_flag == 1 ? 0 : 1);
    EXPECT_EQ(l("現在ターン"), c.faist_flag == 1 ? 1 : 2);
    // The global save is not renewed between cases, so a replay request left at 1 would also carry
    // over into the next one.
    EXPECT_EQ(str::str_int(save::g.data("もう一度チュートリアル")), 0);
    // The flow is stopped and its hub and pictures removed so that the next case waits for its own
    // submenu.
    stop();
    hub.reset();
    clear_pictures();
    g::anmaku_nameing.clear();
  }
}

TEST_F(PlayLoop, ThePlayedListHoldsEachSceneOnceAndOneSavePerNewEntry) {
  run(play->adv_zikkou("03洞窟内/001_1ゴブリン_勝利"));
  run(play->adv_zikkou("03洞窟内/001_1ゴブリン_勝利"));
  // Both plays reached the fake, but the second found its entry in the list and wrote nothing.
  EXPECT_EQ(global_writes, 1);
  // An entry inside an earlier, longer one is still added.
  run(play->adv_zikkou("03洞窟内/001_1ゴブリン"));
  EXPECT_EQ(global_writes, 2);
  // The slash is stored as #SU# and neighbouring entries share one full-width ＿. A plain search
  // for the shorter name would hit inside the longer one, so an entry has to be matched with its
  // delimiters.
  EXPECT_EQ(save::g.data("実行ADV"),
            "＿03洞窟内#SU#001_1ゴブリン_勝利＿03洞窟内#SU#001_1ゴブリン＿");
  // No name: an error line, nothing played or recorded.
  run(play->adv_zikkou(""));
  // The two identical plays and the shorter name make three; the call without a name added none.
  EXPECT_EQ(trace.size(), 3u);
  EXPECT_EQ(global_writes, 2);
  // A failed write: one line, the list kept in memory and written by the next save.
  platform::inject_write_failure_for_tests(platform::WriteStep::write);
  run(play->adv_zikkou("10剣士/100_0初登場"));
  // The injected failure is lifted before the checks so that the next save can reach the disk.
  platform::inject_write_failure_for_tests(std::nullopt);
  EXPECT_TRUE(str::check(save::g.data("実行ADV"), "＿10剣士#SU#100_0初登場＿"));
  save_g on_disk;
  on_disk.load_syori();
  EXPECT_FALSE(str::check(on_disk.data("実行ADV"), "10剣士"));
  // A new entry triggers a save of the whole list, which brings the entry lost earlier to disk
  // too, still in playing order.
  run(play->adv_zikkou("10剣士/100_1初登場_勝利"));
  on_disk.load_syori();
  EXPECT_TRUE(
      str::check(on_disk.data("実行ADV"), "＿10剣士#SU#100_0初登場＿10剣士#SU#100_1初登場_勝利＿"));
}

TEST_F(PlayLoop, ALoadFromTheHubOpensAnotherHubAndTheGameEndLeaves) {
  HubFixture::record(1, 2, 0, 0, 0, 0);
  // Not a first start, so main() goes straight to the hub without the opening.
  play->faist_flag = 0;
  flow = play->main();
  load_result = 1;
  ASSERT_TRUE(until_offered("サブメニュー"));
  click_box("サブメニュー");
  click_box("ロードメニュー");
  frames(60);
  // After the load a submenu is offered again while the flow is still running: the load led to
  // another hub inside the same main() and did not end it.
  ASSERT_TRUE(until_offered("サブメニュー", 200));
  EXPECT_FALSE(flow.done());
  click_box("サブメニュー");
  click_box("ゲーム終了");
  frames(20);
  key("LeftArrow");
  key("Z");
  ASSERT_TRUE(until([&] { return flow.done(); }, 200));
  EXPECT_EQ(save_calls, std::vector<int>{0});
  EXPECT_TRUE(trace.empty());
  // Leaving through the menu keeps this at 0; the finale sets it to 1, so the two ways out can be
  // told apart.
  EXPECT_EQ(play->ending_flag, 0);
}

TEST_F(PlayLoop, ABattlesResultAndAMissingClass) {
  // Only winner 0 counts as a victory here; -1 is treated as a defeat, like 1.
  for (auto [winner, result] : {std::pair{0, "勝利"}, {1, "敗北"}, {-1, "敗北"}}) {
    winners = {winner};
    auto bt = std::make_shared<battele>();
    play->chara_set(*bt, "闇種_魔族", "闇種_剣士");
    run(play->battele_syori(*bt));
    EXPECT_EQ(play->battele_kekka, result) << winner;
  }
  trace.clear();
  auto bt = std::make_shared<battele>();
  // With a class the table lacks, the battle is not started at all, as the empty trace shows, and
  // side 1 is entered as the winner so the caller sees an ordinary defeat.
  play->chara_set(*bt, "闇種_魔族", "闇種_いない");
  run(play->battele_syori(*bt));
  EXPECT_TRUE(trace.empty());
  EXPECT_EQ(play->battele_kekka, "敗北");
  EXPECT_EQ(bt->syouri_zinei, 1);
}

// A won first encounter sets the heroine's flag and leaves her gauge at 0. In later ones the
// enemy's final darkness comes back into the gauge: a defeat stores it unchanged (40 stays 40),
// while a victory raises it, 0 to 30 and 70 to 100, with 71 and 100 also ending at 100 and 150
// staying 150.
TEST_F(PlayLoop, TheBattleAfterAnEpisode) {
  struct Case {
    const char* file;
    // gauge_in is saved before the battle and becomes the enemy's starting darkness; a
    // darkness_out of -1 leaves the fake's queue empty. The fields after the trace are the
    // expected save values.
    int winner, gauge_in, darkness_out;
    std::vector<std::string> trace;
    int flag, gauge, wins, kogoto;
  };
  // The victory scene follows the darkness before it is raised: 70 still gives scene 131 although
  // the gauge ends at 100, 71 gives 135, and 100 or more gives 137. A defeat also unlocks the
  // maid's remarks, a victory does not.
  const Case cases[] = {
      {"10剣士/100_0初登場",
       0,
       0,
       -1,
       {"戦闘 通常 魔族>闇種_剣士_闇無し 2 剣士バトル 0", "10剣士/100_1初登場_勝利"},
       1,
       0,
       1,
       0},
      {"10剣士/101_0一度目敗北2回目",
       1,
       0,
       -1,
       {"戦闘 通常 魔族>闇種_剣士_闇無し 2 剣士バトル 0", "10剣士/100_1初登場_敗北"},
       0,
       0,
       0,
       1},
      {"11魔導師/100_0初登場",
       0,
       0,
       -1,
       {"戦闘 通常 魔族>闇種_魔導士_闇無し 2 魔導士バトル 0", "11魔導師/100_1初登場_勝利"},
       1,
       0,
       1,
       0},
      {"11魔導師/110_02回目",
       0,
       0,
       0,
       {"戦闘 通常 魔族>闇種_魔導士 2 剣士バトル 0", "11魔導師/131_02回目以降_勝利"},
       1,
       30,
       1,
       0},
      {"11魔導師/120_03回目以降",
       0,
       30,
       70,
       {"戦闘 通常 魔族>闇種_魔導士 2 魔導士バトル 30", "11魔導師/131_02回目以降_勝利"},
       1,
       100,
       1,
       0},
      {"10剣士/120_03回目以降",
       0,
       30,
       71,
       {"戦闘 通常 魔族>闇種_剣士 2 剣士バトル 30", "10剣士/135_02回目以降_勝利_闇70以上"},
       1,
       100,
       1,
       0},
      {"10剣士/120_03回目以降",
       0,
       60,
       100,
       {"戦闘 通常 魔族>闇種_剣士 2 剣士バトル 60", "10剣士/137_02回目以降_勝利_闇100"},
       1,
       100,
       1,
       0},
      {"10剣士/120_03回目以降",
       0,
       60,
       150,
       {"戦闘 通常 魔族>闇種_剣士 2 剣士バトル 60", "10剣士/137_02回目以降_勝利_闇100"},
       1,
       150,
       1,
       0},
      {"10剣士/110_02回目",
       1,
       0,
       40,
       {"戦闘 通常 魔族>闇種_剣士 2 剣士バトル 0", "10剣士/132_02回目以降_敗北"},
       1,
       40,
       0,
       1},
      {"10剣士/120_03回目以降",
       -1,
       30,
       20,
       {"戦闘 通常 魔族>闇種_剣士 2 剣士バトル 30", "10剣士/132_02回目以降_敗北"},
       1,
       20,
       0,
       1},
      {"", 0, 0, -1, {}, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    const bool mage = str::check(c.file, "魔導師");
    const std::string who = mage ? "魔導士" : "剣士";
    save::g = save_g();
    save::l = save_l();
    save::l.data("洞窟モード", 1.0f);
    save::l.data("現在ターン", 3.0f);
    // The second and later encounters presuppose the flag, so it is set for those files and left
    // at 0 for the first ones.
    const bool later = str::check(c.file, "110_0") || str::check(c.file, "120_0");
    save::l.data(who + "闇種フラグ", later ? 1.0f : 0.0f);
    save::l.data(who + "闇ゲージ", static_cast<float>(c.gauge_in));
    save::l.data(who + "戦闘回数", 2.0f);
    trace.clear();
    winners = {c.winner};
    darkness.clear();
    if (c.darkness_out >= 0) darkness = {c.darkness_out};
    run(play->battele_print_bunki(c.file));
    EXPECT_EQ(trace, c.trace);
    EXPECT_EQ(l("現在ターン"), 4);
    EXPECT_EQ(l((who + "闇種フラグ").c_str()), c.flag);
    EXPECT_EQ(l((who + "闇ゲージ").c_str()), c.gauge);
    EXPECT_EQ(l((who + "勝利回数").c_str()), c.wins);
    // The count starts at 2 and rises by one for a fight, won or lost; the case that names no
    // episode leaves it alone, though its turn still advances.
    EXPECT_EQ(l((who + "戦闘回数").c_str()), c.trace.empty() ? 2 : 3);
    EXPECT_EQ(str::str_int(save::g.data("メイドの小言_フラグ")), c.kogoto);
  }
  // Cave mode 0, or a turn past 4: the turn still moves, nothing else happens.
  for (auto [mode, turn] : {std::pair{0, 2}, {1, 5}}) {
    save::l.data("洞窟モード", static_cast<float>(mode));
    save::l.data("現在ターン", static_cast<float>(turn));
    trace.clear();
    run(play->battele_print_bunki("10剣士/100_0初登場"));
    EXPECT_TRUE(trace.empty());
    EXPECT_EQ(l("現在ターン"), turn + 1);
  }
}

// Each turn up to 3 plays its goblin scene and then, if the choice names someone who can fight on
// that turn, the battle and its result scene: the boy on turn 1, the swordsman too on turn 2, the
// mage on turn 3. Other choices shown here play the scene alone. From turn 4 on the closing scenes
// run and the cave mode opens at turn 1.
TEST_F(PlayLoop, TheCaveTutorialStepByTurnAndChoice) {
  const std::vector<std::string> closing = {"03洞窟内/002扉前", "03洞窟内/003魔族たくらみ",
                                            "03洞窟内/004飛ばされ"};
  struct Case {
    int turn;  // -1: no entry
    int choice;
    std::vector<std::string> trace;
    int next_turn;
  };
  const Case cases[] = {
      {-1,
       0,
       {"03洞窟内/001_1ゴブリン", "戦闘 チュートリアル_ゴブリン 少年>闇種_ゴブリン_雑魚 4  0",
        "03洞窟内/001_1ゴブリン_勝利"},
       2},
      {1, 1, {"03洞窟内/001_1ゴブリン"}, 2},
      {1, 3, {"03洞窟内/001_1ゴブリン"}, 2},
      {2,
       0,
       {"03洞窟内/001_2ゴブリン", "戦闘 チュートリアル_ゴブリン 少年>闇種_ゴブリン_鍋 4  0",
        "03洞窟内/001_2ゴブリン_勝利0ショタ"},
       3},
      {2,
       1,
       {"03洞窟内/001_2ゴブリン", "戦闘 チュートリアル_ゴブリン 剣士>闇種_ゴブリン_鍋 4  0",
        "03洞窟内/001_2ゴブリン_勝利1剣士"},
       3},
      {3,
       2,
       {"03洞窟内/001_3ゴブリン", "戦闘 チュートリアル_ゴブリン 魔導士>闇種_ゴブリン_リーダー 4  0",
        "03洞窟内/001_3ゴブリン_勝利2魔導士"},
       4},
      {3, 3, {"03洞窟内/001_3ゴブリン"}, 4},
      {4, 0, closing, 1},
      {7, 2, closing, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.turn << " " << c.choice);
    save::g = save_g();
    save::g.data("キャラ選択", static_cast<float>(c.choice));
    save::l = save_l();
    save::l.data("洞窟モード", 0.0f);
    // For -1 the entry is left out of the save, and the flow must then behave as on turn 1.
    if (c.turn >= 0) save::l.data("現在ターン", static_cast<float>(c.turn));
    // A marker: it has to survive the goblin turns and be cleared when the tutorial closes.
    save::l.data("剣士闇ゲージ", 50.0f);
    trace.clear();
    run(play->tyu_to_riaru());
    EXPECT_EQ(trace, c.trace);
    EXPECT_EQ(l("現在ターン"), c.next_turn);
    const bool closed = c.turn >= 4;
    EXPECT_EQ(l("洞窟モード"), closed ? 1 : 0);
    EXPECT_EQ(l("剣士闇ゲージ"), closed ? 0 : 50);
    EXPECT_EQ(str::str_int(save::g.data("チュートリアルEND")), closed ? 1 : 0);
  }
  // A lost goblin fight plays its defeat; the tutorial's end is written once.
  save::l.data("現在ターン", 2.0f);
  save::g.data("キャラ選択", 0.0f);
  winners = {1};
  trace.clear();
  run(play->tyu_to_riaru());
  EXPECT_EQ(trace.back(), "03洞窟内/001_2ゴブリン_敗北0ショタ");
  save::l.data("現在ターン", 4.0f);
  // Taken after the lost fight, whose scenes may add to the played list. The closing scenes and
  // the end flag are already recorded from the last case, so playing them again must cost no
  // write.
  const int before = global_writes;
  run(play->tyu_to_riaru());
  EXPECT_EQ(global_writes, before);
}

// A heroine counts as fallen at gauge 100, whether or not her flag is set: 99 is not enough, and
// both at 100 with flags 0 still gives the both-fallen way. With one fallen, the other's flag
// decides the opponent: set, she enters with her gauge as darkness (60); unset, her gauge is
// ignored and she starts at 0.
TEST_F(PlayLoop, TheFinaleTakesTheFirstMatchingWay) {
  struct Case {
    int s_flag, s_gauge, m_flag, m_gauge, choice, winner;
    std::vector<std::string> trace;
    int kogoto;
  };
  const std::string L = "30ラストバトル/";
  // When both have fallen the choice picks the fighter, 2 the mage and 0 the swordsman, and the
  // remark flag stays 0, unlike in the other ways. In the way where nobody has fallen, winner -1
  // still leads to the victory scene, where an episode's battle would count it as a defeat.
  const Case cases[] = {
      {1,
       100,
       1,
       60,
       0,
       0,
       {"20門の前/102剣士だけ堕ちている_魔導師闇種", L + "110_0剣士堕ち_魔導師闇種",
        "戦闘 ラストバトル 剣士>闇種_魔導士_ラスト闇 4 悪堕ち戦闘 60",
        L + "110_1剣士堕ち_魔導師闇種_勝利"},
       1},
      {1,
       100,
       0,
       60,
       0,
       1,
       {"20門の前/101剣士だけ堕ちている", L + "100_0剣士堕ち",
        "戦闘 ラストバトル 剣士>闇種_魔導士_闇無し_ラスト 4 悪堕ち戦闘 0",
        L + "100_2剣士堕ち_敗北"},
       1},
      {1,
       99,
       1,
       100,
       0,
       0,
       {"20門の前/120魔導師だけ堕ちている_剣士闇種", L + "210_0魔導師堕ち_剣士闇種",
        "戦闘 ラストバトル 魔導士>闇種_剣士_ラスト闇 4 悪堕ち戦闘 99",
        L + "210_1魔導師堕ち_剣士闇種_勝利"},
       1},
      {0,
       0,
       1,
       120,
       0,
       0,
       {"20門の前/110魔導師だけ堕ちている", L + "200_0魔導師堕ち",
        "戦闘 ラストバトル 魔導士>闇種_剣士_闇無し_ラスト 4 悪堕ち戦闘 0",
        L + "200_1魔導師堕ち_勝利"},
       1},
      {0,
       0,
       0,
       0,
       0,
       -1,
       {"20門の前/000誰も堕ちていない", L + "000_0誰も堕ちていない",
        "戦闘 ラストバトルショタ覚醒 少年>闇種_魔族_ショタ覚醒 2  0",
        L + "000_1誰も堕ちていない_勝利"},
       1},
      {1,
       30,
       1,
       99,
       0,
       0,
       {"20門の前/011誰も堕ちていない_二人闇種", L + "011_0誰も堕ちていない_二人魔種",
        "戦闘 ラストバトルショタいじめ_魔族 魔族>闇種_ショタ_イジメ 3 "
        "門奥_ショタいじめ魔族操作バトル 0",
        L + "011_1誰も堕ちていない_二人魔種_勝利"},
       1},
      {1,
       30,
       0,
       0,
       0,
       0,
       {"20門の前/001誰も堕ちていない_剣士闇種", L + "001_0誰も堕ちていない_剣士魔種",
        "戦闘 ラストバトル 魔族>闇種_魔導士_闇無し_ラスト 4 門奥_普通魔族操作バトル 0",
        L + "001_1誰も堕ちていない_剣士魔種_勝利"},
       1},
      {0,
       0,
       1,
       30,
       0,
       1,
       {"20門の前/010誰も堕ちていない_魔導師闇種", L + "010_0誰も堕ちていない_魔導師魔種",
        "戦闘 ラストバトル 魔族>闇種_剣士_闇無し_ラスト 4 門奥_普通魔族操作バトル 0",
        L + "010_2誰も堕ちていない_魔導師魔種_敗北"},
       1},
      {1,
       100,
       1,
       100,
       2,
       0,
       {"20門の前/200二人とも堕ちている", L + "300_0二人とも堕ちている",
        "戦闘 ラストバトルショタいじめ_魔導士 魔導士>闇種_ショタ_イジメ 4 悪堕ち戦闘 0",
        L + "300_1_2二人とも堕ちている_魔導士勝利"},
       0},
      {0,
       100,
       0,
       100,
       0,
       1,
       {"20門の前/200二人とも堕ちている", L + "300_0二人とも堕ちている",
        "戦闘 ラストバトルショタいじめ_剣士 剣士>闇種_ショタ_イジメ 4 悪堕ち戦闘 0",
        L + "300_2_1二人とも堕ちている_剣士敗北"},
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.trace.front());
    save::g = save_g();
    save::g.data("キャラ選択", static_cast<float>(c.choice));
    save::l = save_l();
    save::l.data("剣士闇種フラグ", static_cast<float>(c.s_flag));
    save::l.data("剣士闇ゲージ", static_cast<float>(c.s_gauge));
    save::l.data("魔導士闇種フラグ", static_cast<float>(c.m_flag));
    save::l.data("魔導士闇ゲージ", static_cast<float>(c.m_gauge));
    trace.clear();
    winners = {c.winner};
    // A new object per case, so that ending_flag 1 comes from this run and not from an earlier
    // one.
    play = std::make_unique<main_play_syori>();
    run(play->last_battele());
    EXPECT_EQ(trace, c.trace);
    EXPECT_EQ(play->ending_flag, 1);
    EXPECT_EQ(str::str_int(save::g.data("メイドの小言_フラグ")), c.kogoto);
  }
}

TEST_F(PlayLoop, TheMaidsRemarkIsDrawnSeededAndMarkedSeenBeforeItPlays) {
  meido_kogoto remark;
  // Nothing seen: the first row, whatever the priorities.
  EXPECT_EQ(remark.randam(), "001はじめまして");
  // Priority 2 gives three entries.
  const std::vector<std::string> kouho = meido_kogoto::get_kouho_list();
  EXPECT_EQ(std::count(kouho.begin(), kouho.end(), "002洞窟の話"), 3);
  EXPECT_EQ(kouho.size(), 5u);
  run(remark.main(""));
  EXPECT_EQ(trace, std::vector<std::string>{"asset/text/99メイドの小言/001はじめまして.txt"});
  EXPECT_EQ(save::g.data("メイドの小言"), "＿001はじめまして＿");
  // Seen already: no write.
  const int before = global_writes;
  run(remark.main("001はじめまして"));
  EXPECT_EQ(global_writes, before);
  // Seeded draws over the unseen ones, then over all once all were seen.
  rt.random.reseed(3);
  std::map<std::string, int> drawn;
  for (int i = 0; i < 200; ++i) ++drawn[remark.randam()];
  // A seen remark drops out as long as unseen ones are left; 002 must then come up more often than
  // 003 because of its three places.
  EXPECT_EQ(drawn.count("001はじめまして"), 0u);
  EXPECT_GT(drawn["002洞窟の話"], drawn["003ごはん"]);
  save::g.data("メイドの小言", std::string("＿001はじめまして＿002洞窟の話＿003ごはん＿"));
  drawn.clear();
  for (int i = 0; i < 60; ++i) ++drawn[remark.randam()];
  // With all three marked seen nothing would be left to draw, so the whole list is open again.
  EXPECT_EQ(drawn.size(), 3u);
  // No remark at all: nothing plays, nothing is marked.
  meido_kogoto::db_kihon_list = {"", ""};
  trace.clear();
  save::g.data("メイドの小言", std::string());
  EXPECT_EQ(remark.randam(), "");
  run(remark.main(""));
  EXPECT_TRUE(trace.empty());
  EXPECT_EQ(save::g.data("メイドの小言"), "");
  // The unlock is written once.
  meido_kogoto::kogoto_flag();
  const int after = global_writes;
  meido_kogoto::kogoto_flag();
  EXPECT_EQ(global_writes, after);
  EXPECT_EQ(save::g.data("メイドの小言_フラグ"), "1");
}

// Drives the flows through their branches on fakes and then checks that what they named exists
// among the staged resources. When a scene, class or track is added or dropped, the expected
// counts below have to change with it.
TEST_F(PlayLoop, EverySceneClassAndMusicTheFlowsCanNameIsStaged) {
  // Every way of every flow on the fakes, collecting the scenes, classes and music named.
  std::set<std::string> classes, music;
  // Unlike fake_battle, this one does not consume `winners`, so a single entry decides each battle
  // of a whole pass, and it leaves the enemy's darkness as it started.
  main_play_syori::seams_for_tests.battle = [&](battele& bt) -> platform::Task<void> {
    for (const auto& c : bt.chara_data_list)
      classes.insert(db::data("クラス", c->status.class_id, "名義"));
    if (!bt.bgm_DB_titile.empty()) music.insert(bt.bgm_DB_titile);
    bt.syouri_zinei = winners.empty() ? 0 : winners.front();
    co_await wait::f();
  };
  // The opening, with both tutorial battles.
  play->faist_flag = 1;
  flow = play->main();
  ASSERT_TRUE(until_offered("サブメニュー", 2000));
  stop();
  hub.reset();
  // The four encounters of each heroine, by (F, G, N).
  for (const char* who : {"剣士", "魔導士"}) {
    // One (F, G, N) for each of the encounter files: first, rematch after a defeat, second, and
    // third or later.
    for (auto [F, G, N] : {std::tuple{0, 0, 0}, {0, 0, 1}, {1, 0, 1}, {1, 30, 2}}) {
      save::l.data("洞窟モード", 1.0f);
      save::l.data("現在ターン", 1.0f);
      save::l.data(std::string(who) + "闇種フラグ", static_cast<float>(F));
      save::l.data(std::string(who) + "闇ゲージ", static_cast<float>(G));
      save::l.data(std::string(who) + "戦闘回数", static_cast<float>(N));
      run(play->adv_zikkou(main_play_syori::file_name_GET_ADV(who)));
    }
  }
  for (int winner : {0, 1}) {
    winners = {winner};
    for (const char* file : {"10剣士/100_0初登場", "10剣士/110_02回目", "11魔導師/100_0初登場",
                             "11魔導師/120_03回目以降"}) {
      // The fake leaves darkness unchanged, so in the later encounters the starting gauge is also
      // the final one: 0, 71 and 100 reach the three victory scenes.
      for (int gauge : {0, 71, 100}) {
        save::l.data("洞窟モード", 1.0f);
        // battele_print_bunki advances the turn and does nothing but that past turn 4, so it is
        // set back before each run.
        save::l.data("現在ターン", 1.0f);
        // The character 師 occurs in the mage's file names but not in the swordsman's.
        save::l.data(str::check(file, "師") ? "魔導士闇ゲージ" : "剣士闇ゲージ",
                     static_cast<float>(gauge));
        run(play->battele_print_bunki(file));
      }
    }
    for (int turn : {1, 2, 3, 4}) {
      for (int choice : {0, 1, 2}) {
        save::l.data("現在ターン", static_cast<float>(turn));
        save::g.data("キャラ選択", static_cast<float>(choice));
        run(play->tyu_to_riaru());
      }
    }
    for (int s : {0, 1, 2}) {  // 0 no seed, 1 the seed, 2 fallen
      for (int m : {0, 1, 2}) {
        // The choice matters when both have fallen; 0 and 2 bring in both fighters.
        for (int choice : {0, 2}) {
          save::l.data("剣士闇種フラグ", s >= 1 ? 1.0f : 0.0f);
          save::l.data("剣士闇ゲージ", s == 2 ? 100.0f : 0.0f);
          save::l.data("魔導士闇種フラグ", m >= 1 ? 1.0f : 0.0f);
          save::l.data("魔導士闇ゲージ", m == 2 ? 100.0f : 0.0f);
          save::g.data("キャラ選択", static_cast<float>(choice));
          run(play->last_battele());
        }
      }
    }
  }
  for (const char* id : {"001はじめまして", "002洞窟の話", "003ごはん"}) {
    meido_kogoto remark;
    run(remark.main(id));
  }
  const std::string staged = GROTTO_STAGED_RESOURCES;
  // The set folds repeated plays, so the count below is of distinct scenes.
  std::set<std::string> scenes(trace.begin(), trace.end());
  scenes.erase("");
  // In order: the opening; the two heroines at ten each (four encounters, six results); the cave
  // tutorial; the gate, one scene per way; the last battle, with nine openings, sixteen results
  // for eight ways and four for the both-fallen one; the remarks. That makes 84.
  EXPECT_EQ(scenes.size(), 3u + 20 + 20 + 9 + 29 + 3);
  for (const std::string& scene : scenes) {
    // Undoes the cut made in fake_scene; remarks were recorded with their full path and are used
    // as they are.
    const std::string path = scene.starts_with("asset/") ? scene : "asset/text/" + scene + ".txt";
    EXPECT_TRUE(std::filesystem::is_regular_file(staged + "/" + path)) << path;
  }
  EXPECT_EQ(classes.size(), 29u);
  for (const std::string& row : classes) EXPECT_FALSE(row.empty());
  for (const char* row :
       {"闇種_剣士_チュートリアル", "闇種_ゴブリン_リーダー", "闇種_剣士_堕ち_イジメ"})
    EXPECT_TRUE(classes.contains(row)) << row;
  EXPECT_EQ(music.size(), 5u);
  // The constructor loads only the class table, so the music table is loaded here before its rows
  // are looked up.
  db::BD_CSV_GET("asset/db/bgm");
  for (const std::string& row : music) {
    const std::string file = db::data("bgm", row, "ファイル名");
    EXPECT_TRUE(std::filesystem::is_regular_file(staged + "/asset/sound/music/" + file)) << row;
  }
}

}  // namespace
}  // namespace grotto::testing
