#pragma once

// battele_print_logzikkou_bunki: a log executor. It plays one presentation log, made and started
// by the writer's `zikkou` (battele_print_bunki), alongside the battle flow and the other
// executors. Before its first command it waits for every earlier executor that restrains one of
// its own restrained combatants ("＄拘束＄" markers); then it plays the commands in order and
// waits for the processes they started. It performs the three waits ("ウェイト", "完全ウェイト",
// "任意ウェイト") itself and hands every other title to the battle screen's playback
// (battele_print_base::ensyutu_syori), which registers the processes it starts here.
//
// A run always finishes (`move_END_flag` 1), so the writer's `last_wait` never waits for ever: a
// command that fails ends the run at that command with the task runner's error line, and a
// cancellation (a soft reset) still ends the run and goes on to the runner.
//
// Executors are held by shared_ptr (the screen's `zikkou_list` and the run itself); the battle
// screen `pt` must outlive the runs it started (the battle awaits `last_wait`).

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "data/cls.hpp"
#include "data/cls_temp.hpp"
#include "data/cls_temp_move_data.hpp"
#include "platform/runtime/task.hpp"

namespace grotto {

class battele_print_base;

class battele_print_logzikkou_bunki
    : public std::enable_shared_from_this<battele_print_logzikkou_bunki> {
 public:
  using wait_entry = std::shared_ptr<cls::battele::eff_wait_data>;

  // Whether a registered process still runs. Empty members ask the picture layer
  // (chara_mo::chk_motion, pic_move::chk_syori_move, pic::chk_syori and pic::chk_yoyaku); tests
  // put fakes here.
  struct wait_checks {
    std::function<bool(const std::shared_ptr<cls_temp::motion_syori_data>& motion, int flag)>
        motion;
    std::function<bool(const std::string& pic_name,
                       const std::shared_ptr<cls_temp::move_data>& moves, int totyu_syuryo_flag,
                       int roopsu)>
        move;
    std::function<bool(const std::string& pic_name, const std::string& iD_name,
                       const cls_temp::chk_pic_syori_data& syori)>
        pic;
  };
  static inline wait_checks checks;

  battele_print_base* pt = nullptr;  // set by the creator
  int now_zikkoutyu_list_iti = -1;   // index in pt->zikkou_list; -1 until the run starts
  std::vector<std::string> ensyutu_log_list;
  std::vector<int> kousoku_sentou_iti_list;  // restrained positions, first appearance first
  std::vector<std::string> pic_name_list;    // pictures the clean-up deletes
  int move_END_flag = 0;                     // 1 once the run has finished
  std::vector<wait_entry> wait_data_list;    // never shortened
  int now_ensyutu_iti = -1;                  // index of the command being played

  void set_log(const std::vector<std::string>& log_liost);
  void set_log(std::vector<std::string>&& log_liost) { ensyutu_log_list = std::move(log_liost); }

  // The run: registers itself in pt->zikkou_list, collects the restrained positions, waits for
  // earlier executors that restrain them, plays every entry, waits for what is left, finishes.
  platform::Task<void> main();
  // One parsed command: the three waits, else the screen's playback. A line without "＄", or
  // with an empty title that is no restraint marker, plays nothing (one debug line).
  platform::Task<void> main_syori(cls::battele::ensyutu_data one_ensyutu);
  // Until chk_wait_data (flag 0, resp. 1) finds every entry finished; checks at once, then once
  // a frame.
  platform::Task<void> wait_syori();
  platform::Task<void> wait_syori_kanzen();
  // True when no entry of the list still runs; entries found finished get end_flag 1.
  bool chk_wait_data(std::vector<wait_entry>& wait_list, int kanzen_syuryo_flag);

  // Registers a picture process (type 2), a move animation (type 3) or a motion (type 5); the
  // entry, or none (nothing registered) for an absent handle.
  wait_entry set_wait_data(const std::optional<cls_temp::chk_pic_syori_data>& idou_data,
                           const std::string& pic_name, const std::string& iD_name);
  wait_entry set_wait_data(const std::shared_ptr<cls_temp::move_data>& moves_data,
                           const std::string& pic_name);
  wait_entry set_wait_data(const std::shared_ptr<cls_temp::motion_syori_data>& motion_data);

  // Waits until no earlier executor of pt->zikkou_list that has not finished restrains one of
  // this executor's positions; rescans from the first executor after every frame.
  platform::Task<void> kouzoku_chara_wait();
  // Fills kousoku_sentou_iti_list from the markers of the log.
  void get_kousoku_sentou_iti();
  // Appends the marker "＄拘束＄" + position to log_list and the position to sentou_iti_list,
  // unless the list holds it already.
  static void kousoku_sentou_iti_TOuroku(std::vector<std::string>& log_list,
                                         std::vector<int>& sentou_iti_list, int sentou_iti);

 private:
  platform::Task<void> ensyutu_all();
};

}  // namespace grotto
