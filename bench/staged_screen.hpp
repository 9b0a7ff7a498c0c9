#pragma once

// What the screen benchmarks share: a headless window and renderer on the software GL driver
// over the staged game (use_staged_game), a fresh cancellation source, and optionally the log
// silenced, a whole 1280×720 drawing every frame (while `drawing` is set) and the sound output
// stepped every frame. The owner's own set-up follows in its constructor; its destructor ends
// its flows before this one closes the sound output and drops the renderer.

#include <GLES3/gl3.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "bench/staged_game.hpp"
#include "core/g.hpp"
#include "input_ui/key_get_groval.hpp"
#include "input_ui/key_get_st.hpp"
#include "input_ui/key_pad.hpp"
#include "picture/picture.hpp"
#include "platform/audio/audio.hpp"
#include "platform/render/renderer.hpp"
#include "platform/runtime/runtime.hpp"
#include "platform/window/window.hpp"

namespace grotto::bench {

struct staged_screen {
  struct options {
    bool quiet_log = true;
    bool draw_every_frame = false;
    bool step_sound = false;
  };

  std::unique_ptr<platform::Window> window;
  std::unique_ptr<platform::Renderer> renderer;
  platform::ScopedRuntime scoped;
  platform::Runtime& rt = scoped.get();
  bool drawing = true;  // the per-frame drawing runs only while set

  staged_screen(const std::string& data_folder_name, options o) {
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 0);
    platform::WindowOptions window_options;
    window_options.headless = true;
    window = std::make_unique<platform::Window>(window_options);
    renderer = std::make_unique<platform::Renderer>();
    platform::make_main_camera(platform::scene());
    if (o.draw_every_frame) {
      rt.scheduler.add_draw_hook([this] {
        if (!drawing) return;
        renderer->draw_frame(platform::scene(), 1280, 720);
        glFinish();
      });
    }
    g::tsk_con = platform::CancellationSource();  // an earlier fixture cancelled its flows
    if (o.quiet_log) platform::log().set_sink([](platform::LogLevel, std::string_view) {});
    use_staged_game(rt, data_folder_name);
    if (o.step_sound) rt.scheduler.add_audio_hook([] { platform::audio().step_frame(); });
  }
  ~staged_screen() {
    drawing = false;  // at exit the text layer's statics may be gone already
    platform::audio().close();
    renderer.reset();
  }
  staged_screen(const staged_screen&) = delete;
  staged_screen& operator=(const staged_screen&) = delete;

  // The game's keys, as the start-up chain sets them.
  static void start_keys() {
    key_pad::start();
    key_get_groval::key_set();
    key_get_st::start();
  }
  // Every picture and scene node gone.
  static void clear_screen() {
    picture::pic_cach_list.clear();
    platform::Scene& sc = platform::scene();
    while (!sc.roots().empty()) sc.destroy(sc.roots().front());
  }
};

}  // namespace grotto::bench
