// The tutorial battles' lesson pictures and sounds, all pictures RGBA PNG:
//
// asset/pic/tyuto/ensyutu/01基本暗幕.png     1280 x 720 the plain dark veil (black, alpha 170)
// asset/pic/tyuto/ensyutu/<key>.png          1280 x 720 the veil with a clear, gold-framed window
//                                            over the part of the battle screen a page explains
//                                            (folders, cards, steps, GO, power, corrections,
//                                            attributes, distance, advantage): 20 pictures
// asset/pic/tyuto/ensyutu/<…>_nokosi.png      1280 x 720 a gold frame alone around the part the
//                                            player acts on next (folder row, card, decide, GO)
// asset/pic/tyuto/hyouzyou/ショタ_<face>.png   160 x 160 the boy's face: 普通, 笑顔, 困り, 驚き
// asset/sound/music/tutorial_explain.ogg     4 s loop, soft F major broken chords (lesson pages)
// asset/sound/se/tutorial_next.wav           a rising two-tone blip, 120 ms (next page)
// asset/sound/se/tutorial_back.wav           a falling two-tone blip, 120 ms (previous page)
// asset/sound/se/tutorial_hint.wav           a bright three-tone chime, 300 ms (page effect)
// asset/sound/se/tutorial_look.wav           a soft low-high call, 250 ms (page effect)
#include "tools/gen_content/tutorial_battle_content.hpp"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "tools/gen_content/content_writers.hpp"

namespace gen_content {

namespace {

// A window of the screen in screen units (origin bottom-left, y up) and its box in pixels.
struct Window {
  int x0, y0, w, h;  // pixels, top-left origin
};
Window screen_window(float cx, float cy, float w, float h) {
  return {static_cast<int>(cx - w / 2), static_cast<int>(720 - cy - h / 2), static_cast<int>(w),
          static_cast<int>(h)};
}

bool in_frame(int x, int y, const Window& r, int line) {
  return in_rect(x, y, r.x0 - line, r.y0 - line, r.w + 2 * line, r.h + 2 * line) &&
         !in_rect(x, y, r.x0, r.y0, r.w, r.h);
}

constexpr Rgba kGold{240, 200, 80, 255};

// The veil, clear inside the windows, each framed in gold.
Painter veil(std::vector<Window> windows) {
  return [windows](int x, int y) -> Rgba {
    for (const Window& r : windows) {
      if (in_frame(x, y, r, 4)) return kGold;
      if (in_rect(x, y, r.x0, r.y0, r.w, r.h)) return {0, 0, 0, 0};
    }
    return {0, 0, 0, 170};
  };
}

// Gold frames alone.
Painter frames(std::vector<Window> windows) {
  return [windows](int x, int y) -> Rgba {
    for (const Window& r : windows)
      if (in_frame(x, y, r, 6)) return kGold;
    return {0, 0, 0, 0};
  };
}

// The boy's face: a round head, two eyes, a mouth by mood (0 plain, 1 smile, 2 worried,
// 3 surprised).
Painter face(int mood) {
  return [mood](int x, int y) -> Rgba {
    const float d = dist(x, y, 80, 84);
    if (d > 70) return {0, 0, 0, 0};
    if (d > 66) return {70, 45, 25, 255};
    if (y < 40 && d > 40) return {120, 80, 40, 255};  // hair
    for (float ex : {55.0f, 105.0f}) {
      const float r = mood == 3 ? 9.0f : 6.0f;
      if (dist(x, y, ex, 78) < r) return {40, 30, 30, 255};
    }
    const float mx = static_cast<float>(x) - 80, my = static_cast<float>(y) - 118;
    bool mouth = false;
    switch (mood) {
      case 1: mouth = std::abs(mx) < 22 && std::abs(my + 0.03f * mx * mx - 6) < 3; break;
      case 2: mouth = std::abs(mx) < 18 && std::abs(my - 0.03f * mx * mx + 4) < 3; break;
      case 3: mouth = dist(x, y, 80, 120) < 10 && dist(x, y, 80, 120) > 5; break;
      default: mouth = std::abs(mx) < 18 && std::abs(my) < 2.5f; break;
    }
    if (mouth) return {150, 60, 60, 255};
    return {250, 220, 190, 255};
  };
}

double tone(double t, double length, double hz) {
  if (t < 0 || t >= length) return 0;
  const double env = std::min(1.0, t / 0.005) * std::min(1.0, (length - t) / 0.02);
  return env * std::exp(-t * 6) * std::sin(2 * kPi * hz * t);
}

// Mono notes one after another, each `step` seconds.
std::vector<float> blips(const std::vector<int>& notes, double step, double amp) {
  const auto frames_n = static_cast<std::size_t>(step * static_cast<double>(notes.size()) * kRate);
  std::vector<float> out(frames_n);
  for (std::size_t i = 0; i < frames_n; ++i) {
    const double t = static_cast<double>(i) / kRate;
    const auto k = std::min(notes.size() - 1, static_cast<std::size_t>(t / step));
    out[i] = static_cast<float>(amp * tone(t - static_cast<double>(k) * step, step,
                                           midi_hz(notes[k])));
  }
  return out;
}

// A stereo 4 s loop of broken chords, whole notes of 0.25 s (each ends silent, so the loop
// joins without a click).
std::vector<float> explain_music() {
  const std::vector<int> pattern = {65, 69, 72, 69, 65, 70, 74, 70, 64, 67, 72, 67, 65, 69, 72, 77};
  const double step = 0.25;
  const auto frames_n = static_cast<std::size_t>(4.0 * kRate);
  std::vector<float> out(frames_n * 2);
  for (std::size_t i = 0; i < frames_n; ++i) {
    const double t = static_cast<double>(i) / kRate;
    const auto k = static_cast<std::size_t>(t / step);
    const double v =
        0.25 * tone(t - static_cast<double>(k) * step, step, midi_hz(pattern[k % pattern.size()]));
    out[i * 2] = static_cast<float>(v);
    out[i * 2 + 1] = static_cast<float>(0.85 * v);
  }
  return out;
}

}  // namespace

bool write_tutorial_battle_content(const std::string& out) {
  // Parts of the battle screen (screen units: centre and size) as a tutorial battle lays them
  // out: one step a turn, one folder a side of three cards.
  // The player's folder row: at most 740 wide about x 640, a folder's fan of three half-size
  // cards from y 18 (its last card on the row's point, y 60) up to y 170.
  const Window folders = screen_window(640, 92, 760, 184);
  // The player's first (in the tutorial only) folder, the one a lesson asks to open.
  const Window folder_first = screen_window(640, 92, 90, 184);
  // An opened folder's column: three full-size cards about x 300, from y 140 up to y 654.
  const Window cards = screen_window(300, 397, 150, 544);
  // The card choice's decide button, at the detail panel's lower right.
  const Window decide = screen_window(950, 215, 150, 70);
  // The step columns of one step: the own on the right, the enemy's on the left.
  const Window steps_own = screen_window(1220, 400, 114, 156);
  const Window steps_enemy = screen_window(60, 320, 114, 156);
  // GO, 200 x 80 about (1170, 680) at the upper right.
  const Window go = screen_window(1170, 680, 224, 100);
  const Window power = screen_window(1220, 470, 120, 170);
  const Window power_enemy = screen_window(60, 390, 120, 170);
  const Window correction = screen_window(1160, 470, 80, 60);
  const Window attribute = screen_window(1180, 530, 60, 60);
  const Window triangle = screen_window(640, 585, 360, 210);
  const Window distance = screen_window(640, 225, 760, 90);
  const Window near = screen_window(640, 225, 360, 90);
  const Window far = screen_window(640, 225, 900, 90);
  const Window special = screen_window(640, 580, 260, 100);
  const Window distance_label = screen_window(90, 50, 170, 100);
  const Window advantage = screen_window(640, 560, 520, 120);
  const Window advantage_result = screen_window(640, 180, 520, 120);
  const Window own_cards = screen_window(640, 92, 900, 184);

  const std::string E = "asset/pic/tyuto/ensyutu/";
  struct Item {
    std::string name;
    Painter paint;
  };
  const std::vector<Item> items = {
      {"01基本暗幕", veil({})},
      {"02フォルダ", veil({folders})},
      {"02フォルダsyota", veil({folder_first, folders})},  // the first folder framed in the row
      {"03カード選択", veil({cards})},
      {"04_0カード決定", veil({decide})},
      {"04ステップ", veil({steps_own})},
      {"04ステップ_ryouho", veil({steps_own, steps_enemy})},
      {"05OGボタン", veil({go})},
      {"10カード威力", veil({power})},
      {"10カード威力aite", veil({power, power_enemy})},
      {"11ステップ補正", veil({correction})},
      {"20属性", veil({attribute})},
      {"21属性三すくみ", veil({triangle})},
      {"50距離", veil({distance})},
      {"50_0_距離", veil({near})},
      {"50_1_距離", veil({far})},
      {"50_2_距離", veil({special})},
      {"51_距離ウィンドウ", veil({distance_label})},
      {"52_アドバンテージ対決", veil({advantage})},
      {"53_アドバンテージ対決_結果", veil({advantage_result})},
      {"55私のカード", veil({own_cards})},
      {"02_Zフォルダsyota_nokosi", frames({folder_first})},
      {"03カード選択_nokosi", frames({cards})},
      {"04_0カード決定_nokosi", frames({decide})},
      {"05OGボタン_nokosi", frames({go})},
  };
  std::vector<std::string> paths;
  paths.reserve(items.size() + 4);
  for (const Item& item : items) paths.push_back(E + item.name + ".png");
  const char* moods[] = {"普通", "笑顔", "困り", "驚き"};
  for (const char* mood : moods)
    paths.push_back(std::string("asset/pic/tyuto/hyouzyou/ショタ_") + mood + ".png");
  std::vector<PngItem> pngs;
  for (std::size_t i = 0; i < items.size(); ++i)
    pngs.push_back({paths[i].c_str(), 1280, 720, items[i].paint});
  for (int m = 0; m < 4; ++m)
    pngs.push_back({paths[items.size() + static_cast<std::size_t>(m)].c_str(), 160, 160, face(m)});
  if (!write_pngs(out, pngs)) return false;
  return write_sounds(out, {{"asset/sound/music/tutorial_explain.ogg", explain_music(), 2},
                            {"asset/sound/se/tutorial_next.wav", blips({76, 83}, 0.06, 0.4), 1},
                            {"asset/sound/se/tutorial_back.wav", blips({83, 76}, 0.06, 0.4), 1},
                            {"asset/sound/se/tutorial_hint.wav", blips({84, 88, 91}, 0.1, 0.35), 1},
                            {"asset/sound/se/tutorial_look.wav", blips({67, 74}, 0.125, 0.35), 1}});
}

}  // namespace gen_content
