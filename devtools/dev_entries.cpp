/*
 * Offers the development flows by name and runs the chosen one. Each table entry carries a
 * function that makes a fresh flow, and run awaits it and tells its caller through `done` whether
 * the entry is finished. The screens and drivers are locals of their coroutines, so they stay
 * alive while their flow is suspended.
 */
#include "devtools/dev_entries.hpp"

#include "core/game_settings.hpp"
#include "devtools/debug_buttons.hpp"
#include "devtools/kuraudomae_test.hpp"
#include "devtools/play_text_yukkurin.hpp"
#include "devtools/test_adv.hpp"
#include "platform/runtime/cancellation.hpp"

namespace grotto::dev_entries {

const std::vector<entry>& all() {
  static const std::vector<entry> list = {
      {"test_adv", "the scenario test screen: a character, then any of 25 scenes in a loop", true,
       []() -> platform::Task<void> {
         test_adv screen;
         co_await screen.main();
       }},
      {"collect_csv", "gathers DIR/aaafol/ into DIR/しゅつりょく.csv, then quits", false,
       []() -> platform::Task<void> {
         // The work is done in this plain call; co_return is there to make the lambda a coroutine
         // like the others.
         test_adv().yomikomi();
         co_return;
       }},
      {"debug_buttons", "the debug buttons' test scene", false, debug_buttons::main},
      {"title", "the title screen directly", false,
       []() -> platform::Task<void> {
         kuraudomae_test entry;
         co_await entry.main();
       }},
      {"speech", "speaks a test word twice through speech_program (X at each pause)", false,
       []() -> platform::Task<void> {
         // The program path is a static of the class, so it is set before the driver starts.
         play_text_yukkurin::speech_program_path = game_settings::speech_program();
         play_text_yukkurin driver;
         driver.file_path = "asset/text/dev/speech_lines";
         co_await driver.yomikomi();
       }},
  };
  return list;
}

const entry* find(std::string_view name) {
  for (const entry& e : all())
    if (e.name == name) return &e;
  return nullptr;
}

// `e` and `done` are held by reference across the await and must outlive the task.
platform::Task<void> run(const entry& e, bool& done) {
  // Done also when the flow fails (the failure is reported by the flow's runner), but not when a
  // soft reset cancels it: the start-up chain then runs the entry again.
  struct done_mark {
    bool& done;
    bool cancelled = false;
    ~done_mark() {
      if (!cancelled) done = true;
    }
  } mark{done};
  try {
    co_await e.flow();
  } catch (const platform::OperationCancelled&) {
    // Marked before the rethrow, since unwinding runs the destructor that reads it.
    mark.cancelled = true;
    throw;
  }
}

}  // namespace grotto::dev_entries
