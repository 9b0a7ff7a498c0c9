// The runner of timed changes and the flows that start it: the first update in the starting
// frame, the end on the update where the clock passes the duration, acceleration against the
// least duration, curves, takeover by a newer run, slots side by side, identity checks, and the
// refusal of slots a property does not have.
#include <gtest/gtest.h>

#include <cmath>

#include "picture/camera_sub.hpp"
#include "timed_fixture.hpp"

namespace grotto {
namespace {

using platform::Vec3;

class Runner : public testing::TimedFixture {};

const std::string move_title = "移動_＄一時0_";

TEST_F(Runner, OneSecondMoveWritesFirstInItsFrameAndEndsWhereTheClockPassesOne) {
  make("a");
  pic::set r = timed(1);
  r.x = 100;
  pic::idou("a", r);
  // First update at once: t = one frame time.
  EXPECT_FLOAT_EQ(data("a").x, 100 * dt());
  EXPECT_FLOAT_EQ(shown_position("a").x, 100 * dt());
  ASSERT_NE(process("a", move_title), nullptr);
  EXPECT_FALSE(process("a", move_title)->empty());

  const int n = updates_until(1, dt());
  frames(n - 2);
  EXPECT_LT(data("a").x, 100);
  EXPECT_FALSE(process("a", move_title)->empty());
  frames(1);
  EXPECT_FLOAT_EQ(data("a").x, 100);
  EXPECT_EQ(*process("a", move_title), "");
  EXPECT_EQ(g::main_mono->count(), 0u);
}

TEST_F(Runner, AccelerationAndLeastDuration) {
  struct Row {
    const char* what;
    float kasoku;
    double sec, saitei;
    int kasoku_OK_flag;
    float expected_span;  // the clock whose passing ends the run
    float per_update;
  };
  const float f = 1.0f / 30;
  const Row rows[] = {
      {"plain 1 s", 1, 1, 0, 1, 1, f},
      {"加速 held: about 15 frames", 2, 1, 0, 1, 1, 2 * f},
      {"超加速 held: one step", 100, 1, 0, 1, 1, 100 * f},
      {"factor 10, least 0.5 s: half a second", 10, 1, 0.5, 1, 0.5f, f},
      {"超加速, least 0.5 s: still half a second", 100, 1, 0.5, 1, 0.5f, f},
      {"0.2 s raised to least 0.5 s", 1, 0.2, 0.5, 1, 0.5f, f},
      {"explicit-form request ignores the held key", 2, 1, 0, 0, 1, f},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    make("a");
    sub::kasoku = row.kasoku;
    pic::set r = timed(row.sec);
    r.x = 100;
    r.syori_sec_SAITEI = row.saitei;
    r.kasoku_OK_flag = row.kasoku_OK_flag;
    pic::idou("a", r);
    int updates = 1;
    while (!process("a", move_title)->empty() && updates < 1000) {
      frames(1);
      ++updates;
    }
    EXPECT_EQ(updates, updates_until(row.expected_span, row.per_update));
    EXPECT_FLOAT_EQ(data("a").x, 100);
    sub::kasoku = 1;
  }
}

TEST_F(Runner, DefaultRequestSpeedsUpUnderTheKeyAndTheExplicitFormDoesNot) {
  make("a");
  make("b");
  sub::kasoku = 2;
  pic::set r = timed(1);
  r.x = 100;
  pic::idou("a", r);
  pic::idou("b", 100, 0, 1, 0, 0);
  const int fast = updates_until(1, 2 * dt());
  frames(fast - 1);
  EXPECT_FLOAT_EQ(data("a").x, 100);
  EXPECT_LT(data("b").x, 60);
}

TEST_F(Runner, ImmediateAndRelativeChanges) {
  make("a");
  pic::set r(0);
  r.x = 5;
  r.y = 7;
  pic::idou("a", r);  // duration 0: applied before the call returns
  EXPECT_EQ(data("a").x, 5);
  EXPECT_EQ(data("a").y, 7);
  EXPECT_EQ(shown_position("a").x, 5);
  EXPECT_TRUE(data("a").syori.empty());
  EXPECT_EQ(g::main_mono->count(), 0u);

  pic::idou("a", 10, -11111, 0, 0, 1);  // relative, y kept
  EXPECT_EQ(data("a").x, 15);
  EXPECT_EQ(data("a").y, 7);

  pic::set keep(0);
  keep.x = -11111;
  keep.y = 3;
  pic::idou("a", keep);  // absolute, x kept
  EXPECT_EQ(data("a").x, 15);
  EXPECT_EQ(data("a").y, 3);

  pic::set defaults(0);
  pic::idou("a", defaults);  // a default request moves to (0, 0) at once
  EXPECT_EQ(data("a").x, 0);
  EXPECT_EQ(data("a").y, 0);
}

TEST_F(Runner, CurvePassesTheMovedMidpointAtHalfTime) {
  make("a");
  pic::set r = timed(1);
  r.x = 100;
  r.TYUKAN_FLAG = 1;
  r.TYUKAN_y = 50;  // control point (50, 100)
  pic::idou("a", r);
  float e = dt();
  while (e < 0.5f - 1e-4f) {
    frames(1);
    e += dt();
  }
  // On this curve x = 100 t and y = 200 t (1 - t).
  EXPECT_NEAR(data("a").x, 100 * e, 1e-3);
  EXPECT_NEAR(data("a").y, 200 * e * (1 - e), 1e-3);
  EXPECT_NEAR(data("a").y, 50, 0.1);
  frames(40);
  EXPECT_FLOAT_EQ(data("a").x, 100);
  EXPECT_NEAR(data("a").y, 0, 1e-4);
}

TEST_F(Runner, NewerMoveTakesOverWithoutAFurtherWriteAndASlotMoveRunsBeside) {
  make("a");
  pic::set first = timed(1);
  first.x = 300;
  pic::handle old_run = pic::idou("a", first);
  frames(5);
  const float x_then = data("a").x;
  pic::set second = timed(1);
  second.x = -11111;
  second.y = 200;
  pic::handle new_run = pic::idou("a", second);
  // Beside it, slot 1 moves on its own title.
  pic::set slot = timed(0.5);
  slot.itizi_type = 1;
  slot.x = 40;
  pic::idou("a", slot);
  for (int i = 0; i < 10; ++i) {
    frames(1);
    EXPECT_EQ(data("a").x, x_then);  // the older run writes no more
  }
  // The old handle answers true while the newer run of its title goes on.
  EXPECT_TRUE(pic::chk_syori("a", old_run));
  frames(40);
  EXPECT_FALSE(pic::chk_syori("a", new_run));
  EXPECT_FALSE(pic::chk_syori("a", old_run));
  EXPECT_EQ(*process("a", move_title), "");
  EXPECT_EQ(*process("a", "移動_＄一時1_"), "");
  EXPECT_EQ(data("a").y, 200);
  EXPECT_EQ(data("a").x_itchizi[1], 40);
  EXPECT_EQ(shown_position("a").x, x_then + 40);  // base and slot add up
}

TEST_F(Runner, ChangesNeverReachAPictureMadeAgainUnderTheSameName) {
  // A delayed alpha change whose picture is made again during the delay does nothing.
  make("a");
  pic::alpha("a", 0, 0, 0.5, 0);
  make("a");
  frames(30);
  EXPECT_EQ(data("a").color255_a, 255);
  EXPECT_TRUE(data("a").syori.empty());

  // A fade of a deleted picture ends without writing into its successor.
  make("b");
  pic::alpha("b", 0, 1, 0, 0);
  frames(3);
  pic::del("b");
  make("b");
  frames(40);
  EXPECT_EQ(data("b").color255_a, 255);
  EXPECT_TRUE(data("b").syori.empty());
  EXPECT_EQ(g::main_mono->count(), 0u);
}

TEST_F(Runner, NegativeDurationEndsAtTheStartValue) {
  make("a");
  pic::idou("a", 100, 0, -1, 0, 0);
  EXPECT_EQ(data("a").x, 0);
  EXPECT_EQ(*process("a", move_title), "");
}

TEST_F(Runner, SlotsAPropertyDoesNotHaveAreRefused) {
  struct Row {
    const char* what;
    int itizi_type;
    pic::handle (*change)(const std::string&, const pic::set&);
  };
  const Row rows[] = {
      {"colour slot 3", 3, pic::color}, {"alpha slot 3", 3, pic::alpha},
      {"angle slot 4", 4, pic::rol},    {"move slot 5", 5, pic::idou},
      {"scale slot 5", 5, pic::size},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    make("a");
    d::d_data_list.clear();
    for (double delay : {0.0, 0.5}) {
      d::forget_told_errors();  // a text is told once per scene: each change starts afresh
      pic::set r = timed(1);
      r.itizi_type = row.itizi_type;
      r.x = r.y = r.rol = r.A = 10;
      r.delay_sec = delay;
      pic::handle h = row.change("a", r);
      EXPECT_FALSE(pic::chk_syori_and_yoyaku("a", h).kekka);
    }
    EXPECT_EQ(lines_containing("一時番号エラー"), 2u);
    EXPECT_TRUE(data("a").syori.empty());
    EXPECT_TRUE(data("a").syori_yoyaku.empty());
    EXPECT_EQ(g::main_mono->count(), 0u);
  }
  // The last slot of each array is still written.
  make("a");
  pic::set last(0);
  last.itizi_type = 2;
  last.col = {30, 0, 0, 1};
  pic::color("a", last);
  EXPECT_FLOAT_EQ(data("a").color255_r_itchizi[2], 30);
}

TEST_F(Runner, FacingTheDirectionOfTravel) {
  struct Row {
    int kaiten;
    int mirrored;
    float base_z, slot0_z;
  };
  // The facing angle points from the new position back to the old one (forwards when mirrored).
  const Row rows[] = {{1, 0, 180, 0}, {2, 0, 33, 180}, {1, 1, 0, 0}, {1, 2, 33, 5}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.kaiten * 10 + row.mirrored);
    make("a");
    data("a").rol_z = 33;
    data("a").rol_z_itchizi = {5, 6, 7, 8};
    if (row.mirrored == 1) pic::hanten("a", 1);
    pic::set r = timed(1);
    r.x = row.mirrored == 2 ? 0 : 100;  // 2: a move that stays in place keeps its facing
    r.idou_TOKUSYU_kaiten = row.kaiten;
    pic::idou("a", r);
    EXPECT_FLOAT_EQ(data("a").rol_z, row.base_z);
    EXPECT_FLOAT_EQ(data("a").rol_z_itchizi[0], row.slot0_z);
    EXPECT_EQ(data("a").rol_z_itchizi[3], row.kaiten == 1 && row.mirrored != 2 ? 0 : 8);
  }

  // At the end of a curve the picture still faces along it, also when the last step repeats the
  // goal.
  make("a");
  pic::set curve = timed(1.5);
  curve.x = 340;
  curve.TYUKAN_FLAG = 1;
  curve.TYUKAN_y = 90;
  curve.idou_TOKUSYU_kaiten = 1;
  pic::idou("a", curve);
  frames(60);
  EXPECT_FLOAT_EQ(data("a").x, 340);
  EXPECT_GT(data("a").rol_z, 120);
  EXPECT_LT(data("a").rol_z, 150);
}

TEST_F(Runner, ScaleRotationAndColourAreShown) {
  make("a");
  platform::Scene& sc = platform::scene();
  pic::size("a", 200, -11111, 1, 0);
  frames(40);
  EXPECT_EQ(data("a").bairitu_x, 200);
  EXPECT_EQ(data("a").bairitu_y, 100);
  EXPECT_FLOAT_EQ(sc.local_scale(entry("a").pic_obj_scale).x, 2);

  // A card turn shows its angle about y; at once, a turn shows as an ordinary one.
  pic::set card = timed(0.5);
  card.rol = 90;
  card.card_kaiten = 1;
  pic::rol("a", card);
  frames(20);
  EXPECT_EQ(data("a").rol_y, 90);
  Vec3 side = sc.local_rotation(entry("a").pic_obj_rote).rotate({1, 0, 0});
  EXPECT_NEAR(side.z, -1, 1e-5);
  card.syori_sec = 0;
  card.type = 1;  // relative: adds to the angle about y
  pic::rol("a", card);
  EXPECT_EQ(data("a").rol_y, 180);
  EXPECT_NEAR(sc.local_rotation(entry("a").pic_obj_rote).rotate({1, 0, 0}).x, 1, 1e-5);
  pic::rol("a", 30, 0, 0, 1);
  EXPECT_EQ(data("a").rol_z, 30);

  pic::color("a", 255, 0, 0, 1, 0, 0);
  frames(40);
  const auto* r = sc.get<platform::SpriteRenderer>(entry("a").pic_obj_color_obj);
  EXPECT_EQ(r->color, (platform::Color{1, 0, 0, 1}));
  pic::alpha("a", -20, 0, 0, 1);  // relative
  EXPECT_FLOAT_EQ(data("a").color255_a, 235);
  EXPECT_FLOAT_EQ(r->color.a, 235.0f / 255);
  pic::alpha("a", -1, 0, 0, 0);  // -1 keeps it
  EXPECT_FLOAT_EQ(data("a").color255_a, 235);
}

TEST_F(Runner, OutlineCopiesTakeTheNewAlphaOnAlphaChangesAndRunningFades) {
  make("a");
  platform::Scene& sc = platform::scene();
  std::vector<platform::Node> outline;
  for (int i = 0; i < 3; ++i) {
    outline.push_back(sc.create("outline", entry("a").group_obj));
    sc.add<platform::SpriteRenderer>(outline.back())->color = {0, 1, 0, 1};
  }
  sc.get<platform::SpriteRenderer>(outline[2])->color = {0, 0, 1, 1};
  picture::pic_cach copy = entry("a");
  copy.oulin_sp_obj = outline;
  picture::pic_cach_list.insert_or_assign("a", copy);
  auto expect_colour = [&](int i, platform::Color c) {
    platform::Color got = sc.get<platform::SpriteRenderer>(outline[i])->color;
    EXPECT_NEAR(got.r, c.r, 1e-5);
    EXPECT_NEAR(got.g, c.g, 1e-5);
    EXPECT_NEAR(got.b, c.b, 1e-5);
    EXPECT_NEAR(got.a, c.a, 1e-5);
  };

  pic::color("a", 255, 0, 0, 0, 0, 0);  // at once, a colour change leaves the outline
  expect_colour(2, {0, 0, 1, 1});
  pic::alpha("a", 51, 0, 0, 0);
  expect_colour(0, {0, 1, 0, 1});  // the holder is left alone
  expect_colour(1, {0, 1, 0, 0.2f});
  expect_colour(2, {0, 1, 0, 0.2f});
  // Every step of a running colour change refreshes them too.
  sc.get<platform::SpriteRenderer>(outline[2])->color = {0, 0, 1, 1};
  pic::color("a", 0, 0, 255, 0.1, 0, 0);
  frames(5);
  expect_colour(2, {0, 1, 0, 0.2f});
}

TEST_F(Runner, TextsWithColourTagsTakeTheAlphaIntoTheirTags) {
  make("t");
  platform::Scene& sc = platform::scene();
  picture::pic_cach copy = entry("t");
  copy.obj_type = "text_type";
  copy.pic_obj_color_obj = copy.pic_obj_childe;
  sc.add<platform::UiText>(copy.pic_obj_childe)->text = "a<color=#FF0000>b</color>";
  picture::pic_cach_list.insert_or_assign("t", copy);
  auto* text = sc.get<platform::UiText>(copy.pic_obj_childe);

  pic::color("t", 0, 255, 0, 0, 0, 0);  // at once, a colour change leaves the tags
  EXPECT_EQ(text->text, "a<color=#FF0000>b</color>");
  pic::alpha("t", 0, 0, 0, 0);
  EXPECT_EQ(text->text, "a<color=#FF000000>b</color>");
  pic::alpha("t", 255, 0.1, 0, 0);
  frames(5);
  EXPECT_EQ(text->text, "a<color=#FF0000FF>b</color>");
  EXPECT_FLOAT_EQ(text->color.a, 1);
}

TEST_F(Runner, FramesAndCamerasTakeScaleTheirOwnWay) {
  platform::Scene& sc = platform::scene();
  // A frame shown at half size: its drawn size follows doubled percentages, except in slot 1.
  make("w");
  picture::pic_cach w = entry("w");
  w.obj_oya_type = "waku_type";
  w.tokusyu_waku_bai_hyouzi = 1;
  picture::pic_cach_list.insert_or_assign("w", w);
  sc.set_local_scale(w.pic_obj_childe, {0.5f, 0.5f, 1});
  pic::size("w", 50, -11111, 0, 0);
  EXPECT_EQ(data("w").bairitu_x, 100);
  EXPECT_EQ(data("w").bairitu_y, 100);
  EXPECT_EQ(sc.get<platform::SpriteRenderer>(w.pic_obj_childe)->size, (platform::Vec2{200, 200}));
  pic::set slot1(0);
  slot1.itizi_type = 1;
  slot1.x = 50;
  slot1.y = -11111;
  pic::size("w", slot1);
  EXPECT_EQ(data("w").bairitu_x_itchizi[1], 50);

  // A camera picture: 200 percent halves the camera's view.
  make("cam");
  picture::pic_cach c = entry("cam");
  c.obj_oya_type = "type_main_camera";
  picture::pic_cach_list.insert_or_assign("cam", c);
  auto record = std::make_shared<camera_sub::camera_cach>();
  record->camera_obj = sc.create("Camera", c.group_obj);
  sc.add<platform::Camera>(record->camera_obj);
  record->camera_main_size = 360;
  camera_sub::camera_cach_list.insert_or_assign("cam", record);
  pic::size("cam", 200, 200, 0.5, 0);
  frames(20);
  EXPECT_FLOAT_EQ(sc.get<platform::Camera>(record->camera_obj)->orthographic_size, 180);
}

}  // namespace
}  // namespace grotto
