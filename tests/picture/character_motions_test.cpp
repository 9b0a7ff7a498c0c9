// Motions of composite characters at 1/30 s a frame: waits of parts already in place, start and
// goal points, skip mode during a wait, loops without time, a newer motion replacing an older
// one, turns and shifts kept per part and stopped, durations and point names, expressions and
// their removal, and a page naming one part key twice.

#include <gtest/gtest.h>

#include "chara_fixture.hpp"

namespace grotto {
namespace {

using chara_mo::chk_motion;
using chara_mo::motion_state;

class Motions : public testing::CharaFixture {
 protected:
  Motions() { make_chara(); }

  motion_state play(const std::string& name, int start = 0, int goal = 0) {
    return chara_mo::motion("C", name, 1, {}, start, goal);
  }

  // Frames stepped until the motion is over (at most `limit`).
  int frames_until_end(const motion_state& s, int limit = 300) {
    int n = 0;
    while (chk_motion(s, 0) && n < limit) {
      frames(1);
      ++n;
    }
    return n;
  }

  // Frames a wait of `sec` takes: the player adds a frame's time, then yields, until the sum
  // reaches the wait.
  static int wait_frames(float sec) {
    float waited = 0;
    int n = 0;
    while (waited < sec) {
      waited += g::flame_time;
      ++n;
    }
    return n;
  }

  int temp_layer(const std::string& image) { return pic::get.layer_no(image, 2, 0); }
  platform::Node parent_of(const std::string& name) { return platform::scene().parent(node(name)); }
  platform::Node layer_node(const std::string& part) {
    return *(*picture::pic_Zchara_cach_list.find("C"))->chara_parts_layer_dic.find(part);
  }
};

TEST_F(Motions, PartsAlreadyInPlaceWaitOnlyTheWait) {
  struct Case {
    const char* text;
    float wait;
  };
  const Case cases[] = {
      {"％動き時間＆ROL50％動き後待ち時間＆ROL10％体＆ROL0＆ROLkyoka1％腕＆Xzure0＆Xkyoka1", 0.1f},
      {"％動き時間＆ROL50％動き後待ち時間＆ROL10％体＆ROL-10＆ROLkyoka1", 0.6f},
      {"％動き時間＆ROL50％動き後待ち時間＆ROL10％腕＆Yzure3＆Ykyoka1", 0.6f},
      {"％NO_WAITING％％動き時間＆ROL50％動き後待ち時間＆ROL10％体＆ROL-20＆ROLkyoka1", 0.1f},
  };
  for (const Case& c : cases) {
    motion_text("m", c.text);
    motion_state s = play("m");
    EXPECT_TRUE(chk_motion(s, 0)) << c.text;
    EXPECT_EQ(frames_until_end(s), wait_frames(c.wait)) << c.text;
    EXPECT_EQ(s->syori_kanzen_end_flag, 1);
  }
  // A motion that did not wait for its turn leaves it running.
  EXPECT_LT(angle("C_体"), 20);
  frames(15);
  EXPECT_FLOAT_EQ(angle("C_体"), 20);
}

TEST_F(Motions, StartPointAppliesTheEarlierPagesWithoutAFrame) {
  std::string text;
  const char* parts[] = {"体", "腕", "目", "表情", "左目_1"};
  for (int i = 1; i <= 5; ++i) {
    text += "＄＃p" + std::to_string(i) + "＄page_no＄" + (i == 3 ? "％MOTIONp％2" : "") +
            "％layer％" + parts[i - 1] + "＠" + std::to_string(i) + "％layer_END％" +
            "％動き時間＆ROL30％動き後待ち時間＆ROL10％体＆ROL-" + std::to_string(10 * i) +
            "＆ROLkyoka1";
  }
  motion_text("五", text);
  motion_state s = play("五", 2);
  // Pages 1 to 3 are done and page 4 has begun: its layer is set, its turn is under way.
  EXPECT_EQ(temp_layer("C_画像_体"), 1);
  EXPECT_EQ(temp_layer("C_画像_腕"), 2);
  EXPECT_EQ(temp_layer("C_画像_目"), 3);
  EXPECT_EQ(temp_layer("C_画像_表情"), 4);
  EXPECT_EQ(temp_layer("C_画像_左目_1"), 0);
  EXPECT_GE(angle("C_体"), 30);
  EXPECT_LT(angle("C_体"), 40);
  EXPECT_EQ(frames_until_end(s), 2 * wait_frames(0.4f));
  EXPECT_FLOAT_EQ(angle("C_体"), 50);

  // A start point no page has: with the flag the motion does nothing.
  auto settei = std::make_shared<chara_mo::motion_settei_data>();
  settei->motion_point_start = 9;
  settei->motion_point_start_NO_FLAG = 1;
  motion_state none = chara_mo::motion("C", "五", settei);
  EXPECT_FALSE(chk_motion(none, 0));
  EXPECT_EQ(settei->DB_name, "五");
  EXPECT_TRUE(settei->motin_data.has_value());
}

TEST_F(Motions, AGoalPointEndsALoopingMotion) {
  motion_text("輪",
              "％roop_point％％動き後待ち時間＆ROL10％layer％体＠1％layer_END％"
              "＄＃％MOTIONp％2％動き後待ち時間＆ROL10％layer％腕＠2％layer_END％"
              "＄＃％動き後待ち時間＆ROL10％layer％目＠3％layer_END％");
  motion_state s = play("輪", 0, 2);
  EXPECT_EQ(frames_until_end(s), 2 * wait_frames(0.1f));
  EXPECT_EQ(temp_layer("C_画像_腕"), 2);
  EXPECT_EQ(temp_layer("C_画像_目"), 0);

  // Without the goal it loops; counted as done from its loop start on with totyuu_STOP_FLAG.
  motion_state loop = play("輪");
  EXPECT_FALSE(chk_motion(loop, 1));
  frames(60);
  EXPECT_TRUE(chk_motion(loop, 0));
  EXPECT_EQ(temp_layer("C_画像_目"), 3);
}

TEST_F(Motions, SkipDuringAWaitFinishesInTheSameStep) {
  motion_text("飛",
              "％動き時間＆ROL30％動き後待ち時間＆ROL30％体＆ROL-10＆ROLkyoka1"
              "＄＃％動き時間＆ROL30％動き後待ち時間＆ROL30％体＆ROL-20＆ROLkyoka1"
              "＄＃％動き時間＆ROL30％動き後待ち時間＆ROL30％体＆ROL-30＆ROLkyoka1"
              "％layer％腕＠4％layer_END％");
  motion_state s = play("飛");
  frames(wait_frames(0.6f) + 3);
  ASSERT_TRUE(chk_motion(s, 0));
  EXPECT_GT(angle("C_体"), 10);
  EXPECT_LT(angle("C_体"), 20);
  s->SKIP_syori();
  frames(1);
  EXPECT_FALSE(chk_motion(s, 0));
  EXPECT_FLOAT_EQ(angle("C_体"), 30);
  EXPECT_EQ(temp_layer("C_画像_腕"), 4);
  frames(3);
  EXPECT_FLOAT_EQ(angle("C_体"), 30);

  // Started in skip mode, a motion plays every page in its first step.
  auto settei = std::make_shared<chara_mo::motion_settei_data>();
  settei->SYOKI_SKIP_flag = 1;
  pic::rol("C_体", 0, 0, 0, 0);
  motion_state skipped = chara_mo::motion("C", "飛", settei);
  EXPECT_FALSE(chk_motion(skipped, 0));
  EXPECT_FLOAT_EQ(angle("C_体"), 30);
}

TEST_F(Motions, ALoopWithoutTimeAdvancesOnePassAFrame) {
  // The temporary picture names a missing file, so each pass loads it once more.
  motion_text("零",
              "％roop_point％％tuika％表情＠＃asset/pic/t/none％tuika_END％＄＃％all_rol_cla％");
  loads.clear();
  motion_state s = play("零");
  EXPECT_EQ(loads["asset/pic/t/none"], 1);
  frames(5);
  EXPECT_EQ(loads["asset/pic/t/none"], 6);
  EXPECT_TRUE(chk_motion(s, 0));
}

TEST_F(Motions, ANewerMotionOrAStopEndsTheCurrentOneAtOnce) {
  motion_text("回",
              "％動き時間＆ROL50％体＆ROL-10＆ROLkyoka1％腕＆Xzure5＆Yzure7＆Xkyoka1＆Ykyoka2");
  motion_text("待", "％動き後待ち時間＆ROL100");
  motion_state first = play("回");
  ASSERT_EQ(first->idou_syori.keys(), (std::vector<std::string>{"体_回転", "腕_ズラシ"}));
  const auto& turn = *first->idou_syori.find("体_回転");
  EXPECT_EQ(turn.pic_name, "C_体");
  EXPECT_EQ(turn.syori_data.pic_iD_name, picture::iD_name_get("C_体"));
  frames(5);
  motion_state second = play("待");
  EXPECT_FALSE(chk_motion(first, 0));
  EXPECT_EQ(first->syori_kanzen_end_flag, 1);
  EXPECT_TRUE(chk_motion(second, 0));
  // The first one's turn and shift stopped where they were; the shift keeps y.
  const float stopped = angle("C_体");
  const float x = pic::get.zahyou("C_腕", -1, 1, 0, 0, 1).x;
  EXPECT_GT(stopped, 0);
  EXPECT_LT(stopped, 10);
  frames(5);
  EXPECT_FLOAT_EQ(angle("C_体"), stopped);
  EXPECT_FLOAT_EQ(pic::get.zahyou("C_腕", -1, 1, 0, 0, 1).x, x);
  EXPECT_EQ(pic::get.zahyou("C_腕", -1, 1, 0, 0, 1).y, 0);

  chara_mo::stop_motion("C");
  EXPECT_FALSE(chk_motion(second, 0));

  // Unknown motions and characters give states that are never current.
  EXPECT_FALSE(chk_motion(play("無い"), 0));
  EXPECT_EQ(lines_containing("モーション呼び出しエラー、DBに登録されていない 呼び出し名：無い"),
            1u);
  EXPECT_FALSE(chk_motion(chara_mo::motion("X", "待", 1, {}, 0, 0), 0));
  // Deleting the character ends its motion.
  motion_state third = play("待");
  pic::del("C");
  EXPECT_FALSE(chk_motion(third, 0));
  frames(1);
  EXPECT_EQ(third->syori_kanzen_end_flag, 1);
}

TEST_F(Motions, DurationsBetweenPointsAndPointNames) {
  motion_text("三",
              "％MOTIONp％1％動き時間＆ROL20％動き後待ち時間＆ROL10"
              "＄＃％MOTIONp％2％動き後待ち時間＆ROL50＄＃％MOTIONp％3％動き時間＆ROL30");
  struct Case {
    const char* name;
    int start, end, no_last;
    float sec;
  };
  for (const Case& c :
       {Case{"三", 1, 3, 0, 0.8f}, Case{"三", 1, 3, 1, 0.8f}, Case{"三", 0, 0, 0, 1.1f},
        Case{"三", 0, 0, 1, 1.1f}, Case{"三", 2, 3, 0, 0.3f}, Case{"三", 0, 1, 1, 0.2f},
        Case{"三", 3, 1, 0, 0}, Case{"無い", 0, 0, 0, 0}}) {
    EXPECT_NEAR(chara_mo::syutoku_Motin_syori_time_GET(c.name, c.start, c.end, c.no_last), c.sec,
                1e-5)
        << c.name << " " << c.start << "-" << c.end << " " << c.no_last;
  }
  EXPECT_EQ(chara_mo::motion_pint_GET("武器振り上げ"), 1);
  EXPECT_EQ(chara_mo::motion_pint_GET("納刀"), 4);
  EXPECT_EQ(chara_mo::motion_pint_GET("7"), 7);
}

TEST_F(Motions, AnExpressionAndItsRemovalRestoreTheStandingPictures) {
  motion_state s =
      chara_mo::motion_hyouzyou("C", "笑顔", std::make_shared<chara_mo::motion_settei_data>());
  EXPECT_TRUE(DB_tuika_temp::motion_move_list.contains(chara_mo::hyouzyou_motion_name));
  EXPECT_EQ(file_of("C_画像_表情"), "asset/pic/t/smile");
  EXPECT_EQ(file_of("C_画像_左目_1"), "asset/pic/t/smile2");
  EXPECT_FALSE(chk_motion(s, 0));  // one page without time

  chara_mo::motion_hyouzyou_DEL("C", std::make_shared<chara_mo::motion_settei_data>());
  EXPECT_EQ(file_of("C_画像_表情"), "asset/pic/t/face");
  EXPECT_EQ(parent_of("C_画像_表情"), layer_node("表情"));
  // Only the keys of 表情 go.
  EXPECT_EQ(file_of("C_画像_左目_1"), "asset/pic/t/smile2");
}

TEST_F(Motions, PagePatternsAndAKeyNamedTwice) {
  motion_text("重",
              "＄＃二重＄page_no＄％anime％表情＠内容：笑う：10A1,1_2,1LOOP％anime_END％"
              "％anime_meirei％目＠A瞬き＆表情＠A笑う＆目＠A基本％anime_meirei_END％"
              "％sotai％戦闘％sotai_END％");
  EXPECT_EQ(lines_containing("アニメ命令重複：ページ「二重」の目"), 1u);
  play("重");
  auto chara = *picture::pic_Zchara_cach_list.find("C");
  EXPECT_EQ(chara->parts_pic_anime.find("目")->now_move_meirei, "基本");
  const auto* face = chara->parts_pic_anime.find("表情");
  ASSERT_NE(face, nullptr);
  EXPECT_EQ(face->now_move_meirei, "笑う");
  EXPECT_EQ(face->now_move_meirei_type, 1);
  EXPECT_EQ(file_of("C_画像_体"), "asset/pic/t/body2");

  // "停止" stops a part's pattern.
  motion_text("止", "％anime_meirei％表情＠A停止％anime_meirei_END％");
  play("止");
  EXPECT_EQ(chara->parts_pic_anime.find("表情")->now_move, nullptr);
}

}  // namespace
}  // namespace grotto
