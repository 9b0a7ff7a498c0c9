// The character staging demo of the content, block by block on the frame clock: after each
// labelled block the characters stand, look and carry the history the script gave them.

#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "core/str.hpp"
#include "script/play_text_com.hpp"
#include "tatie_fixture.hpp"

namespace grotto {
namespace {

// The test runs the blocks of the demo scene one after another on the same player and compares the
// characters with a table of checks keyed by block label. Each block builds on the state that the
// earlier ones left, so a check is valid only right after its own block. A check looks at the
// character's record, at the pictures on the layer, or at both. At the end the log is searched for
// errors.
class DemoChara : public testing::TatieFixture {};

TEST_F(DemoChara, EveryBlockLeavesTheCharactersAsScripted) {
  auto scene = play_text_com::make_play_data("demo_chara", "");
  ASSERT_TRUE(scene);
  scene->now_main_play = &player;
  // This prefix goes into the picture names, which is why the checks below ask for "D_少女_2" and
  // "D少女_親".
  scene->pic_name_kiso = "D";
  scene->layer_no_kiso = 0;
  scene->pic_list_name = scene->file_name;

  auto at = [](int iti) { return play_text_com::chara_tatiiti_name(iti); };
  using names_t = std::vector<std::string>;
  const std::map<std::string, std::function<void()>> checks = {
      {"登場", [&] { EXPECT_EQ(at(1), names_t{"少女"}); }},
      {"移動",
       [&] {
         const auto& t = *rec("少女");
         EXPECT_EQ(t.tati_iti, 4);
         EXPECT_EQ(t.zahyou_zurasi, (platform::Vec2{-60, 0}));
         EXPECT_EQ(t.main_size, (platform::Vec2{110, 110}));
         // A failed ASSERT leaves only this lambda, which keeps the lookup below from using a
         // missing entry; the remaining blocks still run.
         ASSERT_TRUE(t.Size_kobetu.contains("飾り"));
         EXPECT_EQ(*t.Size_kobetu.find("飾り"), (platform::Vec2{40, 40}));
       }},
      {"色",
       [&] {
         const auto& t = *rec("少女");
         EXPECT_EQ(t.RGB_ALL, "220_230_255");
         ASSERT_TRUE(t.RGB_kobetu.contains("飾り") && t.alfa_kobetu.contains("飾り"));
         EXPECT_EQ(*t.RGB_kobetu.find("飾り"), "0_-120_-60");
         EXPECT_EQ(t.alfa_ALL, 230);
         EXPECT_EQ(*t.alfa_kobetu.find("飾り"), -60);
         EXPECT_EQ(t.hanten_flag, 1);
         // The values of the whole character and of the part add up on the picture: red is 220 +
         // 0, blue 255 - 60 = 195 and alpha 230 - 60 = 170.
         platform::Color ribbon = pic::get.col255("D_少女_2", 0);
         EXPECT_NEAR(ribbon.r, 220, 0.01);
         EXPECT_NEAR(ribbon.g, 110, 0.01);  // 230 + 255 - 255 - 120
         EXPECT_NEAR(ribbon.b, 195, 0.01);
         EXPECT_NEAR(ribbon.a, 170, 0.01);
       }},
      {"相席",
       [&] {
         EXPECT_EQ(at(4), (names_t{"少女", "少年"}));
         EXPECT_EQ(pic::get.layer_no("D少女_親", 0, 0), 320);
         EXPECT_EQ(rec("少年")->parts_dic.keys(), (std::vector<int>{0, 2}));
       }},
      {"直後",
       [&] {
         const auto& t = *rec("少女");
         EXPECT_EQ(t.tati_iti, 10);
         EXPECT_EQ(t.hanten_flag, 0);
         EXPECT_EQ(t.parts_dic.find(1)->full_path, "asset/pic/adv_c_pic/girl/face_smile.png");
         EXPECT_FLOAT_EQ(pic::get.zahyou("D_少女_0", 7, 0, 0, 0, 1).x, 580);
       }},
      {"人形",
       [&] {
         const auto& t = *rec("人形");
         EXPECT_EQ(at(1), names_t{"人形"});
         EXPECT_EQ(t.motion_parts_DB_list, (names_t{"人形", "人形_帽子"}));
         EXPECT_EQ(t.motion_last_hyouzyou, "笑顔");
         EXPECT_EQ(*t.motin_rireki_list, names_t{"手を振る"});
       }},
      {"人形2",
       [&] {
         const auto& t = *rec("人形");
         // The last expression is emptied again, while the motion history keeps the entry of the
         // block before and gains a second one.
         EXPECT_EQ(t.motion_last_hyouzyou, "");
         EXPECT_EQ(*t.motin_rireki_list, (names_t{"手を振る", "デモ攻撃"}));
         EXPECT_EQ(t.parts_dic.find(1)->full_path, "人形_赤服");
         EXPECT_EQ(t.main_size, (platform::Vec2{90, 90}));
         EXPECT_TRUE(player.motion_syori_list.empty());  // the wait waited for both
       }},
      {"退場", [&] { EXPECT_EQ(names(), names_t{"人形"}); }},
      {"全削除",
       [&] {
         // Both sides must be empty: the records and the parent picture on the layer.
         EXPECT_TRUE(names().empty());
         EXPECT_FALSE(pic::chk("D人形_親"));
       }},
  };

  std::size_t checked = 0;
  for (const auto& block : scene->txt_data_list.data_list) {
    auto t = scene->syori(block.moto_str);
    // The limit turns a block that never finishes into a failure with its label instead of an
    // endless loop.
    for (int i = 0; i < 3000 && !t.done(); ++i) rt.step();
    ASSERT_TRUE(t.done()) << block.atoduke_index_titile;
    ASSERT_FALSE(t.failed()) << block.atoduke_index_titile;
    for (int i = 0; i < 60; ++i) rt.step();  // timed changes end
    auto check = checks.find(block.atoduke_index_titile);
    // A block without a check still has to run, since later blocks rely on what it did.
    if (check == checks.end()) continue;
    SCOPED_TRACE(block.atoduke_index_titile);
    check->second();
    ++checked;
  }
  // A label renamed in the scene would make its check drop out silently; the count catches that.
  EXPECT_EQ(checked, checks.size());
  for (const auto& line : log.lines()) {
    // Missing image files are tolerated, but any other line that holds エラー fails the test, even
    // when every check passed.
    if (str::check(line.text, "エラー") && !str::check(line.text, "画像ファイルなし")) {
      ADD_FAILURE() << line.text;
    }
  }
}

}  // namespace
}  // namespace grotto
