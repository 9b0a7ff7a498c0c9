#pragma once

// Global state and small services: cancellation sources, elapsed time, the frame clock and
// counter, and time-stamped unique IDs.
//
// Layer: core/ (grotto_core), the home of g. Its other pieces: core/g_scene.hpp (the scene
// objects), core/g_eng.hpp (the English tables), picture/masks/g_screen_size.hpp (the screen size),
// picture/g_anmaku.hpp (the front-most curtains), app/g_sikomi_col.hpp (the one-time set-up).

#include <string>
#include <vector>

#include "platform/runtime/cancellation.hpp"
#include "platform/runtime/clock.hpp"
#include "platform/runtime/ordered_map.hpp"
#include "platform/runtime/routine.hpp"

namespace grotto::g {

// Host of every frame routine (the start-up scene object); set by start_sc at creation.
inline platform::RoutineHost* main_mono = nullptr;
inline platform::RoutineHost* d_b = nullptr;

inline platform::CancellationSource tsk_con;
inline std::vector<platform::CancellationSource> start_con_list;
// Named sources; the order of names decides the order of cancellation at quit.
inline platform::OrderedMap<std::string, platform::CancellationSource> sub_con_dic;
inline int reset_flag = 0;
inline platform::Stopwatch stop_watch;

inline std::string now_datetime_str;
inline int now_datetime_str_roop = 0;
inline std::string now_time;
inline float flame_time = 0;     // seconds of the last frame
inline float flame_time_ID = 0;  // frame counter
inline platform::OrderedMap<std::string, float> kasoku_keisu_dic;

inline int eigo_FLAG = 0;
inline int load_syori = 0;
inline int button_push = 0;
inline int button_ok = 0;
inline int button_ng = 0;
inline int test_g_titele = 0;
// The routine a debug button last ran on the host (stored only).
inline platform::RoutineId mainIE = 0;

platform::CancellationSource get_sub_con(std::string name = "");
void sub_con_cancel(const std::string& dic_name);
float get_now_kidoutime();
std::string get_NOW_time_ID();

platform::Routine now_daytime_syutoku();
platform::Routine flame_get();

}  // namespace grotto::g
