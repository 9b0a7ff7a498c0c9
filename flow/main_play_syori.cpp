/*
 * Drives one play-through: an optional opening with two tutorial battles, then a loop that shows
 * the hub, turns its choice into a scene and hands on to the fight. Progress passes between the
 * steps through save::l and save::g rather than through return values, so a record has to be
 * written before the step that reads it. chara_set prepares the combatants and notes missing
 * classes, and the next battele_syori consumes that list and leaves the outcome in battele_kekka.
 * A positive ending_flag stops the loop.
 */
#include "flow/main_play_syori.hpp"

#include <exception>
#include <memory>

#include "battle/rules/battele.hpp"
#include "core/d.hpp"
#include "core/str.hpp"
#include "data/db.hpp"
#include "data/save.hpp"
#include "data/save_g.hpp"
#include "data/save_l.hpp"
#include "flow/doukutu_menu.hpp"
#include "flow/title.hpp"
#include "platform/runtime/runtime.hpp"
#include "platform/text/number_format.hpp"
#include "script/play_text.hpp"
#include "sound/sound.hpp"

namespace grotto {

namespace {

int g_int(const std::string& key) {
  return str::str_int(save::g.data(key));
}
int l_int(const std::string& key) {
  return str::str_int(save::l.data(key));
}

// The eight entries of the two opponents, all 0: a new game and the end of the cave tutorial.
void opponents_zero() {
  // The keys are joined from both lists, such as "剣士" + "闇ゲージ" = "剣士闇ゲージ", the spelling
  // file_name_GET_ADV reads back.
  for (const char* who : {"剣士", "魔導士"}) {
    for (const char* what : {"闇種フラグ", "闇ゲージ", "勝利回数", "戦闘回数"})
      save::l.data(std::string(who) + what, 0.0f);
  }
}

}  // namespace

void main_play_syori::chara_set(battele& bt, const std::string& side0, const std::string& side1) {
  for (const std::string* row : {&side0, &side1}) {
    // A missing class is only noted here; battele_syori is what refuses the battle.
    if (db::db_name_iti("クラス", *row) < 0) nai_class_list.push_back(*row);
  }
  bt.syoki_chara.chara_make(0, side0);
  bt.syoki_chara.chara_make(1, side1);
}

platform::Task<void> main_play_syori::tyuto_battele(int n) {
  // Held for the whole coroutine, because battele_syori takes the battle by reference and suspends
  // while using it.
  auto bt = std::make_shared<battele>();
  bt->step_su = 1;
  bt->battele_titile = n == 1 ? "チュートリアル1" : "チュートリアル2";
  chara_set(*bt, "闇種_ショタ_チュートリアル",
            n == 1 ? "闇種_剣士_チュートリアル" : "闇種_魔導士_チュートリアル");
  co_await battele_syori(*bt);
}

platform::Task<void> main_play_syori::main() {
  // 1.
  save::g.data("もう一度チュートリアル", 0.0f);
  // 2. A new game: a fresh record and the opening tutorial.
  if (faist_flag == 1) {
    // The fresh record has to come first: the entries set below would be lost if it replaced
    // save::l after them.
    save::l = save_l();
    title::save_syoki_sakusei();
    save::l.data("洞窟モード", 0.0f);
    save::l.data("現在ターン", 1.0f);
    opponents_zero();
    save::g.data("チュートリアルスキップ", 0.0f);
    co_await adv_zikkou("01導入/000_1チュートリアル");
    // The flag was zeroed before the scene, so battle 1 is left out only if the scene itself set
    // it.
    bool battle1 = g_int("チュートリアルスキップ") == 0;
    int skip = 0;
    for (;;) {
      if (battle1) co_await tyuto_battele(1);
      battle1 = true;  // a replay asked by the second scene never asks about the skip
      // Both requests are cleared right before the scene, so the values read after it are this
      // scene's answers and not older ones.
      save::g.data("チュートリアルスキップ", 0.0f);
      save::g.data("もう一度チュートリアル", 0.0f);
      co_await adv_zikkou("01導入/000_2チュートリアル");
      skip = g_int("チュートリアルスキップ");
      if (g_int("もう一度チュートリアル") < 1) break;
      save::g.data("もう一度チュートリアル", 0.0f);
    }
    for (;;) {
      if (skip == 0) co_await tyuto_battele(2);
      co_await adv_zikkou("01導入/000_3チュートリアル_終わり");
      if (g_int("もう一度チュートリアル") < 1) break;
      save::g.data("もう一度チュートリアル", 0.0f);
      // A replay drops the skip, so battle 2 is fought this time even if it was skipped on the
      // first pass.
      skip = 0;
    }
  }
  // 3. The hub loop.
  for (;;) {
    doukutu_menu hub;
    co_await hub.main();
    sound::feedout("洞窟メニューBGM", 0.5f, "", 1);
    if (hub.game_END_flag == 1) {
      // With the load flag set as well, the loop starts over with a new hub and plays no scene for
      // this visit.
      if (hub.game_LOAD_flag == 1) continue;
      co_return;
    }
    const std::string file_name = file_name_GET_ADV(hub.kaeri_str);
    d::b("読み込むファイル:" + file_name);
    if (file_name == "ラストバトル") {
      co_await last_battele();
    } else if (file_name == "チュートリアル") {
      co_await tyu_to_riaru();
    } else {
      // An empty name also lands here: adv_zikkou logs it and returns, and battele_print_bunki
      // still moves the turn.
      co_await adv_zikkou(file_name);
      co_await battele_print_bunki(file_name);
    }
    if (ending_flag > 0) {
      d::b("エンディングまで：フレーム" +
           platform::number_text(static_cast<int>(platform::runtime().frame())));
      co_return;
    }
  }
}

std::string main_play_syori::file_name_GET_ADV(const std::string& kettei_naiyou) {
  // 1.
  if (l_int("洞窟モード") == 0) return "チュートリアル";
  // Tested after the cave mode, because the tutorial counts its steps in the same entry. Hub
  // episodes fill turns 1 to 4; the fourth moves the turn to 5, and the next visit gives the last
  // battle.
  if (l_int("現在ターン") >= 5) return "ラストバトル";
  // 2.
  d::b("けっていないよ；" + kettei_naiyou);
  std::string folder, who;
  if (kettei_naiyou == "魔導士") {
    d::b("まどうしとooo]" + kettei_naiyou);
    folder = "11魔導師/";  // the mage's folder is written with 師
    who = "魔導士";
  } else if (kettei_naiyou == "剣士") {
    folder = "10剣士/";
    who = "剣士";
  } else {
    return "";
  }
  // 3.
  const int F = l_int(who + "闇種フラグ");
  const int G = l_int(who + "闇ゲージ");
  const int N = l_int(who + "戦闘回数");
  // A lost first battle leaves N = 1, F = 0 and gives 101, again after each further loss. A win
  // sets F = 1, and with G = 0 the next scene is 110. Winning that with the gauge still 0 stores
  // 30, so 120 follows.
  if (N == 0) return folder + "100_0初登場";
  if (F == 0 && N >= 1) return folder + "101_0一度目敗北2回目";
  if (F == 1 && G == 0) return folder + "110_02回目";
  if (F == 1 && G >= 1) return folder + "120_03回目以降";
  return "";
}

platform::Task<void> main_play_syori::adv_zikkou(const std::string& file_name) {
  // 1.
  d::b("advじっこう：" + file_name + "vsss");
  if (file_name.empty()) {
    d::b("ファイルネームエラー：なんかファイル名が渡されていない：", 1);
    co_return;
  }
  // 2.
  const std::string path = "asset/text/" + file_name + ".txt";
  bool played = true;
  std::unique_ptr<play_text> player;
  if (seams_for_tests.play_scene) {
    played = co_await seams_for_tests.play_scene(path);
  } else {
    // Kept outside the branch's scope, since the closing curtain below still needs the player
    // after the scene was recorded.
    player = std::make_unique<play_text>();
    player->play_text_file_path = path;
    co_await player->play(-11111);
    played = player->first_scene_failed != 1;
  }
  // 3. A scene that could not be read is not recorded.
  if (played) adv_kiroku(path);
  // 4.
  if (player) co_await player->play_end_anmaku(1);
}

void main_play_syori::adv_kiroku(const std::string& path) {
  // The 5 is the length of "text/", so the entry starts at the folder below it.
  std::string entry = path.substr(path.find("text/") + 5);
  entry = entry.substr(0, entry.find('.'));
  str::tikan_true(entry, "/", "#SU#");
  std::string list = save::g.data("実行ADV");
  if (list.empty()) list = "＿";
  // The list's own form ("＿" then each entry followed by "＿"), so that an entry inside a
  // longer one is still added.
  if (str::check(list, "＿" + entry + "＿")) return;
  // The first entry turns "＿" into "＿10剣士#SU#100_0初登場＿"; the closing "＿" also opens the next
  // entry.
  save::g.data("実行ADV", list + entry + "＿");
  try {
    save::g.save_syori();
  } catch (const std::exception& e) {
    d::b(std::string("実行ADV：全体記録を書けません（次の保存で書きます）：") + e.what(), 1);
  }
}

platform::Task<void> main_play_syori::battele_syori(battele& bt) {
  // 1.
  battele_kekka.clear();
  d::b("バトルスタート！！");
  std::vector<std::string> missing;
  // The swap empties the member, so a class missing from this battle can't block the next one.
  missing.swap(nai_class_list);
  if (!missing.empty()) {
    std::string names;
    for (const std::string& name : missing) names += (names.empty() ? "" : "、") + name;
    d::b("戦闘できません：クラスに行がない：" + names + "（敗北として進みます）", 1);
    // Both results are set because tyu_to_riaru and last_battele read syouri_zinei directly, while
    // battele_print_bunki reads battele_kekka.
    bt.syouri_zinei = 1;
    battele_kekka = "敗北";
    bt.end();
    co_return;
  }
  // 2.
  if (seams_for_tests.battle)
    co_await seams_for_tests.battle(bt);
  else
    co_await bt.main();
  // 3. No winner (-1) reads as a defeat here.
  battele_kekka = bt.syouri_zinei == 0 ? "勝利" : "敗北";
  bt.end();
}

}  // namespace grotto
