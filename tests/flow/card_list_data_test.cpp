// The card list's list building: which cards are listed, face up or down, the order within a
// group and a card whose group has no page.
#include <gtest/gtest.h>

#include "core/db_tables.hpp"
#include "data/save.hpp"
#include "derived_tables/DB_tuika.hpp"
#include "flow/card_itiran_menu.hpp"

namespace grotto::testing {
namespace {

// Builds small card tables in memory and checks what data_get makes of them: data_list holds the
// listed cards in table order, and data_list_dic holds, for each group, indexes into data_list.
// The fixture copies the shared tables and the save record when it is built and puts them back at
// its end, so a test may overwrite them. Each test calls table(), and where faces matter sets the
// met cards, before data_get.
class CardListData : public ::testing::Test {
 protected:
  struct Row {
    const char* meigi;
    const char* hidden;
    const char* group;
    const char* order;
  };

  CardListData() : saved_db_(db::all_db), saved_cards_(DB_tuika::card_db_dic), saved_g_(save::g) {}
  ~CardListData() override {
    db::all_db = saved_db_;
    DB_tuika::card_db_dic = saved_cards_;
    save::g = saved_g_;
  }

  // A row's position becomes its table key, its card_ID and its key in card_db_dic, so the three
  // agree and the first row is card 0. Of all_db only the "カード" table is replaced.
  void table(const std::vector<Row>& rows) {
    db::db_table t;
    DB_tuika::card_db_dic.clear();
    int r = 0;
    for (const Row& row : rows) {
      db::db_row& cells = t[r];
      cells["名義"] = row.meigi;
      cells["一覧表示NO_FLAG"] = row.hidden;
      cells["表示タイプ"] = row.group;
      cells["表示順"] = row.order;
      cls_db::card_db card;
      card.card_ID = r;
      DB_tuika::card_db_dic[r] = card;
      ++r;
    }
    db::all_db["カード"] = t;
  }

 private:
  decltype(db::all_db) saved_db_;
  decltype(DB_tuika::card_db_dic) saved_cards_;
  save_g saved_g_;
};

TEST_F(CardListData, OrdersAGroupByItsOrderValues) {
  // Counters 1, 2, 3 with orders 2, 1, 0: values 201, 102, 303.
  table({{"a", "0", "剣士", "2"}, {"b", "0", "剣士", "1"}, {"c", "0", "剣士", "0"}});
  card_itiran_menu m;
  m.data_get();
  ASSERT_EQ(m.data_list.size(), 3u);
  EXPECT_EQ(m.data_list[0].hyouzi_zyun, 201);
  EXPECT_EQ(m.data_list[1].hyouzi_zyun, 102);
  EXPECT_EQ(m.data_list[2].hyouzi_zyun, 303);
  // The values 102, 201, 303 in rising order sit at indexes 1, 0, 2 of data_list, which itself
  // keeps the table order.
  EXPECT_EQ(m.data_list_dic["剣士"], (std::vector<int>{1, 0, 2}));
  ASSERT_EQ(m.data_list_dic.size(), 7u);
  EXPECT_TRUE(m.data_list_dic["ゴブリン"].empty());
}

TEST_F(CardListData, ListsOnlyShownCardsFaceUpWhenMet) {
  table({{"裏", "1", "", ""},
         {"剣", "0", "剣士", ""},
         {"杖", "0", "魔導士", ""},
         {"隠", "1", "剣士", ""},
         {"無", "0", "", ""},
         {"謎", "0", "宇宙人", ""},
         {"盾", "0", "剣士", ""}});
  save::g.data("チェックカード", "盾＿剣");
  card_itiran_menu m;
  // Card 0 is hidden in this table, so a print_ID of 0 can only mean the back.
  m.NO_card_ID = 0;
  m.data_get();
  ASSERT_EQ(m.data_list.size(), 4u);  // the unknown group is listed but on no page
  EXPECT_EQ(m.data_list[0].ID, 1);
  EXPECT_EQ(m.data_list[0].print_ID, 1);
  EXPECT_EQ(m.data_list[1].print_ID, 0);  // 杖 not met: the back
  EXPECT_EQ(m.data_list[3].print_ID, 6);
  // Rows 1, 2, 5 and 6 are listed, so 盾, card 6, is at index 3: these are indexes, not card IDs.
  EXPECT_EQ(m.data_list_dic["剣士"], (std::vector<int>{0, 3}));
  EXPECT_EQ(m.data_list_dic["魔導士"], (std::vector<int>{1}));
  EXPECT_EQ(m.data_list_dic.size(), 7u);
  EXPECT_EQ(m.data_list_dic.find("宇宙人"), nullptr);
}

TEST_F(CardListData, NoMetCardsShowsEveryCardFaceDown) {
  table({{"裏", "1", "", ""}, {"剣", "0", "剣士", ""}, {"杖", "0", "魔導士", ""}});
  save::g.data("チェックカード", "");
  card_itiran_menu m;
  m.NO_card_ID = 0;
  m.data_get();
  for (const auto& d : m.data_list) EXPECT_EQ(d.print_ID, 0);
}

}  // namespace
}  // namespace grotto::testing
