// Every `./play …` command README.md shows, and the `./play …` and `grotto …` commands of the
// folder READMEs, run as the text says: each runs headless from a copy of the checkout's layout
// (content/ and app/ linked, a fresh out/), with a bound on frames where it would wait for a
// person, and must exit with the status the text promises and leave the file it names. The table
// below holds one row per command; a command the text shows without a row, or a row whose command
// the text no longer shows, fails the first test, so the table and the text stay one.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tests/app/demos/demo_run.hpp"
#include "tests/app/readme_commands.hpp"

namespace grotto::testing {
namespace {

namespace fs = std::filesystem;

// The table fills these fields by position, so their order is part of the format. A row that names
// a file in leaves has to spell out bound, status and before first, as TitleScript does with "", 0
// and {}.
struct Row {
  // Serves twice: as the last part of the test's name, where GoogleTest wants a unique name of
  // letters, digits and underscores, and as the end of the run folder's name, "readme_" + name.
  const char* name;     // the test's name
  // Compared as a whole string with the folded text, so the order of options counts: the same
  // options in another order are another command.
  std::string command;  // as the text shows it, whitespace folded
  // Added where the command would wait for a person (a window, a screen waiting for clicks).
  std::string bound = "";
  // Compared with the exit status of the command run through timeout, which gives 124 when the
  // time runs out, so a hung run cannot pass for 0.
  int status = 0;
  // Commands the text says run first in the same folder ("./play …" or a shell line).
  std::vector<std::string> before = {};
  // Only the file's existence is checked, not its content; an empty string skips the check.
  std::string leaves = "";  // a file the text says the command writes, from the run folder
};

// The command is what a failing case's parameter should show.
void PrintTo(const Row& row, std::ostream* out) {
  *out << row.command;
}

// Appended after the row's own arguments and never part of the compared command: the row "./play"
// is looked up in the text as "./play" but runs as the built game with --headless --frames 60.
const char* const frames_bound = "--headless --frames 60";
// A plain shell line: it begins with neither "./play" nor "grotto ", so the test runs it as it
// stands, without the game's path, the environment setting or the time limit.
const char* const dialogue_text =
    "mkdir -p out/読み込みテキスト && printf 'アオイ：\\nこんにちは\\n' > "
    "out/読み込みテキスト/x.txt";

// Built once, on the first call, and handed out by reference, so the comparison with the text and
// the suite of runs read the same rows. A new row therefore gets its run without further
// registration.
const std::vector<Row>& rows() {
  static const std::vector<Row> table = {
      // The game.
      {"Title", "./play", frames_bound},
      {"TitleScript",
       "./play --headless --debug --data-dir out --input content/input/title.input --screenshot "
       "out/t.png",
       "",
       0,
       {},
       "out/t.png"},
      {"SoftReset",
       "./play --headless --frames 90 --debug --data-dir out --input content/input/reset.input "
       "--screenshot out/s.png",
       "",
       0,
       {},
       "out/s.png"},
      {"TitleOther", "./play --headless --input content/input/title_other.input --data-dir out"},
      // Scenes.
      {"DemoAll",
       "./play --headless --scene demo_all --input content/input/demo_all.input --data-dir out"},
      {"DemoMenu", "./play --scene demo_menu", frames_bound},
      {"DemoMenuScript",
       "./play --headless --scene demo_menu --input content/input/demo_menu.input --data-dir out"},
      {"DemoSave", "./play --scene demo_save --menu-type 0 --data-dir out", frames_bound},
      {"DemoSaveScript",
       "./play --headless --scene demo_save --menu-type 0 --input content/input/demo_save.input "
       "--data-dir out"},
      {"DemoTokusyuSentaku", "./play --scene demo_tokusyu_sentaku", frames_bound},
      {"DemoTokusyuSentakuScript",
       "./play --headless --scene demo_tokusyu_sentaku --input "
       "content/input/demo_tokusyu_sentaku.input --data-dir out"},
      {"DemoGallery", "./play --scene demo_gallery --data-dir out", frames_bound},
      {"DemoGalleryScript",
       "./play --headless --scene demo_gallery --input content/input/demo_gallery.input "
       "--data-dir out"},
      {"Gallery", "./play --demo gallery --data-dir out", frames_bound},
      {"GalleryScript",
       "./play --headless --demo gallery --input app/demos/gallery.txt --data-dir out",
       "",
       0,
       {"./play --headless --scene demo_gallery --input content/input/demo_gallery.input "
        "--data-dir out"}},
      // Demos.
      {"SystemMenu", "./play --demo system_menu --data-dir out", frames_bound},
      {"SystemMenuScript",
       "./play --headless --demo system_menu --input app/demos/system_menu.txt --data-dir out",
       "",
       0,
       {"./play --headless --scene demo_save --menu-type 0 --input "
        "content/input/demo_save.input --data-dir out"}},
      {"Hub", "./play --demo hub", frames_bound},
      {"HubScript", "./play --headless --demo hub --input app/demos/hub.txt --data-dir out"},
      {"ScenarioOptions", "./play --demo scenario_options", frames_bound},
      {"ScenarioOptionsScript",
       "./play --headless --demo scenario_options --input app/demos/scenario_options.txt "
       "--data-dir out"},
      {"ListSave", "./play --demo list_save --data-dir out", frames_bound},
      {"ListSaveScript",
       "./play --headless --demo list_save --input app/demos/list_save.txt --data-dir out"},
      {"TitleMenu", "./play --demo title_menu", frames_bound},
      {"TitleMenuScript",
       "./play --headless --demo title_menu --input app/demos/title_menu.txt --data-dir out"},
      {"Credits", "./play --demo credits", frames_bound},
      {"CreditsScript",
       "./play --headless --demo credits --input app/demos/credits.txt --data-dir out"},
      {"BattleTest", "./play --demo battle_test", frames_bound},
      {"BattleTestScript",
       "./play --headless --demo battle_test --input app/demos/battle_test.txt --data-dir out"},
      {"BattleStatus", "./play --demo battle_status", frames_bound},
      {"BattleStatusScript",
       "./play --headless --demo battle_status --input app/demos/battle_status.txt --data-dir "
       "out"},
      {"AnimeTest", "./play --demo anime_test --data-dir out", frames_bound},
      {"AnimeTestScript",
       "./play --headless --demo anime_test --input app/demos/anime_test.txt --clock "
       "\"2030-01-01 00:00:00.000\" --data-dir out"},
      {"Hinagata", "./play --demo hinagata", frames_bound},
      {"HinagataScript",
       "./play --headless --demo hinagata --input app/demos/hinagata.txt --data-dir out"},
      {"FileChooser", "./play --demo file_chooser --data-dir out", frames_bound},
      {"FileChooserScript",
       "./play --headless --demo file_chooser --input app/demos/file_chooser.txt --data-dir out"},
      {"CardListScript",
       "./play --headless --demo card_list --input app/demos/card_list.txt --data-dir out"},
      {"SortMenuScript",
       "./play --headless --demo sort_menu --input app/demos/sort_menu.txt --data-dir out"},
      // Battles.
      {"BattleDemo", "./play --headless --battle demo --seed 7"},
      {"BattleDemoWindow", "./play --battle demo --seed 7", frames_bound},
      {"BattleDemoStaged",
       "./play --headless --battle demo --seed 7 --staged --frames 26 --screenshot out/b.png",
       "",
       0,
       {},
       "out/b.png"},
      {"BattleTurn", "./play --battle turn", frames_bound},
      {"BattleTurnScript",
       "./play --headless --seed 7 --battle turn --input content/input/battle_turn.input"},
      {"Tutorial1", "./play --battle tutorial1", frames_bound},
      {"Tutorial2", "./play --battle tutorial2", frames_bound},
      {"Tutorial1Script",
       "./play --headless --battle tutorial1 --input content/input/tutorial1.input"},
      {"Tutorial2Script",
       "./play --headless --battle tutorial2 --input content/input/tutorial2.input"},
      {"Folders", "./play --battle folders", frames_bound},
      {"FoldersScript",
       "./play --headless --battle folders --seed 7 --input content/input/battle_folders.input"},
      // The script converters.
      {"ConvertMainText",
       "./play --data-dir out --convert main-text x",
       "",
       0,
       {dialogue_text},
       "out/Z0メイン文章/x.txt"},
      {"ConvertReverse",
       "./play --data-dir out --convert reverse asset/text/demo_all",
       "",
       0,
       {},
       "out/Z6逆戻し/demo_all.txt"},
      {"ConvertVoiceActor",
       "./play --data-dir out --convert voice-actor asset/text/demo_all",
       "",
       0,
       {},
       "out/Z1声優台本/demo_all.txt"},
      {"ConvertVoiceFill",
       "./play --data-dir out --convert voice-fill asset/text/demo_voice",
       "",
       0,
       {},
       "out/Z2音声埋め/demo_voice.txt"},
      {"ConvertVoiceFillTable",
       "./play --data-dir out --convert voice-fill --set DB_MODE_FLAG=1",
       "",
       0,
       {},
       "out/Z2音声埋め/DB出力_ADV呼び出し.csv"},
      {"ConvertCompositions",
       "./play --data-dir out --convert compositions asset/text/demo_all asset/text/demo_menu",
       "",
       0,
       {},
       "out/Z4閲覧室用/閲覧室用.csv"},
      {"ConvertCaptures", "./play --data-dir out --convert captures asset/text/demo_all=ep1"},
      {"ConvertBattleLines",
       "./play --data-dir out --convert battle-lines",
       "",
       0,
       {},
       "out/Z7バトル_声優用/アオイ.txt"},
      // The developer entries.
      {"DevTestAdv", "./play --dev test_adv --data-dir out", frames_bound},
      {"DevCollectCsv", "./play --headless --dev collect_csv --data-dir out"},
      {"DevDebugButtons", "./play --dev debug_buttons --debug", frames_bound},
      {"DevTitle", "./play --dev title", frames_bound},
      // The character exchange.
      {"Qr", "./play --demo qr --data-dir out", frames_bound},
      {"QrScript", "./play --headless --demo qr --input app/demos/qr.txt --data-dir out"},
      {"QrCamera",
       "./play --demo qr_camera --camera-frames out/qr_code",
       frames_bound,
       0,
       {"./play --headless --demo qr --input app/demos/qr.txt --data-dir out"}},
      {"QrCameraScript",
       "./play --headless --demo qr_camera --input app/demos/qr_camera.txt --camera-frames "
       "out/qr_code --data-dir out",
       "",
       0,
       {"./play --headless --demo qr --input app/demos/qr.txt --data-dir out"}},
      // The folder READMEs.
      {"Help", "grotto --help"},
      {"SceneDemoMenu", "grotto --scene demo_menu", frames_bound},
      {"SceneDemoSave", "grotto --scene demo_save --menu-type 0", frames_bound},
      {"SceneDemoSaveScript",
       "grotto --scene demo_save --menu-type 0 --input content/input/demo_save.input",
       "--headless"},
      {"SceneDemoGallery", "grotto --scene demo_gallery", frames_bound},
      {"SceneDemoTokusyuSentaku", "grotto --scene demo_tokusyu_sentaku", frames_bound},
      {"SceneDemoAll", "grotto --scene demo_all", frames_bound},
      {"SceneSaveTrial", "grotto --headless --scene save_trial", "--frames 60"},
  };
  return table;
}

// The commands the text shows without a row: the whole game's two roads, run by the play-through.
std::vector<std::string> whole_game_commands() {
  // Rebuilds each line exactly as the text must show it once folded, for example "./play
  // --headless --input content/input/playthrough.input --data-dir out". Changing the prefix or the
  // data folder here means changing the README too.
  std::vector<std::string> out;
  for (const char* args : whole_game_args)
    out.push_back(std::string("./play ") + args + " --data-dir out");
  return out;
}

// Makes a command that the text wraps over two lines equal to its row: "./play --demo", a line
// break and "hub" become "./play --demo hub". Text of nothing but whitespace folds to an empty
// string.
std::string fold(const std::string& text) {
  std::istringstream words(text);
  std::string folded;
  // The separator goes before each word except the first, so the result has no space at either end
  // and can be compared directly.
  for (std::string w; words >> w;) folded += (folded.empty() ? "" : " ") + w;
  return folded;
}

// A file that cannot be opened reads as an empty string, not as an error. A missing README then
// shows no commands, and the first test reports its rows as no longer shown.
std::string read_file(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// The commands a README shows in backquotes: "./play …", and in folder READMEs also "grotto …"
// with an option; a command naming a placeholder (NAME, FILE) or ending in "…" is a form, not a
// command.
std::vector<std::string> shown_commands(const fs::path& file, bool folder_readme) {
  // Group 1 is the command without its backquotes. The arguments must follow a space, so a longer
  // word starting with ./play does not match, while a bare `./play` does. [^`] also takes line
  // breaks, which lets a wrapped command match.
  static const std::regex play(R"(`(\./play(?: [^`]*)?)`)");
  // The option must come straight after the name, so a backquoted `grotto` alone, or one followed
  // by an ordinary word, is not taken for a command.
  static const std::regex grotto(R"(`(grotto --[^`]*)`)");
  // Only a whole word of two or more capitals counts. "--scene NAME" is a form, but "--set
  // DB_MODE_FLAG=1" stays a command, because the underscore after DB is neither a capital nor the
  // end of the word.
  static const std::regex placeholder(R"((^| )[A-Z]{2,}( |$))");
  const std::string text = read_file(file);
  std::vector<std::string> found;
  // The loop goes over pointers, so no regex is copied and the next line can tell the two patterns
  // apart by address.
  for (const auto* pattern : {&play, &grotto}) {
    if (pattern == &grotto && !folder_readme) continue;
    // The iterator refers to both the text and the pattern while it walks, so text has to stay a
    // named variable that lives through the loop, not a temporary.
    for (std::sregex_iterator it(text.begin(), text.end(), *pattern), end; it != end; ++it) {
      const std::string command = fold((*it)[1]);
      if (!std::regex_search(command, placeholder) && command.find("…") == std::string::npos)
        found.push_back(command);
    }
  }
  return found;
}

// GROTTO_SOURCE_DIR has to be set in the environment before any test here runs, as the path is
// built straight from what getenv returns.
fs::path source_root() {
  return fs::path(std::getenv("GROTTO_SOURCE_DIR"));
}

// Gathers the root README with one call and the folder READMEs by walking the tree. The set merges
// a command shown in several places, so it needs a single row.
std::set<std::string> every_shown_command() {
  std::set<std::string> shown;
  for (const auto& c : shown_commands(source_root() / "README.md", false)) shown.insert(c);
  // Written with an explicit iterator because skipping a folder needs a call on the iterator
  // itself, which a range-based for would hide.
  for (auto it = fs::recursive_directory_iterator(source_root());
       it != fs::recursive_directory_iterator(); ++it) {
    const auto name = it->path().filename().string();
    // Applies at every depth. Without it, READMEs lying in build output or in hidden folders would
    // add commands that need rows.
    if (it->is_directory() && (name == "build" || name.starts_with("."))) {
      // Affects only the next step of the walk: the folder just reached is not entered, and its
      // siblings are still visited.
      it.disable_recursion_pending();
      continue;
    }
    // The root README was already read above with the "grotto …" form left out; reading it again
    // here would let that form in.
    if (name != "README.md" || it->path().parent_path() == source_root()) continue;
    for (const auto& c : shown_commands(it->path(), true)) shown.insert(c);
  }
  return shown;
}

// Compares the two sets in both directions and goes on after each mismatch, so one run lists all
// the missing rows and all the stale ones. The whole-game commands are put in the table's set
// because they have no row and would otherwise be reported.
TEST(ReadmeCommands, EveryCommandTheTextShowsHasItsRowAndEveryRowIsShown) {
  const auto shown = every_shown_command();
  std::set<std::string> table;
  for (const Row& row : rows()) table.insert(row.command);
  for (const auto& command : whole_game_commands()) table.insert(command);
  for (const auto& command : shown)
    EXPECT_TRUE(table.count(command)) << "shown without a row: " << command;
  for (const auto& command : table)
    EXPECT_TRUE(shown.count(command)) << "a row the text no longer shows: " << command;
}

// `./play` or `grotto` and its arguments as a shell line running the built game.
std::string game_line(const std::string& command) {
  // The first word is dropped whatever it is, and the rest keeps its leading space. "./play --demo
  // hub" gives the built game's path followed by " --demo hub"; "./play" has no space and gives
  // the path alone.
  const auto space = command.find(' ');
  const std::string args = space == std::string::npos ? "" : command.substr(space);
  return std::string(GROTTO_EXE) + args;
}

class ReadmeCommand : public ::testing::TestWithParam<Row> {};

TEST_P(ReadmeCommand, ExitsAsTheTextSays) {
  const Row& row = GetParam();
  // The row's name keeps the folders of different rows apart, so a file left by one command cannot
  // satisfy another row's check.
  const fs::path dir = fresh_run_dir(std::string("readme_") + row.name);
  fs::create_directories(dir / "out");
  // With the links, relative paths such as content/input/title.input resolve from the run folder
  // without a copy, while out/ is a real folder there and takes what the command writes.
  fs::create_symlink(source_root() / "content", dir / "content");
  fs::create_symlink(source_root() / "app", dir / "app");
  // The local data folder of a command without --data-dir stays in the run folder.
  const std::string env = "XDG_DATA_HOME=" + (dir / "xdg").string() + " ";
  // Each call starts a new shell, so the change of folder has to be repeated in every line.
  auto shell = [&](const std::string& line, const std::string& log) {
    const std::string cmd =
        "cd " + dir.string() + " && " + line + " >" + (dir / log).string() + " 2>&1";
    // std::system returns a wait status, not the exit code, so it must be unpacked. A shell that
    // did not exit normally becomes -1, which no row expects.
    const int status = std::system(cmd.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  };
  // Steps run in the order listed, and the index gives each its own log: before0.txt, then
  // before1.txt.
  for (std::size_t i = 0; i < row.before.size(); ++i) {
    const std::string& step = row.before[i];
    // "./play" is tested without a trailing space so that the bare command counts as well; "grotto
    // " needs the space. Such steps get the environment, a ten-minute limit and the built game's
    // path.
    const bool game = step.starts_with("./play") || step.starts_with("grotto ");
    // A failed step ends the test here, since the command would run without what the step should
    // have left. The run folder stays in place.
    ASSERT_EQ(shell(game ? env + "timeout 600 " + game_line(step) : step,
                    "before" + std::to_string(i) + ".txt"),
              0)
        << step << "\n"
        << read_file(dir / ("before" + std::to_string(i) + ".txt"));
  }
  // The bound comes last, after a space, and only when there is one. The limit of 1500 seconds is
  // longer than a preparing step's 600.
  const std::string line =
      env + "timeout 1500 " + game_line(row.command) + (row.bound.empty() ? "" : " " + row.bound);
  const int status = shell(line, "log.txt");
  const std::string log = read_file(dir / "log.txt");
  // Prints at most the last 8000 bytes of the log: one of 10000 bytes is shown from byte 2000, a
  // shorter one whole.
  EXPECT_EQ(status, row.status) << row.command << "\n"
                                << log.substr(log.size() > 8000 ? log.size() - 8000 : 0);
  // Still checked after a wrong status, so a failing case reports both the status and the missing
  // file.
  if (!row.leaves.empty()) EXPECT_TRUE(fs::exists(dir / row.leaves)) << row.leaves;
  // A failed run keeps its folder with the logs and output for a look afterwards. On success
  // remove_all deletes the links to content and app themselves, not the folders they point to.
  if (!HasFailure()) fs::remove_all(dir);
}

// Makes one test per row, so a single command can be picked with a filter such as
// Readme/ReadmeCommand.ExitsAsTheTextSays/Hub.
INSTANTIATE_TEST_SUITE_P(Readme, ReadmeCommand, ::testing::ValuesIn(rows()),
                         [](const ::testing::TestParamInfo<Row>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
}  // namespace grotto::testing
