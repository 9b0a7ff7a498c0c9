// Curtains, speed lines, the net's end and the count-up: automatic layers, which instance an end
// deletes, where speed lines start and stop, what acceleration may shorten, and the count-up's
// duration too short for one tick.

#include <gtest/gtest.h>

#include "picture/pic.hpp"
#include "picture/pic_effect.hpp"
#include "picture/picture.hpp"
#include "timed_fixture.hpp"

namespace grotto::testing {
namespace {

// Size of the registered speed-line picture. The slide positions checked below are worked out from
// these two constants, so the picture and the expectations must keep sharing them.
constexpr float kSpeedW = 400;
constexpr float kSpeedH = 100;

// The curtain list is global and holds names, so it is emptied before and after a test; otherwise
// names from one test would show up in the next one's list checks.
class ScreenEffects : public TimedFixture {
 protected:
  ScreenEffects() {
    add_picture("asset/pic/picture/click_square", 100, 100, {255, 255, 255, 255});
    add_picture("asset/pic/picture/spped", static_cast<int>(kSpeedW), static_cast<int>(kSpeedH),
                {0, 0, 0, 255});
    pic_effect::anmaku_list.clear();
  }
  ~ScreenEffects() override { pic_effect::anmaku_list.clear(); }

  // Frames of plain time for `sec` seconds (the first frame after the call counts one).
  int frames_for(double sec) const { return updates_until(static_cast<float>(sec), dt()); }

  float alpha(const std::string& name) { return data(name).color255_a; }
  // Position at the picture's own pivot (pivot argument -1). With pivot 6, for instance, x is the
  // right edge, whereas the corner checks pass 4 and get the bottom-left.
  platform::Vec2 raw(const std::string& name) {
    platform::Vec3 p = pic::get.zahyou(name, -1, 0, 0, 0, 0);
    return {p.x, p.y};
  }
  bool is_speed_lines(const std::string& name) {
    return data(name).file_path == "asset/pic/picture/spped";
  }
};

// An automatic layer is the top layer plus ten, raised to 30000 when that is lower: 100 gives 110
// and so 30000, while 30500 gives 30510.
TEST_F(ScreenEffects, AutomaticCurtainLayerIsAboveTheTopAndAtLeast30000) {
  struct Case {
    int top;
    int expected;
  };
  for (Case c : {Case{100, 30000}, Case{30500, 30510}}) {
    SCOPED_TRACE(c.top);
    // Curtains left from the previous case would count towards the top layer, so the scene starts
    // empty.
    clear_pictures();
    make("top", c.top);
    pic_effect::anmaku("幕", -11111, 255, 0.5f, 0, 0, {});
    EXPECT_EQ(pic::get.layer_no("幕", 0, 0), c.expected);
    // The convenience form's -10000 is automatic as well.
    pic_effect::anmaku("幕2", -10000, 255, 0.5f, 0, 0, {});
    // The first curtain is the top layer by now, so the second goes ten above it: 30010 or 30520.
    EXPECT_EQ(pic::get.layer_no("幕2", 0, 0), c.expected + 10);
  }
}

// The curtain overlaps the 1280 x 720 screen by 20 on each side, hence 1340 x 780 with its
// bottom-left corner at (-20, -20). The fade stops at the requested 200, not at full alpha.
TEST_F(ScreenEffects, CurtainIsTheOverlappingBoxFadingToItsAlpha) {
  pic_effect::anmaku("幕", 500, 200, 0.5f, 0, 0, {});
  platform::Vec2 size = pic::get.size("幕", 0, 1);
  EXPECT_FLOAT_EQ(size.x, 1340);
  EXPECT_FLOAT_EQ(size.y, 780);
  platform::Vec3 corner = pic::get.zahyou("幕", 4, 0, 0, 0, 0);
  EXPECT_FLOAT_EQ(corner.x, -20);
  EXPECT_FLOAT_EQ(corner.y, -20);
  frames(frames_for(0.5));
  EXPECT_FLOAT_EQ(alpha("幕"), 200);
  EXPECT_EQ(data("幕").color255_r, 0);
  EXPECT_EQ(pic_effect::anmaku_list, std::vector<std::string>{"幕"});
}

// The flag keeps this kind of curtain out of max_layer. The second one therefore still sees 100 as
// the top and lands on 30000 again instead of 30010.
TEST_F(ScreenEffects, TyouCurtainLeavesTheTopLayerAlone) {
  make("top", 100);
  pic_effect::anmaku_tyou("前幕", -11111, 255, 0, 0, 0, {});
  EXPECT_EQ(data("前幕").not_layer_get_flag, 1);
  EXPECT_EQ(pic::get.max_layer(), 100);
  pic_effect::anmaku_tyou("次幕", -11111, 255, 0, 0, 0, {});
  EXPECT_EQ(pic::get.layer_no("次幕", 0, 0), 30000);
  EXPECT_EQ(pic::get.max_layer(), 100);
}

// An end is tied to the picture that had the name when it was called. A delayed deletion by name
// alone would remove the newer picture on layer 3.
TEST_F(ScreenEffects, CurtainEndDeletesOnlyTheInstanceItFound) {
  pic_effect::anmaku("幕", 500, 255, 0, 0, 0, {});
  EXPECT_TRUE(pic_effect::anmaku_end("幕", 0.5f, 0.2f, 0, {}));
  // Two frames beyond the 0.2 s delay, so the fade is under way when the name changes hands.
  frames(frames_for(0.2) + 2);
  EXPECT_LT(alpha("幕"), 255);
  // A newer picture takes the name before the fade is over.
  make("幕", 3);
  frames(frames_for(0.7));
  ASSERT_TRUE(pic::chk("幕"));
  EXPECT_EQ(pic::get.layer_no("幕", 0, 0), 3);
  // The name stays listed although a different picture bears it now.
  EXPECT_EQ(pic_effect::anmaku_list, std::vector<std::string>{"幕"});
  EXPECT_FALSE(pic_effect::anmaku_end("無い幕", 0.5f, 0, 0, {}));
}

// Delay and fade add up to 0.7 s. Checking one frame before and then on that frame catches a
// deletion that comes a frame early or late.
TEST_F(ScreenEffects, CurtainEndDeletesAfterDelayAndFade) {
  pic_effect::anmaku("幕", 500, 255, 0, 0, 0, {});
  pic_effect::anmaku_end("幕", 0.5f, 0.2f, 0, {});
  frames(frames_for(0.7) - 1);
  EXPECT_TRUE(pic::chk("幕"));
  frames(1);
  EXPECT_FALSE(pic::chk("幕"));
}

// Unlike a single end, the removal goes by name: the ordinary picture made after the curtain was
// deleted goes too, along with the net.
TEST_F(ScreenEffects, RemoveAllTakesWhateverPictureBearsTheNames) {
  pic_effect::anmaku("幕", 500, 255, 0, 0, 0, {});
  pic_effect::amikake("網", 0, 0, 0, {});
  pic_effect::anmaku_end("幕", 0, 0, 0, {});
  EXPECT_FALSE(pic::chk("幕"));
  make("幕", 3);
  pic_effect::anmaku_del(0, 0, {});
  EXPECT_FALSE(pic::chk("幕"));
  EXPECT_FALSE(pic::chk("網"));
  EXPECT_TRUE(pic_effect::anmaku_list.empty());
}

// Redrawing a name must not list it twice, and names of deleted pictures must not pile up over the
// rounds.
TEST_F(ScreenEffects, TheCurtainListKeepsOnlyPicturesThatAreThere) {
  pic_effect::anmaku("残る幕", 500, 255, 0, 0, 0, {});
  for (int i = 0; i < 50; ++i) {
    pic_effect::anmaku("幕", 500, 255, 0, 0, 0, {});
    pic_effect::anmaku("幕", 500, 255, 0, 0, 0, {});  // drawn again under the same name
    pic_effect::anmaku_end("幕", 0, 0, 0, {});
    pic_effect::amikake("網", 0, 0, 0, {});
    pic_effect::amikake_end("網", 0, 0, 0, {});
  }
  // The list is checked after one more drawing, not straight after the ends: by then the names
  // without a picture have to be gone.
  pic_effect::amikake("最後の網", 0, 0, 0, {});
  EXPECT_EQ(pic_effect::anmaku_list, (std::vector<std::string>{"残る幕", "最後の網"}));
}

TEST_F(ScreenEffects, NetEndMeetsTheNetUnderEitherName) {
  struct Case {
    const char* made;   // names drawn with amikake
    const char* ended;  // name given to amikake_end
    const char* gone;   // the one removed
    const char* stays;  // "" or one left alone
  };
  // The table below keeps c_str() pointers into this string, so it has to live as long as the
  // cases are used.
  const std::string suffixed = std::string("網") + pic_effect::amikake_suffix;
  const Case cases[] = {
      {"網", "網", "網", ""},
      {suffixed.c_str(), "網", suffixed.c_str(), ""},
      {suffixed.c_str(), suffixed.c_str(), suffixed.c_str(), ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.made);
    clear_pictures();
    pic_effect::amikake(c.made, 0, 0, 0, {});
    EXPECT_EQ(alpha(c.made), 120);
    pic_effect::amikake_end(c.ended, 0.1f, 0, 0, {});
    frames(frames_for(0.1));
    EXPECT_FALSE(pic::chk(c.gone));
  }
  // With both pictures there, the suffixed one goes and the plain one stays.
  clear_pictures();
  // The plain net is drawn first and the suffixed one last; the end is given the plain name and
  // still has to choose the suffixed picture.
  pic_effect::amikake("網", 0, 0, 0, {});
  pic_effect::amikake(suffixed, 0, 0, 0, {});
  pic_effect::amikake_end("網", 0, 0, 0, {});
  EXPECT_FALSE(pic::chk(suffixed));
  EXPECT_TRUE(pic::chk("網"));
  pic_effect::amikake_end("無い網", 0, 0, 0, {});
}

// Pivot 6 is the middle of the right edge. It starts at x 0, with the whole picture left of the
// screen, and stops at 400 / 2 + 640 = 840, which puts the centre on 640.
TEST_F(ScreenEffects, SpeedLinesSlideInFromTheLeftAndBecomeACurtain) {
  make("top", 100);
  pic_effect::koukasen("線", -11111, 1, 0.5f, 0.1f, 0, {}, 180);
  ASSERT_TRUE(is_speed_lines("線"));
  EXPECT_EQ(pic::get.layer_no("線", 0, 0), 30000);
  EXPECT_EQ(data("線").pivot, 6);
  EXPECT_EQ(raw("線").x, 0);
  EXPECT_EQ(raw("線").y, kSpeedH / 2);
  // The curtain takes over the same name, so the change of ID is what shows that the lines were
  // replaced.
  const std::string id = picture::iD_name_get("線");
  // The slide ends with the centre on the screen's centre; the curtain follows after 0.6 s.
  platform::Vec2 last = raw("線");
  int n = 0;
  // The position is read before the frame runs, so when the loop ends it holds the lines' last
  // place, not the curtain's. The bound of 40 ends the loop if no replacement comes.
  for (; n < 40 && picture::iD_name_get("線") == id; ++n) {
    last = raw("線");
    frames(1);
  }
  EXPECT_FLOAT_EQ(last.x, kSpeedW / 2 + 640);
  EXPECT_EQ(n, frames_for(0.6));
  ASSERT_TRUE(pic::chk("線"));
  EXPECT_FALSE(is_speed_lines("線"));
  // The curtain takes over the layer of the lines instead of going ten above them.
  EXPECT_EQ(pic::get.layer_no("線", 0, 0), 30000);
  EXPECT_FLOAT_EQ(alpha("線"), 180);
  EXPECT_EQ(data("線").not_layer_get_flag, 0);
}

// With direction 0 the lines enter from the right: pivot 8 is the left edge and starts at 1280.
// Once another picture has the name, the follow-up must neither replace it nor list a curtain.
TEST_F(ScreenEffects, SpeedLinesReplacedDuringTheSlideGetNoCurtain) {
  pic_effect::koukasen_tyou("線", 400, 0, 0.3f, 0.1f, 0, {}, 255);
  EXPECT_EQ(data("線").not_layer_get_flag, 1);
  EXPECT_EQ(raw("線").x, 1280);
  EXPECT_EQ(data("線").pivot, 8);
  make("線", 3);
  frames(frames_for(0.4) + 2);
  EXPECT_EQ(pic::get.layer_no("線", 0, 0), 3);
  EXPECT_TRUE(pic_effect::anmaku_list.empty());
}

// Two clocks are at work: acceleration shortens the slide, while the deletion waits for the full
// 0.5 + 0.1 s. The lines start centred, where an entry would have left them.
TEST_F(ScreenEffects, SpeedLineExitSlidesOffAndIsDeletedOnPlainTime) {
  pic_effect::anmaku("幕", 500, 255, 0, 0, 0, {});
  EXPECT_FALSE(pic_effect::koukasen_end("無い", 1, 0.5f, 0, 1, {}));
  sub::kasoku = 100;  // "超加速" held
  ASSERT_TRUE(pic_effect::koukasen_end("幕", 1, 0.5f, 0.1f, 1, {}));
  ASSERT_TRUE(is_speed_lines("幕"));
  EXPECT_EQ(data("幕").not_layer_get_flag, 1);
  EXPECT_FLOAT_EQ(raw("幕").x, kSpeedW / 2 + 640);
  EXPECT_EQ(raw("幕").y, kSpeedH / 2);
  frames(2);
  // Off the right edge at once under acceleration, yet still there until 0.6 s of plain time.
  EXPECT_FLOAT_EQ(raw("幕").x, kSpeedW + 1280);
  // Two frames have run already, so subtracting three stops on the last frame before the deletion.
  frames(frames_for(0.6) - 3);
  EXPECT_TRUE(pic::chk("幕"));
  frames(1);
  EXPECT_FALSE(pic::chk("幕"));
}

// The duration is shorter than a tick, so the number and the shown text must both hold 50 before
// any frame runs, and later frames must leave it there.
TEST_F(ScreenEffects, CountUpTooShortForOneTickWritesTheTargetAtOnce) {
  picture::text_print("数", "0", 10);
  pic_effect::suti_uping count("数");
  count.change(50, 0.005f);
  EXPECT_EQ(count.now_suti, 50);
  const auto* text = platform::scene().get<platform::UiText>(entry("数").pic_obj_childe);
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->text, "50");
  frames(3);
  EXPECT_EQ(count.now_suti, 50);
}

}  // namespace
}  // namespace grotto::testing
