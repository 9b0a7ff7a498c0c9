// The scenario slot: the slot text of a fresh state, the list fragments of backgrounds, loops and
// standing pictures (defaults left out, the composite restore line keeping its neighbours, a
// drawn text holding separators), the variables and the background list read back, the read
// marks written with the slot, the stack operations, get_ID's wrap and the paths.

#include <gtest/gtest.h>

#include <string>

#include "data/save.hpp"
#include "data/save_adv.hpp"
#include "data/save_g.hpp"
#include "data_fixture.hpp"
#include "platform/files/file_system.hpp"

namespace grotto {
namespace {

// Minimal play record for stack entries. It fills only the file name and the position text, the
// two values that the file list fragment prints for each entry.
struct frame : play_text_data_kiso {
  frame(std::string file, std::string index) {
    file_name = std::move(file);
    now_index_str = std::move(index);
  }
};

// The scenario state, its variables, the hooks and the read marks are globals, so they are reset
// both before and after each test. Otherwise one test's pictures or variables would show up in the
// next test's slot text.
class ScenarioSlot : public testing::DataTest {
 protected:
  void SetUp() override {
    DataTest::SetUp();
    save::adv = save_adv();
    save::adv_data = save_adv_data(0);
    // This counter outlives a test and TearDown does not reset it. The wrap test needs it to start
    // at 0, so that the first ID ends in 1.
    save_adv::get_ID_rooping = 0;
    save_adv::hooks = {};
    save_g::kidoku_dic.clear();
  }
  void TearDown() override {
    save::adv = save_adv();
    save::adv_data = save_adv_data(0);
    save_adv::hooks = {};
    save_g::kidoku_dic.clear();
    DataTest::TearDown();
  }
  // The restored value of one entry of the current slot text.
  static std::string entry(const std::string& title) {
    // Builds the whole slot text, splits it into entries by title and returns the one asked for
    // with its escapes undone. Because it runs a real save, each call also has the side effects of
    // saving, such as writing the read marks file.
    return save_adv::get_kekka_dic(title, save::get_deta_dic(save::adv.save_syori()));
  }
  static save_adv::hozon_data& s_d() { return save::adv.s_d; }
};

TEST_F(ScenarioSlot, FreshStateSlotText) {
  const std::string escaped_variables =
      "＆ぱぁ＆改データ＆ぱぁ＆tesu1＆シャープ＆＆シャープ＆＆シャープ＆＆シャープ＆"
      "＆ぱぁ＆改データ＆ぱぁ＆tesu2＆シャープ＆＆シャープ＆＆シャープ＆＆シャープ＆";
  // The whole text is compared, so the order of the entries is fixed too. The variable list
  // appears in escaped form because ＃ and ％ are the marks that open and close an entry here.
  // Entries without content are still written, with nothing between the brackets.
  EXPECT_EQ(save::adv.save_syori(),
            "＃ファイルリスト「」％ファイルリストEND"
            "＃変数DIC「" +
                escaped_variables +
                "」％変数DICEND"
                "＃セーブタイム「24/01/02 03:04:05」％セーブタイムEND"
                "＃名前「」％名前END"
                "＃文章「」％文章END"
                "＃音声「」％音声END"
                "＃再生BGM「」％再生BGMEND"
                "＃ループSE「」％ループSEEND"
                "＃ループVOICE「」％ループVOICEEND"
                "＃会話ログ「」％会話ログEND"
                "＃背景フォルダ「asset/pic/picture/」％背景フォルダEND"
                "＃背景データ「」％背景データEND"
                "＃立ち絵データ「」％立ち絵データEND");
}

TEST_F(ScenarioSlot, ListFragments) {
  using haikei_pic = save_adv::hozon_data::haikei_pic;
  using tatie_pic = save_adv::hozon_data::tatie_pic;
  // One case: set fills the global state, title picks the slot entry and value is that entry after
  // unescaping. The list's own inner escapes, such as <Kba>, therefore remain visible in value.
  struct Case {
    const char* name;
    std::function<void()> set;
    const char* title;
    std::string value;
  };
  const Case cases[] = {
      {"background image: no type and no curtain piece",
       [] {
         // The type is left at its default, which drops both the type piece and the curtain flag
         // piece. The other pieces are written even at their defaults, and a float prints without
         // needless decimals: 640, but 360.5.
         haikei_pic h;
         h.haikei_full_path = "bg/a";
         h.x = 640;
         h.y = 360.5f;
         s_d().haikei_pic_data[3] = h;
       },
       "背景データ",
       "＠＠3＆ピクチャpasu＠bg/a＆ピボット＠1＆座標＠640<Kba>360.5＆サイズ＠100<Kba>100"
       "＆透明度＠255＆カラー＠255_255_255"},
      {"curtain",
       [] {
         // A type other than the default brings in the type and the curtain flag together; the
         // text case below shows the flag written even when it is 0. The empty picture path still
         // gets its piece, with nothing after ＠.
         haikei_pic h;
         h.haikei_type = 1;
         h.anmaku_flag = 1;
         h.RGB = "0_0_0";
         h.size_x = 1320;
         h.size_y = 760;
         s_d().haikei_pic_data[500] = h;
       },
       "背景データ",
       "＠＠500＆背景タイプ＠1＆暗幕フラグ＠1＆ピクチャpasu＠＆ピボット＠1＆座標＠0<Kba>0"
       "＆サイズ＠1320<Kba>760＆透明度＠255＆カラー＠0_0_0"},
      {"text picture holding separators",
       [] {
         // ＆ separates pieces and ＠ separates a name from its value, so both are replaced inside
         // the drawn text. A＆B＠＠C becomes A<Kan>B<Kat><Kat>C and cannot be split in the wrong
         // place when read back.
         haikei_pic h;
         h.haikei_type = 2;
         h.haikei_full_path = "A＆B＠＠C";
         s_d().haikei_pic_data[1] = h;
       },
       "背景データ",
       "＠＠1＆背景タイプ＠2＆暗幕フラグ＠0＆ピクチャpasu＠A<Kan>B<Kat><Kat>C＆ピボット＠1"
       "＆座標＠0<Kba>0＆サイズ＠100<Kba>100＆透明度＠255＆カラー＠255_255_255"},
      {"a number entered after a delete lists in the freed place",
       [] {
         // The list follows the container's places, not the slot numbers. Slots 1 and 2 are
         // entered, 1 is erased, and 7 takes the freed first place, so 7 is listed before 2.
         haikei_pic h;
         h.haikei_full_path = "a";
         s_d().haikei_pic_data[1] = h;
         h.haikei_full_path = "b";
         s_d().haikei_pic_data[2] = h;
         s_d().haikei_pic_data.erase(1);
         h.haikei_full_path = "c";
         s_d().haikei_pic_data[7] = h;
       },
       "背景データ",
       "＠＠7＆ピクチャpasu＠c＆ピボット＠1＆座標＠0<Kba>0＆サイズ＠100<Kba>100＆透明度＠255"
       "＆カラー＠255_255_255＠＠2＆ピクチャpasu＠b＆ピボット＠1＆座標＠0<Kba>0"
       "＆サイズ＠100<Kba>100＆透明度＠255＆カラー＠255_255_255"},
      {"music",
       [] {
         c_temp::bgm_cls b;
         b.DB_name = "曲";
         b.volume = 60;
         s_d().BGM_name_dic[0] = b;
       },
       "再生BGM", "＆＆0_曲_VOL60"},
      {"voice loops, idle 101 and idle 0",
       [] {
         // The idle part is written only for the loop that sets idle_volume; the other one keeps
         // the default and gets none. Entries follow the order of insertion, so key 2 comes before
         // key 0.
         c_temp::bgm_cls a;
         a.DB_name = "v1";
         a.volume = 80;
         a.idle_volume = 101;
         c_temp::bgm_cls b;
         b.DB_name = "v0";
         s_d().voice_roop_dic[2] = a;
         s_d().voice_roop_dic[0] = b;
       },
       "ループVOICE", "＆＆2_v1_VOL80_idle:101＆＆0_v0_VOL100"},
      {"effect loops carry no idle part",
       [] {
         // idle_volume is set to 5 on purpose, to show that the effect list leaves it out whatever
         // the voice list does with the same record type.
         c_temp::bgm_cls a;
         a.DB_name = "雨";
         a.idle_volume = 5;
         s_d().se_roop_dic[1] = a;
       },
       "ループSE", "＆＆1_雨_VOL100"},
      {"size type (150, 80)",
       [] {
         // A size of 100 by 100 counts as unchanged, so the second entry writes no command and
         // only 150_80 appears.
         tatie_pic t;
         t.tati_iti = 3;
         t.Size_kobetu["大"] = {150, 80};
         t.Size_kobetu["同じ"] = {100, 100};
         s_d().tatie_pic_data["少女"] = t;
       },
       "立ち絵データ", "＆タチ＆少女＿3＆＆＄立ち絵サイズ＿少女＠150_80＆大"},
      {"composite character",
       [] {
         // Part 0 goes into the command that shows the character and the other part becomes a
         // change command. The added motion part, the last expression and the motion history
         // follow in that order, the history marked to be skipped, with a wait at the end.
         tatie_pic t;
         t.tatie_type = 1;
         t.tati_iti = 3;
         tatie_pic::parts_pic_data body;
         body.full_path = "人形";
         tatie_pic::parts_pic_data face;
         face.full_path = "笑顔";
         face.Layer_NO = 3;
         t.parts_dic[0] = body;
         t.parts_dic[3] = face;
         t.motion_parts_DB_list = {"追加体"};
         t.motion_last_hyouzyou = "笑い";
         t.motin_rireki_list = std::vector<std::string>{"手を振る"};
         s_d().tatie_pic_data["人形A"] = t;
       },
       "立ち絵データ",
       "＆タチ＆＆＆＄モーション表示＿人形A＠人形＆3＜削除しない＞＆＆＄立ち絵変更＿人形A＠笑顔＆3"
       "＆＆＄モーション追加＿人形A＠追加体＆＆＄モーション表情＿人形A＠笑い"
       "＆＆＄モーション＿人形A＠手を振る＜スキップ＞＆＆＄ウェイト"},
      {"image character with its settings",
       [] {
         // Each setting that differs from its default becomes a command of its own after the part
         // line. The colour command appears twice: once for the whole character, and once with ＆肌
         // for the parts of that colour type.
         tatie_pic t;
         t.tati_iti = 1;  // faces the other way there by default; this one does not
         tatie_pic::parts_pic_data face;
         face.full_path = "asset/pic/adv_c_pic/girl/face.png";
         face.Layer_NO = 2;
         face.zahyou_zurasi = {0, -10};
         face.alfa = 128;
         face.RGB_type_name = "肌";
         t.parts_dic[2] = face;
         t.zahyou_zurasi = {5, 0};
         t.RGB_ALL = "200_100_0";
         t.RGB_kobetu["肌"] = "250_200_200";
         t.alfa_ALL = 200;
         t.layer_hosei_set = 2;
         s_d().tatie_pic_data["少女"] = t;
       },
       "立ち絵データ",
       "＆タチ＆少女＿1＆＆2＠asset/pic/adv_c_pic/girl/face.png＆移動0_-10＆透明度128"
       "＆カラータイプ＿肌＆＆＄立ち絵ズラシ＿少女＠5_0＆＆＄立ち絵カラー＿少女＠200_100_0"
       "＆＆＄立ち絵カラー＿少女＠250_200_200＆肌＆＆＄立ち絵透明度＿少女＠200"
       "＆＆＄立ち絵反転＿少女＆＆＄立ち絵レイヤー＿少女＠2"},
      {"stack entries bottom first",
       [] {
         // The SAVE_ID values 1 and 2 do not appear in the text; only the file name and position
         // are stored, joined by ＄＄.
         s_d().file_iti_list.push_back(
             {"1", std::make_shared<frame>("asset/text/a.txt", "開始％0")});
         s_d().file_iti_list.push_back({"2", std::make_shared<frame>("DB話", "％3")});
       },
       "ファイルリスト", "＆＆asset/text/a.txt＄＄開始％0＆＆DB話＄＄％3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share one global state, and several of them write to the same list, so it must be
    // emptied before set runs.
    save::adv = save_adv();
    c.set();
    EXPECT_EQ(entry(c.title), c.value);
  }
}

TEST_F(ScenarioSlot, BackgroundListReadBack) {
  save_adv::hozon_data::haikei_pic text;
  text.haikei_type = 2;
  text.haikei_full_path = "A＆B＠＠C％";
  s_d().haikei_pic_data[4] = text;
  // A default record in slot 0, entered after slot 4, checks that the order of entry survives and
  // that a piece left out when writing is absent after reading, not present with an empty value.
  s_d().haikei_pic_data[0] = {};
  auto list = save_adv::get_title_and_data(entry("背景データ"));
  ASSERT_EQ(list.keys(), (std::vector<std::string>{"4", "0"}));
  EXPECT_EQ(*list.find("4")->find("ピクチャpasu"), "A＆B＠＠C％");
  EXPECT_EQ(*list.find("4")->find("座標"), "0％0");
  EXPECT_FALSE(list.find("0")->contains("背景タイプ"));

  // Lists written before the values were escaped read the same; a repeated slot keeps the first.
  auto old = save_adv::get_title_and_data("＠＠2＆座標＠1％2＆＠x＆座標＠9＠＠2＆座標＠5");
  // The first value also wins within one slot: 座標 is given as 1％2, then 9, then 5 under the
  // repeated slot, and 1％2 stays.
  ASSERT_EQ(old.size(), 1u);
  EXPECT_EQ(*old.find("2")->find("座標"), "1％2");
  EXPECT_TRUE(save_adv::get_title_and_data("").empty());
  // A slot starts only at ＠＠, so text without that mark gives no entry at all.
  EXPECT_TRUE(save_adv::get_title_and_data("3＆座標＠1").empty());
}

TEST_F(ScenarioSlot, VariablesRoundTripAndAMissingEntryReadsNothing) {
  save::adv_data.data("空", "");
  save::adv_data.data("数", 5.0f);
  save::adv_data.data("", "ignored");
  auto entries = save::get_deta_dic(save::adv.save_syori());
  save_adv_data loaded(0);
  // Emptying the defaults first proves that tesu1 and tesu2 come from the slot. The variable 残る,
  // which the slot lacks, stays in front, so loading merges into the existing variables and does
  // not replace them.
  loaded.data_dic.clear();
  loaded.data("残る", "x");
  loaded.get_dic_load(entries);
  EXPECT_EQ(loaded.data_dic.keys(),
            (std::vector<std::string>{"残る", "tesu1", "tesu2", "空", "数"}));
  EXPECT_EQ(*loaded.data_dic.find("空"), "");
  EXPECT_EQ(loaded.data("数"), "5");

  save_adv_data untouched(0);
  // Without the variable entry the load changes nothing, so the two defaults of a new record
  // remain.
  entries.erase("変数DIC");
  untouched.get_dic_load(entries);
  EXPECT_EQ(untouched.data_dic.keys(), (std::vector<std::string>{"tesu1", "tesu2"}));
}

TEST_F(ScenarioSlot, SavingWritesTheReadMarks) {
  save_g::chk_kidou("asset/text/a.txt", "開始", 0);
  std::string marks = c_temp::loacl_address + "savefile/save_k.kvsm";
  // Marking a position as read only changes memory. The file must not exist until the entry call
  // below builds the slot text.
  EXPECT_FALSE(platform::is_file(marks));
  save_adv::hooks.log_save_str = [] { return std::string("名<＊k＊>文<＊k＊>"); };
  EXPECT_EQ(entry("会話ログ"), "名<＊k＊>文<＊k＊>");
  EXPECT_TRUE(platform::is_file(marks));
}

TEST_F(ScenarioSlot, StackOperations) {
  std::vector<save_adv::file_play_data> list;
  EXPECT_EQ(save_adv::now_file_touroku("a", list), 0);
  list[0].now_data = std::make_shared<frame>("x", "");
  EXPECT_EQ(save_adv::now_file_touroku("b", list), 1);
  EXPECT_EQ(save_adv::now_file_touroku("b", list), 1);  // the top entry's ID: replaced
  EXPECT_EQ(list.size(), 2u);
  EXPECT_FALSE(list[1].now_data);
  EXPECT_EQ(save_adv::now_file_touroku("a", list), 2);  // an ID below the top: pushed
  // The stack is now a, b, a. Deleting by ID removes both entries named a, not just the top one,
  // and leaves b at index 0.
  save_adv::now_file_del("a", list);
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0].SAVE_ID, "b");
}

TEST_F(ScenarioSlot, GetIdWrapsAfterTenThousand) {
  g::now_datetime_str = "T";
  EXPECT_EQ(save_adv::get_ID(), "T_1");
  // The first call gave 1, so this loop brings the counter to exactly 10000. The next call wraps
  // to 0, a number that the very first ID skips.
  for (int i = 2; i <= 10000; ++i) save_adv::get_ID();
  EXPECT_EQ(save_adv::get_ID_rooping, 10000);
  EXPECT_EQ(save_adv::get_ID(), "T_0");
  EXPECT_EQ(save_adv::get_ID(), "T_1");
  // The time text is a global that this fixture's own SetUp and TearDown do not touch, so the test
  // clears it itself.
  g::now_datetime_str.clear();
}

TEST_F(ScenarioSlot, Paths) {
  // The slot path is relative and its number is not padded, while the photo path starts at the
  // local folder and pads to three digits: 7 gives 007 and 123 stays as it is.
  EXPECT_EQ(save_adv::save_full_path_name(12), "save_data/save12.saf");
  EXPECT_EQ(save_adv::save_full_path_photo(7), c_temp::loacl_address + "save_data/photo/007.png");
  EXPECT_TRUE(save_adv::save_full_path_photo(123).ends_with("/save_data/photo/123.png"));
  EXPECT_EQ(save_adv::save_su, 210);
}

}  // namespace
}  // namespace grotto
