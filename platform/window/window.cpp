#include "platform/window/window.hpp"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_syswm.h>

#include <dlfcn.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <thread>

#include "platform/runtime/log.hpp"

namespace grotto::platform {
namespace {

Window* g_current = nullptr;
// The driver's loading thread; joined by the window, or at exit when no window was made.
struct Preload {
  std::thread thread;
  ~Preload() {
    if (thread.joinable()) thread.join();
  }
} g_preload;

void configure_gl_driver() {
  // Mesa's software rasteriser (llvmpipe) draws on LP_NUM_THREADS threads, by default one per
  // core. The game's frames are small for it (a few screen-sized pictures at 1280x720), and each
  // extra thread mostly adds waking and handing tiles over: measured on a 15-core machine (see
  // docs/performance.md), one thread gives the least process CPU per frame (no threads, 0, is
  // within the noise of it), and a whole redraw of a shown line stays near 10 ms, inside the
  // 33 ms frame; 2 to 15 threads cost more CPU for the same pixels. It is read when the driver
  // loads, so it is set before SDL video starts; a value the user set is kept (a scene of
  // thousands of sprites may want more).
  setenv("LP_NUM_THREADS", "1", 0);
}

std::vector<std::string> g_captures;

SDL_Window* sdl(void* w) {
  return static_cast<SDL_Window*>(w);
}

std::string mouse_name(Uint8 button) {
  // SDL numbers the buttons left 1, middle 2, right 3; the game's names follow the other order.
  switch (button) {
    case SDL_BUTTON_LEFT:
      return "Mouse0";
    case SDL_BUTTON_RIGHT:
      return "Mouse1";
    case SDL_BUTTON_MIDDLE:
      return "Mouse2";
    case SDL_BUTTON_X1:
      return "Mouse3";
    case SDL_BUTTON_X2:
      return "Mouse4";
    default:
      return "";
  }
}

// EGL, looked up rather than linked: SDL loads the library its video driver uses (headless and,
// with the hint below, X11 too), so these find it only when it is there.
struct Egl {
  using GetDisplay = void* (*)();
  using GetSurface = void* (*)(int);
  using QueryString = const char* (*)(void*, int);
  using QuerySurface = unsigned (*)(void*, void*, int, int*);
  using SurfaceAttrib = unsigned (*)(void*, void*, int, int);
  GetDisplay display = nullptr;
  GetSurface surface = nullptr;
  QueryString extensions = nullptr;
  QuerySurface query = nullptr;
  SurfaceAttrib set = nullptr;
  static constexpr int draw = 0x3059, extensions_name = 0x3055, buffer_age = 0x313D,
                       swap_behavior = 0x3093, buffer_preserved = 0x3094;

  static const Egl* get() {
    static const Egl egl = [] {
      Egl e;
      void* lib = dlopen("libEGL.so.1", RTLD_LAZY | RTLD_NOLOAD);
      if (!lib) return e;
      e.display = reinterpret_cast<GetDisplay>(dlsym(lib, "eglGetCurrentDisplay"));
      e.surface = reinterpret_cast<GetSurface>(dlsym(lib, "eglGetCurrentSurface"));
      e.extensions = reinterpret_cast<QueryString>(dlsym(lib, "eglQueryString"));
      e.query = reinterpret_cast<QuerySurface>(dlsym(lib, "eglQuerySurface"));
      e.set = reinterpret_cast<SurfaceAttrib>(dlsym(lib, "eglSurfaceAttrib"));
      return e;
    }();
    return egl.display && egl.surface && egl.extensions && egl.query && egl.set ? &egl : nullptr;
  }
  // The current display and draw surface, or false when the context is not EGL's.
  bool current(void** dpy, void** surf) const {
    *dpy = display();
    *surf = *dpy ? surface(draw) : nullptr;
    return *surf != nullptr;
  }
};

// Age of the back buffer after a swap (EGL_EXT_buffer_age or GLX_EXT_buffer_age, whichever SDL
// drives the window through): 1 when it holds the frame just shown; 0 when unknown.
int egl_back_buffer_age() {
  const Egl* egl = Egl::get();
  void *dpy = nullptr, *draw = nullptr;
  if (!egl || !egl->current(&dpy, &draw)) return 0;
  const char* list = egl->extensions(dpy, Egl::extensions_name);
  if (!list || !std::strstr(list, "EGL_EXT_buffer_age")) return 0;
  int age = 0;
  return egl->query(dpy, draw, Egl::buffer_age, &age) ? age : 0;
}

// Asks EGL to keep the back buffer's contents over a swap (EGL_BUFFER_PRESERVED): true when the
// surface now does. Mesa's software driver offers it for X11 windows, whose swap copies the back
// buffer to the window and leaves it as it was; without it, every frame would go through a frame
// texture copied onto the window whole.
bool egl_preserve_back_buffer() {
  const Egl* egl = Egl::get();
  void *dpy = nullptr, *draw = nullptr;
  if (!egl || !egl->current(&dpy, &draw)) return false;
  // A config without EGL_SWAP_BEHAVIOR_PRESERVED_BIT refuses it (EGL_BAD_MATCH), which is all.
  egl->set(dpy, draw, Egl::swap_behavior, Egl::buffer_preserved);
  int behavior = 0;
  return egl->query(dpy, draw, Egl::swap_behavior, &behavior) && behavior == Egl::buffer_preserved;
}

int glx_back_buffer_age() {
  using GetDisplay = void* (*)();
  using GetDrawable = unsigned long (*)();
  using QueryString = const char* (*)(void*, int);
  using QueryDrawable = void (*)(void*, unsigned long, int, unsigned*);
  using DefaultScreen = int (*)(void*);
  static void* glx = dlopen("libGLX.so.0", RTLD_LAZY | RTLD_NOLOAD);
  static void* x11 = dlopen("libX11.so.6", RTLD_LAZY | RTLD_NOLOAD);
  if (!glx || !x11) return 0;
  static auto display = reinterpret_cast<GetDisplay>(dlsym(glx, "glXGetCurrentDisplay"));
  static auto drawable = reinterpret_cast<GetDrawable>(dlsym(glx, "glXGetCurrentDrawable"));
  static auto extensions = reinterpret_cast<QueryString>(dlsym(glx, "glXQueryExtensionsString"));
  static auto query = reinterpret_cast<QueryDrawable>(dlsym(glx, "glXQueryDrawable"));
  static auto screen = reinterpret_cast<DefaultScreen>(dlsym(x11, "XDefaultScreen"));
  if (!display || !drawable || !extensions || !query || !screen) return 0;
  constexpr int glx_back_buffer_age_ext = 0x20F4;
  void* dpy = display();
  unsigned long draw = dpy ? drawable() : 0;
  // Asking a driver without the extension would be an X error, which ends the program.
  const char* list = draw ? extensions(dpy, screen(dpy)) : nullptr;
  if (!list || !std::strstr(list, "GLX_EXT_buffer_age")) return 0;
  unsigned age = 0;
  query(dpy, draw, glx_back_buffer_age_ext, &age);
  return static_cast<int>(age);
}

int back_buffer_age() {
  int age = egl_back_buffer_age();
  return age ? age : glx_back_buffer_age();
}

}  // namespace

#if defined(SDL_VIDEO_DRIVER_X11)
// Presents the changed rectangles of a frame on an X11 window without a swap: each is read from
// the kept back buffer and put into the window. Mesa's software EGL swap sends the whole frame
// through the X connection (3.7 MB at 1280x720, about 1.6 ms of CPU), so a frame that changed
// in two small rectangles paid for the whole screen; the back buffer is not touched, and a
// whole frame still swaps. Xlib is looked up rather than linked: SDL's X11 driver loaded it.
class PartialPresenter {
 public:
  // Null unless the window is an X11 one whose visual takes 0xRRGGBB pixels of 32 bits.
  static std::unique_ptr<PartialPresenter> open(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return nullptr;
    void* x11 = dlopen("libX11.so.6", RTLD_LAZY | RTLD_NOLOAD);
    if (!x11) return nullptr;
    auto p = std::unique_ptr<PartialPresenter>(new PartialPresenter);
    p->display_ = info.info.x11.display;
    p->window_ = info.info.x11.window;
    auto attributes =
        reinterpret_cast<decltype(&XGetWindowAttributes)>(dlsym(x11, "XGetWindowAttributes"));
    auto create_gc = reinterpret_cast<decltype(&XCreateGC)>(dlsym(x11, "XCreateGC"));
    p->free_gc_ = reinterpret_cast<decltype(&XFreeGC)>(dlsym(x11, "XFreeGC"));
    p->create_image_ = reinterpret_cast<decltype(&XCreateImage)>(dlsym(x11, "XCreateImage"));
    p->put_image_ = reinterpret_cast<decltype(&XPutImage)>(dlsym(x11, "XPutImage"));
    p->flush_ = reinterpret_cast<decltype(&XFlush)>(dlsym(x11, "XFlush"));
    if (!attributes || !create_gc || !p->free_gc_ || !p->create_image_ || !p->put_image_ ||
        !p->flush_)
      return nullptr;
    XWindowAttributes a;
    if (!attributes(p->display_, p->window_, &a) || !a.visual) return nullptr;
    if ((a.depth != 24 && a.depth != 32) || a.visual->red_mask != 0xff0000 ||
        a.visual->green_mask != 0xff00 || a.visual->blue_mask != 0xff)
      return nullptr;
    p->visual_ = a.visual;
    p->depth_ = a.depth;
    p->gc_ = create_gc(p->display_, p->window_, 0, nullptr);
    return p->gc_ ? std::move(p) : nullptr;
  }
  ~PartialPresenter() {
    if (gc_) free_gc_(display_, gc_);
  }

  // Puts the rectangles (drawable pixels, origin bottom-left) of the bound default framebuffer
  // of `width` x `height` into the window; false where it cannot, and the caller swaps the
  // whole frame instead (which also covers the rectangles put before it failed).
  bool present(const std::vector<ScreenRect>& rects, int width, int height) {
    std::vector<std::uint8_t> rgba;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    for (const ScreenRect& r : rects) {
      int x0 = std::max(r.x, 0), y0 = std::max(r.y, 0);
      int x1 = std::min(r.x + r.w, width), y1 = std::min(r.y + r.h, height);
      if (x0 >= x1 || y0 >= y1) continue;
      int w = x1 - x0, h = y1 - y0;
      rgba.resize(static_cast<std::size_t>(w) * h * 4);
      glPixelStorei(GL_PACK_ALIGNMENT, 1);
      glReadPixels(x0, y0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
      // XDestroyImage frees the pixels with free().
      auto* pixels = static_cast<char*>(std::malloc(rgba.size()));
      if (!pixels) return false;
      XImage* image =
          create_image_(display_, visual_, static_cast<unsigned>(depth_), ZPixmap, 0, pixels,
                        static_cast<unsigned>(w), static_cast<unsigned>(h), 32, w * 4);
      if (!image || image->bits_per_pixel != 32) {
        if (image)
          image->f.destroy_image(image);
        else
          std::free(pixels);
        return false;
      }
      // GL rows run bottom-up, X rows top-down; X takes the bytes of 0xffRRGGBB in its order.
      const bool lsb = image->byte_order == LSBFirst;
      for (int y = 0; y < h; ++y) {
        const std::uint8_t* src = rgba.data() + static_cast<std::size_t>(h - 1 - y) * w * 4;
        auto* dst = reinterpret_cast<std::uint8_t*>(pixels) + static_cast<std::size_t>(y) * w * 4;
        for (int x = 0; x < w; ++x, src += 4, dst += 4) {
          if (lsb) {
            dst[0] = src[2], dst[1] = src[1], dst[2] = src[0], dst[3] = 255;
          } else {
            dst[0] = 255, dst[1] = src[0], dst[2] = src[1], dst[3] = src[2];
          }
        }
      }
      put_image_(display_, window_, gc_, image, 0, 0, x0, height - y1, static_cast<unsigned>(w),
                 static_cast<unsigned>(h));
      image->f.destroy_image(image);
    }
    flush_(display_);
    return true;
  }

 private:
  PartialPresenter() = default;
  Display* display_ = nullptr;
  ::Window window_ = 0;
  Visual* visual_ = nullptr;
  int depth_ = 0;
  GC gc_ = nullptr;
  decltype(&XFreeGC) free_gc_ = nullptr;
  decltype(&XCreateImage) create_image_ = nullptr;
  decltype(&XPutImage) put_image_ = nullptr;
  decltype(&XFlush) flush_ = nullptr;
};
#else
class PartialPresenter {
 public:
  static std::unique_ptr<PartialPresenter> open(SDL_Window*) { return nullptr; }
  bool present(const std::vector<ScreenRect>&, int, int) { return false; }
};
#endif

namespace {

// Key events carry the scancode (the key's place); synthetic events may carry only the key code.
std::string key_event_name(const SDL_Keysym& key) {
  if (key.scancode != SDL_SCANCODE_UNKNOWN) return key_name_for_scancode(key.scancode);
  return key_name_for_sdl(key.sym);
}

}  // namespace

std::string key_name_for_scancode(std::int32_t sc) {
  if (sc >= SDL_SCANCODE_A && sc <= SDL_SCANCODE_Z)
    return std::string(1, static_cast<char>('A' + (sc - SDL_SCANCODE_A)));
  // SDL orders the digit row 1..9, 0.
  if (sc >= SDL_SCANCODE_1 && sc <= SDL_SCANCODE_9)
    return "Alpha" + std::to_string(sc - SDL_SCANCODE_1 + 1);
  if (sc >= SDL_SCANCODE_F1 && sc <= SDL_SCANCODE_F12)
    return "F" + std::to_string(sc - SDL_SCANCODE_F1 + 1);
  if (sc >= SDL_SCANCODE_F13 && sc <= SDL_SCANCODE_F15)
    return "F" + std::to_string(sc - SDL_SCANCODE_F13 + 13);
  if (sc >= SDL_SCANCODE_KP_1 && sc <= SDL_SCANCODE_KP_9)
    return "Keypad" + std::to_string(sc - SDL_SCANCODE_KP_1 + 1);
  switch (sc) {
    case SDL_SCANCODE_0:
      return "Alpha0";
    case SDL_SCANCODE_KP_0:
      return "Keypad0";
    case SDL_SCANCODE_BACKSPACE:
      return "Backspace";
    case SDL_SCANCODE_TAB:
      return "Tab";
    case SDL_SCANCODE_RETURN:
      return "Return";
    case SDL_SCANCODE_ESCAPE:
      return "Escape";
    case SDL_SCANCODE_SPACE:
      return "Space";
    case SDL_SCANCODE_APOSTROPHE:
      return "Quote";
    case SDL_SCANCODE_COMMA:
      return "Comma";
    case SDL_SCANCODE_MINUS:
      return "Minus";
    case SDL_SCANCODE_PERIOD:
      return "Period";
    case SDL_SCANCODE_SLASH:
      return "Slash";
    case SDL_SCANCODE_SEMICOLON:
      return "Semicolon";
    case SDL_SCANCODE_EQUALS:
      return "Equals";
    case SDL_SCANCODE_LEFTBRACKET:
      return "LeftBracket";
    case SDL_SCANCODE_BACKSLASH:
      return "Backslash";
    case SDL_SCANCODE_RIGHTBRACKET:
      return "RightBracket";
    case SDL_SCANCODE_GRAVE:
      return "BackQuote";
    case SDL_SCANCODE_DELETE:
      return "Delete";
    case SDL_SCANCODE_KP_PERIOD:
      return "KeypadPeriod";
    case SDL_SCANCODE_KP_DIVIDE:
      return "KeypadDivide";
    case SDL_SCANCODE_KP_MULTIPLY:
      return "KeypadMultiply";
    case SDL_SCANCODE_KP_MINUS:
      return "KeypadMinus";
    case SDL_SCANCODE_KP_PLUS:
      return "KeypadPlus";
    case SDL_SCANCODE_KP_EQUALS:
      return "KeypadEquals";
    case SDL_SCANCODE_KP_ENTER:
      return "KeypadEnter";
    case SDL_SCANCODE_UP:
      return "UpArrow";
    case SDL_SCANCODE_DOWN:
      return "DownArrow";
    case SDL_SCANCODE_RIGHT:
      return "RightArrow";
    case SDL_SCANCODE_LEFT:
      return "LeftArrow";
    case SDL_SCANCODE_INSERT:
      return "Insert";
    case SDL_SCANCODE_HOME:
      return "Home";
    case SDL_SCANCODE_END:
      return "End";
    case SDL_SCANCODE_PAGEUP:
      return "PageUp";
    case SDL_SCANCODE_PAGEDOWN:
      return "PageDown";
    case SDL_SCANCODE_NUMLOCKCLEAR:
      return "Numlock";
    case SDL_SCANCODE_CAPSLOCK:
      return "CapsLock";
    case SDL_SCANCODE_SCROLLLOCK:
      return "ScrollLock";
    case SDL_SCANCODE_RSHIFT:
      return "RightShift";
    case SDL_SCANCODE_LSHIFT:
      return "LeftShift";
    case SDL_SCANCODE_RCTRL:
      return "RightControl";
    case SDL_SCANCODE_LCTRL:
      return "LeftControl";
    case SDL_SCANCODE_RALT:
      return "RightAlt";
    case SDL_SCANCODE_LALT:
      return "LeftAlt";
    case SDL_SCANCODE_PRINTSCREEN:
      return "Print";
    case SDL_SCANCODE_PAUSE:
      return "Pause";
    default:
      return "";
  }
}

std::string key_name_for_sdl(std::int32_t k) {
  // The key code's place on a US layout (SDL's default key map).
  return key_name_for_scancode(SDL_GetScancodeFromKey(static_cast<SDL_Keycode>(k)));
}

Window::Window(const WindowOptions& options) : headless_(options.headless) {
  if (g_current) throw std::runtime_error("a window is already open");
  // Written only when it differs: the preload thread's libraries read the environment while they
  // load, and a setenv beside a getenv can free the array under it (a headless program sets it
  // before preload_gl_driver()).
  if (const char* driver = std::getenv("SDL_VIDEODRIVER");
      headless_ && (!driver || std::strcmp(driver, "offscreen") != 0))
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
  configure_gl_driver();
  // Fingers reach the input state as fingers, which makes the first one the mouse itself; SDL's
  // own mouse events made from touches would press "Mouse0" twice.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  // On X11 the context comes from EGL, as headless, not GLX: the driver the preload thread loaded
  // through EGL serves it as it stands, GLX's own start-up (a probing context of its own) is
  // skipped, and Mesa's software EGL keeps the back buffer over a swap when asked (see swap()).
  // Read when SDL video starts; SDL_VIDEO_X11_FORCE_EGL=0 in the environment keeps GLX.
  SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
  // Connecting to the display needs no GL, so it runs while the preload thread still loads the
  // driver; SDL's loading of the GL library waits for that thread.
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
    throw std::runtime_error(std::string("cannot start SDL video: ") + SDL_GetError());
  if (g_preload.thread.joinable()) g_preload.thread.join();
  // The profile is set first: SDL loads the GL library it names (GL ES's, which the game links),
  // not desktop GL's with its GLX.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  // One extra reference, so destroying the window does not unload the GL driver.
  if (SDL_GL_LoadLibrary(nullptr) != 0)
    throw std::runtime_error(std::string("cannot load the OpenGL ES library: ") + SDL_GetError());
  // 8 bits a colour so the frame's pixels match a texture's; stencil for the masks; nothing
  // draws with a depth test.
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  Uint32 flags = SDL_WINDOW_OPENGL | (headless_ ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN);
  window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             options.width, options.height, flags);
  if (!window_) {
    std::string why = SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw std::runtime_error("cannot open the window: " + why);
  }
  context_ = SDL_GL_CreateContext(sdl(window_));
  if (!context_) {
    std::string why = SDL_GetError();
    SDL_DestroyWindow(sdl(window_));
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw std::runtime_error("cannot make an OpenGL ES 3.0 context (" + why +
                             "); is Mesa (libgl1-mesa-dri, libegl-mesa0) installed?");
  }
  SDL_GL_MakeCurrent(sdl(window_), context_);
  SDL_GL_SetSwapInterval(0);  // the frame loop paces itself
  preserved_ = !headless_ && egl_preserve_back_buffer();
  // The offscreen surface is one buffer, kept over every swap; a window's is kept where EGL does.
  kept_ = headless_ || preserved_;
  if (preserved_) presenter_ = PartialPresenter::open(sdl(window_));
  g_current = this;
}

Window::~Window() {
  if (g_current == this) g_current = nullptr;
  presenter_.reset();  // its graphics context belongs to the window
  if (context_) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
  if (window_) SDL_DestroyWindow(sdl(window_));
  // SDL video and the GL driver stay loaded until the process ends: unloading the driver would
  // leave its own allocations unnamed for the leak checker, which then cannot suppress them.
}

Window* Window::current() {
  return g_current;
}

int Window::drawable_width() const {
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(sdl(window_), &w, &h);
  return w;
}

int Window::drawable_height() const {
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(sdl(window_), &w, &h);
  return h;
}

std::string Window::renderer_description() const {
  auto text = [](GLenum e) {
    const GLubyte* s = glGetString(e);
    return s ? std::string(reinterpret_cast<const char*>(s)) : std::string("?");
  };
  return text(GL_VERSION) + " (" + text(GL_RENDERER) + ")";
}

bool Window::pump_events(InputState& input) {
  input.set_screen_size(drawable_width(), drawable_height());
  int window_h = 0, window_w = 0;
  SDL_GetWindowSize(sdl(window_), &window_w, &window_h);
  // Events come in window points; the input state wants drawable pixels with y up.
  float sx = window_w > 0 ? static_cast<float>(drawable_width()) / window_w : 1;
  float sy = window_h > 0 ? static_cast<float>(drawable_height()) / window_h : 1;
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_QUIT:
        quit_ = true;
        break;
      case SDL_KEYDOWN: {
        std::string name = key_event_name(e.key.keysym);
        if (name.empty()) break;
        if (e.key.repeat)
          input.repeat_key(name);  // only text fields see auto-repeats
        else
          input.press(name);
        break;
      }
      case SDL_TEXTINPUT:
        input.type_text(e.text.text);
        break;
      case SDL_TEXTEDITING:
        input.set_composition({e.edit.text, e.edit.start, e.edit.length});
        break;
      case SDL_KEYUP: {
        std::string name = key_event_name(e.key.keysym);
        if (!name.empty()) input.release(name);
        break;
      }
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP: {
        if (e.button.which == SDL_TOUCH_MOUSEID) break;  // the fingers below are the mouse
        input.set_pointer(e.button.x * sx, (window_h - e.button.y) * sy);
        std::string name = mouse_name(e.button.button);
        if (name.empty()) break;
        if (e.type == SDL_MOUSEBUTTONDOWN)
          input.press(name);
        else
          input.release(name);
        break;
      }
      case SDL_MOUSEMOTION:
        if (e.motion.which == SDL_TOUCH_MOUSEID) break;
        input.set_pointer(e.motion.x * sx, (window_h - e.motion.y) * sy);
        break;
      case SDL_MOUSEWHEEL: {
        float notches = e.wheel.preciseY;
        if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) notches = -notches;
        input.add_wheel(notches);
        break;
      }
      case SDL_FINGERDOWN:
      case SDL_FINGERMOTION:
      case SDL_FINGERUP: {
        // Finger positions are fractions of the window, y down.
        float x = e.tfinger.x * static_cast<float>(drawable_width());
        float y = (1 - e.tfinger.y) * static_cast<float>(drawable_height());
        auto id = static_cast<std::int64_t>(e.tfinger.fingerId);
        if (e.type == SDL_FINGERDOWN)
          input.touch_down(id, x, y);
        else if (e.type == SDL_FINGERMOTION)
          input.touch_move(id, x, y);
        else
          input.touch_up(id, x, y);
        break;
      }
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
          input.release_all();
          for (const auto& t : std::vector<InputState::Touch>(input.touches()))
            input.touch_cancel(t.id);
        }
        switch (e.window.event) {
          case SDL_WINDOWEVENT_SHOWN:
          case SDL_WINDOWEVENT_EXPOSED:
          case SDL_WINDOWEVENT_RESIZED:
          case SDL_WINDOWEVENT_SIZE_CHANGED:
          case SDL_WINDOWEVENT_MAXIMIZED:
          case SDL_WINDOWEVENT_RESTORED:
            redraw_ = true;  // what the window showed may be gone
            break;
          default:
            break;
        }
        break;
      default:
        break;
    }
  }
  return !quit_;
}

void Window::clear() {
  SDL_GL_MakeCurrent(sdl(window_), context_);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, drawable_width(), drawable_height());
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
  drawn_ = whole_ = true;
}

void Window::mark_drawn(const std::vector<ScreenRect>& changed) {
  drawn_ = true;
  if (changed.empty()) whole_ = true;
  if (!whole_) changed_.insert(changed_.end(), changed.begin(), changed.end());
}

FrameImage Window::read_back() const {
  FrameImage img;
  img.width = drawable_width();
  img.height = drawable_height();
  std::vector<std::uint8_t> bottom_first(static_cast<std::size_t>(img.width) * img.height * 4);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, img.width, img.height, GL_RGBA, GL_UNSIGNED_BYTE, bottom_first.data());
  // GL rows run bottom-up; files and callers want the top row first.
  img.rgba.resize(bottom_first.size());
  const std::size_t row = static_cast<std::size_t>(img.width) * 4;
  for (int y = 0; y < img.height; ++y)
    std::copy_n(bottom_first.data() + (img.height - 1 - y) * row, row, img.rgba.data() + y * row);
  for (std::size_t i = 3; i < img.rgba.size(); i += 4) img.rgba[i] = 255;
  return img;
}

void Window::set_mode(int width, int height, bool full_screen) {
  if (headless_ || !window_) return;
  redraw_ = true;
  if (full_screen) {
    // The display's mode closest to width x height at 60 Hz; desktop full screen where the
    // display offers none or refuses it.
    SDL_DisplayMode want{SDL_PIXELFORMAT_UNKNOWN, width, height, 60, nullptr}, mode;
    int display = SDL_GetWindowDisplayIndex(sdl(window_));
    if (display >= 0 && SDL_GetClosestDisplayMode(display, &want, &mode) &&
        SDL_SetWindowDisplayMode(sdl(window_), &mode) == 0 &&
        SDL_SetWindowFullscreen(sdl(window_), SDL_WINDOW_FULLSCREEN) == 0)
      return;
    log().error(std::string("no full-screen display mode near the asked size (") + SDL_GetError() +
                "): desktop full screen instead");
    SDL_SetWindowFullscreen(sdl(window_), SDL_WINDOW_FULLSCREEN_DESKTOP);
    return;
  }
  SDL_SetWindowFullscreen(sdl(window_), 0);
  SDL_SetWindowSize(sdl(window_), width, height);
}

void Window::safe_area(int* width, int* height) const {
  SDL_Rect r{0, 0, drawable_width(), drawable_height()};
  if (!headless_ && window_) {
    int display = SDL_GetWindowDisplayIndex(sdl(window_));
    if (display < 0 || SDL_GetDisplayUsableBounds(display, &r) != 0)
      r = {0, 0, drawable_width(), drawable_height()};
  }
  *width = r.w;
  *height = r.h;
}

void Window::display_resolution(int* width, int* height) const {
  *width = drawable_width();
  *height = drawable_height();
  if (headless_ || !window_) return;
  SDL_DisplayMode mode;
  int display = SDL_GetWindowDisplayIndex(sdl(window_));
  if (display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0) {
    *width = mode.w;
    *height = mode.h;
  }
}

void preload_gl_driver() {
  if (g_preload.thread.joinable() || g_current) return;
  configure_gl_driver();  // before the driver reads its settings
  g_preload.thread = std::thread([] {
    // Initialising an EGL display loads the driver. The display is the one SDL's offscreen
    // driver takes (the first EGL device's), so a headless window finds it ready; an X11 window
    // opens its own display over the driver loaded here. It stays, as the window's keeps the
    // driver loaded anyway.
    void* egl = dlopen("libEGL.so.1", RTLD_NOW | RTLD_GLOBAL);
    if (!egl) return;
    using GetProc = void* (*)(const char*);
    using PlatformDisplay = void* (*)(unsigned, void*, const std::intptr_t*);
    using QueryDevices = unsigned (*)(int, void**, int*);
    using Initialize = unsigned (*)(void*, int*, int*);
    auto get_proc = reinterpret_cast<GetProc>(dlsym(egl, "eglGetProcAddress"));
    auto initialize = reinterpret_cast<Initialize>(dlsym(egl, "eglInitialize"));
    if (!get_proc || !initialize) return;
    auto display = reinterpret_cast<PlatformDisplay>(get_proc("eglGetPlatformDisplayEXT"));
    auto devices = reinterpret_cast<QueryDevices>(get_proc("eglQueryDevicesEXT"));
    if (!display) return;
    constexpr unsigned device_platform = 0x313F;       // EGL_PLATFORM_DEVICE_EXT
    constexpr unsigned surfaceless_platform = 0x31DD;  // EGL_PLATFORM_SURFACELESS_MESA
    void* device = nullptr;
    int count = 0;
    if (devices && devices(1, &device, &count) && count > 0)
      if (void* dpy = display(device_platform, device, nullptr);
          dpy && initialize(dpy, nullptr, nullptr))
        return;
    if (void* dpy = display(surfaceless_platform, nullptr, nullptr))
      initialize(dpy, nullptr, nullptr);
  });
}

void capture_screen(std::string path) {
  g_captures.push_back(std::move(path));
}

std::vector<std::string> take_capture_requests() {
  std::vector<std::string> out;
  out.swap(g_captures);
  return out;
}

void Window::swap() {
  // Only what changed goes to the window: the back buffer keeps the rest, and so does the window.
  int w = 0, h = 0;
  SDL_GetWindowSize(sdl(window_), &w, &h);
  bool partial = !whole_ && !changed_.empty() && presenter_ && kept_ && w == drawable_width() &&
                 h == drawable_height() && presenter_->present(changed_, w, h);
  whole_ = false;
  changed_.clear();
  if (partial) {
    ++partial_presents_;
    drawn_ = false;
    return;
  }
  SDL_GL_SwapWindow(sdl(window_));
  // The offscreen surface's swap shows nothing and so waits for nothing: without this wait the
  // driver queues frame after frame of commands (and keeps the pictures they draw, freed or not),
  // and a headless run's memory grows with its frame count. A window's swap is held back by the
  // driver itself (Mesa's software swap copies the finished frame to the window).
  if (GLsync fence = headless_ ? glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0) : nullptr) {
    glClientWaitSync(fence, GL_SYNC_FLUSH_COMMANDS_BIT, GL_TIMEOUT_IGNORED);
    glDeleteSync(fence);
  }
  drawn_ = false;
  // The offscreen surface is one buffer that a swap leaves as it is; a window's back buffer
  // holds the frame just shown where EGL preserves it or the driver reports an age of 1.
  kept_ = headless_ || preserved_ || back_buffer_age() == 1;
}

bool write_png(const std::string& path, const FrameImage& image, std::string* error) {
  std::error_code ec;
  auto parent = std::filesystem::path(path).parent_path();
  if (!parent.empty()) std::filesystem::create_directories(parent, ec);
  SDL_Surface* s =
      SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(image.rgba.data()), image.width,
                                         image.height, 32, image.width * 4, SDL_PIXELFORMAT_RGBA32);
  if (!s) {
    if (error) *error = std::string("cannot make the picture: ") + SDL_GetError();
    return false;
  }
  bool ok = IMG_SavePNG(s, path.c_str()) == 0;
  if (!ok && error) *error = "cannot write " + path + ": " + IMG_GetError();
  SDL_FreeSurface(s);
  return ok;
}

bool run_frame_loop(Window& window, Runtime& runtime, const FrameLoopOptions& options,
                    std::string* error) {
  using clock = std::chrono::steady_clock;
  const auto period = std::chrono::duration<double>(1.0 / 30);
  auto deadline = clock::now();
  auto last_start = clock::now();
  bool ok = true;
  for (std::uint64_t n = 1; options.frames == 0 || n <= options.frames; ++n) {
    auto start = clock::now();
    float measured = std::chrono::duration<float>(start - last_start).count();
    last_start = start;

    runtime.input.begin_frame();
    if (options.script) {
      // Scripted runs take their input only from the script; events are still pumped so the
      // window stays responsive and can be closed.
      InputState ignored;
      window.pump_events(ignored);
      runtime.input.set_screen_size(window.drawable_width(), window.drawable_height());
      options.script->apply(runtime.frame() + 1, runtime.input);
      if (auto status = options.script->quit_request()) runtime.request_quit(*status);
    } else {
      window.pump_events(runtime.input);
    }
    // The draw hooks draw what changed, or nothing (see Window::mark_drawn).
    runtime.step(window.headless() ? Clock::headless_frame_time : measured);

    std::vector<std::string> captures = take_capture_requests();
    bool last = options.frames != 0 && n == options.frames;
    bool stop = window.quit_requested() || runtime.quit_requested() ||
                (options.keep_going && !options.keep_going());
    bool shoot = (last || stop) && !options.screenshot.empty();
    // A read-back needs the frame in the framebuffer.
    if ((shoot || !captures.empty()) && !window.holds_last_frame() && options.redraw)
      options.redraw();
    for (const std::string& path : captures) {
      std::string why;
      if (!write_png(path, window.read_back(), &why)) log().error("screen capture: " + why);
    }
    if (shoot && !write_png(options.screenshot, window.read_back(), error)) ok = false;
    if (window.drawn()) window.swap();
    if (stop) break;
    if (!window.headless()) {
      deadline += std::chrono::duration_cast<clock::duration>(period);
      auto now = clock::now();
      if (deadline > now)
        std::this_thread::sleep_until(deadline);
      else
        deadline = now;  // fell behind: start a fresh schedule instead of racing
    }
  }
  return ok;
}

}  // namespace grotto::platform
