// A composite character: the body "人形" stands at the bottom centre playing «デモ待機» (its
// eyes blink, its head sways, its arms swing); every few seconds it smiles (the set «笑顔» on
// 表情) and stops smiling again, and after two smiles it plays «デモ攻撃» once. Each stage writes
// "キャラデモ：" + stage to the debug log.
#include <memory>
#include <string>

#include "app/demos/demos.hpp"
#include "core/d.hpp"
#include "core/wait.hpp"
#include "picture/chara_mo_chara.hpp"
#include "picture/chara_mo_motions.hpp"
#include "picture/pic.hpp"
#include "picture/picture.hpp"

namespace grotto::demos {

namespace {

const std::string prefix = "chara_demo_";
const std::string chara_name = prefix + "人形";

void stage(const std::string& text) {
  d::b("キャラデモ：" + text);
}

// The expression motions end at once; the idle motion starts again after each, so the
// character goes on moving while it smiles.
void expression(bool smile) {
  auto settei = std::make_shared<chara_mo::motion_settei_data>();
  if (smile)
    chara_mo::motion_hyouzyou(chara_name, "笑顔", settei);
  else
    chara_mo::motion_hyouzyou_DEL(chara_name, settei);
  chara_mo::motion(chara_name, "デモ待機", 1, {}, 0, 0);
}

}  // namespace

platform::Task<void> chara_demo() {
  // A soft reset starts the demo again from nothing.
  for (const std::string& name : pic::get.pic_serch_front(prefix)) pic::del(name);

  picture::text_print(prefix + "label", "合成キャラクター「人形」", 20, 0);
  pic::idou(prefix + "label", 640, 680, 0, 0, 0);
  chara_mo::chara_print(chara_name, 10, "人形", {});
  pic::size(chara_name, 200, 200, 0, 0);
  pic::idou(chara_name, 640, 40, 0, 0, 0);

  for (;;) {
    stage("待機");
    chara_mo::motion(chara_name, "デモ待機", 1, {}, 0, 0);
    for (int round = 0; round < 2; ++round) {
      co_await wait::s(3, 0);
      stage("笑顔");
      expression(true);
      co_await wait::s(1.5, 0);
      stage("戻る");
      expression(false);
    }
    co_await wait::s(2, 0);
    stage("攻撃");
    chara_mo::motion_state attack = chara_mo::motion(chara_name, "デモ攻撃", 1, {}, 0, 0);
    while (chara_mo::chk_motion(attack, 0)) co_await wait::f();
    co_await wait::s(1, 0);
  }
}

}  // namespace grotto::demos
