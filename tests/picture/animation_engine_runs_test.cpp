// The animation engine's runs on temporary slot 2: there-and-back steps and their timing, passes,
// takeover by a newer run, the three stops, reservations, acceleration against the idle cursor,
// the loop guard, emptied and empty step lists, shared handles and deleted pictures.
#include <gtest/gtest.h>

#include <functional>

#include "picture/pic_move.hpp"
#include "timed_fixture.hpp"

namespace grotto {
namespace {

using pic_move::chk_syori_move;

class AnimationEngine : public testing::TimedFixture {
 protected:
  float slot2_x(const std::string& name) { return data(name).x_itchizi[2]; }
  float slot2_a(const std::string& name) { return data(name).color255_a_itchizi[2]; }

  bool runs(const std::string& name, const pic_move::handle& h) {
    return chk_syori_move(name, h, 0, 1000).kekka;
  }

  static pic_move::idou_set step(float x, float y, float sec, int kaisu = 0) {
    pic_move::idou_set s(0, sec, 0);
    s.x = x;
    s.y = y;
    s.kaisu = kaisu;
    return s;
  }
};

TEST_F(AnimationEngine, OneStepGoesOutAndBackForEachPassThenReportsFinished) {
  make("a");
  data("a").x_itchizi[2] = 3;  // modosi_NO_flag 0 puts slot 2 back at once
  pic_move::handle h = pic_move::idou("a", step(10, 0, 0.2f, 3));
  EXPECT_EQ(slot2_x("a"), 0);
  EXPECT_EQ(h->kaisu, 3);
  EXPECT_TRUE(runs("a", h));

  const int out = updates_until(0.2f, dt());
  const int back = updates_until(0.5f, dt());
  std::vector<int> at_far, at_home;
  int frame = 0;
  float last = 0;
  while (runs("a", h) && frame < 400) {
    frames(1);
    ++frame;
    float x = slot2_x("a");
    if (x == 10 && last != 10) at_far.push_back(frame);
    if (x == 0 && last != 0) at_home.push_back(frame);
    EXPECT_EQ(data("a").y_itchizi[2], 0);
    last = x;
  }
  ASSERT_EQ(at_far.size(), 3u);
  ASSERT_EQ(at_home.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(at_home[i] - at_far[i], back) << "pass " << i;
    if (i > 0) {
      EXPECT_EQ(at_far[i] - at_home[i - 1], out) << "pass " << i;
    }
  }
  // The first step is issued one frame after the start (the reset yields a frame); its change
  // arrives by the time the flow's step clock runs out.
  EXPECT_LE(at_far[0], out);
  EXPECT_EQ(frame, 1 + 3 * (out + back));
  cls_temp::bool_kekka k = chk_syori_move("a", h, 0, 1000);
  EXPECT_FALSE(k.kekka);
  EXPECT_EQ(k.kekka_id, 1);
  EXPECT_EQ(slot2_x("a"), 0);
  EXPECT_EQ(data("a").x, 0);  // the base is untouched
  frames(2);
  EXPECT_EQ(g::main_mono->count(), 0u);
}

TEST_F(AnimationEngine, ANewerRunOfTheKindTakesOverFromTheNextFrame) {
  make("a");
  pic_move::handle first = pic_move::alpha("a", pic_move::color_set(10, 0.5f, 0));
  frames(5);
  float faded = slot2_a("a");
  EXPECT_LT(faded, 0);
  pic_move::handle second = pic_move::alpha("a", pic_move::color_set(10, 0.3f, 0));
  // The older step is stopped at once, where it is.
  EXPECT_EQ(slot2_a("a"), faded);
  frames(1);
  cls_temp::bool_kekka a = chk_syori_move("a", first, 0, 1000);
  cls_temp::bool_kekka b = chk_syori_move("a", second, 0, 1000);
  EXPECT_FALSE(a.kekka);
  EXPECT_EQ(a.kekka_id, 1);
  EXPECT_TRUE(b.kekka);
  EXPECT_EQ(b.kekka_id, 0);
  // A run of another kind plays beside it.
  pic_move::handle move = pic_move::idou("a", step(0, 8, 0.2f));
  frames(updates_until(0.2f, dt()));
  EXPECT_TRUE(runs("a", move));
  EXPECT_TRUE(runs("a", second));
  EXPECT_EQ(data("a").y_itchizi[2], 8);
}

TEST_F(AnimationEngine, StopByKindWordEndsOnlyTheNamedKindsAndResetsMoveColourAndAlpha) {
  struct Row {
    const char* type_str;
    bool stops[5];  // move, scale, colour, alpha, rotation
  };
  const Row rows[] = {
      {"移動", {true, false, false, false, false}},
      {"カラー", {false, false, true, false, false}},
      {"透明度", {false, false, false, true, false}},
      {"移動とカラー", {true, false, true, false, false}},
      {"", {true, true, true, true, true}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.type_str);
    make("a");
    pic_move::idou_set s = step(10, 10, 1);
    s.rol = 30;
    pic_move::color_set c(1, 1, 0);
    c.color_a = -100;
    pic_move::handle h[5] = {pic_move::idou("a", s), pic_move::size("a", s),
                             pic_move::color("a", c), pic_move::alpha("a", c),
                             pic_move::rol("a", s)};
    frames(10);
    pic_data& d = data("a");
    const float before[5] = {d.x_itchizi[2], d.bairitu_x_itchizi[2], d.color255_r_itchizi[2],
                             d.color255_a_itchizi[2], d.rol_z_itchizi[2]};
    for (float v : before) EXPECT_NE(v, 0);
    pic_move::stop("a", row.type_str, "", 0);
    const float after[5] = {d.x_itchizi[2], d.bairitu_x_itchizi[2], d.color255_r_itchizi[2],
                            d.color255_a_itchizi[2], d.rol_z_itchizi[2]};
    for (int k = 0; k < 5; ++k) {
      SCOPED_TRACE(k);
      EXPECT_EQ(runs("a", h[k]), !row.stops[k]);
      bool resets = row.stops[k] && (k == 0 || k == 2 || k == 3);
      if (resets)
        EXPECT_EQ(after[k], 0);
      else
        EXPECT_EQ(after[k], before[k]);
    }
    frames(3);
    // Stopped scale and rotation runs stay where they were; the others keep moving.
    EXPECT_EQ(d.bairitu_x_itchizi[2] == before[1], row.stops[1]);
    EXPECT_EQ(d.rol_z_itchizi[2] == before[4], row.stops[4]);
    pic::del("a");
    frames(2);
  }
  EXPECT_EQ(g::main_mono->count(), 0u);
}

TEST_F(AnimationEngine, StopByHandleLeavesTheStepWhereItWasAndOnlyThatPicture) {
  make("a");
  make("b");
  pic_move::handle h = pic_move::idou(pic_move::names{"a", "b"}, step(30, 0, 1));
  frames(6);
  const float x = slot2_x("a");
  EXPECT_GT(x, 0);
  EXPECT_LT(x, 30);
  pic_move::stop("a", h);
  EXPECT_FALSE(runs("a", h));
  EXPECT_FALSE(data("a").syori_move->contains(h->dic_title));
  frames(5);
  EXPECT_EQ(slot2_x("a"), x);
  EXPECT_TRUE(runs("b", h));
  EXPECT_GT(slot2_x("b"), x);
  // A handle of another run does nothing.
  pic_move::handle other = pic_move::idou("a", step(5, 0, 1));
  pic_move::stop("a", h);
  frames(1);
  EXPECT_TRUE(runs("a", other));
  pic_move::stop("a", pic_move::handle());
}

TEST_F(AnimationEngine, ReservedRunStartsAfterItsDelayUnlessAStopDropsTheReservation) {
  for (int stop_it = 0; stop_it < 2; ++stop_it) {
    SCOPED_TRACE(stop_it);
    make("a");
    pic_move::idou_set s = step(10, 0, 0.2f, 1);
    s.yoyaku_delay_sec = 1;
    pic_move::handle h = pic_move::idou("a", s);
    ASSERT_TRUE(data("a").syori_move_yoyaku.has_value());
    EXPECT_EQ(data("a").syori_move_yoyaku->size(), 1u);
    frames(10);
    EXPECT_FALSE(runs("a", h));
    if (stop_it) pic_move::stop("a", "", "", 1);
    frames(updates_until(1, dt()) - 10);  // the frame the delay runs out
    EXPECT_EQ(runs("a", h), !stop_it);
    EXPECT_EQ(data("a").syori_move_yoyaku->size(), 0u);
    frames(updates_until(0.2f, dt()));
    EXPECT_EQ(slot2_x("a"), stop_it ? 0 : 10);
    pic::del("a");
    frames(1);
  }
}

TEST_F(AnimationEngine, StrongAccelerationEndsAcceleratedStepsInAFrameButNotTheIdleCursor) {
  make("a");
  make("cursor");
  sub::kasoku = 100;
  pic_move::handle fast = pic_move::idou("a", step(10, 0, 0.5f, 2));
  pic_move::handle blink = pic_move::cursor_idle("cursor", 0);
  frames(1);  // the reset's frame
  for (int i = 0; i < 4; ++i) {
    EXPECT_TRUE(runs("a", fast)) << i;
    frames(1);
  }
  EXPECT_FALSE(runs("a", fast));
  // The cursor fades over 0.5 s and back over 0.5 s whatever key is held.
  const int half = updates_until(0.5f, dt());
  frames(half - 7);
  EXPECT_GT(slot2_a("cursor"), -255);
  frames(2);
  EXPECT_EQ(slot2_a("cursor"), -255);
  frames(half);
  EXPECT_EQ(slot2_a("cursor"), 0);
  EXPECT_TRUE(runs("cursor", blink));
  sub::kasoku = 1;
}

TEST_F(AnimationEngine, IdleBracketBobsOutAndBackWithoutEnd) {
  make("kakko");
  pic_move::handle h = pic_move::cursor_idle_kakko("kakko", 1);
  const int half = updates_until(0.5f, dt());
  frames(half);
  EXPECT_EQ(slot2_x("kakko"), 5);
  EXPECT_EQ(data("kakko").y_itchizi[2], -5);
  frames(half);
  EXPECT_EQ(slot2_x("kakko"), 0);
  frames(10 * half);
  EXPECT_TRUE(runs("kakko", h));
  pic_move::cursor_idle_kakko("kakko", 0);
  frames(1 + half);
  EXPECT_EQ(slot2_x("kakko"), -5);
  EXPECT_EQ(data("kakko").y_itchizi[2], 5);
}

TEST_F(AnimationEngine, LoopGuardEndsOnlyRunsThatNeverLetAFramePass) {
  make("a");
  make("b");
  // Steps of negative time never wait: the guard ends the run at its 1000th step.
  auto spin = std::make_shared<std::vector<pic_move::idou_set>>(
      std::vector<pic_move::idou_set>{step(1, 0, -1), step(0, 0, -1)});
  pic_move::handle bad = pic_move::idou("a", spin);
  frames(2);
  EXPECT_FALSE(runs("a", bad));
  EXPECT_EQ(lines_containing("むげんるーぷ1000vs1000"), 2u);  // the flow's check, then ours
  // An endless run of one-frame steps plays past 1000 steps.
  pic_move::handle good = pic_move::idou("b", step(3, 0, 0));
  frames(1100);
  EXPECT_TRUE(runs("b", good));
  EXPECT_EQ(lines_containing("むげんるーぷ"), 2u);
}

TEST_F(AnimationEngine, EmptyAndEmptiedStepLists) {
  make("a");
  make("b");
  pic_move::handle none = pic_move::idou(pic_move::names{"a", "b"},
                                         std::make_shared<std::vector<pic_move::idou_set>>());
  EXPECT_EQ(lines_containing("往復移動、往復データなしera-a,b"), 1u);
  EXPECT_FALSE(runs("a", none));
  pic_move::alpha("a", pic_move::color_list());
  EXPECT_EQ(lines_containing("往復透明度、往復データなしera-a"), 1u);

  // The caller's list is shared: emptying it ends an endless run as finished.
  auto steps = std::make_shared<std::vector<pic_move::idou_set>>(
      std::vector<pic_move::idou_set>{step(4, 0, 0.1f), step(0, 0, 0.1f)});
  pic_move::handle h = pic_move::idou("a", steps);
  frames(10);
  EXPECT_TRUE(runs("a", h));
  (*steps)[1].x = 9;  // read as the run plays
  float most = 0;
  for (int i = 0; i < 20; ++i) {
    frames(1);
    most = std::max(most, slot2_x("a"));
  }
  EXPECT_EQ(most, 9);
  steps->clear();
  frames(10);
  EXPECT_FALSE(runs("a", h));
  EXPECT_EQ(g::main_mono->count(), 0u);
}

TEST_F(AnimationEngine, DeletedOrRecreatedPictureEndsItsFlow) {
  make("a");
  pic_move::handle h = pic_move::rol("a", step(0, 0, 0.5f));
  pic_move::handle s = pic_move::size("a", step(10, 10, 0.5f));
  frames(3);
  EXPECT_GT(g::main_mono->count(), 0u);
  make("a");  // the same name again: a new picture
  frames(2);
  EXPECT_FALSE(runs("a", h));
  EXPECT_FALSE(runs("a", s));
  EXPECT_EQ(data("a").bairitu_x_itchizi[2], 0);
  EXPECT_EQ(g::main_mono->count(), 0u);
  pic_move::handle gone = pic_move::idou("nothing", step(1, 1, 1));
  EXPECT_FALSE(runs("nothing", gone));
}

}  // namespace
}  // namespace grotto
