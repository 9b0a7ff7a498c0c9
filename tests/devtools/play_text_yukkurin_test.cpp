// The speech driver over the stand-in program: the first request starts the speak command once,
// each later one "/close", a bare start and the speak command, in that order; "" starts nothing
// and makes no record; a program that cannot be started fails the request (and the test run)
// naming the setting; a missing text fails the run before any start; started programs are
// reaped.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "devtools/play_text_yukkurin.hpp"
#include "platform/runtime/process.hpp"
#include "tests/devtools/converter_fixture.hpp"
#include "tests/devtools/speech_stub.hpp"

namespace grotto::testing {
namespace {

class SpeechDriver : public ConverterFixture {
 protected:
  SpeechDriver() {
    stub_log = (folder / "starts.txt").string();
    setenv("GROTTO_SPEECH_STUB_LOG", stub_log.c_str(), 1);
    play_text_yukkurin::speech_program_path = speech_stub();
    std::filesystem::create_directories(resources / "asset/text/dev");
    std::ofstream(resources / "asset/text/dev/lines.txt") << "一\n\n二\n";
  }
  ~SpeechDriver() override {
    reap_all();
    play_text_yukkurin::speech_program_path.clear();
    unsetenv("GROTTO_SPEECH_STUB_LOG");
  }

  // Reaps until every started stub has ended (at most five seconds); the starts it recorded.
  std::vector<std::string> starts() {
    reap_all();
    return speech_starts(stub_log);
  }
  static void reap_all() {
    for (int i = 0; i < 500 && platform::unreaped_processes() > 0; ++i) {
      platform::reap_finished_processes();
      if (platform::unreaped_processes() > 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
  }

  std::string stub_log;
};

TEST_F(SpeechDriver, FirstRequestSpeaksOnceAndEachLaterOneClosesRestartsAndSpeaks) {
  play_text_yukkurin driver;
  driver.soft("");
  EXPECT_FALSE(driver.psi);
  EXPECT_EQ(platform::unreaped_processes(), 0u);
  EXPECT_FALSE(std::filesystem::exists(stub_log));

  driver.soft("てすと01");  // still the first request: "" made no record
  ASSERT_TRUE(driver.psi);
  EXPECT_EQ(driver.psi->program, speech_stub());
  EXPECT_EQ(driver.psi->arguments, play_text_yukkurin::speak_command);
  EXPECT_EQ(starts(), std::vector<std::string>{speak_start});

  driver.soft("てすと02");
  EXPECT_EQ(starts(), (std::vector<std::string>{speak_start, "1 [/close]", "0", speak_start}));
  EXPECT_EQ(platform::unreaped_processes(), 0u);  // every stub reaped
  EXPECT_EQ(logged("ぱす /T:2 /S:50 /V:60 /R:c:/test.wav /W:ハロー"), 2u);
}

TEST_F(SpeechDriver, AProgramThatCannotStartFailsNamingTheSetting) {
  for (std::string program : {std::string(), (folder / "no_such_program").string()}) {
    SCOPED_TRACE(program);
    play_text_yukkurin::speech_program_path = program;
    play_text_yukkurin driver;
    try {
      driver.soft("てすと01");
      ADD_FAILURE() << "started";
    } catch (const std::runtime_error& e) {
      EXPECT_NE(std::string(e.what()).find("speech_program"), std::string::npos) << e.what();
      EXPECT_NE(std::string(e.what()).find(program), std::string::npos) << e.what();
    }
  }
  EXPECT_EQ(platform::unreaped_processes(), 0u);
}

TEST_F(SpeechDriver, TheTestRunStopsAtAFailedStartOrAMissingText) {
  struct Case {
    const char* file_path;
    bool program_there;
  };
  for (const Case& c : {Case{"asset/text/dev/lines", false}, Case{"asset/text/dev/none", true}}) {
    SCOPED_TRACE(c.file_path);
    play_text_yukkurin::speech_program_path =
        c.program_there ? speech_stub() : (folder / "no_such_program").string();
    play_text_yukkurin driver;
    driver.file_path = c.file_path;
    platform::Task<void> run = driver.yomikomi();
    frames(3);
    ASSERT_TRUE(run.done());
    EXPECT_TRUE(run.failed());
    EXPECT_TRUE(starts().empty());
  }
}

}  // namespace
}  // namespace grotto::testing
