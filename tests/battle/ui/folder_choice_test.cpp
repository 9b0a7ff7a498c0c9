// The folder choice over the game's own tables (the classes 選択_剣士 and 選択_魔族 of the
// battle "folders"): the turn table, the candidate lists under a fixed seed, the hidden HP bonus,
// the enemy's silent pick, the registration's faults, and the player's screen and card view by
// scripted clicks on the drawing battle screen, also with the fast-forward key held.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "battle/rules/b_c_rules.hpp"
#include "battle/rules/battele_print_bunki.hpp"
#include "battle/ui/battele_folder_sentaku.hpp"
#include "battle/view/battele_print_const.hpp"
#include "core/str.hpp"
#include "data/db.hpp"
#include "input_ui/key_get_groval.hpp"
#include "input_ui/key_get_offered.hpp"
#include "input_ui/key_get_st.hpp"
#include "input_ui/key_pad.hpp"
#include "platform/audio/audio.hpp"
#include "sound/sound.hpp"
#include "tests/battle/ui/card_parts.hpp"
#include "tests/battle/view/view_fixture.hpp"

namespace grotto {
namespace {

using Screen = battele_folder_sentaku;

int row(const std::string& name) { return db::db_name_iti("フォルダ", name, 0); }

class FolderChoice : public testing::ViewFixture {
 protected:
  FolderChoice() {
    platform::audio().open(platform::AudioOutput::loopback);
    sound::sound_cach_list.clear();
    key_get_st::key_fle_list = key_get_st::empty_ring();
    key_get_st::key_fle_index = 0;
    key_pad::nyuryoku_log = std::vector<key_pad::pad_naiyou>(key_pad::roop_list);
    key_pad::now_iti = 0;
    key_get_groval::key_type_string.clear();
    key_get_groval::move_key.clear();
    key_get_groval::key_set();
    key_pad::start();
    key_get_st::start();
    // The battle of the folder demo on the drawing screen.
    battele_print_base::hooks.make = [](const std::string& n, int l) {
      return std::static_pointer_cast<battele_print_base>(std::make_shared<battele_print>(n, l));
    };
    bt = std::make_unique<battele>();
    battele_print_base::hooks = {};
    bt->syoki_chara.chara_make(0, "選択_剣士");
    bt->syoki_chara.chara_make(1, "選択_魔族");
    pt = static_cast<battele_print*>(bt->pt.get());
    bt->ran_seed_data.emplace(7);
  }
  ~FolderChoice() override {
    g::tsk_con.cancel();
    frame();
    for (auto& [name, rec] : sound::sound_cach_list) rec.sound_obj.destroy();
    sound::sound_cach_list.clear();
    platform::audio().close();
  }

  void frame(const std::function<void(platform::InputState&)>& set = {}) {
    rt.input.begin_frame();
    if (set) set(rt.input);
    rt.step();
  }
  void click(platform::Vec3 at, const char* button = "Mouse0") {
    frame([&](platform::InputState& in) {
      in.set_pointer(at.x * in.screen_width() / 1280, (at.y + 5) * in.screen_height() / 720);
      in.press(button);
    });
    frame([&](platform::InputState& in) { in.release(button); });
  }
  bool until(const std::function<bool()>& done, int limit = 600) {
    for (int i = 0; i < limit && !done(); ++i) frame();
    return done();
  }
  // The picture of an offered box whose left-click result is `result`; "" when none.
  static std::string offered(const std::string& result) {
    for (const auto& wait : key_get_offered::running())
      for (const auto& box : wait.boxes)
        if (sub::GET_hensu_dic(*box, "左クリック", "") == result)
          return sub::GET_hensu_dic(*box, "配列NO", "");
    return "";
  }
  void click_box(const std::string& result) {
    ASSERT_TRUE(until([&] { return !offered(result).empty(); })) << result;
    frames_idle(2);
    click(pic::get.zahyou(offered(result), 0, 0, 0, 0, 1));
  }
  void frames_idle(int n) {
    for (int i = 0; i < n; ++i) frame();
  }
  static bool exists(const std::string& name) { return picture::pic_cach_list.contains(name); }
  static int pictures_with(const std::string& prefix) {
    int k = 0;
    for (const auto& [name, e] : picture::pic_cach_list) k += name.starts_with(prefix) ? 1 : 0;
    return k;
  }

  // A screen for the position, set up as main sets it up, for the list functions.
  Screen screen_for(int sentou_iti) {
    Screen s;
    s.bt = bt.get();
    s.sentou_iti = sentou_iti;
    s.main_chara_data = bt->get_chara(sentou_iti);
    return s;
  }
  void set_cell(const std::string& cls, const std::string& column, const std::string& value) {
    db::all_db["クラス"][db::db_name_iti("クラス", cls)][column] = value;
  }
  // The player's folder choice of the swordsman over these candidates (one a line, no dark
  // list), its flow started on the screen s.
  platform::Task<void> start_player_choice(Screen& s, const std::string& candidates) {
    set_cell("選択_剣士", "フォルダ選択0", candidates);
    set_cell("選択_剣士", "フォルダ選択0_闇", "");
    s.bt = bt.get();
    return s.main(0);
  }
  std::string P() const { return pt->pic_name_kiso + "_フォルダ選択"; }
};

TEST_F(FolderChoice, TurnTableNamesTheListsAndOtherTurnsDrawNothing) {
  struct Case {
    int turn, normal, special;
  };
  for (const Case& c : {Case{1, 0, 0}, Case{2, -1, -1}, Case{5, 1, 1}, Case{10, 2, 2},
                        Case{11, -1, 5}, Case{15, 3, 3}, Case{16, 5, -1}, Case{20, 4, 4}}) {
    EXPECT_EQ(Screen::list_no(c.turn, 0), c.normal) << c.turn;
    EXPECT_EQ(Screen::list_no(c.turn, 1), c.special) << c.turn;
  }
  bt->now_turn = 2;
  const std::size_t before = chara(0).folder.size();
  Screen s;
  s.bt = bt.get();
  platform::Task<void> flow = s.main(0);
  EXPECT_TRUE(flow.done());
  EXPECT_EQ(chara(0).folder.size(), before);
  EXPECT_EQ(pictures_with(P()), 0);
}

TEST_F(FolderChoice, CandidatesUnderAFixedSeed) {
  const std::vector<std::string> normal = {"守りの束", "旅の束", "雷の束", "迷子の束", "影の束"};
  // Definite addition at once, owned folders left out, names in drawn order, the same each time.
  Screen a = screen_for(0);
  a.main_chara_data->folder.push_back(*b_c::folder_data_make(row("雷の束")));
  const int hp = chara(0).status.hp;
  a.kouho_list_get(0, 10);
  ASSERT_EQ(chara(0).folder.size(), 3u);
  EXPECT_EQ(chara(0).folder.back().floder_ID, row("確定の束"));
  EXPECT_EQ(chara(0).status.hp, hp);
  EXPECT_TRUE(chara(0).one_trun_status.folder_ensyutu_pic_sori.empty());
  std::vector<std::string> got = a.kouho_list_DB_meigi;
  std::sort(got.begin(), got.end());
  std::vector<std::string> want = {"守りの束", "旅の束", "影の束", "迷子の束"};
  std::sort(want.begin(), want.end());
  EXPECT_EQ(got, want);
  bt->ran_seed_data.emplace(7);
  Screen again = screen_for(0);
  again.kouho_list_get(0, 10);  // 確定の束 once more; the candidates as before
  EXPECT_EQ(again.kouho_list_DB_meigi, a.kouho_list_DB_meigi);

  // Three at most; "不安" draws from the dark list alone; a dark combatant never sees it.
  bt->ran_seed_data.emplace(7);
  Screen three = screen_for(0);
  three.kouho_list_get(0, 3);
  EXPECT_EQ(three.kouho_list_DB_meigi.size(), 3u);
  chara(0).itizi_status.zyoutai_LV_dic["不安"] = 1;
  Screen fear = screen_for(0);
  fear.kouho_list_get(0, 3);
  EXPECT_EQ(fear.kouho_list_DB_meigi, std::vector<std::string>{"影の束"});
  chara(0).status.yami_flag = 1;
  Screen dark = screen_for(0);
  dark.kouho_list_get(0, 10);
  EXPECT_EQ(std::count(dark.kouho_list_DB_meigi.begin(), dark.kouho_list_DB_meigi.end(), "影の束"),
            0);
  EXPECT_EQ(dark.kouho_list_DB_meigi.size(), 3u);  // 雷の束 owned

  // Every candidate owned: nothing offered, the definite addition still made, without bonus.
  for (const std::string& name : normal)
    if (row(name) >= 0) chara(0).folder.push_back(*b_c::folder_data_make(row(name)));
  set_cell("選択_剣士", "フォルダ選択0", "守りの束");
  const std::size_t n = chara(0).folder.size();
  Screen none = screen_for(0);
  none.kouho_list_get(0, 3);
  EXPECT_TRUE(none.kouho_list_DB_meigi.empty());
  EXPECT_EQ(chara(0).folder.size(), n + 1);
  EXPECT_EQ(chara(0).status.hp, hp);
  // A negative list number offers nothing; the special list has no definite additions.
  none.kouho_list_get(-1, 3);
  EXPECT_TRUE(none.kouho_list_DB_meigi.empty());
  none.kouho_tokubetu_list_get(0, 3);
  EXPECT_EQ(none.kouho_list_DB_meigi, std::vector<std::string>{"特別な束"});
  EXPECT_EQ(chara(0).folder.size(), n + 1);
}

TEST_F(FolderChoice, HiddenBonusAndRegistrationFaults) {
  cls::battele::chara& c = chara(0);
  const int hp = c.status.hp, max_hp = c.status.max_hp;
  bt->pt_bunki->ensyutu_log.clear();
  Screen::folder_ura_kouka(*bt, c, row("血の契り"));  // "HP50\nHP-20"
  EXPECT_EQ(c.status.hp, hp + 30);
  EXPECT_EQ(c.status.max_hp, max_hp + 30);
  ASSERT_EQ(bt->pt_bunki->ensyutu_log.size(), 2u);
  EXPECT_TRUE(str::check(bt->pt_bunki->ensyutu_log[0], "HP変更"));
  // "HP" without a number, and a folder without the cell, change nothing.
  Screen::folder_ura_kouka(*bt, c, row("特別な束"));
  Screen::folder_ura_kouka(*bt, c, row("守りの束"));
  EXPECT_EQ(c.status.hp, hp + 30);
  EXPECT_EQ(bt->pt_bunki->ensyutu_log.size(), 2u);

  // A row the folder database lacks: nothing appended, no bonus, no script.
  Screen s = screen_for(0);
  const std::size_t n = c.folder.size();
  EXPECT_FALSE(s.folder_touroku(9999));
  EXPECT_EQ(c.folder.size(), n);
  EXPECT_TRUE(c.one_trun_status.folder_ensyutu_pic_sori.empty());
  EXPECT_TRUE(s.folder_touroku(row("守りの束")));
  EXPECT_EQ(c.folder.size(), n + 1);
  EXPECT_EQ(c.one_trun_status.folder_ensyutu_pic_sori, "＄SE＿決定_小");
}

TEST_F(FolderChoice, EnemyPicksSilentlyFromOneSeed) {
  cls::battele::chara& e = chara(1);
  const std::size_t n = e.folder.size();
  const int hp = e.status.hp;
  Screen s;
  s.bt = bt.get();
  s.sentou_iti = 1;
  platform::Task<void> flow = s.main(0);
  EXPECT_TRUE(flow.done());
  ASSERT_EQ(e.folder.size(), n + 1);
  EXPECT_EQ(e.folder.back().floder_ID, row("血の契り"));
  EXPECT_EQ(e.status.hp, hp + 30);
  EXPECT_TRUE(str::check(e.one_trun_status.folder_ensyutu_pic_sori, "＄キャラカラー"));
  EXPECT_EQ(bt->ran_seed_data->now_iti, 0);  // one candidate: no draw is taken from the sequence
  EXPECT_EQ(pictures_with(P()), 0);

  // Two candidates: the draw of the list takes one number of the sequence, the pick another.
  set_cell("選択_魔族", "フォルダ選択0", "魔族の影\n守りの束");
  Screen two;
  two.bt = bt.get();
  two.sentou_iti = 1;
  platform::Task<void> second = two.main(0);
  EXPECT_TRUE(second.done());
  EXPECT_EQ(bt->ran_seed_data->now_iti, 2);
  ASSERT_EQ(e.folder.size(), n + 2);
  EXPECT_TRUE(e.folder.back().floder_ID == row("魔族の影") ||
              e.folder.back().floder_ID == row("守りの束"));

  // An unknown pick adds nothing.
  set_cell("選択_魔族", "フォルダ選択0", "無い束");
  Screen u;
  u.bt = bt.get();
  u.sentou_iti = 1;
  platform::Task<void> unknown = u.main(0);
  EXPECT_TRUE(unknown.done());
  EXPECT_EQ(e.folder.size(), n + 2);
}

TEST_F(FolderChoice, AllUnknownCandidatesShowNoScreen) {
  Screen s;
  platform::Task<void> flow = start_player_choice(s, "無い束\n迷子の束");
  EXPECT_TRUE(flow.done());
  EXPECT_EQ(pictures_with(P()), 0);
}

TEST_F(FolderChoice, PlayerScreenDescriptionsCardViewAndConfirm) {
  // Two known candidates and an unknown one: two piles, centred on 640.
  Screen s;
  platform::Task<void> flow = start_player_choice(s, "旅の束\n迷子の束\n守りの束");
  const std::size_t owned = chara(0).folder.size();  // with the definite addition
  ASSERT_TRUE(until([&] { return exists("警告表示＿0＿文字"); }));
  EXPECT_TRUE(exists(P() + "カード裏幕"));
  frames_idle(10);
  click({640, 360, 0});  // the notice
  click_box("説明＿フォルダ0");
  ASSERT_EQ(s.floder_pic_list.size(), 2u);
  EXPECT_EQ(s.kouho_list_DB_meigi.size(), 2u);
  const platform::Vec3 row_bottom =
      pic::get.zahyou(std::vector<std::string>{s.floder_pic_list[0].click_box_pic_name,
                                               s.floder_pic_list[1].click_box_pic_name},
                      7);
  EXPECT_NEAR(row_bottom.x, 640, 1);
  EXPECT_NEAR(row_bottom.y, 380, 1);
  // The same description twice keeps its panel; another replaces it.
  const std::string panel = P() + "フォルダ説明_蘭_文字";
  ASSERT_TRUE(until([&] { return exists(panel); }, 30));
  const std::string id = picture::pic_cach_list.find(panel)->ID_name;
  click_box("説明＿フォルダ0");
  frames_idle(5);
  EXPECT_EQ(picture::pic_cach_list.find(panel)->ID_name, id);
  click_box("説明＿フォルダ1");
  frames_idle(5);
  EXPECT_NE(picture::pic_cach_list.find(panel)->ID_name, id);
  EXPECT_EQ(s.old_sentumei_folder, 1);

  // The 4-card folder: the 4th on the 1st place; the count of 0 in red.
  const int tabi = s.kouho_list_DB_meigi[0] == "旅の束" ? 0 : 1;
  click_box("フォルダ選択＿フォルダ位置" + std::to_string(tabi));
  ASSERT_TRUE(until([&] { return !offered("フォルダ確定").empty(); }));
  frames_idle(10);
  const auto& cards = s.floder_pic_list[tabi].card_pic_list;
  ASSERT_EQ(cards.size(), 4u);
  auto centre = [&](int c) { return pic::get.zahyou(cards[c].card_idou_pic_name_list, 0); };
  EXPECT_NEAR(centre(0).x, 300, 1);
  EXPECT_NEAR(centre(0).y, 570, 1);
  EXPECT_NEAR(centre(1).y, 570 - battele_print_const::card_size.y - 5, 1);
  EXPECT_NEAR(centre(3).x, centre(0).x, 1);
  EXPECT_NEAR(centre(3).y, centre(0).y, 1);
  const std::string V = P() + "カード選択";
  // The folder record lists the cell's last line first: 魔弾 1, 守り 0, 突き 1, 斬撃 2.
  EXPECT_EQ(pic::get.col255(V + "枚数_1", 0).g, 0);
  EXPECT_EQ(pic::get.col255(V + "枚数_0", 0).g, 255);
  EXPECT_TRUE(exists(P() + "にゅっと背景"));

  // A card click moves the cursor; a middle click changes nothing; right click goes back.
  click_box("決定＿フォルダ位置" + std::to_string(tabi) + "＿カード位置1＿カードDBID" +
            std::to_string(s.kouho_list_DB_data[tabi].card_list[1].card_DB_id));
  frames_idle(5);
  ASSERT_TRUE(until([&] { return exists(V + "カーソル_カーソル_真ん中"); }, 30));
  click({640, 600, 0}, "Mouse2");
  frames_idle(5);
  EXPECT_EQ(s.card_sentaku_hyouzi_TYU_flag, 1);
  click({640, 600, 0}, "Mouse1");
  ASSERT_TRUE(until([&] { return s.card_sentaku_hyouzi_TYU_flag == 0; }, 60));
  frames_idle(15);
  EXPECT_FALSE(exists(V + "_決定_クリック"));
  EXPECT_FALSE(exists(P() + "にゅっと背景"));
  for (const auto& c : cards) {
    EXPECT_FLOAT_EQ(pic::get.bairitu100(c.main_card_pic_name, 0).x, 100);
    EXPECT_FLOAT_EQ(data(c.main_card_pic_name).x_itchizi[4], 0);
  }
  EXPECT_EQ(chara(0).folder.size(), owned);

  // A second open works; its back button too.
  click_box("フォルダ選択＿フォルダ位置" + std::to_string(tabi));
  click_box("戻る");
  ASSERT_TRUE(until([&] { return s.card_sentaku_hyouzi_TYU_flag == 0; }, 60));

  // Another pile opens; confirm without a card: the folder, its script, the end.
  const int other = 1 - tabi;
  click_box("フォルダ選択＿フォルダ位置" + std::to_string(other));
  click_box("フォルダ確定");
  ASSERT_TRUE(until([&] { return flow.done(); }, 120));
  EXPECT_EQ(s.kakutei_END_flag, 1);
  ASSERT_EQ(chara(0).folder.size(), owned + 1);
  EXPECT_EQ(chara(0).folder.back().floder_ID, row("守りの束"));
  EXPECT_EQ(chara(0).one_trun_status.folder_ensyutu_pic_sori, "＄SE＿決定_小");
  frames_idle(15);
  EXPECT_EQ(pictures_with(P()), 0);
}

TEST_F(FolderChoice, UnderFastForwardTheCardViewKeepsEveryPartOnItsCard) {
  Screen s;
  platform::Task<void> flow = start_player_choice(s, "旅の束\n守りの束");
  ASSERT_TRUE(until([&] { return exists("警告表示＿0＿文字"); }));
  frames_idle(10);
  click({640, 360, 0});  // the notice
  ASSERT_EQ(s.kouho_list_DB_meigi.size(), 2u);
  sub::kasoku = 100;     // the fast-forward key held
  const int tabi = s.kouho_list_DB_meigi[0] == "旅の束" ? 0 : 1;
  click_box("フォルダ選択＿フォルダ位置" + std::to_string(tabi));
  ASSERT_TRUE(until([&] { return !offered("フォルダ確定").empty(); }));
  frames_idle(2);
  const auto& cards = s.floder_pic_list[tabi].card_pic_list;
  ASSERT_EQ(cards.size(), 4u);
  for (std::size_t i = 0; i < cards.size(); ++i)
    testing::expect_parts_on(cards[i], "open, card " + std::to_string(i));
  // The backdrop fades in and out at the motion's speed too.
  EXPECT_NEAR(pic::get.col255(P() + "にゅっと背景", 0).a, 200, 1);
  click({640, 600, 0}, "Mouse1");  // back
  ASSERT_TRUE(until([&] { return s.card_sentaku_hyouzi_TYU_flag == 0; }, 60));
  frames_idle(2);
  EXPECT_FALSE(exists(P() + "にゅっと背景"));
  for (std::size_t i = 0; i < cards.size(); ++i) {
    const std::string when = "closed, card " + std::to_string(i);
    testing::expect_parts_on(cards[i], when);
    EXPECT_FLOAT_EQ(pic::get.bairitu100(cards[i].main_card_pic_name, 0).x, 100) << when;
    EXPECT_FLOAT_EQ(data(cards[i].main_card_pic_name).x_itchizi[4], 0) << when;
  }
  sub::kasoku = 1;
  click_box("フォルダ選択＿フォルダ位置" + std::to_string(1 - tabi));
  click_box("フォルダ確定");
  ASSERT_TRUE(until([&] { return flow.done(); }, 120));
}

}  // namespace
}  // namespace grotto
