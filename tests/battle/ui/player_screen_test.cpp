// The player-side screen: the picture tutorial each turn asks for through the hook, and the
// input loop that only a cancellation ends.
#include <gtest/gtest.h>

#include "battle/ui/battele_player.hpp"
#include "tests/battle/ui/lesson_fixture.hpp"

namespace grotto::testing {
namespace {

class PlayerScreen : public LessonFixture {
 protected:
  PlayerScreen() {
    // Records the requested row and finishes at once. The hook holds this fixture's address, so
    // the destructor has to clear it.
    battele_player::hooks.kani_main = [this](std::string row) -> platform::Task<void> {
      rows.push_back(std::move(row));
      co_return;
    };
    battle("チュートリアル1");
  }
  // The order matters: the cancellation is raised, frames let the coroutine unwind while the
  // battle still exists, and only then is a new source put in place for the next test.
  ~PlayerScreen() override {
    g::tsk_con.cancel();
    for (int i = 0; i < 10 && flow.valid() && !flow.done(); ++i) frame();
    g::tsk_con = platform::CancellationSource();
    battele_player::hooks = {};
  }
  std::vector<std::string> rows;
};

TEST_F(PlayerScreen, EachTurnAsksForItsTutorialAndOnlyACancellationEnds) {
  const std::pair<int, const char*> turns[] = {
      {1, "00カード選択"}, {2, "02カード"}, {3, "03SP"}, {4, "04リチャージ"}, {5, ""}};
  for (const auto& [turn, row] : turns) {
    rows.clear();
    bt->now_turn = turn;
    // The screen lives for one round only, so its coroutine has to finish before the round ends.
    battele_player screen;
    screen.bt = bt.get();
    screen.pt = bt->pt.get();
    flow = screen.main();
    frames(5);
    EXPECT_EQ(rows, std::string(row).empty() ? std::vector<std::string>{}
                                              : std::vector<std::string>{row})
        << turn;
    EXPECT_EQ(screen.kiso_zahyou.x, 80) << turn;
    // Neither mouse button may end the loop.
    click(640, 360);
    click(640, 360, "Mouse1");
    frames(2);
    EXPECT_FALSE(flow.done()) << turn;
    g::tsk_con.cancel();
    ASSERT_TRUE(until([&] { return flow.done(); }, 10)) << turn;
    g::tsk_con = platform::CancellationSource();
    // A cancelled loop is done, but with an exception inside, which get() throws.
    EXPECT_ANY_THROW(flow.get()) << turn;
  }
}

}  // namespace
}  // namespace grotto::testing
