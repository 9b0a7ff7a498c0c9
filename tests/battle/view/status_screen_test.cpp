// The status screen over the game's own tables: the entries of both types (fallbacks, pages and
// arrows, level colours, the order of conditions, hidden and level-0 ones), the description frame's
// least width, and the screen run under injected clicks: the page arrows and their clamps with
// their sound, the three close areas, keys ignored.
#include <gtest/gtest.h>

#include <memory>

#include "battle/view/battele_stutas_print.hpp"
#include "core/str.hpp"
#include "input_ui/key_get.hpp"
#include "input_ui/key_get_groval.hpp"
#include "input_ui/key_get_offered.hpp"
#include "input_ui/key_get_st.hpp"
#include "input_ui/key_pad.hpp"
#include "picture/dorrow.hpp"
#include "picture/pic.hpp"
#include "platform/audio/audio.hpp"
#include "sound/sound.hpp"
#include "view_fixture.hpp"

namespace grotto {
namespace {

using Screen = battele_stutas_print;

// Drives one status screen frame by frame. open() starts its main() and runs it until it offers
// click boxes, click() and key() inject input, and the static helpers look at the boxes on offer
// to find out what can be clicked and where. Input, sound and table state is global, so it is set
// here and put back in the destructor.
class StatusScreen : public testing::ViewFixture {
 protected:
  // The key tables are emptied before key_set() fills them again, and the two input loops start
  // last, so that they begin with an empty log and ring. Loopback output lets sounds be played
  // without a device.
  StatusScreen() {
    platform::audio().open(platform::AudioOutput::loopback);
    sound::sound_cach_list.clear();
    key_get_st::key_fle_list = key_get_st::empty_ring();
    key_get_st::key_fle_index = 0;
    // With parentheses, roop_list is a count: the log gets that many default entries, and now_iti
    // points at the first.
    key_pad::nyuryoku_log = std::vector<key_pad::pad_naiyou>(key_pad::roop_list);
    key_pad::now_iti = 0;
    key_get_groval::key_type_string.clear();
    key_get_groval::move_key.clear();
    key_get_groval::key_set();
    key_pad::start();
    key_get_st::start();
  }
  // The click box hook goes first: a test's lambda refers to locals of the test body, which are
  // gone by now, and the frame below could still call it. The frame after the cancel runs while
  // screen and flow still exist, since members are destroyed after this body. Sound objects are
  // destroyed before the audio closes.
  ~StatusScreen() override {
    Screen::click_boxes_for_tests = nullptr;
    g::tsk_con.cancel();
    frame();
    for (auto& [name, rec] : sound::sound_cach_list) rec.sound_obj.destroy();
    sound::sound_cach_list.clear();
    platform::audio().close();
  }

  // The input is changed between begin_frame and step, so that the step of the same frame sees it.
  void frame(const std::function<void(platform::InputState&)>& set = {}) {
    rt.input.begin_frame();
    if (set) set(rt.input);
    rt.step();
  }
  // Takes a point on the 1280 x 720 screen, scales it to the input's own screen size and adds 5 to
  // y: at that size (640, 30) puts the pointer at (640, 35). Press and release need a frame each,
  // so one click runs two frames.
  void click(platform::Vec2 at) {
    frame([&](platform::InputState& in) {
      in.set_pointer(at.x * in.screen_width() / 1280, (at.y + 5) * in.screen_height() / 720);
      in.press("Mouse0");
    });
    frame([&](platform::InputState& in) { in.release("Mouse0"); });
  }
  void key(const char* name) {
    frame([&](platform::InputState& in) { in.press(name); });
    frame([&](platform::InputState& in) { in.release(name); });
  }

  // The boxes the screen's running wait offers: left-click result of each.
  static std::vector<std::string> offered_results() {
    // Empty while nothing is waiting, which is how open() knows that the screen is not ready yet.
    std::vector<std::string> out;
    for (const auto& wait : key_get_offered::running())
      for (const auto& box : wait.boxes) out.push_back(sub::GET_hensu_dic(*box, "左クリック", ""));
    return out;
  }
  static bool offers(const std::string& result) {
    for (const std::string& r : offered_results())
      if (r == result) return true;
    return false;
  }
  // Gives the picture name of the first box with this result, or an empty string if none has it.
  // When two boxes share a result, the later one cannot be reached this way.
  static std::string box_of(const std::string& result) {
    for (const auto& wait : key_get_offered::running())
      for (const auto& box : wait.boxes)
        if (sub::GET_hensu_dic(*box, "左クリック", "") == result)
          return sub::GET_hensu_dic(*box, "配列NO", "");
    return "";
  }
  static platform::Vec2 centre(const std::string& name) {
    const platform::Vec3 p = pic::get.zahyou(name, 0, 0, 0, 0, 1);
    return {p.x, p.y};
  }
  // Effect clips played since the last call.
  std::vector<std::string> heard() {
    // Each entry is the list key and the file name, such as "ページ:page". Clearing the list is what
    // makes the next call report new sounds alone, so tests call this once before the action they
    // check.
    std::vector<std::string> out;
    for (auto& [name, rec] : sound::sound_cach_list) {
      out.push_back(name + ":" + rec.file_name);
      rec.sound_obj.destroy();
    }
    sound::sound_cach_list.clear();
    return out;
  }

  // The screen for position p, running until it waits for a click.
  void open(int type, int p) {
    // Waits at most 60 frames, so a screen that offers no box fails the test instead of hanging
    // it. ASSERT_FALSE needs a function returning void, hence the results are left in screen and
    // flow.
    screen = std::make_unique<Screen>();
    screen->st_type = type;
    screen->main_chara_data = bt->get_chara(p);
    flow = screen->main();
    for (int i = 0; i < 60 && offered_results().empty(); ++i) frame();
    ASSERT_FALSE(offered_results().empty());
  }

  // An entry list for position 1 from the given conditions.
  std::vector<Screen::pri_data> statuses(std::initializer_list<std::pair<const char*, int>> lv) {
    // Replaces the conditions and leaves them on the character, so a later open(1, 1) shows the
    // same list. The local screen just collects the data and draws nothing; its max_page is saved
    // because it ends with this call.
    chara(1).itizi_status.zyoutai_LV_dic = {};
    for (const auto& [name, level] : lv) chara(1).itizi_status.zyoutai_LV_dic[name] = level;
    Screen s;
    s.st_type = 1;
    s.main_chara_data = bt->get_chara(1);
    s.data_get();
    max_page = s.max_page;
    return s.pri_data_list;
  }
  // Nine conditions are set, but 呪印 is hidden, so eight are listed: one more than a page holds.
  void eight_statuses() {
    statuses({{"攻撃", 1}, {"防御", 2}, {"威力", 3}, {"不安", 1}, {"誘惑", 1}, {"闇衣", 1},
              {"麻痺", 1}, {"加護", 2}, {"呪印", 1}});
  }
  static void set_cell(const std::string& table, const std::string& row, const std::string& col,
                       const std::string& value) {
    // Row and column must exist, as both lookups are dereferenced unchecked. The change is made in
    // the global table and lasts until the fixture clears the tables at the end of the test.
    db::db_table& t = db::db_get(table);
    *t.find(db::db_name_iti(table, row))->find(col) = value;
  }
  static std::vector<std::string> titles(const std::vector<Screen::pri_data>& list) {
    // Cuts off the level text, so order can be compared without colour tags: "防御アップ: ..." gives
    // "防御アップ", and a title without a colon stays whole.
    std::vector<std::string> out;
    for (const auto& e : list) out.push_back(str::kiridasi.front_true(e.titile, ":"));
    return out;
  }

  // Declared before flow, so flow is destroyed first, while the object whose main() it runs still
  // exists.
  std::unique_ptr<Screen> screen;
  platform::Task<void> flow;
  // Set by statuses(); -1 cannot be mistaken for a real result, as the smallest one is 0.
  int max_page = -1;
};

TEST_F(StatusScreen, SkillsOfTheFoldersWithLevelsOrTheFallback) {
  chara(1).status.skill_list_dic = {};
  chara(1).status.skill_list_dic["威力アップ"] = 2;
  chara(1).status.skill_list_dic["魔力"] = 5;        // hidden
  chara(1).status.skill_list_dic["ないスキル"] = 1;  // not in the table
  chara(1).status.skill_list_dic["技巧"] = 1;
  Screen s;
  s.main_chara_data = bt->get_chara(1);
  s.data_get();
  ASSERT_EQ(s.pri_data_list.size(), 2u);
  EXPECT_EQ(s.pri_data_list[0].titile, "威力アップ＋2");  // no separator, map order
  EXPECT_EQ(s.pri_data_list[0].naiyou, "威力がレベルの分上がります");
  EXPECT_EQ(s.pri_data_list[0].col, (platform::Color{255, 200, 0, 1}));
  EXPECT_EQ(s.pri_data_list[1].titile, "技巧");
  EXPECT_EQ(s.max_page, 0);

  // The same screen is used again, so a size of 1 also shows that data_get() replaces the old
  // list. The fallback depends on what is left after filtering: the character does have a skill
  // here, but it is hidden.
  chara(1).status.skill_list_dic = {};
  chara(1).status.skill_list_dic["魔力"] = 5;
  s.data_get();
  ASSERT_EQ(s.pri_data_list.size(), 1u);
  EXPECT_EQ(s.pri_data_list[0].titile, "スキル無し");
  EXPECT_EQ(s.pri_data_list[0].col, (platform::Color{255, 255, 255, 1}));
  s.st_type = 1;
  chara(1).itizi_status.zyoutai_LV_dic = {};
  s.data_get();
  ASSERT_EQ(s.pri_data_list.size(), 1u);
  EXPECT_EQ(s.pri_data_list[0].titile, "状態無し");
  EXPECT_EQ(s.pri_data_list[0].naiyou, "状態異常はありません");
}

TEST_F(StatusScreen, ConditionsAreOrderedLevelledAndFiltered) {
  // Order value x 1000 + row: 麻痺 (order 0, row 8) first, then by order; level 0 and the hidden
  // 呪印 left out, the unknown name too.
  auto list = statuses({{"防御", 2}, {"麻痺", 1}, {"攻撃", 0}, {"呪印", 1}, {"威力", -2},
                        {"ないもの", 1}, {"闇衣", 1}});
  EXPECT_EQ(titles(list), (std::vector<std::string>{"麻痺", "防御アップ", "威力アップ", "闇衣"}));
  // The sign of the level picks the colour, white for 2 and blue for -2. A negative level is
  // listed like a positive one; it is level 0 that drops out.
  EXPECT_EQ(list[1].titile, "防御アップ: " + str::font_color("LV2", 255, 255, 255));
  EXPECT_EQ(list[2].titile, "威力アップ: " + str::font_color("LV-2", 0, 145, 255));
  EXPECT_EQ(list[0].titile, "麻痺");  // no extra text
  EXPECT_EQ(list[1].col, (platform::Color{80, 160, 255, 1}));
  // Equal order values: the row decides, whatever the map's order.
  set_cell("状態異常", "防御", "表示順", "1");
  list = statuses({{"防御", 1}, {"攻撃", 1}});
  EXPECT_EQ(titles(list), (std::vector<std::string>{"攻撃アップ", "防御アップ"}));
}

TEST_F(StatusScreen, SevenEntriesAreOnePageAndEightAreTwo) {
  // max_page is the index of the last page, not the number of pages: seven entries give 0, eight
  // give 1.
  statuses({{"攻撃", 1}, {"防御", 1}, {"威力", 1}, {"不安", 1}, {"誘惑", 1}, {"闇衣", 1}, {"麻痺", 1}});
  EXPECT_EQ(max_page, 0);
  // The hidden one is counted in the order but not listed.
  statuses({{"攻撃", 1}, {"防御", 1}, {"威力", 1}, {"不安", 1}, {"誘惑", 1}, {"闇衣", 1},
            {"呪印", 1}, {"麻痺", 1}});
  EXPECT_EQ(max_page, 0);
  eight_statuses();
  EXPECT_EQ(max_page, 1);
}

TEST_F(StatusScreen, PagesTurnWithTheirSoundAndArrowsFollowThePage) {
  chara(1).itizi_status.zyoutai_LV_dic = {};
  eight_statuses();
  open(1, 1);
  heard();
  EXPECT_TRUE(offers(Screen::kekka_tugi));
  EXPECT_FALSE(offers(Screen::kekka_mae));
  EXPECT_TRUE(pic::chk(screen->pic_name_kiso + "メイン表示部＿6たいとる"));
  // The panel's top centre sits at (640, 640).
  const platform::Vec3 top = pic::get.zahyou(screen->pic_name_kiso + "メイン表示部枠", 5, 0, 0, 0, 1);
  EXPECT_NEAR(top.x, 640, 0.5);
  EXPECT_NEAR(top.y, 640, 0.5);

  // click() has already run two frames; the extra one below gives the screen time to turn the page
  // before it is checked.
  click(centre(box_of(Screen::kekka_tugi)));
  frame();
  EXPECT_EQ(screen->now_page, 1);
  EXPECT_EQ(heard(), (std::vector<std::string>{"ページ:page"}));
  EXPECT_FALSE(offers(Screen::kekka_tugi));
  EXPECT_TRUE(offers(Screen::kekka_mae));
  // Eight entries less the seven of page 0 leave one, so slot 0 is drawn and slot 1 of the former
  // page must be gone.
  EXPECT_TRUE(pic::chk(screen->pic_name_kiso + "メイン表示部＿0たいとる"));
  EXPECT_FALSE(pic::chk(screen->pic_name_kiso + "メイン表示部＿1たいとる"));

  click(centre(box_of(Screen::kekka_mae)));
  frame();
  EXPECT_EQ(screen->now_page, 0);
  EXPECT_EQ(heard(), (std::vector<std::string>{"ページ:page"}));
  EXPECT_TRUE(pic::chk(screen->pic_name_kiso + "メイン表示部＿6たいとる"));
}

TEST_F(StatusScreen, ArrowsBeyondTheEndsKeepThePageAndStillSound) {
  chara(1).itizi_status.zyoutai_LV_dic = {};
  eight_statuses();
  // Extra boxes with both page results, which the page's own boxes do not offer at the ends.
  const std::string extra = "テスト_ページ箱";
  // Captured by reference, so the hook puts the current value into the box each time it runs.
  std::string extra_result = Screen::kekka_mae;
  Screen::click_boxes_for_tests = [&](sub::click_box_table& t) {
    dorrow::dorrow_set b;
    b.x = 640;
    b.y = 30;
    b.size_x = b.size_y = 40;
    b.pivot = 0;
    dorrow::pic_box(extra, b, 30000, 10);
    sub::click_box box = key_get::click_box_list_ko();
    (*box)["配列NO"] = extra;
    (*box)["優先順位"] = "0";
    (*box)["左クリック"] = extra_result;
    // The fixed key makes a repeated run replace the box instead of adding another.
    t.insert_or_assign(100, box);
  };
  open(1, 1);
  heard();
  // A redraw would make the picture anew under another ID, so the same ID after the click shows
  // that the page was left alone.
  const std::string first_title_id = entry(screen->pic_name_kiso + "メイン表示部＿0たいとる").ID_name;
  click({640, 30});
  frame();
  EXPECT_EQ(screen->now_page, 0);
  EXPECT_EQ(heard(), (std::vector<std::string>{"ページ:page"}));
  // Not redrawn.
  EXPECT_EQ(entry(screen->pic_name_kiso + "メイン表示部＿0たいとる").ID_name, first_title_id);

  // The box on offer was built with the former result, so box_of() below still finds the page's
  // own arrow. The new value enters when the hook next runs.
  extra_result = Screen::kekka_tugi;
  click(centre(box_of(Screen::kekka_tugi)));  // to the last page (the extra box is made again)
  frame();
  EXPECT_EQ(screen->now_page, 1);
  heard();
  // The page is already at max_page, 1, so another step forward must not reach 2.
  click({640, 30});
  frame();
  EXPECT_EQ(screen->now_page, 1);
  EXPECT_EQ(heard(), (std::vector<std::string>{"ページ:page"}));
}

// The parameter is the part of the picture name that tells the close areas apart.
class StatusScreenClose : public StatusScreen, public ::testing::WithParamInterface<const char*> {};

TEST_P(StatusScreenClose, EachCloseAreaClosesTheScreenAndKeysDoNothing) {
  open(0, 0);
  for (const char* k : {"Z", "Return", "Escape", "Space", "X"}) key(k);
  frames(3);
  EXPECT_FALSE(flow.done());
  EXPECT_EQ(screen->now_page, 0);
  // open() was not followed by heard(), so this covers the opening as well as the keys.
  EXPECT_TRUE(heard().empty());
  const std::string name = screen->pic_name_kiso + "メイン表示部" + GetParam() + "_クリック";
  ASSERT_TRUE(pic::chk(name)) << name;
  click(centre(name));
  for (int i = 0; i < 30 && !flow.done(); ++i) frame();
  EXPECT_TRUE(flow.done());
  EXPECT_EQ(heard(), (std::vector<std::string>{"基本効果音:cancel"}));
  EXPECT_TRUE(pic::get.pic_serch_front(screen->pic_name_kiso + "メイン表示部").empty());
  // The panel is gone as soon as main() ends, while the 暗幕 may outlast it and gets ten more
  // frames.
  frames(10);
  EXPECT_FALSE(pic::chk(screen->pic_name_kiso + "暗幕"));
}

INSTANTIATE_TEST_SUITE_P(Areas, StatusScreenClose,
                         ::testing::Values("＿batuマーク", "＿batuマーク2", "＿batuマーク3"),
                         [](const auto& info) {
                           // Test names must be plain letters and digits, which the parameters are
                           // not, so the index picks the name.
                           return std::string(info.index == 0   ? "CloseMark"
                                              : info.index == 1 ? "Side0Panel"
                                                                : "Side1Panel");
                         });

TEST_F(StatusScreen, AShortDescriptionKeepsAFrameFourHundredWide) {
  // With a single skill its row is slot 0, the slot in the picture names below. The cell is
  // changed before open(), which reads the table.
  chara(0).status.skill_list_dic = {};
  chara(0).status.skill_list_dic["技巧"] = 1;
  set_cell("フォルダ_スキル", "技巧", "説明", "短い");
  open(0, 0);
  const std::string frame_name = screen->pic_name_kiso + "メイン表示部＿0ないよう_枠";
  EXPECT_NEAR(pic::get.size(frame_name, 0, 1).x, 400, 0.01);
  // A missing description: the frame keeps its width too.
  set_cell("フォルダ_スキル", "技巧", "説明", "");
  // Collects and draws again on the open screen, so the same picture name now gives the new frame.
  screen->data_get();
  screen->print_data();
  EXPECT_NEAR(pic::get.size(frame_name, 0, 1).x, 400, 0.01);
  // The title frame tinted with the row's colour, masked over the description frame.
  EXPECT_EQ(pic::get.col255(screen->pic_name_kiso + "メイン表示部＿0たいとる_枠", 0).b, 255);
}

}  // namespace
}  // namespace grotto
