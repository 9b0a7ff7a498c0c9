#include "core/start_sc.hpp"

#include "core/d.hpp"
#include "core/g.hpp"
#include "core/sound_master.hpp"
#include "core/uni_col.hpp"
#include "core/wait.hpp"
#include "platform/runtime/runtime.hpp"

namespace grotto::start_sc {

void create() {
  g::main_mono = &platform::runtime().host();
  g::d_b = g::main_mono;
  platform::runtime().scheduler.add_frame_handler(frame_handler);
  uni_col::main(stating_game());
}

platform::Task<void> stating_game() {
  // Only ordinary failures are caught here: a cancellation ends the flow and reaches the runner.
  try {
    if (hooks.main_start) co_await hooks.main_start();
    if (hooks.DB_tuika) hooks.DB_tuika();
    if (hooks.DB_tuika_temp) hooks.DB_tuika_temp();
  } catch (const std::exception& e) {
    std::string line = "(<color=red>" + std::string(e.what()) + "</color>) ";
    d::b(line, 1, 1);
    platform::log().mark_flow_failed();
  }
  if (hooks.title) co_await hooks.title();
}

void frame_handler() {
  if (g::reset_flag != 1) return;
  d::b("リセット開始", 0, 1);
  g::main_mono->stop_all();
  g::main_mono->start(rest_syori());
  g::reset_flag = 0;
  g::stop_watch.restart();
  sound::master_BGM = 1;
  sound::master_SE = 1;
  sound::master_VOICE = 1;
  sound::master_feed_id_dic = {};
  // Named speed factors set by a menu (such as "ADV加速") would otherwise speed up the
  // restarted game.
  g::kasoku_keisu_dic.clear();
}

platform::Routine rest_syori() {
  g::tsk_con.cancel();
  if (hooks.all_end) hooks.all_end();
  co_await platform::next_step;
  d::b("再起動", 0, 1);
  g::tsk_con = platform::CancellationSource();
  co_await platform::next_step;
  co_await platform::next_step;
  co_await platform::next_step;
  d::b("リセット終了", 0, 1);
  uni_col::main(stating_game());
}

void quit() {
  platform::log().info("ゲームが終了しました");
  auto cancelled = [] {
    if (quit_cancelled_for_tests) quit_cancelled_for_tests();
  };
  g::tsk_con.cancel();
  cancelled();
  // The desktop window installs no file drag-and-drop hook, so there is none to remove.
  for (auto& source : g::start_con_list) {
    source.cancel();
    cancelled();
  }
  for (const auto& name : g::sub_con_dic.keys()) {
    g::sub_con_cancel(name);
    cancelled();
  }
}

}  // namespace grotto::start_sc
