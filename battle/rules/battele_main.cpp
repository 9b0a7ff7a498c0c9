// The battle's main loop (battele::main), its end (battele::end) and the opening movement
// (battele::syoki_idou). The loop draws nothing: it appends commands through pt_bunki, plays
// the log at fixed points and calls the screen (pt) for what the screen sets up and captions.

#include <stdexcept>
#include <string>

#include "battle/rules/b_c_rules.hpp"
#include "battle/rules/battele.hpp"
#include "battle/rules/battele_ai.hpp"
#include "battle/rules/battele_print_base.hpp"
#include "battle/rules/battele_print_bunki.hpp"
#include "battle/rules/battele_sousa_auto.hpp"
#include "battle/rules/battele_step_syori.hpp"
#include "battle/rules/battele_syori.hpp"
#include "battle/rules/battele_syori_kouka.hpp"
#include "battle/rules/battele_syori_kouka_bunki_kobetu.hpp"
#include "battle/rules/battele_syori_kouka_sub.hpp"
#include "battle/rules/battele_transcript.hpp"
#include "core/d.hpp"
#include "core/str.hpp"
#include "core/sub.hpp"
#include "core/wait.hpp"
#include "data/db.hpp"
#include "derived_tables/DB_tuika.hpp"
#include "input_ui/wait_key.hpp"
#include "picture/camera_sub.hpp"
#include "picture/g_anmaku.hpp"
#include "picture/pic.hpp"
#include "platform/text/number_format.hpp"
#include "sound/sound.hpp"

namespace grotto {
namespace {

using chara = cls::battele::chara;

// The tutorial titles and the progress mark after which each plays its last turns.
bool tutorial_end_mark(const battele& bt) {
  return (bt.battele_titile == "チュートリアル1" &&
          bt.battele_titile_tokusyu_flag == "09_1_勝利") ||
         (bt.battele_titile == "チュートリアル2" && bt.battele_titile_tokusyu_flag == "53最後に");
}

// The side's lead combatant: its first registered position.
std::shared_ptr<chara> lead(const battele& bt, int zinei) {
  return bt.get_chara(bt.zinei_chara_list.find(zinei)->front());
}

}  // namespace

platform::Task<void> battele::syori_zikkou(int zinei, const std::string& entry,
                                           const sub::str_dic& hensu) {
  const std::shared_ptr<chara> c = lead(*this, zinei);
  cls::battele_syori_data data;
  data.zibun_sentou_iti = c->sentou_iti;
  data.main_chara_data = c;
  data.zinei = zinei;
  data.step_iti = 0;
  data.card_id = -1;
  battele_syori_kouka kouka;
  kouka.bt_syori = bt_syori.get();
  kouka.hensu_dic_adding(&hensu);
  const DB_tuika::sentou_syori_data* found = DB_tuika::sentou_syori_dic.find(entry);
  const std::string script = found ? found->main_syori : "";
  if (d::debag_flag == 1) {
    if (!found) d::b("戦闘行動がない：" + entry);
    d::b("ステップ：実行：" + script);
  }
  if (transcript) transcript->run(zinei, entry, &hensu);
  co_await kouka.main(data, script);
}

platform::Task<void> battele::syoki_idou(int goukei_kyori) {
  // 1. Each lead's share of the distance.
  const float idou_ryou = static_cast<float>(goukei_kyori) * 0.5f;
  for (int zinei : {0, 1}) lead(*this, zinei)->status.kyori = static_cast<int>(idou_ryou);
  // 2. The approach, once, from side 0.
  sub::str_dic sekkin;
  sekkin["接近割合"] = "0.5f＿＆秒0.01";
  co_await syori_zikkou(0, "接近_お互い接近", sekkin);
  co_await pt_bunki->zikkou();
  co_await pt_bunki->last_wait();
  // 3. The basic movement of both sides, then the log once.
  sub::str_dic idou;
  idou["X移動"] = platform::number_text(idou_ryou * 10.0f);
  idou["Y移動"] = "0";
  for (int zinei : {0, 1}) co_await syori_zikkou(zinei, "基本移動処理", idou);
  co_await pt_bunki->zikkou();
  co_await pt_bunki->last_wait();
}

platform::Task<void> battele::main() {
  // Every step addresses both sides' leads: a battle without one fails here, not on a turn.
  for (int zinei : {0, 1}) {
    const std::vector<int>* positions = zinei_chara_list.find(zinei);
    if (!positions || positions->empty())
      throw std::runtime_error("no combatant on side " + std::to_string(zinei));
  }
  const std::vector<std::string> kasoku = pt->kasoku_dic_titile;
  auto play = [this]() -> platform::Task<void> { co_await pt_bunki->zikkou(); };
  auto play_wait = [this]() -> platform::Task<void> {
    co_await pt_bunki->zikkou();
    co_await pt_bunki->last_wait();
  };

  // A1. Background, music and steps by title.
  bt_syori->titile_syoki_data();
  // A2. The battle's seeded sequence: from the seed text, else an unseeded draw.
  const int seed = umei_mozi.empty() ? sub::ran(0, 255) : str::get_mozi_codenomber(umei_mozi);
  ran_seed_data.emplace(seed);
  // A3. The caller's music.
  if (!bgm_DB_titile.empty()) {
    d::b("BGMAAAAAA:" + bgm_DB_titile);
    sound::bgm_set set;
    set.DB_name = bgm_DB_titile;
    sound::bgm(set, "戦闘BGM");
  }
  // A4.-5. Picture records, the side lists.
  for (const auto& c : chara_data_list) {
    pt->make_chara_pic(*c);
    pt->get_data_chara_motion_gura(*c);
  }
  bt_syori->zinei_syoki_data();
  d::b("バトルデータ読み込み終了");
  for (const auto& c : chara_data_list) {
    d::b("バトル開始：陣営" + std::to_string(c->zinei) + " 位置" + std::to_string(c->sentou_iti) +
         " " + db::data_print_testMEIGI("クラス", c->status.class_id) + " HP" +
         std::to_string(c->status.hp) + " 闇" + std::to_string(c->status.yami_suti) + " フォルダ" +
         std::to_string(c->folder.size()) + " ステップ数" + std::to_string(step_su));
  }
  if (transcript) transcript->set_up(*this);
  // A6.-7. Characters, status panels and both gauges at their starting values.
  for (std::size_t iti = 0; iti < chara_data_list.size(); ++iti) {
    pt->chara_kiso_set(static_cast<int>(iti));
    const chara& c = *chara_data_list[iti];
    pt_bunki->hp_henkou(c, c.status.hp, c.status.hp, 0);
    pt_bunki->YAMI_henkou(c, c.status.yami_suti, c.status.yami_suti);
  }
  co_await play();
  // A8. The camera follows (when the screen has one) and the background.
  if (pt->camera_data.c_set) camera_sub::camera_tuidui(pt->camera_data.c_set);
  pt->haikei_print();
  // A9. The opening movement.
  co_await syoki_idou(20);

  for (;;) {
    // B1. A tutorial battle ends a few turns after its last mark; a runner's bound too.
    if (tutorial_end_mark(*this) && tyuto_hozon_trun + 4 < now_turn) {
      pt_bunki->waits(0.5f);
      co_await play();
      g::koukasen(0.25f, 0, 1, 0, {}, 255);
      co_await wait::s(0.25, 1, kasoku);
      // The half-second run outlasts that wait: the caller drops the screen as soon as this
      // returns, so the run must have finished.
      co_await pt_bunki->last_wait();
      if (transcript) transcript->owari(*this);
      co_return;
    }
    if (turn_limit > 0 && now_turn > turn_limit) {
      turn_limit_end = 1;
      d::b("バトル打ち切り：" + std::to_string(turn_limit) + "ターンで決着なし", 1);
      if (transcript) transcript->owari(*this);
      co_return;
    }
    // B2.-4. Back towards the centre; fresh per-turn records.
    co_await bt_syori->idou_modosu();
    for (int zinei : {0, 1}) lead(*this, zinei)->one_trun_status = {};
    now_trun_hensu_dic = {};
    // B5.-6. Stand-up motions, their variants from the seeded sequence (side 0 first).
    for (int zinei : {0, 1}) {
      const int iti = lead(*this, zinei)->sentou_iti;
      const int r = sub::ran(0, 50, ran_seed());
      pt_bunki->motion("一時画像無し", iti, 0, "", 0);
      pt_bunki->motion("全初期化", iti, 0, "", 0);
      pt_bunki->hyou_zyou("基本表情", iti, r, 0);
      pt_bunki->motion("基本立ち", iti, r, "加速無し", 0);
    }
    co_await play_wait();
    // B7. Captions.
    pt->hidarisita_del();
    pt->kyori_print(b_c::kyori_type(*lead(*this, 0), *lead(*this, 1)));
    pt->step_print(step_su, 1.0f);
    // B8. A curtain still up from before the battle is lifted.
    if (!g::anmaku_nameing.empty()) {
      for (int i = 0; i < 3; ++i) co_await wait::f();
      if (g::anmaku_end(0.5f, 1, 0, {}, -1) == 0) {
        co_await wait::f();
        co_await wait::s(0.5, 1, kasoku);
      }
    }
    // B9. The turn caption.
    pt->trun_hyouzi(now_turn);
    pt->turun_print(now_turn);
    sound::se("ターン開始", "ターン開始", 0, 0);
    co_await wait::s(2, 1, kasoku);
    // B10. Turn-start processing.
    for (int zinei : {0, 1}) bt_syori->trun_START_syouhi(lead(*this, zinei)->sentou_iti);
    co_await play_wait();
    // B11. The turn's step count.
    if (battele_titile == "チュートリアル1" || battele_titile == "チュートリアル2") {
      if (tutorial_end_mark(*this) && tyuto_hozon_trun + 2 == now_turn) step_su = 2;
    } else {
      if (now_turn == 5 || now_turn == 10) step_su += 1;
      pt->step_print(step_su, 1.0f);
    }
    // B12. The folder choice: ordinary folders for both sides, then special ones.
    for (int type : {0, 1}) {
      for (int zinei : {0, 1}) {
        if (hooks.folder_sentaku)
          co_await hooks.folder_sentaku(*this, lead(*this, zinei)->sentou_iti, type);
      }
    }
    // B13. The staging scripts of the chosen folders.
    for (int zinei : {0, 1}) {
      const std::shared_ptr<chara> c = lead(*this, zinei);
      std::string text = c->one_trun_status.folder_ensyutu_pic_sori;
      d::b("フォルダ選択演出；" + text);
      str::kaigyou_kesi(text);
      if (text.empty()) continue;
      text += "＄ウェイト＿0.25";
      cls::battele_syori_data data;
      data.zibun_sentou_iti = c->sentou_iti;
      data.main_chara_data = c;
      data.zinei = zinei;
      data.step_iti = 0;
      data.card_id = -1;
      battele_syori_kouka kouka;
      kouka.bt_syori = bt_syori.get();
      co_await kouka.main(data, text);
      co_await play_wait();
    }
    // B14.-16. Skills from the folders held; dark cards by the gauge.
    for (int zinei : {0, 1}) b_c::skill_KEISAn(*lead(*this, zinei));
    for (int zinei : {0, 1}) {
      battele_syori_kouka_sub sub_syori;
      sub_syori.bt = this;
      sub_syori.folder_yami_card_HENKA_ALLFODER(lead(*this, zinei)->sentou_iti);
    }
    co_await play_wait();
    // B17.-18. The step slots and modifiers; the draws.
    {
      battele_step_syori set_up;
      set_up.bt = this;
      set_up.step_syoki_settei();
    }
    if (transcript) transcript->before_draw(*this);
    for (int zinei : {0, 1})
      battele_syori_kouka_bunki_kobetu::dorow_folder_card(*lead(*this, zinei), ran_seed());
    if (transcript) transcript->turn(*this);
    // B19. The enemy chooses all its step cards first.
    {
      battele_ai ai;
      ai.bt = this;
      ai.AImain_chara_data = lead(*this, 1);
      ai.aite_chara_data = lead(*this, 0);
      ai.zettai_yuusen();
      ai.main_da1sentaku();
      ai.main_da2kaime_sentaku();
      ai.main_last_sentaku();
    }
    // B20. Both step rows, the enemy's hidden cards as backs.
    pt->step_card_print(*lead(*this, 0), 1, 0, 0);
    pt->step_card_print(*lead(*this, 1), 1, 1, 0);
    pt->haikei_STEP_print();
    // B21.-22. The tutorial pages, the player's choice; what the pages left goes.
    if (hooks.tyuto_riaru_foloder_iziri_first)
      co_await hooks.tyuto_riaru_foloder_iziri_first(*this);
    if (hooks.sousa)
      co_await hooks.sousa(*this);
    else
      co_await battele_sousa_auto::main(*this);
    pic::del(nokosi_pic_name_list);
    if (transcript) transcript->rows(*this);
    // B23.-27. The rows face up sliding in, the phase caption.
    pt->haikei_STEP_print_END();
    for (int zinei : {0, 1})
      battele_syori_kouka_bunki_kobetu::maiking_old_folder(*lead(*this, zinei));
    pt->phase_change_ensyutu_battele();
    for (int zinei : {0, 1}) {
      chara& c = *lead(*this, zinei);
      pt->step_card_print(c, 0, 0, 1);
      pt->card_gamengai_nyuttomodori(c, 0.5f);
    }
    co_await wait::s(2, 1, kasoku);
    // B28.-29. The steps; a step that leaves a winner ends the turn there.
    battele_step_syori::yokowake_card_list = {{}, {}};
    bool decided = false;
    for (int t = 0; t < step_su; ++t) {
      battele_step_syori step;
      step.bt = this;
      step.step_iti = t;
      if (transcript) transcript->step_start(*this, step);
      co_await step.main();
      if (t + 1 == step_su)
        co_await wait::s(0.5, 1, kasoku);
      else
        co_await wait::key(1.5, 1, 1);
      if (transcript) transcript->step_end(*this, step);
      if (syouri_zinei >= 0) {
        decided = true;
        break;
      }
    }
    if (decided) break;
    // B30. The turn's end: the stacks fade, statuses decay, the next turn.
    co_await battele_step_syori::last_card_end(this, 0.25f);
    d::b("ステップ処理終わりウェイト");
    for (int zinei : {0, 1}) {
      const int iti = lead(*this, zinei)->sentou_iti;
      bt_syori->trun_end_syouhi(iti);
      pt_bunki->zyoutai_kousin(iti, 1);
    }
    co_await play_wait();
    now_turn += 1;
  }

  // C. The end staging.
  co_await play_wait();
  if (yami_tane_finisi != 1) co_await pt->down_motion(syouri_zinei, yami_finisi);
  co_await pt->battele_END_print(syouri_zinei);
  // A normal end: info lines of the debug log, never error lines.
  d::b("戦闘終了！！　勝利陣営" + std::to_string(syouri_zinei));
  d::b("おわりいいいいいいいいいいいいいいいいいいいいいいいいいいいい");
  co_await play_wait();
  sound::feedout("戦闘BGM", 2, "", 0);
  pt_bunki->waits(2);
  co_await play_wait();
  g::anmaku(0.5f, 255, 1, 0);
  co_await wait::s(0.6, 1, kasoku);
  if (transcript) transcript->owari(*this);
}

void battele::end() {
  if (pt) pt->END();
  sound::feedout("戦闘BGM", 2, "", 1);
  if (pt_bunki) pt_bunki->pt = nullptr;  // the writer keeps no pointer into the dropped screen
  pt.reset();
  bt_syori.reset();
}

}  // namespace grotto
