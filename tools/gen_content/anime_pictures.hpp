#pragma once

#include <string>

namespace gen_content {

// Writes the sprite sheets of the animation table's effects (the click rings, the demo's hit
// and loop, the battle sets' slash, shard and swirl) and the battle sets' sounds (see
// anime_pictures.cpp) under out; false after a line on standard error when a file
// cannot be written.
bool write_anime_pictures(const std::string& out);

}  // namespace gen_content
