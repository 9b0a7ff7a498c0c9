// The battle's status screen, which the player's turn opens from a face panel: a staged battle
// screen of 魔族 (side 0) against 剣士 (side 1), then side 0's folder skills, then side 1's status
// conditions (nine with a level, one of them hidden: two pages), over and over.
#include <memory>

#include "app/demos/battle_demo_screen.hpp"
#include "app/demos/demos.hpp"
#include "battle/rules/b_c_rules.hpp"
#include "battle/view/battele_stutas_print.hpp"
#include "core/d.hpp"
#include "core/wait.hpp"
#include "picture/camera_sub.hpp"

namespace grotto::demos {

namespace {

// A battle whose screen draws, set up as the battle start sets it up.
std::shared_ptr<battele> staged_battle() {
  auto bt = drawing_battle();
  bt->syoki_chara.chara_make(0, "魔族");
  bt->syoki_chara.chara_make(1, "剣士");
  battele_print* pt = &drawing_screen(*bt);
  for (auto& c : bt->chara_data_list) {
    pt->make_chara_pic(*c);
    pt->get_data_chara_motion_gura(*c);
  }
  for (int p = 0; p < 2; ++p) {
    pt->pt_kiso.chara_kiso(p);
    pt->pt_kiso.chara_stuts_zahyou_get(p);
    pt->pt_kiso.status_kiso(p);
  }
  for (auto& c : bt->chara_data_list) {
    pt->HP_PIC_kousin(c->sentou_iti, c->status.max_hp, c->status.hp, c->status.hp, 0);
    pt->YAMI_PIC_kousin(c->sentou_iti, 100, c->status.yami_suti, c->status.yami_suti, 0);
  }
  pt->haikei_main = "asset/pic/batte_haikei/doukutu";
  pt->haikei_asimoto = "asset/pic/batte_haikei/doukutu_asimoto";
  pt->haikei_print();
  camera_sub::camera_tuidui(pt->camera_data.c_set);
  for (auto& c : bt->chara_data_list) b_c::skill_KEISAn(*c);
  auto& lv = bt->get_chara(1)->itizi_status.zyoutai_LV_dic;
  for (const auto& [name, level] : {std::pair{"攻撃", 2}, {"防御", -1}, {"威力", 3}, {"不安", 1},
                                    {"呪印", 1}, {"誘惑", 1}, {"闇衣", 2}, {"麻痺", 1}, {"加護", 1}})
    lv[name] = level;
  return bt;
}

}  // namespace

platform::Task<void> battle_status_demo() {
  auto bt = staged_battle();
  for (;;) {
    for (int zinei : {0, 1}) {
      battele_stutas_print screen;
      screen.st_type = zinei;
      screen.main_chara_data = bt->get_chara((*bt->zinei_chara_list.find(zinei))[0]);
      co_await screen.main();
      d::b(std::string("ステータス表示デモ：閉じた ") + (zinei == 0 ? "スキル" : "状態異常"));
    }
    if (no_more_input()) co_return;
    co_await wait::s(0.5, 1);
  }
}

}  // namespace grotto::demos
