#pragma once

#include <string>
#include <vector>

namespace gen_content {

// Writes the music, effects and voices under out (see sound_content.cpp); false after a line
// on standard error when a file cannot be written.
bool write_sound_content(const std::string& out);

// The sample rate of every generated sound.
inline constexpr int kRate = 44100;

// Writes interleaved samples (-1 … 1) as a 16-bit WAV, or as Ogg Vorbis when path ends in
// ".ogg", creating its folder; false when it cannot.
bool write_sound(const std::string& path, const std::vector<float>& samples, int channels);

}  // namespace gen_content
