// The battle screen's pictures and sound:
//
// asset/pic/batte_haikei/doukutu.png            1280 x 720 cave: dark rock, a lit opening
// asset/pic/batte_haikei/doukutu_asimoto.png    512 x 160 rock floor tile (joins left to right)
// asset/pic/batte_haikei/kusamura.png           1280 x 720 meadow under a sky
// asset/pic/batte_haikei/kusamura_asimoto.png   512 x 160 grass floor tile
// asset/pic/battele/HPGazi/下地.png              200 x 200 dark disc of the status panel
// asset/pic/battele/HPGazi/ゲージ外枠.png        200 x 200 light rims around both gauge rings
// asset/pic/battele/HPGazi/HPゲージ減ったとき.png  200 x 200 white HP ring (radius 62-76), tinted
// asset/pic/battele/HPGazi/HPゲージ_yamitane.png  the same ring: main bar and trail
// asset/pic/battele/HPGazi/MPゲージ減ったとき.png  200 x 200 white dark ring (radius 80-92)
// asset/pic/battele/HPGazi/MPゲージ.png           the dark ring in purple
// asset/pic/battele/HPGazi/キャラ丸フレーム.png    200 x 200 disc of radius 58 (the face mask)
// asset/pic/st_hyouzyou/剣士.png, 魔導士.png, 魔族.png  120 x 120 faces
// asset/pic/battele/ステップ表示_migi.png, ステップ表示_hidari.png  1280 x 720 shaded halves
// asset/pic/picture/text_waku4.png              48 x 48 battle frame art (border 12)
// asset/pic/anime_pic/輪.png                    256 x 256 white ring
// asset/pic/anime_pic/立方体_グレー.png           96 x 96 grey cube seen from a corner
// asset/sound/se/battle_phase.wav               a rising sweep with a hit, 450 ms
// asset/pic/battele/hito_effect.png             1280 x 720 white hit flash, strongest at the edges
// asset/pic/chara/battle/sword_body.png, sword_arm.png (128 x 256), sword_left_arm.png (14 x 140)
//                                               the swordsman's steel parts (arm with a blade)
//                                               A fighter unmirrored faces left (the screen
//                                               mirrors the left side's), so the arm that holds
//                                               the weapon hangs on the body's left, its front.
// asset/pic/chara/battle/mage_body.png, mage_arm.png, mage_left_arm.png  the mage's robe parts
// asset/pic/chara/battle/doll_arm.png           128 x 256 the arm of the battle doll "戦闘人形"
//                                               (the demon, the goblins, the boy): the doll's
//                                               arm (chara/doll/arm) moved to the front shoulder
// asset/pic/chara/battle/down_face.png          128 x 256 expression overlay: shut eyes, a frown
// asset/sound/voice/battele/sword/breath_*.wav, magic/breath_*.wav  short breaths of the classes
#include "tools/gen_content/battle_content.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "tools/gen_content/content_writers.hpp"

namespace gen_content {

namespace {

Uint8 u8(float v) { return static_cast<Uint8>(std::clamp(std::lround(v), 0L, 255L)); }

// A fixed pseudo-random value 0-1 of a lattice point (no global state).
float hash(int x, int y) {
  std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u + static_cast<std::uint32_t>(y) * 668265263u;
  h = (h ^ (h >> 13)) * 1274126177u;
  return static_cast<float>((h ^ (h >> 16)) & 0xffff) / 65535.0f;
}

// Smooth value noise with period px (tiles when the width is a multiple of the period).
float noise(int x, int y, int period, int wrap_w) {
  const float fx = static_cast<float>(x) / period, fy = static_cast<float>(y) / period;
  const int x0 = static_cast<int>(std::floor(fx)), y0 = static_cast<int>(std::floor(fy));
  const float tx = fx - x0, ty = fy - y0;
  const int cells = wrap_w / period;
  auto at = [&](int i, int j) { return hash(((i % cells) + cells) % cells, j); };
  const float sx = tx * tx * (3 - 2 * tx), sy = ty * ty * (3 - 2 * ty);
  const float a = at(x0, y0) + (at(x0 + 1, y0) - at(x0, y0)) * sx;
  const float b = at(x0, y0 + 1) + (at(x0 + 1, y0 + 1) - at(x0, y0 + 1)) * sx;
  return a + (b - a) * sy;
}

Rgba cave(int x, int y) {
  const float n = noise(x, y, 64, 1280) * 0.6f + noise(x, y, 16, 1280) * 0.4f;
  // A lit opening at the back, the rock darker towards the edges.
  const float d = dist(x, y, 640, 300) / 700;
  const float light = std::clamp(1.2f - d, 0.0f, 1.0f);
  float r = 40 + 60 * n + 90 * light * light, g = 32 + 45 * n + 70 * light * light,
        b = 30 + 35 * n + 50 * light * light;
  // Stalactites: dark teeth from the ceiling.
  const float tooth = 80 + 60 * std::sin(x * 0.045f) + 40 * std::sin(x * 0.13f);
  if (y < tooth) r *= 0.45f, g *= 0.45f, b *= 0.45f;
  return {u8(r), u8(g), u8(b), 255};
}

Rgba cave_floor(int x, int y) {
  const float n = noise(x, y, 32, 512) * 0.7f + noise(x, y, 8, 512) * 0.3f;
  const float top = std::clamp(1 - y / 40.0f, 0.0f, 1.0f);  // a lighter lip
  return {u8(70 + 50 * n + 40 * top), u8(58 + 40 * n + 30 * top), u8(50 + 30 * n + 20 * top), 255};
}

Rgba meadow(int x, int y) {
  if (y < 420) {
    const float t = y / 420.0f;
    return {u8(120 + 80 * t), u8(180 + 50 * t), u8(250 - 20 * t), 255};
  }
  const float n = noise(x, y, 48, 1280);
  return {u8(60 + 40 * n), u8(130 + 60 * n), u8(50 + 20 * n), 255};
}

Rgba grass_floor(int x, int y) {
  const float n = noise(x, y, 32, 512) * 0.6f + noise(x, y, 8, 512) * 0.4f;
  const bool blade = y < 24 && hash(x, 7) > 0.5f && y > 24 * hash(x, 3);
  if (blade) return {u8(50), u8(170 + 40 * n), u8(40), 255};
  if (y < 24) return {0, 0, 0, 0};
  return {u8(80 + 40 * n), u8(120 + 50 * n), u8(40 + 20 * n), 255};
}

// Coverage of a ring between r0 and r1 around the picture's centre, antialiased over a pixel.
float ring(int x, int y, float c, float r0, float r1) {
  const float d = dist(x, y, c, c);
  return std::clamp(std::min(d - r0, r1 - d) + 0.5f, 0.0f, 1.0f);
}

Rgba panel_base(int x, int y) {
  const float a = std::clamp(96 - dist(x, y, 100, 100), 0.0f, 1.0f);
  return {20, 22, 36, u8(220 * a)};
}

Rgba panel_rims(int x, int y) {
  const float a = std::max({ring(x, y, 100, 59, 61), ring(x, y, 100, 77, 79), ring(x, y, 100, 93, 95)});
  return {230, 230, 240, u8(255 * a)};
}

Rgba hp_ring(int x, int y) { return {255, 255, 255, u8(255 * ring(x, y, 100, 62, 76))}; }
Rgba dark_ring_back(int x, int y) { return {255, 255, 255, u8(255 * ring(x, y, 100, 80, 92))}; }
Rgba dark_ring(int x, int y) { return {170, 60, 220, u8(255 * ring(x, y, 100, 80, 92))}; }
Rgba face_mask(int x, int y) {
  return {255, 255, 255, u8(255 * std::clamp(58 - dist(x, y, 100, 100) + 0.5f, 0.0f, 1.0f))};
}

struct face_style {
  Rgba hair, skin, eye;
  bool horns;
};

Rgba face(const face_style& s, int x, int y) {
  const float head = dist(x, y, 60, 66);
  Rgba back = {60, 70, 100, 255};
  if (s.horns && ((dist(x, y, 30, 20) < 10 && y < 34) || (dist(x, y, 90, 20) < 10 && y < 34)))
    return {230, 220, 200, 255};
  if (head > 40) return back;
  if (y < 52 && head > 24) return s.hair;  // hair over the top of the head
  if (y < 40) return s.hair;
  if ((dist(x, y, 46, 66) < 5 || dist(x, y, 74, 66) < 5)) return s.eye;
  if (y > 84 && y < 88 && x > 50 && x < 70) return {150, 50, 50, 255};
  return s.skin;
}

Rgba step_half(int x, int y, bool right) {
  (void)y;
  const bool in = right ? x >= 640 : x < 640;
  if (!in) return {0, 0, 0, 0};
  const float edge = right ? (x - 640) / 40.0f : (640 - x) / 40.0f;
  return {10, 20, 50, u8(110 * std::clamp(edge, 0.0f, 1.0f))};
}

Rgba frame4(int x, int y) {
  const int e = std::min({x, y, 47 - x, 47 - y});
  if (e < 2) return {240, 210, 120, 255};
  if (e < 4) return {60, 40, 20, 255};
  return {20, 24, 48, 220};
}

Rgba white_ring(int x, int y) { return {255, 255, 255, u8(255 * ring(x, y, 128, 100, 124))}; }

Rgba cube(int x, int y) {
  // A cube seen from a corner: a light top rhombus over a mid-grey left and a dark right face.
  const float dx = x + 0.5f - 48, py = y + 0.5f, ax = std::abs(dx);
  if (ax > 40) return {0, 0, 0, 0};
  const float slope = ax * 20 / 40;  // the rhombus edges
  if (py < 28 - (20 - slope) || py > 68 + (20 - slope)) return {0, 0, 0, 0};
  if (py < 28 + (20 - slope)) return {215, 215, 215, 255};
  return dx < 0 ? Rgba{150, 150, 150, 255} : Rgba{105, 105, 105, 255};
}

std::vector<float> phase_sound() {
  constexpr int rate = kRate;
  const int n = rate * 45 / 100;
  std::vector<float> s(static_cast<std::size_t>(n));
  double phase = 0;
  for (int i = 0; i < n; ++i) {
    const double t = static_cast<double>(i) / rate;
    const double hz = 300 + 900 * std::min(t / 0.3, 1.0);
    phase += 2 * M_PI * hz / rate;
    const double env = t < 0.3 ? t / 0.3 : std::exp(-(t - 0.3) * 25);
    const double hit = t > 0.3 ? (hash(i, 1) * 2 - 1) * std::exp(-(t - 0.3) * 40) : 0;
    s[static_cast<std::size_t>(i)] = static_cast<float>(0.35 * env * std::sin(phase) + 0.3 * hit);
  }
  return s;
}

// The hit flash: white, transparent in the middle and denser towards the edges.
Rgba hit_flash(int x, int y) {
  const float dx = (x + 0.5f - 640) / 640, dy = (y + 0.5f - 360) / 360;
  const float r = std::min(std::sqrt(dx * dx + dy * dy) / 1.4142f, 1.0f);
  return {255, 255, 255, u8(90 + 150 * r * r)};
}

constexpr Rgba kSteel{150, 160, 178, 255};
constexpr Rgba kSteelDark{95, 100, 120, 255};
constexpr Rgba kRobe{96, 52, 140, 255};
constexpr Rgba kRobeDark{64, 30, 96, 255};

Rgba sword_body(int x, int y) {
  if (in_rect(x, y, 34, 170, 60, 8)) return {110, 70, 40, 255};  // the belt
  if (in_rect(x, y, 34, 110, 60, 130)) return (x / 6 + y / 6) % 2 ? kSteel : kSteelDark;
  return {0, 0, 0, 0};
}

// Hangs from the shoulder at (31, 122) of the body's frame.
Rgba sword_arm(int x, int y) {
  if (in_rect(x, y, 24, 120, 14, 70)) return kSteel;
  if (in_rect(x, y, 28, 190, 6, 60)) return {225, 230, 240, 255};  // the blade
  if (in_rect(x, y, 20, 188, 22, 4)) return {200, 170, 60, 255};   // the guard
  return {0, 0, 0, 0};
}

Rgba mage_body(int x, int y) {
  // A robe widening towards the hem.
  const float half = 30 + (y - 110) * 0.12f;
  if (y >= 110 && y < 240 && std::abs(x + 0.5f - 64) <= half)
    return in_rect(x, y, 60, 110, 8, 130) ? kRobeDark : kRobe;
  return {0, 0, 0, 0};
}

Rgba mage_arm(int x, int y) { return in_rect(x, y, 22, 120, 18, 70) ? kRobe : Rgba{0, 0, 0, 0}; }

// The scenes' doll hangs this arm at its back shoulder (97, 122); the battle doll at the front.
Rgba doll_arm(int x, int y) {
  return in_rect(x, y, 24, 120, 14, 70) ? Rgba{90, 120, 180, 255} : Rgba{0, 0, 0, 0};
}

Rgba left_arm(int y, Rgba colour) { return y >= 70 ? colour : Rgba{0, 0, 0, 0}; }

Rgba down_face(int x, int y) {
  const Rgba ink{60, 50, 40, 255};
  // Shut eyes as short lines, brows sloping down, a frown.
  if (in_rect(x, y, 45, 76, 10, 2) || in_rect(x, y, 73, 76, 10, 2)) return ink;
  if (in_rect(x, y, 44, 66 + (x - 44) / 4, 12, 2) || in_rect(x, y, 72, 69 - (x - 72) / 4, 12, 2))
    return ink;
  const float d = dist(x, y, 64, 104);
  if (y + 0.5f < 102 && d >= 8 && d <= 10) return {190, 70, 70, 255};
  return {0, 0, 0, 0};
}

// A breath: filtered noise under a soft swell, `length` seconds, `pitch` the noise's colour.
std::vector<float> breath(float length, float pitch, int seed) {
  constexpr int rate = kRate;
  const int n = static_cast<int>(rate * length);
  std::vector<float> s(static_cast<std::size_t>(n));
  double low = 0;
  for (int i = 0; i < n; ++i) {
    const double t = static_cast<double>(i) / n;
    low += (hash(i, seed) * 2 - 1 - low) * pitch;
    const double env = std::sin(M_PI * std::min(t * 1.6, 1.0)) * (1 - t * 0.5);
    s[static_cast<std::size_t>(i)] = static_cast<float>(0.5 * env * low);
  }
  return s;
}

}  // namespace

bool write_battle_content(const std::string& out) {
  const face_style sword{{90, 60, 30, 255}, {240, 200, 170, 255}, {40, 60, 120, 255}, false};
  const face_style mage{{70, 60, 160, 255}, {245, 215, 190, 255}, {120, 40, 140, 255}, false};
  const face_style demon{{40, 30, 40, 255}, {190, 170, 200, 255}, {220, 30, 30, 255}, true};
  if (!write_pngs(
          out,
          {{"asset/pic/batte_haikei/doukutu.png", 1280, 720, cave},
           {"asset/pic/batte_haikei/doukutu_asimoto.png", 512, 160, cave_floor},
           {"asset/pic/batte_haikei/kusamura.png", 1280, 720, meadow},
           {"asset/pic/batte_haikei/kusamura_asimoto.png", 512, 160, grass_floor},
           {"asset/pic/battele/HPGazi/下地.png", 200, 200, panel_base},
           {"asset/pic/battele/HPGazi/ゲージ外枠.png", 200, 200, panel_rims},
           {"asset/pic/battele/HPGazi/HPゲージ減ったとき.png", 200, 200, hp_ring},
           {"asset/pic/battele/HPGazi/HPゲージ_yamitane.png", 200, 200, hp_ring},
           {"asset/pic/battele/HPGazi/MPゲージ減ったとき.png", 200, 200, dark_ring_back},
           {"asset/pic/battele/HPGazi/MPゲージ.png", 200, 200, dark_ring},
           {"asset/pic/battele/HPGazi/キャラ丸フレーム.png", 200, 200, face_mask},
           {"asset/pic/st_hyouzyou/剣士.png", 120, 120, [&](int x, int y) { return face(sword, x, y); }},
           {"asset/pic/st_hyouzyou/魔導士.png", 120, 120, [&](int x, int y) { return face(mage, x, y); }},
           {"asset/pic/st_hyouzyou/魔族.png", 120, 120, [&](int x, int y) { return face(demon, x, y); }},
           {"asset/pic/battele/ステップ表示_migi.png", 1280, 720,
            [](int x, int y) { return step_half(x, y, true); }},
           {"asset/pic/battele/ステップ表示_hidari.png", 1280, 720,
            [](int x, int y) { return step_half(x, y, false); }},
           {"asset/pic/picture/text_waku4.png", 48, 48, frame4},
           {"asset/pic/anime_pic/輪.png", 256, 256, white_ring},
           {"asset/pic/anime_pic/立方体_グレー.png", 96, 96, cube},
           {"asset/pic/battele/hito_effect.png", 1280, 720, hit_flash},
           {"asset/pic/chara/battle/sword_body.png", 128, 256, sword_body},
           {"asset/pic/chara/battle/sword_arm.png", 128, 256, sword_arm},
           {"asset/pic/chara/battle/sword_left_arm.png", 14, 140,
            [](int, int y) { return left_arm(y, kSteel); }},
           {"asset/pic/chara/battle/mage_body.png", 128, 256, mage_body},
           {"asset/pic/chara/battle/mage_arm.png", 128, 256, mage_arm},
           {"asset/pic/chara/battle/mage_left_arm.png", 14, 140,
            [](int, int y) { return left_arm(y, kRobe); }},
           {"asset/pic/chara/battle/doll_arm.png", 128, 256, doll_arm},
           {"asset/pic/chara/battle/down_face.png", 128, 256, down_face}}))
    return false;
  return write_sounds(out, {{"asset/sound/se/battle_phase.wav", phase_sound(), 1},
                            {"asset/sound/voice/battele/sword/breath_attack.wav",
                             breath(0.35f, 0.35f, 3), 1},
                            {"asset/sound/voice/battele/sword/breath_hurt.wav",
                             breath(0.5f, 0.2f, 5), 1},
                            {"asset/sound/voice/battele/magic/breath_attack.wav",
                             breath(0.3f, 0.5f, 7), 1},
                            {"asset/sound/voice/battele/magic/breath_hurt.wav",
                             breath(0.45f, 0.3f, 11), 1}});
}

}  // namespace gen_content
