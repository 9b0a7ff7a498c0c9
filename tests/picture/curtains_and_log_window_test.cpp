// The front-most curtains (a second raise changes nothing, the exit each kind of curtain takes,
// the loading curtain's results, the curtain gone after its end) and the on-screen log window
// (the newest line at the anchor, an older one moved up by its height, both gone after 10 s).

#include <gtest/gtest.h>

#include "core/d.hpp"
#include "picture/d_win_print.hpp"
#include "picture/g_anmaku.hpp"
#include "picture/pic_effect.hpp"
#include "picture/pic_get.hpp"
#include "picture/picture.hpp"
#include "tests/picture/picture_fixture.hpp"

namespace grotto {
namespace {

// The curtain state lives in globals that outlast a test. Constructor and destructor both reset
// it, so no test depends on what ran before.
class Curtains : public testing::PictureFixture {
 protected:
  Curtains() {
    add_picture("asset/pic/picture/click_square", 100, 100, {255, 255, 255, 255});
    add_picture(pic_effect::koukasen_pic_path, 400, 100, {0, 0, 0, 255});
    g::anmaku_nameing.clear();
    g::anmaku_kouksen_HOZON = -1;
    g::LOAD_anmaku_nameing.clear();
  }
  ~Curtains() override {
    g::anmaku_nameing.clear();
    g::LOAD_anmaku_nameing.clear();
    g::anmaku_kouksen_HOZON = -1;
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) rt.step();
  }
  // The exit the curtain is taking: speed lines of pivot 6 leave to the right (1), of pivot 8
  // to the left (0); a curtain still in place fades.
  std::string last_call() {
    // Reads the curtain's record, so it must be called while the picture still exists, that is
    // before the frames that finish the exit.
    const pic_data& d = data(g::anmaku_name);
    if (d.file_path != pic_effect::koukasen_pic_path) return "anmaku_end";
    return d.pivot == 6 ? "koukasen_end 1" : "koukasen_end 0";
  }
};

TEST_F(Curtains, RaiseOnceAndLeaveTheWayEachKindCame) {
  EXPECT_EQ(g::anmaku(), 0);
  // The ID is compared after two more raises: an equal name alone would not show whether the
  // picture had been made anew. Both kinds of curtain share this name, so speed lines are refused
  // as well while a plain curtain is up.
  const std::string id = picture::iD_name_get(g::anmaku_name);
  EXPECT_EQ(g::anmaku(), 1);
  EXPECT_EQ(g::koukasen(), 1);
  EXPECT_EQ(picture::iD_name_get(g::anmaku_name), id);
  EXPECT_EQ(pic_get{}.layer_no(g::anmaku_name, 0, 0), 30000);
  EXPECT_EQ(g::anmaku_nameing, g::anmaku_name);

  struct Case {
    const char* name;
    std::function<int()> raise;
    int gouin;
    const char* exit;
    int hozon_after;
  };
  // With gouin -1 the kind of curtain decides the exit. A forced 1 sends a plain curtain out to
  // the right, but a forced 0 does not turn speed lines raised with side 1. The last column is the
  // side remembered afterwards, -1 for a plain fade.
  const Case cases[] = {
      {"plain", [] { return g::anmaku(); }, -1, "anmaku_end", -1},
      {"plain forced 1", [] { return g::anmaku(); }, 1, "koukasen_end 1", 1},
      {"speed lines 0", [] { return g::koukasen(0.5f, 0); }, -1, "koukasen_end 0", 0},
      {"speed lines 1 forced 0", [] { return g::koukasen(0.5f, 1); }, 0, "koukasen_end 1", 1},
  };
  // Takes down the curtain from the first half, since each raise in the loop must find none up to
  // return 0.
  EXPECT_EQ(g::anmaku_toumei_end(), 0);
  frames(10);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_EQ(c.raise(), 0);
    EXPECT_EQ(g::anmaku_end(0.25f, 1, 0, {}, c.gouin), 0);
    EXPECT_EQ(last_call(), c.exit);
    EXPECT_EQ(g::anmaku_kouksen_HOZON, c.hozon_after);
    // The name is cleared as soon as the exit starts, while the picture is still leaving. That is
    // why a second end already answers 1 here, before any frame has run.
    EXPECT_TRUE(g::anmaku_nameing.empty());
    EXPECT_EQ(g::anmaku_end(), 1);
    EXPECT_EQ(g::anmaku_toumei_end(), 1);
    frames(10);
    EXPECT_EQ(picture::pic_cach_list.find(g::anmaku_name), nullptr);
  }
}

TEST_F(Curtains, LoadingCurtainGivesItsTimeOnceThenMinusOne) {
  // The given seconds come back when the call raises or ends the curtain, and -1 when it is
  // already in that state.
  EXPECT_FLOAT_EQ(g::LOAD_anmaku(0.3f), 0.3f);
  EXPECT_FLOAT_EQ(g::LOAD_anmaku(0.3f), -1);
  EXPECT_NE(picture::pic_cach_list.find(g::LOAD_anmaku_name), nullptr);
  EXPECT_FLOAT_EQ(g::LOAD_anmaku_end(0.2f), 0.2f);
  EXPECT_FLOAT_EQ(g::LOAD_anmaku_end(0.2f), -1);
  frames(8);
  EXPECT_EQ(picture::pic_cach_list.find(g::LOAD_anmaku_name), nullptr);
}

class LogWindow : public Curtains {
 protected:
  LogWindow() { d::log_window_print_flag = 1; }
  // Runs before the Curtains destructor. The step after the cancel gives the cancelled tasks a
  // frame while the runtime still exists.
  ~LogWindow() override {
    d::log_window_print_flag = 0;
    d::print_db_log.clear();
    d::print_db_log_add.clear();
    d::print_db_log_list.clear();
    g::tsk_con.cancel();
    rt.step();
  }
  platform::Vec3 corner(const std::string& name) { return pic_get{}.zahyou(name, 3, 0, 0, 0, 1); }
};

TEST_F(LogWindow, TheNewestLineSitsAtTheAnchorAndOlderLinesMoveUp) {
  auto window = d::win_print_start();
  d::win_print_add("一行目");
  frames(3);
  // Line pictures are numbered from 1, and each has a backing picture under the same name with
  // はいけい added, one layer behind its text.
  const std::string one = "でばっぐしゅつりょく_1";
  ASSERT_NE(picture::pic_cach_list.find(one), nullptr);
  EXPECT_EQ(pic_get{}.layer_no(one, 0, 0), 50000);
  EXPECT_EQ(pic_get{}.layer_no(one + "はいけい", 0, 0), 49999);
  EXPECT_NEAR(corner(one).x, 1200, 0.01);
  EXPECT_NEAR(corner(one).y, 20, 0.01);

  d::win_print_add("二行目");
  frames(3);
  const std::string two = "でばっぐしゅつりょく_2";
  // The older line moves by the height of the new line, not by its own, so h is read from the
  // second line.
  float h = pic_get{}.size(two, 0, 1).y;
  EXPECT_GT(h, 0);
  EXPECT_NEAR(corner(two).y, 20, 0.01);
  EXPECT_NEAR(corner(one).y, 20 + h, 0.01);
  EXPECT_NEAR(corner(one + "はいけい").y, 20 + h, 0.01);
  EXPECT_EQ(d::print_db_log_list[2], (std::vector<std::string>{two, two + "はいけい"}));

  frames(300);
  EXPECT_EQ(picture::pic_cach_list.find(one), nullptr);
  EXPECT_EQ(picture::pic_cach_list.find(two + "はいけい"), nullptr);
}

TEST_F(LogWindow, EndsAtOnceWhenTheWindowIsOff) {
  d::log_window_print_flag = 0;
  // The flag is looked at on the start, so the task is done without a single frame.
  auto window = d::win_print_start();
  EXPECT_TRUE(window.done());
}

}  // namespace
}  // namespace grotto
