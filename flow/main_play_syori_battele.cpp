// main_play_syori: the battle after a hub episode. The encounter marker of the episode's file
// name picks the combatants and the music; the result moves the opponent's entries of save::l.

#include <memory>

#include "battle/rules/battele.hpp"
#include "core/d.hpp"
#include "core/str.hpp"
#include "data/save.hpp"
#include "data/save_l.hpp"
#include "flow/main_play_syori.hpp"
#include "flow/meido_kogoto.hpp"

namespace grotto {

namespace {

int l_int(const std::string& key) {
  return str::str_int(save::l.data(key));
}
void l_add(const std::string& key, int n) {
  save::l.data(key, static_cast<float>(l_int(key) + n));
}

// The four encounters in the order they are tested, with the music of each opponent. The
// mage's second encounter plays the swordsman heroine's theme, as the game has it.
struct encounter {
  const char* marker;
  bool later;  // second and later encounters: the darkness gauge goes into the battle
  const char* mage_bgm;
  const char* swordsman_bgm;
};
constexpr encounter encounters[] = {
    {"100_0初登場", false, "魔導士バトル", "剣士バトル"},
    {"101_0一度目敗北2回目", false, "魔導士バトル", "剣士バトル"},
    {"110_02回目", true, "剣士バトル", "剣士バトル"},
    {"120_03回目以降", true, "魔導士バトル", "剣士バトル"},
};

}  // namespace

platform::Task<void> main_play_syori::battele_print_bunki(const std::string& btyou_file_name) {
  // 1. The turn moves on every call.
  auto bt = std::make_shared<battele>();
  const int mode = l_int("洞窟モード");
  const int turn = l_int("現在ターン");
  save::l.data("現在ターン", static_cast<float>(turn + 1));
  // 2.
  if (mode == 0 || turn > 4) co_return;
  // 3.
  bt->step_su = 2;
  bt->battele_titile = "通常";
  std::string folder, who;
  if (str::check(btyou_file_name, "魔導師")) {
    folder = "11魔導師/";
    who = "魔導士";
  } else if (str::check(btyou_file_name, "剣士")) {
    folder = "10剣士/";
    who = "剣士";
  } else {
    co_return;
  }
  const bool mage = who == "魔導士";
  // 4.
  const encounter* e = nullptr;
  for (const encounter& row : encounters) {
    if (str::check(btyou_file_name, row.marker)) {
      e = &row;
      break;
    }
  }
  if (!e) co_return;
  bt->bgm_DB_titile = mage ? e->mage_bgm : e->swordsman_bgm;
  const std::string flag = who + "闇種フラグ", gauge = who + "闇ゲージ", wins = who + "勝利回数",
                    battles = who + "戦闘回数";
  if (!e->later) {
    // 5. First appearance and the retry after a first defeat.
    chara_set(*bt, "闇種_魔族_闇無し", "闇種_" + who + "_闇無し");
    co_await battele_syori(*bt);
    if (battele_kekka == "敗北") {
      co_await adv_zikkou(folder + "100_1初登場_敗北");
      meido_kogoto::kogoto_flag();
    } else {
      co_await adv_zikkou(folder + "100_1初登場_勝利");
      save::l.data(flag, 1.0f);
      l_add(wins, 1);
    }
  } else {
    // 6. Second and later encounters: the gauge goes in and comes back out.
    chara_set(*bt, "闇種_魔族", "闇種_" + who);
    std::shared_ptr<cls::battele::chara> enemy;
    if (const std::vector<int>* side1 = bt->zinei_chara_list.find(1); side1 && !side1->empty())
      enemy = bt->get_chara(side1->front());
    if (enemy) enemy->status.yami_suti = l_int(gauge);
    co_await battele_syori(*bt);
    if (enemy) save::l.data(gauge, static_cast<float>(enemy->status.yami_suti));
    if (battele_kekka == "敗北") {  // also a battle without a winner
      co_await adv_zikkou(folder + "132_02回目以降_敗北");
      meido_kogoto::kogoto_flag();
    } else {
      const int G = l_int(gauge);
      if (G >= 100) {
        co_await adv_zikkou(folder + "137_02回目以降_勝利_闇100");
      } else if (G > 70) {
        co_await adv_zikkou(folder + "135_02回目以降_勝利_闇70以上");
        save::l.data(gauge, 100.0f);
      } else {
        co_await adv_zikkou(folder + "131_02回目以降_勝利");
        save::l.data(gauge, static_cast<float>(G + 30));
      }
      l_add(wins, 1);
    }
  }
  l_add(battles, 1);
}

}  // namespace grotto
