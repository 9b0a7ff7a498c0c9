#pragma once

// The script fixture with the picture layer ready for staging commands: every picture file is
// served as a small white PNG, an empty layer table, and a command "記録" that keeps the
// block's current slot and effect time. run() plays one block on an interpreter of base layer
// 0 and prefix "P", frame by frame until it ends.

#include <string>

#include "picture/picture.hpp"
#include "platform/render/scene.hpp"
#include "platform/render/texture.hpp"
#include "script/adv_menu_photo_kiso.hpp"
#include "script/play_text.hpp"
#include "script/play_text_data.hpp"
#include "script_fixture.hpp"

namespace grotto::testing {

struct block_kiroku {
  int haikei_no = -1;
  float effect_sec = -1;
};
inline block_kiroku kiroku;

class StagingFixture : public ScriptFixture {
 protected:
  StagingFixture() {
    clear_pictures();
    platform::Bitmap white(4, 4);
    for (int y = 0; y < 4; ++y)
      for (int x = 0; x < 4; ++x) {
        std::uint8_t* p = white.at(x, y);
        p[0] = p[1] = p[2] = p[3] = 255;
      }
    png = platform::encode_png(white);
    picture::asset_load_for_tests = [this](const std::string&) -> std::optional<asseting::asset> {
      return asseting::asset{png, "png"};
    };
    kiroku = {};
    play_text_data::add_command("記録", [](play_text_data&, play_text_data::syori_body& body,
                                           const play_text_data::command&) {
      kiroku.haikei_no = body.one_hensu.haikei_no;
      kiroku.effect_sec = body.one_hensu.effect_sec;
    });
    data = std::make_shared<play_text_data>();
    data->file_name = "asset/text/t.txt";
    data->pic_name_kiso = "P";
    data->layer_no_kiso = 0;
    data->pic_list_name = data->file_name;
  }
  ~StagingFixture() override {
    clear_pictures();
    picture::asset_load_for_tests = nullptr;
    adv_menu_photo_kiso::hooks = {};
  }

  static void clear_pictures() {
    picture::pic_cach_list.clear();
    picture::pic_Zchara_cach_list.clear();
    picture::sprite_dic.clear();
    platform::Scene& sc = platform::scene();
    while (!sc.roots().empty()) sc.destroy(sc.roots().front());
  }

  // Plays one block to its end (at most `limit` frames); false when it did not end.
  bool run(const std::string& block, int limit = 600) {
    auto t = data->syori(block);
    for (int i = 0; i < limit && !t.done(); ++i) rt.step();
    return t.done();
  }
  const save_adv::hozon_data::haikei_pic* slot(int n) const {
    return save::adv.s_d.haikei_pic_data.find(n);
  }
  float timer() const { return wait::time_count_get(data->efect_wait_str_name); }

  std::vector<std::uint8_t> png;
  std::shared_ptr<play_text_data> data;
};

}  // namespace grotto::testing
