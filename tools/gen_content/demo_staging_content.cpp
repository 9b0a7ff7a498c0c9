// The demo scene's staging content:
//
// asset/pic/picture/demo/room.png     1280 x 720 warm room: wall gradient, floor, a window
// asset/pic/picture/demo/street.png   1280 x 720 night street: sky gradient, house blocks, lamps
// asset/sound/music/demo_town.ogg     4 s loop, G major walking melody over a pad
// asset/sound/music/demo_night.ogg    4 s loop, slow D minor bell figure
// asset/sound/se/door.wav             two knocks, 400 ms
// asset/sound/se/rain.ogg             2 s loop of filtered noise with faint drops
// asset/sound/voice/demo/line1.ogg    a-i-u vowels, 1.2 s (the first spoken line)
// asset/sound/voice/demo/line2.ogg    e-o-a vowels, 1.2 s (the second spoken line)
// asset/sound/voice/demo/breath.ogg   2 s loop of soft breathing noise, in and out
//
// Noise comes from a fixed linear congruential generator, so every run writes the same bytes.

#include "tools/gen_content/demo_staging_content.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "tools/gen_content/content_writers.hpp"

namespace gen_content {
namespace {

Uint8 mix(int a, int b, double t) {
  return static_cast<Uint8>(std::lround(a + (b - a) * std::clamp(t, 0.0, 1.0)));
}

Rgba room(int x, int y) {
  if (y > 520) {  // floor boards
    bool seam = (x + (y / 40) * 97) % 160 < 3 || y % 40 < 2;
    return seam ? Rgba{90, 55, 30, 255} : Rgba{140, 90, 50, 255};
  }
  if (x > 820 && x < 1120 && y > 120 && y < 400) {  // a window with a cross bar
    bool bar =
        std::abs(x - 970) < 6 || std::abs(y - 260) < 6 || x < 832 || x > 1108 || y < 132 || y > 388;
    if (bar) return {235, 225, 205, 255};
    return {mix(120, 190, (y - 120) / 280.0), mix(170, 215, (y - 120) / 280.0), 235, 255};
  }
  double t = y / 520.0;
  return {mix(230, 200, t), mix(200, 160, t), mix(160, 120, t), 255};
}

Rgba street(int x, int y) {
  // Houses: blocks of varying height along the lower half, windows lit in a fixed pattern.
  int block = x / 160;
  int top = 300 + (block * 53) % 140;
  if (y > 620) return {50, 50, 60, 255};  // the road
  if (y > top) {
    bool window = (x % 160) > 30 && (x % 160) < 130 && ((x % 160) / 25 + (y - top) / 40) % 3 == 0 &&
                  (y - top) % 40 > 12 && (y - top) % 40 < 30;
    if (window) return {250, 210, 120, 255};
    return {mix(40, 70, block / 8.0), 45, mix(70, 55, block / 8.0), 255};
  }
  double dx = x - 1000, dy = y - 120;  // the moon
  if (dx * dx + dy * dy < 45 * 45) return {240, 240, 215, 255};
  double t = y / 620.0;
  return {mix(10, 40, t), mix(15, 40, t), mix(45, 90, t), 255};
}

struct Noise {
  std::uint32_t state = 12345;
  double next() {
    state = state * 1664525u + 1013904223u;
    return (state >> 8) / static_cast<double>(1u << 24) * 2 - 1;
  }
};

// A tone with a soft attack and release that ends in silence.
double tone(double t, double length, double hz) {
  if (t < 0 || t >= length) return 0;
  double env = std::min(1.0, t / 0.02) * std::min(1.0, (length - t) / 0.05);
  return env * std::sin(2 * kPi * hz * t);
}

// A stereo loop: one note per step over a held chord rounded to whole cycles per loop.
std::vector<float> melody(double seconds, double step, const std::vector<int>& notes,
                          const std::vector<int>& chord, double lead, double pad) {
  const auto frames = static_cast<std::size_t>(seconds * kRate);
  std::vector<float> out(frames * 2);
  for (std::size_t i = 0; i < frames; ++i) {
    double t = static_cast<double>(i) / kRate;
    auto k = static_cast<std::size_t>(t / step);
    double m = tone(t - k * step, step, midi_hz(notes[k % notes.size()]));
    double p = 0;
    for (int n : chord) p += std::sin(2 * kPi * std::round(midi_hz(n) * seconds) / seconds * t);
    p *= pad / chord.size();
    out[i * 2] = static_cast<float>(lead * m + p);
    out[i * 2 + 1] = static_cast<float>(lead * 0.8 * m + p);
  }
  return out;
}

std::vector<float> knocks() {
  const auto frames = static_cast<std::size_t>(0.4 * kRate);
  std::vector<float> out(frames);
  Noise noise;
  for (std::size_t i = 0; i < frames; ++i) {
    double t = static_cast<double>(i) / kRate;
    double v = 0;
    for (double start : {0.0, 0.18}) {
      double u = t - start;
      if (u >= 0 && u < 0.15) {
        v += std::exp(-u * 40) * (0.6 * std::sin(2 * kPi * 180 * u) + 0.3 * noise.next());
      }
    }
    out[i] = static_cast<float>(0.7 * v);
  }
  return out;
}

// Low-passed noise under a level envelope; drops are short high clicks.
std::vector<float> filtered_noise(double seconds, double smooth, double level, bool drops,
                                  bool breathing) {
  const auto frames = static_cast<std::size_t>(seconds * kRate);
  std::vector<float> out(frames);
  Noise noise;
  double y = 0;
  for (std::size_t i = 0; i < frames; ++i) {
    double t = static_cast<double>(i) / kRate;
    y += smooth * (noise.next() - y);
    double env = breathing ? std::pow(std::sin(kPi * t / seconds * 2), 2) : 1.0;
    double v = level * env * y * 4;
    if (drops && (i % 5003) < 60) v += 0.2 * std::sin(2 * kPi * 3000 * t) * (1 - (i % 5003) / 60.0);
    out[i] = static_cast<float>(v);
  }
  // The loop joins quietly: fade the first and last 10 ms.
  const std::size_t edge = kRate / 100;
  for (std::size_t i = 0; i < edge && i < frames; ++i) {
    out[i] *= static_cast<float>(i) / edge;
    out[frames - 1 - i] *= static_cast<float>(i) / edge;
  }
  return out;
}

// Vowels of 0.4 s each: a 150 Hz pulse through two formants.
std::vector<float> vowels(const std::vector<std::pair<double, double>>& formants) {
  std::vector<float> out;
  for (auto [f1, f2] : formants) {
    const auto frames = static_cast<std::size_t>(0.4 * kRate);
    for (std::size_t i = 0; i < frames; ++i) {
      double t = static_cast<double>(i) / kRate;
      double v = 0;
      for (int h = 1; h * 150 < 4000; ++h) {
        double f = h * 150.0;
        double w = 1 / (1 + std::pow((f - f1) / 120, 2)) + 0.6 / (1 + std::pow((f - f2) / 150, 2));
        v += w * std::sin(2 * kPi * f * t) / h;
      }
      double env = std::min(1.0, t / 0.03) * std::min(1.0, (0.4 - t) / 0.05);
      out.push_back(static_cast<float>(0.5 * env * v));
    }
  }
  return out;
}

}  // namespace

bool write_demo_staging_content(const std::string& out) {
  if (!write_pngs(out, {{"asset/pic/picture/demo/room.png", 1280, 720, room},
                        {"asset/pic/picture/demo/street.png", 1280, 720, street}})) {
    return false;
  }
  const std::vector<SoundItem> items = {
      {"asset/sound/music/demo_town.ogg",
       melody(4.0, 0.25, {67, 71, 74, 71, 72, 76, 74, 71, 67, 69, 71, 74, 72, 71, 69, 67},
              {43, 50, 59}, 0.25, 0.2),
       2},
      {"asset/sound/music/demo_night.ogg",
       melody(4.0, 0.5, {62, 69, 65, 74, 69, 65, 62, 57}, {38, 45, 53}, 0.3, 0.15), 2},
      {"asset/sound/se/door.wav", knocks(), 1},
      {"asset/sound/se/rain.ogg", filtered_noise(2.0, 0.3, 0.5, true, false), 1},
      {"asset/sound/voice/demo/line1.ogg", vowels({{800, 1200}, {300, 2300}, {350, 1300}}), 1},
      {"asset/sound/voice/demo/line2.ogg", vowels({{500, 1900}, {500, 850}, {800, 1200}}), 1},
      {"asset/sound/voice/demo/breath.ogg", filtered_noise(2.0, 0.05, 0.6, false, true), 1},
  };
  return write_sounds(out, items);
}

}  // namespace gen_content
