// The battle records: variables of one action, the reset between actions, folder copies that own
// their cards, staging lines, and the defaults the battle relies on.

#include <gtest/gtest.h>

#include "data/c.hpp"
#include "data/cls.hpp"

namespace grotto {
namespace {

// Checks the records directly, without running a battle: each test fills one, calls its methods
// and reads the fields back. The variables of an action live in two tables, one for numbers and
// one for texts, which one_syokika() empties between actions. The other tests cover what a folder
// copy takes over, how a staging line is split into title and fields, and the starting values of
// several records.
TEST(BattleRecords, ActionVariables) {
  cls::battele::one_koudou_zyoukyou z;
  // Adding to a name not yet set starts from 0, so 3 and then 2 give 5. set_hensu() below replaces
  // the value instead.
  EXPECT_EQ(z.set_hensu_kasan("攻撃", 3), 3);
  EXPECT_EQ(z.set_hensu_kasan("攻撃", 2), 5);
  EXPECT_EQ(z.get_hensu("攻撃", -7), 5);
  // For an unknown name the second argument comes back, which lets a caller tell "not set" from a
  // stored 0.
  EXPECT_EQ(z.get_hensu("防御", -7), -7);
  EXPECT_EQ(z.set_hensu("攻撃", 1), 1);
  EXPECT_EQ(z.get_hensu("攻撃", 0), 1);
  EXPECT_EQ(z.get_hensu_STR("名", "なし"), "なし");
  EXPECT_EQ(z.set_hensu_STR("名", "剣"), "剣");
  EXPECT_EQ(z.get_hensu_STR("名", ""), "剣");

  z.tobasi_str = "終了";
  z.tobasi_str_GOTOSUB = "副";
  z.taisyou_sentou_iti = 2;
  z.dame_terop_list.emplace_back();
  // The reset covers the two jump texts and both variable tables; taisyou_sentou_iti and
  // dame_terop_list must survive it.
  z.one_syokika();
  EXPECT_EQ(z.tobasi_str, "");
  EXPECT_EQ(z.tobasi_str_GOTOSUB, "");
  EXPECT_TRUE(z.hensu_dic.empty());
  EXPECT_TRUE(z.hensu_STR_dic.empty());
  EXPECT_EQ(z.taisyou_sentou_iti, 2);
  EXPECT_EQ(z.dame_terop_list.size(), 1u);
}

TEST(BattleRecords, FolderCopyOwnsItsCards) {
  using folder = cls::battele::chara::foloder_data;
  folder moto;
  EXPECT_EQ(moto.floder_ID, -1);
  EXPECT_FALSE(moto.card_data_list);
  moto.floder_ID = 4;
  moto.teisi_TRUN = 2;
  moto.zero_yusen_SInai_flag = 1;
  moto.card_data_list.emplace();
  moto.card_data_list->push_back({7, 0, 3, 0, 5, 0});

  folder copy(&moto);
  EXPECT_EQ(copy.floder_ID, 4);
  EXPECT_EQ(copy.teisi_TRUN, 2);
  // This flag is not taken over: it is 1 in the source and back to 0 in the copy, unlike the two
  // fields above.
  EXPECT_EQ(copy.zero_yusen_SInai_flag, 0);
  ASSERT_TRUE(copy.card_data_list);
  ASSERT_EQ(copy.card_data_list->size(), 1u);
  (*copy.card_data_list)[0].card_maisu = 0;
  EXPECT_EQ((*moto.card_data_list)[0].card_maisu, 3);

  folder empty_moto;
  folder empty_copy(&empty_moto);
  // A source without a card list gives a copy with an empty list, so the copy's list can be used
  // without testing for it first.
  ASSERT_TRUE(empty_copy.card_data_list);
  EXPECT_TRUE(empty_copy.card_data_list->empty());
}

TEST(BattleRecords, StagingLine) {
  // The title stands between the "＃" signs and "＆＄" parts the fields. A field without a value,
  // such as "単独", has its own name as value.
  cls::battele::ensyutu_data line("＃攻撃＃＄対象＄1＆＄色＄赤＆＄対象＄2＆＄単独");
  EXPECT_EQ(line.title, "攻撃");
  EXPECT_EQ(line.data_str, "対象＄1＆＄色＄赤＆＄対象＄2＆＄単独");
  EXPECT_EQ(line.get_data("対象"), "1");  // the first value of a key is kept
  EXPECT_EQ(line.get_data("色"), "赤");
  EXPECT_EQ(line.get_data("単独"), "単独");
  EXPECT_EQ(line.get_data("無い"), "");

  // A line without "＄" is all title and has no fields but the empty key.
  cls::battele::ensyutu_data bare("待つ");
  EXPECT_EQ(bare.title, "待つ");
  EXPECT_EQ(bare.data_str, "");
  EXPECT_EQ(bare.get_data("待つ"), "");
  EXPECT_EQ(bare.data_dic.keys(), std::vector<std::string>{""});
}

TEST(BattleRecords, Defaults) {
  cls::battele::chara chara;
  EXPECT_EQ(chara.sentou_iti, -1);
  EXPECT_EQ(chara.chara_pic, nullptr);
  cls::battele::chara::chara_pic_cls pic;
  EXPECT_EQ(pic.chara_size_hosei, (platform::Vec2{100, 100}));
  EXPECT_EQ(pic.oya_cach, nullptr);
  EXPECT_EQ(cls::kougeki_data{}.B_HP_dame_wariai, 0.5f);
  EXPECT_EQ(cls::zyoutai_KAIHUKU_data{}.bad_KAIHUKU_flag, 1);
  EXPECT_EQ(cls::zyoutai_data{}.seikou_ritu, 100);

  c parts;
  // keys() is compared in order, so a body part that moved fails as well as one that is absent.
  EXPECT_EQ(parts.chara_parts_data.keys(),
            (std::vector<std::string>{"体", "頭", "右肩", "右腕", "左肩", "左腕", "右ふともも",
                                      "右足", "左太もも", "左足"}));
}

}  // namespace
}  // namespace grotto
