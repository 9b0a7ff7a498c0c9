// The whole scenario demo (asset/text/demo_all.txt with its sub scene, its table scene and its
// last scene) played in-process frame by frame under the scripted input of the headless run, on
// the staged resources; at marked blocks it checks the slot pictures, sound objects and
// backlog; every command title and sub-command of the engine occurs in the demo's scripts.

#include <gtest/gtest.h>
#include <libgen.h>

#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "adv_menus/adv_menu_photo.hpp"
#include "adv_menus/play_text_menu.hpp"
#include "core/file_cont.hpp"
#include "core/g_eng.hpp"
#include "core/game_settings.hpp"
#include "core/str.hpp"
#include "data/db.hpp"
#include "data/save.hpp"
#include "data/save_adv.hpp"
#include "data/save_g.hpp"
#include "derived_tables/DB_tuika.hpp"
#include "derived_tables/DB_tuika_temp.hpp"
#include "input_ui/msg.hpp"
#include "input_ui/text_log.hpp"
#include "picture/g_anmaku.hpp"
#include "platform/audio/audio.hpp"
#include "platform/files/file_system.hpp"
#include "platform/runtime/input.hpp"
#include "platform/runtime/log.hpp"
#include "script/play_text.hpp"
#include "script/play_text_data.hpp"
#include "sound/sound.hpp"
#include "tests/app/demo_all_expect.hpp"
#include "tests/input_ui/widget_fixture.hpp"

namespace grotto {
namespace {

std::string source_dir() {
  return std::getenv("GROTTO_SOURCE_DIR");
}
std::string demo_text(const std::string& file) {
  return platform::read_text(source_dir() + "/content/resources/asset/text/" + file);
}

// What the scene holds when a block with a read-mark title starts.
struct snapshot {
  std::vector<int> slots;          // background slots in the scene state
  std::vector<std::string> tatie;  // standing pictures in the scene state
  std::size_t backlog = 0;
  std::string name;                 // the speaker of the text on screen
  std::string path;                 // the blocks run so far, one letter each (経路)
  std::vector<std::string> sounds;  // the scene's sound objects that exist
};

const char* const sound_objects[] = {"BGMプレイヤー",   "BGMプレイヤー_1", "基本効果音_1",
                                     "基本音声_1_roop", "基本音声_2_roop", "play_text_voice"};

class DemoAll : public testing::WidgetFixture {
 protected:
  DemoAll() {
    platform::audio().open(platform::AudioOutput::loopback);
    d::debag_flag = 1;
    g::stop_watch.start();
    file_cont::escape_data_set();
    game_settings::resources_folder = testing::exe_folder() + "/resources";
    game_settings::assets_folder = testing::exe_folder() + "/StreamingAssets";
    file_cont::RIHNdae();
    db::DB_ALL_GET_ODSTART();
    DB_tuika::DB_syoki_data();
    DB_tuika_temp::DB_syoki_data();
    save::adv = save_adv();
    save::adv_data = save_adv_data(0);
    save::g = save_g();
    save::g.syoki_data();
    save_g::kidoku_dic.clear();
    text_log::clear();
    save_adv::hooks.log_save_str = [] { return text_log::log_save_str(); };
    play_text_menu_kiso::hooks.make = [] { return std::make_shared<play_text_menu>(); };
    adv_menu_photo_kiso::hooks.tokusyu_sentaku = adv_menu_photo::tokusyu_sentaku;
    g::anmaku_nameing.clear();
  }
  ~DemoAll() override {
    g::tsk_con.cancel();
    frame();
    for (auto& [name, rec] : sound::sound_cach_list) rec.sound_obj.destroy();
    sound::sound_cach_list.clear();
    platform::audio().close();
    save_adv::hooks = {};
    play_text_menu_kiso::hooks = {};
    adv_menu_photo_kiso::hooks = {};
    game_settings::resources_folder.clear();
    game_settings::assets_folder.clear();
    file_cont::rijndael_g.reset();
    db::all_db.clear();
    db::db_name_iti_alls.clear();
    save::adv = save_adv();
    save::adv_data = save_adv_data(0);
    save_g::kidoku_dic.clear();
    g::eigo_FLAG = 0;  // the last scene's English text sets it
    g::eigo_mozi_text.clear();
  }

  // The game flow's way of playing a scene.
  static platform::Task<void> flow(play_text& player) {
    co_await player.play(-11111);
    co_await player.play_end_anmaku(1);
  }

  platform::LogCapture log;
};

TEST_F(DemoAll, PlaysEndToEndUnderTheScriptedInput) {
  std::string error;
  auto script = platform::InputScript::load(source_dir() + "/content/input/demo_all.input", &error);
  ASSERT_TRUE(script) << error;

  play_text player;
  player.play_text_file_path = "asset/text/demo_all.txt";
  auto t = flow(player);
  // By "file：read-mark title" of the block whose text was just shown.
  std::map<std::string, snapshot> at;
  std::string last_text, last;
  std::uint64_t f = 1;
  for (; f <= script->last_frame() && !t.done(); ++f) {
    frame([&](platform::InputState& in) { script->apply(f, in); });
    if (player.file_iti_list->empty() || !player.now_msg) continue;
    auto top = play_text_data::of(player.file_iti_list->back());
    if (!top || player.now_msg->print_msg == last_text) continue;
    last_text = player.now_msg->print_msg;
    last = top->file_name.substr(top->file_name.rfind('/') + 1) + "：" + top->now_index_str;
    snapshot s;
    for (const auto& [n, slot] : save::adv.s_d.haikei_pic_data) s.slots.push_back(n);
    for (const auto& [name, tatie] : save::adv.s_d.tatie_pic_data) s.tatie.push_back(name);
    s.backlog = text_log::all_log.size();
    s.name = save::adv.s_d.name;
    s.path = save::adv_data.data("経路");
    for (const char* name : sound_objects) {
      if (sound::chk(name)) s.sounds.push_back(name);
    }
    at.emplace(last, s);
  }
  ASSERT_TRUE(t.done()) << "still playing after frame " << f << " at " << last;
  EXPECT_FALSE(t.failed());

  // Read marks of the three files and the table scene; the path of the blocks: the choice took
  // its second entry ("左"), the special choice answered "スキップ".
  EXPECT_EQ(save_g::kidoku_dic.size(), 4u);
  EXPECT_EQ(save::adv_data.data("経路"), "");  // dropped with the slot state at the end
  ASSERT_TRUE(at.contains("demo_all_end.txt：終幕％0"));
  // Backlog as each block's text shows: the opening line, the street, the flash, the line left
  // out, the sub scene's and the table scene's, the question, the special choice's, the last.
  const std::pair<const char*, std::size_t> backlog[] = {
      {"demo_all.txt：開幕％0", 1},     {"demo_all.txt：街％0", 2},
      {"demo_all.txt：演出％0", 3},     {"demo_all.txt：効果線％0", 3},
      {"demo_all_sub.txt：サブ％0", 4}, {"DBデモ全部小話：％0", 5},
      {"demo_all.txt：選択％0", 6},     {"demo_all.txt：特殊％0", 7},
      {"demo_all_end.txt：終幕％0", 8},
  };
  for (const auto& [block, n] : backlog) {
    SCOPED_TRACE(block);
    ASSERT_TRUE(at.contains(block));
    EXPECT_EQ(at[block].backlog, n);
  }
  EXPECT_EQ(at["demo_all_end.txt：終幕％0"].path, "ABCDESKTFGHIJ");
  // Slots, sounds and standing pictures as marked blocks show their texts: the idle breath is
  // silenced under the voiced lines and back under the plain one; the flash and curtains leave
  // no slot; the sign of the sub scene goes with its position, everyone before the last scene.
  struct marked {
    const char* block;
    std::vector<int> slots;
    std::vector<std::string> sounds;
    std::vector<std::string> tatie;
  };
  const marked marks[] = {
      {"demo_all.txt：開幕％0",
       {0},
       {"BGMプレイヤー", "基本効果音_1", "play_text_voice"},
       {"少女"}},
      {"demo_all.txt：街％0",
       {0, 1, 2},
       {"BGMプレイヤー", "基本効果音_1", "play_text_voice"},
       {"少女", "少年"}},
      {"demo_all.txt：演出％0",
       {},
       {"BGMプレイヤー", "BGMプレイヤー_1", "基本音声_1_roop", "基本音声_2_roop"},
       {"少女", "少年"}},
      {"demo_all_sub.txt：サブ％0",
       {0},
       {"BGMプレイヤー", "BGMプレイヤー_1"},
       {"少女", "少年", "看板", "人形"}},
      {"DBデモ全部小話：％0", {0}, {"BGMプレイヤー", "BGMプレイヤー_1"}, {"少女", "少年", "人形"}},
      {"demo_all.txt：選択％0",
       {0},
       {"BGMプレイヤー", "BGMプレイヤー_1"},
       {"少女", "少年", "人形"}},
      {"demo_all_end.txt：終幕％0", {0}, {"BGMプレイヤー", "BGMプレイヤー_1"}, {}},
  };
  for (const marked& m : marks) {
    SCOPED_TRACE(m.block);
    EXPECT_EQ(at[m.block].slots, m.slots);
    EXPECT_EQ(at[m.block].sounds, m.sounds);
    EXPECT_EQ(at[m.block].tatie, m.tatie);
  }
  ASSERT_EQ(text_log::all_log.size(), 8u);
  EXPECT_EQ(*text_log::all_log[7].find("会話"), "The end.");
  EXPECT_EQ(*text_log::all_log[4].find("名前"), "少年");  // the table scene's speaker
  EXPECT_EQ(at["demo_all.txt：選択％0"].name, "少女");
  EXPECT_EQ(at["demo_all.txt：特殊％0"].name, "");  // a block starts without a speaker
  // The scenario's slot state is dropped at the end; the global curtain closes it.
  EXPECT_TRUE(save::adv.s_d.file_iti_list.empty());
  EXPECT_FALSE(g::anmaku_nameing.empty());
  EXPECT_EQ(save::g.data("デモ全部到達"), "1");
  // Scene starts, calls, moves, the restore's dumps and the closing fade are info lines: the demo
  // writes no error line.
  for (const auto& line : log.lines())
    EXPECT_NE(line.level, platform::LogLevel::error) << line.text;
}

TEST_F(DemoAll, EveryCommandTitleAndSubCommandOccursInTheDemo) {
  std::string all = demo_text("demo_all.txt") + demo_text("demo_all_sub.txt") +
                    demo_text("demo_all_end.txt") +
                    db::data("ADV呼び出し", "デモ全部小話", "表示文字");
  const char* titles[] = {
      // text and choices
      "文章",
      "名前",
      "名前位置",
      "会話削除",
      "会話設定＿中央",
      "会話設定＿すぐに",
      "会話設定＿ログ取らない",
      "多言語対応",
      "キー待ち",
      "選択肢",
      // flow and variables
      "GOTO＿",
      "IF数値",
      "IFグローバル数値",
      "変数＿",
      "変数追加",
      "変数計算",
      "グローバル変数",
      "シーン呼び出し＿demo_all_sub\nGOTO＿",
      "シーン呼び出し＿DB",
      "シーン移動",
      // backgrounds
      "背景＿",
      "背景フォルダ",
      "背景対象",
      "背景移動",
      "背景サイズ",
      "背景透明度",
      "背景カラー",
      "背景ピボット",
      "背景削除",
      "背景全削除",
      "文字画像",
      "枠画像",
      // screen effects
      "エフェクト",
      "暗幕＿",
      "暗幕終了",
      "G暗幕＿",
      "G暗幕終了",
      "効果線＿",
      "効果線終了",
      "G効果線",
      "ウェイト\n",
      "ウェイト＿",
      "ウェイトエフェクト",
      "特殊演出＿特殊選択A",
      "GOTOEND＿スキップ",
      // sound
      "BGM＿",
      "BGMストップ",
      "BGM音量",
      "BGM再生保存",
      "SE＿",
      "SEループ＿",
      "SEループ音量",
      "SEループ終了",
      "VOICEループ＿",
      "VOICEループ音量",
      "VOICEループ終了",
      "音声",
      // illustrations
      "挿絵開放",
      // standing pictures
      "立ち絵表示",
      "立ち絵個別表示",
      "立ち絵変更",
      "立ち絵移動",
      "立ち絵ズラシ",
      "立ち絵サイズ",
      "立ち絵カラー",
      "立ち絵透明度",
      "立ち絵反転＿",
      "立ち絵反転解除",
      "立ち絵レイヤー",
      "立ち絵削除",
      "立ち絵全削除",
      // composite characters
      "モーション表示",
      "モーション追加",
      "モーション表情＿",
      "モーション表情初期化",
      "モーション＿",
      "モーション変更",
      "モーション移動",
      // markers
      "GOTOEND",
      "後付けインデックス",
  };
  for (const char* title : titles) {
    EXPECT_TRUE(str::check(all, std::string("＄") + title)) << title;
  }
  for (const char* marker : {"＜アイドル＞", "＜アイドル音量", "＜削除しない＞", "＜スキップ＞",
                             "％再生", "＊＊syoki＊＊"}) {
    EXPECT_TRUE(str::check(all, marker)) << marker;
  }
}

}  // namespace
}  // namespace grotto
