#pragma once

// The writers every generator goes through: one PNG writer and one sound writer, each making the
// file's folder. Each generator file then holds only its pictures and tones.

#include <SDL.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace gen_content {

// ---- Pictures -----------------------------------------------------------------------------

struct Rgba {
  Uint8 r, g, b, a;
};

// x to the right, y downwards (file rows, top first).
using Painter = std::function<Rgba(int x, int y)>;

// Writes a w x h RGBA PNG painted pixel by pixel, making its folder; false on failure (SDL's
// error text says why).
bool write_png(const std::string& path, int w, int h, const Painter& paint);

// One picture to write: its path under the output folder, size and painter.
struct PngItem {
  const char* path;
  int w, h;
  Painter paint;
};
// Writes each item under out; false after a line on standard error naming the first file that
// cannot be written.
bool write_pngs(const std::string& out, const std::vector<PngItem>& items);

// Whether pixel (x, y) lies in the w x h rectangle at (x0, y0).
inline bool in_rect(int x, int y, int x0, int y0, int w, int h) {
  return x >= x0 && x < x0 + w && y >= y0 && y < y0 + h;
}
// Distance of the centre of pixel (x, y) from (cx, cy).
inline float dist(int x, int y, float cx, float cy) {
  return std::hypot(x + 0.5f - cx, y + 0.5f - cy);
}

// ---- Sounds -------------------------------------------------------------------------------

inline constexpr double kPi = 3.14159265358979323846;

// The frequency of a MIDI note (69 is A 440 Hz).
inline double midi_hz(int note) {
  return 440.0 * std::pow(2.0, (note - 69) / 12.0);
}

// The sample rate of every generated sound.
inline constexpr int kRate = 44100;

// Writes interleaved samples (-1 … 1) as a 16-bit WAV, or as Ogg Vorbis (quality 0.4) when path
// ends in ".ogg", making its folder; false when it cannot.
bool write_sound(const std::string& path, const std::vector<float>& samples, int channels);

// One sound to write: its path under the output folder, samples and channel count.
struct SoundItem {
  const char* path;
  std::vector<float> samples;
  int channels;
};
// Writes each item under out; false after a line on standard error naming the first file that
// cannot be written.
bool write_sounds(const std::string& out, const std::vector<SoundItem>& items);

}  // namespace gen_content
