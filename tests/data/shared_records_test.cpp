// Defaults and the few operations of the shared records: bar colours, copied part records that
// share their sheet split, skip mode of a motion, special effects of cards and folders.

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "data/cls_db.hpp"
#include "data/cls_temp.hpp"

namespace grotto {
namespace {

TEST(SharedRecords, BarColourTypes) {
  struct Case {
    int type;
    platform::Color want;
  };
  // The fourth component goes from 1 to 0 for each type tested, even for type 0, whose other three
  // values equal the default. Types 6 and -1 have no colour of their own and give all zeros.
  const Case cases[] = {{0, {255, 255, 255, 0}},
                        {2, {100, 195, 0, 0}},
                        {5, {150, 0, 250, 0}},
                        {6, {0, 0, 0, 0}},
                        {-1, {0, 0, 0, 0}}};
  for (const Case& c : cases) {
    cls_temp::bar_time::pic bar;
    EXPECT_EQ(bar.bar_color, (platform::Color{255, 255, 255, 1}));
    bar.color_type(c.type);
    EXPECT_EQ(bar.bar_color, c.want) << "type " << c.type;
  }
}

TEST(SharedRecords, CopiedPartSharesItsPatternAndKeepsTypeZero) {
  cls_temp::chara_parts_data moto;
  EXPECT_EQ(moto.color_NO, -1);
  EXPECT_EQ(moto.pic_pattern, nullptr);
  moto.pic_name = "腕";
  moto.type = 1;
  moto.parts_no = 3;
  moto.pic_pattern = std::make_shared<cls_temp::chara_parts_data_pattern>();

  // Copying from a pointer carries over the name and part number but leaves type at 0, although
  // the source has 1. The pattern is a shared pointer, so the write through the copy below also
  // changes the source.
  cls_temp::chara_parts_data copy(&moto);
  EXPECT_EQ(copy.pic_name, "腕");
  EXPECT_EQ(copy.parts_no, 3);
  EXPECT_EQ(copy.type, 0);
  copy.pic_pattern->x_bunkatu = 4;
  EXPECT_EQ(moto.pic_pattern->x_bunkatu, 4);

  // A null source is allowed and gives a record with default values.
  cls_temp::chara_parts_data blank(nullptr);
  EXPECT_EQ(blank.pic_name, "");
  EXPECT_EQ(blank.pic_pattern, nullptr);
}

TEST(SharedRecords, SkipMarksTheRunningPartAnimationsOfTheCharacter) {
  std::map<std::string, std::map<std::string, cls_temp::motion_DB_data_one_anime>> characters;
  auto& parts = characters["キャラ"];
  parts["頭"].now_move = std::make_shared<cls_temp::move_data>();
  // Indexing alone creates the entry, with a null now_move. The skip must pass over it without
  // reading through the pointer or creating a move.
  parts["腕"];  // no animation running
  // Stands in for the lookup of a character's part animations: it runs the callback on each part
  // and returns false for an unknown name. It captures the local map by reference, so the hook has
  // to be cleared before this test returns.
  cls_temp::hooks.chara_parts_anime =
      [&](const std::string& name,
          const std::function<void(cls_temp::motion_DB_data_one_anime&)>& each) {
        auto it = characters.find(name);
        if (it == characters.end()) return false;
        for (auto& [key, anime] : it->second) each(anime);
        return true;
      };

  cls_temp::motion_syori_data motion;
  motion.oya_pic_name = "キャラ";
  motion.SKIP_syori();
  EXPECT_EQ(motion.SKIP_FLAG, 1);
  EXPECT_EQ(parts["頭"].now_move->SKIP_END_FLAG, 1);
  EXPECT_EQ(parts["腕"].now_move, nullptr);

  cls_temp::motion_syori_data other;
  other.oya_pic_name = "いない";
  // No character has this name, so no part is marked, yet the motion's own skip flag is still set.
  other.SKIP_syori();
  EXPECT_EQ(other.SKIP_FLAG, 1);
  cls_temp::hooks = {};
}

TEST(SharedRecords, SpecialEffectFallbackAndAbsentCallList) {
  cls_db::card_db card;
  // The second argument comes back only when the card lacks the effect; once 7 is stored, the
  // fallback -1 is ignored.
  EXPECT_EQ(card.GET_tokusyu_kouka("貫通", 0), 0);
  EXPECT_EQ(card.GET_tokusyu_kouka("貫通", -1), -1);
  card.tokusyu_kouka_dic["貫通"] = 7;
  EXPECT_EQ(card.GET_tokusyu_kouka("貫通", -1), 7);
  cls_db::forder_db folder;
  EXPECT_EQ(folder.GET_tokusyu_kouka("x", 5), 5);

  cls_db::anime_SET set;
  EXPECT_FALSE(set.hukusu_yobidasi.has_value());
}

TEST(SharedRecords, PanelIconCells) {
  // Icons are listed from last to first, so a and c come out as c, a. A piece starting with 背景
  // names the background, and the first of them, b, wins over z.
  cls_temp::icon_pic one = cls_temp::icon_pic::get_icon_data("a＆背景b＆c＆背景z");
  EXPECT_EQ(one.icon_path_list,
            (std::vector<std::string>{"asset/pic/panel/c", "asset/pic/panel/a"}));
  EXPECT_EQ(one.haikei_path, "asset/pic/panel/b");

  cls_temp::icon_pic blank = cls_temp::icon_pic::get_icon_data("// only a comment\n");
  EXPECT_EQ(blank.icon_path_list, (std::vector<std::string>{"asset/pic/panel/blank"}));
  EXPECT_EQ(blank.haikei_path, "asset/pic/panel/waku_hai");

  // Both && and ＆＆ separate cells, and the empty piece after the last one adds no cell. A name
  // that already starts with asset/ gets no folder in front.
  auto list = cls_temp::icon_pic::panel_pic_data_list_get("x&&y＆asset/pic/i\n＆＆");
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0].icon_path_list, (std::vector<std::string>{"asset/pic/panel/x"}));
  EXPECT_EQ(list[1].icon_path_list, (std::vector<std::string>{"asset/pic/i", "asset/pic/panel/y"}));
  EXPECT_EQ(list[1].haikei_path, "asset/pic/panel/waku_hai");
  // With nothing but a separator there is still one cell, the blank one, so the list is not empty
  // here.
  auto none = cls_temp::icon_pic::panel_pic_data_list_get("＆＆");
  ASSERT_EQ(none.size(), 1u);
  EXPECT_EQ(none[0].icon_path_list, (std::vector<std::string>{"asset/pic/panel/blank"}));
}

}  // namespace
}  // namespace grotto
