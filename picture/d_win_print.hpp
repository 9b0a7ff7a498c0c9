#pragma once

// The on-screen log window and the developer message of d, which draw through the picture layer.

#include <string>

#include "platform/runtime/task.hpp"

namespace grotto::d {

// Separator of on-screen log text.
inline const std::string win_kugiri = "％＆";

// Ends at once when log_window_print_flag is 0. Otherwise, for ever: each piece of print_db_log
// becomes a text line "でばっぐしゅつりょく_n" (layer 50000) with a black backing (layer 49999)
// whose bottom-right corner lands at (1200, 20); older lines move up by the new line's height;
// every line goes after 10 seconds.
platform::Task<void> win_print_start();
// Shows msg as the text picture "そうさｓるめい" on layer 20000, pivot 4, at (210, 210).
void pri_msg(const std::string& msg = "");

}  // namespace grotto::d
