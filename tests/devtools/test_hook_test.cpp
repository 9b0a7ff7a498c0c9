// The developer test hook: main's task is complete when the call returns, so an awaiting flow
// goes on in the same frame; it draws, logs and changes nothing, and a second object behaves
// the same.

#include <gtest/gtest.h>

#include "core/g.hpp"
#include "devtools/test.hpp"
#include "picture/picture.hpp"
#include "platform/runtime/log.hpp"
#include "tests/core/core_fixture.hpp"

namespace grotto::testing {
namespace {

class TestHook : public CoreFixture {};

// The start-up flow's use of the hook: await it, then note the frame it goes on in.
platform::Task<void> start_up_flow(std::uint64_t& after) {
  co_await test().main();
  after = platform::runtime().scheduler.frame();
}

TEST_F(TestHook, CompletesAtOnceAndChangesNothing) {
  for (int debug : {0, 1}) {
    SCOPED_TRACE(debug);
    d::debag_flag = debug;
    platform::LogCapture log;
    const std::size_t pictures = picture::pic_cach_list.size();
    test hook;
    platform::Task<void> t = hook.main();
    EXPECT_TRUE(t.done());
    EXPECT_FALSE(t.failed());

    std::uint64_t after = 0;
    const std::uint64_t now = platform::runtime().scheduler.frame();
    platform::Task<void> flow = start_up_flow(after);
    EXPECT_TRUE(flow.done());
    EXPECT_EQ(after, now);
    EXPECT_TRUE(log.lines().empty());
    EXPECT_EQ(picture::pic_cach_list.size(), pictures);
    rt.step();
  }
  d::debag_flag = 0;
}

}  // namespace
}  // namespace grotto::testing
