#pragma once

// SDL start-up, the window and its GL ES 3.0 context (windowed or offscreen), the event pump into
// the input state, read-back of the frame and PNG files, and the frame loop driver.
//
// Window: SDL video, a 1280x720 "Grotto" window with a GL ES 3.0 context, depth 24 and stencil
// 8; --headless uses SDL's offscreen driver, a real context with no display on Mesa software GL.
// A failure to open the window or make the context throws with a message naming the cause. SDL
// video and the GL driver stay loaded until the process ends (unloading them would leave the
// driver's own allocations unnamed for the leak checker).
//
// pump_events puts SDL events into the InputState: keys by scancode, named as on a US layout from
// the one table (key_name_for_scancode; key_name_for_sdl maps a key code through its US place),
// "Mouse0" left, "Mouse1" right, "Mouse2" middle, "Mouse3"/"Mouse4" the side buttons, the pointer
// in drawable pixels with y up, wheel notches (a flipped wheel's sign undone), fingers in drawable
// pixels (SDL's mouse events made from touches are switched off: the input state makes the first
// finger the mouse itself); focus loss releases held keys and cancels fingers; text events, key
// auto-repeats (typing only, no new press) and the input method's composition for text fields.
//
// read_back reads the default framebuffer before the swap (rows top-first, opaque), write_png
// writes it (SDL2_image), set_mode sets the size or desktop full screen, safe_area and
// display_resolution answer the display's usable bounds and current mode (headless both are the
// window), capture_screen writes a PNG of the frame from the frame loop after that frame's draw
// hooks and before the swap, and run_frame_loop drives the frame order of FrameScheduler.
//
// The layers above draw into the frame with platform::runtime().scheduler.add_draw_hook(fn)
// (called after the window cleared the frame to black and before the read-back and swap;
// Window::current() gives the drawable size) and step audio with add_audio_hook(fn) (after the
// draw hooks).
//
// Headless (--headless): offscreen video, SDL_AUDIODRIVER=dummy and ALSOFT_DRIVERS=null, the
// headless clock (from the real time or --clock, exactly 1.0f/30 per frame, still within a
// frame), no sleeping between frames. With --input FILE the frame's input comes only from the
// script (SDL events are still pumped so the window can close). Everything a run does is then a
// function of the command line: the same run gives the same log, files and pixels.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/runtime/input.hpp"
#include "platform/runtime/runtime.hpp"

namespace grotto::platform {

struct WindowOptions {
  std::string title = "Grotto";
  int width = 1280;
  int height = 720;
  // Offscreen video driver: a real GL ES context with no display (Mesa software GL).
  bool headless = false;
};

// RGBA8 pixels, rows top-first.
struct FrameImage {
  int width = 0, height = 0;
  std::vector<std::uint8_t> rgba;
};

// The window and its current GL ES 3.0 context. The constructor starts SDL video and throws
// std::runtime_error with a message a person can act on when it cannot (no video driver, no GL
// ES 3.0 context). One window per process.
class Window {
 public:
  explicit Window(const WindowOptions& options);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // The window of the running program, or nullptr.
  static Window* current();

  bool headless() const { return headless_; }
  int drawable_width() const;
  int drawable_height() const;
  // Description of the GL context ("OpenGL ES 3.0 Mesa ... (llvmpipe ...)").
  std::string renderer_description() const;

  // Moves this frame's SDL events into `input` (after input.begin_frame()): keys by scancode,
  // mouse buttons, the pointer in drawable pixels (y up), wheel notches, fingers, typed text with
  // key auto-repeats, and the input method's composition. False once the window was asked to
  // close.
  bool pump_events(InputState& input);
  bool quit_requested() const { return quit_; }

  // Makes the context current and clears the default framebuffer to black.
  void clear();
  // Reads the default framebuffer back (call before swap); the screen is opaque, so alpha is 255.
  FrameImage read_back() const;

  // Window of width x height, or desktop full screen (the display's own mode, so 60 Hz where the
  // display runs at it). Headless: nothing changes.
  void set_mode(int width, int height, bool full_screen);
  // The display's usable bounds (the safe area) and its current resolution; headless, both are
  // the window's size.
  void safe_area(int* width, int* height) const;
  void display_resolution(int* width, int* height) const;
  void swap();

 private:
  void* window_ = nullptr;   // SDL_Window
  void* context_ = nullptr;  // SDL_GLContext
  bool headless_ = false;
  bool quit_ = false;
};

// Screen captures: a path asked for during a frame is written by the frame loop as a PNG of that
// frame, after its draw hooks and before the swap (a failure is an engine-log line).
void capture_screen(std::string path);
// The paths asked for and not written yet, taken out of the queue.
std::vector<std::string> take_capture_requests();

// Writes RGBA rows top-first as a PNG file, making its folder; false with `error` set on failure.
bool write_png(const std::string& path, const FrameImage& image, std::string* error);

// The name of the key-name table for an SDL scancode (the key's place, named as on a US layout),
// or "" for keys without a name.
std::string key_name_for_scancode(std::int32_t sdl_scancode);
// The same for an SDL key code, through the place that key has on a US layout.
std::string key_name_for_sdl(std::int32_t sdl_keycode);

struct FrameLoopOptions {
  // Frames to run, then stop; 0 runs until the window is closed.
  std::uint64_t frames = 0;
  InputScript* script = nullptr;  // replaces SDL input events when set
  std::string screenshot;         // PNG written from the last frame before its swap
  // Called once per frame after the frame ran; returning false stops the loop (after that
  // frame's swap).
  std::function<bool()> keep_going;
};

// Drives frames: input (events or script), the runtime's frame (draw hooks included), read-back
// of the last frame, swap and pacing. Windowed: vsync off, sleep to the next 1/30 s deadline, the
// measured frame time capped at 1/3 s. Headless: no sleep, the frame time exactly 1/30 s.
// A quit request of the runtime (or of the script) ends the loop after that frame's swap.
// Returns false with `error` set when the screenshot could not be written.
bool run_frame_loop(Window& window, Runtime& runtime, const FrameLoopOptions& options,
                    std::string* error);

}  // namespace grotto::platform
