#pragma once

// The screen size service: the window (or full screen) at the configured size, and a letterbox
// when the display's safe area is smaller than the game's screen. The option screens call it
// again after the full-screen setting changes. Also the staging switch of the curtains.

#include <functional>

#include "platform/render/math.hpp"

namespace grotto::g {

// What the screen size service asks the platform; app/ installs the window's forms, tests fakes.
struct ScreenHooks {
  // Window of w x h units, full screen in the display mode nearest w x h (60 Hz preferred) when
  // true. Unset: the window keeps its size.
  std::function<void(int w, int h, bool full_screen)> set_resolution;
  // The display's usable bounds. Unset: the stored screen size, so no letterbox is drawn.
  std::function<platform::Vec2()> safe_area;
  // The display's current resolution. Unset: the safe area.
  std::function<platform::Vec2()> display_resolution;
};
inline ScreenHooks screen_hooks;

inline const char* const hyouzi_mask_name = "表示用マスク";
inline constexpr int hyouzi_mask_layer = 95001;

// Sets the resolution from the global record ("フルスクリーンフラグ" 1: full screen, set to 0 on
// the desktop when absent); outside a debug run, when the safe area is smaller than the
// configured size, narrows the main camera's view and lays the black letterbox "表示用マスク".
void screen_size();
// syori_sec, or 0 when the global setting "演出なし" is above 0.
float anmaku_syori_sec(float syori_sec);

}  // namespace grotto::g
