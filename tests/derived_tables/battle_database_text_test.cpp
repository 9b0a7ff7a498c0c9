// The text operations of the battle database: script normalisation and its compile check, set
// expansion by name and by number (bounded for cycles), variable lists, judgement lists, named
// value lists, skill names and the part-text grammar of standing pictures.

#include "core/str.hpp"
#include "derived_tables/play_text_com_get_str_pic_data.hpp"
#include "tests/derived_tables/build_fixture.hpp"

namespace grotto {
namespace {

using BattleDatabaseText = testing::BuildTest;

TEST_F(BattleDatabaseText, ScriptNormalisationAndCheck) {
  // Blanks, including the full-width space, and both comment styles go, and braces and underscores
  // come out full-width. Keywords are replaced as plain text, so ＄elsewhere turns into ＄ELSEwhere
  // although it is a longer word.
  std::string script =
      "＄if＿a {\n\t＄攻撃 // 注\n} else {＄for_x}\n/* 塊 */＄IF_b　＄FOR_c＄elsewhere";
  EXPECT_EQ(DB_tuika::syori_naiyou_hosei_str(script), 0);
  EXPECT_EQ(script, "＄IF＿a｛＄攻撃｝ELSE｛＄FOR＿x｝＄IF＿b＄FOR＿c＄ELSEwhere");

  int calls = 0;
  // The stub reports an error only for the full-width brace, so the 1 returned for "{" below also
  // proves that the check gets the text after normalisation. It holds calls by reference and is
  // dropped by reset_maps in the fixture's destructor.
  DB_tuika::hooks.syori_kouka_data_get = [&calls](const std::string& text) {
    ++calls;
    cls::battele_syori_NAIYOU out;
    out.syori_list.emplace_back();
    if (text == "｛") out.syori_list[0].GOTO_type = "エラー";
    return out;
  };
  std::string bad = "{";
  EXPECT_EQ(DB_tuika::syori_naiyou_hosei_str(bad), 1);
  std::string good = "＄a";
  EXPECT_EQ(DB_tuika::syori_naiyou_hosei_str(good), 0);
  d::debag_flag = 0;
  // With the debug flag at 0 the same text passes: the hook is not asked, so calls stays at 2.
  EXPECT_EQ(DB_tuika::syori_naiyou_hosei_str(bad), 0);
  EXPECT_EQ(calls, 2);
}

TEST_F(BattleDatabaseText, SetExpansion) {
  DB_tuika::sentou_SET_dic["A"] = "＄一＄セット＠B";
  DB_tuika::sentou_SET_dic["B"] = "＄二";
  DB_tuika::sentou_SET_dic["環1"] = "＄x＄セット＠環2";
  DB_tuika::sentou_SET_dic["環2"] = "＄y＄セット＠環1";

  EXPECT_EQ(DB_tuika::sentou_syori_SET_yobidasi("＄セット＠A"), "＄一＄二");
  // An unknown set name leaves the reference standing and ends the expansion without the warning.
  EXPECT_EQ(DB_tuika::sentou_syori_SET_yobidasi("＄始＄セット＠無い＄終"),
            "＄始＄セット＠無い＄終");
  EXPECT_EQ(lines_with("セット数多すぎ問題発生中"), 0u);

  std::string cycle = DB_tuika::sentou_syori_SET_yobidasi("＄セット＠環1");
  EXPECT_EQ(lines_with("セット数多すぎ問題発生中"), 1u);
  EXPECT_EQ(str::count(cycle, "＄x"), 5);  // ten rounds, alternating x and y
  // Each round swaps one reference for its text, so an even number of rounds ends on 環1 again,
  // still unexpanded.
  EXPECT_TRUE(str::check(cycle, "＄セット＠環1"));

  // A battle action's script is expanded by the build.
  tables["戦闘行動_セット"] = {{"名義", "内容"}, {"A", "＄一＄セット＠B"}, {"B", "＄二// 注"}};
  tables["戦闘行動"] = {{"名義", "上書きする変数", "デフォルト変数", "通常処理"},
                        {"技", "", "威力！5", "＄セット＠A"}};
  load();
  DB_tuika::DB_syoki_data();
  const DB_tuika::sentou_syori_data& waza = *DB_tuika::sentou_syori_dic.find("技");
  EXPECT_EQ(waza.main_syori, "＄一＄二");
  EXPECT_EQ(*waza.kihon_hensu.find("威力"), "5");
}

TEST_F(BattleDatabaseText, SetReferencesByNumber) {
  platform::OrderedMap<int, std::string> texts;
  texts[0] = "a＆セット＠一";
  texts[1] = "b＆セット＠二＆c";
  texts[2] = "d";
  texts[3] = "e＆セット＠無い＆f";
  texts[4] = "環＆セット＠環";
  platform::OrderedMap<std::string, int> index;
  index["一"] = 1;
  index["二"] = 2;
  index["環"] = 4;
  // Only the listed numbers are expanded, but a reference may lead to an unlisted one: 0 becomes
  // ab＆セット＠二＆c, then 2 supplies d, giving abd＆c.
  auto out = DB_tuika::set_str_tikan_GET(texts, index, {0, 1, 3});
  // A reference takes the "＆" before it along.
  EXPECT_EQ(*out.find(0), "abd＆c");
  EXPECT_EQ(*out.find(1), "bd＆c");
  // A name absent from index is cut out with its ＆, unlike in sentou_syori_SET_yobidasi, which
  // keeps an unknown reference.
  EXPECT_EQ(*out.find(3), "e＆f");
  EXPECT_EQ(lines_with("セット数多すぎ問題発生中"), 0u);

  // A text that refers to itself stops after ten passes with the warning.
  auto cycle = DB_tuika::set_str_tikan_GET(texts, index, {4});
  EXPECT_TRUE(str::check(*cycle.find(4), "＆セット＠環"));
  EXPECT_EQ(lines_with("セット数多すぎ問題発生中"), 1u);
}

TEST_F(BattleDatabaseText, SmallTextOperations) {
  std::string effect = "&amp;攻撃: 10 $ #x# @y %z {a} ｝ELSE｛ ＆IF＆If＆iF// 注\n　b";
  DB_tuika::koudou_kouka_str_tikan(effect);
  EXPECT_EQ(effect, "攻撃：10＄＃x＃＠y％z｛a｝｝else｛＆if＆if＆ifb");

  // Entries are split at $ and empty pieces are skipped, so $$ adds none; & parts the title from
  // the content, and a piece without it has empty content.
  auto judged = DB_tuika::get_DB_handan("$体力&50以下$$逃げる// 注\n:x");
  ASSERT_EQ(judged.size(), 2u);
  EXPECT_EQ(judged[0].main_titile, "体力");
  EXPECT_EQ(judged[0].naiyou, "50以下");
  EXPECT_EQ(judged[1].main_titile, "逃げる：x");
  EXPECT_EQ(judged[1].naiyou, "");

  auto values = DB_tuika::data_get_str("＆＆火＠3＆火＠2＆火＠1加算＆水＆水＠0＆風＠4加算＆＆＠5");
  EXPECT_EQ(values.keys(), (std::vector<std::string>{"火", "水", "風"}));
  // 3 is set first, the plain 2 does not replace it, and 1加算 adds 1, giving 4. Likewise 水 without
  // a number counts as 1 and the later 0 leaves it.
  EXPECT_EQ(*values.find("火"), 4);
  EXPECT_EQ(*values.find("水"), 1);
  EXPECT_EQ(*values.find("風"), 4);

  std::string text = "＃名＃は＃職＃";
  platform::OrderedMap<std::string, std::string> words;
  words["名"] = "剣士";
  DB_tuika::tikan_dic(text, {"名", "職"}, words);
  EXPECT_EQ(text, "剣士は＃職＃");

  EXPECT_TRUE(DB_tuika::sentou_syori_titile_bunri("x").empty());
  EXPECT_EQ(DB_tuika::get_zyoutai_name().print_str, "");
}

TEST_F(BattleDatabaseText, SkillNames) {
  tables["スキル"] = {{"名義", "表示名", "説明"}, {"剛力", "力＃LV＃倍＃LV＃", "強くなる"}};
  load();
  cls::skill_DB_data skill;
  skill.skill_id = 0;
  skill.LV = 2;
  skill.kasan = 1;
  cls::icon_TITLEname name = DB_tuika::get_skill_name(&skill);
  // ＃LV＃ is filled with LV plus kasan, 2 + 1 = 3, at both places.
  EXPECT_EQ(name.print_str, "力3倍3");
  EXPECT_EQ(name.help_str, "強くなる");
  EXPECT_EQ(DB_tuika::get_skill_name(nullptr).print_str, "");
}

TEST_F(BattleDatabaseText, StandingPicturePartText) {
  struct Case {
    const char* text;
    const char* folder;
    int layer;
    const char* path;
  };
  // The prefix depends on how the file name starts: asset/pic/ is kept as it is, adv_c_pic/ gets
  // asset/pic/ without the folder, and other names get both. A leading slash is dropped so that b/
  // and /z.png do not double it.
  const Case cases[] = {
      {"face.png", "girl/", 0, "asset/pic/adv_c_pic/girl/face.png"},
      {"adv_c_pic/x.png", "girl/", 0, "asset/pic/adv_c_pic/x.png"},
      {"asset/pic/y.png", "girl/", 0, "asset/pic/y.png"},
      {"3＠/z.png", "b/", 3, "asset/pic/adv_c_pic/b/z.png"},
  };
  for (const Case& c : cases) {
    auto part = play_text_com::get_str_pic_data(c.text, c.folder);
    ASSERT_TRUE(part) << c.text;
    EXPECT_EQ(part->Layer_NO, c.layer) << c.text;
    EXPECT_EQ(part->full_path, c.path) << c.text;
  }

  auto part = play_text_com::get_str_pic_data(
      "2＠face.png＆移動0_-10＆透明度128＆サイズ10＆カラー255_128＆サイズタイプ＿大"
      "＆カラータイプ＿赤＆透明度タイプ＿薄＆謎",
      "girl/");
  ASSERT_TRUE(part);
  EXPECT_EQ(part->Layer_NO, 2);
  EXPECT_EQ(part->full_path, "asset/pic/adv_c_pic/girl/face.png");
  EXPECT_EQ(part->zahyou_zurasi, (platform::Vec2{0, -10}));
  EXPECT_EQ(part->alfa, 128);
  // A lone number fills x and leaves y at 0; the colour below is likewise padded from two channels
  // to three.
  EXPECT_EQ(part->Size_kobetu, (platform::Vec2{10, 0}));
  EXPECT_EQ(part->RGB_kobetu, "255_128_0");
  EXPECT_EQ(part->Size_type_name, "大");
  EXPECT_EQ(part->RGB_type_name, "赤");
  EXPECT_EQ(part->alfa_type_name, "薄");

  // No file name means no part, even when corrections are given.
  EXPECT_FALSE(play_text_com::get_str_pic_data("", "girl/"));
  EXPECT_FALSE(play_text_com::get_str_pic_data("＆移動1_1", "girl/"));
}

}  // namespace
}  // namespace grotto
