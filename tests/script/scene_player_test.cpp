// The scene player: the restore script built from a stored slot (a background, two characters at
// one position, music at full and reduced volume, loops, idle voices, the text with its name and
// voice, and a slot with no text); a save taken during a callee's text restores the callee's text
// first, then the caller after its call block; the closing fade with and without a global
// curtain; the top layer; a missing first scene; a file list deeper than the call limit.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/g.hpp"
#include "data/save.hpp"
#include "input_ui/msg.hpp"
#include "picture/g_anmaku.hpp"
#include "picture/picture.hpp"
#include "platform/files/file_system.hpp"
#include "platform/render/scene.hpp"
#include "script/play_text.hpp"
#include "script/play_text_data.hpp"
#include "script_fixture.hpp"

namespace grotto {
namespace {

// A menu the test drives: it publishes what the test writes into its fields.
struct test_menu : play_text_menu_kiso {
  platform::Task<void> main() override {
    runs += 1;
    co_return;
  }
  void end() override { ends += 1; }
  int runs = 0;
  int ends = 0;
};

class ScenePlayer : public testing::ScriptFixture {
 protected:
  ScenePlayer() {
    clear_pictures();
    play_text_menu_kiso::hooks.make = [this] { return menu; };
  }
  ~ScenePlayer() override { clear_pictures(); }

  static void clear_pictures() {
    picture::pic_cach_list.clear();
    g::anmaku_nameing.clear();
    platform::Scene& sc = platform::scene();
    while (!sc.roots().empty()) sc.destroy(sc.roots().front());
  }
  static std::string slot_fixture() {
    return platform::read_text(testing::source_dir() + "/tests/script/fixtures/restore_slot.txt");
  }

  std::shared_ptr<test_menu> menu = std::make_shared<test_menu>();
};

TEST_F(ScenePlayer, RestoreScriptOfAStoredSlot) {
  // The background, then the two characters sharing position 3, each kept by the other.
  const std::string staging =
      "＄背景対象＿0\n"
      "＄背景＿asset/pic/picture/demo/room\n"
      "＄背景ピボット＿0\n"
      "＄背景移動＿640_360\n"
      "＄背景サイズ＿100_100\n"
      "＄背景透明度＿255\n"
      "＄背景カラー＿255_255_255\n"
      "\n"
      "＄立ち絵個別表示＿アリス＆3＜削除しない＞\n"
      "1＠chara/a\n"
      "\n"
      "＄立ち絵個別表示＿ボブ＆3＜削除しない＞\n"
      "1＠chara/b\n"
      "\n";
  const std::string loops =
      "＄BGM＿town＠5＆0\n"
      "＄BGM＿battle＠5＆1\n"
      "＄BGM音量＿60＆1\n"
      "＄SEループ＿rain＠5＆0\n"
      "＄VOICEループ＿voice/demo/breath＠5＆0＜アイドル＞\n"
      "＄VOICEループ＿voice/demo/murmur＠5＆2＜アイドル音量30＞\n"
      "＄VOICEループ音量＿80＆2\n";
  struct Case {
    const char* name;
    bool with_text;
    std::string tail;
  };
  const Case cases[] = {
      {"text, name and voice", true,
       "＄音声＿voice/demo/line1\n＄名前＿ユウ\n＄文章\nこんにちは\nふたつめ\n"},
      {"no text: the script lifts the curtain itself", false, "＄G暗幕終了＿0.5\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto kekka = save::get_deta_dic(slot_fixture());
    if (!c.with_text) {
      kekka["文章"] = "";
      kekka["名前"] = "";
      kekka["音声"] = "";
    }
    play_text player;
    std::string script = player.load_script(kekka);
    EXPECT_EQ(script, staging + loops + c.tail);
    EXPECT_EQ(save::adv.s_d.msg_text_main, c.with_text ? "こんにちは\nふたつめ" : "");
  }
}

TEST_F(ScenePlayer, ASaveInACalleeComesBackCalleeFirstThenTheCallerAfterTheCall) {
  save_adv::hooks.log_save_str = [] { return text_log::log_save_str(); };
  play_text player;
  player.play_text_file_path = "restore_main";
  auto t = player.play(0);
  std::vector<std::string> shown;
  std::string slot;
  bool loading = false;
  for (int f = 0; f < 3000 && !t.done(); ++f) {
    frames(1);
    msg& window = *player.now_msg;
    if (menu->sub_menu_OK_flag != 1 || window.print_end_FLAG != 1) continue;
    if (shown.empty() || shown.back() != window.print_msg || loading) {
      shown.push_back(window.print_msg);
      loading = false;
    }
    if (window.print_msg == "sub one" && slot.empty()) {
      slot = save::adv.save_syori();
      save::adv.load_str = slot;
      menu->sub_menu_type_str = "ロード";
      menu->kekka = "ロード終了";
      loading = true;
    } else {
      menu->sub_menu_type_str.clear();
      menu->kekka = "決定";
    }
  }
  ASSERT_TRUE(t.done());
  EXPECT_FALSE(t.failed());
  EXPECT_EQ(*save::get_deta_dic(slot).find("ファイルリスト"),
            "＆＆asset/text/restore_main.txt＄＄％2＆＆asset/text/restore_sub.txt＄＄％0");
  EXPECT_EQ(shown,
            (std::vector<std::string>{"main one", "sub one", "sub one", "sub two", "main after"}));
  EXPECT_EQ(menu->runs, 2);  // the menu runs again beside the restored scene
  EXPECT_EQ(save::adv.now_play, &player);
  // The restored line was not logged twice.
  EXPECT_EQ(text_log::all_log.size(), 4u);
}

TEST_F(ScenePlayer, TheClosingFadeWaitsForTheCurtainUnlessOneWasUp) {
  struct Case {
    const char* name;
    bool curtain_up;
    int min_frames, max_frames;  // 1.25 s + 0.1 s, or 0.25 s + 0.1 s at 30 frames a second
  };
  const Case cases[] = {{"no global curtain", false, 39, 43}, {"a curtain up", true, 9, 13}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    clear_pictures();
    if (c.curtain_up) g::anmaku(0, 255, 1, 0);
    play_text player;
    player.now_msg = std::make_shared<msg>();
    player.play_menu = menu;
    save::adv_data.data("残る", "1");
    save::adv.s_d.name = "誰か";
    int ends = menu->ends;
    auto t = player.play_end_anmaku(1);
    int n = 0;
    while (!t.done() && n < 200) {
      frames(1);
      ++n;
    }
    EXPECT_GE(n, c.min_frames);
    EXPECT_LE(n, c.max_frames);
    EXPECT_EQ(menu->ends, ends + 1);
    EXPECT_FALSE(g::anmaku_nameing.empty());  // the scene ends under the curtain
    EXPECT_EQ(save::adv_data.data("残る"), "");
    EXPECT_EQ(save::adv.s_d.name, "");
  }
}

TEST_F(ScenePlayer, TheTopLayerIsAThousandAboveTheHighestPicture) {
  picture::text_print("上の絵", "あ", 2345, 0, 0);
  play_text player;
  player.play_text_file_path = "restore_sub";
  auto t = player.play(-11111);
  EXPECT_EQ(player.layer_no_kiso, 3345);
  EXPECT_EQ(player.now_msg->layer_no_kiso, 3345 + 510);
  EXPECT_EQ(menu->layer_no_kiso, 4345);
}

TEST_F(ScenePlayer, AMissingFirstSceneEndsAtOnceWithTheReadMarksWritten) {
  play_text player;
  player.play_text_file_path = "nothing";
  auto t = player.play(0);
  frames(1);
  ASSERT_TRUE(t.done());
  EXPECT_FALSE(t.failed());
  EXPECT_TRUE(save::adv.s_d.file_iti_list.empty());
  EXPECT_EQ(logged("最初のシーンが読めません"), 1u);
  EXPECT_TRUE(std::filesystem::exists(folder / "savefile" / "save_k.kvsm"));
}

TEST_F(ScenePlayer, ASlotWithoutAPlayableSceneEndsCleanly) {
  const std::string slots[] = {
      save::data_one_string("名前", "誰"),
      save::data_one_string("ファイルリスト", "＆＆asset/text/nothing.txt＄＄％0"),
  };
  for (const std::string& slot : slots) {
    SCOPED_TRACE(slot);
    play_text player;
    player.load_data_str = slot;
    auto t = player.play(0);
    frames(40);
    ASSERT_TRUE(t.done());
    EXPECT_FALSE(t.failed());
    EXPECT_TRUE(save::adv.s_d.file_iti_list.empty());
  }
  EXPECT_EQ(logged("ファイルリストがありません"), 1u);
  EXPECT_EQ(logged("再開できるシーンがありません"), 1u);  // told once
  EXPECT_EQ(in_debug_log("再開できるシーンがありません"), 2u);
}

TEST_F(ScenePlayer, AFileListDeeperThanTheCallLimitRestoresOnlyToTheLimit) {
  std::string files;
  for (int i = 0; i < 5000; ++i) files += "＆＆asset/text/restore_sub.txt＄＄％0";
  for (int entries : {play_text_data::call_depth_max, 5000}) {
    SCOPED_TRACE(entries);
    const std::string list = files.substr(0, files.size() / 5000 * entries);
    play_text player;
    auto t = player.load_syori(save::data_one_string("ファイルリスト", list) +
                               save::data_one_string("文章", "ここ"));
    frames(40);
    ASSERT_TRUE(t.done());
    EXPECT_FALSE(t.failed());
    const auto& stack = save::adv.s_d.file_iti_list;
    EXPECT_EQ(static_cast<int>(stack.size()), play_text_data::call_depth_max);
    EXPECT_EQ(play_text_data::of(stack.back())->load_FLAG, 1);
    EXPECT_EQ(play_text_data::of(stack.front())->load_FLAG, 0);
  }
  EXPECT_EQ(
      logged("ロードエラー！ ファイルリストが呼び出しの深さ64を超えています（5000件）；64件まで復元"
             "します"),
      1u);
}

}  // namespace
}  // namespace grotto
