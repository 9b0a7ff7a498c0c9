// The debug key watcher: a "Menu" key that goes down logs the line and plays "DB出力" once,
// then the watcher rests 30 seconds before it looks at the keys again.

#include <gtest/gtest.h>

#include "core/g.hpp"
#include "data/save.hpp"
#include "tests/data/data_fixture.hpp"

namespace grotto::save {
namespace {

class DebugKeyWatcher : public testing::DataTest {
 protected:
  void SetUp() override {
    DataTest::SetUp();
    g::flame_time = 1.0f / 30;
    hooks.se = [this](const std::string& name) { played.push_back(name); };
  }
  void TearDown() override {
    hooks = {};
    DataTest::TearDown();
  }
  // One frame with "Menu" pressed in it, then released.
  void press_menu() {
    platform::Runtime& rt = runtime.get();
    rt.input.begin_frame();
    rt.input.press("Menu");
    rt.step();
    rt.input.begin_frame();
    rt.input.release("Menu");
    rt.step();
  }
  std::vector<std::string> played;
};

TEST_F(DebugKeyWatcher, MenuKeyLogsPlaysAndRests) {
  platform::Task<void> watcher = debung_key();
  runtime.get().run_frames(2);
  EXPECT_TRUE(played.empty());

  press_menu();
  EXPECT_EQ(played, (std::vector<std::string>{"DB出力"}));
  EXPECT_EQ(log.count_containing("DBのデバック出力！"), 1u);

  press_menu();  // resting
  runtime.get().run_frames(30 * 29);
  press_menu();
  EXPECT_EQ(played.size(), 1u);

  runtime.get().run_frames(40);
  press_menu();
  EXPECT_EQ(played.size(), 2u);
}

}  // namespace
}  // namespace grotto::save
