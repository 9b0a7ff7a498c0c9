#pragma once

// Set-up of the battle rules tests: the build fixture's fresh globals, captured debug log and
// resource folder of its own, with small battle tables (statuses, modifier names, skill texts,
// cards with every AI tag, folders, classes) in place of the build's base tables, the battle
// database's attribute, card and folder maps built from them, and helpers that equip a
// combatant by hand.

#include <memory>
#include <string>
#include <vector>

#include "battle/rules/b_c_rules.hpp"
#include "battle/rules/battele.hpp"
#include "battle/rules/battele_zyoutai.hpp"
#include "data/db.hpp"
#include "derived_tables/DB_tuika.hpp"
#include "tests/derived_tables/build_fixture.hpp"

namespace grotto::testing {

using cls::battele::chara;

// Statuses by row: 1 "攻撃" and 2 "防御" helpful with lower limit -3, 4 "不安" harmful, 5 "誘惑"
// harmful and protected (フラグLV 1), 7 "低下" with lower limit -1, 8 "呪い" harmful, able to go
// below 0, hidden.
inline rows status_rows() {
  return {{"名義", "最大レベル", "最低レベル", "悪性フラグ", "フラグLV", "表示順", "非表示フラグ",
           "表示名", "簡易表示"},
          {"状態無し", "0", "0", "0", "0", "0", "0", "状態無し", ""},
          {"攻撃", "3", "-3", "0", "0", "1", "0", "攻撃アップ", "攻"},
          {"防御", "9", "-3", "0", "0", "2", "0", "防御アップ", "防"},
          {"威力", "5", "-5", "0", "0", "3", "0", "威力アップ", "威"},
          {"不安", "3", "0", "1", "0", "4", "0", "不安", "不"},
          {"誘惑", "1", "0", "1", "1", "5", "0", "誘惑", "誘"},
          {"闇衣", "3", "0", "0", "0", "6", "0", "闇衣", "闇"},
          {"低下", "3", "-1", "0", "0", "0", "0", "低下", "低"},
          {"呪い", "3", "-3", "1", "0", "0", "1", "呪い", "呪"}};
}

inline const std::vector<std::string> kRulesCardHeader = {
    "名義",         "表示名",   "闇対応",   "ドローしやすさ",   "属性",           "闇フラグ",
    "属性表示なし", "威力",     "ダメージ", "ミスさせるフラグ", "特殊効果",       "距離",
    "画像",         "枠画像",   "移動量",   "ノックバック",     "移動モーション", "構え処理",
    "事前効果",     "事後効果", "通常処理", "AIフラグ",         "上書きする変数", "デフォルト変数"};

// A card row: name, attribute, power, damage, special effects, AI tags.
inline std::vector<std::string> card_row(const std::string& name, const std::string& zokusei,
                                         const std::string& iryoku, const std::string& damegi,
                                         const std::string& kouka = "",
                                         const std::string& ai = "") {
  std::vector<std::string> row(kRulesCardHeader.size());
  row[0] = row[1] = name;
  row[4] = zokusei;
  row[7] = iryoku;
  row[8] = damegi;
  row[10] = kouka;
  row[21] = ai;
  return row;
}

inline std::map<std::string, rows> rules_tables() {
  rows cards = {kRulesCardHeader,
                card_row("ダミー", "", "0", "0"),
                card_row("赤10", "赤", "10", "10"),
                card_row("緑5", "緑", "5", "7"),
                card_row("無視", "黄", "4", "5", "ステップ有利無視＿1"),
                card_row("零", "黄", "0", "3")};
  // One card a tag (or pair of tags) of the enemy's choice.
  for (const char* tags :
       {"", "闇", "ちょっと優先", "かなり優先", "ピンチに使用", "ピンチに使用＿かなり優先",
        "先送り", "カード開示", "HP50％以下", "HP80％以下", "HP75％以下", "HP50％以下＿HP80％以下",
        "絶対優先ステップ4", "絶対優先HP50以下ステップ1",
        "絶対優先HP50以下ステップ1＿絶対優先ステップ4", "先送り＿カード開示"}) {
    cards.push_back(card_row(std::string("AI:") + tags, "黄", "1", "1", "", tags));
  }
  return {
      {"状態異常", status_rows()},
      {"威力補正説明",
       {{"名義", "表示名"},
        {"ステップ補正", "ステップ"},
        {"属性補正", "属性"},
        {"ステップ有利無視", "ステップ有利無視"},
        {"状態異常_威力", "状態異常"},
        {"手加減", "手加減"}}},
      {"カード", cards},
      {"フォルダ",
       {{"名義", "特殊効果", "カード内容", "初期枚数", "闇化", "ドローしやすさ補正"},
        {"本気1", "本気", "赤10\n緑5", "3\n1", "", "2\n-1"},
        {"本気と技巧", "本気＿1\n技巧＿2", "赤10", "1", "", ""},
        {"本気0", "本気＿0", "", "", "", ""},
        {"空", "", "", "", "", ""}}},
      {"クラス",
       {{"名義", "表示名", "基本HP", "闇フラグ", "初期フォルダ", "表示名_英語"},
        {"剣士", "剣士", "30", "", "本気1\n空", "Swordsman"},
        {"闇", "闇の者", "20", "2", "", "Dark one"},
        {"無闇", "無闇", "25", "0", "", ""}}},
  };
}

class RulesTest : public BuildTest {
 protected:
  RulesTest() { tables = rules_tables(); }

  // Loads the tables and builds the attribute, card and folder maps from them.
  void build() {
    load();
    DB_tuika::get_zokusei_db();
    DB_tuika::get_card_db();
    DB_tuika::get_foloder_db();
  }

  static int card(const std::string& name) { return db::db_name_iti("カード", name); }
  static int folder_row(const std::string& name) { return db::db_name_iti("フォルダ", name); }

  // Adds a folder of one slot (count `maisu`) holding the card and returns its index.
  static int give(chara& c, int card_id, int maisu = 1) {
    cls::battele::chara::foloder_data f;
    cls::battele::chara::foloder_data::card_data s;
    s.card_OOMOTO_DB_id = card_id;
    s.card_maisu = maisu;
    f.card_data_list.emplace().push_back(s);
    c.folder.push_back(f);
    return static_cast<int>(c.folder.size()) - 1;
  }

  // Puts the card, in a folder of its own, on the step (the step list grows to hold it).
  static void play(chara& c, int card_id, int step) {
    if (c.step_card.size() <= static_cast<std::size_t>(step)) c.step_card.resize(step + 1);
    c.step_card[step] = {give(c, card_id), 0, 0};
  }

  // Grants the status and recomputes the totals.
  static void grant(chara& c, const std::string& name, int lv, int trun = 1) {
    cls::zyoutai_data z;
    z.ID = db::db_name_iti("状態異常", name);
    z.LV = lv;
    z.TRUN = trun;
    battele_zyoutai::zyoutai_huyo_syori(c, z);
    battele_zyoutai::zyoutai_keisan(c);
  }
};

}  // namespace grotto::testing
