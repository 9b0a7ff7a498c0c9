/*
 * Prepares the card list in one pass over the card dictionary: cards are filtered, given an order
 * value and appended, then a sort decides how their positions are dealt out to the pages.
 * data_list itself stays in dictionary order; the pages hold indexes into it, which are valid
 * until the next data_get.
 */
#include "flow/card_itiran_menu.hpp"

#include "core/d.hpp"
#include "core/sort.hpp"
#include "core/str.hpp"
#include "data/db.hpp"
#include "data/save.hpp"
#include "derived_tables/DB_tuika.hpp"

namespace grotto {

namespace {
const std::string card_table = "カード";
}

void card_itiran_menu::data_get() {
  // The outer marks let the first and the last name match the "＿name＿" pattern too.
  const std::string met = "＿" + save::g.data("チェックカード") + "＿";
  data_list.clear();
  data_list_dic.clear();
  std::vector<std::string> groups;  // "表示タイプ" of each entry of data_list
  sort order;
  int c = 0;
  for (const auto& [row, card] : DB_tuika::card_db_dic) {
    ++c;
    const int id = card.card_ID;
    if (str::str_int(db::data(card_table, id, "一覧表示NO_FLAG")) != 0) continue;
    const std::string group = db::data(card_table, id, "表示タイプ");
    if (group.empty()) continue;
    main_data one;
    one.ID = id;
    const std::string meigi = db::data(card_table, id, "名義");
    one.print_ID = met.find("＿" + meigi + "＿") != std::string::npos ? id : NO_card_ID;
    const int d = str::str_int(db::data(card_table, id, "表示順"));
    one.hyouzi_zyun = c + (d != 0 ? d : c) * 100;
    // The sort carries the index into data_list as its text. Card 3 without a 表示順 gets 3 + 3 x 100
    // = 303 and card 5 with 表示順 3 gets 305, so card 3 comes first.
    order.data(std::to_string(data_list.size()), static_cast<float>(one.hyouzi_zyun),
               static_cast<float>(c), 0);
    data_list.push_back(one);
    groups.push_back(group);
  }
  order.start(1, 1);
  // Every page is created up front, so a group without cards has an empty page and the lookup
  // below fails only for an unlisted group.
  for (const std::string& g : list_titite_list) data_list_dic[g];
  for (const sort::data_list_ko& k : order.data_list) {
    const int i = str::str_int(k.iti);
    std::vector<int>* page = data_list_dic.find(groups[i]);
    if (page == nullptr) {
      d::b("カード一覧：表示タイプ「" + groups[i] + "」のページがないカード " +
               std::to_string(data_list[i].ID),
           1);
      continue;
    }
    page->push_back(i);
  }
}

void card_itiran_menu::dic_chk(const std::string& name) { pic_name_list_dic[name]; }

}  // namespace grotto
