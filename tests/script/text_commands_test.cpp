// The text and choice commands: the three-line cut of a text; the speaker name, the plate that
// follows a standing picture and the window settings, all for one block only; the English text;
// the choice list (entries, a label that jumps, no label, an empty label, empty and missing
// entries, the backlog pausing the list and hiding the window, the menu's "終了").

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/g.hpp"
#include "core/g_eng.hpp"
#include "input_ui/msg.hpp"
#include "input_ui/sentakusi.hpp"
#include "picture/picture.hpp"
#include "platform/render/scene.hpp"
#include "script/play_text.hpp"
#include "script/play_text_data.hpp"
#include "script_fixture.hpp"

namespace grotto {
namespace {

struct test_menu : play_text_menu_kiso {
  platform::Task<void> main() override { co_return; }
  void end() override {}
};

class TextCommands : public testing::ScriptFixture {
 protected:
  TextCommands() {
    clear_pictures();
    player.now_msg = window;
    data->now_main_play = &player;
    data->file_name = "asset/text/labels.txt";
  }
  ~TextCommands() override {
    clear_pictures();
    g::eigo_FLAG = 0;
    g::eigo_mozi_text.clear();
  }
  static void clear_pictures() {
    picture::pic_cach_list.clear();
    platform::Scene& sc = platform::scene();
    while (!sc.roots().empty()) sc.destroy(sc.roots().front());
  }

  // Runs one block to its end (texts go on once printed: there is no menu).
  void block(const std::string& text) {
    auto t = data->syori(text);
    for (int f = 0; f < 600 && !t.done(); ++f) frames(1);
    ASSERT_TRUE(t.done());
    EXPECT_FALSE(t.failed());
  }
  // Starts the choice command of `line` on `body`; the list runs from the next frame.
  platform::Task<void> choice(const std::string& line) {
    const auto* entry = play_text_data::find_command("選択肢");
    return entry->async(*data, body, play_text_data::split_command(line));
  }

  play_text player;
  std::shared_ptr<msg> window = std::make_shared<msg>();
  std::shared_ptr<play_text_data> data = std::make_shared<play_text_data>();
  play_text_data::syori_body body;
};

TEST_F(TextCommands, TextsAreCutToThreeLines) {
  struct Case {
    const char* name;
    const char* body;
    const char* shown;
  };
  const Case cases[] = {
      {"one line", "あ\n", "あ"},
      {"three lines", "あ\nい\nう\n", "あ\nい\nう"},
      {"five lines: three and a line feed", "あ\nい\nう\nえ\nお\n", "あ\nい\nう\n"},
      {"leading empty lines dropped", "\n\nあ\nい\n", "あ\nい"},
      {"empty lines inside count", "あ\n\nい\nう\n", "あ\n\nい\n"},
      {"no line feed at the end", "あ\nい", "あ\nい"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    block(std::string("＄文章\n") + c.body);
    EXPECT_EQ(save::adv.s_d.msg_text_main, c.shown);
    std::string in_window = c.shown;  // the window cuts trailing line feeds as it starts
    while (!in_window.empty() && in_window.back() == '\n') in_window.pop_back();
    EXPECT_EQ(window->print_msg, in_window);
  }
  // An empty text shows nothing and logs nothing.
  window->print_msg = "前";
  std::size_t lines = text_log::all_log.size();
  block("＄文章\n\n");
  EXPECT_EQ(window->print_msg, "前");
  EXPECT_EQ(text_log::all_log.size(), lines);
}

TEST_F(TextCommands, NamesPlatesAndSettingsHoldForOneBlock) {
  save_adv::hozon_data::tatie_pic left;
  left.zahyou_MAIN = {300, 0};
  left.zahyou_zurasi = {-20, 0};
  save::adv.s_d.tatie_pic_data["左の人"] = left;
  save_adv::hozon_data::tatie_pic off;
  off.zahyou_MAIN = {10, 0};
  save::adv.s_d.tatie_pic_data["端の人"] = off;

  block(
      "＄名前＿ユウ\n＄名前＿\n＄名前位置＿左の人\n＄会話設定＿すぐに\n＄会話設定＿中央\n"
      "＄会話設定＿ログ取らない\n＄文章\nあ\n");
  EXPECT_EQ(window->print_name, "ユウ");  // an empty name keeps the block's speaker
  EXPECT_EQ(window->one_naiyou.name_x, 280);
  EXPECT_EQ(window->one_naiyou.tyuou_flag, 1);
  EXPECT_EQ(window->mozi_wait_sec, 0);
  EXPECT_TRUE(text_log::all_log.empty());
  EXPECT_EQ(save::adv.s_d.name, "ユウ");

  save::g.data("テキスト速度", "0.5");
  block("＄文章\nい\n");
  EXPECT_EQ(window->print_name, "");
  EXPECT_EQ(window->one_naiyou.name_x, -11111);
  EXPECT_EQ(window->one_naiyou.tyuou_flag, 0);
  EXPECT_EQ(window->mozi_wait_sec, msg::get_mozi_sokudo());
  ASSERT_EQ(text_log::all_log.size(), 1u);
  EXPECT_EQ(*text_log::all_log[0].find("会話"), "い");

  // The name is the plate's standing picture unless one is named; a plate off screen stays.
  block("＄名前＿左の人\n＄文章\nう\n");
  EXPECT_EQ(window->one_naiyou.name_x, 280);
  block("＄名前＿端の人\n＄文章\nえ\n");
  EXPECT_EQ(window->one_naiyou.name_x, -11111);
  ASSERT_EQ(text_log::all_log.size(), 3u);
  EXPECT_EQ(*text_log::all_log[2].find("名前"), "端の人");
}

TEST_F(TextCommands, TheEnglishTextReplacesTheBlocksTexts) {
  block("＄多言語対応＿2\n＄文章\nにほんご\n＄文章\nもうひとつ\n");
  EXPECT_EQ(g::eigo_FLAG, 1);
  EXPECT_EQ(window->print_msg, "Second line");
  block("＄文章\nつぎ\n");
  EXPECT_EQ(window->print_msg, "つぎ");
  // A missing entry shows the block's own text.
  block("＄多言語対応＿99\n＄文章\nにほんご\n");
  EXPECT_EQ(window->print_msg, "にほんご");
}

TEST_F(TextCommands, ChoiceEntriesAndTheirAnswers) {
  data->load_str("＄GOTOEND＿はい先\n＊＊＊＊\n＄文章\nはい\n");
  const int target = *data->txt_data_list.goto_index_dic.find("はい先");
  struct Case {
    const char* name;
    const char* answer;  // set as the list's result
    bool jumps;
  };
  const Case cases[] = {
      {"a label jumps", "はい先", true},
      {"no label goes on", "いいえ", false},
      {"an empty label goes on", "\n", false},
      {"a result that is no label goes on", "どこか", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    body = {};
    data->now_index_iti = 5;
    auto t = choice("選択肢＿はい_はい先＿＿いいえ＿空の_＿");
    frames(1);
    ASSERT_TRUE(body.sentaku);
    const auto& list = body.sentaku->sentaku_list;
    ASSERT_EQ(list.size(), 3u);  // the empty argument is left out
    EXPECT_EQ(list[0].hyouzi, " はい");
    EXPECT_EQ(list[0].kettei, "はい先");
    EXPECT_EQ(list[1].kettei, "いいえ");
    EXPECT_EQ(list[2].hyouzi, " 空の");
    EXPECT_EQ(body.sentaku->syoki.main_koumoku_y, 7);
    EXPECT_EQ(body.sentaku->syoki.type_click, 1);
    EXPECT_EQ(body.sentaku->syoki.cansel_kaeriti, "");
    frames(2);
    EXPECT_FALSE(t.done());  // no answer yet
    body.sentaku->kaeri.kekka = c.answer;
    frames(2);
    ASSERT_TRUE(t.done());
    EXPECT_FALSE(t.failed());
    EXPECT_EQ(body.block_end, c.jumps);
    EXPECT_EQ(data->now_index_iti, c.jumps ? target - 1 : 5);
  }
  // No entry at all: logged, and the block goes on.
  body = {};
  auto none = choice("選択肢＿＿");
  ASSERT_TRUE(none.done());
  EXPECT_EQ(logged("選択肢エラー"), 1u);
}

TEST_F(TextCommands, TheBacklogPausesTheChoiceAndTheMenuCanEndTheScene) {
  auto menu = std::make_shared<test_menu>();
  player.play_menu = menu;
  auto t = choice("選択肢＿はい＿いいえ");
  frames(2);
  ASSERT_TRUE(body.sentaku);
  EXPECT_EQ(menu->sub_menu_OK_flag, 1);

  menu->sub_menu_zikkou_flag = 1;
  menu->sub_menu_type_str = "ログ";
  frames(3);
  EXPECT_EQ(body.sentaku->itizi_teisi, 1);
  EXPECT_EQ(window->mozi_toumei_flag, 1);
  menu->sub_menu_type_str.clear();
  frames(2);
  EXPECT_EQ(window->mozi_toumei_flag, 0);
  EXPECT_EQ(body.sentaku->itizi_teisi, 1);  // the sub-screen still runs
  menu->sub_menu_zikkou_flag = 0;
  frames(2);
  EXPECT_EQ(body.sentaku->itizi_teisi, 0);
  EXPECT_FALSE(t.done());

  menu->sub_menu_zikkou_flag = 1;
  menu->kekka = "終了";
  frames(2);
  ASSERT_TRUE(t.done());
  EXPECT_EQ(data->END_FLAG, 1);
  EXPECT_EQ(player.now_play_end, 1);
  EXPECT_TRUE(body.block_end);
}

}  // namespace
}  // namespace grotto
