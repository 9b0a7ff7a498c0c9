#pragma once

// The speech-synthesis driver: a developer tool that makes an outside speech program speak a
// fixed test word, started by path without a shell (platform/runtime/process.hpp) and never
// waited for; app/ reaps the finished programs once a frame. Nothing of the game makes one; the
// development entry "speech" (`grotto --dev speech`) sets `file_path` and awaits `yomikomi`.
//
// The three command lines are the speech program's own: "/close" (close a running instance), an
// empty one (start it bare) and `speak_command`. The words are always those of the speak
// command; the text a request carries only decides whether it happens, so nothing a caller says
// reaches the command line.

#include <optional>
#include <string>

#include "platform/runtime/task.hpp"

namespace grotto {

class play_text_yukkurin {
 public:
  // A process start: the program and its one argument text.
  struct process_start {
    std::string program;
    std::string arguments;
  };

  // Asset path of the text of test lines (read, split into paragraphs, not spoken).
  std::string file_path;
  // Made by the first speaking request and kept; while absent a request closes nothing first.
  std::optional<process_start> psi;

  // The configured path of the speech program (the setting "speech_program" of grotto.ini, which
  // the development entry reads into it). Empty: every start fails naming the setting.
  static inline std::string speech_program_path;
  // The speak command (it begins with a blank): settings 2, 50 and 60, record to c:/test.wav,
  // speak ハロー.
  static inline const std::string speak_command = " /T:2 /S:50 /V:60 /R:c:/test.wav /W:ハロー";

  play_text_yukkurin() = default;

  // One speaking request: nothing for "" (no start, no record); otherwise "/close" and a bare
  // start first when a request came before, then the speak command. A program that cannot be
  // started throws, naming the setting and the path.
  void soft(const std::string& msg);
  // Reads the text of `file_path` (a missing asset throws before any request), then requests
  // "てすと01" and "てすと02", each followed by a tester pause (key_end::w).
  platform::Task<void> yomikomi();
};

}  // namespace grotto
