// Animation sets: the reader of a set's text (options and step keys, a table of cases), and sets
// played on the battle screen of 剣士 (position 0, right, facing left) against 魔族 (position 1,
// left, mirrored, facing right) with an executor that records what it is asked to wait for:
// moves to a sub-point both ways, a temporary move against a right-facing opponent, a step of no
// time, the overall delay, the depth limit of child sets, the automatic deletion,
// "＆セット使わない", a scheduled time without a sheet, the still frame, a class-motion image, a
// name the animation table lacks, and the demo's sets on screen.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "battle/rules/battele_print_logzikkou_bunki.hpp"
#include "battle/view/battele_print_anime.hpp"
#include "battle/view/battele_print_anime_text.hpp"
#include "battle/view/battele_print_const.hpp"
#include "core/uni_col.hpp"
#include "picture/camera_sub.hpp"
#include "picture/pic_move.hpp"
#include "platform/render/texture.hpp"
#include "platform/runtime/log.hpp"
#include "view_fixture.hpp"

namespace grotto {
namespace {

namespace text = battele_print_anime_text;
using platform::Vec2;

TEST(AnimeSetText, OptionsOfTheWholeSet) {
  struct Case {
    std::string content;
    text::layer_item layer;
    int kasan;
  };
  const Case cases[] = {
      {"＆レイヤー＿奥＆レイヤー＿手前", text::layer_item::temae, 0},
      {"＆レイヤー＿手前＆レイヤー＿奥", text::layer_item::oku, 0},
      // The last occurrence counts: 奥 stands last although 手前 came first and last.
      {"＆レイヤー＿奥＆レイヤー＿手前＆レイヤー＿奥", text::layer_item::oku, 0},
      {"＆レイヤー＿相手前＆レイヤー＿加算-3＆レイヤー＿加算5", text::layer_item::aite_mae, -3},
      {"＆レイヤー＿加算7", text::layer_item::none, 7},
      {"移動＿秒1", text::layer_item::none, 0},
  };
  for (const Case& c : cases) {
    text::option_data o = text::read(c.content).option;
    EXPECT_EQ(o.layer_no, c.layer) << c.content;
    EXPECT_EQ(o.layer_kasan, c.kasan) << c.content;
  }

  text::option_data o =
      text::read(
          "移動＿秒1＆ピクチャ名固定＿甲＆ピクチャ名固定＿乙＆SE名＿声＆全体ディレイ"
          "＿0.5＆アニメしない＿9＿9＆ピボット＿7＆削除しない")
          .option;
  EXPECT_EQ(o.pic_name_kotei, "乙");
  EXPECT_EQ(o.se_name, "声");
  EXPECT_FLOAT_EQ(o.zentai_dhiley, 0.5f);
  EXPECT_TRUE(o.anime_sinai);
  EXPECT_EQ(o.anime_sinai_x, 9);
  EXPECT_EQ(o.anime_sinai_y, 9);
  EXPECT_EQ(o.pivot, 7);
  EXPECT_TRUE(o.sakujo_sinai);
  EXPECT_FALSE(o.matanai);
  EXPECT_FALSE(o.layer);
  // A non-number reads 0.
  EXPECT_FLOAT_EQ(text::read("＆全体ディレイ＿すぐ").option.zentai_dhiley, 0);
}

TEST(AnimeSetText, StepKeys) {
  text::set_text t = text::read(
      "＆＆移動＿対象前＿X10＿Yランダム-20_30＿秒0.3＿ディレイ0.1＿一時＿待たない＆"
      "回転＿ｒ45＿向き補正＠対象＿向き補正＠自分奥＿予定時間＆"
      "サイズ＿150＿120＿全予定時間2＆カラー＿255＿10＿20＆透明度＿128＆"
      "ラジアル＿タイプ3＿始点2＿角度0～360＿表示＿時計＿秒0.5\n移動＿X放物線＿放物線X5Y-40");
  ASSERT_EQ(t.steps.size(), 7u);
  const text::step_data& m = t.steps[0];
  EXPECT_EQ(m.kind, text::step_kind::idou);
  EXPECT_EQ(m.kiten, 2);
  EXPECT_EQ(m.taisyou_sub, text::sub_point::mae);
  EXPECT_FLOAT_EQ(m.x.value, 10);
  EXPECT_TRUE(m.y.random);
  EXPECT_FLOAT_EQ(m.y.value, -20);
  EXPECT_FLOAT_EQ(m.y.b, 30);
  EXPECT_FLOAT_EQ(m.sec, 0.3f);
  EXPECT_FLOAT_EQ(m.delay, 0.1f);
  EXPECT_TRUE(m.itizi && m.matanai);
  const text::step_data& r = t.steps[1];
  EXPECT_FLOAT_EQ(r.r, 45);
  EXPECT_EQ(r.muki_hosei_key, 3);  // the last key present in the fixed order
  EXPECT_EQ(r.zikan_type, 1);
  EXPECT_FLOAT_EQ(r.zikan_k, 1);  // an empty value counts once
  EXPECT_EQ(t.steps[2].zikan_type, 2);
  EXPECT_FLOAT_EQ(t.steps[2].zikan_k, 2);
  EXPECT_FLOAT_EQ(t.steps[2].size_x, 150);
  EXPECT_FLOAT_EQ(t.steps[2].size_y, 120);
  EXPECT_FLOAT_EQ(t.steps[3].col_g, 10);
  EXPECT_FLOAT_EQ(t.steps[3].col_b, 20);
  EXPECT_FLOAT_EQ(t.steps[4].A, 128);
  const text::step_data& w = t.steps[5];
  EXPECT_EQ(w.radial_type, 3);
  EXPECT_EQ(w.radial_siten, 2);
  EXPECT_FLOAT_EQ(w.radial_goal, 360);
  EXPECT_TRUE(w.radial_hyouzi && w.radial_tokei);
  // A line break separates items as "＆" does.
  const text::step_data& arc = t.steps[6];
  EXPECT_TRUE(arc.houbutusen);
  EXPECT_FLOAT_EQ(arc.tyukan_x, 5);
  EXPECT_FLOAT_EQ(arc.tyukan_y, -40);
  EXPECT_FLOAT_EQ(arc.x.value, 0);  // "X放物線" is no number
}

class AnimeSet : public testing::ViewFixture {
 protected:
  AnimeSet() {
    set_up();
    zk = std::make_shared<battele_print_logzikkou_bunki>();
    zk->pt = pt;
  }
  ~AnimeSet() override { platform::log().clear_flow_failed(); }

  static void add_set(const std::string& name, const std::string& anime, const std::string& naiyou,
                      std::vector<std::string> calls = {}) {
    cls_db::anime_SET s;
    s.anime_name = anime;
    s.naiyou_str = naiyou;
    if (!calls.empty()) {
      s.hukusu_yobidasi.emplace();
      for (const std::string& c : calls) {
        cls_db::anime_SET::yobidasi_data d;
        auto at = c.find("＆");
        d.yobidasi_DB_name = c.substr(0, at);
        if (at != std::string::npos) d.gaibu_hosei_STR = c.substr(at);
        s.hukusu_yobidasi->push_back(d);
      }
    }
    db::DB_anime_SET[name] = s;
  }

  std::shared_ptr<battele_print_anime> play(const std::string& name, int own, int other,
                                            const std::string& yobi = "", int depth = 0) {
    auto a = std::make_shared<battele_print_anime>();
    a->pt = pt;
    a->rooping = depth;
    a->gaibu_tuika_syori_str = yobi;
    cls::battele::ensyutu_data rec("＃アニメ＄＆＄名前＄" + name + "＆＄自分位置＄" +
                                   std::to_string(own) + "＆＄相手位置＄" + std::to_string(other) +
                                   "＆＄予備＄" + yobi);
    uni_col::main(a->main(name, rec, zk));
    return a;
  }

  Vec2 centre(const std::string& name) {
    platform::Vec3 p = pic::get.zahyou(name, 0, 0, 0, 0, 1);
    return {p.x, p.y};
  }
  int waits_of_type(int type) {
    int n = 0;
    for (const auto& w : zk->wait_data_list) n += w->type == type;
    return n;
  }

  std::shared_ptr<battele_print_logzikkou_bunki> zk;
};

TEST_F(AnimeSet, AMoveToTheFrontPointFollowsTheActingCombatantsFacing) {
  add_set("前へ", "デモ_ループ", "移動＿自分前＿X0＿Y0＿秒0.3");
  for (int own : {0, 1}) {
    auto a = play("前へ", own, 1 - own);
    ASSERT_TRUE(pic::chk(a->pic_name));
    // The sheet's run and the move are waited for.
    EXPECT_EQ(a->pic_syori_data_list.size(), 1u);
    rt.run_frames(10);
    const auto& cp = pics(own);
    const float facing = cp.now_hanten_flag == 1 ? -1.f : 1.f;
    Vec2 want = centre(cp.chara_pic_name);
    want.x -= cp.menomae_effect_size.x * facing;
    EXPECT_NEAR(centre(a->pic_name).x, want.x, 0.5f) << own;
    EXPECT_NEAR(centre(a->pic_name).y, want.y, 0.5f) << own;
    EXPECT_EQ(a->hanten_flag, own == 1 ? 1 : 0);
    EXPECT_EQ(data(a->pic_name).hanten, own == 1 ? 1 : 0);
  }
  EXPECT_EQ(waits_of_type(3), 2);
  EXPECT_EQ(waits_of_type(2), 2);
}

TEST_F(AnimeSet, ATemporaryMoveAgainstARightFacingOpponentIsMirroredInX) {
  add_set("一時", "デモ_ループ", "移動＿一時＿X50＿秒0.2");
  auto a = play("一時", 0, 1);
  rt.run_frames(8);
  EXPECT_NEAR(data(a->pic_name).x_itchizi[2], -50, 0.01f);
  EXPECT_EQ(data(a->pic_name).y_itchizi[2], 0);
  EXPECT_EQ(waits_of_type(2), 1);
  // With a base point a value not given still keeps its coordinate.
  add_set("一時基点", "デモ_ループ", "移動＿対象＿一時＿X50＿秒0.2");
  auto b = play("一時基点", 0, 1);
  rt.run_frames(8);
  EXPECT_NEAR(data(b->pic_name).x_itchizi[2], centre(pics(1).chara_pic_name).x - 50, 0.01f);
  EXPECT_EQ(data(b->pic_name).y_itchizi[2], 0);
}

TEST_F(AnimeSet, AStepOfNoTimeHappensAtOnceAndIsNotWaitedFor) {
  add_set("即", "デモ_ループ", "透明度＿128＆移動＿X5＿秒0.2＿待たない");
  auto a = play("即", 0, 1);
  EXPECT_TRUE(a->pic_syori_data_list.empty());
  EXPECT_EQ(waits_of_type(2), 0);
  EXPECT_EQ(waits_of_type(3), 1);  // only the sheet's run
  EXPECT_NEAR(data(a->pic_name).color255_a, 128, 0.01f);
}

TEST_F(AnimeSet, TheOverallDelayHidesThePictureAndShiftsEveryStep) {
  add_set("遅", "デモ_ループ", "移動＿X100＿Y5000＿秒0.3＆透明度＿100");
  auto a = play("遅", 0, 1, "全体ディレイ＿0.5");
  // The alpha step of no time now waits 0.5 s, so both steps are waited for.
  EXPECT_EQ(a->pic_syori_data_list.size(), 2u);
  EXPECT_FLOAT_EQ(data(a->pic_name).color255_a_itchizi[2], -500);
  rt.run_frames(12);  // 0.4 s
  EXPECT_NEAR(centre(a->pic_name).x, 0, 0.5f);
  EXPECT_FLOAT_EQ(data(a->pic_name).color255_a_itchizi[2], -500);
  rt.run_frames(16);  // 0.93 s
  EXPECT_NEAR(centre(a->pic_name).x, 100, 0.5f);
  EXPECT_FLOAT_EQ(data(a->pic_name).color255_a_itchizi[2], 0);
  EXPECT_NEAR(data(a->pic_name).color255_a, 100, 0.01f);
}

TEST_F(AnimeSet, ChildSetsStopAtDepthTen) {
  add_set("輪", "デモ_ループ", "", {"輪＆削除しない", "輪", "輪"});
  auto a = play("輪", 0, 1, "", 9);
  ASSERT_TRUE(a->yobidasi_list);
  ASSERT_EQ(a->yobidasi_list->size(), 3u);
  for (const auto& child : *a->yobidasi_list) {
    EXPECT_EQ(child->rooping, 10);
    EXPECT_FALSE(child->yobidasi_list);
  }
  // The line's options follow the record's spare field.
  EXPECT_EQ((*a->yobidasi_list)[0]->gaibu_tuika_syori_str, "＆＆削除しない＆");
  std::vector<std::string> names;
  a->get_pic_name_yobidasi_list(names);
  EXPECT_EQ(names.size(), 4u);
  EXPECT_EQ(names[0], a->pic_name);

  // From the executor, one line a level: eleven sets, every picture name distinct.
  add_set("鎖", "デモ_ループ", "", {"鎖"});
  auto b = play("鎖", 0, 1);
  names.clear();
  b->get_pic_name_yobidasi_list(names);
  EXPECT_EQ(names.size(), 11u);
  std::sort(names.begin(), names.end());
  EXPECT_EQ(std::unique(names.begin(), names.end()), names.end());
}

TEST_F(AnimeSet, ThePictureGoesOneFrameAfterItsAnimationEnds) {
  add_set("一回", "デモ_ヒット", "");
  add_set("残す", "デモ_ヒット", "＆削除しない");
  auto a = play("一回", 0, 1);
  auto kept = play("残す", 0, 1);
  ASSERT_TRUE(a->move_data);
  int frames = 0;
  while (pic_move::chk_syori_move(a->pic_name, a->move_data, 0, 1000).kekka && frames < 300) {
    rt.run_frames(1);
    ++frames;
  }
  ASSERT_LT(frames, 300);
  EXPECT_TRUE(pic::chk(a->pic_name));  // found ended this frame, deleted a frame later
  rt.run_frames(1);
  EXPECT_TRUE(pic::chk(a->pic_name));
  rt.run_frames(1);
  EXPECT_FALSE(pic::chk(a->pic_name));
  rt.run_frames(30);
  EXPECT_TRUE(pic::chk(kept->pic_name));
}

TEST_F(AnimeSet, SetUnusedPlaysTheAnimationOfTheName) {
  add_set("デモ_ヒット", "デモ_ループ", "");
  auto a = play("デモ_ヒット", 0, 1, "セット使わない");
  EXPECT_EQ(a->anime_DB_name, "デモ_ヒット");
  auto b = play("デモ_ヒット", 0, 1);
  EXPECT_EQ(b->anime_DB_name, "デモ_ループ");
}

TEST_F(AnimeSet, AScheduledTimeWithoutASheetIsNoTime) {
  make("既存", pt->layer_no_kiso + 2000);
  add_set("既存へ", "", "＆ピクチャ名固定＿既存＆移動＿X30＿Y40＿予定時間2");
  auto a = play("既存へ", 0, 1);
  EXPECT_EQ(a->pic_name, "既存");
  EXPECT_FALSE(a->move_data);
  EXPECT_TRUE(a->pic_syori_data_list.empty());
  EXPECT_NEAR(centre("既存").x, 30, 0.5f);
  // Without an existing picture the set plays nothing.
  add_set("無", "", "移動＿X30＿秒1");
  auto b = play("無", 0, 1);
  EXPECT_FALSE(pic::chk(b->pic_name));
  EXPECT_TRUE(zk->wait_data_list.empty());
}

TEST_F(AnimeSet, AStillFrameIsLimitedToTheSheet) {
  add_set("静", "クリックA", "＆アニメしない＿9＿9＆レイヤー＿相手前＆レイヤー＿加算2");
  auto a = play("静", 0, 1);
  EXPECT_EQ(entry(a->pic_name).now_pattern_x, 4);
  EXPECT_EQ(entry(a->pic_name).now_pattern_y, 2);
  EXPECT_EQ(a->layer_no, pics(1).pic_kihon.chara.layer_no_kihon + 8 + 2);
  EXPECT_EQ(data(a->pic_name).layer_no, a->layer_no);
  EXPECT_FALSE(a->move_data);
  rt.run_frames(40);
  EXPECT_TRUE(pic::chk(a->pic_name));  // no automatic deletion
}

// The content's class-motion effect: an image, sized first to the combatant's size correction (the
// item before the table's line break), then grown; it stays for the clean-up.
TEST_F(AnimeSet, AClassMotionEffectShowsItsImageAtTheCombatantsSize) {
  EXPECT_EQ(*db::DB_motion_effct_BUNKI.find("斬撃_光分岐"),
            (std::vector<std::string>{"斬撃_光", "斬撃_光大"}));
  auto a = play("斬撃_光", 0, 1);
  EXPECT_EQ(a->anime_DB_name, "asset/pic/anime_pic/輪");
  ASSERT_TRUE(pic::chk(a->pic_name));
  EXPECT_EQ(data(a->pic_name).layer_no, pics(0).pic_kihon.chara.layer_no_kihon + 8);
  rt.run_frames(12);
  EXPECT_NEAR(data(a->pic_name).bairitu_x, pics(0).chara_size_hosei.x + 30, 0.01f);
  rt.run_frames(30);
  EXPECT_TRUE(pic::chk(a->pic_name));
}

TEST_F(AnimeSet, AMissingAnimationRowFailsTheSetAndTheExecutorStillFinishes) {
  add_set("欠", "無いアニメ", "移動＿X5＿秒1");
  zk->set_log({"＃完全ウェイト＄"});
  battele_print_anime::anime_ensyutu(
      *zk, cls::battele::ensyutu_data("＃アニメ＄＆＄名前＄欠＆＄自分位置＄0＆＄相手位置＄1"));
  EXPECT_TRUE(platform::log().flow_failed());
  ASSERT_EQ(zk->pic_name_list.size(), 1u);
  EXPECT_FALSE(pic::chk(zk->pic_name_list[0]));
  uni_col::main(zk->main());
  rt.run_frames(3);
  EXPECT_EQ(zk->move_END_flag, 1);
  // A name in no table is an animation name; one the animation table lacks fails the same way.
  platform::log().clear_flow_failed();
  play("どこにもない", 0, 1);
  EXPECT_TRUE(platform::log().flow_failed());
}

// The demo's slash and dark sets at the combatants: the screen after a few frames differs from
// the standing screen around the struck side only (魔族 stands left), and every picture of the
// slash is gone once its animations ended and the clean-up ran.
TEST_F(AnimeSet, TheDemoSetsShowAtTheStruckSide) {
  camera_sub::camera_tuidui(pt->camera_data.c_set);  // the camera frames both combatants
  rt.run_frames(40);
  const platform::Bitmap before = shot();
  battele_print_anime::anime_ensyutu(
      *zk, cls::battele::ensyutu_data("＃アニメ＄＆＄名前＄斬撃＆＄自分位置＄0＆＄相手位置＄1"));
  battele_print_anime::anime_ensyutu(
      *zk, cls::battele::ensyutu_data("＃アニメ＄＆＄名前＄闇処理＆＄自分位置＄1＆＄相手位置＄1"));
  EXPECT_FALSE(platform::log().flow_failed());
  EXPECT_EQ(zk->pic_name_list.size(), 7u);  // 4 of the slash, 3 of the dark cast
  rt.run_frames(9);
  const platform::Bitmap during = shot();
  const std::vector<std::uint8_t> png = platform::encode_png(during);
  std::ofstream(::testing::TempDir() + "anime_sets.png", std::ios::binary)
      .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
  int left = 0, right = 0;
  for (int y = 0; y < 720; y += 2) {
    for (int x = 0; x < 1280; x += 2) {
      const std::uint8_t* a = before.at(x, y);
      const std::uint8_t* b = during.at(x, y);
      if (std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]) > 60) {
        (x < 640 ? left : right) += 1;
      }
    }
  }
  EXPECT_GT(left, 200);
  EXPECT_LT(right, left / 10);
  rt.run_frames(60);
  int shown = 0;
  for (const std::string& n : zk->pic_name_list) shown += pic::chk(n);
  // The sheets went by themselves; the radial ring and the still cubes wait for the clean-up.
  EXPECT_EQ(shown, 3);
  pic::del(zk->pic_name_list);
  rt.run_frames(1);
  for (const std::string& n : zk->pic_name_list) EXPECT_FALSE(pic::chk(n)) << n;
}

}  // namespace
}  // namespace grotto
