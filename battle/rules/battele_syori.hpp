#pragma once

// battele_syori: the battle's processing services, one per battle (battele::bt_syori). It hosts
// the effect-script tools (battele_syori_compile.cpp): variable substitution, spare-call
// expansion, splitting and the one-pass compiler of IF / ELSE / FOR blocks, loop commands,
// labels and jumps into a flat command list with a jump-target table; and the small services of
// the battle: the side lists, the set-up by title (background, steps, music, darkness rule), the
// turn-start and turn-end hooks and the re-centring of both combatants after long walks.
//
// Script text form: commands separated by "＄" (empty pieces skipped); the title part is the
// text before the first "＆", then before "＠", then before "％"; a full-width "＿" splits it
// into the name (`titile`) and the first argument (`sub_titile`); the half-width "_" is an
// ordinary character. Names, values and fragments are replaced as plain text, never as patterns.
// The splitter and compiler use no battle state, so the database build calls them too
// (DB_tuika::hooks.syori_kouka_data_get).

#include <memory>
#include <string>
#include <vector>

#include "battle/rules/battele_syori_if.hpp"
#include "core/sub.hpp"
#include "data/cls.hpp"
#include "platform/runtime/task.hpp"

namespace grotto {

class battele;

class battele_syori {
 public:
  // An open block while compiling.
  struct if_for {
    std::string GOTO_str;             // the block's jump-target name
    int if_for_flag = 0;              // 0 IF, 1 FOR
    int taisyou_flag = 0;             // 1 for a FOR over targets
    int tobimoto_iti = 0;             // index of the opening command in the output
    std::string for_hensuTITILE_str;  // the loop variable
  };

  explicit battele_syori(battele* bt_data);
  battele_syori(const battele_syori&) = delete;
  battele_syori& operator=(const battele_syori&) = delete;

  battele* bt = nullptr;
  std::shared_ptr<battele_syori_if> if_han;  // the condition evaluator

  //---------------------------------------------------------------------------------------------
  // [SECTION] Effect scripts
  //---------------------------------------------------------------------------------------------

  // Splits the script into commands and compiles them; never fails, "" gives an empty list.
  // Its mistakes (blocks left open, a closing or "ELSE" without its block, a "GOTO" to no label)
  // get one error line each (syori_ayamari) in every run; the script compiles as it stands. In a
  // debug run (d::debag_flag above 0) unbalanced blocks are also logged with a listing and the
  // first command's GOTO_type becomes "エラー".
  static cls::battele_syori_NAIYOU syori_kouka_data_get(const std::string& syori_str);
  // The same, its error lines naming the script `kaki`.
  static cls::battele_syori_NAIYOU syori_kouka_data_kaki(const std::string& syori_str,
                                                         const std::string& kaki);
  // The compiled form of a script, shared and never changed. Outside a debug run (whose
  // compile writes its block check) a text is compiled once and kept, so the runs of the same
  // substituted script share it; the store holds at most syori_cache_max texts a thread and
  // starts over when full.
  // `kaki` is the script as written, before the run's substitution, which names the script in
  // its error lines (so the runs of one script with other values tell a mistake once); empty, the
  // text itself.
  static std::shared_ptr<const cls::battele_syori_NAIYOU> syori_kouka_data_kyouyuu(
      const std::string& syori_str, const std::string& kaki = "");
  static constexpr std::size_t syori_cache_max = 1024;
  // The compile pass over split commands; the script's mistakes go to `ayamari` when set.
  static cls::battele_syori_NAIYOU if_ID_set(cls::battele_syori_NAIYOU moto_syori_naiyou,
                                             std::vector<std::string>* ayamari = nullptr);
  // The error line of a mistake of a script, once per script (as written) and mistake for the
  // process (a script runs again and again in a battle): "効果スクリプトの誤り：" + what + "：" +
  // the script's first 80 characters. The battle goes on.
  static void syori_ayamari(const std::string& syori_str, const std::string& what);
  // Every "＃" + name + "＃" of a name the dictionary holds becomes its value; other references
  // stay as written.
  static std::string syori_str_tikan(const sub::str_dic& hensu_dic, const std::string& syori_str);
  // Every "＄予備＠" + name + "＄" of a name the dictionary holds becomes its fragment + "＄";
  // trailing "＄" removed.
  static std::string syori_str_yobi_yobidasi(const sub::str_dic& hensu_dic,
                                             const std::string& syori_str);
  // The command list of the debug check: per command "\n＄(i)＄titile　" with its jump target
  // ("＄ GOTOSTART:") and the target it closes or defines ("＄ GOTO:").
  static std::string syori_list_str(const cls::battele_syori_NAIYOU& syori_naiyou);
  // A substitution never makes a script longer than this (bytes, some thirty times the longest
  // stored script): a variable or fragment that keeps doubling the text stops there with an
  // error line.
  static constexpr std::size_t syori_str_max = 1 << 16;

  //---------------------------------------------------------------------------------------------
  // [SECTION] Battle services
  //---------------------------------------------------------------------------------------------

  // Lists every battle position under its combatant's side, unless listed already.
  void zinei_syoki_data();
  // Background, steps per turn, music on "戦闘BGM" and the darkness rule by the battle's title.
  void titile_syoki_data();
  // Turn-start hook: looks the combatant up and changes nothing.
  void trun_START_syouhi(int sentou_iti);
  // Turn-end decay of the combatant's statuses.
  void trun_end_syouhi(int sentou_iti);
  // When the centre of both feet pictures lies more than 1280 from 0, moves every picture of
  // both combatants one screen width (1280) back towards it while the camera does not follow.
  platform::Task<void> idou_modosu();
};

}  // namespace grotto
