// battele::anime_test: the motion test of the developer playground. It builds a battle scene of
// two classes without music, gauges or the opening movement, then lets the lead of one side play
// two weapon motions between key waits (X or N), optionally saving a snapshot of the character
// before the swing and after it.
#include <string>

#include "battle/rules/battele.hpp"
#include "battle/rules/battele_print_base.hpp"
#include "battle/rules/battele_print_bunki.hpp"
#include "battle/rules/battele_syori.hpp"
#include "core/d.hpp"
#include "core/str.hpp"
#include "core/wait.hpp"
#include "input_ui/key_end.hpp"
#include "picture/camera_sub.hpp"
#include "picture/pic_copy.hpp"

namespace grotto {

namespace {

// A motion text cut at its first "＠": the name before it and "＠" + the rest as the range
// (empty when there is no "＠").
struct motion_cut {
  std::string name;
  std::string range;
};
motion_cut cut(const std::string& text) {
  const std::size_t at = text.find("＠");
  if (at == std::string::npos) return {text, ""};
  return {text.substr(0, at), text.substr(at)};
}

// The snapshot of the combatant's character; without one, a debug line.
void snapshot(const cls::battele::chara& c, const std::string& file_name, float size) {
  if (!c.chara_pic || !c.chara_pic->oya_cach) {
    d::b("アニメテスト：キャラ画像がない：" + file_name);
    return;
  }
  pic::copy_pic_hozon_chara(c.chara_pic->oya_cach, file_name, size);
}

}  // namespace

platform::Task<void> battele::anime_test(ani_test_set te_set) {
  // 1. The scene.
  bt_syori->titile_syoki_data();
  battele_hensu_dic = {};
  zinei_chara_list = {};
  zinei_chara_list[0] = {};
  zinei_chara_list[1] = {};
  const int seed = umei_mozi.empty() ? sub::ran(0, 255) : str::get_mozi_codenomber(umei_mozi);
  ran_seed_data.emplace(seed);
  te_set.yomikomiDB_meigi.resize(2);
  syoki_chara.chara_make(0, te_set.yomikomiDB_meigi[0]);
  syoki_chara.chara_make(1, te_set.yomikomiDB_meigi[1]);
  for (const auto& c : chara_data_list) {
    pt->make_chara_pic(*c);
    pt->get_data_chara_motion_gura(*c);
  }
  bt_syori->zinei_syoki_data();
  d::b("バトルデータ読み込み終了");
  for (std::size_t iti = 0; iti < chara_data_list.size(); ++iti)
    pt->chara_kiso_set(static_cast<int>(iti));
  if (pt->camera_data.c_set) camera_sub::camera_tuidui(pt->camera_data.c_set);
  pt->haikei_print();
  // 2.
  const std::vector<int>* side = zinei_chara_list.find(te_set.zinei);
  if (!side || side->empty()) {
    d::b("アニメテスト：陣営にキャラがいない：" + std::to_string(te_set.zinei), 1);
    co_return;
  }
  const std::shared_ptr<cls::battele::chara> c = get_chara(side->front());
  const int iti = c->sentou_iti;
  // 3.
  co_await key_end::w(d::yobidasi_moto_nini());
  // 4. The raise.
  motion_cut mae;
  if (te_set.motion_name_usiRO.empty()) {
    te_set.motion_name_usiRO = te_set.motion_name_Mae;
    mae = {te_set.motion_name_Mae, "＠～武器振り上げ"};
  } else {
    mae = cut(te_set.motion_name_Mae);
  }
  pt_bunki->motion(mae.name, iti, 0, mae.range, 1);
  co_await pt_bunki->zikkou();
  co_await wait::f();
  // 5.
  if (te_set.syasin_tori_FLAG == 1) {
    snapshot(*c, "動き_前々", te_set.syasin_size);
    for (int i = 0; i < 4; ++i) co_await wait::f();
  } else {
    co_await key_end::w(d::yobidasi_moto_nini());
  }
  // 6. The swing.
  const motion_cut usiro = te_set.motion_name_usiRO == te_set.motion_name_Mae
                               ? motion_cut{te_set.motion_name_usiRO, "＠武器振り上げ～武器降りおろし"}
                               : cut(te_set.motion_name_usiRO);
  pt_bunki->motion(usiro.name, iti, 0, usiro.range, 1);
  if (te_set.syasin_tori_FLAG == 0) pt_bunki->anime(te_set.anime_name, iti, 1, 0, "");
  co_await pt_bunki->zikkou();
  // 7.
  if (te_set.syasin_tori_FLAG == 1) {
    for (int i = 0; i < 4; ++i) co_await wait::f();
    snapshot(*c, "動き_後", te_set.syasin_size);
  }
  // 8.
  co_await key_end::w(d::yobidasi_moto_nini());
}

}  // namespace grotto
