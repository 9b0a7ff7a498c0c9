// One frame with 1,000 flows waiting in wait::f and 1,000 host routines (goal: under 0.5 ms in an
// optimised build).
#include <benchmark/benchmark.h>

#include "core/g.hpp"
#include "core/wait.hpp"
#include "platform/runtime/runtime.hpp"

namespace {

using namespace grotto;

platform::Task<void> waiting_flow(int* counter) {
  for (;;) {
    co_await wait::f();
    ++*counter;
  }
}

platform::Routine stepping_routine(int* counter) {
  for (;;) {
    ++*counter;
    co_await platform::next_step;
  }
}

void BM_FrameWithThousandFlowsAndRoutines(benchmark::State& state) {
  platform::ScopedRuntime scoped;
  platform::Runtime& rt = scoped.get();
  g::tsk_con = platform::CancellationSource();
  int counter = 0;
  {
    std::vector<platform::Task<void>> flows;
    for (int i = 0; i < 1000; ++i) flows.push_back(waiting_flow(&counter));
  }  // dropped: the flows run on
  for (int i = 0; i < 1000; ++i) rt.host().start(stepping_routine(&counter));
  for (auto _ : state) {
    rt.input.begin_frame();
    rt.step();
  }
  benchmark::DoNotOptimize(counter);
  state.counters["flows+routines"] = 2000;
}
BENCHMARK(BM_FrameWithThousandFlowsAndRoutines)->Unit(benchmark::kMicrosecond);

}  // namespace
