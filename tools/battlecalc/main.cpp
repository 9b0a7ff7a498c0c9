// battlecalc: the battle rules on the game's tables, from the command line.
//
//   battlecalc chara CLASS
//       the combatant a class makes at battle start: name, HP, darkness, its folders with every
//       slot (card, count, draw ease) and the skills they give
//   battlecalc power CARD [--class C] [--step N] [--vs C] [--vs-card CARD] [--status NAME:LV]...
//       the power and the damage of the card with every modifier and its display name, and both
//       colour shifts. --class plays it as that class's combatant (side 0), --vs against that
//       class's combatant (side 1), --step N in step N (from 0; -1, the default, outside a step),
//       --vs-card is the opponent's card in that step, --status grants the player a status (one
//       turn). The step bonuses are dealt as a turn of seed 0 deals them; a card the class does
//       not carry is played from a folder of its own.
//   battlecalc turn CLASS0 CLASS1 --seed N [--title T] [--steps S]
//       the set-up of one turn between the two classes with the battle seed N: both sides' step
//       modifiers and hidden steps, then the enemy's step cards after each of its four passes and
//       the number of draws taken from the seeded sequence
//   battlecalc compile ENTRY|FILE
//       an effect script compiled: the variables of the battle action ENTRY ("戦闘行動": its
//       defaults, then its overriding ones) or a script FILE (normalised and its set references
//       expanded as the table build does), the script after substitution, one line per command
//       (index, name, argument, the jump target it jumps to, the one it closes or defines, its
//       text; a debug build's "エラー" mark on the first command of an unbalanced script) and
//       the jump table
//   battlecalc run ENTRY|FILE --side S --card CARD [--var NAME=VALUE]... [--seed N]
//       a battle action of "戦闘行動" (or a script file, read as compile reads it) run through the
//       card runner for side S (0 or 1) of a fresh battle of 魔族 (side 0) and 剣士 (side 1) after
//       the turn's set-up (seed N, 0 by default), with CARD on the side's step 0 and the extra
//       variables given: the run's variables, the script after substitution, every executed command
//       (count, index, name, text), every error line, the presentation log and every change of
//       state (HP, darkness, distance, statuses, cards, and the run's, the turn's and the battle's
//       variables)
//   battlecalc log FILE
//       a presentation log, one command a line: each command's title and fields, then the log
//       played by an executor on a headless runtime (a battle without pictures, so only the
//       waits take time), with the frame in which each wait ends and the frame of the end
//   battlecalc step CLASS0 CLASS1 --seed N --cards F:S|- F:S|- [--step K]
//       one step (K, 0 by default) of a fresh battle of the two classes after the turn's set-up
//       (seed N), each side playing the slot S of its folder F, or the enemy's choice for "-",
//       resolved on the null screen of a headless runtime stepped frame by frame: both cards
//       with power and modifiers, the winner, loser, advantage and distance type, every card run
//       (side, entry, extra variables), the presentation log, the end frame and both leads' HP,
//       darkness, distance and statuses
//
// Every command reads the built-in tables (the build's staged resources by default, as
// gamedata does; --resources DIR for others), builds the battle database as start-up does and
// prints the same bytes on every run. Exit status 0 on success, 1 for an unknown class, card,
// status, entry or file (or a log that does not finish), 2 on a bad command line.

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "battle/rules/b_c_rules.hpp"
#include "battle/rules/battele.hpp"
#include "battle/rules/battele_ai.hpp"
#include "battle/rules/battele_print_bunki.hpp"
#include "battle/rules/battele_print_logzikkou_bunki.hpp"
#include "battle/rules/battele_step_syori.hpp"
#include "battle/rules/battele_syori.hpp"
#include "battle/rules/battele_syori_kouka.hpp"
#include "battle/rules/battele_zyoutai.hpp"
#include "core/d.hpp"
#include "core/file_cont.hpp"
#include "core/g.hpp"
#include "core/game_settings.hpp"
#include "core/str.hpp"
#include "core/sub.hpp"
#include "data/c_temp.hpp"
#include "data/db.hpp"
#include "derived_tables/DB_tuika.hpp"
#include "platform/files/file_system.hpp"
#include "platform/runtime/log.hpp"
#include "platform/runtime/runtime.hpp"
#include "platform/text/number_format.hpp"

namespace {

using namespace grotto;
using cls::battele::chara;

int usage() {
  std::fputs(
      "usage: battlecalc chara CLASS [--resources DIR]\n"
      "       battlecalc power CARD [--class C] [--step N] [--vs C] [--vs-card CARD]\n"
      "                  [--status NAME:LV]... [--resources DIR]\n"
      "       battlecalc turn CLASS0 CLASS1 --seed N [--title T] [--steps S] [--resources DIR]\n"
      "       battlecalc compile ENTRY|FILE [--resources DIR]\n"
      "       battlecalc run ENTRY|FILE --side S --card CARD [--var NAME=VALUE]... [--seed N]\n"
      "                  [--resources DIR]\n"
      "       battlecalc log FILE [--resources DIR]\n"
      "       battlecalc step CLASS0 CLASS1 --seed N --cards F:S|- F:S|- [--step K]\n"
      "                  [--resources DIR]\n",
      stderr);
  return 2;
}

struct Options {
  std::vector<std::string> args;
  std::string klass, vs, vs_card, title;
  std::vector<std::string> statuses;
  std::optional<int> step, seed, steps, side;
  std::string card;
  std::vector<std::pair<std::string, std::string>> vars;
  std::vector<std::string> cards;  // step: the two sides' places
};

// A whole number option; none for a value that is not one.
std::optional<int> number(const std::string& text) {
  if (text.empty()) return std::nullopt;
  std::size_t used = 0;
  try {
    int value = std::stoi(text, &used);
    if (used == text.size()) return value;
  } catch (const std::exception&) {
  }
  return std::nullopt;
}

struct Unknown : std::runtime_error {
  using std::runtime_error::runtime_error;
};

std::string card_name(int card_id) {
  return db::data("カード", card_id, "名義");
}

int card_id(const std::string& name) {
  const int id = db::db_name_iti("カード", name);
  if (id < 0 || !DB_tuika::card_db_dic.contains(id)) throw Unknown("no card " + name);
  return id;
}

void require_class(const std::string& name) {
  if (db::db_name_iti("クラス", name) < 0) throw Unknown("no class " + name);
}

std::string join(const std::vector<int>& values) {
  std::string out;
  for (int v : values) out += (out.empty() ? "" : " ") + std::to_string(v);
  return out;
}

std::string signed_text(int v) {
  return (v > 0 ? "+" : "") + std::to_string(v);
}

std::string colour_text(platform::Color c) {
  return platform::number_text(c.r) + " " + platform::number_text(c.g) + " " +
         platform::number_text(c.b) + " " + platform::number_text(c.a);
}

// A data folder of the tool's own for the whole run (the build reads or writes "language.ini"
// there, a debug run writes its log there), removed at the end.
struct DataFolder {
  std::string path;
  DataFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "battlecalc-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("no temporary data folder");
    path = pattern;
  }
  ~DataFolder() {
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
  }
};

// Loads the tables and builds the battle database in the data folder.
void load_tables(const DataFolder& folder) {
  platform::runtime().data_folder = folder.path;
  c_temp::get_load_adoress();
  file_cont::escape_data_set();
  db::DB_ALL_GET_ODSTART();
  DB_tuika::DB_syoki_data();
}

//---------------------------------------------------------------------------------------------
// [SECTION] chara
//---------------------------------------------------------------------------------------------

int chara_command(const Options& o) {
  if (o.args.size() != 1 || o.step || o.seed || o.steps || !o.klass.empty() || !o.vs.empty() ||
      !o.vs_card.empty() || !o.title.empty() || !o.statuses.empty()) {
    return usage();
  }
  require_class(o.args[0]);
  battele bt;
  bt.syoki_chara.chara_make(0, o.args[0]);
  chara& c = *bt.get_chara(0);
  b_c::skill_KEISAn(c);
  std::printf("class\t%s\n", o.args[0].c_str());
  std::printf("name\t%s\n", c.name.c_str());
  std::printf("hp\t%d\tmax %d\n", c.status.hp, c.status.max_hp);
  std::printf("darkness\t%d\tdark by nature %d\n", c.status.yami_suti, c.status.yami_flag);
  for (std::size_t f = 0; f < c.folder.size(); ++f) {
    const auto& folder = c.folder[f];
    const auto& slots = *folder.card_data_list;
    std::printf("folder %zu\t%s\tslots %zu\n", f,
                db::data("フォルダ", folder.floder_ID, "名義").c_str(), slots.size());
    for (const auto& s : slots) {
      std::printf("\tslot %d\t%s\tcount %d\tease %d\n", s.card_iti,
                  card_name(s.card_OOMOTO_DB_id).c_str(), s.card_maisu, s.doro_siyasusa);
    }
  }
  for (const auto& [name, level] : c.status.skill_list_dic) {
    std::printf("skill\t%s\t%d\n", name.c_str(), level);
  }
  return 0;
}

//---------------------------------------------------------------------------------------------
// [SECTION] power
//---------------------------------------------------------------------------------------------

// Puts the card on the step: the first slot of the combatant's folders that holds it, else a
// folder of its own added for the purpose.
void place(chara& c, int id, int step) {
  for (std::size_t f = 0; f < c.folder.size(); ++f) {
    const auto& slots = *c.folder[f].card_data_list;
    for (std::size_t k = 0; k < slots.size(); ++k) {
      if (slots[k].card_OOMOTO_DB_id == id) {
        c.step_card[step] = {static_cast<int>(f), static_cast<int>(k), 0};
        return;
      }
    }
  }
  cls::battele::chara::foloder_data own;
  cls::battele::chara::foloder_data::card_data slot;
  slot.card_OOMOTO_DB_id = id;
  slot.card_maisu = 1;
  own.card_data_list.emplace().push_back(slot);
  c.folder.push_back(own);
  c.step_card[step] = {static_cast<int>(c.folder.size()) - 1, 0, 0};
}

void print_result(const char* what, const b_c::iryoku_keisan_kekka& k) {
  std::printf("%s\t%d\tbase %d\n", what, k.iryoku, k.kihon_iryoku);
  const std::string column = db::get_hyouzimei(b_c::hosei_setumei_db, "表示名");
  for (const auto& h : k.henkou_list) {
    const std::string name = h.type >= 0 ? db::data(b_c::hosei_setumei_db, h.type, column) : "-";
    std::printf("\t%s\t%s\n", signed_text(h.hosei).c_str(), name.c_str());
  }
  std::printf("\tcolour\t%s\n", colour_text(k.print_col).c_str());
}

int power_command(const Options& o) {
  if (o.args.size() != 1 || o.seed || o.steps || !o.title.empty()) return usage();
  if ((!o.statuses.empty() && o.klass.empty()) || (!o.vs_card.empty() && o.vs.empty())) {
    return usage();
  }
  const int step = o.step.value_or(-1);
  if (step < -1) return usage();
  if (!o.vs_card.empty() && step < 0) return usage();
  const int id = card_id(o.args[0]);
  const int vs_id = o.vs_card.empty() ? -1 : card_id(o.vs_card);
  if (!o.klass.empty()) require_class(o.klass);
  if (!o.vs.empty()) require_class(o.vs);

  battele bt;
  bt.step_su = std::max(4, step + 1);
  bt.ran_seed_data.emplace(0);
  std::shared_ptr<chara> me, them;
  if (!o.klass.empty()) {
    bt.syoki_chara.chara_make(0, o.klass);
    me = bt.get_chara(0);
  }
  if (!o.vs.empty()) {
    bt.syoki_chara.chara_make(1, o.vs);
    them = bt.get_chara(static_cast<int>(bt.chara_data_list.size()) - 1);
  }
  for (const auto& c : bt.chara_data_list) b_c::skill_KEISAn(*c);
  for (const std::string& s : o.statuses) {
    const std::size_t colon = s.rfind(':');
    if (colon == std::string::npos) return usage();
    const std::string name = s.substr(0, colon);
    const std::optional<int> lv = number(s.substr(colon + 1));
    if (name.empty() || !lv) return usage();
    cls::zyoutai_data z;
    z.ID = db::db_name_iti(battele_zyoutai::zyoutai_db, name);
    if (z.ID < 0) throw Unknown("no status " + name);
    z.LV = *lv;
    z.TRUN = 1;
    battele_zyoutai::zyoutai_huyo_syori(*me, z);
  }
  if (me) battele_zyoutai::zyoutai_keisan(*me);
  if (step >= 0 && (me || them)) {
    battele_step_syori set_up;
    set_up.bt = &bt;
    set_up.step_syoki_settei();
    if (me) place(*me, id, step);
    if (them && vs_id >= 0) place(*them, vs_id, step);
  }

  std::printf("card\t%s\n", o.args[0].c_str());
  if (step >= 0) {
    std::printf("step\t%d\n", step);
    if (me) std::printf("step bonuses\t%s\n", join(me->step_kihon_hosei).c_str());
  }
  if (me) {
    for (const auto& [name, level] : me->itizi_status.zyoutai_LV_dic) {
      std::printf("status\t%s\t%d\n", name.c_str(), level);
    }
    for (const auto& [name, level] : me->status.skill_list_dic) {
      std::printf("skill\t%s\t%d\n", name.c_str(), level);
    }
  }
  if (them && vs_id >= 0) std::printf("vs card\t%s\n", o.vs_card.c_str());
  print_result("power", b_c::iryoku_keisan(id, me.get(), step, them.get()));
  print_result("damage", b_c::DaMEGI_keisan(id, me.get(), step, them.get()));
  return 0;
}

//---------------------------------------------------------------------------------------------
// [SECTION] turn
//---------------------------------------------------------------------------------------------

void print_enemy_steps(const char* pass, const chara& c) {
  std::printf("pass\t%s\n", pass);
  for (std::size_t i = 0; i < c.step_card.size(); ++i) {
    const auto& s = c.step_card[i];
    std::string card = "-";
    if (s.folder_iti >= 0) {
      const auto& folder = c.folder[s.folder_iti];
      card = card_name((*folder.card_data_list)[s.card_iti].card_OOMOTO_DB_id) + "\tfolder " +
             std::to_string(s.folder_iti) + " " + db::data("フォルダ", folder.floder_ID, "名義") +
             "\tslot " + std::to_string(s.card_iti);
    }
    std::printf("\tstep %zu\t%s%s\n", i, card.c_str(), s.hyouzi_NO_FLAG == 1 ? "\thidden" : "");
  }
}

int turn_command(const Options& o) {
  if (o.args.size() != 2 || !o.seed || o.step || !o.klass.empty() || !o.vs.empty() ||
      !o.vs_card.empty() || !o.statuses.empty()) {
    return usage();
  }
  const int steps = o.steps.value_or(4);
  if (steps < 1) return usage();
  require_class(o.args[0]);
  require_class(o.args[1]);

  battele bt;
  bt.battele_titile = o.title;
  bt.step_su = steps;
  bt.ran_seed_data.emplace(*o.seed);
  bt.syoki_chara.chara_make(0, o.args[0]);
  bt.syoki_chara.chara_make(1, o.args[1]);
  for (const auto& c : bt.chara_data_list) b_c::skill_KEISAn(*c);
  battele_step_syori set_up;
  set_up.bt = &bt;
  set_up.step_syoki_settei();

  std::printf("seed\t%d\n", *o.seed);
  std::printf("title\t%s\n", o.title.c_str());
  std::printf("steps\t%d\n", steps);
  for (int side : {0, 1}) {
    const chara& c = *bt.get_chara(side);
    std::vector<int> hidden;
    for (std::size_t i = 0; i < c.step_card.size(); ++i) {
      if (c.step_card[i].hyouzi_NO_FLAG == 1) hidden.push_back(static_cast<int>(i));
    }
    std::printf("side %d\t%s\tmodifiers\t%s\thidden steps\t%s\n", side, c.name.c_str(),
                join(c.step_kihon_hosei).c_str(), hidden.empty() ? "-" : join(hidden).c_str());
  }
  const int before = bt.ran_seed_data->now_iti;
  battele_ai ai;
  ai.bt = &bt;
  ai.AImain_chara_data = bt.get_chara(1);
  ai.aite_chara_data = bt.get_chara(0);
  ai.zettai_yuusen();
  print_enemy_steps("fixed", *ai.AImain_chara_data);
  ai.main_da1sentaku();
  print_enemy_steps("first", *ai.AImain_chara_data);
  ai.main_da2kaime_sentaku();
  print_enemy_steps("second", *ai.AImain_chara_data);
  ai.main_last_sentaku();
  print_enemy_steps("last", *ai.AImain_chara_data);
  std::printf("draws\tstep set-up %d\tenemy choice %d\n", before,
              bt.ran_seed_data->now_iti - before);
  return 0;
}

//---------------------------------------------------------------------------------------------
// [SECTION] compile
//---------------------------------------------------------------------------------------------

std::string or_dash(const std::string& text) {
  return text.empty() ? "-" : text;
}

int compile_command(const Options& o) {
  if (o.args.size() != 1 || o.step || o.seed || o.steps || !o.klass.empty() || !o.vs.empty() ||
      !o.vs_card.empty() || !o.title.empty() || !o.statuses.empty()) {
    return usage();
  }
  const std::string& what = o.args[0];
  std::string script;
  sub::str_dic hensu;
  if (const auto* entry = DB_tuika::sentou_syori_dic.find(what)) {
    // An entry with its default variables, then its overriding ones.
    script = entry->main_syori;
    b_c::hensu_dic_setting(hensu, entry->kihon_hensu, 0);
    b_c::hensu_dic_setting(hensu, entry->uwagaki_hensu, 1);
  } else if (platform::is_file(what)) {
    // A script as a table cell holds it: normalised, its set references expanded.
    script = platform::read_text(what);
    DB_tuika::syori_naiyou_hosei_str(script);
    script = DB_tuika::sentou_syori_SET_yobidasi(script);
  } else {
    throw Unknown("no battle action or file " + what);
  }
  for (const auto& [name, value] : hensu) {
    std::printf("variable\t%s\t%s\n", name.c_str(), value.c_str());
  }
  script = battele_syori_kouka::tikan_kurikaesi(hensu, script, 30);  // as a run does
  std::printf("script\t%s\n", script.c_str());
  // The block check marks an unbalanced script, as a debug build does.
  d::debag_flag = 1;
  const cls::battele_syori_NAIYOU compiled = battele_syori::syori_kouka_data_get(script);
  d::debag_flag = 0;
  for (std::size_t i = 0; i < compiled.syori_list.size(); ++i) {
    const auto& c = compiled.syori_list[i];
    std::printf("%zu\t%s\t%s\tgoto %s\tend %s\t%s\n", i, c.titile.c_str(),
                or_dash(c.sub_titile).c_str(), or_dash(c.GOTO_type).c_str(),
                or_dash(c.GOTO_END_type).c_str(), c.moto_str.c_str());
  }
  for (const auto& [name, iti] : compiled.GOTO_END_iti_dic) {
    std::printf("jump\t%s\t%d\n", name.c_str(), iti);
  }
  return 0;
}

//---------------------------------------------------------------------------------------------
// [SECTION] run
//---------------------------------------------------------------------------------------------

// Every value of the state a run may change, by a name that says where it lives.
using state_map = std::vector<std::pair<std::string, std::string>>;

state_map state_of(const battele& bt) {
  state_map out;
  for (const auto& c : bt.chara_data_list) {
    const std::string who = "side " + std::to_string(c->zinei) + " " + c->name + " ";
    out.emplace_back(who + "hp", std::to_string(c->status.hp));
    out.emplace_back(who + "darkness", std::to_string(c->status.yami_suti));
    out.emplace_back(who + "distance", std::to_string(c->status.kyori));
    out.emplace_back(who + "statuses", or_dash(battele_zyoutai::GET_zyoutai_data_str(*c, 0)));
    for (std::size_t f = 0; f < c->folder.size(); ++f) {
      if (!c->folder[f].card_data_list) continue;
      const auto& slots = *c->folder[f].card_data_list;
      for (std::size_t k = 0; k < slots.size(); ++k) {
        const auto& s = slots[k];
        out.emplace_back(who + "folder " + std::to_string(f) + " slot " + std::to_string(k),
                         card_name(s.card_OOMOTO_DB_id) + " count " + std::to_string(s.card_maisu) +
                             (s.card_break_flag == 1 ? " broken" : "") +
                             (s.yami_card_flag == 1 ? " dark" : ""));
      }
    }
  }
  for (const auto& [name, value] : bt.now_trun_hensu_dic)
    out.emplace_back("turn variable " + name, value);
  for (const auto& [name, value] : bt.battele_hensu_dic)
    out.emplace_back("battle variable " + name, value);
  return out;
}

// The lines "change" for every value that differs or is new, in the order of after.
void print_changes(const state_map& before, const state_map& after) {
  for (const auto& [name, value] : after) {
    const auto was =
        std::find_if(before.begin(), before.end(), [&](const auto& p) { return p.first == name; });
    if (was == before.end()) {
      std::printf("change\t%s\t- -> %s\n", name.c_str(), value.c_str());
    } else if (was->second != value) {
      std::printf("change\t%s\t%s -> %s\n", name.c_str(), was->second.c_str(), value.c_str());
    }
  }
}

int run_command(const Options& o) {
  if (o.args.size() != 1 || !o.side || (*o.side != 0 && *o.side != 1) || o.card.empty() || o.step ||
      o.steps || !o.klass.empty() || !o.vs.empty() || !o.vs_card.empty() || !o.title.empty() ||
      !o.statuses.empty()) {
    return usage();
  }
  const std::string& entry = o.args[0];
  if (!DB_tuika::sentou_syori_dic.contains(entry)) {
    if (!platform::is_file(entry)) throw Unknown("no battle action or file " + entry);
    // A script file runs as an entry of its own, normalised and set-expanded as the build does.
    std::string script = platform::read_text(entry);
    DB_tuika::syori_naiyou_hosei_str(script);
    DB_tuika::sentou_syori_dic[entry].main_syori = DB_tuika::sentou_syori_SET_yobidasi(script);
  }
  const int id = card_id(o.card);
  const int side = *o.side;

  // A fresh battle after the turn's set-up, the card on the side's step 0.
  battele bt;
  bt.ran_seed_data.emplace(o.seed.value_or(0));
  bt.syoki_chara.chara_make(0, "魔族");
  bt.syoki_chara.chara_make(1, "剣士");
  for (const auto& c : bt.chara_data_list) b_c::skill_KEISAn(*c);
  battele_step_syori step;
  step.bt = &bt;
  step.step_syoki_settei();
  chara& own = *bt.get_chara(side);
  place(own, id, 0);
  // The card runs of the side: the combatant's variables under the card's defaults and
  // overrides; the other side plays no card.
  step.card_id_list = {-1, -1};
  step.card_id_list[static_cast<std::size_t>(side)] = id;
  step.card_hensu_dic_list = {sub::str_dic{}, sub::str_dic{}};
  sub::str_dic& card_vars = step.card_hensu_dic_list[static_cast<std::size_t>(side)];
  card_vars = b_c::chara_data_hensu_DIC(&own);
  b_c::hensu_dic_setting(card_vars, DB_tuika::card_db_dic.find(id)->kihon_hensu, 0);
  b_c::hensu_dic_setting(card_vars, DB_tuika::card_db_dic.find(id)->uwagaki_hensu, 1);
  sub::str_dic extra;
  for (const auto& [name, value] : o.vars) extra[name] = value;

  std::printf("entry\t%s\tside %d\tcard %s\tseed %d\n", entry.c_str(), side, o.card.c_str(),
              o.seed.value_or(0));
  sub::str_dic start_vars;
  battele_syori_kouka::hooks.tikan_kekka = [&](const battele_syori_kouka& k,
                                               const std::string& text) {
    start_vars = k.hensu_dic;
    for (const auto& [name, value] : k.hensu_dic) {
      std::printf("variable\t%s\t%s\n", name.c_str(), value.c_str());
    }
    std::printf("script\t%s\n", text.c_str());
  };
  battele_syori_kouka::hooks.zikkou =
      [](int r, std::size_t i, const cls::battele_syori_NAIYOU::ONE_syori& c, bool skipped) {
        std::printf("command\t%d\t%zu\t%s\t%s%s\n", r, i, c.titile.c_str(), c.moto_str.c_str(),
                    skipped ? "\tskipped" : "");
      };
  battele_syori_kouka::hooks.owari = [&](const battele_syori_kouka& k) {
    std::printf("executed\t%d\n", k.zikkou_su);
    for (const auto& [name, value] : k.hensu_dic) {
      const std::string* was = start_vars.find(name);
      if (!was) {
        std::printf("change\trun variable %s\t- -> %s\n", name.c_str(), value.c_str());
      } else if (*was != value) {
        std::printf("change\trun variable %s\t%s -> %s\n", name.c_str(), was->c_str(),
                    value.c_str());
      }
    }
  };
  // Error lines of the engine log (the cap on executed commands, for one) are part of the run.
  platform::log().set_sink([](platform::LogLevel level, std::string_view line) {
    if (level == platform::LogLevel::error) {
      std::printf("error\t%.*s\n", static_cast<int>(line.size()), line.data());
    }
  });

  const state_map before = state_of(bt);
  platform::Task<void> task = step.sentou_syori_zikkou(side, entry, extra);
  task.get();
  for (const std::string& line : bt.pt_bunki->ensyutu_log) std::printf("log\t%s\n", line.c_str());
  print_changes(before, state_of(bt));
  return 0;
}

//---------------------------------------------------------------------------------------------
// [SECTION] log
//---------------------------------------------------------------------------------------------

bool is_wait(const std::string& title) {
  return title == "ウェイト" || title == "完全ウェイト" || title == "任意ウェイト";
}

int log_command(const Options& o) {
  if (o.args.size() != 1 || o.step || o.seed || o.steps || !o.klass.empty() || !o.vs.empty() ||
      !o.vs_card.empty() || !o.title.empty() || !o.statuses.empty()) {
    return usage();
  }
  if (!platform::is_file(o.args[0])) throw Unknown("no log file " + o.args[0]);
  std::vector<std::string> lines;
  std::string text = platform::read_text(o.args[0]);
  str::kaigyou(text);
  for (std::string& line : str::hairetu(text, "\n", 0, 0)) {
    if (!line.empty()) lines.push_back(std::move(line));
  }
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const cls::battele::ensyutu_data one(lines[i]);
    std::printf("command\t%zu\t%s\n", i, one.title.c_str());
    for (const auto& [key, value] : one.data_dic) {
      if (!key.empty()) std::printf("\t%s\t%s\n", key.c_str(), value.c_str());
    }
  }

  // The log on an executor of a battle without pictures, frame by frame on the fixed clock.
  platform::ScopedRuntime scoped;
  platform::Runtime& rt = scoped.get();
  g::main_mono = &rt.host();
  g::flame_time = platform::Clock::headless_frame_time;  // every frame lasts 1/30 s
  battele bt;
  auto zikkou = std::make_shared<battele_print_logzikkou_bunki>();
  zikkou->pt = bt.pt.get();
  zikkou->set_log(lines);
  platform::Task<void> run = zikkou->main();
  std::size_t reported = 0;
  auto report = [&] {
    const std::size_t done =
        std::min(lines.size(), static_cast<std::size_t>(std::max(0, zikkou->now_ensyutu_iti)));
    for (; reported < done; ++reported) {
      const cls::battele::ensyutu_data one(lines[reported]);
      if (is_wait(one.title)) {
        std::printf("wait\t%zu\t%s\tends in frame %llu\n", reported, one.title.c_str(),
                    static_cast<unsigned long long>(rt.scheduler.frame()));
      }
    }
  };
  constexpr int kFrameLimit = 30 * 60 * 10;  // ten minutes of battle time
  report();
  for (int frame = 0; zikkou->move_END_flag == 0 && frame < kFrameLimit; ++frame) {
    rt.step();
    report();
  }
  if (zikkou->move_END_flag == 0) {
    std::printf("unfinished after %d frames\n", kFrameLimit);
    return 1;
  }
  std::printf("finished\tframe %llu\n", static_cast<unsigned long long>(rt.scheduler.frame()));
  return 0;
}


//---------------------------------------------------------------------------------------------
// [SECTION] step
//---------------------------------------------------------------------------------------------

// "F:S" (folder and slot of the side's combatant), or none for "-" (the enemy's choice).
std::optional<std::pair<int, int>> folder_slot(const std::string& text) {
  if (text == "-") return std::nullopt;
  const std::size_t colon = text.find(':');
  if (colon == std::string::npos) throw std::invalid_argument("bad card place " + text);
  const std::optional<int> f = number(text.substr(0, colon));
  const std::optional<int> k = number(text.substr(colon + 1));
  if (!f || !k) throw std::invalid_argument("bad card place " + text);
  return std::pair{*f, *k};
}

int step_command(const Options& o) {
  if (o.args.size() != 2 || !o.seed || o.cards.size() != 2 || o.steps || !o.klass.empty() ||
      !o.vs.empty() || !o.vs_card.empty() || !o.statuses.empty() || o.side || !o.card.empty()) {
    return usage();
  }
  std::optional<std::pair<int, int>> places[2];
  try {
    places[0] = folder_slot(o.cards[0]);
    places[1] = folder_slot(o.cards[1]);
  } catch (const std::invalid_argument&) {
    return usage();
  }
  require_class(o.args[0]);
  require_class(o.args[1]);
  // The seen-card record is written to the tool's own data folder, under a key of its own.
  platform::Block16 key{};
  for (std::size_t i = 0; i < key.size(); ++i) key[i] = static_cast<std::uint8_t>(0x40 + i);
  file_cont::rijndael_g.emplace(key, key);

  const std::string data_folder = platform::runtime().data_folder;
  platform::ScopedRuntime scoped;
  platform::Runtime& rt = scoped.get();
  rt.data_folder = data_folder;
  platform::log().set_sink([](platform::LogLevel, std::string_view) {});  // stdout is the tool's
  g::main_mono = &rt.host();
  g::flame_time = platform::Clock::headless_frame_time;
  battele bt;
  bt.ran_seed_data.emplace(*o.seed);
  bt.syoki_chara.chara_make(0, o.args[0]);
  bt.syoki_chara.chara_make(1, o.args[1]);
  for (const auto& c : bt.chara_data_list) b_c::skill_KEISAn(*c);
  const int step_su = bt.step_su;
  const int step_iti = o.step.value_or(0);
  if (step_iti < 0 || step_iti >= step_su) return usage();
  battele_step_syori set_up;
  set_up.bt = &bt;
  set_up.step_syoki_settei();
  for (int side : {0, 1}) {
    chara& c = *bt.get_chara(side);
    if (places[side]) {
      const auto [f, k] = *places[side];
      if (f < 0 || static_cast<std::size_t>(f) >= c.folder.size() || !c.folder[f].card_data_list ||
          k < 0 || static_cast<std::size_t>(k) >= c.folder[f].card_data_list->size()) {
        throw Unknown("no slot " + o.cards[side] + " on side " + std::to_string(side));
      }
      c.step_card[step_iti] = {f, k, 0};
      continue;
    }
    battele_ai ai;
    ai.bt = &bt;
    ai.AImain_chara_data = bt.get_chara(side);
    ai.aite_chara_data = bt.get_chara(side == 0 ? 1 : 0);
    ai.zettai_yuusen();
    ai.main_da1sentaku();
    ai.main_da2kaime_sentaku();
    ai.main_last_sentaku();
  }
  battele_step_syori::yokowake_card_list = {{}, {}};
  battele_step_syori::hooks.zikkou = [](int side, const std::string& name,
                                        const sub::str_dic* extra) {
    std::string text;
    if (extra) {
      for (const auto& [k, v] : *extra) text += (text.empty() ? "" : " ") + k + "=" + v;
    }
    std::printf("run\tside %d\t%s\t%s\n", side, or_dash(name).c_str(), or_dash(text).c_str());
  };

  std::printf("seed\t%d\tstep\t%d\n", *o.seed, step_iti);
  battele_step_syori step;
  step.bt = &bt;
  step.step_iti = step_iti;
  platform::Task<void> run = step.main();
  // The decision is made before the first frame.
  for (int side : {0, 1}) {
    if (static_cast<std::size_t>(side) >= step.card_id_list.size()) break;
    const auto& entry = bt.get_chara(side)->step_card[step_iti];
    const std::string what = "card side " + std::to_string(side) + "\t" +
                             card_name(step.card_id_list[side]) + "\t" +
                             std::to_string(entry.folder_iti) + ":" +
                             std::to_string(entry.card_iti) + "\tpower";
    print_result(what.c_str(), step.card_iryoku_list[side]);
  }
  std::printf("winner\t%d\tloser\t%d\tadvantage\t%d\tdistance type\t%d\n", step.syouri_zinei,
              step.maketa_zinei, step.advantegi_zinei, step.kyori_type);
  constexpr int kFrameLimit = 30 * 60 * 10;  // ten minutes of battle time
  int frame = 0;
  for (; !run.done() && frame < kFrameLimit; ++frame) rt.step();
  if (!run.done()) {
    std::printf("unfinished after %d frames\n", kFrameLimit);
    return 1;
  }
  run.get();
  for (int i = 0; i < 60; ++i) rt.step();  // the launched discards end
  std::printf("finished\tframe %d\tbattle winner\t%d\n", frame, bt.syouri_zinei);
  for (const auto& [turn, lines] : bt.battele_ensyutu_log) {
    for (const std::string& line : lines) std::printf("log\t%s\n", line.c_str());
  }
  for (int side : {0, 1}) {
    const chara& c = *bt.get_chara(side);
    std::printf("side %d\t%s\thp %d\tdarkness %d\tdistance %d\tstatuses %s\n", side,
                c.name.c_str(), c.status.hp, c.status.yami_suti, c.status.kyori,
                or_dash(battele_zyoutai::GET_zyoutai_data_str(c, 0)).c_str());
  }
  battele_step_syori::hooks = {};
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return usage();
  const std::string command = argv[1];
  Options o;
  const std::string build = platform::executable_folder() + "/../..";
  game_settings::resources_folder = build + "/app/resources";
  game_settings::assets_folder = build + "/app/StreamingAssets";
  for (int i = 2; i < argc; ++i) {
    const std::string arg = argv[i];
    if (!arg.starts_with("--")) {
      o.args.push_back(arg);
      continue;
    }
    if (arg == "--cards") {
      if (i + 2 >= argc) return usage();
      o.cards = {argv[i + 1], argv[i + 2]};
      i += 2;
      continue;
    }
    if (i + 1 >= argc) return usage();
    const std::string value = argv[++i];
    if (arg == "--resources") {
      game_settings::resources_folder = value;
    } else if (arg == "--class") {
      o.klass = value;
    } else if (arg == "--vs") {
      o.vs = value;
    } else if (arg == "--vs-card") {
      o.vs_card = value;
    } else if (arg == "--title") {
      o.title = value;
    } else if (arg == "--status") {
      o.statuses.push_back(value);
    } else if (arg == "--card") {
      o.card = value;
    } else if (arg == "--var") {
      const std::size_t eq = value.find('=');
      if (eq == std::string::npos || eq == 0) return usage();
      o.vars.emplace_back(value.substr(0, eq), value.substr(eq + 1));
    } else if (arg == "--step" || arg == "--seed" || arg == "--steps" || arg == "--side") {
      std::optional<int> n = number(value);
      if (!n) return usage();
      (arg == "--step"   ? o.step
       : arg == "--seed" ? o.seed
       : arg == "--side" ? o.side
                         : o.steps) = n;
    } else {
      return usage();
    }
  }
  if (command != "chara" && command != "power" && command != "turn" && command != "compile" &&
      command != "log" && command != "run" && command != "step") {
    return usage();
  }
  // Only the tool's own output reaches standard output; the engine log is not needed.
  platform::log().set_sink([](platform::LogLevel, std::string_view) {});
  try {
    DataFolder folder;
    // The effect scripts compile with the rules' compiler (the build's check, and compile).
    DB_tuika::hooks.syori_kouka_data_get = battele_syori::syori_kouka_data_get;
    load_tables(folder);
    if (command == "chara") return chara_command(o);
    if (command == "power") return power_command(o);
    if (command == "compile") return compile_command(o);
    if (command == "log") return log_command(o);
    if (command == "run") return run_command(o);
    if (command == "step") return step_command(o);
    return turn_command(o);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "battlecalc: %s\n", e.what());
    return 1;
  }
}
