// The widgets demo's music, the same samples on every run.
//
// asset/sound/music/widgets.ogg  4 s loop: a soft G major bell figure over a held fifth, loud
//                                enough that a change of its volume is plain to hear

#include "tools/gen_content/widget_content.hpp"

#include <cmath>
#include <vector>

#include "tools/gen_content/content_writers.hpp"

namespace gen_content {
namespace {

constexpr double kSeconds = 4.0;

// A frequency rounded to whole cycles per loop, so the loop point joins without a click.
double loop_hz(int midi_note) {
  double hz = 440.0 * std::pow(2.0, (midi_note - 69) / 12.0);
  return std::round(hz * kSeconds) / kSeconds;
}

std::vector<float> widget_loop() {
  const int figure[] = {67, 71, 74, 79, 74, 71, 72, 76};  // eight half-second bells
  const double step = kSeconds / 8;
  const auto frames = static_cast<std::size_t>(kSeconds * kRate);
  std::vector<float> out(frames * 2);
  for (std::size_t i = 0; i < frames; ++i) {
    double t = static_cast<double>(i) / kRate;
    auto k = static_cast<std::size_t>(t / step);
    double in_step = t - static_cast<double>(k) * step;
    // Each bell dies away within its step, so the figure repeats cleanly.
    double env = std::min(1.0, in_step / 0.005) * std::exp(-in_step * 6) *
                 std::min(1.0, (step - in_step) / 0.02);
    double bell_hz = 440.0 * std::pow(2.0, (figure[k % 8] - 69) / 12.0);
    double bell = env * (std::sin(2 * kPi * bell_hz * in_step) +
                         0.3 * std::sin(2 * kPi * 2 * bell_hz * in_step));
    double pad = 0.5 * (std::sin(2 * kPi * loop_hz(43) * t) + std::sin(2 * kPi * loop_hz(50) * t));
    out[i * 2] = static_cast<float>(0.35 * bell + 0.15 * pad);
    out[i * 2 + 1] = static_cast<float>(0.28 * bell + 0.15 * pad);
  }
  return out;
}

}  // namespace

bool write_widget_content(const std::string& out) {
  return write_sounds(out, {{"asset/sound/music/widgets.ogg", widget_loop(), 2}});
}

}  // namespace gen_content
