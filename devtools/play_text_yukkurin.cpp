/*
 * Makes an outside program speak by launching it up to three times per request. Both soft and its
 * helper work synchronously; yomikomi loads its text, then sends two fixed words through soft with
 * a pause after each. The member psi doubles as the memory of an earlier request, so the close and
 * the bare start come only from the second request on.
 */
#include "devtools/play_text_yukkurin.hpp"

#include <stdexcept>
#include <vector>

#include "core/d.hpp"
#include "core/file_cont.hpp"
#include "core/game_settings.hpp"
#include "core/str.hpp"
#include "core/wait.hpp"
#include "input_ui/key_end.hpp"
#include "platform/runtime/process.hpp"

namespace grotto {

namespace {

void start(const std::string& program, const std::string& arguments) {
  if (program.empty())
    throw std::runtime_error("the setting speech_program (settings file " + game_settings::file() +
                             ") is empty: there is no speech program to start");
  try {
    platform::start_process(program, arguments);
  } catch (const platform::ProcessError& e) {
    throw std::runtime_error("the setting speech_program (\"" + program +
                             "\") names no program that starts: " + e.what());
  }
}

}  // namespace

void play_text_yukkurin::soft(const std::string& msg) {
  if (msg.empty()) return;
  if (psi) {
    start(speech_program_path, "/close");
    start(speech_program_path, "");
  } else {
    // Emplaced before the start below, so a first request whose start throws still counts as an
    // earlier one, and the next request begins with "/close".
    psi.emplace();
  }
  d::b("ぱす" + speak_command, 0);
  psi->program = speech_program_path;
  psi->arguments = speak_command;
  start(psi->program, psi->arguments);
}

platform::Task<void> play_text_yukkurin::yomikomi() {
  co_await wait::f();
  // The paragraphs stay in memory for the run; the test word is what is spoken.
  const std::vector<std::string> paragraphs =
      str::hairetu(file_cont::GET_RESOURCE_TEXT(file_path), "\n\n", 0, 0);
  (void)paragraphs;
  soft("てすと01");
  co_await key_end::w(d::yobidasi_moto(0, 1));
  soft("てすと02");
  co_await key_end::w(d::yobidasi_moto(0, 1));
}

}  // namespace grotto
