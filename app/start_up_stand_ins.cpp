#include "app/start_up_stand_ins.hpp"

#include "core/asseting.hpp"
#include "core/d.hpp"
#include "core/file_cont.hpp"
#include "core/g.hpp"
#include "core/sound/sound.hpp"
#include "core/uni_col.hpp"
#include "core/wait.hpp"
#include "data/c_temp.hpp"
#include "data/db.hpp"
#include "data/save.hpp"
#include "input_ui/key_get_groval.hpp"
#include "input_ui/key_get_st.hpp"
#include "input_ui/key_pad.hpp"
#include "platform/runtime/runtime.hpp"

namespace grotto::app {
namespace {

platform::Task<void> start_setteing_data() {
  co_await d::stariting_msg();
  platform::log().info("ゲーム開始");
}

}  // namespace

platform::Task<void> main_start_stand_in() {
  const bool debug_build = platform::runtime().debug;
  try {
    // 1. Build flags.
    if (d::main_debagu_flag != 1) {
      if (debug_build) {
        d::deb_brauza_flag = 1;
      } else {
        d::debag_flag = 0;
        d::deb_cmd_flag = 0;
        d::deb_brauza_flag = 0;
      }
    }
    // 2. A release run reads its assets from the bundles.
    if (!debug_build) d::asseting_flag = 1;
    // 3. Boot time, which names the log file of a release run.
    if (d::asseting_flag == 1)
      d::kidou_time = platform::format_time("HH_mm_ss_yyyyMMdd", platform::runtime().clock.now());
    // 4. 30 frames per second (the frame loop's pace); the stopwatch.
    g::stop_watch.start();
    // The clock and frame-counter routines of the one-time set-up.
    g::main_mono->start(g::now_daytime_syutoku());
    g::main_mono->start(g::flame_get());
    // 5. The data root.
    c_temp::get_load_adoress();
    // 6. The string cipher from the settings.
    file_cont::RIHNdae();
    // The touch sampler (it samples on Android only).
    key_pad::start();
    // 7. The global record (written with its defaults when there is none) and the save folders.
    save_g::main_load_syori();
    save::ch_save_folder();
    // 8. The asset bundles.
    asseting::main_load();
    // The key map.
    key_get_groval::key_set();
    // 13. The escape table.
    file_cont::escape_data_set();
    // 14. Banner and settings, without waiting; the read marks.
    uni_col::main(start_setteing_data());
    save_g::kidoku_load_syori();
    // The key sampler.
    key_get_st::start();
    // 16. The database tables.
    db::DB_ALL_GET_ODSTART();
    // 17. The debug key watcher of a debug run.
    if (d::debag_flag != 0) uni_col::main(save::debung_key());
  } catch (const std::exception& e) {
    // Like the start-up flow's catch: the line reaches the engine log whatever the debug flag,
    // and the run reports a failure.
    std::string line = "(<color=red>" + std::string(e.what()) + "</color>) ";
    d::b(line, 1);
    if (d::debag_flag != 1) platform::log().error(line);
    platform::log().mark_flow_failed();
  }
  // 21. The on-screen log window.
  uni_col::main(d::win_print_start());
  co_return;
}

platform::Task<void> title_stand_in() {
  sound::bgm_set set;
  set.DB_name = "タイトル画面";
  sound::bgm(set, "");
  for (;;) co_await wait::f();
}

}  // namespace grotto::app
