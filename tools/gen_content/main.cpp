// gen_content: writes the project's generated pictures and sounds under OUT_DIR, the same pictures
// and samples on every run (no clock, no random seed; PNG and WAV files are the same bytes, while
// libsndfile gives each Ogg stream a serial number of its own).
//
//   gen_content OUT_DIR
//
// asset/pic/test/check.png   64 x 64 checkerboard of 8-pixel squares, light grey and dark blue
// asset/sound/se/click.wav   60 ms mono 16-bit click at 44.1 kHz: a decaying 1.5 kHz tone
// and the music, effects and voices of sound_content.cpp
// and the stock and demo pictures of picture_content.cpp
// and the widgets demo's music of widget_content.cpp
// and the pictures of the demo tables of data_pictures.cpp
// and the decorated frames of the text windows of text_window_content.cpp
// and the effect pictures, attribute icons and digit images of effect_content.cpp
// and the effect sheets of the animation table of anime_pictures.cpp
// and the part pictures of the demo character of chara_pictures.cpp
// and the shape, frame and radial pictures of layout_content.cpp
// and the camera mask of camera_content.cpp
// and the demo scene's backgrounds, music, effects and voices of demo_staging_content.cpp
// and the further standing-picture parts and bodies of tatie_pictures.cpp
// and the title art and the tap icon of title_content.cpp
// and the gallery's illustrations of gallery_pictures.cpp
// and the credits pictures and the roll's sword arm of credits_content.cpp
// and the cave hub's maps, shade and faces and the tutorial pages of hub_content.cpp
// and the developer tools' picture of dev_content.cpp
// and the battle screen's pictures and phase sound of battle_content.cpp
// and the battle cards' faces, overlays, icons and caption frame of card_pictures.cpp
// and the battle status screen's row frame of status_content.cpp
// and the save screen's tutorial icon and the special choice's icons of save_screen_icons.cpp
// and the title menu's background of menu_pictures.cpp

#include "tools/gen_content/anime_pictures.hpp"
#include "tools/gen_content/battle_content.hpp"
#include "tools/gen_content/card_pictures.hpp"
#include "tools/gen_content/camera_content.hpp"
#include "tools/gen_content/chara_pictures.hpp"
#include "tools/gen_content/content_writers.hpp"
#include "tools/gen_content/credits_content.hpp"
#include "tools/gen_content/data_pictures.hpp"
#include "tools/gen_content/demo_staging_content.hpp"
#include "tools/gen_content/dev_content.hpp"
#include "tools/gen_content/effect_content.hpp"
#include "tools/gen_content/gallery_pictures.hpp"
#include "tools/gen_content/hub_content.hpp"
#include "tools/gen_content/layout_content.hpp"
#include "tools/gen_content/menu_pictures.hpp"
#include "tools/gen_content/picture_content.hpp"
#include "tools/gen_content/save_screen_icons.hpp"
#include "tools/gen_content/sound_content.hpp"
#include "tools/gen_content/status_content.hpp"
#include "tools/gen_content/folder_choice_content.hpp"
#include "tools/gen_content/tatie_pictures.hpp"
#include "tools/gen_content/text_window_content.hpp"
#include "tools/gen_content/title_content.hpp"
#include "tools/gen_content/tutorial_battle_content.hpp"
#include "tools/gen_content/turn_pictures.hpp"
#include "tools/gen_content/widget_content.hpp"

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace {

gen_content::Rgba checkerboard(int x, int y) {
  constexpr int square = 8;
  bool light = ((x / square) + (y / square)) % 2 == 0;
  return {static_cast<Uint8>(light ? 220 : 30), static_cast<Uint8>(light ? 220 : 40),
          static_cast<Uint8>(light ? 220 : 110), 255};
}

// 60 ms of a decaying 1.5 kHz tone, whole 16-bit sample values.
std::vector<float> click() {
  constexpr int frames = gen_content::kRate * 60 / 1000;
  std::vector<float> samples(frames);
  for (int i = 0; i < frames; ++i) {
    double t = static_cast<double>(i) / gen_content::kRate;
    double envelope = std::exp(-t * 80.0);
    samples[i] = static_cast<float>(
        std::lround(12000.0 * envelope * std::sin(2 * M_PI * 1500 * t)) / 32767.0);
  }
  return samples;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("usage: gen_content OUT_DIR\n", stderr);
    return 2;
  }
  std::string out = argv[1];
  if (!gen_content::write_pngs(out, {{"asset/pic/test/check.png", 64, 64, checkerboard}})) return 1;
  if (!gen_content::write_sounds(out, {{"asset/sound/se/click.wav", click(), 1}})) return 1;
  if (!gen_content::write_sound_content(out)) return 1;
  if (!gen_content::write_picture_content(out)) return 1;
  if (!gen_content::write_widget_content(out)) return 1;
  if (!gen_content::write_data_pictures(out)) return 1;
  if (!gen_content::write_text_window_content(out)) return 1;
  if (!gen_content::write_effect_content(out)) return 1;
  if (!gen_content::write_anime_pictures(out)) return 1;
  if (!gen_content::write_chara_pictures(out)) return 1;
  if (!gen_content::write_layout_content(out)) return 1;
  if (!gen_content::write_camera_content(out)) return 1;
  if (!gen_content::write_demo_staging_content(out)) return 1;
  if (!gen_content::write_tatie_pictures(out)) return 1;
  if (!gen_content::write_title_content(out)) return 1;
  if (!gen_content::write_gallery_pictures(out)) return 1;
  if (!gen_content::write_credits_content(out)) return 1;
  if (!gen_content::write_hub_content(out)) return 1;
  if (!gen_content::write_dev_content(out)) return 1;
  if (!gen_content::write_battle_content(out)) return 1;
  if (!gen_content::write_turn_pictures(out)) return 1;
  if (!gen_content::write_card_pictures(out)) return 1;
  if (!gen_content::write_status_content(out)) return 1;
  if (!gen_content::write_folder_choice_content(out)) return 1;
  if (!gen_content::write_save_screen_icons(out)) return 1;
  if (!gen_content::write_menu_pictures(out)) return 1;
  if (!gen_content::write_tutorial_battle_content(out)) return 1;
  return 0;
}
