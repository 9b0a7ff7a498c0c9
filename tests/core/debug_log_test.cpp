// The debug log line d::b: silence without the flag, the line's form, overloads, the counter,
// the caller text and the log file.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

#include "core_fixture.hpp"

namespace grotto {
namespace {

// The capture is a member, so it starts after the base constructor has reset the globals and ends
// before the runtime is torn down.
class DebugLog : public testing::CoreFixture {
 protected:
  platform::LogCapture log;
};

// The fixture leaves debag_flag at 0 and these calls pass no error flag, so neither the engine
// log, the counter nor the folder may change.
TEST_F(DebugLog, WithoutTheFlagNothingChanges) {
  d::b("nothing");
  d::b(5);
  EXPECT_TRUE(log.lines().empty());
  EXPECT_FLOAT_EQ(d::rooping, 0);
  EXPECT_FALSE(std::filesystem::exists(folder / "0dbug"));
}

TEST_F(DebugLog, OutsideADebugRunErrorLinesReachTheEngineLogOncePerTextPerScene) {
  // Three pairs of scene and text use up this limit: "missing picture" in the empty scene, then
  // "missing picture" and "missing jump" in scene a. The same text counts again in a new scene.
  d::told_errors_max = 3;
  struct Step {
    const char* scene;
    const char* msg;
    int err_flag;
    bool told;
  };
  const Step steps[] = {
      {"", "missing picture", 1, true},     {"", "missing picture", 1, false},
      {"", "progress", 0, false},           {"a", "missing picture", 1, true},
      {"a", "missing jump", 1, true},       {"a", "missing jump", 1, false},
      {"b", "a fourth distinct", 1, false},  // over the cap: one line says so, then silence
      {"b", "a fifth distinct", 1, false},
  };
  std::size_t expected = 0;
  for (const Step& s : steps) {
    SCOPED_TRACE(std::string(s.scene) + " " + s.msg);
    d::log_scene = s.scene;
    d::b(s.msg, s.err_flag);
    if (s.told) {
      ++expected;
      ASSERT_EQ(log.lines().size(), expected);
      EXPECT_EQ(log.lines().back().level, platform::LogLevel::error);
      EXPECT_EQ(log.lines().back().text, s.msg);
    }
  }
  // Three told errors and the one line about the cap make four; the fifth distinct text adds
  // nothing.
  ASSERT_EQ(log.lines().size(), expected + 1);
  EXPECT_EQ(log.lines().back().text, "too many distinct error lines; the rest are not shown");
  EXPECT_FLOAT_EQ(d::rooping, 0);
  EXPECT_FALSE(std::filesystem::exists(folder / "0dbug"));
}

TEST_F(DebugLog, InADebugRunAnErrorTextIsEchoedOncePerSceneAndTheFileTakesEveryLine) {
  // The numbered lines differ every time; the text decides. Direct and queued output alike.
  for (int queued : {0, 1}) {
    SCOPED_TRACE(queued);
    // Without this the second pass would find its texts already told in the same scenes and echo
    // no error at all.
    d::forget_told_errors();
    d::told_errors_max = 3;
    d::d_data_list.clear();
    d::debag_flag = 1;
    d::iee_flag = queued;
    log.clear();
    const struct {
      const char* scene;
      const char* msg;
      int err_flag;
      bool echoed;
    } steps[] = {
        {"", "missing picture", 1, true},  {"", "missing picture", 1, false},
        {"", "progress", 0, true},         {"", "progress", 0, true},  // ordinary lines: each
        {"a", "missing picture", 1, true}, {"a", "missing jump", 1, true},
        {"a", "missing jump", 1, false},   {"b", "a fourth distinct", 1, false},  // the cap
    };
    std::size_t expected = 0;
    for (const auto& s : steps) {
      d::log_scene = s.scene;
      d::b(s.msg, s.err_flag);
      // The flag adds 0 or 1. Five steps are echoed: two progress lines, "missing picture" in two
      // scenes, and "missing jump" once.
      expected += s.echoed;
    }
    if (queued) {
      ASSERT_EQ(log.lines().size(), 1u);  // only the line of the cap, written at once
      // Starting the routine lets it empty the queue. It keeps running to take later lines, so it
      // is stopped by hand once the frame is over.
      auto writer = rt.host().start(d::deb_printi_iee());
      rt.run_frames(1);
      rt.host().stop(writer);
    }
    // The line of the cap is written at once, before the queue is emptied.
    ASSERT_EQ(log.lines().size(), expected + 1);
    EXPECT_EQ(log.count_containing("too many distinct error lines; the rest are not shown"), 1u);
    EXPECT_EQ(log.count_containing("missing picture:<<<"), 2u);
    EXPECT_EQ(log.count_containing("missing jump:<<<"), 1u);
    EXPECT_EQ(log.count_containing("progress:<<<"), 2u);
    EXPECT_EQ(log.count_containing("a fourth distinct"), 0u);
  }
  // The log file of the direct run took every line.
  std::ifstream in(folder / d::deug_file(), std::ios::binary);
  std::stringstream file;
  file << in.rdbuf();
  std::size_t copies = 0;
  for (std::size_t at = 0; (at = file.str().find("missing picture:<<<", at)) != std::string::npos;
       ++at)
    ++copies;
  // The steps log "missing picture" three times in a pass, so 3 means that the direct pass wrote
  // the repeat which was not echoed, and that the queued pass added none to this file.
  EXPECT_EQ(copies, 3u);
  EXPECT_NE(file.str().find("a fourth distinct"), std::string::npos);
}

TEST_F(DebugLog, TheLogFileStopsAtItsCapWithOneLine) {
  d::debag_flag = 1;
  d::debug_log_cap = 1000;
  for (int i = 0; i < 40; ++i) d::b("line " + std::to_string(i));
  std::ifstream in(folder / d::deug_file(), std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  std::string text = s.str();
  // The closing line counts towards the cap: the whole text, that line included, may hold 1000
  // bytes plus the 3 of the mark.
  EXPECT_LE(text.size(), 1000u + 3);  // the byte-order mark comes on top
  EXPECT_NE(text.find("line 0:"), std::string::npos);
  EXPECT_EQ(text.find("line 39:"), std::string::npos);
  const std::string stop = "debug log stopped: 1000 bytes written in this start\n";
  ASSERT_GE(text.size(), stop.size());
  EXPECT_EQ(text.substr(text.size() - stop.size()), stop);
  EXPECT_EQ(log.count_containing("line 39:"), 1u);  // the engine log goes on
}

TEST_F(DebugLog, LineHasCounterTimeMessageAndCaller) {
  d::debag_flag = 1;
  // The call has to stay on the very next line, because its logged line number is compared with
  // this value.
  int line = __LINE__ + 1;
  d::b("hello");
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_EQ(log.lines()[0].level, platform::LogLevel::info);
  const std::string& text = log.lines()[0].text;
  // Searching backwards from position 0 can match only at the start, so this is a prefix test. The
  // counter is stepped before printing: it starts at 0 and the first line shows 1, padded to four
  // columns.
  EXPECT_EQ(text.rfind("   1( <color=red>0.000</color> ) hello:<<<  名：<color=red><B>", 0), 0u)
      << text;
  std::string tail = " ＜<color=green>行：" + std::to_string(line) + "</color>＞";
  EXPECT_EQ(text.substr(text.size() - tail.size()), tail);
  d::b("bad", 1);
  EXPECT_EQ(log.lines()[1].level, platform::LogLevel::error);
}

TEST_F(DebugLog, ValuesTakeTheirTextForms) {
  d::debag_flag = 1;
  struct Row {
    std::function<void()> call;
    const char* text;
  };
  // Each expected text begins with the bracket that closes the time, so a value cannot match
  // elsewhere in the line. The literal has its own row because C++ prefers turning a char pointer
  // into bool over building a std::string. In the byte row each number is followed by a space,
  // hence the gap before the colon.
  const Row rows[] = {
      {[] { d::b("a literal"); }, ") a literal:<<<"},
      {[] { d::b(std::string("a string")); }, ") a string:<<<"},
      {[] { d::b(true); }, ") TRUE　〇:<<<"},
      {[] { d::b(false); }, ") FALSE ×:<<<"},
      {[] { d::b(42); }, ") 42:<<<"},
      {[] { d::b(0.35f); }, ") 0.35:<<<"},
      {[] {
         d::b(std::vector<std::uint8_t>{1, 20, 255});
       },
       ") 1 20 255 :<<<"},
  };
  for (const auto& r : rows) {
    log.clear();
    r.call();
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines()[0].text.find(r.text), std::string::npos) << log.lines()[0].text;
  }
}

TEST_F(DebugLog, CounterWrapsAfter60000Lines) {
  d::debag_flag = 1;
  // The step from 60000 gives 0 and not 60001, so the two lines show 0 and 1.
  d::rooping = 60000;
  d::b("x");
  d::b("y");
  EXPECT_EQ(log.lines()[0].text.rfind("   0(", 0), 0u);
  EXPECT_EQ(log.lines()[1].text.rfind("   1(", 0), 0u);
}

TEST_F(DebugLog, DepthZeroAddsTheFullFunctionText) {
  d::debag_flag = 1;
  // The third argument is the depth: 0 appends the FULL part after the line number, 1 leaves it
  // out.
  d::b("deep", 0, 0);
  EXPECT_NE(log.lines()[0].text.find("＞ FULL： "), std::string::npos);
  d::b("shallow", 0, 1);
  EXPECT_EQ(log.lines()[1].text.find("FULL"), std::string::npos);
}

TEST_F(DebugLog, CallerClassIsTheFunctionsQualifier) {
  struct Row {
    const char* function;
    const char* cls;
  };
  // The return type and the parameters carry qualifiers of their own, as in Task<void> and
  // std::vector<int>, and must not be taken for the class. Namespaces are dropped, nested classes
  // are joined with "+", and a lambda belongs to the class of the function around it. A free
  // function gives an empty text.
  const Row rows[] = {
      {"void grotto::start_sc::frame_handler()", "start_sc"},
      {"grotto::platform::Task<void> grotto::d::stariting_msg()", "d"},
      {"void grotto::cls_temp::move_data::f(int, std::vector<int>)", "cls_temp+move_data"},
      {"grotto::X::f()::<lambda()>", "X"},
      {"int main()", ""},
      {"void grotto::{anonymous}::helper()", ""},
  };
  for (const auto& r : rows) EXPECT_EQ(d::declaring_class(r.function), r.cls) << r.function;
}

TEST_F(DebugLog, NestedClassNamesCloseTheBoldTagAtEachSeparator) {
  d::debag_flag = 1;
  // A nested class: the caller text closes the tags at the "+" instead of at the end.
  struct outer {
    struct inner {
      static std::string caller() { return d::yobidasi_moto(); }
    };
  };
  std::string text = outer::inner::caller();
  // Equal first and last positions mean that the opening tags do not occur a second time.
  EXPECT_EQ(text.find("<color=red><B>"), text.rfind("<color=red><B>"));
  EXPECT_NE(text.find("</B></color>"), std::string::npos);
}

TEST_F(DebugLog, LinesAndBannerGoToTheDayFileWithOneByteOrderMark) {
  d::debag_flag = 1;
  d::b("first");
  auto banner = d::stariting_msg();
  // The banner is a task, so it gets a frame to finish before "second" is logged; the order checks
  // at the end depend on that.
  rt.run_frames(1);
  ASSERT_TRUE(banner.done());
  d::b("second");
  std::string path = d::deug_file();
  EXPECT_EQ(path, "0dbug/2024_01_02/03_04_2024_01_02.txt");
  std::ifstream in(folder / path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  std::string text = s.str();
  EXPECT_EQ(text.rfind("\xEF\xBB\xBF   1(", 0), 0u);
  // Searching from byte 3 skips the mark at the start, so a second one written by the banner or a
  // later line would be found.
  EXPECT_EQ(text.find("\xEF\xBB\xBF", 3), std::string::npos);
  EXPECT_NE(text.find("デバッグスタート"), std::string::npos);
  EXPECT_LT(text.find("first"), text.find("デバッグスタート"));
  EXPECT_LT(text.find("デバッグスタート"), text.find("second"));
}

TEST_F(DebugLog, BannerWaitsFrameByFrameWhileTheLogFileIsHeld) {
  d::debag_flag = 1;
  d::b("first");
  std::string full = (folder / d::deug_file()).string();
  // A flock belongs to this open file description, so it also holds off another open in the same
  // process that asks for the lock. Closing the descriptor gives it up.
  int held = ::open(full.c_str(), O_RDWR);
  ASSERT_GE(held, 0);
  ASSERT_EQ(::flock(held, LOCK_EX), 0);
  // Drops the line of "first", so that the count below covers the three waiting frames alone.
  log.clear();
  auto banner = d::stariting_msg();
  rt.run_frames(3);
  EXPECT_FALSE(banner.done());
  EXPECT_EQ(log.count_containing("ログファイルが読み込みっぱなし"), 1u);  // said once
  ::close(held);
  rt.run_frames(2);
  EXPECT_TRUE(banner.done());
  std::ifstream in(full);
  std::stringstream s;
  s << in.rdbuf();
  EXPECT_NE(s.str().find("デバッグスタート"), std::string::npos);
}

TEST_F(DebugLog, WithoutABootTimeEachMinuteOfTheClockHasItsFile) {
  d::debag_flag = 1;
  d::b("at four");
  // The path is kept here because deug_file() follows the clock and names another file once the
  // minute changes.
  const std::string first = d::deug_file();
  EXPECT_EQ(first, "0dbug/2024_01_02/03_04_2024_01_02.txt");
  rt.clock.use_headless(platform::DateTime{2024, 1, 2, 3, 5, 0, 0});  // a minute on
  d::b("at five");
  EXPECT_EQ(d::deug_file(), "0dbug/2024_01_02/03_05_2024_01_02.txt");
  auto text = [&](const std::string& path) {
    std::ifstream in(folder / path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  };
  EXPECT_NE(text(first).find("at four"), std::string::npos);
  EXPECT_EQ(text(first).find("at five"), std::string::npos);
  EXPECT_NE(text(d::deug_file()).find("at five"), std::string::npos);
}

TEST_F(DebugLog, BootTimeNamesTheFileAndAndroidLevelTwoHasNone) {
  d::debag_flag = 1;
  // With a boot time set, the file takes that text as its name in place of the hour and minute of
  // the clock.
  d::kidou_time = "03_04_05_20240102";
  EXPECT_EQ(d::deug_file(), "0dbug/2024_01_02/03_04_05_20240102.txt");
  d::andoro_flag = 2;
  EXPECT_EQ(d::deug_file(), "");
  // The Android level goes back to 0 as well, so the empty path that follows can come only from
  // the debug flag being off.
  d::debag_flag = 0;
  d::andoro_flag = 0;
  EXPECT_EQ(d::deug_file(), "");
}

TEST_F(DebugLog, QueuedLinesAreWrittenByTheFrameRoutine) {
  d::debag_flag = 1;
  d::iee_flag = 1;
  d::b("queued");
  EXPECT_TRUE(log.lines().empty());
  // The routine runs at once up to its first wait, so the queued line is out before any frame.
  // "later" needs the next frame and keeps its error level through the queue.
  rt.host().start(d::deb_printi_iee());
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_NE(log.lines()[0].text.find("queued"), std::string::npos);
  d::b("later", 1);
  rt.run_frames(1);
  ASSERT_EQ(log.lines().size(), 2u);
  EXPECT_EQ(log.lines()[1].level, platform::LogLevel::error);
}

TEST_F(DebugLog, TruncatedTimesAndTheRunTimeLine) {
  EXPECT_DOUBLE_EQ(d::debug_time_marumekomi(1.239), 1.23);
  // The cut goes towards zero: rounding down would give -1.24 here.
  EXPECT_DOUBLE_EQ(d::debug_time_marumekomi(-1.239), -1.23);
  d::debag_flag = 1;
  // The run time is the end less the start, 2.5 - 1.0 = 1.5.
  d::debug_print_zikkoutime(1.0, 2.5, "load");
  EXPECT_NE(log.lines()[0].text.find(" load 実行時間1.5秒 開始時間:1　終了時間:2.5"),
            std::string::npos);
}

}  // namespace
}  // namespace grotto
