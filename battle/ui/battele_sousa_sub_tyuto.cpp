// The lesson set-ups of the tutorial battles (battele_sousa_sub's tyuto members).
#include <optional>
#include <string>
#include <vector>

#include "battle/rules/b_c_rules.hpp"
#include "battle/rules/battele.hpp"
#include "battle/rules/battele_print_base.hpp"
#include "battle/rules/battele_print_bunki.hpp"
#include "battle/ui/battele_sousa_sub.hpp"
#include "battle/ui/tyuto_detail.hpp"
#include "core/d.hpp"
#include "data/db.hpp"

namespace grotto {

namespace {

using chara = cls::battele::chara;

using tyuto_detail::side;

// A new folder list from rows of "フォルダ"; a row that is missing is logged and left out.
void folders(chara& c, const std::vector<std::string>& rows) {
  std::vector<chara::foloder_data> list;
  for (const std::string& row : rows) {
    const int id = db::db_name_iti("フォルダ", row, 0);
    std::optional<chara::foloder_data> f = id < 0 ? std::nullopt : b_c::folder_data_make(id);
    if (!f) {
      d::b("チュートリアルのフォルダがありません：" + row, 1);
      continue;
    }
    list.push_back(std::move(*f));
  }
  c.folder = std::move(list);
}

// The enemy's step cards: all empty but step 1, which holds card k of its folder 0; that card
// gets one more copy, so it stays available in the folder.
void enemy_step(battele& bt, int k) {
  chara& e = side(bt, 1);
  e.step_card.assign(static_cast<std::size_t>(bt.step_su), {-1, -1});
  if (e.step_card.empty()) return;
  e.step_card[0].folder_iti = 0;
  e.step_card[0].card_iti = k;
  if (e.folder.empty() || !e.folder[0].card_data_list ||
      static_cast<int>(e.folder[0].card_data_list->size()) <= k) {
    d::b("チュートリアル：相手のフォルダ0にカード" + std::to_string(k) + "がありません", 1);
    return;
  }
  (*e.folder[0].card_data_list)[static_cast<std::size_t>(k)].card_maisu += 1;
}

// Both sides' base corrections (step 1 only) and their redrawn step-card rows.
void corrections(battele& bt, int player, int enemy) {
  for (int zinei : {0, 1}) {
    chara& c = side(bt, zinei);
    c.step_kihon_hosei.assign(static_cast<std::size_t>(bt.step_su), 0);
    if (!c.step_kihon_hosei.empty()) c.step_kihon_hosei[0] = zinei == 0 ? player : enemy;
    if (bt.pt) bt.pt->step_card_print(c, 1, 1, 0);
  }
}

void hp_full(battele& bt) {
  for (int zinei : {0, 1}) {
    chara& c = side(bt, zinei);
    c.status.hp = c.status.max_hp;
    if (bt.pt_bunki) bt.pt_bunki->hp_henkou(c, c.status.max_hp, c.status.max_hp, 0);
  }
}

// One lesson position: the folders (the player's first when player_first), the enemy's first
// step, the corrections and the HP.
void position(battele& bt, const std::vector<std::string>& enemy_rows,
              const std::vector<std::string>& player_rows, bool player_first, int k, int player,
              int enemy) {
  if (player_first) {
    folders(side(bt, 0), player_rows);
  } else {
    folders(side(bt, 1), enemy_rows);
    folders(side(bt, 0), player_rows);
  }
  enemy_step(bt, k);
  corrections(bt, player, enemy);
  hp_full(bt);
}

const std::string turn1 = "チュートリアル_ショタ_ターン1";
const std::string guard = "チュートリアル_剣士_ガード";
const std::string can_win = "チュートリアル_ショタ_属性勝てるテスト";

void kiroku(const char* member) {
  if (battele_sousa_sub::kiroku_for_tests) battele_sousa_sub::kiroku_for_tests->push_back(member);
}

}  // namespace

void battele_sousa_sub::tyuto_01(battele& bt) {
  kiroku("tyuto_01");
  position(bt, {}, {turn1, turn1}, true, 1, 0, 0);
}

void battele_sousa_sub::tyuto_02sutep_hosei(battele& bt) {
  kiroku("tyuto_02sutep_hosei");
  position(bt, {}, {turn1, turn1}, true, 1, 2, -3);
}

void battele_sousa_sub::tyuto_03_zokusei_make(battele& bt) {
  kiroku("tyuto_03_zokusei_make");
  const std::string test = "チュートリアル_ショタ_属性テスト";
  position(bt, {guard}, {test, test}, false, 0, 0, 0);
}

void battele_sousa_sub::tyuto_03_zokusei_sentaku(battele& bt) {
  kiroku("tyuto_03_zokusei_sentaku");
  position(bt, {guard}, {can_win, can_win}, false, 0, 0, 0);
}

void battele_sousa_sub::tyuto_09_tuzyou_fokder(battele& bt) {
  kiroku("tyuto_09_tuzyou_fokder");
  position(bt, {can_win, turn1}, {can_win, turn1}, false, 0, 0, 0);
}

void battele_sousa_sub::tyuto_10_kyori(battele& bt) {
  kiroku("tyuto_10_kyori");
  const std::string test = "チュートリアル_ショタ_距離テスト";
  position(bt, {"チュートリアル_魔導士_距離テスト"}, {test, test}, false, 0, 0, 0);
}

void battele_sousa_sub::tyuto_11_utiai(battele& bt) {
  kiroku("tyuto_11_utiai");
  const std::string enemy = "チュートリアル_魔導士_打ち合いテスト";
  const std::string player = "チュートリアル_ショタ魔導士_打ち合いテスト";
  folders(side(bt, 1), {enemy, enemy, "魔導師_補助"});
  folders(side(bt, 0), {player, player, "ショタ_補助_劣化"});
  hp_full(bt);
}

}  // namespace grotto
