// Starting a program without a shell: the argument text split at runs of blanks with no quoting,
// a start that returns at once, a missing program refused with its path, and every started child
// reaped once it has ended (so none stays a zombie).

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cerrno>
#include <chrono>
#include <thread>

#include "platform/runtime/process.hpp"

namespace grotto::platform {
namespace {

TEST(ProcessStart, SplitsTheArgumentTextAtRunsOfBlanks) {
  struct Case {
    const char* text;
    std::vector<std::string> words;
  };
  const Case cases[] = {
      {"/close", {"/close"}},
      {"", {}},
      {"   ", {}},
      {" /T:2 /S:50 /V:60 /R:c:/test.wav /W:ハロー",
       {"/T:2", "/S:50", "/V:60", "/R:c:/test.wav", "/W:ハロー"}},
      {"a\t\t b  \"c d\"", {"a", "b", "\"c", "d\""}},  // quotes are ordinary characters
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(split_arguments(c.text), c.words);
  }
}

// Reaps until nothing is left or five seconds have passed.
void reap_all() {
  for (int i = 0; i < 500 && unreaped_processes() > 0; ++i) {
    reap_finished_processes();
    if (unreaped_processes() > 0) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
}

TEST(ProcessStart, StartsWithoutWaitingAndReapsEveryEndedChild) {
  reap_all();
  const auto before = std::chrono::steady_clock::now();
  const int slow = start_process("/bin/sleep", "0.3");
  const int quick = start_process("/bin/true", "");
  // The start does not wait for the program.
  EXPECT_LT(std::chrono::steady_clock::now() - before, std::chrono::milliseconds(250));
  EXPECT_EQ(unreaped_processes(), 2u);
  reap_all();
  EXPECT_EQ(unreaped_processes(), 0u);
  // Both are gone, not left as zombies: neither is a child any more.
  for (int pid : {slow, quick}) {
    int status = 0;
    EXPECT_EQ(waitpid(pid, &status, WNOHANG), -1);
    EXPECT_EQ(errno, ECHILD);
  }
}

TEST(ProcessStart, AMissingProgramIsRefusedNamingItsPath) {
  for (const char* program : {"/nonexistent/speech", ""}) {
    SCOPED_TRACE(program);
    try {
      start_process(program, "/close");
      ADD_FAILURE() << "started";
    } catch (const ProcessError& e) {
      EXPECT_NE(std::string(e.what()).find(program), std::string::npos) << e.what();
    }
  }
  EXPECT_EQ(unreaped_processes(), 0u);
}

}  // namespace
}  // namespace grotto::platform
