#pragma once

// Fire-and-forget runner: starts a flow nobody awaits and makes sure its failure is reported.

#include <string>
#include <string_view>

#include "platform/runtime/task.hpp"

namespace grotto::uni_col {

// Starts the runner over `task` and returns at once.
void main(platform::Task<void> task);
// Awaits `task`; any failure, a cancellation included, is written to the debug log as
// "エラー!：" + report, and the runner completes normally. A failure that is not a cancellation
// also reaches the engine log whatever the debug flag, and makes the run's exit status 1.
platform::Task<void> RunTaskHandlingErrorAsync(platform::Task<void> task);

// The coloured report of a failure's text: its first line red; then lines naming a source file
// of the game green; then the other lines.
std::string report(std::string_view failure_text);

}  // namespace grotto::uni_col
