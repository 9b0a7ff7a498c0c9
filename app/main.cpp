// grotto: parses the command line, opens the window, wires the layers and runs the frame loop.

#include <malloc.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <future>
#include <memory>
#include <optional>
#include <string>

#include "app/battle_play.hpp"
#include "app/command_line.hpp"
#include "app/convert_run.hpp"
#include "app/demos/demos.hpp"
#include "app/hooks.hpp"
#include "app/main_start.hpp"
#include "app/scene_play.hpp"
#include "core/c_temp_base.hpp"
#include "core/d.hpp"
#include "core/game_settings.hpp"
#include "core/start_sc.hpp"
#include "devtools/dev_entries.hpp"
#include "platform/audio/audio.hpp"
#include "platform/qr/camera_source.hpp"
#include "platform/render/renderer.hpp"
#include "platform/render/slider.hpp"
#include "platform/runtime/runtime.hpp"
#include "platform/widgets/text_field.hpp"
#include "platform/window/window.hpp"

namespace {

// The demo's flow in place of the title; `done` says when it has returned (a soft reset starts it
// again).
grotto::platform::Task<void> run_demo(const grotto::demos::Demo& demo, bool& done) {
  done = false;
  co_await demo.flow();
  done = true;
}

int run(int argc, char** argv) {
  using namespace grotto;
  std::string error;
  auto cl = app::parse_command_line(argc, argv, &error);
  if (!cl) {
    std::fprintf(stderr, "grotto: %s\n(see grotto --help)\n", error.c_str());
    return 2;
  }
  demos::register_all();
  if (cl->help) {
    std::fputs(app::usage().c_str(), stdout);
    for (const demos::Demo& d : demos::all())
      std::printf("  demo %-17s %s\n", d.name.c_str(), d.summary.c_str());
    std::fputs(app::convert_help().c_str(), stdout);
    for (const dev_entries::entry& e : dev_entries::all())
      std::printf("  dev %-18s %s\n", e.name.c_str(), e.summary.c_str());
    return 0;
  }
  const demos::Demo* demo = cl->demo.empty() ? nullptr : demos::find(cl->demo);
  if (!cl->demo.empty() && !demo) {
    std::fprintf(stderr, "grotto: no demo \"%s\" (grotto --help lists them)\n", cl->demo.c_str());
    return 2;
  }
  const dev_entries::entry* dev = cl->dev.empty() ? nullptr : dev_entries::find(cl->dev);
  if (!cl->dev.empty() && !dev) {
    std::fprintf(stderr, "grotto: no developer entry \"%s\" (grotto --help lists them)\n",
                 cl->dev.c_str());
    return 2;
  }
  if (dev && dev->needs_data_dir && !cl->data_dir_given) {
    std::fprintf(stderr,
                 "grotto: --dev %s puts a test state into the global record, which a save would "
                 "write over the player's settings: give it its own folder with --data-dir\n",
                 cl->dev.c_str());
    return 2;
  }
  std::unique_ptr<converters::converter> converter;
  if (!cl->convert.empty()) {
    converter = app::make_converter(*cl, &error);
    if (!converter) {
      std::fprintf(stderr, "grotto: %s\n", error.c_str());
      return 2;
    }
  }
  std::optional<platform::InputScript> script;
  if (!cl->input.empty()) {
    script = platform::InputScript::load(cl->input, &error);
    if (!script) {
      std::fprintf(stderr, "grotto: %s\n", error.c_str());
      return 2;
    }
  }
  // Every variable is set before the preload thread starts: the driver's libraries read the
  // environment as they load, and a setenv beside a getenv may free the array being read.
  if (cl->headless) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    setenv("ALSOFT_DRIVERS", "null", 1);
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
  }
  // The GL driver loads on a thread of its own while the sound device opens on another and the
  // start-up chain's first steps run (none needs the others); the window takes the driver over.
  platform::preload_gl_driver();

  platform::Runtime& rt = platform::runtime();
  rt.debug = cl->debug;
  rt.data_folder = cl->data_dir;
  // Every path "under the local data folder" (file_cont) gets this in front.
  c_temp::loacl_address = cl->data_dir + "/";
  game_settings::assets_folder = cl->assets;
  game_settings::resources_folder = cl->resources;
  game_settings::settings_file = cl->settings;
  platform::camera_frames_folder = cl->camera_frames;
  std::error_code ec;
  std::filesystem::create_directories(rt.data_folder, ec);
  if (ec) {
    std::fprintf(stderr, "grotto: cannot make the data folder %s: %s\n", rt.data_folder.c_str(),
                 ec.message().c_str());
    return 2;
  }
  // A headless battle starts at a fixed instant (its seeded draws reseed from the clock).
  if (cl->headless && !cl->battle.empty() && !cl->clock)
    rt.clock.use_headless(platform::DateTime{2026, 1, 1, 12, 0, 0, 0});
  else if (cl->headless)
    rt.clock.use_headless(cl->clock);
  else
    rt.clock.use_real();
  if (cl->seed) {
    rt.random.reseed(*cl->seed);
  } else {
    auto now = rt.clock.now();
    rt.random.reseed(static_cast<std::uint32_t>(platform::to_wall_ms(now)));
  }
  d::debag_flag = cl->debug ? 1 : 0;

  // Sound: the default device, or headless the loopback device rendering one frame of samples
  // per frame (an audio hook), recorded with --audio-out. It opens while the GL driver loads
  // and the chain's first steps run (none of them sounds); it is waited for once the window is
  // open.
  auto sound = std::async(std::launch::async, [headless = cl->headless] {
    platform::audio().open(headless ? platform::AudioOutput::loopback
                                    : platform::AudioOutput::device);
  });

  // The window and the renderer on its context open when the start-up chain first needs them,
  // at its last step (the screen's size, safe area and mode): its earlier steps (bundles, saves,
  // tables) need no window and run while the preload thread is still loading the GL driver.
  // Nothing draws or captures before that step.
  platform::WindowOptions wo;
  wo.headless = cl->headless;
  std::optional<platform::Window> window;
  std::optional<platform::Renderer> renderer;
  std::string window_error;
  auto open_window = [&] {
    if (window || !window_error.empty()) return;
    try {
      window.emplace(wo);
      if (sound.valid()) sound.get();
    } catch (const std::exception& e) {
      window_error = e.what();
      window.reset();
      return;
    }
    rt.input.set_screen_size(window->drawable_width(), window->drawable_height());
    if (cl->debug) platform::log().info("GL: " + window->renderer_description());
    renderer.emplace();
  };
  if (!cl->audio_out.empty()) {
    sound.get();
    if (!platform::audio().record_to(cl->audio_out)) return 2;
  }
  rt.scheduler.add_audio_hook([] { platform::audio().step_frame(); });
  // The scene draws before read-back and swap; its main camera exists from the start.
  platform::Scene& scene = platform::scene();
  platform::make_main_camera(scene);
  platform::install_sliders(rt);
  // Text fields take clicks and typing before the flows and settle in the late update.
  platform::install_text_fields(rt);
  // Draws what changed since the frame drawn last; a frame with no change is neither drawn nor
  // presented. Exposed or resized windows draw whole.
  auto draw = [&] {
    if (!renderer) return;
    if (window->take_redraw_request()) renderer->invalidate();
    platform::FrameTarget target{window->drawable_width(), window->drawable_height(),
                                 window->holds_last_frame()};
    platform::FrameReport report = renderer->draw_frame(scene, target);
    if (!report.drawn) return;
    std::vector<platform::ScreenRect> changed;
    for (const platform::IntRect& r : report.regions) changed.push_back({r.x, r.y, r.w, r.h});
    window->mark_drawn(changed);  // none: drawn whole
  };
  rt.scheduler.add_draw_hook(draw);

  app::install_hooks();
  // A scripted headless run of the whole game (no demo, scene or battle in place of the title)
  // plays its battles by clicks, as a windowed run does.
  const bool scripted_game = script && !demo && cl->scene.empty() && cl->battle.empty();
  // The battle screen draws in windowed runs, in staged or scripted headless battles and in a
  // scripted whole game.
  app::install_battle_screen(!cl->headless || scripted_game ||
                             (!cl->battle.empty() && (cl->staged || script)));
  // The player's turn where someone clicks on the drawing screen: the same runs but staged
  // ones; otherwise (plain headless runs, headless demos and scenes) the automatic player.
  app::install_battle_player(!cl->headless || scripted_game ||
                             (!cl->battle.empty() && script.has_value()));
  // Headless without --frames, a demo whose flow has ended (or that would go around again, or
  // hold its last screen, with no input left to come) ends the run; windowed it keeps its screen.
  bool demo_done = false;
  const bool demo_ends_run = demo && cl->headless && cl->frames == 0;
  if (demo) {
    demos::input_spent = [&, demo_ends_run] {
      return demo_ends_run && (!script || script->spent(rt.frame()));
    };
    start_sc::hooks.title = [&] { return run_demo(*demo, demo_done); };
  }
  app::scene_play_result scene_result;
  if (!cl->scene.empty()) {
    start_sc::hooks.title = [&] {
      return app::scene_play(cl->scene, scene_result, cl->menu_type.value_or(1));
    };
  }
  app::battle_play_result battle_result;
  if (!cl->battle.empty()) {
    // Headless without scripted input, the battle runs as if "超加速" were held.
    const bool kasoku = cl->headless && !script;
    start_sc::hooks.title = [&, kasoku] {
      return app::battle_play(cl->battle, battle_result, kasoku, cl->seed);
    };
  }
  app::convert_run_result convert_result;
  if (converter) {
    start_sc::hooks.title = [&] { return app::convert_run(*converter, convert_result); };
  }
  bool dev_done = false;
  if (dev) start_sc::hooks.title = [&] { return dev_entries::run(*dev, dev_done); };
  // Headless, the offscreen window's size, safe area and display are the size asked for, so the
  // last step needs no window: the window opens once the chain's synchronous start is over (the
  // title's or the scene's first pictures, decoded while the preload thread still loads the
  // driver), or earlier at the first work that needs the GL context (a capture, a read-back).
  // A window on a display opens at the last step, which asks the display for its size.
  main_start::last_step = [&, last = main_start::last_step] {
    if (cl->headless) {
      rt.input.set_screen_size(wo.width, wo.height);
      platform::Renderer::set_opener(open_window);
      // What follows may make sounds: the device is open first.
      try {
        if (sound.valid()) sound.get();
      } catch (const std::exception& e) {
        window_error = e.what();
      }
    } else {
      open_window();
    }
    if ((window || cl->headless) && last) last();
  };
  start_sc::create();
  platform::Renderer::set_opener(nullptr);
  open_window();  // for a headless run, and a chain that ended before its last step

  platform::FrameLoopOptions lo;
  lo.frames = cl->frames;
  if (!cl->scene.empty()) lo.keep_going = [&] { return !scene_result.done; };
  if (!cl->battle.empty()) lo.keep_going = [&] { return !battle_result.done; };
  if (converter) lo.keep_going = [&] { return !convert_result.done; };
  if (dev) lo.keep_going = [&] { return !dev_done; };
  if (demo_ends_run) lo.keep_going = [&] { return !demo_done; };
  if (script) script->set_box_lister(app::offered_boxes);
  lo.script = script ? &*script : nullptr;
  lo.screenshot = cl->screenshot;
  lo.redraw = [&] {
    renderer->invalidate();
    draw();
  };
  bool shot_ok = window && platform::run_frame_loop(*window, rt, lo, &error);

  start_sc::quit();
  rt.scheduler.shutdown();
  platform::audio().close();  // also finishes the WAV of --audio-out
  // Textures go while the GL context still exists.
  while (!scene.roots().empty()) scene.destroy(scene.roots().front());
  if (!window) {
    std::fprintf(stderr, "grotto: %s\n", window_error.c_str());
    return 1;
  }
  if (scene_result.missing) {
    std::fprintf(stderr, "grotto: no scene \"%s\" (asset/text/%s.txt is missing)\n",
                 cl->scene.c_str(), cl->scene.c_str());
    return 2;
  }
  if (!battle_result.refused.empty()) {
    std::fprintf(stderr, "grotto: %s\n", battle_result.refused.c_str());
    return 2;
  }
  std::fputs(battle_result.transcript.c_str(), stdout);
  if (!shot_ok) {
    platform::log().error(error);
    return 1;
  }
  // A script's quit asks for 0, its time-out for 1; a failed flow or a scene that could not be
  // read makes any run 1.
  bool failed = platform::log().flow_failed() || scene_result.unreadable || battle_result.failed ||
                battle_result.undecided;
  return std::max(failed ? 1 : 0, rt.quit_status());
}

}  // namespace

int main(int argc, char** argv) {
  // Pictures, textures and the GL driver's buffers are large allocations made and freed all the
  // time (each soft reset and battle loads its own). From 1 MiB on they are mapped and unmapped
  // whole, so a freed one gives its pages back; glibc's own threshold rises with every such
  // free, after which they are carved from the heap and leave holes the process keeps.
  mallopt(M_MMAP_THRESHOLD, 1 << 20);
  // Fixing that threshold also fixes the heap's trim threshold at glibc's 128 KiB, so the few
  // MiB each drawn frame allocates and frees at the top of the heap went back to the kernel and
  // were faulted in again the next frame (a sixth of the waiting turn's CPU in brk and page
  // faults). Up to 8 MiB of free heap top stays mapped.
  mallopt(M_TRIM_THRESHOLD, 8 << 20);
  // The loop top: nothing may leave main as an exception.
  try {
    return run(argc, argv);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "grotto: %s\n", e.what());
  } catch (...) {
    std::fprintf(stderr, "grotto: stopped by an unknown failure\n");
  }
  return 1;
}
