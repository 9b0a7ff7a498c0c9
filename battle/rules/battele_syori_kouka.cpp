/*
 * Turns one effect script into state changes and log entries. The text is substituted until it
 * settles, then compiled, and a loop offers each command to seigyo, then ensyutu, then the special
 * branches, until one takes it. Jumps only move the loop index, so the target list, the loop
 * counters and the stack of open target loops in syori_data must stay in step with that index.
 * hensu_dic ties the commands together: some write it, and IF as well as commands that still hold
 * a reference read it later. Variables must be set before main, which substitutes them first.
 */
#include "battle/rules/battele_syori_kouka.hpp"

#include <algorithm>
#include <cstdint>
#include <set>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "battle/rules/b_c_rules.hpp"
#include "battle/rules/battele.hpp"
#include "battle/rules/battele_print_bunki.hpp"
#include "battle/rules/battele_print_logzikkou_bunki.hpp"
#include "battle/rules/battele_syori.hpp"
#include "battle/rules/battele_syori_damegi.hpp"
#include "battle/rules/battele_syori_if.hpp"
#include "battle/rules/battele_syori_kouka_bunki_kobetu.hpp"
#include "battle/rules/battele_syori_kouka_hikisu.hpp"
#include "core/d.hpp"
#include "core/str.hpp"
#include "derived_tables/DB_tuika.hpp"
#include "platform/runtime/log.hpp"
#include "platform/text/number_format.hpp"

namespace grotto {

namespace {

using ONE_syori = cls::battele_syori_NAIYOU::ONE_syori;
using namespace kouka_hikisu;

// Callers test this before they build a log text, so a normal run skips the string work.
bool debug_on() {
  return d::debag_flag == 1;
}

// The control-flow, target and variable commands.
enum class seigyo_type {
  IF,
  ELSE,
  GOTO,
  label,  // "GOTOEND", "FOR", "FOR終了": labels and block openers
  owari,
  FOR_hensu,
  FOR_end_hantei,
  FOR_taisyou_copy,
  FOR_taisyou_end_hantei,
  FOR_taisyou_copy_del,
  taisyou_end,
  taisyou,
  hensu,
  battele_hensu,
  trun_hensu,
  mozi,
  damegi_keisan,
  debug,
};

// Built on the first call and kept. The string_view keys point at literals, which live as long as
// the program, and a title can be looked up without making a new string.
const std::unordered_map<std::string_view, seigyo_type>& seigyo_table() {
  static const std::unordered_map<std::string_view, seigyo_type> table = {
      {"IF", seigyo_type::IF},
      {"｝ELSE｛", seigyo_type::ELSE},
      {"GOTO", seigyo_type::GOTO},
      {"GOTOEND", seigyo_type::label},
      {"FOR", seigyo_type::label},
      {"FOR終了", seigyo_type::label},
      {"処理終了", seigyo_type::owari},
      {"FOR変数", seigyo_type::FOR_hensu},
      {"FOR終了判定", seigyo_type::FOR_end_hantei},
      {"FOR対象リストコピー", seigyo_type::FOR_taisyou_copy},
      {"FOR対象終了判定", seigyo_type::FOR_taisyou_end_hantei},
      {"FOR対象リストコピー削除", seigyo_type::FOR_taisyou_copy_del},
      {"対象終了", seigyo_type::taisyou_end},
      {"対象", seigyo_type::taisyou},
      {"変数", seigyo_type::hensu},
      {"バトル変数", seigyo_type::battele_hensu},
      {"ターン変数", seigyo_type::trun_hensu},
      {"文字列", seigyo_type::mozi},
      {"ダメージ計算", seigyo_type::damegi_keisan},
      {"デバッグ", seigyo_type::debug},
      {"デバック", seigyo_type::debug},
  };
  return table;
}

// The parts of naiyou after the first, separated by "＆": a part holding "加算" adds the number
// after it, any other part sets the value to its number. Sums saturate at the int range.
int hensu_keisan(int v, std::string_view naiyou) {
  // The text before the first "＆" is ignored, so without a "＆" v comes back unchanged. Parts apply
  // from left to right: with v = 10, "x＆加算5＆3" first gives 15, then 3.
  std::size_t at = naiyou.find("＆");
  while (at != std::string_view::npos) {
    // "＆" takes three bytes in UTF-8, so the part starts three bytes further on.
    const std::size_t begin = at + 3;
    at = naiyou.find("＆", begin);
    const std::string part(naiyou.substr(begin, at == std::string_view::npos ? at : at - begin));
    if (has(part, "加算")) {
      // Added in 64 bits because an int overflow would be undefined; 2147483647 plus 1 stays at
      // 2147483647.
      const std::int64_t sum =
          static_cast<std::int64_t>(v) + str::str_int(std::string(after(part, "加算")));
      v = static_cast<int>(std::clamp<std::int64_t>(sum, INT32_MIN, INT32_MAX));
    } else {
      v = str::str_int(part);
    }
  }
  return v;
}

void hensu_syori(sub::str_dic& dic, const ONE_syori& c) {
  std::string& value = dic[c.sub_titile];  // created as empty text when missing
  value = platform::number_text(hensu_keisan(str::str_int(value), c.naiyou));
}

}  // namespace

void battele_syori_kouka::tikan_nokori(const sub::str_dic& hensu, const std::string& text,
                                       const std::string& kaki) {
  static const std::string mark = "＃";
  static const std::string call = "＄予備＠";
  const std::string_view all = text;
  // Holds views into text, not copies, which is fine as long as text is unchanged during this
  // call.
  std::set<std::string_view> told;
  auto tell = [&](std::string_view name) {
    if (!hensu.find(std::string(name)) || !told.insert(name).second) return;
    battele_syori::syori_ayamari(
        kaki, "変数の参照が置き換わりません（自分を参照しています）：" + std::string(name));
  };
  // Every second piece between "＃" is a name, as the substitution reads them.
  if (has(text, "＃")) {
    // name flips at each mark: in "a＃b＃c＃d" only b is looked up. The piece after the last mark is
    // never checked, as no mark closes it.
    std::size_t begin = 0;
    bool name = false;
    for (std::size_t at; (at = text.find(mark, begin)) != std::string::npos;
         begin = at + mark.size(), name = !name) {
      if (name) tell(all.substr(begin, at - begin));
    }
  }
  // A spare call names the text up to the next "＄".
  for (std::size_t at = text.find(call); at != std::string::npos; at = text.find(call, at + 1)) {
    // Without a closing "＄" the name runs to the end of the text.
    const std::size_t start = at + call.size();
    const std::size_t end = text.find("＄", start);
    tell(all.substr(start, end == std::string::npos ? std::string::npos : end - start));
  }
}

battele& battele_syori_kouka::bt() const {
  return *bt_syori->bt;
}

// The copy discards whatever the dictionary held, so hensu_dic_adding has to come after this call.
// With A=1 from the caller, a default A=5 leaves 1, while an overriding A=9 gives 9.
void battele_syori_kouka::hensu_dic_setting(const sub::str_dic& uke_hensu_DIC,
                                            const std::string& sentouSYORI_DB_meigi) {
  hensu_dic = uke_hensu_DIC;
  if (const auto* entry = DB_tuika::sentou_syori_dic.find(sentouSYORI_DB_meigi)) {
    b_c::hensu_dic_setting(hensu_dic, entry->kihon_hensu, 0);
    b_c::hensu_dic_setting(hensu_dic, entry->uwagaki_hensu, 1);
  }
}

void battele_syori_kouka::hensu_dic_adding(const sub::str_dic* add_hensu_DIC) {
  if (!add_hensu_DIC) return;
  for (const auto& [name, value] : *add_hensu_DIC) hensu_dic[name] = value;
}

std::string battele_syori_kouka::tikan_kurikaesi(const sub::str_dic& hensu, std::string text,
                                                 int max_passes) {
  // A value can itself contain a reference, so one pass may bring in new ones. The limit stops a
  // variable that names itself and grows with every pass; one that reproduces itself exactly ends
  // at the comparison below.
  for (int pass = 0; pass < max_passes; ++pass) {
    // Without a reference or a spare call a pass changes nothing (the debug run still lists it).
    if (!debug_on() && !has(text, "＃") && !has(text, "＄予備＠")) break;
    std::string next =
        battele_syori::syori_str_tikan(hensu, battele_syori::syori_str_yobi_yobidasi(hensu, text));
    if (debug_on()) d::b("＃ちかんけっか：" + next);
    if (next == text) break;
    text = std::move(next);
  }
  return text;
}

// The combatant's own side wins over the recorded one, which serves only while no combatant is
// set.
int battele_syori_kouka::aite_iti(const cls::battele_syori_data& data) const {
  const int zinei = data.main_chara_data ? data.main_chara_data->zinei : data.zinei;
  return zinei == 1 ? 0 : 1;
}

// Inside a target loop the list is normally empty and the loop's element counts: a saved list {1,
// 0} with the counter at 1 gives position 0. A target chosen in the loop body fills the list and
// hides that element until the list is cleared. A missing counter reads as 0.
int battele_syori_kouka::taisyou_iti(const cls::battele_syori_data& data) const {
  if (!data.taisyou_list.empty()) return data.taisyou_list.front();
  if (!data.FOR_roop_hensu_list.empty()) {
    const std::string& V = data.FOR_roop_hensu_list.back();
    const int* counter = data.FOR_hensu_dic.find(V);
    const std::vector<int>* hozon = data.taisyou_list_hozon_dic.find(V);
    const int i = counter ? *counter : 0;
    if (hozon && i >= 0 && static_cast<std::size_t>(i) < hozon->size()) {
      const int iti = (*hozon)[static_cast<std::size_t>(i)];
      if (debug_on())
        d::b("対象位置:" + std::to_string(iti) + "(ループ" + std::to_string(i) + ") ");
      return iti;
    }
    // A counter outside its saved list (a jump back into a finished loop): the own position.
    if (debug_on()) d::b("対象位置：ループ" + V + "の保存リストの外(" + std::to_string(i) + ")");
  }
  return data.zibun_sentou_iti;
}

// The run's own list goes along; the target kind "拘束" later uses that list as its targets.
void battele_syori_kouka::kousoku(int sentou_iti) {
  battele_print_logzikkou_bunki::kousoku_sentou_iti_TOuroku(bt().pt_bunki->ensyutu_log,
                                                            kousoku_sentou_iti_list, sentou_iti);
}

// The loop in main still adds one afterwards, so a label at index 7 continues with command 8. An
// unknown name leaves the index alone and the run goes on with the next command.
void battele_syori_kouka::tobu(const std::string& name, run_state& run) {
  if (const int* iti = run.naiyou->GOTO_END_iti_dic.find(name)) {
    run.i = static_cast<std::size_t>(*iti);
    return;
  }
  if (debug_on()) d::b("とびさきえらーーーー:" + name);
}

void battele_syori_kouka::idou_error(const ONE_syori& c, const run_state& run) {
  if (!debug_on()) return;
  // zikkou_su already includes the current command, hence the minus one.
  d::b("エラー　対象位置移動　同じ戦闘位置 現在の処理[" + std::to_string(zikkou_su - 1) + "](" +
       std::to_string(run.i) + ")：" + c.titile + "　内容：" + c.naiyou + "\n 元：" + c.moto_str);
}

platform::Task<void> battele_syori_kouka::main(cls::battele_syori_data syori_data_in,
                                               std::string syori_str) {
  syori_data = std::move(syori_data_in);
  zikkou_su = 0;
  zikkou_max_end = 0;
  battele& b = bt();

  // 1. The own combatant; the own position is the first target.
  syori_data.main_chara_data = b.get_chara(syori_data.zibun_sentou_iti);
  syori_data.taisyou_list = {syori_data.zibun_sentou_iti};
  // 2. Restrain the own position, then the other side's.
  kousoku(syori_data.zibun_sentou_iti);
  // Needs main_chara_data from step 1, otherwise the side recorded by the caller would decide.
  kousoku(aite_iti(syori_data));
  // 3.-4. Substitute and compile.
  run_state run;
  run.syori_str = tikan_kurikaesi(hensu_dic, syori_str, 30);
  // The script as written names it in its error lines.
  tikan_nokori(hensu_dic, run.syori_str, syori_str);
  if (hooks.tikan_kekka) hooks.tikan_kekka(*this, run.syori_str);
  // Substitution must be finished here: the compiled list is shared by text, so the values of this
  // run have to be in the text already.
  run.naiyou = battele_syori::syori_kouka_data_kyouyuu(run.syori_str, syori_str);

  battele_syori_kouka_bunki_kobetu kobetu;
  kobetu.bt_syori_kouka = this;
  const std::size_t count = run.naiyou->syori_list.size();
  const int cap = zikkou_max_for_tests > 0 ? zikkou_max_for_tests : zikkou_max;
  for (run.i = 0; run.i < count && !run.end; ++run.i) {
    // Tested before the count goes up, so exactly cap commands run and the error line names the
    // one that did not.
    if (zikkou_su >= cap) {
      zikkou_max_end = 1;
      platform::log().error(zikkou_max_line(cap) + run.command(run.i).moto_str);
      break;
    }
    // Counted before a command can be skipped, so a jump cycle made of skipped commands also
    // reaches the cap.
    ++zikkou_su;
    const ONE_syori* command = &run.command(run.i);
    if (debug_on()) {
      d::b("現在の処理[" + std::to_string(zikkou_su - 1) + "](" + std::to_string(run.i) + ")：" +
           command->titile + "　内容：" + command->naiyou + "\n 元：" + command->moto_str);
    }
    // A reference left in the text: substitute the command text alone once more (the run's
    // own copy of the command keeps the result).
    if (has(command->moto_str, "＃")) {
      if (debug_on()) d::b("もう一度置換！");
      // Only the first visit copies the shared command. Once its references are resolved, later
      // visits in a loop reuse that text and do not see newer values. Only moto_str is rewritten;
      // titile, naiyou and GOTO_type stay as compiled. References into an unordered_map survive
      // later insertions, so command stays valid.
      ONE_syori& own = run.kakikae.try_emplace(run.i, *command).first->second;
      own.moto_str = tikan_kurikaesi(hensu_dic, own.moto_str, 10);
      command = &own;
      if (has(own.moto_str, "＃")) {
        if (debug_on()) d::b("だめっぽい");
        if (hooks.zikkou) hooks.zikkou(zikkou_su - 1, run.i, own, true);
        continue;
      }
    }
    const ONE_syori& c = *command;
    if (hooks.zikkou) hooks.zikkou(zikkou_su - 1, run.i, c, false);
    if (seigyo(c, run)) continue;
    if (ensyutu(c, run)) continue;
    kobetu.main(c, static_cast<int>(run.i), syori_data, run.syori_str);
  }
  // Also reached after "処理終了" and after a stop at the cap.
  if (hooks.owari) hooks.owari(*this);
  co_return;
}

// Returns true for each title in the table, even if its jump or loop test failed, so such a
// command never reaches the later handlers.
bool battele_syori_kouka::seigyo(const ONE_syori& c, run_state& run) {
  const auto& table = seigyo_table();
  const auto found = table.find(c.titile);
  if (found == table.end()) return false;
  cls::battele_syori_data& data = syori_data;
  switch (found->second) {
    case seigyo_type::IF: {
      const int kekka = bt_syori->if_han->main(data, c, hensu_dic);
      if (debug_on()) d::b("IF結果：" + std::to_string(kekka));
      // A condition that holds simply runs on into the next command.
      if (kekka <= 0) tobu(c.GOTO_type, run);
      break;
    }
    case seigyo_type::ELSE:
      tobu(c.GOTO_type, run);
      break;
    case seigyo_type::GOTO: {
      const std::size_t moto_i = run.i;
      tobu(c.GOTO_type, run);
      // An unchanged index means the label was not found, and the open loops must then stay as
      // they are.
      if (run.i == moto_i) break;
      // A jump out of nested target loops: the loops inside the named one end.
      const std::string& naiyou = run.command(run.i).naiyou;
      if (!has(naiyou, "FORループ解除")) break;
      const std::string V(before(after(naiyou, "FORループ解除＿"), "＆"));
      // With loops A, B, C open and V = "A", C and B are dropped and A stays open. If V is not
      // open at all, the whole stack is emptied. Counters are left alone.
      while (!data.FOR_roop_hensu_list.empty() && data.FOR_roop_hensu_list.back() != V) {
        data.taisyou_list_hozon_dic.erase(data.FOR_roop_hensu_list.back());
        data.FOR_roop_hensu_list.pop_back();
      }
      break;
    }
    case seigyo_type::label:
      break;
    case seigyo_type::owari:
      run.end = true;
      break;
    case seigyo_type::FOR_hensu: {
      int& counter = data.FOR_hensu_dic[c.sub_titile];  // 0 when new
      counter = hensu_keisan(counter, c.naiyou);
      break;
    }
    case seigyo_type::FOR_end_hantei: {
      const int* counter = data.FOR_hensu_dic.find(c.sub_titile);
      // With "終了3" a counter of 2 jumps back and 3 runs on. A missing counter ends the loop.
      if (counter && *counter < str::str_int(std::string(after(c.naiyou, "終了")))) {
        tobu(c.sub_titile + "＿戻り", run);
      }
      break;
    }
    case seigyo_type::FOR_taisyou_copy: {
      // A loop directly inside another has no list of its own: it loops over the current
      // target alone.
      std::vector<int> list = data.taisyou_list;
      // Must run before the new loop is pushed, so that it still reads the enclosing loop: with an
      // outer list {0, 1} at counter 1 the inner loop gets {1}.
      if (list.empty()) list.push_back(taisyou_iti(data));
      data.taisyou_list_hozon_dic[c.sub_titile] = std::move(list);
      data.FOR_roop_hensu_list.push_back(c.sub_titile);
      // taisyou_iti prefers this list, so leaving it filled would give its first entry on every
      // pass instead of the loop's element.
      data.taisyou_list.clear();
      break;
    }
    case seigyo_type::FOR_taisyou_end_hantei: {
      const int* counter = data.FOR_hensu_dic.find(c.sub_titile);
      const std::vector<int>* hozon = data.taisyou_list_hozon_dic.find(c.sub_titile);
      if (!counter || !hozon) {
        if (debug_on()) {
          d::b("エラー；なんかFOR対象リストの変数がないよう：" + c.sub_titile + "\n" +
               (counter ? "保存リストなし" : "カウンタなし"));
        }
        break;
      }
      // With two saved targets a counter of 1 jumps back and 2 ends the loop. The counter itself
      // is moved by "FOR変数", not here.
      if (*counter >= 0 && static_cast<std::size_t>(*counter) < hozon->size()) {
        tobu(c.sub_titile + "＿戻り", run);
      }
      break;
    }
    case seigyo_type::FOR_taisyou_copy_del:
      data.taisyou_list_hozon_dic.erase(c.sub_titile);
      // Pops the innermost loop without comparing names, so loops have to be closed from the
      // inside out.
      if (!data.FOR_roop_hensu_list.empty()) data.FOR_roop_hensu_list.pop_back();
      data.taisyou_list.clear();
      break;
    case seigyo_type::taisyou_end:
      // Inside a loop this makes the loop's element current again. Outside one the list is kept,
      // since clearing it would turn the target into the own position.
      if (!data.FOR_roop_hensu_list.empty()) data.taisyou_list.clear();
      break;
    case seigyo_type::taisyou: {
      // Without a "＆" the other side is meant, and an unknown kind also ends there.
      const std::string_view kind =
          has(c.moto_str, "＆") ? after(c.moto_str, "＆") : std::string_view("相手");
      if (kind == "自分") {
        data.taisyou_list = {data.zibun_sentou_iti};
      } else if (kind == "拘束") {
        data.taisyou_list = kousoku_sentou_iti_list;
      } else {
        data.taisyou_list = {aite_iti(data)};
      }
      const std::string first =
          data.taisyou_list.empty() ? std::string() : std::to_string(data.taisyou_list.front());
      // Reaches only later commands that still hold a reference, and IF; text already substituted
      // keeps its old value.
      hensu_dic["対象位置"] = first;
      hensu_dic["元対象位置"] = first;
      hensu_dic["守護位置"] = "";
      for (int iti : std::vector<int>(data.taisyou_list)) kousoku(iti);
      break;
    }
    case seigyo_type::hensu:
      hensu_syori(hensu_dic, c);
      break;
    // Same arithmetic as "変数", but the result outlives this run.
    case seigyo_type::battele_hensu:
      hensu_syori(bt().battele_hensu_dic, c);
      break;
    case seigyo_type::trun_hensu:
      hensu_syori(bt().now_trun_hensu_dic, c);
      break;
    case seigyo_type::mozi: {
      std::string& value = hensu_dic[c.sub_titile];
      const std::string s(before(after(c.naiyou, "＆"), "＆"));
      // The added "＆" lets a closing "＆追加" match as a whole part: "x＆あ＆追加" appends "あ", while
      // "x＆あ" replaces the value.
      if (has(c.naiyou + "＆", "＆追加＆")) {
        // A text that keeps growing in a loop stops at the script size limit.
        if (value.size() + s.size() > battele_syori::syori_str_max) {
          platform::log().error("文字列変数が長すぎるので追加しません：" + c.sub_titile);
        } else {
          value += s;
        }
      } else {
        value = s;
      }
      if (debug_on()) d::b("もｓじｒｔ：" + c.sub_titile + "=" + value);
      break;
    }
    case seigyo_type::damegi_keisan: {
      battele_syori_damegi damegi;
      damegi.bt_syori_kouka = this;
      damegi.keisan(c.moto_str);
      break;
    }
    case seigyo_type::debug:
      if (debug_on()) d::b("戦闘行動：" + std::string(before(after(c.moto_str, "＿"), "＆")));
      break;
  }
  return true;
}

}  // namespace grotto
