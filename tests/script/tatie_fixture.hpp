#pragma once

// Standing-picture tests: the script fixture with the content tables built (the standing
// pictures 少女 and 少年, the composite body 人形 and its motions), an empty layer table, and one
// interpreter (picture prefix "P", base layer 0, sped-up blocks) owned by a scene player.

#include <memory>
#include <string>

#include "core/game_settings.hpp"
#include "data/db.hpp"
#include "derived_tables/DB_tuika.hpp"
#include "derived_tables/DB_tuika_temp.hpp"
#include "picture/pic.hpp"
#include "picture/picture.hpp"
#include "platform/render/scene.hpp"
#include "script/play_text.hpp"
#include "script/play_text_com_tatie.hpp"
#include "script/play_text_data.hpp"
#include "script_fixture.hpp"

namespace grotto::testing {

class TatieFixture : public ScriptFixture {
 protected:
  TatieFixture() {
    clear_pictures();
    game_settings::resources_folder = source_dir() + "/content/resources";
    db::DB_ALL_GET_ODSTART();
    DB_tuika::DB_syoki_data();
    DB_tuika_temp::DB_syoki_data();
    interp = make_interpreter();
  }
  ~TatieFixture() override { clear_pictures(); }

  static void clear_pictures() {
    picture::pic_cach_list.clear();
    picture::pic_Zchara_cach_list.clear();
    platform::Scene& sc = platform::scene();
    while (!sc.roots().empty()) sc.destroy(sc.roots().front());
  }

  std::shared_ptr<play_text_data> make_interpreter() {
    auto p = std::make_shared<play_text_data>();
    p->pic_name_kiso = "P";
    p->layer_no_kiso = 0;
    p->kidoku_flag = 1;
    p->kasoku_str = "ADV加速";
    p->now_main_play = &player;
    p->pic_list_name = "scene";
    return p;
  }

  // Runs one block of commands, frame by frame while it waits.
  void run(const std::string& block) {
    auto t = interp->syori(block);
    for (int i = 0; i < 600 && !t.done(); ++i) rt.step();
    ASSERT_TRUE(t.done()) << block;
    ASSERT_FALSE(t.failed()) << block;
  }

  play_text_com::tatie_pic* rec(const std::string& name) {
    return save::adv.s_d.tatie_pic_data.find(name);
  }
  std::vector<std::string> names() const { return save::adv.s_d.tatie_pic_data.keys(); }

  play_text player;
  std::shared_ptr<play_text_data> interp;
};

}  // namespace grotto::testing
