/*
 * Turns argv into a CommandLine in two passes: a loop reads the arguments from left to right, then
 * the combinations are checked, so options may come in any order. The first mistake ends the parse
 * with its message. A repeated option keeps its last value, while --set pairs and plain entries
 * pile up in order. The default data folder is filled in only at the end.
 */
#include "app/command_line.hpp"

#include <charconv>
#include <cstdlib>
#include <string_view>

namespace grotto::app {
namespace {

template <class T>
bool read_whole(std::string_view text, T& out) {
  // from_chars stops at the first character it cannot use and still reports success, so the end
  // pointer is compared too: "12x" stops at the x and fails. Empty text, a leading space or plus
  // sign, a minus sign for an unsigned T and a number out of T's range fail as well.
  auto r = std::from_chars(text.data(), text.data() + text.size(), out);
  return r.ec == std::errc() && r.ptr == text.data() + text.size();
}

}  // namespace

// An empty variable counts as unset. XDG_DATA_HOME=/data gives /data/grotto; with neither variable
// set the result is ./.local/share/grotto, relative to the working directory.
std::string default_data_dir() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  if (xdg && *xdg) return std::string(xdg) + "/grotto";
  const char* home = std::getenv("HOME");
  return std::string(home && *home ? home : ".") + "/.local/share/grotto";
}

// One literal joined from adjacent pieces, so a line of output ends only where a \n is written;
// some long lines are split over two pieces with none between. Nothing here is derived from the
// parser: a new option has to be added in both places.
std::string usage() {
  return "usage: grotto [options]\n"
         "  --headless             offscreen video, null audio, fixed frame time, no waiting\n"
         "  --frames N             run N frames, then quit (exit 0; 1 when a flow failed)\n"
         "  --data-dir DIR         local data folder (default $XDG_DATA_HOME/grotto,\n"
         "                         else ~/.local/share/grotto)\n"
         "  --debug                debug run: loose resources, debug log, F5 soft reset\n"
         "  --input FILE           scripted input, lines acting in file order:\n"
         "                         \"FRAME key NAME down|up\", \"FRAME click X Y "
         "[left|right|middle]\"\n"
         "                         (X, Y in 1280x720 units, y up), \"FRAME move X Y\",\n"
         "                         \"FRAME wheel N\", \"FRAME text TEXT\" (typed as it stands);\n"
         "                         \"+N ...\" N frames after the line before acted;\n"
         "                         \"box NAME [left|right|middle] [within F]\" clicks a box a "
         "wait\n"
         "                         offers (picture or result, NAME* a prefix);\n"
         "                         \"tap until box NAME [every K] [at X Y]\";\n"
         "                         \"repeat until box NAME\" ... \"end\" plays the lines between\n"
         "                         again until the box NAME is offered; \"quit\" (exit 0);\n"
         "                         a line waiting over F frames (9000) exits 1\n"
         "  --screenshot FILE      write the last frame as PNG\n"
         "  --audio-out FILE       write the mix as WAV (headless runs)\n"
         "  --clock \"YYYY-MM-DD HH:MM:SS.fff\"  start time of the headless clock\n"
         "  --seed N               seed of the random generator (default: from the clock)\n"
         "  --assets DIR           folder of the bundles (default StreamingAssets/ beside grotto)\n"
         "  --resources DIR        built-in resources (default resources/ beside grotto)\n"
         "  --settings FILE        settings file (default grotto.ini in the bundle folder)\n"
         "  --demo NAME            run a registered demo flow (app/demos/) instead of the title\n"
         "  --camera-frames DIR    the camera plays the PNG files of DIR in name order, one a\n"
         "                         frame, looping (without it there is no camera)\n"
         "  --scene NAME           play the scenario asset/text/NAME.txt instead of the title,\n"
         "                         then quit\n"
         "  --menu-type N          with --scene: the in-play menu's type (default 1; 2 adds the\n"
         "                         end of skip, 21110 only the X button, other values save and\n"
         "                         load)\n"
         "  --battle NAME          play the battle of row NAME of the table \"デモ戦闘\" instead "
         "of\n"
         "                         the title, print its transcript on standard output, then\n"
         "                         quit (headless: a fixed clock unless --clock, and without\n"
         "                         --input as if \"超加速\" were held)\n"
         "  --staged               with --headless --battle: draw the battle on the battle\n"
         "                         screen (a headless battle with --input is staged too)\n"
         "  --convert NAME [--set FIELD=VALUE]... [ENTRY]...\n"
         "                         run the script converter NAME on the entries instead of the\n"
         "                         title (headless), with its fields set, then quit\n"
         "  --dev NAME             run the development entry NAME instead of the title, then\n"
         "                         quit when it ends (test_adv needs --data-dir)\n"
         "  --help                 this text\n";
}

std::optional<CommandLine> parse_command_line(int argc, const char* const* argv,
                                              std::string* error) {
  CommandLine cl;
  // Usable in a return statement because std::nullopt converts to the empty optional. A null error
  // pointer only drops the message.
  auto fail = [&](const std::string& what) {
    if (error) *error = what;
    return std::nullopt;
  };
  for (int i = 1; i < argc; ++i) {
    std::string_view a = argv[i];
    // Takes the next argument and moves i past it, so the loop does not read it again as an
    // option. It is taken as it stands, even with a leading dash: "--menu-type -1" yields -1.
    // False means the line ended; an empty argument still counts as a value, hence the separate
    // v.empty() tests below.
    auto value = [&](std::string_view& out) {
      if (i + 1 >= argc) return false;
      out = argv[++i];
      return true;
    };
    std::string_view v;
    if (a == "--help" || a == "-h") {
      // Reading goes on after --help, so a bad option later on the line still fails the parse.
      cl.help = true;
    } else if (a == "--headless") {
      cl.headless = true;
    } else if (a == "--debug") {
      cl.debug = true;
    } else if (a == "--frames") {
      if (!value(v)) return fail("--frames needs a number of frames");
      // Zero is refused because a frames field of 0 means no limit. A negative number already
      // fails to read, the field being unsigned.
      if (!read_whole(v, cl.frames) || cl.frames == 0)
        return fail("--frames needs a whole number above 0, not \"" + std::string(v) + "\"");
    } else if (a == "--data-dir") {
      if (!value(v) || v.empty()) return fail("--data-dir needs a folder");
      cl.data_dir = std::string(v);
      cl.data_dir_given = true;
    } else if (a == "--input") {
      if (!value(v) || v.empty()) return fail("--input needs a file");
      cl.input = std::string(v);
    } else if (a == "--screenshot") {
      if (!value(v) || v.empty()) return fail("--screenshot needs a file");
      cl.screenshot = std::string(v);
    } else if (a == "--audio-out") {
      if (!value(v) || v.empty()) return fail("--audio-out needs a file");
      cl.audio_out = std::string(v);
    } else if (a == "--clock") {
      if (!value(v)) return fail("--clock needs a time \"YYYY-MM-DD HH:MM:SS.fff\"");
      cl.clock = platform::parse_date_time(v);
      if (!cl.clock)
        return fail("--clock needs a time \"YYYY-MM-DD HH:MM:SS.fff\", not \"" + std::string(v) +
                    "\"");
    } else if (a == "--demo") {
      if (!value(v) || v.empty()) return fail("--demo needs a demo name");
      cl.demo = std::string(v);
    } else if (a == "--camera-frames") {
      if (!value(v) || v.empty()) return fail("--camera-frames needs a folder");
      cl.camera_frames = std::string(v);
    } else if (a == "--staged") {
      cl.staged = true;
    } else if (a == "--battle") {
      if (!value(v) || v.empty()) return fail("--battle needs a battle name");
      cl.battle = std::string(v);
    } else if (a == "--scene") {
      if (!value(v) || v.empty()) return fail("--scene needs a scene name");
      cl.scene = std::string(v);
    } else if (a == "--menu-type") {
      // Read into a plain int and stored only on success. The check after the loop asks whether
      // menu_type is set, not what it holds, so even a given 0 needs --scene.
      int type = 0;
      if (!value(v)) return fail("--menu-type needs a number");
      if (!read_whole(v, type))
        return fail("--menu-type needs a whole number, not \"" + std::string(v) + "\"");
      cl.menu_type = type;
    } else if (a == "--seed") {
      std::uint32_t seed = 0;
      if (!value(v)) return fail("--seed needs a number");
      if (!read_whole(v, seed))
        return fail("--seed needs a whole number from 0 to 4294967295, not \"" + std::string(v) +
                    "\"");
      cl.seed = seed;
    } else if (a == "--assets") {
      if (!value(v) || v.empty()) return fail("--assets needs a folder");
      cl.assets = std::string(v);
    } else if (a == "--resources") {
      if (!value(v) || v.empty()) return fail("--resources needs a folder");
      cl.resources = std::string(v);
    } else if (a == "--settings") {
      if (!value(v) || v.empty()) return fail("--settings needs a file");
      cl.settings = std::string(v);
    } else if (a == "--convert") {
      if (!value(v) || v.empty()) return fail("--convert needs a converter name");
      cl.convert = std::string(v);
    } else if (a == "--dev") {
      if (!value(v) || v.empty()) return fail("--dev needs an entry name");
      cl.dev = std::string(v);
    } else if (a == "--set") {
      std::size_t eq = 0;
      // The order of the tests matters: v is searched only once value() has filled it. The split
      // is at the first '=', so "a=b=c" sets field a to "b=c" and "a=" sets it to empty text,
      // while "=b" is refused for its missing field name.
      if (!value(v) || (eq = v.find('=')) == std::string_view::npos || eq == 0)
        return fail("--set needs FIELD=VALUE");
      cl.convert_set.emplace_back(std::string(v.substr(0, eq)), std::string(v.substr(eq + 1)));
    } else if (!a.empty() && a.front() != '-') {
      // Kept without knowing yet whether --convert is present, so entries may stand before it;
      // without it, the check after the loop reports the first one as an unknown option. An empty
      // argument or one starting with a dash, a lone "-" included, falls to the branch below.
      cl.convert_entries.emplace_back(a);  // an ENTRY of --convert
    } else {
      return fail("unknown option \"" + std::string(a) + "\"");
    }
  }
  // demo, scene, convert, dev and battle each replace the title, so at most one may be set. This
  // line and the blocks below test each mode against those before it, one, two, three and four
  // tests, which covers all ten pairs. A further mode needs a test against all five.
  if (!cl.demo.empty() && !cl.scene.empty()) return fail("--demo and --scene exclude each other");
  if (cl.menu_type && cl.scene.empty()) return fail("--menu-type needs --scene");
  if (cl.convert.empty()) {
    if (!cl.convert_set.empty())
      return fail("--set " + cl.convert_set.front().first + " needs --convert");
    if (!cl.convert_entries.empty())
      return fail("unknown option \"" + cl.convert_entries.front() +
                  "\" (entries follow --convert NAME)");
  } else {
    if (!cl.demo.empty()) return fail("--convert and --demo exclude each other");
    if (!cl.scene.empty()) return fail("--convert and --scene exclude each other");
    // Set after the loop, so a converter run is headless whether or not the option was given.
    cl.headless = true;
  }
  if (!cl.dev.empty()) {
    if (!cl.demo.empty()) return fail("--dev and --demo exclude each other");
    if (!cl.scene.empty()) return fail("--dev and --scene exclude each other");
    if (!cl.convert.empty()) return fail("--dev and --convert exclude each other");
  }
  if (!cl.battle.empty()) {
    if (!cl.demo.empty()) return fail("--battle and --demo exclude each other");
    if (!cl.scene.empty()) return fail("--battle and --scene exclude each other");
    if (!cl.convert.empty()) return fail("--battle and --convert exclude each other");
    if (!cl.dev.empty()) return fail("--battle and --dev exclude each other");
  } else if (cl.staged) {
    // Only the missing battle is refused; --staged without --headless passes.
    return fail("--staged needs --battle");
  }
  // data_dir_given stays false here, which keeps the default apart from the same folder named by
  // hand.
  if (cl.data_dir.empty()) cl.data_dir = default_data_dir();
  return cl;
}

}  // namespace grotto::app
