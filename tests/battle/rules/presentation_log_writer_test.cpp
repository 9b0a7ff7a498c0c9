// The presentation log writer: every operation writes the exact text of its line in
// fixtures/every_operation.log (fields in order, conditional fields only under their
// condition, "." decimals); the skip rules; the motion's spare text; the status refresh that
// writes only on a change unless forced; what zikkou closes every log with and records; and
// the reading rule of a command.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "battle/rules/battele_zyoutai.hpp"
#include "picture/chara_cach.hpp"
#include "tests/battle/rules/log_fixture.hpp"
#include "tests/battle/rules/rules_fixture.hpp"

namespace grotto::testing {
namespace {

using PresentationLogWriter = LogTest;

TEST_F(PresentationLogWriter, EveryOperationWritesItsLineOfTheFixture) {
  // Gives "斬撃" two variants, so the first operation goes through the choice of a variant while
  // "突き", which has none registered here, does not.
  db::DB_motion_effct_BUNKI["斬撃"] = {"斬撃A", "斬撃B"};
  battele_print_bunki& w = writer();
  // The order is that of the lines in every_operation.log: entry i is compared with line i. A new
  // operation needs its line at the same place in the fixture.
  const std::vector<std::function<void()>> operations = {
      [&] { w.anime("斬撃", 0, 1, 3, "＆拡大＠2"); },
      [&] { w.anime("突き", 1, 0, 0, ""); },
      [&] {
        w.motion("攻撃", 0, 0, "モーション＿攻撃＆スキップ＠武器振り上げ～納刀＆加速無し", 1);
      },
      [&] { w.motion("待機", 1, 0, "", 0); },
      [&] { w.motion("構え", 0, 0, "モーション＿構え＆ポイントないなら動かない＠2", 1); },
      [&] { w.hyou_zyou("笑顔", 1, 0, 1); },
      [&] { w.waits(0); },
      [&] { w.waits(0.5f); },
      [&] { w.waits_kanzen(2); },
      [&] { w.SE("決定", 0, ""); },
      [&] { w.SE("決定", 0.25f, "効果音"); },
      [&] { w.layer_zenin_modosu(); },
      [&] { w.YAMI_henkou(chara(1), 10, 35); },
      [&] { w.hp_henkou(chara(1), 120, 85, 1.5f); },
      [&] { w.chara_msg_damegi(1, "当たり", "255_0_0"); },
      [&] { w.chara_msg_damegi(0, "-5", ""); },
      [&] { w.chara_msg_damegiDB(1, "戦闘文字", "命中", "表示名", "0_0_255"); },
      [&] { w.chara_msg_zyoutai(0, "毒", 2, "0_255_0"); },
      [&] { w.chara_msg_zyoutaiDB(0, "状態異常", "攻撃", "", 1.5f, "", "Lv2"); },
      [&] { w.chara_msg_st(1, "攻撃アップ", 0.25f, ""); },
      [&] { w.chara_msg_stDB(1, "戦闘文字", "防御", "説明", 2, "255_255_0"); },
      [&] { w.zyoutai_kousin(0, 1); },
      [&] { w.chara_color(1, "255_0_0", 0.3f, 0); },
      [&] { w.chara_color(0, "255_255_255", 0, 0.1f); },
      [&] { w.chara_layer(0, 100); },
      [&] { w.chara_idou_soutai(0, -100, 0, 0.4f, 0, "30"); },
      [&] { w.chara_idou_soutai(1, 12.5f, -3, 0, 0.2f, ""); },
      [&] { w.chara_idou_aite(0, 1, -1, 0.2f, 0.1f, ""); },
      [&] { w.chara_idou_aite(1, 0, 0, 0, 0, "20"); },
      [&] { w.chara_idou_Sitei_iti(1, "初期位置", 0.5f, 0); },
      [&] { w.chara_idou_OTAgai_sekkin(0, 1, 0.75f, 0.5f, 0, ""); },
      [&] { w.chara_hanten(1, "向き合う", 0, 0.2f); },
      [&] { w.camera_tesi(); },
      [&] { w.camera_move(); },
      [&] { w.motion_data_uwagaki(1, "剣士", ""); },
      [&] { w.hitto_gamen_effect(1, "255_255_255", 0, 0.1f); },
      [&] { w.hitto_gamen_effect(0, "255_0_0", 1 / 3.0f, 0); },
  };
  const std::vector<std::string> expected = fixture_lines("every_operation.log");
  // Both lists are indexed by the same i below, so a difference in length has to end the test
  // here.
  ASSERT_EQ(expected.size(), operations.size());
  for (std::size_t i = 0; i < operations.size(); ++i) {
    // Only the log is emptied between operations. What they record on the combatants carries over,
    // which the two checks after the loop rely on.
    w.ensyutu_log.clear();
    operations[i]();
    ASSERT_EQ(w.ensyutu_log.size(), 1u) << expected[i];
    EXPECT_EQ(w.ensyutu_log[0], expected[i]);
  }
  // Position 0 was given "攻撃" and later "構え", so the later name is the one kept; each position
  // keeps its own.
  EXPECT_EQ(chara(0).one_step_status.last_motion_str, "構え");
  EXPECT_EQ(chara(1).one_step_status.last_motion_str, "待機");
}

TEST_F(PresentationLogWriter, SkipRulesAppendNothing) {
  battele_print_bunki& w = writer();
  // Marks position 1 as unable to fight before anything is written. The motion for it below has a
  // valid name and is dropped for this reason.
  chara(1).sentou_hunou_flag_NOW = 1;
  w.anime("", 0, 1, 0, "予備");
  w.motion("", 0, 0, "", 0);
  w.motion("攻撃", 1, 0, "", 0);  // incapacitated when written
  w.hyou_zyou("", 0, 0, 0);
  w.hyou_zyou("笑顔", 1, 0, 0);
  w.motion_data_uwagaki(0, "", "予備");
  w.kao_henkou("顔", 0, "予備");
  // One check covers all the calls above, since a single line from any of them would leave the log
  // non-empty.
  EXPECT_TRUE(w.ensyutu_log.empty());
  // A skipped motion is not recorded as the last motion either, so the field still holds its empty
  // start value.
  EXPECT_EQ(chara(1).one_step_status.last_motion_str, "");
  EXPECT_EQ(w.chk_motion(1), 1);
  EXPECT_EQ(w.chk_motion(0), -1);
}

TEST_F(PresentationLogWriter, MotionAndExpressionVariantsComeFromTheCharacterCache) {
  // The variant lists are read through chara_pic and its oya_cach, so both objects have to exist
  // before the lists can be filled.
  chara(0).chara_pic = std::make_shared<cls::battele::chara::chara_pic_cls>();
  chara(0).chara_pic->oya_cach = std::make_shared<picture::chara_cach>();
  chara(0).chara_pic->oya_cach->motion_data["攻撃"] = {"攻撃A", "攻撃B", "攻撃C"};
  chara(0).chara_pic->oya_cach->hyouzyou_data["笑顔"] = {"笑顔1", "笑顔2"};
  battele_print_bunki& w = writer();
  // The number picks a variant by its remainder over the list's length: 4 over three motions gives
  // index 1, "攻撃B", and 3 over two expressions gives index 1, "笑顔2". With a last argument of 1 the
  // same number leaves "攻撃" as it is.
  w.motion("攻撃", 0, 4, "", 0);
  w.motion("攻撃", 0, 4, "", 1);  // the name kept
  w.hyou_zyou("笑顔", 0, 3, 0);
  w.anime("無い", 0, 1, 5, "");  // no variants: the name itself
  ASSERT_EQ(w.ensyutu_log.size(), 4u);
  EXPECT_EQ(cls::battele::ensyutu_data(w.ensyutu_log[0]).get_data("名前"), "攻撃B");
  EXPECT_EQ(cls::battele::ensyutu_data(w.ensyutu_log[1]).get_data("名前"), "攻撃");
  EXPECT_EQ(cls::battele::ensyutu_data(w.ensyutu_log[2]).get_data("名前"), "笑顔2");
  EXPECT_EQ(cls::battele::ensyutu_data(w.ensyutu_log[3]).get_data("名前"), "無い");
  EXPECT_EQ(chara(0).one_step_status.last_motion_str, "攻撃");
}

TEST_F(PresentationLogWriter, MotionSpareText) {
  struct Case {
    std::string yobi;
    std::string fields;  // what follows 名前 and 位置
  };
  // A point is given after "＠" as a name or a number, with "～" between start and end, and a side
  // left out is 0. In "＆スキップ＠武器振り上げ～納刀" the names become 1 and 4, and the option adds スキップ 1. The
  // "＠" may follow the motion's name or the options.
  const std::vector<Case> cases = {
      {"", "＆＄ポイント＄0＆＄終点ポイント＄0"},
      {"＆スキップ＠武器振り上げ～納刀", "＆＄ポイント＄1＆＄終点ポイント＄4＆＄スキップ＄1"},
      {"モーション＿攻撃＠カウンタータイミング", "＆＄ポイント＄2＆＄終点ポイント＄0"},
      {"モーション＿攻撃＠～3＆スキップ", "＆＄ポイント＄0＆＄終点ポイント＄3＆＄スキップ＄1"},
      {"モーション＿攻撃＆ポイントないなら動かない＠武器降りおろし",
       "＆＄ポイント＄3＆＄終点ポイント＄0＆＄NO動かない＄1"},
      // "スキップ" counts only before the first "＠" of the options.
      {"モーション＿攻撃＆速く＠スキップ", "＆＄ポイント＄0＆＄終点ポイント＄0"},
      {"スキップ加速無し", "＆＄ポイント＄0＆＄終点ポイント＄0＆＄スキップ＄1＆＄加速無し＄1"},
      {"モーション＿攻撃＆加速無し＠納刀", "＆＄ポイント＄4＆＄終点ポイント＄0＆＄加速無し＄1"},
  };
  for (const Case& c : cases) {
    writer().ensyutu_log.clear();
    writer().motion("攻撃", 0, 0, c.yobi, 1);
    ASSERT_EQ(writer().ensyutu_log.size(), 1u);
    // Both point fields are written even when they are 0, whereas スキップ, NO動かない and 加速無し appear
    // only when the spare text asks for them.
    EXPECT_EQ(writer().ensyutu_log[0], "＃モーション＄＆＄名前＄攻撃＆＄位置＄0" + c.fields)
        << c.yobi;
  }
}

// Built on RulesTest because grant() needs the status table. It holds a battle of its own with two
// combatants, whose position and side are both 0 or both 1.
class StatusRefresh : public RulesTest {
 protected:
  StatusRefresh() {
    build();
    for (int zinei : {0, 1}) {
      auto c = std::make_shared<cls::battele::chara>();
      c->sentou_iti = zinei;
      c->zinei = zinei;
      bt.chara_data_list.push_back(c);
    }
  }
  // Being a member, the battle is constructed before the constructor's body runs, and so before
  // build() has loaded the tables.
  battele bt;
};

TEST_F(StatusRefresh, WritesOnAChangeOrWhenForced) {
  battele_print_bunki& w = *bt.pt_bunki;
  cls::battele::chara& c = *bt.get_chara(0);
  // Nothing held and nothing kept: unchanged.
  w.zyoutai_kousin(0, 0);
  EXPECT_TRUE(w.ensyutu_log.empty());
  // grant() also recomputes the totals, so the next refresh sees a text that differs from the
  // empty one kept so far.
  grant(c, "攻撃", 2, 3);
  w.zyoutai_kousin(0, 0);
  w.zyoutai_kousin(0, 0);  // unchanged since the last one
  ASSERT_EQ(w.ensyutu_log.size(), 1u);
  const std::string text = battele_zyoutai::GET_zyoutai_data_str(c, 1);
  // Without this check an empty text would let the comparisons below succeed while showing nothing
  // about the status.
  EXPECT_FALSE(text.empty());
  EXPECT_EQ(w.ensyutu_log[0], "＃キャラ状態異常更新＄＆＄位置＄0＆＄状態＄" + text);
  // The text written is also kept on the combatant. The next unforced refresh compares against it,
  // which is why the second call above added no line.
  EXPECT_EQ(c.status.hozon_zyoutai_str, text);
  // Forcing writes even when nothing changed, each time: one line from before and two here make
  // three.
  w.zyoutai_kousin(0, 1);
  w.zyoutai_kousin(0, 1);
  EXPECT_EQ(w.ensyutu_log.size(), 3u);
  // The other combatant keeps its own text.
  w.zyoutai_kousin(1, 0);
  // Position 1 holds nothing and has kept nothing, so the change at position 0 does not make it
  // write.
  EXPECT_EQ(w.ensyutu_log.size(), 3u);
}

TEST_F(PresentationLogWriter, ZikkouClosesRecordsAndStartsANewLog) {
  // The turn number is the key under which the finished log is recorded, so it is set before the
  // log is closed.
  bt->now_turn = 3;
  writer().SE("決定", 0, "");
  play(writer().ensyutu_log);
  // The two commands at the end are added on closing. The executor's list and the turn's record
  // both have to contain them.
  const std::vector<std::string> closed = {"＃SE＄＆＄名前＄決定", "＃完全ウェイト＄",
                                           "＃レイヤー全員戻す＄"};
  EXPECT_TRUE(writer().ensyutu_log.empty());
  ASSERT_EQ(bt->pt->zikkou_list.size(), 1u);
  EXPECT_EQ(bt->pt->zikkou_list[0]->ensyutu_log_list, closed);
  EXPECT_EQ(*bt->battele_ensyutu_log.find(3), closed);
  play({});
  // The second log is empty and adds just its two closing lines to the same turn, 3 + 2 = 5, and
  // no second turn entry appears.
  EXPECT_EQ(bt->battele_ensyutu_log.find(3)->size(), 5u);
  EXPECT_EQ(bt->battele_ensyutu_log.size(), 1u);
}

TEST_F(PresentationLogWriter, AValueHoldingTheFieldSeparatorIsWrittenUnchangedWithADebugLine) {
  // The debug flag is switched on because the test expects the message about the separator as well
  // as the unchanged line.
  d::debag_flag = 1;
  // Under the reading rule tested below, this value would come back as 文 = "前" plus a separate
  // piece "後", since "＆＄" is where fields are split.
  writer().chara_msg_damegi(0, "前＆＄後", "");
  EXPECT_EQ(writer().ensyutu_log[0], "＃文章_キャラ_ダメージ＄＆＄位置＄0＆＄文＄前＆＄後");
  EXPECT_EQ(log.count_containing("演出ログの値に「＆＄」があります：文＄前＆＄後"), 1u);
}

TEST(PresentationLogReading, FieldsAsTheReadingRuleGives) {
  struct Case {
    std::string line;
    std::string title;
    // Listed in the order in which data_dic is walked, because the comparison goes by position.
    // The empty key is expected wherever the split yields an empty piece; repeated empty pieces,
    // as in "＃名＄＆＄＆＄", leave one entry.
    std::vector<std::pair<std::string, std::string>> fields;  // key, value
  };
  const std::vector<Case> cases = {
      {"＃HP変更＄＆＄位置＄1＆＄最大HP＄200＆＄秒＄1.5",
       "HP変更",
       {{"", ""}, {"位置", "1"}, {"最大HP", "200"}, {"秒", "1.5"}}},
      // The first occurrence of a key wins; a value keeps "＄", "＆", "＠", "＿" and "～".
      {"＃SE＄＆＄名前＄決定＆＄名前＄別", "SE", {{"", ""}, {"名前", "決定"}}},
      {"＃文＄＆＄文＄a＄b＆c＠d＿e～f", "文", {{"", ""}, {"文", "a＄b＆c＠d＿e～f"}}},
      {"＃＃二重＃＄", "二重", {{"", ""}}},
      {"＄拘束＄1", "", {{"拘束", "1"}}},
      // A piece without "＄" is its own key and value; a line without "＄" has no fields.
      {"＃名＄＆＄単独", "名", {{"", ""}, {"単独", "単独"}}},
      {"ウェイト", "ウェイト", {{"", ""}}},
      {"", "", {{"", ""}}},
      {"＃名＄＆＄＆＄", "名", {{"", ""}}},
  };
  for (const Case& c : cases) {
    const cls::battele::ensyutu_data read(c.line);
    EXPECT_EQ(read.title, c.title) << c.line;
    // Stops before the loop, which would otherwise read past the expected fields if the line gave
    // more of them.
    ASSERT_EQ(read.data_dic.size(), c.fields.size()) << c.line;
    std::size_t i = 0;
    for (const auto& [key, value] : read.data_dic) {
      EXPECT_EQ(key, c.fields[i].first) << c.line;
      EXPECT_EQ(value, c.fields[i].second) << c.line;
      ++i;
    }
  }
  // Asking for a key the line does not have gives an empty string, not an error.
  EXPECT_EQ(cls::battele::ensyutu_data("＃SE＄").get_data("名前"), "");
}

}  // namespace
}  // namespace grotto::testing
