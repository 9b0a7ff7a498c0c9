#pragma once

// Set-up of the effect interpreter tests: the rules fixture's tables with draw types, knockback
// and dark cards added, and a battle of two combatants (position 0 on side 0, position 1 on side
// 1, 100 of 100 HP each, no pictures) in which scripts run through battele_syori_kouka. Scripts
// are written as table cells hold them and normalised as the table build does.

#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include "battle/rules/battele.hpp"
#include "battle/rules/battele_print_bunki.hpp"
#include "battle/rules/battele_syori.hpp"
#include "battle/rules/battele_syori_kouka.hpp"
#include "core/d.hpp"
#include "derived_tables/DB_tuika.hpp"
#include "tests/battle/rules/rules_fixture.hpp"

namespace grotto::testing {

// A card row of the fixture with its knockback, dark flag and draw type.
inline std::vector<std::string> effect_card_row(const std::string& name, const std::string& damegi,
                                                const std::string& nock_back,
                                                const std::string& yami,
                                                const std::string& doro_type) {
  std::vector<std::string> row = card_row(name, "赤", damegi, damegi);
  row[5] = yami;
  row[15] = nock_back;
  row.push_back(doro_type);
  return row;
}

class EffectRunTest : public RulesTest {
 protected:
  EffectRunTest() {
    rows& cards = tables["カード"];
    cards[0].push_back("ドロータイプ");
    for (std::size_t i = 1; i < cards.size(); ++i) cards[i].push_back("");
    cards.push_back(effect_card_row("押す15", "10", "15", "", ""));
    cards.push_back(effect_card_row("闇撃", "12", "0", "1", ""));
    cards.push_back(effect_card_row("道具", "1", "0", "", "剣士_アイテム"));
    cards.push_back(effect_card_row("道具2", "1", "0", "", "剣士_アイテム第2"));
    cards.push_back(effect_card_row("炎", "1", "0", "", "剣士_フレイム"));
    cards.push_back(effect_card_row("爆", "1", "0", "", "魔導士_ブラスト"));
    cards.push_back(effect_card_row("必殺", "1", "0", "", "ショタ必殺1"));
    cards.push_back(effect_card_row("闇種", "1", "0", "", ""));
    build();
    new_battle();
  }

  void new_battle() {
    bt = std::make_unique<battele>();
    for (int zinei : {0, 1}) {
      auto c = std::make_shared<chara>();
      c->sentou_iti = zinei;
      c->zinei = zinei;
      c->name = zinei == 0 ? "自分" : "相手";
      c->status.hp = c->status.max_hp = c->status.b_hp = 100;
      bt->chara_data_list.push_back(c);
      bt->zinei_chara_list[zinei] = {zinei};
    }
  }

  static sub::str_dic hensu(std::initializer_list<std::pair<std::string, std::string>> values) {
    sub::str_dic dic;
    for (const auto& [name, value] : values) dic[name] = value;
    return dic;
  }

  chara& c(int iti) { return *bt->get_chara(iti); }

  // Runs the script (a table cell's text) for the combatant at `own`.
  battele_syori_kouka run(std::string script, const sub::str_dic& hensu = {}, int own = 0,
                          int card_id = -1, int step_iti = 0) {
    DB_tuika::syori_naiyou_hosei_str(script);
    battele_syori_kouka kouka;
    kouka.bt_syori = bt->bt_syori.get();
    kouka.hensu_dic = hensu;
    cls::battele_syori_data data;
    data.zibun_sentou_iti = own;
    data.zinei = c(own).zinei;
    data.step_iti = step_iti;
    data.card_id = card_id;
    platform::Task<void> task = kouka.main(data, script);
    EXPECT_TRUE(task.done());
    task.get();
    return kouka;
  }

  // The pending presentation log, without the restraint markers.
  std::vector<std::string> commands() const {
    std::vector<std::string> out;
    for (const std::string& line : bt->pt_bunki->ensyutu_log) {
      if (!line.starts_with("＄拘束＄")) out.push_back(line);
    }
    return out;
  }
  std::vector<std::string> titles() const {
    std::vector<std::string> out;
    for (const std::string& line : commands())
      out.push_back(cls::battele::ensyutu_data(line).title);
    return out;
  }
  void clear_log() { bt->pt_bunki->ensyutu_log.clear(); }

  std::unique_ptr<battele> bt;
};

}  // namespace grotto::testing
