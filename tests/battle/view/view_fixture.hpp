#pragma once

// Set-up of the battle screen tests: the picture fixture's fresh runtime and layer table over the
// game's own staged resources (tables and generated pictures), the battle database and bodies
// built from them, and a battle of 剣士 (position 0, side 0) against 魔族 (position 1, side 1)
// whose screen is the drawing one. `set_up` runs the battle start's screen calls: the records,
// then per position the character, the panel point and the panel, then the starting HP and dark
// values; `shot` draws the whole screen through the renderer. BattleRunFixture adds what a battle
// played whole needs.

#include <cmath>
#include <memory>
#include <string>

#include "battle/rules/battele.hpp"
#include "battle/rules/battele_step_syori.hpp"
#include "battle/view/battele_print.hpp"
#include "core/file_cont.hpp"
#include "core/game_settings.hpp"
#include "data/db.hpp"
#include "data/save.hpp"
#include "derived_tables/DB_tuika.hpp"
#include "derived_tables/DB_tuika_temp.hpp"
#include "picture/g_anmaku.hpp"
#include "platform/render/renderer.hpp"
#include "platform/window/window.hpp"
#include "tests/picture/timed_fixture.hpp"

namespace grotto::testing {

class ViewFixture : public TimedFixture {
 protected:
  ViewFixture() {
    picture::asset_load_for_tests = nullptr;  // the staged files
    game_settings::resources_folder = GROTTO_STAGED_RESOURCES;
    file_cont::escape_data_set();
    db::DB_ALL_GET_ODSTART();
    DB_tuika::DB_syoki_data();
    DB_tuika_temp::DB_syoki_data();
    battele_print_base::hooks.make = [](const std::string& n, int l) {
      return std::static_pointer_cast<battele_print_base>(std::make_shared<battele_print>(n, l));
    };
    bt = std::make_unique<battele>();
    battele_print_base::hooks = {};
    bt->syoki_chara.chara_make(0, "剣士");
    bt->syoki_chara.chara_make(1, "魔族");
    pt = static_cast<battele_print*>(bt->pt.get());
  }
  ~ViewFixture() override {
    battele_print::ran_for_tests = nullptr;
    bt.reset();
    game_settings::resources_folder.clear();
    db::all_db.clear();
    db::db_name_iti_alls.clear();
    db::DB_eigo_taitile.clear();
    db::db_data_sum.clear();
    db::db_koumoku_alls.clear();
  }

  void set_up() {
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
  }

  cls::battele::chara& chara(int p) { return *bt->get_chara(p); }
  cls::battele::chara::chara_pic_cls& pics(int p) { return *chara(p).chara_pic; }

  // The headless window's renderer, made once per test program.
  static platform::Renderer& renderer() {
    static platform::Window window({"battle view test", 1280, 720, true});
    static platform::Renderer renderer;
    return renderer;
  }

  // The whole 1280 x 720 screen as the main camera would show it, after the extra cameras drew.
  platform::Bitmap shot() {
    platform::Renderer& renderer = this->renderer();
    platform::Scene& s = platform::scene();
    platform::Node cam = s.create("test camera");
    s.set_local_position(cam, {640, 360, -10});
    auto* c = s.add<platform::Camera>(cam);
    c->orthographic_size = 360;
    c->culling_mask = ~(1u << platform::capture_layer);
    c->background = {0, 0, 0, 1};
    c->target = platform::Texture::render_target(1280, 720);
    renderer.draw_frame(s, platform::FrameTarget{1280, 720, false});
    renderer.render_now(s, cam);
    platform::Bitmap image = platform::read_pixels(*c->target, {0, 0, 1280, 720});
    s.destroy(cam);
    return image;
  }

  std::unique_ptr<battele> bt;
  battele_print* pt = nullptr;
};

// The same for a battle played whole: the save cipher and global record its end writes with,
// and acceleration, curtains and step hooks put back afterwards.
class BattleRunFixture : public ViewFixture {
 protected:
  BattleRunFixture() {
    platform::Block16 key{};
    for (std::size_t i = 0; i < key.size(); ++i) key[i] = static_cast<std::uint8_t>('a' + i);
    file_cont::rijndael_g.emplace(key, key);
    save::g = save_g();
  }
  ~BattleRunFixture() override {
    sub::kasoku = 1;
    g::anmaku_nameing.clear();
    battele_step_syori::hooks = {};
    file_cont::rijndael_g.reset();
  }
};

}  // namespace grotto::testing
