// Enciphered save files under a temporary data root: replacing a longer file, missing files,
// unreadable files kept aside (and never written over when that fails, until they are aside), a
// wrong key named and the kept files put back with the right one (the save they replace kept but
// never offered), a text that deciphers but is not UTF-8 told as damage, reading without a
// change, leftovers of killed writes (in the save folders and of the root's own files), the root
// put in front once, folders, and a failed write that keeps the old file.

#include <gtest/gtest.h>

#include <filesystem>

#include "data/save.hpp"
#include "platform/files/file_system.hpp"
#include "tests/data/data_fixture.hpp"

namespace grotto::save {
namespace {

// Writes, damages, re-enciphers and restores save files under a temporary root, checking both the
// folder contents and the log. A load that cannot read a file moves it to a ".bad-" name with a
// time stamp, and a save does the same before it writes over such a file; if the move fails, the
// path is refused until it succeeds. Restoring brings a kept file back and first moves the present
// save to a ".replaced-" name. The cipher, the refused paths and the memory of what this start has
// met are global, so the fixture resets them, and tests call the reset to play a new start.
class SaveFiles : public testing::DataTest {
 protected:
  void TearDown() override {
    // An ASSERT that fails leaves its test early, so the injected failures are switched off here
    // as well and cannot reach the next test.
    platform::inject_write_failure_for_tests(std::nullopt);
    detail::inject_keep_aside_failure_for_tests(false);
    kakikomi_kinsi.clear();
    detail::forget_this_start_for_tests();
    DataTest::TearDown();
  }
  void SetUp() override {
    DataTest::SetUp();
    detail::forget_this_start_for_tests();
  }
  // Makes the string cipher from another key (the same IV), as a changed setting would.
  void use_key(std::string_view key) {
    // Building a new cipher in place replaces the old one at once, for reading and writing alike;
    // files already on disk keep the key they were written with.
    file_cont::rijndael_g.emplace(block(key), block("fedcba9876543210"));
  }
  std::string full(const std::string& relative) { return root.path() + "/" + relative; }
  std::vector<std::string> files_in(const std::string& folder) {
    return platform::list_files(root.path() + "/" + folder);
  }
};

TEST_F(SaveFiles, ShorterSaveReplacesTheWholeFile) {
  save_syori("savefile/a.kvsm", std::string(500, 'x'));
  save_syori("savefile/a.kvsm", "short");
  EXPECT_EQ(load_syori("savefile/a.kvsm"), "short");
  // "short" takes 5 bytes and is padded to one block of 16. Any tail of the 500 characters left
  // behind would make the file longer.
  EXPECT_EQ(platform::read_file(root.path() + "/savefile/a.kvsm").size(), 16u);
}

TEST_F(SaveFiles, MissingFileReadsEmpty) {
  EXPECT_EQ(load_syori("savefile/nai.kvsm"), "");
  // A missing file is the normal state before the first save, so it is no error; callers cannot
  // tell it from an empty text by the result.
  EXPECT_EQ(log.error_count(), 0u);
}

TEST_F(SaveFiles, RootIsNotPutInFrontTwice) {
  save_syori("savefile/b.kvsm", "text");
  // loacl_address already ends in a slash and is the root itself, so a path that starts with it
  // must be used as it stands.
  EXPECT_EQ(load_syori(c_temp::loacl_address + "savefile/b.kvsm"), "text");
  save_syori(c_temp::loacl_address + "savefile/c.kvsm", "c");
  EXPECT_TRUE(platform::is_file(root.path() + "/savefile/c.kvsm"));
}

TEST_F(SaveFiles, GarbageIsKeptAsideAndLogged) {
  platform::make_folders(root.path() + "/savefile");
  const std::string path = root.path() + "/savefile/g.kvsm";
  // 37 bytes are not a whole number of 16-byte blocks, so this cannot be an enciphered text under
  // any key.
  platform::write_file_atomic(path, platform::Bytes(37, 0x5a));
  EXPECT_EQ(load_syori("savefile/g.kvsm"), "");
  EXPECT_FALSE(platform::is_file(path));
  EXPECT_EQ(files_in("savefile"), (std::vector<std::string>{"g.kvsm.bad-20240102_030405"}));
  EXPECT_EQ(log.count_containing("セーブファイル読み込みエラー::" + path), 1u);
  EXPECT_EQ(log.count_containing(path + " → " + path + ".bad-20240102_030405"), 1u);

  // A second one in the same second does not replace the first kept file.
  platform::write_file_atomic(path, platform::Bytes(32, 0x11));
  EXPECT_EQ(load_syori("savefile/g.kvsm"), "");
  EXPECT_EQ(files_in("savefile"), (std::vector<std::string>{"g.kvsm.bad-20240102_030405",
                                                            "g.kvsm.bad-20240102_030405_2"}));
}

TEST_F(SaveFiles, UnreadableFileThatCannotBeKeptAsideIsNeverWrittenOver) {
  platform::make_folders(root.path() + "/savefile");
  const std::string path = root.path() + "/savefile/g.kvsm";
  const platform::Bytes garbage(48, 0x77);
  platform::write_file_atomic(path, garbage);
  detail::inject_keep_aside_failure_for_tests(true);
  EXPECT_EQ(load_syori("savefile/g.kvsm"), "");
  // The file on disk is still the sole copy of the player's data, so the save gives way and logs a
  // refusal instead of throwing.
  save_syori("savefile/g.kvsm", "defaults");
  EXPECT_EQ(platform::read_file(path), garbage);
  EXPECT_GE(log.count_containing("上書きしません"), 1u);
}

TEST_F(SaveFiles, PathRefusedAfterAFailedKeepAsideIsWritableOnceTheFileIsAside) {
  platform::make_folders(full("savefile"));
  const platform::Bytes garbage(48, 0x77);
  // Either way of lifting the refusal is tried: a load that moves the file away, or the next save
  // doing so itself.
  for (bool kept_by_load : {true, false}) {
    SCOPED_TRACE(kept_by_load ? "kept aside by a later load" : "kept aside by the save");
    platform::write_file_atomic(full("savefile/g.kvsm"), garbage);
    detail::inject_keep_aside_failure_for_tests(true);
    EXPECT_EQ(load_syori("savefile/g.kvsm"), "");
    save_syori("savefile/g.kvsm", "refused");
    EXPECT_EQ(platform::read_file(full("savefile/g.kvsm")), garbage);
    detail::inject_keep_aside_failure_for_tests(false);
    if (kept_by_load) {
      EXPECT_EQ(load_syori("savefile/g.kvsm"), "");  // after F5
    }
    save_syori("savefile/g.kvsm", "written");
    EXPECT_EQ(load_syori("savefile/g.kvsm"), "written");
    EXPECT_TRUE(kakikomi_kinsi.empty());
    // The kept file and the new save are removed, so the second pass starts from the same empty
    // folder.
    std::filesystem::remove_all(full("savefile"));
    platform::make_folders(full("savefile"));
  }
}

TEST_F(SaveFiles, WrongKeyIsNamedAndKeptFilesComeBackWithTheRightOne) {
  save_syori("savefile/save_g.kvsm", "global A");
  save_syori("savefile/save_k.kvsm", "marks A");
  use_key("wrongwrongwrong1");
  log.clear();
  EXPECT_EQ(load_syori("savefile/save_g.kvsm"), "");
  EXPECT_EQ(load_syori("savefile/save_k.kvsm"), "");
  EXPECT_EQ(log.count_containing("cannot be deciphered with the configured key"), 2u);
  EXPECT_EQ(log.count_containing("settings \"cipher_key\" and \"cipher_iv\""), 3u);
  // Two files fail, yet the hint at the likely cause is given once.
  EXPECT_EQ(log.count_containing("the likely cause"), 1u);
  // Neither the key in use nor the one the files were written with may appear in the log, which
  // players may pass on.
  for (const auto& line : log.lines()) {
    EXPECT_EQ(line.text.find("wrongwrongwrong1"), std::string::npos) << line.text;
    EXPECT_EQ(line.text.find("0123456789abcdef"), std::string::npos) << line.text;
  }
  // The load above moved the old file away, so this writes a new one under the wrong key and does
  // not touch "global A".
  save_syori("savefile/save_g.kvsm", "defaults under the wrong key");

  // Back to the right key: the defaults are kept aside in turn, the first kept file is offered.
  use_key("0123456789abcdef");
  detail::forget_this_start_for_tests();
  log.clear();
  // The present file was written under the other key, so it is now the unreadable one and is moved
  // to the "_2" name. The result is still empty: the older kept file is offered in the log, not
  // restored unasked.
  EXPECT_EQ(load_syori("savefile/save_g.kvsm"), "");
  EXPECT_EQ(log.count_containing("reads with the current key: \"gamedata restore " +
                                 full("savefile/save_g.kvsm.bad-20240102_030405") + "\""),
            1u);
  std::vector<kept_file> kept = kept_aside_files();
  // Two kept files of save_g and one of save_k, in the order of their paths. The "_2" file is the
  // one written under the wrong key, so it alone is not readable.
  ASSERT_EQ(kept.size(), 3u);
  EXPECT_EQ(kept[0].path, full("savefile/save_g.kvsm.bad-20240102_030405"));
  EXPECT_EQ(kept[0].original, full("savefile/save_g.kvsm"));
  EXPECT_TRUE(kept[0].readable);
  EXPECT_EQ(kept[1].path, full("savefile/save_g.kvsm.bad-20240102_030405_2"));
  EXPECT_FALSE(kept[1].readable);
  EXPECT_TRUE(kept[2].readable);  // the read marks

  // The empty result means that no save had to be moved out of the way, as the load above had
  // already put save_g.kvsm aside.
  EXPECT_EQ(restore_kept_aside(kept[0].path), "");
  EXPECT_EQ(load_syori("savefile/save_g.kvsm"), "global A");
  // Restoring over a save keeps that save first, as replaced: listed, but never offered back.
  save_syori("savefile/save_k.kvsm", "marks B");
  EXPECT_EQ(restore_kept_aside(kept[2].path),
            full("savefile/save_k.kvsm.replaced-20240102_030405"));
  EXPECT_EQ(load_syori("savefile/save_k.kvsm"), "marks A");
  EXPECT_EQ(load_syori("savefile/save_k.kvsm.replaced-20240102_030405"), "marks B");
  detail::forget_this_start_for_tests();  // a later start
  log.clear();
  EXPECT_EQ(load_syori("savefile/save_k.kvsm"), "marks A");
  EXPECT_EQ(log.count_containing("reads with the current key"), 0u);
  kept = kept_aside_files();
  // Restoring moves a kept file and does not copy it, so two of the three are gone. Left are the
  // unreadable "_2" file of save_g and the replaced save of save_k.
  ASSERT_EQ(kept.size(), 2u);
  EXPECT_EQ(kept[1].path, full("savefile/save_k.kvsm.replaced-20240102_030405"));
  EXPECT_EQ(kept[1].original, full("savefile/save_k.kvsm"));
  EXPECT_TRUE(kept[1].readable);
  // And it can be put back in turn.
  EXPECT_EQ(restore_kept_aside(kept[1].path),
            full("savefile/save_k.kvsm.replaced-20240102_030405_2"));
  // "marks A" was moved out of the way while "marks B" still held the first ".replaced-" name,
  // which is why the result above ends in "_2".
  EXPECT_EQ(load_syori("savefile/save_k.kvsm"), "marks B");
}

TEST_F(SaveFiles, ATextThatDecipersButIsNotUtf8IsDamageNotTheKey) {
  platform::make_folders(full("savefile"));
  // The byte FF occurs in no UTF-8 text. Enciphering it with the current key makes a file whose
  // deciphering succeeds and whose text is then rejected.
  for (const char* name : {"savefile/a.kvsm", "savefile/b.kvsm"})
    platform::write_file_atomic(full(name), save_str_ANGOUKA("名\xFF前"));
  EXPECT_EQ(load_syori("savefile/a.kvsm"), "");
  EXPECT_EQ(log.count_containing("the text deciphers but is not UTF-8 (a damaged file, not a "
                                 "wrong key)"),
            1u);
  // File a is found out by a load and file b by this save, so both paths have to tell damage from
  // a wrong key.
  save_syori("savefile/b.kvsm", "new");  // kept aside before it is written over
  EXPECT_EQ(log.count_containing("save " + full("savefile/b.kvsm") +
                                 " is damaged: the text "
                                 "deciphers but is not UTF-8"),
            1u);
  EXPECT_EQ(load_syori("savefile/b.kvsm"), "new");
  EXPECT_EQ(log.count_containing("cannot be deciphered with the configured key"), 0u);
  EXPECT_EQ(log.count_containing("the likely cause"), 0u);  // two kept aside, neither by the key
  EXPECT_EQ(files_in("savefile"), (std::vector<std::string>{"a.kvsm.bad-20240102_030405", "b.kvsm",
                                                            "b.kvsm.bad-20240102_030405"}));
  EXPECT_EQ(peek_syori("savefile/a.kvsm.bad-20240102_030405").problem,
            "it is damaged: the text deciphers but is not UTF-8 (a damaged file, not a wrong key)");
}

TEST_F(SaveFiles, PeekReadsWithoutChangingAnything) {
  save_syori("savefile/good.kvsm", "text");
  // The length of 37 bytes already shows damage, while wrong.kvsm below has whole blocks and fails
  // by its key; the two must be told apart.
  platform::write_file_atomic(full("savefile/short.kvsm"), platform::Bytes(37, 0x5a));
  use_key("wrongwrongwrong1");
  save_syori("savefile/wrong.kvsm", "wrong key");
  use_key("0123456789abcdef");
  // Writing the samples may have logged something, and the end of the test demands an empty log.
  log.clear();
  const struct {
    const char* path;
    bool exists;
    const char* text;
    const char* problem;  // the start of it
  } cases[] = {
      {"savefile/good.kvsm", true, "text", ""},
      {"savefile/none.kvsm", false, "", ""},
      {"savefile/short.kvsm", true, "", "it is damaged: "},
      {"savefile/wrong.kvsm", true, "",
       "it cannot be deciphered with the configured key (settings \"cipher_key\" and "
       "\"cipher_iv\" of the settings file)"},
  };
  const std::vector<std::string> before = files_in("savefile");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    peek_result peek = peek_syori(c.path);
    EXPECT_EQ(peek.exists, c.exists);
    EXPECT_EQ(peek.text, c.text);
    // rfind from position 0 returns 0 when the problem starts with the expected text. An empty
    // expectation matches anything, so the next line also compares whether both are empty.
    EXPECT_EQ(peek.problem.rfind(c.problem, 0), 0u) << peek.problem;
    EXPECT_EQ(peek.problem.empty(), std::string(c.problem).empty());
  }
  // Unlike load_syori, the peek leaves unreadable files under their names and logs nothing.
  EXPECT_EQ(files_in("savefile"), before);
  EXPECT_TRUE(log.lines().empty());
}

TEST_F(SaveFiles, RestoreRefusesWhatIsNoReadableKeptFile) {
  save_syori("savefile/a.kvsm", "a");
  platform::write_file_atomic(full("savefile/a.kvsm.bad-20240101_000000"), platform::Bytes(32, 1));
  for (const char* path : {"savefile/a.kvsm", "savefile/a.kvsm.bad-20240101_000000",
                           "savefile/a.kvsm.bad-20240101_000001", "savefile/a.kvsm.bad-2024"}) {
    // In turn: a save that was never kept aside, a kept file that cannot be read, one that does
    // not exist, and a name with an incomplete stamp.
    EXPECT_THROW(restore_kept_aside(path), std::runtime_error) << path;
  }
  // The refusal has to come before the present save is moved, or a failed restore would cost the
  // player that save.
  EXPECT_EQ(load_syori("savefile/a.kvsm"), "a");
}

TEST_F(SaveFiles, KeptAsideNamesAndWriteLeftovers) {
  // A kept name needs a non-empty file name, the marker, eight digits, an underscore and six
  // digits, then optionally an underscore with a number. "_03040" has five digits and an ending
  // "_" has no number, so neither yields an original.
  for (auto [path, original] : std::initializer_list<std::pair<const char*, const char*>>{
           {"s/a.kvsm.bad-20240102_030405", "s/a.kvsm"},
           {"s/a.kvsm.bad-20240102_030405_12", "s/a.kvsm"},
           {"s/a.kvsm.bad-20240102_03040", ""},
           {"s/a.kvsm.bad-20240102_030405_", ""},
           {"s/a.kvsm.bad-20240102x030405", ""},
           {"s/.bad-20240102_030405", ""},
           {"s/a.kvsm.replaced-20240102_030405", "s/a.kvsm"},
           {"s/a.kvsm.replaced-20240102_030405_2", "s/a.kvsm"},
           {"s/a.kvsm.replaced-2024", ""},
           {"s/a.kvsm.bad-20240102_030405.replaced-x", ""},
           {"s/a.kvsm", ""}}) {
    EXPECT_EQ(kept_aside_original(path).value_or(""), original) << path;
  }
  save_syori("savefile/save_g.kvsm", "g");
  save_syori("play_data/x/rec.btb", "r");
  // A leftover is a non-empty name followed by ".tmp-" and exactly six letters or digits. The two
  // first names fit; the others have five, seven, a dot among the six or nothing in front, and the
  // last lies outside the save folders.
  for (const char* name :
       {"savefile/save_g.kvsm.tmp-Ab12Cd", "play_data/x/rec.btb.tmp-zzzzzz",
        "savefile/save_g.kvsm.tmp-Ab12C", "savefile/save_g.kvsm.tmp-Ab12Cde",
        "savefile/save_g.kvsm.tmp-Ab1.Cd", "savefile/.tmp-Ab12Cd", "other/a.tmp-Ab12Cd"}) {
    platform::make_folders(full(name).substr(0, full(name).rfind('/')));
    platform::write_file_atomic(full(name), platform::Bytes{1});
  }
  // In the root, only the leftovers of the files the game writes there.
  for (const char* name : {"prefs.txt.tmp-Ab12Cd", "language.ini.tmp-zz99zz",
                           "notes.txt.tmp-Ab12Cd", "prefs.txt.tmp-Ab12C", "prefs.txt"})
    platform::write_file_atomic(full(name), platform::Bytes{1});
  // The same call that makes the save folders clears the leftovers, going down into subfolders
  // such as play_data/x.
  ch_save_folder();
  EXPECT_EQ(files_in(""),
            (std::vector<std::string>{"notes.txt.tmp-Ab12Cd", "prefs.txt", "prefs.txt.tmp-Ab12C"}));
  EXPECT_EQ(files_in("savefile"),
            (std::vector<std::string>{".tmp-Ab12Cd", "save_g.kvsm", "save_g.kvsm.tmp-Ab1.Cd",
                                      "save_g.kvsm.tmp-Ab12C", "save_g.kvsm.tmp-Ab12Cde"}));
  EXPECT_EQ(files_in("play_data/x"), (std::vector<std::string>{"rec.btb"}));
  EXPECT_EQ(files_in("other"), (std::vector<std::string>{"a.tmp-Ab12Cd"}));
}

TEST_F(SaveFiles, FailedWriteKeepsTheOldFileAndReachesTheCaller) {
  save_syori("savefile/w.kvsm", "old");
  // The failure is injected once while writing and once while renaming, the last moment at which
  // the old file could be lost.
  for (auto step : {platform::WriteStep::write, platform::WriteStep::rename}) {
    platform::inject_write_failure_for_tests(step);
    EXPECT_THROW(save_syori("savefile/w.kvsm", "new"), platform::FileError);
    platform::inject_write_failure_for_tests(std::nullopt);
    EXPECT_EQ(load_syori("savefile/w.kvsm"), "old");
  }
  // The temporary file of a failed write is removed at once and does not wait for the cleaning in
  // ch_save_folder().
  EXPECT_EQ(files_in("savefile"), (std::vector<std::string>{"w.kvsm"}));
}

TEST_F(SaveFiles, FoldersCipherAndTime) {
  ch_save_folder();
  EXPECT_TRUE(platform::is_folder(root.path() + "/savefile"));
  EXPECT_TRUE(platform::is_folder(root.path() + "/play_data"));
  EXPECT_FALSE(platform::is_folder(root.path() + "/save_data"));
  EXPECT_EQ(save_str_HUKU_GOU_KA(save_str_ANGOUKA("暗号「x」")), "暗号「x」");
  EXPECT_EQ(get_time(), "2024/01/02 03:04:05");
  c_temp::get_load_adoress();
  // The trailing slash matters, because relative save paths are appended to this text directly.
  EXPECT_EQ(c_temp::loacl_address, root.path() + "/");
  EXPECT_EQ(log.count_containing("炉からドレス：" + root.path() + "/"), 1u);
}

}  // namespace
}  // namespace grotto::save
