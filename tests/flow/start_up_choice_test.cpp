// The start-up choice: its steps in order (save folders, the developer entry, the backing picture,
// a frame, then the title a frame later), the backing picture's placement, and a soft reset that
// ends it and leaves nothing of the old title behind a fresh one.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "core/start_sc.hpp"
#include "picture/picture_syori.hpp"
#include "tests/flow/title_fixture.hpp"

namespace grotto::testing {
namespace {

using Trace = std::vector<std::string>;

class StartUpChoice : public TitleFixture {
 protected:
  ~StartUpChoice() override { stop(); }  // before `choice` goes

  static platform::Task<void> developer_entry(Trace* trace, std::filesystem::path folder) {
    trace->push_back(std::string("test_main, folders ") +
                     (std::filesystem::is_directory(folder / "savefile") &&
                              std::filesystem::is_directory(folder / "play_data")
                          ? "made"
                          : "missing") +
                     ", backing " + (pic::chk(op_sentaku::ura_pic_name) ? "drawn" : "none"));
    co_return;
  }
  // The pictures and their registrations.
  static std::set<std::string> pictures() {
    std::set<std::string> out;
    for (const auto& [name, entry] : picture::pic_cach_list) out.insert(name);
    return out;
  }

  op_sentaku choice;
};

TEST_F(StartUpChoice, PreparesInOrderAndThenShowsTheTitleOverTheBacking) {
  Trace trace;
  op_sentaku::hooks.test_main = [&trace, this] { return developer_entry(&trace, folder); };
  flow = choice.start_main();
  EXPECT_EQ(trace, Trace{"test_main, folders made, backing none"});
  ASSERT_TRUE(pic::chk(op_sentaku::ura_pic_name));
  EXPECT_FALSE(pic::chk(title::haikei_pic_name));

  // The backing: centred on the screen, 2560 x 1440, layer -100, black and opaque.
  const pic_get get;
  const platform::Vec3 centre = get.zahyou(op_sentaku::ura_pic_name, 0, 0, 0, 0, 1);
  EXPECT_FLOAT_EQ(centre.x, 640);
  EXPECT_FLOAT_EQ(centre.y, 360);
  const platform::Vec2 size = get.size(op_sentaku::ura_pic_name, 0, 1);
  EXPECT_FLOAT_EQ(size.x, 2560);
  EXPECT_FLOAT_EQ(size.y, 1440);
  EXPECT_EQ(get.layer_no(op_sentaku::ura_pic_name, 0, 0), -100);
  const platform::Color col = get.col255(op_sentaku::ura_pic_name, 0);
  EXPECT_FLOAT_EQ(col.r, 0);
  EXPECT_FLOAT_EQ(col.g, 0);
  EXPECT_FLOAT_EQ(col.b, 0);
  EXPECT_FLOAT_EQ(col.a, 255);

  // Frame 1 ends step 5; title_gamen waits frame 2; the title lays its curtain and draws in
  // frame 3.
  frames(2);
  EXPECT_FALSE(pic::chk(title::haikei_pic_name));
  EXPECT_EQ(g::anmaku_nameing, g::anmaku_name);
  frame();
  EXPECT_TRUE(pic::chk(title::haikei_pic_name));
  EXPECT_TRUE(pic::chk(label_hazimekara));
  EXPECT_FALSE(flow.done());  // it never completes on its own
}

TEST_F(StartUpChoice, WithoutTheDeveloperEntryTheStepsStillRun) {
  flow = choice.start_main();
  EXPECT_TRUE(pic::chk(op_sentaku::ura_pic_name));
  EXPECT_TRUE(until_offered("メニュー＿はじめから"));
}

TEST_F(StartUpChoice, ASoftResetEndsItAndTheNextRunDrawsAFreshTitle) {
  start_sc::hooks.all_end = picture::all_end;
  start_sc::hooks.title = [] {
    return []() -> platform::Task<void> {
      op_sentaku choice;
      co_await choice.start_main();
    }();
  };
  start_sc::create();
  ASSERT_TRUE(until_offered("メニュー＿はじめから"));
  const std::set<std::string> before = pictures();
  const std::string old_label = id_of(label_hazimekara);
  // A stray picture of the old run goes with the reset.
  picture::text_print("残り物", "x", 5);

  g::reset_flag = 1;
  frame();
  EXPECT_FALSE(pic::chk(label_hazimekara));
  EXPECT_FALSE(pic::chk(op_sentaku::ura_pic_name));
  ASSERT_TRUE(until_offered("メニュー＿はじめから"));
  EXPECT_EQ(pictures(), before);
  EXPECT_NE(id_of(label_hazimekara), old_label);
  // One title, one wait: the old run's flows ended with the reset.
  EXPECT_EQ(key_get_offered::running().size(), 1u);
  frames(60);
  EXPECT_EQ(key_get_offered::running().size(), 1u);
  EXPECT_EQ(pictures(), before);
}

}  // namespace
}  // namespace grotto::testing
