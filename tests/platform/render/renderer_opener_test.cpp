// A program that makes its window and context late: with no renderer current, the opener set
// with Renderer::set_opener runs once at the first Renderer::current(), and what it made is
// what that call returns.
#include <gtest/gtest.h>

#include <optional>

#include "tests/platform/render/gl_fixture.hpp"

namespace grotto::platform::testing {
namespace {

class RendererOpener : public GlTest {
 protected:
  RendererOpener() {
    { Renderer gone; }  // the last one made is current; once it goes, none is
  }
  ~RendererOpener() override { Renderer::set_opener(nullptr); }
};

TEST_F(RendererOpener, RunsOnceAtTheFirstAskAndItsRendererIsTheOneReturned) {
  ASSERT_EQ(Renderer::current(), nullptr);
  std::optional<Renderer> made;
  int calls = 0;
  Renderer::set_opener([&] {
    ++calls;
    made.emplace();
  });
  EXPECT_EQ(Renderer::current(), &*made);
  EXPECT_EQ(Renderer::current(), &*made);
  EXPECT_EQ(calls, 1);

  // An opener that makes nothing (its window failed) is not tried again.
  made.reset();
  Renderer::set_opener([&] { ++calls; });
  EXPECT_EQ(Renderer::current(), nullptr);
  EXPECT_EQ(Renderer::current(), nullptr);
  EXPECT_EQ(calls, 2);

  // A cleared opener, or one set while a renderer is current, never runs.
  Renderer::set_opener([&] { ++calls; });
  Renderer::set_opener(nullptr);
  EXPECT_EQ(Renderer::current(), nullptr);
  made.emplace();
  Renderer::set_opener([&] { ++calls; });
  EXPECT_EQ(Renderer::current(), &*made);
  EXPECT_EQ(calls, 2);
}

}  // namespace
}  // namespace grotto::platform::testing
