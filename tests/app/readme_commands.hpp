#pragma once

// Commands README.md shows whose whole run another test makes (too long to make twice): the
// README test checks that the text shows them as written here, the other test runs them.

namespace grotto::testing {

// The whole game alone (tests/app/playthrough_test.cpp adds --debug and its own data folder),
// relative paths from the checkout.
inline constexpr const char* whole_game_args =
    "--headless --seed 7 --clock \"2026-01-01 12:00:00.000\" --input "
    "content/input/playthrough.input";

}  // namespace grotto::testing
