#pragma once

// Stand-ins for what the start-up chain and the title call before their owners land, under the
// real names: the title flow and the slot-save records of the scenario engine.

#include <string>

#include "data/save_adv.hpp"
#include "platform/runtime/task.hpp"

namespace grotto {

// The scenario slot's running data (the scenario engine's); the int is ignored.
struct save_adv_data {
  explicit save_adv_data(int syoki = 0) { (void)syoki; }
};

namespace save {
inline save_adv adv;
inline save_adv_data adv_data{0};
}  // namespace save

namespace app {

inline const std::string title_haikei_name = "タイトル_背景";
inline const std::string title_mozi_name = "タイトル_文字";

// The title flow: a black backing, "Grotto" in the middle, the music "タイトル画面"; then it
// waits frame after frame, so a soft reset ends it.
platform::Task<void> title_stand_in();

}  // namespace app

}  // namespace grotto
