// The save kill trial: its check passes whole saves, integer store and thumbnail of the last round
// or the one being written, bit for bit with what the loop wrote, and leftover temporary files,
// and reports a file cut short, emptied, missing, of an older round, of another run or kept aside
// as damaged;
// tools/save-kill-trial 3 kills the loop three times with no damage.

#include <gtest/gtest.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "tests/platform/files/temp_folder.hpp"
#include "tests/tools/tool_run.hpp"

namespace {

namespace fs = std::filesystem;

using grotto::testing::run_tool;
using grotto::testing::ToolRun;

// GROTTO_SOURCE_DIR has to be set in the environment, because a std::string cannot be built from
// the null pointer getenv returns for an unset name.
std::string settings() {
  return std::string(std::getenv("GROTTO_SOURCE_DIR")) + "/content/grotto.ini";
}

// The words are joined into one shell command without quoting, so the shell splits them at blanks.
// The text in extra follows the settings path directly and must bring its own leading blank, as "
// --rounds 3" does.
ToolRun savetrial(const std::string& command, const std::string& dir,
                  const std::string& extra = "") {
  return run_tool(SAVETRIAL_EXE,
                  command + " --data-dir " + dir + " --settings " + settings() + extra);
}

// Keeps the first half of the bytes, rounded down: a file of 101 bytes keeps 50. The head of the
// file stays in place, unlike in the case that resizes a file to 0.
void truncate_half(const std::string& path) {
  fs::resize_file(path, fs::file_size(path) / 2);
}

TEST(SaveKillTrial, CheckTellsWholeSavesFromDamagedOnes) {
  // These paths are relative to a data folder. The damage lambdas capture them by reference, so
  // they must stay alive until the loop over the cases has ended.
  const std::string slot = "save_data/save1.saf";
  const std::string global = "savefile/save_g.kvsm";
  const std::string marks = "savefile/save_k.kvsm";
  const std::string store = "prefs.txt";
  const std::string photo = "save_data/photo/001.png";
  struct Case {
    const char* name;
    // Receives the case's own folder after three rounds and the folder of a one-round run. Only
    // the first may be changed, since the second serves all later cases too.
    std::function<void(const std::string& dir, const std::string& older)> damage;
    int status;
    // Searched for as one unbroken piece of the check's output, so several lines here must stand
    // in the order in which the tool prints them.
    const char* expected;
  };
  const Case cases[] = {
      {"untouched", [](auto&, auto&) {}, 0,
       "slot\tround 3\nglobal\tround 3\nread-marks\tround 3\nplay-data\tround 3\n"
       "slot-record\tround 3\nstore\tround 3\nthumbnail\tround 3\n"
       "slot\tbit for bit\nglobal\tbit for bit\nread-marks\tbit for bit\n"
       "play-data\tbit for bit\nslot-record\tbit for bit\nstore\tbit for bit\n"
       "thumbnail\tbit for bit\n"
       "leftover temporary files\t0\n"},
      {"the round being written",
       [](const std::string& dir, auto&) {
         // Leaves only rounds 1 and 2 in the progress file while the saves hold round 3, one past
         // the last entry. The temporary stream closes at the end of the statement, so the text is
         // written before the check starts.
         std::ofstream(dir + "/trial_progress", std::ios::trunc) << "1\n2\n";
       },
       0,
       "slot\tround 3\nglobal\tround 3\nread-marks\tround 3\nplay-data\tround 3\n"
       "slot-record\tround 3\nstore\tround 3\nthumbnail\tround 3\n"},
      {"leftover temporary file",
       [&](const std::string& dir, auto&) {
         // A copy, not a rename: the slot itself stays whole, so the status remains 0 and only the
         // count rises to 1.
         fs::copy_file(dir + "/" + slot, dir + "/" + slot + ".tmp-AbC123");
       },
       0, "leftover temporary files\t1\n"},
      {"leftovers of the store and the thumbnail",
       [&](const std::string& dir, auto&) {
         fs::copy_file(dir + "/" + store, dir + "/" + store + ".tmp-AbC123");
         fs::copy_file(dir + "/" + photo, dir + "/" + photo + ".tmp-AbC123");
       },
       0, "leftover temporary files\t2\n"},
      {"slot cut short", [&](const std::string& dir, auto&) { truncate_half(dir + "/" + slot); }, 1,
       "slot\tdamaged: unreadable\n"},
      {"global emptied",
       [&](const std::string& dir, auto&) { fs::resize_file(dir + "/" + global, 0); }, 1,
       "global\tdamaged: empty\n"},
      {"read marks missing, a whole one under a temporary name",
       [&](const std::string& dir, auto&) {
         // The rename leaves nothing under the real name, and the complete file under the
         // temporary name does not stand in for it.
         fs::rename(dir + "/" + marks, dir + "/" + marks + ".tmp-XyZ789");
       },
       1, "read-marks\tdamaged: missing\n"},
      {"global of an older round",
       [&](const std::string& dir, const std::string& older) {
         // Without overwrite_existing, copy_file would throw here, because the target already
         // exists.
         fs::copy_file(older + "/" + global, dir + "/" + global,
                       fs::copy_options::overwrite_existing);
       },
       1, "global\tdamaged: round 1 after round 3\n"},
      {"global of another run of the same round: whole, but not what this run wrote",
       [&](const std::string& dir, auto&) {
         grotto::testing::TempFolder twin;
         // A failed ASSERT_EQ returns from this lambda only, so the loop would still go on to the
         // check. It also requires the lambda to return void.
         ASSERT_EQ(savetrial("loop", twin.path(), " --rounds 3").status, 0);
         // The copied file also carries round 3, so its round line still passes and only the
         // comparison of bytes reports it.
         fs::copy_file(twin.path() + "/" + global, dir + "/" + global,
                       fs::copy_options::overwrite_existing);
       },
       1,
       "global\tround 3\nread-marks\tround 3\nplay-data\tround 3\nslot-record\tround 3\n"
       "store\tround 3\n"
       "thumbnail\tround 3\nslot\tbit for bit\n"
       "global\tdamaged: bytes of no recorded save\n"},
      {"play data cut short",
       [&](const std::string& dir, auto&) { truncate_half(dir + "/play_data/trial.btb"); }, 1,
       "play-data\tdamaged: unreadable\n"},
      {"slot record of an older round",
       [&](const std::string& dir, const std::string& older) {
         fs::copy_file(older + "/play_data/save_data_3.kvsm", dir + "/play_data/save_data_3.kvsm",
                       fs::copy_options::overwrite_existing);
       },
       1, "slot-record\tdamaged: round 1 after round 3\n"},
      {"store cut short", [&](const std::string& dir, auto&) { truncate_half(dir + "/" + store); },
       1, "store\tdamaged: no save_iti\n"},
      {"store of an older round",
       [&](const std::string& dir, const std::string& older) {
         fs::copy_file(older + "/" + store, dir + "/" + store,
                       fs::copy_options::overwrite_existing);
       },
       1, "store\tdamaged: round 1 after round 3\n"},
      {"store kept aside",
       [&](const std::string& dir, auto&) {
         fs::rename(dir + "/" + store, dir + "/" + store + ".bad-1");
       },
       1, "store\tdamaged: missing\n"},
      {"a file kept aside is no leftover",
       [&](const std::string& dir, auto&) {
         // The store stays whole here, yet the status is 1: a ".bad-1" name is reported as damage,
         // whereas a ".tmp-" name is merely counted.
         fs::copy_file(dir + "/" + store, dir + "/" + store + ".bad-1");
       },
       1, "./prefs.txt.bad-1\tdamaged: an unexpected file\n"},
      {"thumbnail cut short",
       [&](const std::string& dir, auto&) { truncate_half(dir + "/" + photo); }, 1,
       "thumbnail\tdamaged: no 640×360 picture\n"},
      {"thumbnail of an older round",
       [&](const std::string& dir, const std::string& older) {
         fs::copy_file(older + "/" + photo, dir + "/" + photo,
                       fs::copy_options::overwrite_existing);
       },
       1, "thumbnail\tdamaged: round 1 after round 3\n"},
  };
  // Made once, before the loop, as the source of every round 1 file.
  grotto::testing::TempFolder older;
  ASSERT_EQ(savetrial("loop", older.path(), " --rounds 1").status, 0);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new folder for each case keeps the damage of one from reaching the next.
    grotto::testing::TempFolder dir;
    ASSERT_EQ(savetrial("loop", dir.path(), " --rounds 3").status, 0);
    c.damage(dir.path(), older.path());
    ToolRun check = savetrial("check", dir.path());
    EXPECT_EQ(check.status, c.status) << check.out;
    EXPECT_NE(check.out.find(c.expected), std::string::npos) << check.out;
  }
}

TEST(SaveKillTrial, ThreeKilledLoopsLeaveNoDamage) {
  grotto::testing::TempFolder work;
  const std::string source = std::getenv("GROTTO_SOURCE_DIR");
  ToolRun trial = run_tool(
      "SAVE_TRIAL_DRIVER=" + std::string(SAVETRIAL_EXE) + " SAVE_TRIAL_WORK=" + work.path() +
          " SAVE_TRIAL_SETTINGS=" + settings() + " " + source + "/tools/save-kill-trial",
      "3");
  EXPECT_EQ(trial.status, 0) << trial.out;
  // The leading newline ties the count to the start of its line, so "13 trials, 0 damaged" would
  // not match. Only standard output is compared, as run_tool collects standard error separately.
  EXPECT_TRUE(trial.out.ends_with("\n3 trials, 0 damaged\n")) << trial.out;
}

}  // namespace
