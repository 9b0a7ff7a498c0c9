#pragma once

// The command line of grotto.

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/runtime/clock.hpp"

namespace grotto::app {

struct CommandLine {
  bool help = false;
  bool headless = false;
  std::uint64_t frames = 0;  // 0: run until the window closes
  std::string data_dir;      // the local data folder
  // --data-dir was given (else data_dir is the default).
  bool data_dir_given = false;
  bool debug = false;
  std::string input;       // scripted input file
  std::string screenshot;  // PNG of the last frame
  std::string audio_out;   // WAV of the mix (headless)
  std::optional<platform::DateTime> clock;
  std::optional<std::uint32_t> seed;
  std::string assets;     // folder of the bundles (default StreamingAssets/ beside grotto)
  std::string resources;  // built-in resources (default resources/ beside grotto)
  std::string settings;   // settings file (default grotto.ini in the bundle folder)
  std::string demo;       // a registered demo flow run instead of the title
  std::string camera_frames;  // folder of PNG frames the stand-in camera plays
  std::string scene;      // a scenario ("asset/text/" + scene + ".txt") played instead of the title
  // A battle of the table "デモ戦闘" played instead of the title, its transcript printed.
  std::string battle;
  // With --headless --battle: the battle drawn on the battle screen instead of the null one.
  bool staged = false;
  std::optional<int> menu_type;  // the in-play menu's type of that scene (default 1)
  // --convert NAME [--set FIELD=VALUE]... [ENTRY]...: a script converter run instead of the
  // title; the fields to set, in order, and the entries of its file list.
  std::string convert;
  std::vector<std::pair<std::string, std::string>> convert_set;
  std::vector<std::string> convert_entries;
  std::string dev;  // a development entry (devtools/dev_entries.hpp) run instead of the title
};

// Nothing and `error` set for an unknown option, a missing or bad value.
std::optional<CommandLine> parse_command_line(int argc, const char* const* argv,
                                              std::string* error);
std::string usage();
// $XDG_DATA_HOME/grotto, else ~/.local/share/grotto.
std::string default_data_dir();

}  // namespace grotto::app
