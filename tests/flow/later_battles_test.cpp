// Every battle after the tutorials, set up as the play-through sets it up (classes, title, steps,
// the opponent's stored darkness) over the live content, played on the null screen for seeds 1
// to 40 by the two players of the whole-game inputs: sound play (content/input/playthrough.input:
// each turn, in each folder in turn, the card in slot 1) wins every one within a few turns, and a
// swordsman's or mage's second encounter so that she falls (her darkness above 70 at the end);
// poor play (content/input/playthrough_lose.input: each turn the first usable card of each
// folder, a guard) loses every one. Each player clicks only cards it can place, and leaves the
// turn with GO on offer (every step filled, or every folder used). LATER_BATTLE_TRANSCRIPT=
// NAME:SEED:SLOT (SLOT 1 the sound player, -1 the poor one) prints that battle's transcript.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "battle/rules/battele.hpp"
#include "battle/rules/battele_transcript.hpp"
#include "core/file_cont.hpp"
#include "core/sub.hpp"
#include "data/save.hpp"
#include "picture/g_anmaku.hpp"
#include "tests/derived_tables/build_fixture.hpp"

namespace grotto {
namespace {

// A card the player clicks: folder, and slot (-1: the first usable card, as "決定＿…フォルダ位置F*"
// picks it).
struct pick {
  int folder;
  int slot;
};

struct later_battle {
  const char* name;
  const char* side0;
  const char* side1;
  const char* titile;
  int step_su;
  int enemy_darkness = 0;  // the opponent's gauge a later encounter starts from
  bool falls = false;      // sound play must leave the opponent's darkness above 70
};

// As flow/main_play_syori*.cpp set them up (the cave's goblins: "チュートリアル_ゴブリン" plays 2
// steps).
const later_battle battles[] = {
    {"goblin1", "闇種_ショタ", "闇種_ゴブリン_雑魚", "チュートリアル_ゴブリン", 4},
    {"goblin2", "闇種_ショタLV2", "闇種_ゴブリン_鍋", "チュートリアル_ゴブリン", 4},
    {"goblin3", "闇種_ショタLV2", "闇種_ゴブリン_リーダー", "チュートリアル_ゴブリン", 4},
    {"goblin2_swordsman", "闇種_剣士_ゴブリン", "闇種_ゴブリン_鍋", "チュートリアル_ゴブリン", 4},
    {"goblin3_mage", "闇種_魔導士_ゴブリン", "闇種_ゴブリン_リーダー", "チュートリアル_ゴブリン",
     4},
    {"swordsman1", "闇種_魔族_闇無し", "闇種_剣士_闇無し", "通常", 2},
    {"mage1", "闇種_魔族_闇無し", "闇種_魔導士_闇無し", "通常", 2},
    {"swordsman2", "闇種_魔族", "闇種_剣士", "通常", 2, 0, true},
    {"mage2", "闇種_魔族", "闇種_魔導士", "通常", 2, 0, true},
    {"swordsman3", "闇種_魔族", "闇種_剣士", "通常", 2, 30, true},
    {"last_both_fallen", "闇種_剣士_堕ち_イジメ", "闇種_ショタ_イジメ",
     "ラストバトルショタいじめ_剣士", 4},
    {"last_both_fallen_mage", "闇種_魔導士_堕ち_イジメ", "闇種_ショタ_イジメ",
     "ラストバトルショタいじめ_魔導士", 4},
    {"last_swordsman_fallen", "闇種_剣士_堕ち", "闇種_魔導士_ラスト闇", "ラストバトル", 4, 60},
    {"last_swordsman_fallen_plain", "闇種_剣士_堕ち", "闇種_魔導士_闇無し_ラスト", "ラストバトル",
     4},
    {"last_mage_fallen", "闇種_魔導士_堕ち", "闇種_剣士_ラスト闇", "ラストバトル", 4, 60},
    {"last_mage_fallen_plain", "闇種_魔導士_堕ち", "闇種_剣士_闇無し_ラスト", "ラストバトル", 4},
    {"last_none_fallen", "闇種_ショタ_覚醒", "闇種_魔族_ショタ覚醒", "ラストバトルショタ覚醒", 2},
    {"last_both_seeds", "闇種_魔族_闇無し_イジメ", "闇種_ショタ_イジメ",
     "ラストバトルショタいじめ_魔族", 3},
    {"last_one_seed", "闇種_魔族_闇無し_ラスト", "闇種_魔導士_闇無し_ラスト", "ラストバトル", 4},
};

class LaterBattles : public testing::BuildTest {
 protected:
  LaterBattles() {
    platform::Block16 key{};
    for (std::size_t i = 0; i < key.size(); ++i) key[i] = static_cast<std::uint8_t>('a' + i);
    file_cont::rijndael_g.emplace(key, key);
    save::g = save_g();
    rt.clock.use_headless(platform::DateTime{2026, 1, 1, 12, 0, 0, 0});
    game_settings::resources_folder =
        std::string(std::getenv("GROTTO_SOURCE_DIR")) + "/content/resources";
    db::DB_ALL_GET_ODSTART();
    DB_tuika::DB_syoki_data();
    d::debag_flag = 0;
  }
  ~LaterBattles() override {
    battele::hooks = {};
    sub::kasoku = 1;
    g::anmaku_nameing.clear();
    file_cont::rijndael_g.reset();
    rt.scheduler.shutdown();
  }

  struct outcome {
    int winner = -2;
    int turns = 0;
    int enemy_darkness = 0;
    int hp_left = 0;                  // the player's
    int darkness = 0;                 // the player's
    std::vector<std::string> faults;  // an unusable card clicked, a turn without GO
  };

  // One battle, the player clicking `road` each turn.
  outcome play(const later_battle& b, const std::vector<pick>& road, std::uint32_t seed) {
    outcome o;
    battele::hooks.sousa = [&](battele& bt) -> platform::Task<void> {
      cls::battele::chara& c = *bt.get_chara(bt.zinei_chara_list.find(0)->front());
      const std::string turn = "turn " + std::to_string(bt.now_turn) + ": ";
      std::vector<int> used;
      for (std::size_t k = 0; k < road.size() && k < c.step_card.size(); ++k) {
        const pick& p = road[k];
        if (p.folder >= static_cast<int>(c.folder.size())) {
          o.faults.push_back(turn + "no folder " + std::to_string(p.folder));
          continue;
        }
        const auto& cards = *c.folder[static_cast<std::size_t>(p.folder)].card_data_list;
        auto usable = [&](int s) {
          return s >= 0 && s < static_cast<int>(cards.size()) &&
                 cards[static_cast<std::size_t>(s)].card_maisu >= 1 &&
                 cards[static_cast<std::size_t>(s)].card_break_flag < 1;
        };
        int slot = p.slot;
        if (slot < 0) {
          for (int s = 0; s < static_cast<int>(cards.size()) && slot < 0; ++s)
            if (usable(s)) slot = s;
        }
        if (!usable(slot)) {
          o.faults.push_back(turn + "folder " + std::to_string(p.folder) + " slot " +
                             std::to_string(p.slot) + " cannot be placed");
          continue;
        }
        c.step_card[k] = cls::battele::chara::step_card_data{p.folder, slot, 0};
        used.push_back(p.folder);
      }
      // GO is offered once every step holds a card or every folder is used or has none left.
      bool filled = true;
      for (const auto& s : c.step_card) filled = filled && s.folder_iti >= 0;
      bool spent = true;
      for (int f = 0; f < static_cast<int>(c.folder.size()); ++f) {
        bool any = false;
        for (const auto& card : *c.folder[static_cast<std::size_t>(f)].card_data_list)
          any = any || (card.card_maisu >= 1 && card.card_break_flag < 1);
        spent = spent && (!any || std::find(used.begin(), used.end(), f) != used.end());
      }
      if (!filled && !spent) o.faults.push_back(turn + "no GO");
      co_return;
    };
    rt.random.reseed(seed);
    auto bt = std::make_shared<battele>();
    bt->step_su = b.step_su;
    bt->battele_titile = b.titile;
    bt->syoki_chara.chara_make(0, b.side0);
    bt->syoki_chara.chara_make(1, b.side1);
    if (std::getenv("LATER_BATTLE_TRANSCRIPT") &&
        std::string(std::getenv("LATER_BATTLE_TRANSCRIPT")) ==
            std::string(b.name) + ":" + std::to_string(seed) + ":" + std::to_string(road[0].slot))
      bt->transcript = std::make_shared<battele_transcript>([](const std::string& l) {
        if (l.rfind("log", 0) != 0) std::cout << l << "\n";
      });
    auto enemy = bt->get_chara(bt->zinei_chara_list.find(1)->front());
    enemy->status.yami_suti = b.enemy_darkness;
    sub::kasoku = 100;
    platform::Task<void> task = bt->main();
    for (int i = 0; i < 400000 && !task.done(); ++i) rt.run_frames(1);
    if (!task.done()) {
      o.faults.push_back("no end");
      return o;
    }
    task.get();
    o.winner = bt->syouri_zinei;
    o.turns = bt->now_turn;
    o.enemy_darkness = enemy->status.yami_suti;
    o.hp_left = bt->get_chara(bt->zinei_chara_list.find(0)->front())->status.hp;
    o.darkness = bt->get_chara(bt->zinei_chara_list.find(0)->front())->status.yami_suti;
    bt->end();
    battele::hooks = {};
    return o;
  }

  // The whole-game roads, for a player of n folders.
  static std::vector<pick> sound(int n) {
    std::vector<pick> r;
    for (int f = 0; f < n; ++f) r.push_back({f, 1});
    return r;
  }
  static std::vector<pick> poor(int n) {
    std::vector<pick> r;
    for (int f = 0; f < n; ++f) r.push_back({f, -1});
    return r;
  }
  int folders_of(const std::string& row) {
    auto bt = std::make_shared<battele>();
    bt->syoki_chara.chara_make(0, row);
    return static_cast<int>(bt->get_chara(0)->folder.size());
  }
};

TEST_F(LaterBattles, SoundPlayWinsEachInAFewTurnsAndPoorPlayLosesIt) {
  constexpr std::uint32_t seeds = 40;
  for (const later_battle& b : battles) {
    SCOPED_TRACE(b.name);
    const int n = folders_of(b.side0);
    std::map<int, int> won_in, lost_in;
    int least_hp = 1000, sound_won = 0, poor_lost = 0;
    for (std::uint32_t seed = 1; seed <= seeds; ++seed) {
      const outcome good = play(b, sound(n), seed);
      EXPECT_EQ(good.winner, 0) << "sound play, seed " << seed << ": turn " << good.turns << ", HP "
                                << good.hp_left << ", darkness " << good.darkness;
      EXPECT_TRUE(good.faults.empty()) << "sound play, seed " << seed << ": " << good.faults[0];
      if (b.falls) EXPECT_GT(good.enemy_darkness, 70) << "sound play, seed " << seed;
      ++won_in[good.turns];
      if (good.winner == 0) least_hp = std::min(least_hp, good.hp_left);
      sound_won += good.winner == 0;
      const outcome bad = play(b, poor(n), seed);
      EXPECT_EQ(bad.winner, 1) << "poor play, seed " << seed;
      EXPECT_TRUE(bad.faults.empty()) << "poor play, seed " << seed << ": " << bad.faults[0];
      ++lost_in[bad.turns];
      poor_lost += bad.winner == 1;
    }
    std::string spread = std::string(b.name) + ": won in";
    for (const auto& [turns, count] : won_in)
      spread += " " + std::to_string(turns) + "x" + std::to_string(count);
    spread += "; lost in";
    for (const auto& [turns, count] : lost_in)
      spread += " " + std::to_string(turns) + "x" + std::to_string(count);
    spread += "; least HP left " + std::to_string(least_hp) + "; sound won " +
              std::to_string(sound_won) + ", poor lost " + std::to_string(poor_lost);
    std::cout << spread << "\n";
    // A few turns: never in the first, never past the tenth.
    EXPECT_GE(won_in.begin()->first, 2) << spread;
    EXPECT_LE(won_in.rbegin()->first, 10) << spread;
    EXPECT_LE(lost_in.rbegin()->first, 12) << spread;
  }
}

}  // namespace
}  // namespace grotto
