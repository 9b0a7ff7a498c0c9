#pragma once

// Commands README.md shows whose whole run another test makes (too long to make twice): the
// README test checks that the text shows them as written here, the other test runs them.

namespace grotto::testing {

// The whole game alone, winning every battle after the tutorials and losing every one
// (tests/app/playthrough_test.cpp adds --debug, a seed and its own data folder), relative paths
// from the checkout.
inline constexpr const char* whole_game_args[] = {
    "--headless --input content/input/playthrough.input",
    "--headless --input content/input/playthrough_lose.input",
};

}  // namespace grotto::testing
