#pragma once

// SDL start-up, the window and its GL ES 3.0 context (windowed or offscreen), the event pump into
// the input state, read-back of the frame and PNG files, and the frame loop driver.
//
// Window: SDL video, a 1280x720 "Grotto" window with a GL ES 3.0 context, 8 bits a colour,
// stencil 8 and no depth; --headless uses SDL's offscreen driver, a real context with no display
// on Mesa software GL. A failure to open the window or make the context throws with a message
// naming the cause. SDL video and the GL driver stay loaded until the process ends (unloading
// them would leave the driver's own allocations unnamed for the leak checker).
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
// writes it (SDL2_image), set_mode sets the size or full screen, safe_area and
// display_resolution answer the display's usable bounds and current mode (headless both are the
// window), capture_screen writes a PNG of the frame from the frame loop after that frame's draw
// hooks and before the swap, and run_frame_loop drives the frame order of FrameScheduler.
//
// The layers above draw into the frame with platform::runtime().scheduler.add_draw_hook(fn)
// (called every frame before the read-back and swap; the framebuffer holds what was drawn last,
// or nothing after a swap when Window::holds_last_frame() is false; a hook that drew calls
// Window::mark_drawn(), or mark_drawn(changed) when it drew only inside those rectangles, and only
// a drawn frame is presented; Window::take_redraw_request() is
// true once after an expose, resize or mode change; Window::current() gives the drawable size)
// and step audio with add_audio_hook(fn) (after the draw hooks). A read-back of a frame in which
// nothing was drawn gives the frame drawn last (FrameLoopOptions::redraw draws it again where the
// window lost it). preload_gl_driver() loads the GL driver through EGL on a thread of its own at
// start-up; the window connects to its display meanwhile and then waits for it. On X11 the
// context is EGL's too (SDL_HINT_VIDEO_X11_FORCE_EGL; SDL_VIDEO_X11_FORCE_EGL=0 keeps GLX), and
// the window asks EGL to keep the back buffer over a swap. A headless swap returns once the
// driver has drawn the frame, so no frames queue up inside it. The window sets LP_NUM_THREADS
// (llvmpipe's threads) unless the user did.
//
// Headless (--headless): offscreen video, SDL_AUDIODRIVER=dummy and ALSOFT_DRIVERS=null, the
// headless clock (from the real time or --clock, exactly 1.0f/30 per frame, still within a
// frame), no sleeping between frames. With --input FILE the frame's input comes only from the
// script (SDL events are still pumped so the window can close). Everything a run does is then a
// function of the command line: the same run gives the same log, files and pixels.

#include <cstdint>
#include <functional>
#include <memory>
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

// A rectangle of drawable pixels, origin bottom-left (GL's).
struct ScreenRect {
  int x = 0, y = 0, w = 0, h = 0;
};

class PartialPresenter;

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

  // Makes the context current and clears the default framebuffer to black (a drawn frame).
  void clear();
  // A draw hook that drew into the frame says so; the frame loop presents only drawn frames.
  // Drawn whole, or only inside `changed` (over the frame the framebuffer held): an X11 window
  // whose back buffer is kept then presents just those rectangles (see swap()).
  void mark_drawn() { drawn_ = whole_ = true; }
  void mark_drawn(const std::vector<ScreenRect>& changed);
  bool drawn() const { return drawn_; }
  // The default framebuffer holds the frame drawn last: drawn in this frame, or kept over the
  // swap (headless: the offscreen surface is the one buffer; windowed: EGL preserves the back
  // buffer, or the driver reports a back buffer age of 1). Otherwise a frame must be drawn whole
  // before it is read back.
  bool holds_last_frame() const { return drawn_ || kept_; }
  // True once after the window was exposed, resized or changed mode: the next frame must be
  // drawn whole and presented.
  bool take_redraw_request() {
    bool r = redraw_;
    redraw_ = false;
    return r;
  }
  // Reads the default framebuffer back (call before swap); the screen is opaque, so alpha is 255.
  FrameImage read_back() const;

  // Window of width x height, or full screen in the display mode closest to width x height at
  // 60 Hz (desktop full screen, with an engine-log line, when the display has none or refuses
  // it). Headless: nothing changes.
  void set_mode(int width, int height, bool full_screen);
  // The display's usable bounds (the safe area) and its current resolution; headless, both are
  // the window's size.
  void safe_area(int* width, int* height) const;
  void display_resolution(int* width, int* height) const;
  // Presents the frame and starts the next one undrawn. Headless, it returns once the driver has
  // drawn the frame (a fence waited for), so that the driver holds no frames of commands, nor the
  // pictures they draw, beyond the one being made; a window's swap is held back by its driver.
  // A frame drawn only in some rectangles on an X11 window whose back buffer EGL keeps puts just
  // those into the window, without a swap (the software swap sends the whole frame).
  void swap();
  // Frames presented so, rectangles only.
  std::uint64_t partial_presents() const { return partial_presents_; }

 private:
  void* window_ = nullptr;   // SDL_Window
  void* context_ = nullptr;  // SDL_GLContext
  bool headless_ = false;
  bool quit_ = false;
  bool drawn_ = false;
  bool kept_ = false;
  bool preserved_ = false;  // EGL keeps the back buffer over a swap
  bool redraw_ = true;
  bool whole_ = false;               // this frame was drawn whole (or cleared)
  std::vector<ScreenRect> changed_;  // else it changed only here
  std::unique_ptr<PartialPresenter> presenter_;
  std::uint64_t partial_presents_ = 0;
};

// Loads the GL driver (Mesa's, with its LLVM: tens of milliseconds of dynamic linking) on a
// thread of its own by initialising the EGL display of the first EGL device, so the caller can do
// other start-up work meanwhile. The Window constructor connects to the video driver, then waits
// for it before SDL loads the same libraries, which are then already there; SDL's offscreen
// driver (headless) takes that very display, already initialised. Optional. The environment is
// to be set before the call (for a headless program SDL_VIDEODRIVER=offscreen): the driver's
// libraries read it while they load, and a setenv on another thread can free what they read.
void preload_gl_driver();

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
  // Draws the whole frame again (and marks it drawn): called before a read-back of a frame in
  // which nothing was drawn when the framebuffer no longer holds the last frame.
  std::function<void()> redraw;
};

// Drives frames: input (events or script), the runtime's frame (draw hooks included), read-back
// of the frame, swap and pacing. Every frame updates; only a frame that a draw hook drew
// (Window::mark_drawn) is presented, so an unchanged screen costs no drawing and no swap, and a
// read-back of an unchanged frame gives the frame drawn last. Windowed: vsync off, sleep to the
// next 1/30 s deadline, the measured frame time capped at 1/3 s. Headless: no sleep, the frame
// time exactly 1/30 s. A quit request of the runtime (or of the script) ends the loop after that
// frame's swap. Returns false with `error` set when the screenshot could not be written.
bool run_frame_loop(Window& window, Runtime& runtime, const FrameLoopOptions& options,
                    std::string* error);

}  // namespace grotto::platform
