#pragma once

// Debug buttons: `test_buttn_2`, the component of a test scene's button whose click runs a
// one-time picture test on the global routine host g::main_mono (so it goes on when the button
// goes, and stops with every routine of that host at a soft reset). Its routines:
// `picture_test2` (the guarded test: the counter rises a frame after the click and is never
// lowered, so two quick clicks both pass and every later one logs three lines only),
// `pic_test_a` (the text picture "aaaaa", left on screen), `tetredaingete` (two sprites of one
// built-in resource texture, kept in `sppp`, under a 100 ms time budget per frame) and
// `picture_test3` (one frame). The scene that holds the buttons is the development entry
// "debug_buttons" (devtools/debug_buttons.hpp); the other button's component is test_button.hpp.

#include <string>
#include <unordered_map>
#include <vector>

#include "platform/render/texture.hpp"
#include "platform/runtime/ordered_map.hpp"
#include "platform/runtime/routine.hpp"

namespace grotto {

class test_buttn_2 {
 public:
  // Not made by anything; kept with the component.
  struct skill_data {
    int skill_id = -1;
    int lv = 0;
    float funble = 0;
    // The start type is not used.
    explicit skill_data(int start_type = 0) { (void)start_type; }
  };

  platform::OrderedMap<std::string, std::string> test_dic;  // not used

  // Times the picture test passed its guard; never lowered.
  static inline int ugokii_pic_test_a = 0;
  // Sprites of the sprite-loading test; they stay for the program's lifetime.
  static inline std::vector<platform::Sprite> sppp;
  static inline std::unordered_map<std::string, platform::Sprite> sppp_dic;  // not used

  // Engine calls of the component: it does nothing at its start or per frame.
  void start() {}
  void update() {}
  // The button's click: "ボタン２スタート", then picture_test2 on g::main_mono (kept in
  // g::mainIE).
  void onclicl();

  static platform::Routine picture_test2();
  static platform::Routine pic_test_a();
  // Reads "髪_後" and "パターンフォルダ" of row "髪f_09" of "グラフィック"; a path that names no
  // built-in texture ends the routine with its failure, and the sprites made before stay.
  static platform::Routine tetredaingete();
  static platform::Routine picture_test3();

  // The texture of a picture of the built-in resources (not the bundles), by asset path without
  // extension; throws naming the path when there is none or it is no picture.
  static platform::TextureRef resource_texture(const std::string& path);
};

}  // namespace grotto
