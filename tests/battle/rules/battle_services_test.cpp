// The battle processing services: the set-up by title (background, steps, music on "戦闘BGM",
// darkness rule), the side lists made twice, the turn-end decay, the re-centring of both
// combatants at its 1280 edge, and the battle's creation order and log record.

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "battle/rules/battele_print_base.hpp"
#include "battle/rules/battele_print_bunki.hpp"
#include "battle/rules/battele_syori.hpp"
#include "picture/pic.hpp"
#include "picture/pic_get.hpp"
#include "picture/picture.hpp"
#include "platform/audio/audio.hpp"
#include "sound/sound.hpp"
#include "tests/battle/rules/rules_fixture.hpp"

namespace grotto::testing {
namespace {

// A silent 16-bit mono WAV of a tenth of a second.
void write_wav(const std::string& path) {
  // 4410 samples at 44100 a second are a tenth of a second, and at two bytes each make 8820 bytes.
  const std::uint32_t samples = 4410, bytes = samples * 2;
  // Both writers copy the number's bytes as they lie in memory. WAV fields are little-endian, so
  // this relies on a little-endian machine.
  auto u32 = [](std::ofstream& f, std::uint32_t v) { f.write(reinterpret_cast<char*>(&v), 4); };
  auto u16 = [](std::ofstream& f, std::uint16_t v) { f.write(reinterpret_cast<char*>(&v), 2); };
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  std::ofstream f(path, std::ios::binary);
  f.write("RIFF", 4);
  // The RIFF size leaves out its own first 8 bytes: 36 bytes of remaining header plus 8820 of
  // sound give 8856, for a file of 8864 bytes.
  u32(f, 36 + bytes);
  f.write("WAVEfmt ", 8);
  // The format chunk is 16 bytes long: plain PCM (1), one channel, the sample rate, bytes per
  // second, 2 bytes per sample frame and 16 bits per sample.
  u32(f, 16);
  u16(f, 1);
  u16(f, 1);
  u32(f, 44100);
  u32(f, 44100 * 2);
  u16(f, 2);
  u16(f, 16);
  f.write("data", 4);
  u32(f, bytes);
  const std::vector<char> silence(bytes, 0);
  f.write(silence.data(), bytes);
}

class BattleServices : public RulesTest {
 protected:
  // The music table and its files must both exist before build() loads them; audio is opened last,
  // on the loopback output.
  BattleServices() {
    tables["bgm"] = {{"名義", "ファイル名", "音量"},
                     {"チュートリアル_選択", "tutorial.wav", ""},
                     {"ゴブリン戦", "goblin.wav", ""},
                     {"模擬戦", "mock.wav", ""},
                     {"ショタ覚醒", "awake.wav", ""}};
    // The next load's resource folder, with the music files in it.
    const std::string next = resources / ("g" + std::to_string(generation + 1));
    for (const char* file : {"tutorial", "goblin", "mock", "awake"}) {
      write_wav(next + "/asset/sound/music/" + file + ".wav");
    }
    build();
    EXPECT_TRUE(platform::audio().open(platform::AudioOutput::loopback));
  }
  // The order matters: running tasks stop before the sounds they may use are destroyed, and the
  // sounds go while the audio output is still open.
  ~BattleServices() override {
    rt.scheduler.shutdown();
    for (auto& [name, rec] : sound::sound_cach_list) rec.sound_obj.destroy();
    sound::sound_cach_list.clear();
    platform::audio().close();
  }
};

TEST_F(BattleServices, SetUpByTitle) {
  struct Case {
    std::string titile;
    int step_su;
    std::string haikei;
    std::string music;  // file of the music on "戦闘BGM", "" for none
    int yami_ARI_flag;
  };
  const std::string doukutu = "asset/pic/batte_haikei/doukutu";
  const std::string kusamura = "asset/pic/batte_haikei/kusamura";
  // Some titles begin with another whole title, such as \"チュートリアル_模擬戦_闇\" and \"ラストバトルショタ覚醒\", so
  // these rows show that the longer one gets its own settings. The last row is no special title
  // and gets the defaults: the caller's steps, the cave, no music and the darkness rule on.
  const std::vector<Case> cases = {
      {"チュートリアル1", 1, kusamura, "tutorial.wav", 1},
      {"チュートリアル2", 1, kusamura, "tutorial.wav", 1},
      {"チュートリアル_ゴブリン", 2, doukutu, "goblin.wav", 1},
      {"チュートリアル_模擬戦", 2, kusamura, "mock.wav", 1},
      {"チュートリアル_模擬戦_闇", 2, doukutu, "mock.wav", 1},
      {"ラストバトルショタ覚醒", 2, doukutu, "awake.wav", 0},
      {"ラストバトル", 3, doukutu, "", 0},
      {"洞窟の戦い", 3, doukutu, "", 1},
  };
  for (const Case& c : cases) {
    // The music of the case before is dropped first; otherwise a title without music would still
    // find a \"戦闘BGM\" record.
    for (auto& [name, rec] : sound::sound_cach_list) rec.sound_obj.destroy();
    sound::sound_cach_list.clear();
    battele bt;
    bt.battele_titile = c.titile;
    // No title in the table sets 3, so a 3 afterwards means the caller's count was left alone.
    bt.step_su = 3;  // the caller's count
    bt.bt_syori->titile_syoki_data();
    EXPECT_EQ(bt.step_su, c.step_su) << c.titile;
    EXPECT_EQ(bt.pt->haikei_main, c.haikei) << c.titile;
    EXPECT_EQ(bt.pt->haikei_asimoto, c.haikei + "_asimoto") << c.titile;
    EXPECT_EQ(bt.yami_ARI_flag, c.yami_ARI_flag) << c.titile;
    const sound::sound_cach* music = sound::sound_cach_list.find("戦闘BGM");
    if (c.music.empty()) {
      EXPECT_EQ(music, nullptr) << c.titile;
    } else {
      ASSERT_NE(music, nullptr) << c.titile;
      EXPECT_EQ(music->full_file_path, "asset/sound/music/" + c.music) << c.titile;
    }
  }
}

TEST_F(BattleServices, SideListsHoldEachPositionOnce) {
  battele bt;
  bt.syoki_chara.chara_make(0, "剣士");
  bt.syoki_chara.chara_make(1, "無闇");
  bt.bt_syori->zinei_syoki_data();
  bt.bt_syori->zinei_syoki_data();
  EXPECT_EQ(*bt.zinei_chara_list.find(0), std::vector<int>{0});
  EXPECT_EQ(*bt.zinei_chara_list.find(1), std::vector<int>{1});
  // A combatant not registered yet is listed under its side, once.
  auto extra = std::make_shared<chara>();
  extra->zinei = 0;
  // Pushed straight into the list, past chara_make, it takes index 2 after the two combatants
  // above, and that index is what side 0's list gains.
  bt.chara_data_list.push_back(extra);
  bt.bt_syori->zinei_syoki_data();
  bt.bt_syori->zinei_syoki_data();
  EXPECT_EQ(*bt.zinei_chara_list.find(0), (std::vector<int>{0, 2}));
}

// The two states are granted with 1 and 2 as their last number. The start of the turn removes
// neither; the end of one turn uses up the first and leaves \"防御\".
TEST_F(BattleServices, TurnHooks) {
  battele bt;
  bt.syoki_chara.chara_make(0, "剣士");
  grant(*bt.get_chara(0), "攻撃", 2, 1);
  grant(*bt.get_chara(0), "防御", 1, 2);
  bt.bt_syori->trun_START_syouhi(0);
  EXPECT_EQ(bt.get_chara(0)->itizi_status.zyoutai_list.size(), 2u);
  bt.bt_syori->trun_end_syouhi(0);
  EXPECT_EQ(bt.get_chara(0)->itizi_status.zyoutai_LV_dic.keys(), std::vector<std::string>{"防御"});
}

TEST_F(BattleServices, CreationMakesTheScreenServicesAndWriterInOrderAndRecordsLogs) {
  battele bt;
  ASSERT_NE(bt.pt, nullptr);
  EXPECT_EQ(bt.pt->bt, &bt);
  EXPECT_EQ(bt.pt->pic_name_kiso, "00戦闘ピクチャ");
  EXPECT_EQ(bt.pt->layer_no_kiso, 10);  // nothing shown: layer 0 + 10
  EXPECT_EQ(bt.pt->kasoku_dic_titile, std::vector<std::string>{"バトル加速"});
  // The parts point back at the battle by its address, so a battle must stay where it was created
  // for as long as they are used.
  EXPECT_EQ(bt.bt_syori->bt, &bt);
  EXPECT_EQ(bt.bt_syori->if_han->bt_syori, bt.bt_syori.get());
  EXPECT_EQ(bt.pt_bunki->bt, &bt);
  EXPECT_EQ(bt.pt_bunki->pt, bt.pt.get());
  // No turn has been set yet, and the lines land under turn 1, the turn a new battle starts with.
  bt.log_touroku({"a", "b"});
  bt.now_turn = 2;
  // An empty record adds nothing: turn 2 ends up with "c" alone and no blank entry before it.
  bt.log_touroku({});
  bt.log_touroku({"c"});
  EXPECT_EQ(*bt.battele_ensyutu_log.find(1), (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(*bt.battele_ensyutu_log.find(2), std::vector<std::string>{"c"});
}

class Recentring : public RulesTest {
 protected:
  Recentring() {
    build();
    // Every picture name loads as the same 20 by 20 image, so no picture files are needed.
    picture::asset_load_for_tests = [](const std::string&) -> std::optional<asseting::asset> {
      return asseting::asset{platform::encode_png(platform::Bitmap(20, 20)), "png"};
    };
    bt.syoki_chara.chara_make(0, "剣士");
    bt.syoki_chara.chara_make(1, "無闇");
    // Each combatant gets a foot picture and a body picture. Both are in the list of its pictures,
    // but only the first is named as the foot.
    for (int iti : {0, 1}) {
      auto pic = std::make_shared<chara::chara_pic_cls>();
      const std::string base = "足" + std::to_string(iti);
      for (const std::string& name : {base, base + "_体"}) picture::print(name, "blanck", 10);
      pic->asimoto_pic_name = base;
      pic->pic_chara_list = {base, base + "_体"};
      bt.get_chara(iti)->chara_pic = pic;
    }
    // The test watches the camera's follow switch through this object, so it has to exist before
    // the re-centring runs.
    bt.pt->camera_data.c_set = std::make_shared<camera_sub::camera_set>();
  }
  // Tasks are stopped before the picture caches are emptied, so none can touch a picture that is
  // gone. The battle itself is a member and is destroyed only after this body.
  ~Recentring() override {
    rt.scheduler.shutdown();
    picture::asset_load_for_tests = nullptr;
    picture::pic_cach_list.clear();
    picture::sprite_dic.clear();
  }

  // Both combatants' feet stand at x (their bodies 100 higher) before the re-centring.
  void stand_at(float x) {
    for (const char* side : {"足0", "足1"}) {
      pic::idou(std::string(side), x, 0, 0, 0, 0);
      pic::idou(std::string(side) + "_体", x, 100, 0, 0, 0);
    }
  }
  float x_of(const std::string& name) { return pic::get.zahyou(name, 9, 0, 0, 0, 0).x; }

  battele bt;
};

TEST_F(Recentring, BothCombatantsJumpBackOneScreenWidthBeyond1280) {
  struct Case {
    float x, after;
  };
  // The shift is one width of 1280 towards the middle: 1300 becomes 20 and -1300 becomes -20. The
  // edge itself does not count as beyond, so 1280 and -1280 stay put.
  for (const Case& c :
       {Case{1300, 20}, Case{1280, 1280}, Case{-1300, -20}, Case{-1280, -1280}, Case{0, 0}}) {
    stand_at(c.x);
    platform::Task<void> moving = bt.bt_syori->idou_modosu();
    if (c.x == c.after) {
      EXPECT_TRUE(moving.done()) << c.x;  // nothing to do, no frame waited
    } else {
      EXPECT_FALSE(moving.done()) << c.x;
      // The call has already run to its first wait, so the camera's following is off while the
      // pictures jump.
      EXPECT_EQ(bt.pt->camera_data.c_set->tuidui_off, 1) << c.x;
      rt.run_frames(2);
      EXPECT_TRUE(moving.done()) << c.x;
    }
    // The switch must be back at 0 on both paths, or the camera would stay detached after the
    // jump.
    EXPECT_EQ(bt.pt->camera_data.c_set->tuidui_off, 0) << c.x;
    // The bodies are checked with the feet, since moving only the foot pictures would tear the
    // figures apart.
    for (const char* name : {"足0", "足1", "足0_体", "足1_体"}) {
      EXPECT_FLOAT_EQ(x_of(name), c.after) << c.x << " " << name;
    }
  }
}

}  // namespace
}  // namespace grotto::testing
