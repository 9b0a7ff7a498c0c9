#pragma once

// The start-up chain that the start-up flow awaits before the title, and the small flows and
// routines it starts: the start banner and settings, the debug overlays, the screenshot watcher
// and the touch effect of the Android build.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/runtime/cancellation.hpp"
#include "platform/runtime/routine.hpp"
#include "platform/runtime/task.hpp"

namespace grotto::main_start {

// One step of the chain, by its number.
struct step {
  int no;
  std::function<void()> run;
};
// Steps 1-20 in order (tests replace them); step 21 runs whatever happened in them.
std::vector<step> default_steps();
inline std::vector<step> steps = default_steps();
std::function<void()> default_last_step();
inline std::function<void()> last_step = default_last_step();

// The chain: steps 1-20, an ordinary failure logged as the red line and skipping the rest, then
// step 21 (g::screen_size and the on-screen log window). A cancellation is not caught.
platform::Task<void> main();

// Steps 1-3: the build flags of an engine debug build (debug_build) or a release build.
void build_flags(bool debug_build);

// Debug routines (with d::debag_flag 1), the start banner, "ゲーム開始", the read marks.
platform::Task<void> start_setteing_data(int a);
// "座標表示用": the pointer position, every frame (debug runs).
platform::Routine maus_point();
// "経過時間表示用" and "fps表示用": elapsed seconds and the frame rate (debug runs).
platform::Routine now_time_print();

// The screenshot watcher: on "Print" or "F12" writes "screenshot/yyyyMMdd＿HH_mm_ss.png" in the
// local data folder from the next frame and shows the path as the label "スクリーンショット"
// (faded in, held, faded out, deleted after 3 s). A new watcher cancels the one before it.
platform::Task<void> screen_shot();
inline std::optional<platform::CancellationSource> screen_shot_con;
inline const std::string screen_shot_label = "スクリーンショット";

// The touch effect of the Android build: a click effect at each touch.
platform::Task<void> push_ensyutu();

}  // namespace grotto::main_start
