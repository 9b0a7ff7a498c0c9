// The start-up host: the start-up flow and its catches, the soft reset timeline, the runner's
// reports and the quit order.
#include <gtest/gtest.h>

#include <stdexcept>

#include "core/uni_col.hpp"
#include "core_fixture.hpp"

namespace grotto {
namespace {

using Trace = std::vector<std::string>;

// Swaps three start-up hooks for stubs that write their name and the frame number to trace, so a
// test can compare the whole order of events as one exact list.
class StartUpAndReset : public testing::CoreFixture {
 protected:
  StartUpAndReset() {
    d::debag_flag = 1;
    start_sc::hooks.main_start = [this]() -> platform::Task<void> { return chain(&trace); };
    start_sc::hooks.title = [this]() -> platform::Task<void> { return title(&trace); };
    start_sc::hooks.all_end = [this] { trace.push_back("all_end " + frame()); };
  }
  std::string frame() { return std::to_string(rt.frame()); }
  // A coroutine copies its parameters into its frame, so the pointer stays usable after the lambda
  // that called it has returned; the Trace it points to must outlive the flow. The line is pushed
  // before the first wait, which is why it carries the frame in which the flow began.
  static platform::Task<void> chain(Trace* t) {
    t->push_back("chain " + std::to_string(platform::runtime().frame()));
    co_await wait::f();
  }
  // Does not end by itself: it leaves the loop only when a wait throws, so after a cancellation
  // this stub is what brings the exception up to the start-up flow.
  static platform::Task<void> title(Trace* t) {
    t->push_back("title " + std::to_string(platform::runtime().frame()));
    for (;;) co_await wait::f();
  }
  std::size_t lines_with(const std::string& part) { return log.count_containing(part); }

  platform::LogCapture log;
  Trace trace;
};

TEST_F(StartUpAndReset, StartUpRunsTheChainThenTheTitle) {
  start_sc::create();
  EXPECT_EQ(g::main_mono, &rt.host());
  EXPECT_EQ(g::d_b, &rt.host());
  // No frame has run yet: create() itself carries the flow into the chain up to its first wait.
  // The title follows once that wait is over, one frame later.
  EXPECT_EQ(trace, Trace{"chain 0"});
  rt.run_frames(1);
  EXPECT_EQ(trace, (Trace{"chain 0", "title 1"}));
}

// Follows one reset frame by frame. With the flag set in frame 5, F is 6: all_end in 6, the new
// source in 7, the chain in 10 and the title in 11.
TEST_F(StartUpAndReset, ResetTimeline) {
  start_sc::create();
  rt.run_frames(5);
  // A wait begun at F+2 on the new global source must complete.
  std::unique_ptr<platform::Task<void>> late_wait;
  // The wait begins when the frame count reads 9, after the source was replaced in 7 and before
  // the flow restarts in 10. It would fail if it were still tied to the cancelled source.
  rt.scheduler.add_frame_handler([&] {
    if (rt.frame() == 9) late_wait = std::make_unique<platform::Task<void>>(wait::flm(3));
  });
  g::reset_flag = 1;  // requested during frame 5
  trace.clear();
  log.clear();

  rt.run_frames(1);  // F = 6
  // The request is taken back in the frame that serves it; left at 1 it would start another reset
  // in the next frame.
  EXPECT_EQ(g::reset_flag, 0);
  EXPECT_EQ(trace, Trace{"all_end 6"});
  EXPECT_EQ(lines_with("リセット開始"), 1u);
  // The old source stays in place, cancelled, until the next frame, so that flows waiting on it
  // get a frame in which to see the cancellation.
  EXPECT_TRUE(g::tsk_con.is_cancellation_requested());

  rt.run_frames(1);  // F+1: the title stub sees the cancellation; the source is replaced
  EXPECT_EQ(lines_with("再起動"), 1u);
  EXPECT_FALSE(g::tsk_con.is_cancellation_requested());
  EXPECT_EQ(lines_with("エラー!："), 1u);
  EXPECT_EQ(lines_with("The operation was cancelled."), 1u);

  rt.run_frames(2);  // F+2, F+3
  EXPECT_EQ(lines_with("リセット終了"), 0u);
  EXPECT_EQ(trace, Trace{"all_end 6"});

  rt.run_frames(1);  // F+4: the start-up flow runs again
  EXPECT_EQ(lines_with("リセット終了"), 1u);
  EXPECT_EQ(trace, (Trace{"all_end 6", "chain 10"}));

  rt.run_frames(5);
  // An ASSERT, because the next lines dereference the pointer, which is null if the handler did
  // not fire.
  ASSERT_TRUE(late_wait);
  EXPECT_TRUE(late_wait->done());
  EXPECT_FALSE(late_wait->failed());
  EXPECT_EQ(trace, (Trace{"all_end 6", "chain 10", "title 11"}));
  EXPECT_EQ(lines_with("エラー!："), 1u);       // reported once
  EXPECT_EQ(log.error_count(), 0u);             // as an ordinary line: a reset is no failure
  EXPECT_FALSE(platform::log().flow_failed());  // a cancellation is no failure of the run
}

// Gives each piece of state a value it does not have after a reset, then checks them all after a
// single frame: this cleanup belongs to F and not to the later steps.
TEST_F(StartUpAndReset, ResetStopsRoutinesAndResetsStopwatchAndMasters) {
  start_sc::create();
  g::stop_watch.start();
  rt.run_frames(10);
  auto counter = rt.host().start(g::flame_get());
  sound::master_BGM = 0.5f;
  sound::master_feed_id_dic["マスタフェード_0"] = "tag";
  sub::kasoku_dic_set("ADV加速", 4.5f);
  g::reset_flag = 1;
  rt.run_frames(1);
  EXPECT_FALSE(rt.host().running(counter));
  // Zero elapsed time while still running means the stopwatch was restarted, not merely stopped.
  EXPECT_EQ(g::stop_watch.elapsed_ms(), 0);
  EXPECT_TRUE(g::stop_watch.running());
  EXPECT_FLOAT_EQ(sound::master_BGM, 1);
  EXPECT_TRUE(sound::master_feed_id_dic.empty());
  EXPECT_TRUE(g::kasoku_keisu_dic.empty());  // a menu's skip factor does not outlive the reset
}

// The first reset has F = 2 and would finish in frame 6, but the second request makes frame 4 a
// new F, which finishes in frame 8. Hence two starts and two source replacements (frames 3 and 5)
// but one end.
TEST_F(StartUpAndReset, ResetDuringAResetStartsTheRoutineAgain) {
  start_sc::create();
  rt.run_frames(1);
  g::reset_flag = 1;
  rt.run_frames(2);  // F, F+1
  g::reset_flag = 1;
  rt.run_frames(1);  // a new F
  rt.run_frames(4);
  EXPECT_EQ(lines_with("リセット開始"), 2u);
  EXPECT_EQ(lines_with("リセット終了"), 1u);
  EXPECT_EQ(lines_with("再起動"), 2u);
}

TEST_F(StartUpAndReset, AThrowingBattleDatabaseBuildSkipsTheNextStepAndTheTitleStillStarts) {
  start_sc::hooks.DB_tuika = [this] {
    trace.push_back("DB_tuika");
    throw std::runtime_error("no classes table");
  };
  start_sc::hooks.DB_tuika_temp = [this] { trace.push_back("DB_tuika_temp"); };
  start_sc::create();
  rt.run_frames(2);
  // Comparing the whole trace also proves that DB_tuika_temp was skipped, as its entry would stand
  // before the title.
  EXPECT_EQ(trace, (Trace{"chain 0", "DB_tuika", "title 1"}));
  EXPECT_EQ(log.error_count(), 1u);
  EXPECT_EQ(lines_with("(<color=red>no classes table</color>) "), 1u);
  // Unlike the cancellation in ResetTimeline, a real exception marks the run as failed even though
  // the title still starts.
  EXPECT_TRUE(platform::log().flow_failed());
}

TEST_F(StartUpAndReset, StartUpFailureReachesTheEngineLogWithoutTheDebugFlag) {
  d::debag_flag = 0;
  start_sc::hooks.DB_tuika = [] { throw std::runtime_error("broken table"); };
  start_sc::create();
  rt.run_frames(1);
  EXPECT_EQ(log.error_count(), 1u);
  EXPECT_EQ(lines_with("broken table"), 1u);
}

TEST_F(StartUpAndReset, RunnerReportsFailuresInColourAndStaysSilentOnSuccess) {
  // The closure is a temporary that is gone after this statement while its coroutine still waits.
  // That works because it captures nothing; a capture would be read from the destroyed closure.
  uni_col::main([]() -> platform::Task<void> { co_await wait::f(); }());
  rt.run_frames(2);
  EXPECT_TRUE(log.lines().empty());

  uni_col::main([]() -> platform::Task<void> {
    co_await wait::f();
    throw std::runtime_error("single line");
  }());
  rt.run_frames(1);
  ASSERT_EQ(log.error_count(), 1u);
  EXPECT_EQ(lines_with("エラー!：<color=#FF0000>single line</color>\n:<<<"), 1u);

  // The first line comes out red, the lines naming a .cpp or .hpp position green and ahead of the
  // engine line, which moves to the end uncoloured. The carriage return is dropped.
  EXPECT_EQ(uni_col::report("top\r  at play_text.cpp:12\n  at engine\n  at sub.hpp:3"),
            "<color=#FF0000>top</color>\n<color=#00FF00>  at play_text.cpp:12</color>\n"
            "<color=#00FF00>  at sub.hpp:3</color>\n  at engine\n");
  EXPECT_EQ(uni_col::report("kept\n--- End of stack\nrest"), "<color=#FF0000>kept</color>\n\n");
}

// Keeps a copy of each source under a name. A copy shares its cancellation state with the
// original, so the copies can still be asked after quit() has emptied sub_con_dic.
TEST_F(StartUpAndReset, QuitCancelsEverySourceInOrder) {
  std::vector<std::pair<std::string, platform::CancellationSource>> sources;
  g::start_con_list = {platform::CancellationSource(), platform::CancellationSource()};
  sources.emplace_back("tsk_con", g::tsk_con);
  sources.emplace_back("start 0", g::start_con_list[0]);
  sources.emplace_back("start 1", g::start_con_list[1]);
  // Asked for as b and then a, so that the expected order below tells insertion order from sorted
  // order.
  sources.emplace_back("sub b", g::get_sub_con("b"));
  sources.emplace_back("sub a", g::get_sub_con("a"));
  // The sources cancelled so far, seen when the line is written and after each cancel.
  auto cancelled = [&] {
    std::string out;
    for (auto& [name, s] : sources)
      if (s.is_cancellation_requested()) out += (out.empty() ? "" : ", ") + name;
    return out;
  };
  Trace seen;
  log.clear();
  // The sink captures locals of this test by reference, so it has to be taken out again before the
  // test returns; the same goes for the quit hook.
  platform::log().set_sink([&](platform::LogLevel, std::string_view line) {
    seen.push_back(std::string(line) + " | " + cancelled());
  });
  start_sc::quit_cancelled_for_tests = [&] { seen.push_back(cancelled()); };
  start_sc::quit();
  start_sc::quit_cancelled_for_tests = {};
  platform::log().set_sink({});
  // Nothing follows the bar in the first entry: the closing line is written before the first
  // source is cancelled. Each later entry adds exactly one name.
  EXPECT_EQ(seen, (Trace{"ゲームが終了しました | ", "tsk_con", "tsk_con, start 0",
                         "tsk_con, start 0, start 1", "tsk_con, start 0, start 1, sub b",
                         "tsk_con, start 0, start 1, sub b, sub a"}));
  EXPECT_TRUE(g::sub_con_dic.empty());
}

TEST_F(StartUpAndReset, QuitWithNothingButTheGlobalSourceLogsNoError) {
  d::debag_flag = 0;
  start_sc::quit();
  EXPECT_TRUE(g::tsk_con.is_cancellation_requested());
  EXPECT_EQ(log.lines().size(), 1u);
  EXPECT_EQ(log.error_count(), 0u);
}

}  // namespace
}  // namespace grotto
