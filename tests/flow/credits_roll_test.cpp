// The staff credits roll: the thanks list's columns on synthetic sizes, and the whole roll over
// the content tables under clicks (page order, the cast's layers and motions, the curtain left
// up, nothing of its own left), also with a credited row missing and the doll's pictures absent.
#include <gtest/gtest.h>

#include "core/str.hpp"
#include "data/chara_mo/chara_mo.hpp"
#include "derived_tables/DB_tuika.hpp"
#include "derived_tables/DB_tuika_temp.hpp"
#include "flow/kurezitto.hpp"
#include "picture/chara_mo_motions.hpp"
#include "tests/flow/title_fixture.hpp"

namespace grotto::testing {
namespace {

// ---- The thanks columns -------------------------------------------------------------------------

struct ColumnRow {
  const char* name;
  std::vector<platform::Vec2> sizes;
  std::vector<platform::Vec2> tops;  // the top-left corner of each entry
};

class ThanksColumns : public ::testing::TestWithParam<ColumnRow> {};

TEST_P(ThanksColumns, EntriesRunDownAndBreakIntoColumnsBelowY200) {
  kurezitto::sankyu_retu retu;
  std::vector<platform::Vec2> tops;
  for (platform::Vec2 size : GetParam().sizes) {
    tops.push_back(retu.tugi());
    retu.tuika(size);
  }
  ASSERT_EQ(tops.size(), GetParam().tops.size());
  for (std::size_t i = 0; i < tops.size(); ++i) {
    EXPECT_FLOAT_EQ(tops[i].x, GetParam().tops[i].x) << i;
    EXPECT_FLOAT_EQ(tops[i].y, GetParam().tops[i].y) << i;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, ThanksColumns,
    ::testing::Values(
        // 80 high with the gap: tops 600, 500, 400, 300, 200, then 100 < 200 breaks, 20 to the
        // right of the widest (150).
        ColumnRow{
            "BreakAfterTheWidest",
            {{100, 80}, {150, 80}, {90, 80}, {90, 80}, {90, 80}, {60, 80}, {70, 80}},
            {{200, 600}, {200, 500}, {200, 400}, {200, 300}, {200, 200}, {370, 600}, {370, 500}}},
        // A top at 201 stays in its column and reaches below 200; the next one breaks.
        ColumnRow{"JustAboveTwoHundred",
                  {{50, 379}, {40, 30}, {30, 30}},
                  {{200, 600}, {200, 201}, {270, 600}}},
        // Empty lines measure nothing wide, but still take their gap.
        ColumnRow{
            "EmptyEntries", {{120, 30}, {0, 0}, {0, 0}}, {{200, 600}, {200, 550}, {200, 530}}}),
    [](const ::testing::TestParamInfo<ColumnRow>& info) { return info.param.name; });

TEST(ThanksList, ThirtyEightNamesThenTwoEmptyEntries) {
  const std::vector<std::string> list = str::hairetu(kurezitto::sankyu_list(), "\n", -1, 0);
  ASSERT_EQ(list.size(), 40u);
  EXPECT_EQ(list[0], "テストプレイヤー01様");
  EXPECT_EQ(list[37], "テストプレイヤー38様");
  EXPECT_EQ(list[38], "");
  EXPECT_EQ(list[39], "");
}

// ---- The roll -----------------------------------------------------------------------------------

const std::string kiso = "すたっふくれじっと";
const std::string P = kiso + "メイン表示部";

class CreditsRoll : public TitleFixture {
 protected:
  CreditsRoll() {
    db::DB_ALL_GET_ODSTART();
    DB_tuika::DB_syoki_data();
    DB_tuika_temp::DB_syoki_data();
    d::debag_flag = 1;  // the motions started are read from the debug lines
  }
  ~CreditsRoll() override { stop(); }

  static bool covered() { return g::anmaku_nameing == g::anmaku_name; }
  static int own_pictures() {
    int n = 0;
    for (const auto& [name, e] : picture::pic_cach_list) n += name.find(kiso) != std::string::npos;
    return n;
  }
  static std::string chara(const std::string& C, int n) {
    return C + kiso + "_" + C + "_" + std::to_string(n);
  }

  // Runs the roll, clicking each page once it is revealed; what each page showed.
  struct Page {
    std::vector<std::string> texts;     // the texts of P + "＿" + suffix that exist
    std::map<std::string, int> layers;  // character -> layer, from F
  };
  std::vector<Page> play(const std::vector<std::string>& probe) {
    roll = std::make_unique<kurezitto>();
    flow = roll->main();
    std::vector<Page> pages;
    while (!flow.done() && pages.size() < 6) {
      if (!until([] { return !covered(); }, 400)) break;
      frames(40);  // revealed; waiting for the input
      Page page;
      for (const std::string& suffix : probe)
        if (pic::chk(P + "＿" + suffix)) page.texts.push_back(suffix);
      for (const char* C : {"ディシプレン", "zudo", "dezov", "rizi", "rizir", "veze"})
        for (int n = 1; n <= 3; ++n)
          if (pic::chk(chara(C, n)))
            page.layers[C] = pic_get().layer_no(chara(C, n), 0, 0) - roll->layer_no_kiso;
      click(640, 360);
      pages.push_back(page);
      if (!until([] { return covered(); }, 200)) break;
    }
    until([&] { return flow.done(); }, 200);
    return pages;
  }

  std::unique_ptr<kurezitto> roll;
};

const std::vector<std::string> probe = {"プログラマ", "絵師_名前",  "SE提供",
                                        "キャスト",   "キャスト_1", "スペシャルサンクス",
                                        "_0",         "_37",        "多数の名無し様"};

TEST_F(CreditsRoll, FourPagesInOrderEndingUnderTheCurtainWithNothingLeft) {
  platform::LogCapture log;
  const std::vector<Page> pages = play(probe);
  ASSERT_TRUE(flow.done());
  flow.get();
  ASSERT_EQ(pages.size(), 4u);
  EXPECT_EQ(pages[0].texts, (std::vector<std::string>{"プログラマ", "絵師_名前", "SE提供"}));
  EXPECT_EQ(pages[1].texts, (std::vector<std::string>{"キャスト", "キャスト_1"}));
  EXPECT_EQ(pages[2].texts, (std::vector<std::string>{"キャスト", "スペシャルサンクス"}));
  EXPECT_EQ(pages[3].texts,
            (std::vector<std::string>{"スペシャルサンクス", "_0", "_37", "多数の名無し様"}));
  // The cast: "zudo" 10 layers below its two neighbours; everyone moves after the click.
  EXPECT_EQ(pages[1].layers,
            (std::map<std::string, int>{{"ディシプレン", 10}, {"zudo", 0}, {"dezov", 10}}));
  EXPECT_EQ(pages[2].layers, (std::map<std::string, int>{{"rizi", 0}, {"rizir", 0}, {"veze", 0}}));
  int n = 0;
  for (const char* C : {"ディシプレン", "zudo", "dezov", "rizi", "rizir", "veze"}) {
    SCOPED_TRACE(C);
    const std::string name = chara(C, ++n > 3 ? n - 3 : n);
    EXPECT_EQ(log.count_containing(name + "==" + C + "_クレジット"), 1u);
  }
  EXPECT_EQ(log.count_containing("モーション開始"), 2u);
  EXPECT_EQ(log.count_containing("モーション呼び出しエラー"), 0u);
  // Ends covered, nothing of its own left; the curtain stays for whoever started it.
  EXPECT_TRUE(covered());
  EXPECT_EQ(own_pictures(), 0);
  EXPECT_TRUE(pic::chk(g::anmaku_name));
  EXPECT_FALSE(platform::log().flow_failed());
}

TEST_F(CreditsRoll, TheThanksPageKeepsItsNamesOnTheScreen) {
  roll = std::make_unique<kurezitto>();
  flow = roll->main();
  for (int page = 0; page < 3; ++page) {
    ASSERT_TRUE(until([] { return !covered(); }, 400));
    frames(40);
    click(640, 360);
    ASSERT_TRUE(until([] { return covered(); }, 200));
  }
  ASSERT_TRUE(until([] { return !covered(); }, 400));
  const pic_get get;
  for (int i = 0; i < 38; ++i) {
    const std::string name = P + "＿_" + std::to_string(i);
    ASSERT_TRUE(pic::chk(name)) << i;
    const platform::Vec3 bottom_right = get.zahyou(name, 3, 0, 0, 0, 1);
    EXPECT_LE(bottom_right.x, 1280) << i;
    EXPECT_GE(bottom_right.y, 120) << i;  // clear of the closing line
  }
}

TEST_F(CreditsRoll, AMissingRowShowsEmptyAndMissingPicturesShowTheBlankTheRollGoesOn) {
  // The illustrator's name row renamed away: its text reads empty.
  const int row = db::db_name_iti("項目用名", "絵師_名前", 0);
  ASSERT_GE(row, 0);
  (*db::all_db.find("項目用名")->find(row))["名義"] = "消えた行";
  db::db_name_iti_alls.clear();
  d::debag_flag = 1;
  platform::LogCapture log;
  const std::vector<Page> pages = play({"絵師_名前"});
  ASSERT_TRUE(flow.done());
  EXPECT_EQ(pages.size(), 4u);
  EXPECT_GT(log.count_containing("画像ファイルなしエラー"), 0u);  // the doll's parts
  EXPECT_EQ(own_pictures(), 0);
  EXPECT_TRUE(covered());
}

}  // namespace
}  // namespace grotto::testing
