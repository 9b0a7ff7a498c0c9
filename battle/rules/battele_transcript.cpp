/*
 * Records a battle as tab-separated text lines, reading the battle state without changing it.
 * Draws are found by comparison: before_draw stores the card counts, and turn, called after the
 * draw, lists what grew. Between step_start and step_end the object sits in the static script hook
 * of battele_step_syori, so each script run is noted as it happens. The head of a step is held
 * back until its first run or its end. owari closes the record with the battle's staging log and
 * result.
 */
#include "battle/rules/battele_transcript.hpp"

#include <utility>

#include "battle/rules/b_c_rules.hpp"
#include "battle/rules/battele.hpp"
#include "battle/rules/battele_step_syori.hpp"
#include "battle/rules/battele_zyoutai.hpp"
#include "data/db.hpp"

namespace grotto {
namespace {

using chara = cls::battele::chara;

// The first combatant of a side stands for the whole side. The side must exist and have a member,
// as neither is checked.
const chara& lead(const battele& bt, int zinei) {
  return *bt.get_chara(bt.zinei_chara_list.find(zinei)->front());
}

std::string n(int v) { return std::to_string(v); }

// An empty field becomes "-" so that each column of a line has visible content.
std::string or_dash(const std::string& text) { return text.empty() ? "-" : text; }

// 1, 0, 2 gives "1 0 2"; an empty list gives "-".
std::string join(const std::vector<int>& values) {
  std::string out;
  for (int v : values) out += (out.empty() ? "" : " ") + n(v);
  return or_dash(out);
}

// Both a negative id and a card without a name show as "-".
std::string card_name(int card_id) {
  return card_id < 0 ? "-" : or_dash(db::data("カード", card_id, "名義"));
}

// A null dictionary and an empty one read the same, "-"; two entries give a form such as "a=1
// b=2".
std::string extras(const sub::str_dic* extra) {
  std::string text;
  if (extra) {
    for (const auto& [k, v] : *extra) text += (text.empty() ? "" : " ") + k + "=" + v;
  }
  return or_dash(text);
}

// The card a step entry names ("-" for an empty step or a slot past the lists).
std::string entry_card(const chara& c, const chara::step_card_data& s) {
  if (s.folder_iti < 0 || static_cast<std::size_t>(s.folder_iti) >= c.folder.size()) return "-";
  const auto& cards = c.folder[static_cast<std::size_t>(s.folder_iti)].card_data_list;
  if (!cards || s.card_iti < 0 || static_cast<std::size_t>(s.card_iti) >= cards->size()) return "-";
  // A found card fills two columns, its name and "folder:slot" counted from 0, while the early
  // returns fill just one with "-".
  return card_name((*cards)[static_cast<std::size_t>(s.card_iti)].card_OOMOTO_DB_id) + "\t" +
         n(s.folder_iti) + ":" + n(s.card_iti);
}

std::string power_text(const b_c::iryoku_keisan_kekka& k) {
  std::string text = "power " + n(k.iryoku) + "\tbase " + n(k.kihon_iryoku);
  const std::string column = db::get_hyouzimei(b_c::hosei_setumei_db, "表示名");
  // A correction without a type has no row to look up and is named "-". The plus sign is added by
  // hand because a negative number brings its own: 5 shows as "+5", -3 as "-3".
  for (const auto& h : k.henkou_list) {
    const std::string name = h.type >= 0 ? db::data(b_c::hosei_setumei_db, h.type, column) : "-";
    text += "\t" + std::string(h.hosei > 0 ? "+" : "") + n(h.hosei) + " " + name;
  }
  return text;
}

}  // namespace

battele_transcript::battele_transcript(std::function<void(const std::string&)> out)
    : out_(std::move(out)) {}

// The installed hook holds a pointer to this object, so it has to be taken out before the object
// is gone.
battele_transcript::~battele_transcript() { unwatch(); }

void battele_transcript::set_up(const battele& bt) {
  // A battle without seed data is noted with seed -1.
  line("battle\tseed " + n(bt.ran_seed_data ? bt.ran_seed_data->seed : -1) + "\ttitle " +
       or_dash(bt.battele_titile) + "\tsteps " + n(bt.step_su));
  for (int zinei : {0, 1}) {
    const chara& c = lead(bt, zinei);
    std::string folders;
    for (const auto& f : c.folder)
      folders += (folders.empty() ? "" : ",") + db::data("フォルダ", f.floder_ID, "名義");
    line("side " + n(zinei) + "\t" + or_dash(db::data_print_testMEIGI("クラス", c.status.class_id)) +
         "\t" + or_dash(c.name) + "\thp " + n(c.status.hp) + "\tdarkness " +
         n(c.status.yami_suti) + (c.status.yami_flag == 1 ? " dark by nature" : "") +
         "\tfolders " + or_dash(folders));
  }
}

void battele_transcript::before_draw(const battele& bt) {
  // Starts afresh with one entry per side, so counts of an earlier turn cannot leak into the
  // comparison.
  counts_.assign(2, {});
  for (int zinei : {0, 1}) {
    for (const auto& f : lead(bt, zinei).folder) {
      std::vector<int> slots;
      if (f.card_data_list)
        for (const auto& s : *f.card_data_list) slots.push_back(s.card_maisu);
      // A folder without a card list still adds an empty entry, which keeps the folder positions
      // in line with those that turn looks up.
      counts_[static_cast<std::size_t>(zinei)].push_back(std::move(slots));
    }
  }
}

void battele_transcript::turn(const battele& bt) {
  line("turn " + n(bt.now_turn) + "\tsteps " + n(bt.step_su));
  for (int zinei : {0, 1}) {
    const chara& c = lead(bt, zinei);
    // These step numbers count from 0, whereas rows and the step head print them from 1.
    std::vector<int> hidden;
    for (std::size_t i = 0; i < c.step_card.size(); ++i)
      if (c.step_card[i].hyouzi_NO_FLAG == 1) hidden.push_back(static_cast<int>(i));
    line("side " + n(zinei) + "\tmodifiers " + join(c.step_kihon_hosei) + "\thidden steps " +
         join(hidden));
  }
  for (int zinei : {0, 1}) {
    const chara& c = lead(bt, zinei);
    // If before_draw has not run, the comparison starts from nothing and each card with a count
    // above 0 is listed as drawn.
    const auto& before = counts_.size() > static_cast<std::size_t>(zinei)
                             ? counts_[static_cast<std::size_t>(zinei)]
                             : std::vector<std::vector<int>>{};
    for (std::size_t f = 0; f < c.folder.size(); ++f) {
      if (!c.folder[f].card_data_list) continue;
      const auto& cards = *c.folder[f].card_data_list;
      for (std::size_t k = 0; k < cards.size(); ++k) {
        const int was = f < before.size() && k < before[f].size() ? before[f][k] : 0;
        // Only growth is reported, with the new total and not the difference: from 1 to 3 prints
        // "count 3". A slot unknown before counts as 0.
        if (cards[k].card_maisu > was) {
          line("draw\tside " + n(zinei) + "\t" + card_name(cards[k].card_OOMOTO_DB_id) + "\t" +
               n(static_cast<int>(f)) + ":" + n(static_cast<int>(k)) + "\tcount " +
               n(cards[k].card_maisu));
        }
      }
    }
  }
}

void battele_transcript::rows(const battele& bt) {
  for (int zinei : {0, 1}) {
    const chara& c = lead(bt, zinei);
    for (std::size_t i = 0; i < c.step_card.size(); ++i) {
      line("row\tside " + n(zinei) + "\tstep " + n(static_cast<int>(i) + 1) + "\t" +
           entry_card(c, c.step_card[i]) + (c.step_card[i].hyouzi_NO_FLAG == 1 ? "\thidden" : ""));
    }
  }
}

void battele_transcript::run(int zinei, const std::string& entry, const sub::str_dic* extra) {
  line("run\tside " + n(zinei) + "\t" + or_dash(entry) + "\t" + extras(extra));
}

void battele_transcript::step_start(const battele& bt, const battele_step_syori& step) {
  // Any hook still installed from an earlier step goes first. Otherwise it would be saved as the
  // earlier hook, and calling it would lead back to itself without end.
  unwatch();
  // Only the addresses are kept, so battle and step must stay alive until step_end or unwatch
  // clears them.
  step_bt_ = &bt;
  step_ = &step;
  head_done_ = false;
  watching_ = true;
  earlier_hook_ = battele_step_syori::hooks.zikkou;
  battele_step_syori::hooks.zikkou = [this](int zinei, const std::string& name,
                                            const sub::str_dic* extra) {
    // A hook that was there before still gets each call, ahead of the transcript's own lines.
    // step_head then makes sure that the step's head stands above its first run.
    if (earlier_hook_) earlier_hook_(zinei, name, extra);
    step_head();
    run(zinei, name, extra);
  };
}

// Prints once a step. Waiting for the first run or the step's end lets it read cards, powers and
// decision as they stand in the step object by then.
void battele_transcript::step_head() {
  if (head_done_ || !step_ || !step_bt_) return;
  head_done_ = true;
  const battele_step_syori& s = *step_;
  line("step " + n(s.step_iti + 1) + "\tturn " + n(step_bt_->now_turn));
  for (int zinei : {0, 1}) {
    const std::size_t z = static_cast<std::size_t>(zinei);
    // A side without a card or power entry in this step gets no card line.
    if (z >= s.card_id_list.size() || z >= s.card_iryoku_list.size()) continue;
    const chara& c = lead(*step_bt_, zinei);
    std::string place = "-";
    if (static_cast<std::size_t>(s.step_iti) < c.step_card.size()) {
      const auto& e = c.step_card[static_cast<std::size_t>(s.step_iti)];
      place = n(e.folder_iti) + ":" + n(e.card_iti);
    }
    line("card\tside " + n(zinei) + "\t" + card_name(s.card_id_list[z]) + "\t" + place + "\t" +
         power_text(s.card_iryoku_list[z]));
  }
  // The winner breaks the advantage when its card voids the advantage's distance.
  bool broken = false;
  // Needs both a winner and a side with the advantage; what counts is that "アドブレイク" is present in
  // the winner's step variables, not its value.
  if (s.syouri_zinei >= 0 && s.advantegi_zinei >= 0) {
    const chara& w = lead(*step_bt_, s.syouri_zinei);
    broken = w.one_step_status.step_hensu_dic.find("アドブレイク") != nullptr;
  }
  line("decision\twinner " + n(s.syouri_zinei) + "\tloser " + n(s.maketa_zinei) +
       "\tadvantage " + n(s.advantegi_zinei) + (broken ? " broken" : "") + "\tdistance type " +
       n(s.kyori_type));
}

void battele_transcript::step_end(const battele& bt, const battele_step_syori& step) {
  // A step in which no script ran gets its head here. It has to come before unwatch, which clears
  // the pointers that the head is printed from.
  if (step_ == &step) step_head();
  unwatch();
  for (int zinei : {0, 1}) {
    const chara& c = lead(bt, zinei);
    line("state\tside " + n(zinei) + "\thp " + n(c.status.hp) + "\tdarkness " +
         n(c.status.yami_suti) + "\tdistance " + n(c.status.kyori) + "\tstatuses " +
         or_dash(battele_zyoutai::GET_zyoutai_data_str(c, 0)));
  }
}

void battele_transcript::unwatch() {
  // Makes repeated calls harmless: without an installed hook there is nothing to put back, and the
  // current one must not be overwritten with an empty function.
  if (!watching_) return;
  battele_step_syori::hooks.zikkou = std::move(earlier_hook_);
  // A moved-from function has no specified content, so it is emptied explicitly.
  earlier_hook_ = nullptr;
  watching_ = false;
  step_ = nullptr;
  step_bt_ = nullptr;
}

void battele_transcript::owari(const battele& bt) {
  unwatch();
  // The staging log is written out in one block at the end, each line with its turn, and not among
  // the steps that produced it.
  for (const auto& [turn, lines] : bt.battele_ensyutu_log) {
    for (const std::string& l : lines) line("log\tturn " + n(turn) + "\t" + l);
  }
  std::string last = "end\twinner " + n(bt.syouri_zinei) + "\tturns " + n(bt.now_turn) +
                     "\tdark finish " + n(bt.yami_finisi);
  if (bt.turn_limit_end == 1) last += "\tundecided after " + n(bt.turn_limit) + " turns";
  line(last);
}

}  // namespace grotto
