// The demo's characters through a slot save and its restore script: two image characters at one
// position with offsets, scales, tints, opacities, types, a flip and a layer, and the composite
// character with its added bodies, a body change, an expression and motions. Replayed through the
// scene player's redisplay script, the restored records, and the standing-picture list saved
// from them, equal the saved ones.

#include <gtest/gtest.h>

#include "core/str.hpp"
#include "data/save.hpp"
#include "tatie_fixture.hpp"

namespace grotto {
namespace {

class StandingPicturesSaveRestore : public testing::TatieFixture {
 protected:
  static std::string saved_list() {
    return *save::get_deta_dic(save::adv.save_syori()).find("立ち絵データ");
  }
};

void expect_same(const play_text_com::tatie_pic& a, const play_text_com::tatie_pic& b) {
  SCOPED_TRACE(a.tatie_name);
  EXPECT_EQ(a.tatie_name, b.tatie_name);
  EXPECT_EQ(a.tatie_type, b.tatie_type);
  EXPECT_EQ(a.tati_iti, b.tati_iti);
  EXPECT_EQ(a.oya_pic_name, b.oya_pic_name);
  EXPECT_EQ(a.layer_no_kihon, b.layer_no_kihon);
  EXPECT_EQ(a.layer_hosei, b.layer_hosei);
  EXPECT_EQ(a.layer_hosei_kaiwa, b.layer_hosei_kaiwa);
  EXPECT_EQ(a.layer_hosei_set, b.layer_hosei_set);
  EXPECT_EQ(a.hanten_flag, b.hanten_flag);
  EXPECT_EQ(a.pic_name_kihon, b.pic_name_kihon);
  EXPECT_EQ(a.zahyou_MAIN, b.zahyou_MAIN);
  EXPECT_EQ(a.zahyou_zurasi, b.zahyou_zurasi);
  EXPECT_EQ(a.main_size, b.main_size);
  EXPECT_EQ(a.Size_kobetu.keys(), b.Size_kobetu.keys());
  for (const auto& [k, v] : a.Size_kobetu) EXPECT_EQ(v, *b.Size_kobetu.find(k)) << k;
  EXPECT_EQ(a.RGB_ALL, b.RGB_ALL);
  EXPECT_EQ(a.RGB_kobetu.keys(), b.RGB_kobetu.keys());
  for (const auto& [k, v] : a.RGB_kobetu) EXPECT_EQ(v, *b.RGB_kobetu.find(k)) << k;
  EXPECT_EQ(a.alfa_ALL, b.alfa_ALL);
  EXPECT_EQ(a.alfa_kobetu.keys(), b.alfa_kobetu.keys());
  for (const auto& [k, v] : a.alfa_kobetu) EXPECT_EQ(v, *b.alfa_kobetu.find(k)) << k;
  EXPECT_EQ(a.parts_dic.keys(), b.parts_dic.keys());
  for (const auto& [no, p] : a.parts_dic) {
    const auto& q = *b.parts_dic.find(no);
    EXPECT_EQ(p.full_path, q.full_path) << no;
    EXPECT_EQ(p.pic_name, q.pic_name) << no;
    EXPECT_EQ(p.Layer_NO, q.Layer_NO) << no;
    EXPECT_EQ(p.zahyou_zurasi, q.zahyou_zurasi) << no;
    EXPECT_EQ(p.Size_kobetu, q.Size_kobetu) << no;
    EXPECT_EQ(p.Size_type_name, q.Size_type_name) << no;
    EXPECT_EQ(p.RGB_type_name, q.RGB_type_name) << no;
    EXPECT_EQ(p.RGB_kobetu, q.RGB_kobetu) << no;
    EXPECT_EQ(p.alfa, q.alfa) << no;
    EXPECT_EQ(p.alfa_type_name, q.alfa_type_name) << no;
  }
  EXPECT_EQ(a.motin_rireki_list, b.motin_rireki_list);
  EXPECT_EQ(a.motion_parts_DB_list, b.motion_parts_DB_list);
  EXPECT_EQ(a.motion_last_hyouzyou, b.motion_last_hyouzyou);
}

TEST_F(StandingPicturesSaveRestore, TheDemosCharactersComeBack) {
  run("＄立ち絵表示＿少女＠少女＆1\n＄立ち絵移動＿少女＆4\n＄立ち絵ズラシ＿少女＠-40_10\n"
      "＄立ち絵サイズ＿少女＠110_110\n＄立ち絵サイズ＿少女＠20_20＆飾り\n"
      "＄立ち絵カラー＿少女＠230_230_255\n＄立ち絵カラー＿少女＠0_-80_0＆飾り\n"
      "＄立ち絵透明度＿少女＠220\n＄立ち絵透明度＿少女＠-100＆飾り\n＄立ち絵反転＿少女＠右\n"
      "＄立ち絵レイヤー＿少女＠5\n＄立ち絵変更＿少女＠少女_笑顔");
  run("＄立ち絵個別表示＿少年＆4＜削除しない＞\nadv_c_pic/boy/body.png\n"
      "2＠adv_c_pic/boy/face_surprised.png＆移動0_-4");
  run("＄モーション表示＿人形＠人形＆10\n＄モーション追加＿人形＠人形_帽子\n"
      "＄モーション変更＿人形＠人形_赤服\n＄モーション表情＿人形＠DIC笑顔\n"
      "＄モーション＿人形＠手を振る\n＄モーション＿人形＠デモ待機＜スキップ＞");
  ASSERT_EQ(names(), (std::vector<std::string>{"少女", "少年", "人形"}));
  // No error but the picture files, which the tests run without.
  for (const auto& line : log.lines()) {
    if (str::check(line.text, "エラー") && !str::check(line.text, "画像ファイルなし")) {
      ADD_FAILURE() << line.text;
    }
  }
  EXPECT_EQ(play_text_com::chara_tatiiti_name(4), (std::vector<std::string>{"少女", "少年"}));

  const std::string slot = save::adv.save_syori();
  const std::string list = saved_list();
  const auto saved = save::adv.s_d.tatie_pic_data;
  run("＄立ち絵全削除");
  clear_pictures();
  ASSERT_TRUE(names().empty());

  // The scene player's redisplay script of the slot, played as a block.
  run(player.pic_saihyouzi(save::adv.s_d, save::get_deta_dic(slot)));
  ASSERT_EQ(names(), saved.keys());
  for (const auto& [name, t] : saved) expect_same(t, *rec(name));
  EXPECT_EQ(saved_list(), list);
  EXPECT_TRUE(pic::chk("P_少女_2"));
  EXPECT_TRUE(pic::chk_chara("P人形_親"));
  // The body changes stay: the shown body is not placed again over them.
  auto file = [](const std::string& name) {
    const picture::pic_cach* e = picture::pic_cach_list.find(name);
    return e ? e->data->file_path : std::string();
  };
  EXPECT_TRUE(str::check(file("P人形_親_画像_体"), "body_red")) << file("P人形_親_画像_体");
  EXPECT_TRUE(str::check(file("P人形_親_画像_頭"), "head_hat")) << file("P人形_親_画像_頭");
  EXPECT_EQ(pic::get.layer_no("P少女_親", 0, 0), 320);
}

}  // namespace
}  // namespace grotto
