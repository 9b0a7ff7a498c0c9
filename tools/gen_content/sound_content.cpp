// The game's generated sounds: looping music (Ogg Vorbis), short effects (WAV) and synthesised
// vowels as voices (Ogg Vorbis), the same samples on every run.
//
// asset/sound/music/title.ogg   4 s loop, C major arpeggio over a steady pad
// asset/sound/music/cave.ogg    4 s loop, low A minor drone with a slow pulse
// asset/sound/music/battle.ogg  4 s loop, fast E minor ostinato
// asset/sound/music/tutorial_select.ogg  4 s loop, calm G major steps (the tutorial battles)
// asset/sound/music/goblin.ogg  4 s loop, bouncing D minor figure (the goblin battle)
// asset/sound/music/mock_battle.ogg  4 s loop, brisk A major drill (the mock battles)
// asset/sound/music/shota_awake.ogg  4 s loop, driving C minor line (the last battle)
// asset/sound/music/shota_awake_up.ogg  4 s loop, the same line twice as fast, an octave up
// asset/sound/music/swordsman_battle.ogg  4 s loop, marching B minor (the swordsman's battles)
// asset/sound/music/mage_battle.ogg  4 s loop, flowing F# minor arpeggio (the mage's battles)
// asset/sound/music/fallen_battle.ogg  4 s loop, heavy low C# minor line (a fallen heroine fights)
// asset/sound/music/gate_bully.ogg  4 s loop, sly chromatic figure (the demons torment the boy)
// asset/sound/music/gate_demon.ogg  4 s loop, stern D minor steps (the demon's last battle)
// asset/sound/se/cursor.wav     40 ms tick at 2 kHz
// asset/sound/se/page.wav       150 ms falling sweep
// asset/sound/se/decide.wav     two rising tones, 160 ms
// asset/sound/se/cancel.wav     two falling tones, 160 ms
// asset/sound/se/buzzer.wav     250 ms buzz at 150 Hz
// asset/sound/se/db_out.wav     three quick blips, 180 ms
// asset/sound/se/warning.wav    two high alert tones, 300 ms (the warning pop-up)
// asset/sound/se/save.wav       a rising chime, 250 ms (the save notice)
// asset/sound/se/card_move.wav  a fast falling swish, 120 ms (the step cards fly in)
// asset/sound/se/card_power.wav two quick rising blips, 120 ms (a card's power changes)
// asset/sound/se/advantage.wav  a rising three-tone call, 330 ms (an advantage is taken)
// asset/sound/se/turn_start.wav a low-high gong pair, 400 ms (a battle turn begins)
// asset/sound/se/step_change.wav a short rising blip, 80 ms (a step is selected)
// asset/sound/se/menu.wav       two soft mid tones, 140 ms (a status screen opens)
// asset/sound/se/folder_used.wav a low double knock, 160 ms (a folder already in a step)
// asset/sound/voice/{a,i,u,e,o}.ogg  600 ms vowels: a 140 Hz pulse through three formants
// asset/sound/voice/text_{1,2,3}.ogg  the text demo's lines: three vowels each, 1.8 s

#include "tools/gen_content/sound_content.hpp"

#include <cmath>
#include <string>
#include <vector>

namespace gen_content {

namespace {

// A note with a short attack and an exponential release that reaches silence at its end, so a
// loop made of whole notes joins without a click.
double note(double t, double length, double hz, double decay) {
  if (t < 0 || t >= length) return 0;
  const double attack = std::min(1.0, t / 0.01);
  const double tail = std::min(1.0, (length - t) / 0.02);
  return attack * tail * std::exp(-t * decay) * std::sin(2 * kPi * hz * t);
}

// A stereo loop of `seconds` from a pattern of MIDI notes, one per step, over a held chord.
std::vector<float> loop_music(double seconds, double step, const std::vector<int>& pattern,
                              const std::vector<int>& chord, double decay, double lead,
                              double pad) {
  const auto frames = static_cast<std::size_t>(seconds * kRate);
  std::vector<float> out(frames * 2);
  for (std::size_t i = 0; i < frames; ++i) {
    const double t = static_cast<double>(i) / kRate;
    const auto k = static_cast<std::size_t>(t / step);
    const double in_step = t - static_cast<double>(k) * step;
    const double melody = note(in_step, step, midi_hz(pattern[k % pattern.size()]), decay);
    double chord_sum = 0;
    // Pad tones are rounded to whole cycles per loop, so the loop point joins seamlessly.
    for (int n : chord) {
      const double hz = std::round(midi_hz(n) * seconds) / seconds;
      chord_sum += std::sin(2 * kPi * hz * t);
    }
    const double pad_v = pad * chord_sum / static_cast<double>(chord.size());
    out[i * 2] = static_cast<float>(lead * melody + pad_v);
    out[i * 2 + 1] = static_cast<float>(lead * 0.8 * melody + pad_v);
  }
  return out;
}

// A mono tone whose frequency moves linearly from hz0 to hz1 over `seconds`, with a fade out.
std::vector<float> sweep(double seconds, double hz0, double hz1, double amp, bool square) {
  const auto frames = static_cast<std::size_t>(seconds * kRate);
  std::vector<float> out(frames);
  double phase = 0;
  for (std::size_t i = 0; i < frames; ++i) {
    const double t = static_cast<double>(i) / kRate;
    const double hz = hz0 + (hz1 - hz0) * t / seconds;
    phase += 2 * kPi * hz / kRate;
    const double wave = square ? (std::sin(phase) >= 0 ? 0.6 : -0.6) : std::sin(phase);
    const double env = std::min(1.0, t / 0.003) * std::min(1.0, (seconds - t) / 0.02);
    out[i] = static_cast<float>(amp * env * wave);
  }
  return out;
}

std::vector<float> join(std::initializer_list<std::vector<float>> parts) {
  std::vector<float> out;
  for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

// A vowel: a band-limited pulse train at 140 Hz with a little vibrato, filtered by three
// two-pole resonators at the vowel's formants, faded in and out.
std::vector<float> vowel(double f1, double f2, double f3) {
  const double seconds = 0.6;
  const auto frames = static_cast<std::size_t>(seconds * kRate);
  std::vector<float> source(frames);
  double phase = 0;
  for (std::size_t i = 0; i < frames; ++i) {
    const double t = static_cast<double>(i) / kRate;
    const double f0 = 140 * (1 + 0.01 * std::sin(2 * kPi * 5 * t));
    phase += f0 / kRate;
    double v = 0;
    for (int h = 1; h * f0 < 4000; ++h) v += std::sin(2 * kPi * h * phase) / h;
    source[i] = static_cast<float>(v);
  }
  std::vector<float> out(frames, 0.f);
  for (double f : {f1, f2, f3}) {
    const double bw = 80 + f * 0.05;
    const double r = std::exp(-kPi * bw / kRate);
    const double a1 = 2 * r * std::cos(2 * kPi * f / kRate);
    const double a2 = -r * r;
    const double gain = (1 - r) * (1 - r);
    double y1 = 0, y2 = 0;
    for (std::size_t i = 0; i < frames; ++i) {
      const double y = gain * source[i] + a1 * y1 + a2 * y2;
      y2 = y1;
      y1 = y;
      out[i] += static_cast<float>(y);
    }
  }
  float peak = 0;
  for (float v : out) peak = std::max(peak, std::fabs(v));
  for (std::size_t i = 0; i < frames; ++i) {
    const double t = static_cast<double>(i) / kRate;
    const double env = std::min(1.0, t / 0.04) * std::min(1.0, (seconds - t) / 0.08);
    out[i] = static_cast<float>(0.6 * env * out[i] / (peak > 0 ? peak : 1));
  }
  return out;
}

}  // namespace

bool write_sound_content(const std::string& out) {
  const std::vector<SoundItem> items = {
      {"asset/sound/music/title.ogg",
       loop_music(4.0, 0.25, {60, 64, 67, 72, 67, 64, 60, 64, 65, 69, 72, 77, 72, 69, 65, 67},
                  {36, 43, 52}, 1.5, 0.15, 0.3),
       2},
      {"asset/sound/music/cave.ogg",
       loop_music(4.0, 1.0, {45, 48, 52, 48}, {33, 40, 45}, 1.2, 0.3, 0.2), 2},
      {"asset/sound/music/battle.ogg",
       loop_music(4.0, 0.125, {52, 52, 55, 52, 59, 52, 57, 55, 52, 52, 55, 52, 62, 59, 57, 55},
                  {40, 47, 52}, 8.0, 0.4, 0.15),
       2},
      {"asset/sound/music/tutorial_select.ogg",
       loop_music(4.0, 0.5, {67, 71, 74, 71, 72, 76, 74, 71}, {43, 50, 55}, 2.0, 0.25, 0.25), 2},
      {"asset/sound/music/goblin.ogg",
       loop_music(4.0, 0.25, {62, 65, 62, 69, 62, 65, 67, 64, 62, 65, 62, 70, 69, 67, 65, 64},
                  {38, 45, 50}, 6.0, 0.35, 0.15),
       2},
      {"asset/sound/music/mock_battle.ogg",
       loop_music(4.0, 0.125, {57, 61, 64, 61, 57, 61, 64, 69, 57, 61, 64, 61, 62, 64, 66, 68},
                  {45, 52, 57}, 7.0, 0.35, 0.15),
       2},
      {"asset/sound/music/shota_awake.ogg",
       loop_music(4.0, 0.25, {60, 63, 67, 63, 60, 63, 68, 67, 60, 63, 67, 72, 70, 68, 67, 63},
                  {36, 43, 48}, 5.0, 0.4, 0.2),
       2},
      {"asset/sound/music/shota_awake_up.ogg",
       loop_music(4.0, 0.125, {72, 75, 79, 75, 72, 75, 80, 79, 72, 75, 79, 84, 82, 80, 79, 75},
                  {48, 55, 60}, 8.0, 0.4, 0.2),
       2},
      {"asset/sound/music/swordsman_battle.ogg",
       loop_music(4.0, 0.25, {59, 62, 66, 62, 59, 62, 67, 66, 59, 62, 66, 71, 69, 67, 66, 62},
                  {35, 42, 47}, 6.0, 0.35, 0.2),
       2},
      {"asset/sound/music/mage_battle.ogg",
       loop_music(4.0, 0.125, {66, 69, 73, 78, 73, 69, 66, 69, 64, 68, 71, 76, 71, 68, 64, 68},
                  {42, 49, 54}, 4.0, 0.3, 0.25),
       2},
      {"asset/sound/music/fallen_battle.ogg",
       loop_music(4.0, 0.25, {49, 52, 56, 52, 49, 52, 57, 56, 49, 52, 56, 61, 59, 57, 56, 52},
                  {37, 44, 49}, 7.0, 0.45, 0.15),
       2},
      {"asset/sound/music/gate_bully.ogg",
       loop_music(4.0, 0.25, {60, 61, 62, 61, 60, 59, 58, 59, 60, 61, 63, 62, 61, 60, 59, 60},
                  {36, 43, 48}, 5.0, 0.35, 0.2),
       2},
      {"asset/sound/music/gate_demon.ogg",
       loop_music(4.0, 0.5, {62, 65, 69, 67, 65, 64, 62, 61}, {38, 45, 50}, 3.0, 0.35, 0.2),
       2},
      {"asset/sound/se/cursor.wav", sweep(0.04, 2000, 2000, 0.5, false), 1},
      {"asset/sound/se/page.wav", sweep(0.15, 1800, 400, 0.4, false), 1},
      {"asset/sound/se/decide.wav",
       join({sweep(0.07, 880, 880, 0.5, false), sweep(0.09, 1320, 1320, 0.5, false)}), 1},
      {"asset/sound/se/cancel.wav",
       join({sweep(0.07, 660, 660, 0.5, false), sweep(0.09, 440, 440, 0.5, false)}), 1},
      {"asset/sound/se/buzzer.wav", sweep(0.25, 150, 150, 0.5, true), 1},
      {"asset/sound/se/db_out.wav",
       join({sweep(0.05, 1500, 1500, 0.4, false), sweep(0.01, 1, 1, 0, false),
             sweep(0.05, 1700, 1700, 0.4, false), sweep(0.01, 1, 1, 0, false),
             sweep(0.06, 2000, 2000, 0.4, false)}),
       1},
      {"asset/sound/se/warning.wav",
       join({sweep(0.12, 1760, 1760, 0.5, false), sweep(0.03, 1, 1, 0, false),
             sweep(0.15, 1760, 1760, 0.5, false)}),
       1},
      {"asset/sound/se/save.wav",
       join({sweep(0.08, 1047, 1047, 0.4, false), sweep(0.17, 1568, 1568, 0.4, false)}), 1},
      {"asset/sound/se/card_move.wav", sweep(0.12, 2400, 600, 0.3, true), 1},
      {"asset/sound/se/card_power.wav",
       join({sweep(0.05, 1200, 1600, 0.4, false), sweep(0.07, 1600, 2200, 0.4, false)}), 1},
      {"asset/sound/se/advantage.wav",
       join({sweep(0.1, 784, 784, 0.45, false), sweep(0.1, 988, 988, 0.45, false),
             sweep(0.13, 1175, 1175, 0.45, false)}),
       1},
      {"asset/sound/se/turn_start.wav",
       join({sweep(0.15, 392, 392, 0.5, false), sweep(0.25, 784, 784, 0.45, false)}), 1},
      {"asset/sound/se/step_change.wav", sweep(0.08, 1000, 1500, 0.4, false), 1},
      {"asset/sound/se/menu.wav",
       join({sweep(0.06, 700, 700, 0.4, false), sweep(0.08, 1050, 1050, 0.4, false)}), 1},
      {"asset/sound/se/folder_used.wav",
       join({sweep(0.06, 300, 250, 0.5, true), sweep(0.03, 1, 1, 0, false),
             sweep(0.07, 300, 250, 0.5, true)}),
       1},
      {"asset/sound/voice/text_1.ogg",
       join({vowel(800, 1200, 2500), vowel(300, 2300, 3000), vowel(500, 850, 2500)}), 1},
      {"asset/sound/voice/text_2.ogg",
       join({vowel(500, 1900, 2500), vowel(350, 1300, 2400), vowel(800, 1200, 2500)}), 1},
      {"asset/sound/voice/text_3.ogg",
       join({vowel(500, 850, 2500), vowel(800, 1200, 2500), vowel(300, 2300, 3000)}), 1},
      {"asset/sound/voice/a.ogg", vowel(800, 1200, 2500), 1},
      {"asset/sound/voice/i.ogg", vowel(300, 2300, 3000), 1},
      {"asset/sound/voice/u.ogg", vowel(350, 1300, 2400), 1},
      {"asset/sound/voice/e.ogg", vowel(500, 1900, 2500), 1},
      {"asset/sound/voice/o.ogg", vowel(500, 850, 2500), 1},
  };
  return write_sounds(out, items);
}

}  // namespace gen_content
