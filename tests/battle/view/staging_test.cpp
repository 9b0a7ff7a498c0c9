// The staging playback on the battle screen over the game's own content: the mutual approach
// and the jump rule, the damage-text queue and its loops, status texts reusing their index, the
// hit flash and END, the mirrored relative move with its wait entry, the standing place by
// result, the facing table, text suffixes and level colours, bad commands, and the captions
// (turn padding, advantage captions, the result text, flipping twice).
#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <initializer_list>
#include <utility>

#include "battle/rules/battele_print_logzikkou_bunki.hpp"
#include "battle/rules/battele_syori.hpp"
#include "core/str.hpp"
#include "core/sub.hpp"
#include "data/mzb.hpp"
#include "picture/pic.hpp"
#include "picture/camera_sub.hpp"
#include "platform/render/scene.hpp"
#include "platform/render/texture.hpp"
#include "view_fixture.hpp"

namespace grotto {
namespace {

using platform::Vec2;
using field = std::pair<std::string, std::string>;

// Every field is appended as ＆＄key＄value after the title, so command("キャラ反転", {{"位置", "0"}}) gives
// "＃キャラ反転＄＆＄位置＄0". Values go in unescaped, so they must not contain these marks themselves.
std::string command(const std::string& title, std::initializer_list<field> fields) {
  std::string line = "＃" + title + "＄";
  for (const auto& [key, value] : fields) line += "＆＄" + key + "＄" + value;
  return line;
}

// Tests drive the screen in two ways: play() sends a command line through the playback, while
// direct calls on pt->zikkou_sub and pt->pt_sub skip the command text. Both act on the same pt, so
// direct calls can also prepare or undo what a command did.
class Staging : public testing::ViewFixture {
 protected:
  // zikkou shares the fixture's pt, so it is filled in only after set_up() has run.
  Staging() {
    set_up();
    zikkou = std::make_shared<battele_print_logzikkou_bunki>();
    zikkou->pt = pt;
  }
  // sub::kasoku is global and one test raises it to 10; putting it back to 1 here, even after a
  // failed assertion, keeps the fast-forward out of the tests that follow.
  ~Staging() override { sub::kasoku = 1; }

  // No frame runs in here, so a command has to finish without suspending. Whatever takes time is
  // left as an entry in zikkou->wait_data_list, which the caller checks after running frames
  // itself.
  void play(const std::string& title, std::initializer_list<field> fields) {
    platform::Task<void> run = pt->ensyutu_syori(zikkou, cls::battele::ensyutu_data(command(title, fields)));
    EXPECT_TRUE(run.done()) << title;
  }
  static Vec2 at(const std::string& name, int pivot) {
    const platform::Vec3 p = pic::get.zahyou(name, pivot, 0, 0, 0, 1);
    return {p.x, p.y};
  }
  Vec2 feet(int p) { return at(pics(p).chara_pic_name, 7); }
  static std::string text_of(const std::string& name) {
    const picture::pic_cach* e = picture::pic_cach_list.find(name);
    const auto* t = e ? platform::scene().get<platform::UiText>(e->pic_obj_childe) : nullptr;
    return t ? t->text : "<none>";
  }
  static bool exists(const std::string& name) { return picture::pic_cach_list.contains(name); }
  std::string K(const std::string& suffix) const { return pt->pic_name_kiso + suffix; }

  std::shared_ptr<battele_print_logzikkou_bunki> zikkou;
};

//---------------------------------------------------------------------------------------------
// Character operations
//---------------------------------------------------------------------------------------------

TEST_F(Staging, MutualApproachSharesTheGapsAndStopsWhenThereIsNone) {
  // Side 0 stands at x 200, side 1 at -200; standing widths 100 each, so the gap is 200.
  struct approach_case {
    // The mover's share of the gap. With 0.5 both cover 100 of the 200; with 1 the mover goes the
    // whole way from 200 to 0 and the target stays at -200.
    float wariai;
    float target_shift;  // the target moved first by this much in x
    float want_mover, want_target;
  };
  // In the overlapping case the target stands at -200 + 350 = 150, only 50 from the mover where
  // 200 is needed. The gap is then -150, and each side gives way by 75, to 275 and 75.
  for (const approach_case& k : {approach_case{0.5f, 0, 100, -100},
                                 approach_case{1, 0, 0, -200},
                                 approach_case{0.5f, 350, 275, 75},   // overlapping: apart
                                 approach_case{0.5f, 200, 200, 0}}) {  // no gap: nothing
    SCOPED_TRACE(k.target_shift);
    // Fixed widths keep the expected numbers independent of the size of the fighters' pictures.
    pics(0).menomae_tatiiti_size.x = pics(1).menomae_tatiiti_size.x = 100;
    const Vec2 a0 = feet(0), b0 = feet(1);
    // The direct call moves in plain screen x and at once, as its seconds are 0. It does not
    // mirror x for side 1, unlike the played command tested further down.
    pt->zikkou_sub.chara_idou_soutai(1, k.target_shift, 0, 0, 0, "");
    pt->pt_sub.hanten_syori(0, 1);  // an approach would turn it back toward the target
    const auto handle = pt->zikkou_sub.chara_idou_OTAgai_sekkin(0, 1, 0, 0, "", k.wariai);
    EXPECT_NEAR(feet(0).x, k.want_mover, 0.01f);
    EXPECT_NEAR(feet(1).x, k.want_target, 0.01f);
    EXPECT_EQ(handle.has_value(), k.target_shift != 200);  // wariai 1: the target's 0 move too
    // The flag was set to 1 above, so a 0 here proves that the approach turned the mover; with no
    // gap the call leaves even the facing alone.
    EXPECT_EQ(pics(0).now_hanten_flag, k.target_shift == 200 ? 1 : 0);
    // Back to the start for the next case.
    pt->zikkou_sub.chara_idou_soutai(0, a0.x - feet(0).x, 0, 0, 0, "");
    pt->zikkou_sub.chara_idou_soutai(1, b0.x - feet(1).x, 0, 0, 0, "");
    pt->pt_sub.hanten_syori(0, 0);
  }
}

// The expected heights fit a quarter of |x|, plus the whole of |y|, plus 400 for "大": 100 / 4 +
// 400 = 425, and 40 / 4 + 30 = 40. Any other non-empty word gives the plain arc, and an empty one
// leaves the flag and the height at 0.
TEST_F(Staging, TheJumpRaisesTheArcByAQuarterOfXPlusY) {
  struct jump_case {
    float x, y;
    const char* jump;
    int flag;
    float tyukan_y;
  };
  for (const jump_case& k : {jump_case{100, 0, "大", 1, 425}, jump_case{100, 0, "跳", 1, 25},
                             jump_case{100, 0, "", 0, 0}, jump_case{-40, -30, "x", 1, 40}}) {
    pic::set request;
    request.x = k.x;
    request.y = k.y;
    battele_print_logzikkou_sub::jump_set(request, k.jump);
    EXPECT_EQ(request.TYUKAN_FLAG, k.flag) << k.jump;
    EXPECT_FLOAT_EQ(request.TYUKAN_y, k.tyukan_y) << k.jump;
    EXPECT_FLOAT_EQ(request.TYUKAN_x, 0);
  }
}

TEST_F(Staging, QueuedDamageTextsShowInOrderAtLeastAFractionOfASecondApart) {
  pt->zikkou_sub.chara_msg_damegi_touroku(0, "", "");  // an empty text is not queued
  EXPECT_TRUE(pics(0).one_step_pic.damegi_msg_list.empty());
  for (const char* text : {"11", "22", "33"}) pt->zikkou_sub.chara_msg_damegi_touroku(0, text, "");
  std::vector<int> shown;
  // Looks for just one new name per frame, numbered one past those already seen, so the texts must
  // appear in queue order. The limit of 40 frames ends the loop if a text never comes.
  for (int f = 0; f < 40 && shown.size() < 3; ++f) {
    frames(1);
    const std::string name = K("キャラ_文字_" + std::to_string(shown.size() + 1));
    if (exists(name)) {
      EXPECT_EQ(text_of(name), std::vector<std::string>({"11", "22", "33"})[shown.size()]);
      shown.push_back(f);
    }
  }
  ASSERT_EQ(shown.size(), 3u);
  // Frame numbers are turned into seconds with dt(), because the spacing is a rule about time and
  // not about a number of frames.
  for (std::size_t i = 1; i < 3; ++i)
    EXPECT_GE(static_cast<float>(shown[i] - shown[i - 1]) * dt(), 0.15f);
  EXPECT_TRUE(pics(0).one_step_pic.damegi_msg_list.empty());
}

TEST_F(Staging, TheHundredthDamageTextAndLaterShareOneName) {
  // Starting at 99, the first text raises the counter to 100 and takes that name. The second finds
  // the counter at its ceiling and replaces the first under the same name.
  pt->zikkou_sub.print_mozi_roop = 99;
  pt->zikkou_sub.chara_msg_damegi(1, "5", "");
  pt->zikkou_sub.chara_msg_damegi(1, "6", "");
  EXPECT_EQ(pt->zikkou_sub.print_mozi_roop, 100);
  EXPECT_EQ(text_of(K("キャラ_文字_100")), "6");
  EXPECT_FALSE(exists(K("キャラ_文字_101")));
}

TEST_F(Staging, AStatusTextStandsAboveALivingOneAndReusesAFreedIndex) {
  const std::string base = pics(1).pic_kihon.chara.pic_name_kihon + "_状態_";
  pt->zikkou_sub.chara_msg_zyoutai(1, "一", "", 0.2f);
  pt->zikkou_sub.chara_msg_zyoutai(1, "二", "", 5);
  EXPECT_NEAR(at(base + "1", -1).y - at(base + "0", -1).y, 50, 0.01f);
  frames(15);  // the first is gone after 0.21 s
  EXPECT_FALSE(exists(base + "0"));
  // Index 1 is still in use and 0 has been freed, so the third text must take 0 rather than go on
  // to 2.
  pt->zikkou_sub.chara_msg_zyoutai(1, "三", "", 5);
  EXPECT_EQ(text_of(base + "0"), "三");
}

TEST_F(Staging, OneLoopPerPositionAndNoLoopOrHitFlashAfterEnd) {
  EXPECT_EQ(pt->zikkou_sub.chara_msg_col_count(), 2);
  pt->pt_kiso.chara_kiso(0);  // set up again: still one loop for the position
  EXPECT_EQ(pt->zikkou_sub.chara_msg_col_count(), 2);
  pt->zikkou_sub.hitto_gamen_effect(0, {255, 0, 0, 1}, 9, 9);
  const std::string flash = K("ヒットエフェクト");
  ASSERT_TRUE(exists(flash));
  // The flash covers the screen centre whatever position, seconds and delay are given.
  EXPECT_NEAR(at(flash, 0).x, 640, 0.01f);
  EXPECT_NEAR(at(flash, 0).y, 360, 0.01f);
  pt->END();
  EXPECT_EQ(pt->zikkou_sub.chara_msg_col_count(), 0);
  EXPECT_FALSE(exists(flash));
  // Pushed straight into the list, past the registering call, so that only a surviving loop could
  // turn it into a picture.
  pics(0).one_step_pic.damegi_msg_list.push_back({"7", ""});
  frames(3);
  EXPECT_FALSE(exists(K("キャラ_文字_1")));
}

TEST_F(Staging, BothCombatantsComeBackAScreenWidthWhenTheirFeetCentreIsBeyondIt) {
  // The feet centre starts at 0 (side 0 at 200, side 1 at -200).
  for (const auto& [centre, back] : {std::pair{1300.0f, 1280.0f}, std::pair{1280.0f, 0.0f},
                                     std::pair{-1300.0f, -1280.0f}}) {
    SCOPED_TRACE(centre);
    const Vec2 a0 = feet(0), b0 = feet(1);
    for (int p : {0, 1}) pt->zikkou_sub.chara_idou_soutai(p, centre, 0, 0, 0, "");
    platform::Task<void> run = bt->bt_syori->idou_modosu();
    // Unlike a played command, this task may need a few frames before it is done.
    frames(3);
    ASSERT_TRUE(run.done());
    EXPECT_NEAR(feet(0).x, a0.x + centre - back, 0.01f);
    EXPECT_NEAR(feet(1).x, b0.x + centre - back, 0.01f);
    EXPECT_EQ(pt->camera_data.c_set->tuidui_off, 0);
    // Undoes what is left of the shift, centre - back, so that the next case starts with the feet
    // centre at 0 again.
    for (int p : {0, 1}) pt->zikkou_sub.chara_idou_soutai(p, back - centre, 0, 0, 0, "");
  }
}

//---------------------------------------------------------------------------------------------
// Playback
//---------------------------------------------------------------------------------------------

TEST_F(Staging, ARelativeMoveIsMirroredAndWaitedForOnTheFirstPictureById) {
  const float x0 = feet(1).x;  // side 1 is mirrored
  play("キャラ移動_相対", {{"位置", "1"}, {"X", "100"}, {"秒", "0.2"}});
  ASSERT_EQ(zikkou->wait_data_list.size(), 1u);
  const auto& entry = *zikkou->wait_data_list[0];
  EXPECT_EQ(entry.type, 2);
  EXPECT_EQ(entry.idou_data_pic_name, pics(1).pic_chara_list.front());
  EXPECT_EQ(entry.idou_data_iD_name, picture::iD_name_get(pics(1).pic_chara_list.front()));
  // The check is made before any frame has run, so the 0.2 second move must still count as
  // unfinished; the ten frames below are enough to complete it.
  EXPECT_FALSE(zikkou->chk_wait_data(zikkou->wait_data_list, 0));
  frames(10);
  EXPECT_TRUE(zikkou->chk_wait_data(zikkou->wait_data_list, 0));
  EXPECT_NEAR(feet(1).x, x0 - 100, 0.01f);
  play("キャラ移動_相対", {{"位置", "1"}});  // nothing moves, nothing to wait for
  EXPECT_EQ(zikkou->wait_data_list.size(), 1u);
}

TEST_F(Staging, TheStandingPlaceBesideTheTargetFollowsTheResult) {
  // The distance between the two standing places is the sum of both widths, so the fighters stand
  // side by side without overlapping.
  const float W = pics(0).menomae_tatiiti_size.x + pics(1).menomae_tatiiti_size.x;
  struct place_case {
    const char* r;
    int target_flip;
    // 1 puts the mover to the right of the target, -1 to the left.
    float side;
  };
  // Result "1" follows the target's flip (1 gives right, 0 gives left) and "2" is its exact
  // opposite. With the target flipped, a missing result acts like "1" and "-1" like "2".
  for (const place_case& k : {place_case{"", 1, 1}, place_case{"-1", 1, -1}, place_case{"1", 1, 1},
                              place_case{"1", 0, -1}, place_case{"2", 1, -1},
                              place_case{"2", 0, 1}}) {
    SCOPED_TRACE(std::string(k.r) + " " + std::to_string(k.target_flip));
    pt->pt_sub.hanten_syori(1, k.target_flip);
    const Vec2 before = at(pics(0).asimoto_pic_name, 0);
    const Vec2 target = at(pics(1).asimoto_pic_name, 0);
    // Both lists are named variables because the array behind an initializer_list lives only as
    // long as the list it was made for; the conditional below then just picks one. An empty k.r
    // leaves the field out altogether instead of sending it empty.
    std::initializer_list<field> with_r = {{"位置", "0"}, {"対象位置", "1"}, {"結果", k.r}};
    std::initializer_list<field> without_r = {{"位置", "0"}, {"対象位置", "1"}};
    play("キャラ移動_対象", *k.r ? with_r : without_r);
    const Vec2 after = at(pics(0).asimoto_pic_name, 0);
    EXPECT_NEAR(after.x, target.x + k.side * W, 0.01f);
    EXPECT_NEAR(after.y, target.y, 0.01f);
    pt->zikkou_sub.chara_idou_soutai(0, before.x - after.x, before.y - after.y, 0, 0, "");
  }
}

TEST_F(Staging, TheFacingTable) {
  // Position 0 stands right of position 1.
  struct flip_case {
    const char* type;
    const char* target;  // "" absent
    int start, want;
  };
  // Flag 1 faces right and 0 left. Position 0 stands to the right, so facing the target gives 0
  // and turning away gives 1. A target that is absent or not a number leaves the flag as it was,
  // and an empty type toggles it.
  for (const flip_case& k :
       {flip_case{"右", "", 0, 1}, flip_case{"左", "", 1, 0}, flip_case{"初期", "", 1, 0},
        flip_case{"対象向き", "", 1, 1}, flip_case{"対象向き", "1", 1, 0},
        flip_case{"対象反対", "1", 0, 1}, flip_case{"対象反対", "x", 0, 0},
        flip_case{"", "", 0, 1}, flip_case{"", "", 1, 0}}) {
    SCOPED_TRACE(std::string(k.type) + "/" + k.target + "/" + std::to_string(k.start));
    pt->pt_sub.hanten_syori(0, k.start);
    std::initializer_list<field> with_target = {{"位置", "0"}, {"タイプ", k.type}, {"対象位置", k.target}};
    std::initializer_list<field> without_target = {{"位置", "0"}, {"タイプ", k.type}};
    play("キャラ反転", *k.target ? with_target : without_target);
    EXPECT_EQ(pics(0).now_hanten_flag, k.want);
  }
}

TEST_F(Staging, FloatingTextsShowWordsNumbersOrTheGap) {
  struct text_case {
    const char* bun;
    std::string damage, state;
  };
  const std::string gap = "_戦闘文字DBチェック";
  // A number is shown as it is and a known word through mzb::text, while an unknown word gets the
  // suffix. Zero is where the two kinds differ: it is a valid damage but counts as a gap in a
  // status text.
  for (const text_case& k : {text_case{"120", "120", "120"}, text_case{"0", "0", "0" + gap},
                             text_case{"勝利", mzb::text("勝利"), mzb::text("勝利")},
                             text_case{"未知の語", "未知の語" + gap, "未知の語" + gap},
                             text_case{"-3", "-3", "-3"}}) {
    SCOPED_TRACE(k.bun);
    play("文章_キャラ_ダメージ", {{"位置", "0"}, {"文", k.bun}});
    ASSERT_FALSE(pics(0).one_step_pic.damegi_msg_list.empty());
    EXPECT_EQ(pics(0).one_step_pic.damegi_msg_list.back().print_str, k.damage);
    play("文章_キャラ_状態", {{"位置", "1"}, {"文", k.bun}, {"秒", "0.1"}});
    EXPECT_EQ(text_of(pics(1).pic_kihon.chara.pic_name_kihon + "_状態_0"), k.state);
    // The next case reads index 0 again, which is free only once this text has expired.
    frames(5);  // the status text is gone again
  }
}

TEST_F(Staging, AStatusCellCarriesItsColourAndTheLevelInRedOrBlue) {
  const std::string name = db::data("状態異常", "攻撃", "表示名");
  const platform::Color own = str::color(db::data("状態異常", "攻撃", "カラー"));
  struct level_case {
    const char* level;
    std::string tail;
  };
  // A positive level gains a plus sign and turns red, a negative one keeps its own sign and turns
  // blue, and an empty one adds nothing after the name.
  for (const level_case& k : {level_case{"3", str::font_color("+3", 255, 0, 0)},
                              level_case{"-1", str::font_color("-1", 0, 145, 255)},
                              level_case{"", ""}}) {
    play("文章DB_キャラ_状態",
         {{"位置", "1"}, {"DB", "状態異常"}, {"文", "攻撃"}, {"予備表示", k.level}, {"秒", "0.1"}});
    EXPECT_EQ(text_of(pics(1).pic_kihon.chara.pic_name_kihon + "_状態_0"),
              str::font_color(name, own) + k.tail);
    frames(5);
  }
}

TEST_F(Staging, BadCommandsDoNothingWithALine) {
  const std::size_t lines = d::d_data_list.size();
  play("どこにもない題", {{"位置", "0"}});
  play("キャラ移動_相対", {{"位置", "9"}, {"X", "100"}});
  play("キャラ反転", {{"位置", "-1"}});
  play("モーションのデータ上書き", {{"位置", "0"}, {"名前", "ない行"}});
  EXPECT_TRUE(zikkou->wait_data_list.empty());
  // At least one line for each of the four commands; a single bad command may write more than one.
  EXPECT_GE(d::d_data_list.size(), lines + 4);
  EXPECT_GE(lines_containing("演出の題が分からない：どこにもない題"), 1u);
  EXPECT_GE(lines_containing("戦闘位置が戦闘者リストにない：9"), 1u);
}

TEST_F(Staging, MotionsAreRegisteredAndAnUnknownOneFinishesAtOnce) {
  play("モーション", {{"位置", "0"}, {"名前", "戦闘_攻撃"}});
  play("表情", {{"位置", "0"}, {"名前", "ダウン"}});
  ASSERT_EQ(zikkou->wait_data_list.size(), 2u);
  EXPECT_EQ(zikkou->wait_data_list[0]->type, 5);
  play("モーション", {{"位置", "1"}, {"名前", "ないモーション"}});
  ASSERT_EQ(zikkou->wait_data_list.size(), 3u);
  // The unknown motion is checked in a list of its own, so that the motions still registered
  // before it cannot affect the answer.
  std::vector<battele_print_logzikkou_bunki::wait_entry> unknown = {zikkou->wait_data_list[2]};
  EXPECT_TRUE(zikkou->chk_wait_data(unknown, 0));
}

TEST_F(Staging, AStagedHitShowsTheFlashTheFloatingTextAndTheCaptions) {
  camera_sub::camera_tuidui(pt->camera_data.c_set);
  frames(5);  // the camera frames both combatants
  pt->pt_sub.hidarisita_del();
  pt->pt_sub.turun_print(3);
  pt->kyori_print(0);
  pt->step_print(2, 0);
  play("モーション", {{"位置", "0"}, {"名前", "戦闘_攻撃"}});
  play("表情", {{"位置", "1"}, {"名前", "ダウン"}});
  play("ヒット画面エフェクト", {{"位置", "1"}, {"カラー", "255_40_40"}});
  play("文章_キャラ_ダメージ", {{"位置", "1"}, {"文", "12"}, {"カラー", "255_230_0"}});
  // The damage text is only queued by its command, so frames must pass before its loop puts it on
  // the screen.
  frames(8);
  platform::Bitmap image = shot();
  const std::vector<std::uint8_t> png = platform::encode_png(image);
  // The picture is written out for looking at; no assertion depends on the file.
  std::ofstream(::testing::TempDir() + "battle_hit.png", std::ios::binary)
      .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
  auto px = [&](float x, float y) {
    const std::uint8_t* p = image.at(static_cast<int>(x), static_cast<int>(y));  // rows from the bottom
    return std::array<int, 3>{p[0], p[1], p[2]};
  };
  // The red flash over the screen's edge; the yellow text over the struck combatant.
  const auto edge = px(20, 360);
  EXPECT_GT(edge[0], edge[1] + 40);
  ASSERT_TRUE(exists(K("キャラ_文字_1")));
  const Vec2 text = at(K("キャラ_文字_1"), 0);
  bool yellow = false;
  // Searches a patch around the text's centre, since the centre itself may fall between the
  // strokes of the digits.
  for (int dx = -16; dx <= 16 && !yellow; ++dx) {
    for (int dy = -12; dy <= 12 && !yellow; dy += 2) {
      const auto c = px(text.x + static_cast<float>(dx), text.y + static_cast<float>(dy));
      yellow = c[0] > 150 && c[1] > 120 && c[2] < 100;  // the flash has little green
    }
  }
  EXPECT_TRUE(yellow) << text.x << ", " << text.y;
}

//---------------------------------------------------------------------------------------------
// Captions
//---------------------------------------------------------------------------------------------

TEST_F(Staging, TheTurnIsPaddedToTheWidthOfTwoDigits) {
  pt->pt_sub.hidarisita_del();
  for (const auto& [turn, shown] :
       {std::pair{5, std::string(" 5")}, std::pair{12, std::string("12")},
        std::pair{123, std::string("123")}}) {
    pt->pt_sub.turun_print(turn);
    EXPECT_EQ(text_of(K("サブ表記ターン_文字")), mzb::text("戦闘中ターン表記") + shown);
  }
  pt->kyori_print(1);
  EXPECT_EQ(text_of(K("サブ表記距離_文字")), mzb::text("距離") + mzb::text("距離_遠"));
  pt->kyori_print(3);
  EXPECT_EQ(text_of(K("サブ表記距離_文字")), mzb::text("距離") + mzb::text("距離_近"));
  pt->step_print(2, 0);
  EXPECT_EQ(text_of(K("サブ表記ステップ_文字_数値")), "2");
  // The frame and the four lines.
  EXPECT_EQ(pt->pic_name_list_dic.find("サブ表記")->size(), 5u);
}

TEST_F(Staging, AdvantageCaptionsReplaceEachOtherAndEndTogether) {
  pt->adbantege_text_print(1, 0.2f, 0);
  // The second call reuses the first caption's picture name, so the text changes while the list
  // below still holds one entry.
  pt->adbantege_text_print(0, 0.2f, 1);
  const std::string caption = K("_アドバンテージ");
  EXPECT_EQ(text_of(caption), mzb::text("アドバンテージ_近接"));
  EXPECT_LT(at(caption, 5).x, 259);  // side 1's caption stands left, sliding in
  frames(10);
  EXPECT_NEAR(at(caption, 5).x, 260, 0.5f);
  EXPECT_EQ(pt->pic_name_list_dic.find("アドバンテージ")->size(), 1u);
  pt->adbantege_break_print(0, 0.2f, 1);
  EXPECT_EQ(text_of(K("_アドバンテージｂレイク")), mzb::text("アドバンテージ_ブレイク"));
  EXPECT_EQ(pt->pic_name_list_dic.find("アドバンテージ")->size(), 2u);
  pt->adbantege_print_end(0.2f);
  // The list is emptied at once, whereas the pictures need the 0.2 seconds to go, so their absence
  // is checked only after more frames.
  EXPECT_TRUE(pt->pic_name_list_dic.find("アドバンテージ")->empty());
  frames(10);
  EXPECT_FALSE(exists(caption));
  EXPECT_FALSE(exists(K("_アドバンテージｂレイク")));
}

TEST_F(Staging, TheResultTextIsDefeatOnlyForWinnerOne) {
  sub::kasoku = 10;  // fast-forward: no key is awaited
  for (const auto& [winner, title] :
       {std::pair{0, "勝利"}, std::pair{-1, "勝利"}, std::pair{1, "敗北"}}) {
    platform::Task<void> run = pt->pt_sub.battele_END_print(winner);
    // The frame limit makes a result screen that never finishes fail the assertion below instead
    // of hanging the test.
    for (int f = 0; f < 200 && !run.done(); ++f) frames(1);
    ASSERT_TRUE(run.done());
    EXPECT_EQ(text_of(K("バトル終了")), mzb::text(title)) << winner;
  }
}

TEST_F(Staging, FlippingTwiceReturnsToTheFirstFacing) {
  for (int p : {0, 1}) {
    const int first = pics(p).now_hanten_flag;
    // Here -1 asks for the opposite of the current facing, where 0 and 1 elsewhere set the flag
    // outright.
    pt->pt_sub.hanten_syori(p, -1);
    EXPECT_NE(pics(p).now_hanten_flag, first);
    pt->pt_sub.hanten_syori(p, -1);
    EXPECT_EQ(pics(p).now_hanten_flag, first);
  }
}

}  // namespace
}  // namespace grotto
