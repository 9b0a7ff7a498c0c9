#pragma once

// Stand-ins for what the start-up chain and the title call before their owners land, under the
// real names: the title flow. (save::adv and save::adv_data come with data/save_adv.hpp.)

#include <string>

#include "platform/runtime/task.hpp"

namespace grotto {

namespace app {

inline const std::string title_haikei_name = "タイトル_背景";
inline const std::string title_mozi_name = "タイトル_文字";

// The title flow: a black backing, "Grotto" in the middle, the music "タイトル画面"; then it
// waits frame after frame, so a soft reset ends it.
platform::Task<void> title_stand_in();

}  // namespace app

}  // namespace grotto
