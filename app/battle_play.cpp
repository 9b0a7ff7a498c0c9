/*
 * Plays one table row's battle as a coroutine and reports through the caller's result. A row that
 * cannot be read ends it before anything starts; otherwise the battle is built, awaited and ended,
 * and done is set last on both paths. result is held by reference across the waits, also by the
 * transcript callback, so it must outlive the task.
 */
#include "app/battle_play.hpp"

#include <exception>

#include "battle/rules/battele.hpp"
#include "battle/rules/battele_demo.hpp"
#include "core/d.hpp"
#include "platform/runtime/log.hpp"
#include "platform/runtime/runtime.hpp"

namespace grotto::app {

platform::Task<void> battle_play(std::string name, battle_play_result& result, bool kasoku,
                                 std::optional<std::uint32_t> seed) {
  std::string error;
  const std::optional<battele_demo::row> r = battele_demo::read(name, &error);
  if (!r) {
    result.refused = error;
    result.done = true;
    co_return;
  }
  d::b("デモ戦闘：" + name, 0);
  if (seed) platform::runtime().random.reseed(*seed);
  // "W" is the key of "超加速" in every key map set.
  if (kasoku) platform::runtime().input.press("W");
  std::shared_ptr<battele> bt = battele_demo::make(
      *r, [&result](const std::string& line) { result.transcript += line + "\n"; });
  bool failed = false;
  std::string what;
  try {
    co_await bt->main();
  } catch (const std::exception& e) {
    // The exception is only noted here and dealt with after the block, so end() and the release of
    // the held key follow a failed battle too.
    failed = true;
    what = e.what();
  }
  if (failed) {
    platform::log().error("battle " + name + " failed: " + what);
    result.transcript += "failed\t" + what + "\n";
    result.failed = true;
  } else if (bt->turn_limit_end == 1) {
    platform::log().error("battle " + name + ": no winner after " +
                          std::to_string(battele_demo::turn_limit) + " turns, ended");
    result.undecided = true;
  }
  bt->end();
  if (kasoku) platform::runtime().input.release("W");
  result.done = true;
}

}  // namespace grotto::app
