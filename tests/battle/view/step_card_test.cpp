// The step-card column of a combatant: scale and stacking by step count on both sides, the card
// chosen for empty, hidden and played steps, the numbers of empty steps, the click boxes, the
// selection mark on both columns, and the slides off and in.
#include <gtest/gtest.h>

#include <array>
#include <fstream>

#include "battle/view/battele_card_print.hpp"
#include "battle/view/battele_print_const.hpp"
#include "battle/view/battele_sousa_step_card.hpp"
#include "card_test_fixture.hpp"
#include "picture/camera_sub.hpp"
#include "picture/pic_move.hpp"
#include "platform/render/texture.hpp"

namespace grotto {
namespace {

using step = cls::battele::chara::step_card_data;

class StepCard : public testing::CardFixture {
 protected:
  StepCard() {
    folder(0, 0, {"斬撃", "突き"});
    folder(0, 2, {"魔弾", "守り", "溜め", "見切り"});
    folder(1, 0, {"魔弾", "雷槍"});
  }
  void draw(int p, int hyouzi = 0, int no_numbers = 0) {
    battele_sousa_step_card::main(chara(p), pt->pic_name_kiso, pt->layer_no_kiso, 1, hyouzi,
                                  no_numbers);
  }
  const cls::battele::chara::chara_pic_cls::step_card_pic& column(int p) {
    return chara(p).chara_pic->step_card;
  }
  const cls::card_PIC_data& card_of(int p, int k) {
    return *column(p).step_data_list.at(static_cast<std::size_t>(k)).card_pic_data;
  }
  std::string P(int z, int i) {
    return pt->pic_name_kiso + "_ステップ選択_" + std::to_string(z) + "_" + std::to_string(i);
  }
  std::string text_of(const std::string& name) {
    const auto* t = platform::scene().get<platform::UiText>(entry(name).pic_obj_childe);
    return t ? t->text : "";
  }
  std::vector<std::string> moving(int p) {
    std::vector<std::string> all;
    for (const auto& s : column(p).step_data_list)
      for (const auto& n : s.idou_pic_list) pic::pic_name_list_ADD(all, n);
    return all;
  }
  platform::Vec2 centre(const std::vector<std::string>& names) {
    const platform::Vec3 c = pic::get.zahyou(names, 0);
    return {c.x, c.y};
  }
};

TEST_F(StepCard, ScaleAndStackingByStepCountOnBothSides) {
  struct Row {
    int n;
    float a;
  };
  const float H = battele_print_const::card_size.y;
  ASSERT_GT(H, 0);
  for (Row r : {Row{1, 75}, Row{2, 75}, Row{3, 60}, Row{4, 50}, Row{5, 50}}) {
    for (int p : {0, 1}) {
      SCOPED_TRACE(std::to_string(r.n) + " steps, position " + std::to_string(p));
      steps(p, std::vector<step>(static_cast<std::size_t>(r.n)));
      draw(p);
      ASSERT_EQ(column(p).step_data_list.size(), static_cast<std::size_t>(r.n));
      for (int k = 0; k < r.n; ++k) {
        EXPECT_TRUE(near(scale(card_of(p, k).main_card_pic_name, 1), {r.a, r.a}));
        if (k > 0) {
          const float gap = at(card_of(p, k - 1).main_card_pic_name, 0).y -
                            at(card_of(p, k).main_card_pic_name, 0).y;
          EXPECT_NEAR(gap, r.a * H * 0.01f + 5, 0.01f);
        }
        // Mark and box shrink with the card through their slot.
        const auto& s = column(p).step_data_list[static_cast<std::size_t>(k)];
        EXPECT_EQ(data(s.sentaku_haike_pic_name).bairitu_x_itchizi[1], r.a - 100);
        EXPECT_TRUE(near(at(s.click_pic_name, 0), at(card_of(p, k).main_card_pic_name, 0), 0.02f));
      }
      const platform::Vec2 home = chara(p).zinei == 1 ? platform::Vec2{60, 320}
                                                       : platform::Vec2{1220, 400};
      EXPECT_TRUE(near(centre(moving(p)), home, 0.05f));
    }
  }
}

TEST_F(StepCard, TheCardShownForEmptyHiddenAndPlayedSteps) {
  steps(1, {step{-1, -1, 0}, step{0, 1, 1}, step{0, 0, 0}, step{-1, -1, 0}, step{-1, -1, 0}});
  draw(1, 1);
  auto file = [&](int k) { return data(card_of(1, k).main_card_pic_name).file_path; };
  EXPECT_NE(file(0).find("カード未選択"), std::string::npos);
  EXPECT_NE(file(1).find("カード裏側"), std::string::npos);
  EXPECT_NE(file(2).find("魔弾"), std::string::npos);
  EXPECT_TRUE(pic::chk(card_of(1, 2).iryoku_pic_name));
  EXPECT_EQ(card_of(1, 0).main_card_pic_name, P(1, 0) + "_カード_カード");
  // Numbers of the empty steps: "1st", and "4以降" from the fourth step on.
  EXPECT_EQ(text_of(P(1, 0) + "_カード未配置NO"), "1st");
  EXPECT_EQ(text_of(P(1, 4) + "_カード未配置NO"), "5th");
  EXPECT_FALSE(pic::chk(P(1, 1) + "_カード未配置NO"));
  const pic_data& no = data(P(1, 0) + "_カード未配置NO");
  EXPECT_EQ(no.color255_r, 255);
  EXPECT_EQ(no.color255_g, 0);
  EXPECT_EQ(no.layer_no, pt->layer_no_kiso + 1205);
  EXPECT_EQ(data(card_of(1, 0).oya_pic_name).layer_no, pt->layer_no_kiso + 1204);
  EXPECT_EQ(data(column(1).step_data_list[0].sentaku_haike_pic_name).layer_no,
            pt->layer_no_kiso + 1202);
  EXPECT_EQ(data(column(1).step_data_list[0].click_pic_name).layer_no, pt->layer_no_kiso + 1201);
  // Face up after the choice: the hidden step shows its card; without numbers none is drawn.
  draw(1, 0, 1);
  EXPECT_NE(file(1).find("雷槍"), std::string::npos);
  EXPECT_FALSE(pic::chk(P(1, 0) + "_カード未配置NO"));
  // A slot past its folder's cards shows the placeholder.
  steps(1, {step{0, 9, 0}});
  draw(1);
  EXPECT_NE(file(0).find("カード未選択"), std::string::npos);
}

TEST_F(StepCard, ClickBoxesNameSideStepFolderAndSlot) {
  steps(0, {step{-1, -1, 0}, step{2, 3, 0}});
  draw(0);
  const auto& table = *column(0).click_box_data;
  ASSERT_EQ(table.size(), 2u);
  const cls::dic<std::string>& one = *table.find(1);
  EXPECT_EQ(*one.find("左クリック"), "ステップ変更＿陣営0＿ステップ位置1＿フォルダ位置2＿カード位置3");
  EXPECT_EQ(*one.find("配列NO"), P(0, 1) + "_カード_クリック");
  EXPECT_EQ(*one.find("ID"), "1");
  EXPECT_EQ(*one.find("BOX_ID"), "1");
  EXPECT_EQ(*one.find("表示位置"), "1");
  EXPECT_EQ(*one.find("優先順位"), "0");
  EXPECT_EQ(*table.find(0)->find("左クリック"),
            "ステップ変更＿陣営0＿ステップ位置0＿フォルダ位置-1＿カード位置-1");
}

TEST_F(StepCard, OneVisibleMarkOnBothColumnsAfterAChange) {
  for (int p : {0, 1}) {
    steps(p, std::vector<step>(3));
    draw(p);
  }
  auto visible = [&](int p, int k) {
    return data(column(p).step_data_list[static_cast<std::size_t>(k)].sentaku_haike_pic_name)
               .color255_a_itchizi[2] > -1;
  };
  battele_sousa_step_card::step_sentaku_henkou(*bt, 2, 0.25f, 1);
  for (int p : {0, 1})
    for (int k = 0; k < 3; ++k) EXPECT_EQ(visible(p, k), k == 2) << p << " " << k;
  // Sliding and fading in on the chosen mark, then pulsing.
  const std::string& mark0 = column(0).step_data_list[2].sentaku_haike_pic_name;
  const std::string& mark1 = column(1).step_data_list[2].sentaku_haike_pic_name;
  // (Each change takes its first frame's share inside the call.)
  EXPECT_LT(data(mark0).x_itchizi[1], -80);
  EXPECT_GT(data(mark1).x_itchizi[1], 80);
  EXPECT_LT(data(mark0).color255_a_itchizi[1], -200);
  frames(30);
  EXPECT_EQ(data(mark0).x_itchizi[1], 0);
  EXPECT_LT(data(mark0).color255_a_itchizi[2], 0);  // the pulse runs on slot 2
  // 0 s: switches at once, no slide, no fade, no pulse.
  battele_sousa_step_card::step_sentaku_henkou(*bt, 0, 0, 1);
  const std::string& now0 = column(0).step_data_list[0].sentaku_haike_pic_name;
  EXPECT_TRUE(visible(0, 0));
  EXPECT_FALSE(visible(0, 2));
  EXPECT_EQ(data(now0).x_itchizi[1], 0);
  EXPECT_EQ(data(now0).color255_a_itchizi[1], 0);
  frames(30);
  EXPECT_EQ(data(now0).color255_a_itchizi[2], 0);
  EXPECT_EQ(data(mark0).color255_a_itchizi[2], -500);
}

TEST_F(StepCard, SlidingOffAndIn) {
  set_up();
  pt->haikei_STEP_print();
  steps(0, {step{0, 0, 0}, step{0, 1, 0}});
  draw(0);
  const platform::Vec2 home = centre(moving(0));
  const float back_x = at(pt->pic_name_kiso + "ステップバック右", 0).x;
  battele_sousa_step_card::card_gamengai_ensyutu(chara(0), 0.1f, *pt);
  frames(10);
  EXPECT_TRUE(near(centre(moving(0)), {1500, 400}, 0.05f));
  EXPECT_NEAR(at(pt->pic_name_kiso + "ステップバック右", 0).x, back_x + 1500 - home.x, 0.05f);
  EXPECT_TRUE(near(at(card_of(0, 0).kyori_pic_name, 2), at(card_of(0, 0).main_card_pic_name, 2)));
  draw(0);
  battele_sousa_step_card::card_gamengai_nyuttomodori(chara(0), 0.5f);
  EXPECT_GT(centre(moving(0)).x, home.x + 140);  // from beyond the right edge
  frames(20);
  EXPECT_TRUE(near(centre(moving(0)), home, 0.05f));
}

TEST_F(StepCard, TheBattleLoopDrawsTheColumnsThroughTheScreenBase) {
  steps(1, {step{0, 0, 0}, step{0, 1, 1}});
  battele_print_base& base = *bt->pt;
  base.step_card_print(chara(1), 1, 1, 0);
  ASSERT_EQ(column(1).step_data_list.size(), 2u);
  EXPECT_NE(data(card_of(1, 1).main_card_pic_name).file_path.find("カード裏側"), std::string::npos);
  const platform::Vec2 home = centre(moving(1));
  base.card_gamengai_nyuttomodori(chara(1), 0.5f);
  EXPECT_LT(centre(moving(1)).x, home.x - 140);  // from beyond the left edge
}

TEST_F(StepCard, BothColumnsOnTheScreen) {
  set_up();
  camera_sub::camera_tuidui(pt->camera_data.c_set);
  pt->haikei_STEP_print();
  steps(0, {step{0, 0, 0}, step{2, 3, 0}, step{-1, -1, 0}, step{-1, -1, 0}});
  steps(1, {step{0, 0, 0}, step{0, 1, 1}, step{-1, -1, 0}, step{0, 1, 0}});
  draw(0);
  draw(1, 1);
  battele_sousa_step_card::step_sentaku_henkou(*bt, 1, 0, 0);
  rt.run_frames(3);
  platform::Bitmap image = shot();
  const std::vector<std::uint8_t> png = platform::encode_png(image);
  std::ofstream(::testing::TempDir() + "step_cards.png", std::ios::binary)
      .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
  // Bitmap rows run bottom first, as picture points have y up.
  auto px = [&](platform::Vec2 at) {
    const std::uint8_t* p = image.at(static_cast<int>(at.x), static_cast<int>(at.y));
    return std::array<int, 3>{p[0], p[1], p[2]};
  };
  // Pixels of a 40 x 30 box around a point that are clearly red.
  auto reds = [&](platform::Vec2 at) {
    int n = 0;
    for (int dy = -15; dy < 15; ++dy)
      for (int dx = -20; dx < 20; ++dx) {
        const auto p = px({at.x + dx, at.y + dy});
        n += p[0] > 150 && p[1] < 80 && p[2] < 80;
      }
    return n;
  };
  // The card back is dark blue, the played 魔弾 shows its blue panel, the empty step's number red.
  const auto back = px(at(card_of(1, 1).main_card_pic_name, 0));
  EXPECT_GT(back[2], back[0] + 20);
  EXPECT_GT(reds(at(pt->pic_name_kiso + "_ステップ選択_0_2_カード未配置NO", 0)), 40);
  EXPECT_EQ(reds(at(card_of(0, 1).main_card_pic_name, 0)), 0);
  // The selected step's green mark shows beside its card.
  const platform::Vec2 c = at(card_of(0, 1).main_card_pic_name, 0);
  const platform::Vec2 s = size(card_of(0, 1).main_card_pic_name);
  const auto mark = px({c.x - s.x / 2 - 6, c.y});
  EXPECT_GT(mark[1], mark[0] + 60);
}

}  // namespace
}  // namespace grotto
