#pragma once

// What the battle benchmarks share: a battle of two classes (side 0, side 1) on the drawing
// screen, set up as the battle's start sets its screen up: the records, per position the
// character, the panel point and the panel, the starting HP and dark values, the background.
// The caller installs battele_print_base::hooks.make (the drawing screen) first.

#include <memory>
#include <string>

#include "battle/rules/battele.hpp"
#include "battle/view/battele_print.hpp"

namespace grotto::bench {

inline std::unique_ptr<battele> battle_screen(const std::string& side0, const std::string& side1) {
  auto bt = std::make_unique<battele>();
  bt->syoki_chara.chara_make(0, side0);
  bt->syoki_chara.chara_make(1, side1);
  auto* pt = static_cast<battele_print*>(bt->pt.get());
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
  return bt;
}

}  // namespace grotto::bench
