#pragma once

// The development entries by name, run by `grotto --dev NAME` after the start-up chain in place
// of the title: "test_adv" (the scenario test screen), "collect_csv" (its CSV collection of
// "./aaafol/"), "debug_buttons" (the test scene of the debug buttons), "title" (the title screen
// directly) and "speech" (the speech driver over "asset/text/dev/speech_lines", with the program
// of the setting "speech_program"). The run ends when the entry's flow ends.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/task.hpp"

namespace grotto::dev_entries {

struct entry {
  std::string name;
  std::string summary;  // one line for --help
  // Runs only over a data folder given on the command line: the entry changes the running
  // global record, which a later save would write over the player's own.
  bool needs_data_dir = false;
  std::function<platform::Task<void>()> flow;
};

const std::vector<entry>& all();
// The entry of that name, or nullptr.
const entry* find(std::string_view name);

// Awaits the entry's flow; `done` is set when it ends, also by a failure (which the flow's
// runner reports), but not by a soft reset, after which the start-up chain runs it again.
platform::Task<void> run(const entry& e, bool& done);

}  // namespace grotto::dev_entries
