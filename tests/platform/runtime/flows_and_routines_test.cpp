// The frame runtime: eager flows, the order of one frame, the routine host and cancellation.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/runtime/runtime.hpp"

namespace grotto::platform {
namespace {

using Trace = std::vector<std::string>;

// The name is taken by value because the coroutine keeps its own copy across waits, where a
// reference to the caller's temporary would dangle. The trace is only pointed to, so it must
// outlive the flow. With frames = 0 the flow ends inside the call.
Task<void> waits_frames(Trace* trace, std::string name, int frames) {
  trace->push_back(name + " start");
  for (int i = 0; i < frames; ++i) {
    co_await next_frame();
    trace->push_back(name + " resumed " + std::to_string(runtime().frame()));
  }
}

// Never returns, so it runs until its host stops it. It logs before it yields, which makes the
// step taken inside start() visible in the trace.
Routine counts(Trace* trace, std::string name) {
  for (;;) {
    trace->push_back(name + " step " + std::to_string(runtime().frame()));
    co_await next_step;
  }
}

class FlowsAndRoutines : public ::testing::Test {
 protected:
  // Declared before rt, which is bound to the runtime it holds.
  ScopedRuntime scoped;
  Runtime& rt = scoped.get();
  Trace trace;
};

TEST_F(FlowsAndRoutines, TaskRunsInsideTheCallUntilItsFirstWait) {
  auto t = waits_frames(&trace, "a", 1);
  EXPECT_EQ(trace, Trace{"a start"});
  EXPECT_FALSE(t.done());
  rt.run_frames(1);
  EXPECT_EQ(trace, (Trace{"a start", "a resumed 1"}));
  EXPECT_TRUE(t.done());
}

TEST_F(FlowsAndRoutines, AwaitingAFinishedTaskDoesNotYield) {
  auto inner = waits_frames(&trace, "inner", 0);
  ASSERT_TRUE(inner.done());
  bool after = false;
  auto outer = [](Task<void>* t, bool* flag) -> Task<void> {
    // The inner task is already done, so this goes straight on: the flag is set before the lambda
    // call returns, with no frame run.
    co_await *t;
    *flag = true;
  }(&inner, &after);
  EXPECT_TRUE(after);
  EXPECT_TRUE(outer.done());
}

TEST_F(FlowsAndRoutines, ResultsAndFailuresReachTheAwaiter) {
  auto value = []() -> Task<int> {
    co_await next_frame();
    co_return 7;
  };
  auto failing = []() -> Task<int> {
    co_await next_frame();
    throw std::runtime_error("broken");
  };
  std::string seen;
  // Both lambdas come in as parameters, so their copies live in the coroutine's frame for as long
  // as it waits.
  auto outer = [](decltype(value) v, decltype(failing) f, std::string* out) -> Task<void> {
    // The value arrives in frame 1; f() then begins its own wait and throws in frame 2, so the
    // three frames run below are enough. The exception is caught inside outer, which therefore
    // ends without having failed.
    int n = co_await v();
    try {
      co_await f();
    } catch (const std::exception& e) {
      *out = std::to_string(n) + " " + e.what();
    }
  }(value, failing, &seen);
  rt.run_frames(3);
  EXPECT_EQ(seen, "7 broken");
  EXPECT_TRUE(outer.done());
  EXPECT_FALSE(outer.failed());
}

TEST_F(FlowsAndRoutines, DroppedTaskRunsOnAndItsLaterFailureIsLogged) {
  LogCapture log;
  int steps = 0;
  {
    // The closure is a temporary, gone before the first resume, so the counter is passed as a
    // parameter and not captured. The Task handle goes at the end of the block, while the flow is
    // still in its first wait.
    auto t = [](int* n) -> Task<void> {
      co_await next_frame();
      ++*n;
      co_await next_frame();
      throw std::runtime_error("late failure");
    }(&steps);
  }
  rt.run_frames(2);
  // Frame 1 counts one step; frame 2 throws with nobody left to await the task, so the log is the
  // only place the failure can show.
  EXPECT_EQ(steps, 1);
  EXPECT_EQ(log.count_containing("late failure"), 1u);
  EXPECT_EQ(log.error_count(), 1u);
}

TEST_F(FlowsAndRoutines, DroppedTaskEndingByCancellationIsNotLogged) {
  LogCapture log;
  CancellationSource source;
  {
    auto t = [](CancellationToken token) -> Task<void> {
      co_await next_frame();
      token.throw_if_cancellation_requested();
    }(source.token());
  }
  // Cancelled before frame 1, so the check after the wait throws. With no awaiter the exception
  // still leaves no log line, unlike the failure in the test above.
  source.cancel();
  rt.run_frames(2);
  EXPECT_EQ(log.lines().size(), 0u);
}

// One frame's phases, seen from each kind of participant.
TEST_F(FlowsAndRoutines, FrameRunsItsPhasesInOrder) {
  // Both routines take their first step here, in frame 0, and the flows below log their start at
  // once; the trace is cleared before the frames run so that it holds the phases alone.
  rt.host().start(counts(&trace, "input routine"), RoutinePhase::input);
  rt.host().start(counts(&trace, "routine"));
  rt.scheduler.add_frame_handler([&] { trace.push_back("handler " + std::to_string(rt.frame())); });
  rt.scheduler.add_late_hook([&] { trace.push_back("late " + std::to_string(rt.frame())); });
  rt.scheduler.add_draw_hook([&] { trace.push_back("draw " + std::to_string(rt.frame())); });
  rt.scheduler.add_audio_hook([&] { trace.push_back("audio " + std::to_string(rt.frame())); });
  auto a = waits_frames(&trace, "a", 2);
  auto b = waits_frames(&trace, "b", 1);
  trace.clear();
  rt.run_frames(2);
  EXPECT_EQ(trace,
            (Trace{"input routine step 1", "handler 1", "a resumed 1", "b resumed 1",
                   "routine step 1", "late 1", "draw 1", "audio 1", "input routine step 2",
                   "handler 2", "a resumed 2", "routine step 2", "late 2", "draw 2", "audio 2"}));
}

TEST_F(FlowsAndRoutines, FlowsResumeInTheOrderTheyBeganWaiting) {
  // c begins waiting after a has resumed once, so a's second wait comes before c's.
  auto a = waits_frames(&trace, "a", 2);
  rt.run_frames(1);
  auto c = waits_frames(&trace, "c", 1);
  auto b = waits_frames(&trace, "b", 1);
  trace.clear();
  rt.run_frames(1);
  EXPECT_EQ(trace, (Trace{"a resumed 2", "c resumed 2", "b resumed 2"}));
}

TEST_F(FlowsAndRoutines, WaitBegunBeforeTheFlowPhaseStillWaitsAFrame) {
  std::unique_ptr<Task<void>> started;
  // Handlers run ahead of the flow phase of the same frame. A wait begun here must not be picked
  // up by that phase, or "h" would resume in frame 1 after waiting no frame at all.
  rt.scheduler.add_frame_handler([&] {
    if (rt.frame() == 1) started = std::make_unique<Task<void>>(waits_frames(&trace, "h", 1));
  });
  rt.run_frames(1);
  EXPECT_EQ(trace, Trace{"h start"});
  rt.run_frames(1);
  EXPECT_EQ(trace, (Trace{"h start", "h resumed 2"}));
}

TEST_F(FlowsAndRoutines, StartRunsTheFirstStepInsideTheCallAndNotAgainThatFrame) {
  rt.scheduler.add_frame_handler([&] {
    // Started from a handler, before this frame's routine phase: the step inside start() counts as
    // the one for frame 2, so the next is in frame 3.
    if (rt.frame() == 2) rt.host().start(counts(&trace, "late"));
  });
  rt.run_frames(1);
  // Between frames the frame number is still 1, and the routine phase of frame 1 is over, so "r"
  // steps next in frame 2.
  rt.host().start(counts(&trace, "r"));
  EXPECT_EQ(trace, Trace{"r step 1"});
  rt.run_frames(2);
  EXPECT_EQ(trace, (Trace{"r step 1", "late step 2", "r step 2", "r step 3", "late step 3"}));
}

TEST_F(FlowsAndRoutines, StopAllInTheMiddleOfAPassStopsEveryRoutineAtOnce) {
  auto stopper = [](Trace* t, RoutineHost* host) -> Routine {
    co_await next_step;
    t->push_back("stopper stops all");
    // The stopper is itself among the stopped routines while its body is running. It carries on to
    // its next yield and is not resumed after that; "third", which comes later in the same pass,
    // gets no step.
    host->stop_all();
    t->push_back("stopper runs on to its yield");
    co_await next_step;
    t->push_back("stopper again");
  };
  auto replacement = [](Trace* t) -> Routine {
    for (;;) {
      t->push_back("replacement " + std::to_string(runtime().frame()));
      co_await next_step;
    }
  };
  rt.host().start(counts(&trace, "first"));
  rt.host().start(stopper(&trace, &rt.host()));
  rt.host().start(counts(&trace, "third"));
  rt.scheduler.add_frame_handler([&] {
    if (rt.frame() == 2) trace.push_back("handler 2");
  });
  trace.clear();
  rt.run_frames(1);
  EXPECT_EQ(trace, (Trace{"first step 1", "stopper stops all", "stopper runs on to its yield"}));
  EXPECT_EQ(rt.host().count(), 0u);
  // A host that has been stopped takes new routines again. This one logs frame 1 from inside
  // start(), then steps in frame 2 after the handler.
  rt.host().start(replacement(&trace));
  rt.run_frames(1);
  EXPECT_EQ(trace, (Trace{"first step 1", "stopper stops all", "stopper runs on to its yield",
                          "replacement 1", "handler 2", "replacement 2"}));
}

TEST_F(FlowsAndRoutines, NestedRoutineStepsInsideItsParentAndStopsWithIt) {
  auto child = [](Trace* t) -> Routine {
    t->push_back("child 1");
    co_await next_step;
    t->push_back("child 2");
  };
  // The captured child lives in the closure, not in the coroutine's frame, and is read again after
  // a yield, so parent has to stay a named local for as long as the routine runs.
  auto parent = [child](Trace* t) -> Routine {
    t->push_back("parent before");
    co_await child(t);
    t->push_back("parent after");
    co_await next_step;
    co_await child(t);
    t->push_back("parent never ends");
  };
  auto id = rt.host().start(parent(&trace));
  EXPECT_EQ(trace, (Trace{"parent before", "child 1"}));
  rt.run_frames(1);
  // The child's end does not cost a frame: the parent goes on in the same step, up to its own
  // yield.
  EXPECT_EQ(trace, (Trace{"parent before", "child 1", "child 2", "parent after"}));
  rt.run_frames(1);
  EXPECT_EQ(trace.back(), "child 1");
  // Stopped while the parent waits inside its second child: neither "child 2" nor the parent's
  // last line may follow.
  rt.host().stop(id);
  rt.run_frames(2);
  EXPECT_EQ(trace.back(), "child 1");
  EXPECT_FALSE(rt.host().running(id));
}

TEST_F(FlowsAndRoutines, NestedFailureEndsOnlyItsRoutineAndIsLogged) {
  LogCapture log;
  auto child = []() -> Routine {
    co_await next_step;
    throw std::runtime_error("child broke");
  };
  auto parent = [child](Trace* t) -> Routine {
    // The child throws in frame 1 and the exception leaves the parent through this await, so the
    // line below is not reached. The healthy routine, next in the same pass, still gets its step.
    co_await child();
    t->push_back("parent after child");
  };
  auto failing = rt.host().start(parent(&trace));
  auto healthy = rt.host().start(counts(&trace, "healthy"));
  trace.clear();
  rt.run_frames(2);
  EXPECT_EQ(trace, (Trace{"healthy step 1", "healthy step 2"}));
  EXPECT_FALSE(rt.host().running(failing));
  EXPECT_TRUE(rt.host().running(healthy));
  EXPECT_EQ(log.count_containing("child broke"), 1u);
  // Qualified because the local LogCapture named log hides the function.
  EXPECT_TRUE(platform::log().flow_failed());
}

TEST_F(FlowsAndRoutines, CancellationIsSeenOnlyAfterTheYieldAndPassesStdExceptionCatches) {
  CancellationSource source;
  std::string outcome;
  auto flow = [](CancellationToken token, std::string* out) -> Task<void> {
    try {
      // The inner catch shows that OperationCancelled is no std::exception: an ordinary handler
      // around a wait lets it pass, and only the outer, explicit catch sees it.
      try {
        co_await next_frame();
        token.throw_if_cancellation_requested();
        *out = "not cancelled";
      } catch (const std::exception&) {
        *out = "swallowed by an ordinary catch";
      }
    } catch (const OperationCancelled&) {
      *out = "cancelled";
    }
  }(source.token(), &outcome);
  // Only marks the token. The flow learns of it when frame 1 resumes it and it asks.
  source.cancel();
  EXPECT_FALSE(flow.done());  // cancelling resumed nothing
  EXPECT_EQ(outcome, "");
  rt.run_frames(1);
  EXPECT_EQ(outcome, "cancelled");
}

TEST_F(FlowsAndRoutines, ShutdownEndsWaitingFlowsByCancellation) {
  bool cancelled = false;
  {
    auto t = [](bool* c) -> Task<void> {
      try {
        // The loop has no token and no end, so the exception must come out of the wait itself,
        // raised by the shutdown.
        for (;;) co_await next_frame();
      } catch (const OperationCancelled&) {
        *c = true;
        // Thrown on so that the task ends as cancelled and not as completed.
        throw;
      }
    }(&cancelled);
  }
  rt.scheduler.shutdown();
  EXPECT_TRUE(cancelled);
  EXPECT_EQ(rt.scheduler.waiting_count(), 0u);
}

}  // namespace
}  // namespace grotto::platform
