// The battle rules on the demo tables: one power and one damage calculation of a card played in
// a step with three statuses and four skills (goal: 10 µs or less), one six-step turn's set-up
// of both sides' step slots and modifiers followed by the enemy's four passes over eight
// folders (goal: 0.1 ms or less), every demo battle action's script substituted and compiled
// together with a generated nested script of 2,000 commands (goal: 5 ms or less), and 10,000
// presentation commands written and read back (goal: 10 ms or less), 100,000 commands executed
// by the effect interpreter with the debug flag off (goal: 50 ms or less), and one card's
// processing: the runner, its variables and the main action of a demo card (goal: 0.1 ms or
// less), and the rules' work of one demo step resolved on the null screen of a headless runtime:
// the decision, every run, the counts, and every frame the step spans stepped at once, so the
// waits' time is left out (goal: 0.2 ms or less); and whole seeded "demo" battles (魔族 against
// 剣士 of "デモ戦闘") played in-process on the null screen with "超加速" held: the CPU time of a
// turn on average (goal: 0.5 ms or less) and of the busiest frame (goal: 1 ms or less).

#include <benchmark/benchmark.h>
#include <time.h>

#include <algorithm>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "battle/rules/b_c_rules.hpp"
#include "battle/rules/battele.hpp"
#include "battle/rules/battele_ai.hpp"
#include "battle/rules/battele_demo.hpp"
#include "battle/rules/battele_print_bunki.hpp"
#include "battle/rules/battele_step_syori.hpp"
#include "battle/rules/battele_syori.hpp"
#include "battle/rules/battele_syori_kouka.hpp"
#include "battle/rules/battele_zyoutai.hpp"
#include "core/file_cont.hpp"
#include "core/g.hpp"
#include "core/game_settings.hpp"
#include "core/str.hpp"
#include "core/sub.hpp"
#include "data/db.hpp"
#include "derived_tables/DB_tuika.hpp"
#include "platform/runtime/log.hpp"
#include "platform/runtime/runtime.hpp"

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

// The demo battle actions as the table build stores them: normalised, set references expanded,
// with their default and overriding variables.
struct stored_action {
  std::string name;
  std::string script;
  sub::str_dic hensu;
};

std::vector<stored_action> demo_actions() {
  load_tables();
  DB_tuika::sentou_SET_dic = {};
  for (int i = 0; i < db::db_data_sum.at("戦闘行動_セット"); ++i) {
    std::string text = db::data("戦闘行動_セット", i, "内容");
    DB_tuika::syori_naiyou_hosei_str(text);
    DB_tuika::sentou_SET_dic[db::data("戦闘行動_セット", i, "名義")] = text;
  }
  std::vector<stored_action> out;
  for (int i = 0; i < db::db_data_sum.at("戦闘行動"); ++i) {
    stored_action a;
    a.name = db::data("戦闘行動", i, "名義");
    a.script = db::data("戦闘行動", i, "通常処理");
    DB_tuika::syori_naiyou_hosei_str(a.script);
    a.script = DB_tuika::sentou_syori_SET_yobidasi(a.script);
    for (const char* column : {"デフォルト変数", "上書きする変数"}) {
      for (std::string item : str::hairetu(db::data("戦闘行動", i, column), "！！", 0, 0)) {
        if (!item.empty()) {
          a.hensu[str::kiridasi.front_true(item, "！")] = str::kiridasi.back_true(item, "！");
        }
      }
    }
    out.push_back(std::move(a));
  }
  return out;
}

// Written commands in blocks nested four deep (IF with an else-part, a counted loop, a target
// loop with a break), each block holding plain commands, until there are `count` of them.
std::string nested_script(int count) {
  std::string out;
  int written = 0;
  auto add = [&](const std::string& command) {
    out += "＄" + command;
    ++written;
  };
  while (written < count) {
    add("IF＆条件＆｛");
    add("FOR＿3＆｛");
    add("キャラ移動＿-25_0＆秒0.2");
    add("IF＆止まる＆｛");
    add("FOR終了");
    add("｝ELSE｛");
    add("FOR＿対象＆｛");
    add("状態異常更新＆対象");
    add("GOTOEND＿中");
    add("｝");
    add("｝");
    add("SE＿決定_小");
    add("｝");
    add("｝ELSE｛");
    add("GOTO＿外");
    add("｝");
    add("GOTOEND＿外");
  }
  return out;
}

void BM_CompileDemoScriptsAndANestedOne(benchmark::State& state) {
  const std::vector<stored_action> actions = demo_actions();
  const std::string nested = nested_script(2000);
  for (auto _ : state) {
    std::size_t commands = 0;
    for (const stored_action& a : actions) {
      std::string text = a.script;
      for (int pass = 0; pass < 30; ++pass) {
        std::string next = battele_syori::syori_str_tikan(
            a.hensu, battele_syori::syori_str_yobi_yobidasi(a.hensu, text));
        if (next == text) break;
        text = std::move(next);
      }
      commands += battele_syori::syori_kouka_data_get(text).syori_list.size();
    }
    commands += battele_syori::syori_kouka_data_get(nested).syori_list.size();
    benchmark::DoNotOptimize(commands);
  }
}
BENCHMARK(BM_CompileDemoScriptsAndANestedOne)->Unit(benchmark::kMillisecond);

void BM_WriteAndReadTenThousandCommands(benchmark::State& state) {
  load_tables();
  battele bt;
  for (int zinei : {0, 1}) {
    auto c = std::make_shared<chara>();
    c->sentou_iti = zinei;
    c->zinei = zinei;
    c->status.max_hp = 30;
    bt.chara_data_list.push_back(c);
  }
  battele_print_bunki& w = *bt.pt_bunki;
  for (auto _ : state) {
    w.ensyutu_log.clear();
    for (int i = 0; i < 1000; ++i) {
      w.motion("攻撃", i % 2, i, "モーション＿攻撃＆スキップ＠武器振り上げ～納刀", 0);
      w.anime("斬撃", 0, 1, i, "＆拡大＠2");
      w.hp_henkou(*bt.get_chara(1), 30, 25, 0.5f);
      w.chara_msg_damegi(1, "-5", "255_0_0");
      w.chara_idou_soutai(0, -25, 0, 0.2f, 0, "");
      w.chara_idou_aite(0, 1, 1, 0.3f, 0.1f, "20");
      w.SE("決定", 0.1f, "");
      w.chara_color(1, "255_0_0", 0.3f, 0);
      w.waits(0.25f);
      w.waits(0);
    }
    std::size_t fields = 0;
    for (const std::string& line : w.ensyutu_log) {
      fields += cls::battele::ensyutu_data(line).data_dic.size();
    }
    benchmark::DoNotOptimize(fields);
  }
}
BENCHMARK(BM_WriteAndReadTenThousandCommands)->Unit(benchmark::kMillisecond);

// Two combatants at positions 0 and 1 of a battle made from the demo classes.
std::unique_ptr<battele> demo_battle() {
  load_tables();
  auto bt = std::make_unique<battele>();
  bt->ran_seed_data.emplace(3);
  bt->syoki_chara.chara_make(0, "魔族");
  bt->syoki_chara.chara_make(1, "剣士");
  for (const auto& c : bt->chara_data_list) b_c::skill_KEISAn(*c);
  return bt;
}

void BM_HundredThousandCommands(benchmark::State& state) {
  std::unique_ptr<battele> bt = demo_battle();
  std::string script =
      "＄対象＆相手＄GOTOEND＿上＄変数＿n＆加算1＄IF＆n＆｛＄キャラレイヤー＿35＄｝ELSE｛＄｝"
      "＄FOR＿2＆｛＄ターン変数＿回＆加算1＄｝＄GOTO＿上";
  DB_tuika::syori_naiyou_hosei_str(script);
  for (auto _ : state) {
    bt->pt_bunki->ensyutu_log.clear();
    battele_syori_kouka kouka;
    kouka.bt_syori = bt->bt_syori.get();
    cls::battele_syori_data data;
    data.zibun_sentou_iti = 0;
    data.step_iti = 0;
    kouka.main(data, script).get();
    if (kouka.zikkou_su != battele_syori_kouka::zikkou_max) state.SkipWithError("not at the cap");
  }
}
BENCHMARK(BM_HundredThousandCommands)->Unit(benchmark::kMillisecond);

void BM_OneCardsProcessing(benchmark::State& state) {
  std::unique_ptr<battele> bt = demo_battle();
  DB_tuika::sentou_syori_dic = {};
  for (const stored_action& a : demo_actions())
    DB_tuika::sentou_syori_dic[a.name] = {a.script, {}, a.hensu};
  const int card = db::db_name_iti("カード", "斬撃");
  battele_step_syori step;
  step.bt = bt.get();
  step.card_id_list = {card, -1};
  for (auto _ : state) {
    bt->pt_bunki->ensyutu_log.clear();
    bt->get_chara(1)->status.hp = 30;
    // The side's variables: the combatant's under the card's.
    sub::str_dic hensu = b_c::chara_data_hensu_DIC(bt->get_chara(0).get());
    b_c::hensu_dic_setting(hensu, DB_tuika::card_db_dic.find(card)->kihon_hensu, 0);
    step.card_hensu_dic_list = {hensu, {}};
    step.sentou_syori_zikkou(0, "斬る").get();
  }
  if (bt->get_chara(1)->status.hp >= 30) state.SkipWithError("no damage dealt");
}
BENCHMARK(BM_OneCardsProcessing)->Unit(benchmark::kMicrosecond);

void BM_OneStepOnTheNullScreen(benchmark::State& state) {
  platform::ScopedRuntime scoped;
  platform::Runtime& rt = scoped.get();
  const std::string folder = std::filesystem::temp_directory_path() / "grotto_bench_step";
  std::filesystem::create_directories(folder);
  rt.data_folder = folder;
  g::main_mono = &rt.host();
  g::flame_time = platform::Clock::headless_frame_time;  // every frame lasts 1/30 s
  platform::Block16 key{};
  file_cont::rijndael_g.emplace(key, key);  // the seen-card record is written once a name
  load_tables();
  DB_tuika::sentou_syori_dic = {};
  for (const stored_action& a : demo_actions())
    DB_tuika::sentou_syori_dic[a.name] = {a.script, {}, a.hensu};
  long long frames = 0;
  for (auto _ : state) {
    state.PauseTiming();
    std::unique_ptr<battele> bt = demo_battle();
    battele_step_syori set_up;
    set_up.bt = bt.get();
    set_up.step_syoki_settei();
    bt->get_chara(0)->step_card[0] = {0, 3, 0};  // 斬撃
    bt->get_chara(1)->step_card[0] = {0, 1, 0};  // 突き
    battele_step_syori::yokowake_card_list = {{}, {}};
    battele_step_syori step;
    step.bt = bt.get();
    state.ResumeTiming();
    platform::Task<void> run = step.main();
    for (int frame = 0; !run.done() && frame < 30 * 60; ++frame, ++frames) rt.step();
    if (!run.done()) {
      state.SkipWithError("the step did not end in a minute of frames");
      break;
    }
    run.get();
    state.PauseTiming();
    rt.run_frames(40);  // the launched discards end before the battle goes
    bt.reset();
    state.ResumeTiming();
  }
  state.counters["frames"] = benchmark::Counter(static_cast<double>(frames),
                                                benchmark::Counter::kAvgIterations);
  file_cont::rijndael_g.reset();
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_OneStepOnTheNullScreen)->Unit(benchmark::kMicrosecond);

double cpu_ms(clockid_t clock = CLOCK_PROCESS_CPUTIME_ID) {
  timespec t{};
  clock_gettime(clock, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

void BM_DemoBattlesOnTheNullScreen(benchmark::State& state) {
  platform::ScopedRuntime scoped;
  platform::Runtime& rt = scoped.get();
  const std::string folder = std::filesystem::temp_directory_path() / "grotto_bench_battle";
  std::filesystem::create_directories(folder);
  rt.data_folder = folder;
  rt.clock.use_headless(platform::DateTime{2026, 1, 1, 12, 0, 0, 0});
  g::main_mono = &rt.host();
  g::flame_time = platform::Clock::headless_frame_time;
  platform::Block16 key{};
  file_cont::rijndael_g.emplace(key, key);
  // The whole battle database of the demo tables, its scripts compiled by the rules.
  file_cont::escape_data_set();
  game_settings::resources_folder = std::string(GROTTO_SOURCE_DIR) + "/content/resources";
  DB_tuika::hooks.syori_kouka_data_get = battele_syori::syori_kouka_data_get;
  db::DB_ALL_GET_ODSTART();
  DB_tuika::DB_syoki_data();
  std::string error;
  const std::optional<battele_demo::row> row = battele_demo::read("demo", &error);
  if (!row) {
    state.SkipWithError(error.c_str());
    return;
  }
  // The staged sounds and pictures are not in the source tree: their missing-file lines would
  // be written each time; the benchmark keeps its output to its own figures.
  platform::log().set_sink([](platform::LogLevel, std::string_view) {});
  sub::kasoku = 100;  // "超加速" held
  double work_ms = 0, busiest_ms = 0;
  long long turns = 0, frames = 0;
  std::uint32_t seed = 0;
  for (auto _ : state) {
    rt.random.reseed(++seed);
    std::shared_ptr<battele> bt = battele_demo::make(*row, nullptr);
    // Every other battle: its CPU time as a whole; the others: each frame's by the thread's
    // CPU clock (a wall clock would count the time the shared machine gives other processes;
    // the clock's own cost, a tenth of the work, stays out of the turn's figure).
    const bool per_frame = (seed % 2) == 0;
    const double start = cpu_ms();
    platform::Task<void> run = bt->main();
    for (int frame = 0; !run.done() && frame < 30 * 60 * 30; ++frame) {
      if (!per_frame) {
        rt.step();
        ++frames;
        continue;
      }
      const double before = cpu_ms(CLOCK_THREAD_CPUTIME_ID);
      rt.step();
      busiest_ms = std::max(busiest_ms, cpu_ms(CLOCK_THREAD_CPUTIME_ID) - before);
    }
    if (!per_frame) work_ms += cpu_ms() - start;
    if (!run.done()) {
      state.SkipWithError("a battle did not end in half an hour of frames");
      break;
    }
    run.get();
    if (!per_frame) turns += bt->now_turn;
    bt->end();
    rt.run_frames(70);  // the music's fade and launched discards end before the next battle
  }
  sub::kasoku = 1;
  state.counters["turns"] = benchmark::Counter(2.0 * static_cast<double>(turns),
                                               benchmark::Counter::kAvgIterations);
  state.counters["frames_per_turn"] =
      turns > 0 ? static_cast<double>(frames) / static_cast<double>(turns) : 0;
  state.counters["ms_per_turn"] = turns > 0 ? work_ms / static_cast<double>(turns) : 0;
  state.counters["busiest_frame_ms"] = busiest_ms;
  file_cont::rijndael_g.reset();
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_DemoBattlesOnTheNullScreen)->Unit(benchmark::kMillisecond);

}  // namespace
