// gen_content: writes the project's generated pictures and sounds under OUT_DIR, the same bytes
// on every run (no clock, no random seed).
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

#include <SDL.h>
#include <SDL_image.h>
#include <sndfile.h>

#include "tools/gen_content/anime_pictures.hpp"
#include "tools/gen_content/camera_content.hpp"
#include "tools/gen_content/chara_pictures.hpp"
#include "tools/gen_content/data_pictures.hpp"
#include "tools/gen_content/demo_staging_content.hpp"
#include "tools/gen_content/effect_content.hpp"
#include "tools/gen_content/gallery_pictures.hpp"
#include "tools/gen_content/layout_content.hpp"
#include "tools/gen_content/picture_content.hpp"
#include "tools/gen_content/sound_content.hpp"
#include "tools/gen_content/tatie_pictures.hpp"
#include "tools/gen_content/text_window_content.hpp"
#include "tools/gen_content/title_content.hpp"
#include "tools/gen_content/widget_content.hpp"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {

bool make_parent(const std::string& path) {
  std::error_code ec;
  std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
  return !ec;
}

bool write_checkerboard(const std::string& path) {
  constexpr int size = 64;
  constexpr int square = 8;
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_RGBA32);
  if (!surface) return false;
  for (int y = 0; y < size; ++y) {
    auto* row = static_cast<Uint8*>(surface->pixels) + y * surface->pitch;
    for (int x = 0; x < size; ++x) {
      bool light = ((x / square) + (y / square)) % 2 == 0;
      Uint8 rgba[4] = {static_cast<Uint8>(light ? 220 : 30), static_cast<Uint8>(light ? 220 : 40),
                       static_cast<Uint8>(light ? 220 : 110), 255};
      std::copy(rgba, rgba + 4, row + x * 4);
    }
  }
  bool ok = make_parent(path) && IMG_SavePNG(surface, path.c_str()) == 0;
  SDL_FreeSurface(surface);
  return ok;
}

bool write_click(const std::string& path) {
  constexpr int rate = 44100;
  constexpr int frames = rate * 60 / 1000;
  std::vector<short> samples(frames);
  for (int i = 0; i < frames; ++i) {
    double t = static_cast<double>(i) / rate;
    double envelope = std::exp(-t * 80.0);
    samples[i] =
        static_cast<short>(std::lround(12000.0 * envelope * std::sin(2 * M_PI * 1500 * t)));
  }
  SF_INFO info{};
  info.samplerate = rate;
  info.channels = 1;
  info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
  if (!make_parent(path)) return false;
  SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
  if (!file) return false;
  bool ok = sf_writef_short(file, samples.data(), frames) == frames;
  return sf_close(file) == 0 && ok;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("usage: gen_content OUT_DIR\n", stderr);
    return 2;
  }
  std::string out = argv[1];
  struct Item {
    const char* path;
    bool (*write)(const std::string&);
  };
  for (Item item : {Item{"asset/pic/test/check.png", write_checkerboard},
                    Item{"asset/sound/se/click.wav", write_click}}) {
    std::string path = out + "/" + item.path;
    if (!item.write(path)) {
      std::fprintf(stderr, "gen_content: cannot write %s: %s\n", path.c_str(), SDL_GetError());
      return 1;
    }
  }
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
  return 0;
}
