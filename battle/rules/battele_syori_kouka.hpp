#pragma once

// battele_syori_kouka: the effect interpreter, one per script run. It substitutes the run's
// variables and spare calls into the script (at most 30 passes), compiles it
// (battele_syori::syori_kouka_data_get) and executes the commands in order: control flow,
// targets and variables here (battele_syori_kouka.cpp), the staging commands as one table of
// argument readers and writer calls (battele_syori_kouka_ensyutu.cpp), every other title through
// the special branches of battele_syori_kouka_bunki_kobetu. A run changes the battle state at
// once and describes what is visible through the battle's presentation log writer; it never
// waits, and the caller plays the log afterwards.
//
// Variable scopes: the run's `hensu_dic` (substituted into the script and tested by IF), the
// turn's `battele.now_trun_hensu_dic` and the battle's `battele.battele_hensu_dic`.
//
// A run ends after its last command, on "処理終了", or after `zikkou_max` executed commands
// (a jump cycle would otherwise never end): then one error line goes to the engine log, and
// what the earlier commands changed stays. An error raised by a command ends the run with it.

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/sub.hpp"
#include "data/cls.hpp"
#include "platform/runtime/task.hpp"

namespace grotto {

class battele;
class battele_syori;

class battele_syori_kouka {
 public:
  // Commands one run executes at most.
  static constexpr int zikkou_max = 100000;
  // Test seam: above 0, the cap of every run instead (a fuzz target keeps each input short).
  static inline int zikkou_max_for_tests;  // zero: the game's cap
  // The engine log's line when a run stops at the cap (the next command follows);
  // zikkou_max_line gives it for another cap.
  static constexpr const char* zikkou_max_msg =
      "効果処理の実行数が上限(100000)に達したので止めます。次の処理：";
  static std::string zikkou_max_line(int cap) {
    return "効果処理の実行数が上限(" + std::to_string(cap) + ")に達したので止めます。次の処理：";
  }

  // What a tool watches of every run (battlecalc run); unset, nothing.
  struct Hooks {
    // After substitution, before compiling: the run (its variables) and the script text.
    std::function<void(const battele_syori_kouka&, const std::string&)> tikan_kekka;
    // Each executed command after its second substitution: the count so far (from 0), the
    // index, the command, and whether it was skipped for an unresolved reference.
    std::function<void(int, std::size_t, const cls::battele_syori_NAIYOU::ONE_syori&, bool)> zikkou;
    // The end of the run.
    std::function<void(const battele_syori_kouka&)> owari;
  };
  static inline Hooks hooks;

  battele_syori* bt_syori = nullptr;  // the battle's processing services (set by the creator)
  sub::str_dic hensu_dic;             // the run's variables
  std::vector<int> kousoku_sentou_iti_list;  // positions restrained by this run, each once
  cls::battele_syori_data syori_data;        // the run record of the running (or last) run
  int zikkou_su = 0;                         // commands executed by the last run
  int zikkou_max_end = 0;                    // 1 when the last run stopped at the cap

  // hensu_dic becomes a copy of the caller's variables; then the entry's default variables
  // are added where missing and its overriding ones replace (entry of "戦闘行動", if any).
  void hensu_dic_setting(const sub::str_dic& uke_hensu_DIC,
                         const std::string& sentouSYORI_DB_meigi);
  // Merges the variables in, replacing; nothing for null.
  void hensu_dic_adding(const sub::str_dic* add_hensu_DIC);
  // Runs the script for the run record (own position, side, step and card filled in).
  // Completes at once.
  platform::Task<void> main(cls::battele_syori_data syori_data_in, std::string syori_str);

  // The current target: the first of the target list; else, inside a target loop, the saved
  // list's entry at the innermost loop's counter; else the own position.
  int taisyou_iti(const cls::battele_syori_data& data) const;
  // The other side's position: 0 when the own combatant is on side 1, else 1.
  int aite_iti(const cls::battele_syori_data& data) const;

  // Spare calls, then variables, pass after pass until one changes nothing (at most
  // max_passes).
  static std::string tikan_kurikaesi(const sub::str_dic& hensu, std::string text, int max_passes);
  // After the substitution: a reference ("＃name＃") or spare call ("＄予備＠name") left in the
  // text to a variable the run holds can only come back through its own value (directly or
  // through others); each such name gets one error line per script `kaki` as written
  // (battele_syori::syori_ayamari). The run goes on as before (a command that keeps a reference
  // is skipped, a spare call left is a command that does nothing).
  static void tikan_nokori(const sub::str_dic& hensu, const std::string& text,
                           const std::string& kaki);

  battele& bt() const;

 private:
  // What the execution loop keeps of one run.
  struct run_state {
    // The compiled script, shared with other runs of the same text.
    std::shared_ptr<const cls::battele_syori_NAIYOU> naiyou;
    // The commands this run substituted once more, by index: they replace the shared ones for
    // the rest of the run.
    std::unordered_map<std::size_t, cls::battele_syori_NAIYOU::ONE_syori> kakikae;
    std::string syori_str;  // the script after substitution
    std::size_t i = 0;      // the command index
    bool end = false;       // "処理終了" was executed

    const cls::battele_syori_NAIYOU::ONE_syori& command(std::size_t at) const {
      const auto own = kakikae.find(at);
      return own != kakikae.end() ? own->second : naiyou->syori_list[at];
    }
  };
  // The staging commands (battele_syori_kouka_ensyutu.cpp); false for a title that is none.
  bool ensyutu(const cls::battele_syori_NAIYOU::ONE_syori& c, run_state& run);
  bool seigyo(const cls::battele_syori_NAIYOU::ONE_syori& c, run_state& run);
  void tobu(const std::string& name, run_state& run);
  void kousoku(int sentou_iti);
  void idou_error(const cls::battele_syori_NAIYOU::ONE_syori& c, const run_state& run);
};

}  // namespace grotto
