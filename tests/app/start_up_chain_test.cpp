// The start-up chain: its steps in order with every step stubbed, an ordinary failure skipping
// the rest but not the screen size, a cancellation passing through; the build flags; and the
// screenshot watcher (two presses, the label replaced at once, one watcher after a restart).

#include <gtest/gtest.h>

#include "app/main_start.hpp"
#include "core/c_temp_base.hpp"
#include "core/uni_col.hpp"
#include "picture/picture.hpp"
#include "platform/runtime/log.hpp"
#include "platform/window/window.hpp"
#include "tests/core/core_fixture.hpp"

namespace grotto {
namespace {

// The steps and the last step are globals of main_start, and the stubs put there capture this
// fixture. They are saved on construction and put back on destruction, so no later test calls into
// a destroyed object.
class StartUpChain : public testing::CoreFixture {
 protected:
  StartUpChain() {
    saved_steps = main_start::steps;
    saved_last = main_start::last_step;
  }
  ~StartUpChain() override {
    main_start::steps = saved_steps;
    main_start::last_step = saved_last;
  }
  // Stubs of steps 1-20 that record their numbers; `fail` throws at that step.
  void stub(int fail = 0, bool cancel = false) {
    main_start::steps.clear();
    for (int no = 1; no <= 20; ++no)
      main_start::steps.push_back({no, [this, no, fail, cancel] {
                                     // Records before it checks for failure, so the failing step
                                     // itself appears in ran: stub(8) leaves 1 to 8. The default
                                     // of 0 matches no step, as the numbers start at 1.
                                     ran.push_back(no);
                                     if (no != fail) return;
                                     if (cancel) throw platform::OperationCancelled{};
                                     throw std::runtime_error("壊れた段");
                                   }});
    main_start::last_step = [this] { ran.push_back(21); };
  }

  std::vector<main_start::step> saved_steps;
  std::function<void()> saved_last;
  std::vector<int> ran;
  platform::LogCapture log;
};

TEST_F(StartUpChain, DefaultStepsAreOneToTwentyInOrder) {
  std::vector<int> numbers;
  for (const auto& s : main_start::default_steps()) numbers.push_back(s.no);
  std::vector<int> want(20);
  for (int i = 0; i < 20; ++i) want[static_cast<std::size_t>(i)] = i + 1;
  EXPECT_EQ(numbers, want);
}

TEST_F(StartUpChain, StepsRunInOrderThenTheScreenSize) {
  stub();
  // The stubs never wait, so the chain is finished as soon as main returns and no frame has to be
  // stepped.
  auto t = main_start::main();
  ASSERT_TRUE(t.done());
  std::vector<int> want(21);
  for (int i = 0; i < 21; ++i) want[static_cast<std::size_t>(i)] = i + 1;
  EXPECT_EQ(ran, want);
  EXPECT_EQ(log.error_count(), 0u);
}

TEST_F(StartUpChain, AFailureSkipsTheRestLogsOneRedLineAndStepTwentyOneStillRuns) {
  stub(8);
  auto t = main_start::main();
  ASSERT_TRUE(t.done());
  // Steps 9 to 20 are missing, yet 21 is there: the last step runs even after an ordinary failure.
  EXPECT_EQ(ran, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 21}));
  EXPECT_EQ(log.error_count(), 1u);
  EXPECT_EQ(log.count_containing("(<color=red>壊れた段</color>) "), 1u);
  EXPECT_TRUE(platform::log().flow_failed());
}

TEST_F(StartUpChain, ACancellationPassesThrough) {
  stub(5, true);
  auto t = main_start::main();
  ASSERT_TRUE(t.done());
  // The cancellation stays in the task and comes out again at get. Unlike the failure above, it
  // also skips step 21 and logs no error.
  EXPECT_THROW(t.get(), platform::OperationCancelled);
  EXPECT_EQ(ran, (std::vector<int>{1, 2, 3, 4, 5}));
  EXPECT_EQ(log.error_count(), 0u);
}

TEST_F(StartUpChain, BuildFlags) {
  // The first three fields are what build_flags starts from, the rest what it must leave behind.
  struct Case {
    bool debug_build;
    int main_debagu;
    int debag_before;
    int debag, deb_cmd, deb_brauza, asseting;
    bool boot_time;
  };
  const Case cases[] = {
      {false, 0, 1, 0, 0, 0, 1, true},  // release: no debug log whatever it was, bundles
      {true, 0, 1, 1, 1, 1, 0, false},  // engine debug build: built-in resources
      {false, 1, 1, 1, 1, 1, 1, true},  // main_debagu_flag keeps the debug flags
      {true, 1, 0, 0, 1, 0, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.debug_build << c.main_debagu);
    d::main_debagu_flag = c.main_debagu;
    d::debag_flag = c.debag_before;
    d::deb_cmd_flag = 1;
    // With main_debagu 1 the flag starts at its expected value, so those rows check that it is
    // kept, both as 1 and as 0. With main_debagu 0 it starts at 0, so the debug build row checks
    // that it is raised to 1.
    d::deb_brauza_flag = c.main_debagu == 1 ? c.deb_brauza : 0;
    d::asseting_flag = 0;
    d::kidou_time.clear();
    main_start::build_flags(c.debug_build);
    EXPECT_EQ(d::debag_flag, c.debag);
    EXPECT_EQ(d::deb_cmd_flag, c.deb_cmd);
    EXPECT_EQ(d::deb_brauza_flag, c.deb_brauza);
    EXPECT_EQ(d::asseting_flag, c.asseting);
    EXPECT_EQ(d::kidou_time.empty(), !c.boot_time);
    if (c.boot_time) {
      EXPECT_EQ(d::kidou_time, "03_04_05_20240102");
    }
  }
  d::main_debagu_flag = 0;
}

class ScreenShots : public testing::CoreFixture {
 protected:
  ScreenShots() {
    main_start::screen_shot_con.reset();
    picture::pic_cach_list.clear();
    (void)platform::take_capture_requests();
  }
  // The order matters: cancel first, then one step so the watcher can end, and only then drop its
  // handle and destroy the scene objects it may have made.
  ~ScreenShots() override {
    if (main_start::screen_shot_con) main_start::screen_shot_con->cancel();
    rt.step();
    main_start::screen_shot_con.reset();
    picture::pic_cach_list.clear();
    platform::Scene& sc = platform::scene();
    while (!sc.roots().empty()) sc.destroy(sc.roots().front());
  }
  // One frame with an optional key. The key is released after the step, so the next call with the
  // same key counts as a new press.
  void frame(const char* press = nullptr) {
    rt.input.begin_frame();
    if (press) rt.input.press(press);
    rt.step();
    if (press) rt.input.release(press);
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) frame();
  }
  std::string label_id() { return picture::iD_name_get(main_start::screen_shot_label); }
};

TEST_F(ScreenShots, TwoPressesWithinThreeSecondsWriteTwoFilesAndReplaceTheLabel) {
  auto watcher = main_start::screen_shot();
  EXPECT_EQ(g::start_con_list.size(), 1u);
  frame();
  frame("Print");  // 03:04:05.067
  frame();
  // The request is read one frame after the press, and taking it empties the list, so the later
  // check sees only the second shot.
  std::vector<std::string> first = platform::take_capture_requests();
  ASSERT_EQ(first.size(), 1u);
  EXPECT_EQ(first[0], c_temp::loacl_address + "screenshot/20240102＿03_04_05.png");
  EXPECT_TRUE(std::filesystem::is_directory(c_temp::loacl_address + "screenshot"));
  std::string id = label_id();
  EXPECT_FALSE(id.empty());

  // Thirty frames make about one second of the test clock, which is why the second file name ends
  // in 06 instead of 05.
  frames(30);
  frame("F12");                     // one second later, the label still up
  EXPECT_TRUE(label_id().empty());  // the old label went at once
  frame();
  std::vector<std::string> second = platform::take_capture_requests();
  ASSERT_EQ(second.size(), 1u);
  EXPECT_EQ(second[0], c_temp::loacl_address + "screenshot/20240102＿03_04_06.png");
  EXPECT_FALSE(label_id().empty());
  EXPECT_NE(label_id(), id);

  // At thirty frames a second, 95 frames are about 3.2 seconds, just past the label's three.
  frames(95);  // deleted after 3 seconds
  EXPECT_TRUE(label_id().empty());
}

TEST_F(ScreenShots, AfterARestartOnePressWritesOneFile) {
  auto first = main_start::screen_shot();
  frame();
  auto second = main_start::screen_shot();  // the chain's next run
  // The second call leaves one entry in the list at once, but the first watcher only ends during
  // the next frame, hence the frame before first.done() is checked.
  EXPECT_EQ(g::start_con_list.size(), 1u);
  frame();
  EXPECT_TRUE(first.done());
  frame("Print");
  frame();
  // If the first watcher were still listening, the one press would give two requests.
  EXPECT_EQ(platform::take_capture_requests().size(), 1u);
}

}  // namespace
}  // namespace grotto
