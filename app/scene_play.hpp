#pragma once

// `grotto --scene NAME`: in place of the title, the scenario "asset/text/" + NAME + ".txt" is
// played as the game flow plays a scene (the scene player on top of every picture, then its
// closing fade), and the run ends.

#include <string>

#include "platform/runtime/task.hpp"

namespace grotto::app {

struct scene_play_result {
  bool done = false;        // the flow has finished; the frame loop may stop
  bool missing = false;     // no such scene: a bad command line
  bool unreadable = false;  // the scene file is there but could not be read: exit status 1
};

// The flow run as the title, its in-play menu of `menu_type`. A name that is no scene file (or
// could leave the script folder) ends it at once with `missing`.
platform::Task<void> scene_play(std::string name, scene_play_result& result, int menu_type = 1);

}  // namespace grotto::app
