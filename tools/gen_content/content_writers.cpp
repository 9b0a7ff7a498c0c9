/*
 * Turns painter functions into PNG files and float sample buffers into sound files. The list
 * writers join each item's path to the output folder, hand it to the single-file writer and stop
 * at the first failure, leaving earlier files on disk. The single-file writers create the parent
 * folder first, since neither library does so.
 */
#include "tools/gen_content/content_writers.hpp"

#include <SDL_image.h>
#include <sndfile.h>

#include <cstdio>
#include <filesystem>

namespace gen_content {

namespace {

bool make_folder_of(const std::string& path) {
  std::error_code ec;
  // With an error_code this reports failure without throwing; a folder that already exists leaves
  // ec clear.
  std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
  return !ec;
}

}  // namespace

bool write_png(const std::string& path, int w, int h, const Painter& paint) {
  if (!make_folder_of(path)) return false;
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  if (!surface) return false;
  for (int y = 0; y < h; ++y) {
    // Step rows by pitch, as SDL may pad them beyond w * 4 bytes.
    auto* row = static_cast<Uint8*>(surface->pixels) + y * surface->pitch;
    for (int x = 0; x < w; ++x) {
      Rgba c = paint(x, y);
      row[x * 4 + 0] = c.r;
      row[x * 4 + 1] = c.g;
      row[x * 4 + 2] = c.b;
      row[x * 4 + 3] = c.a;
    }
  }
  bool ok = IMG_SavePNG(surface, path.c_str()) == 0;
  SDL_FreeSurface(surface);
  return ok;
}

bool write_pngs(const std::string& out, const std::vector<PngItem>& items) {
  for (const PngItem& item : items) {
    std::string path = out + "/" + item.path;
    if (!write_png(path, item.w, item.h, item.paint)) {
      std::fprintf(stderr, "gen_content: cannot write %s: %s\n", path.c_str(), SDL_GetError());
      return false;
    }
  }
  return true;
}

bool write_sound(const std::string& path, const std::vector<float>& samples, int channels) {
  const bool ogg = path.ends_with(".ogg");
  if (!make_folder_of(path)) return false;
  SF_INFO info{};
  info.samplerate = kRate;
  info.channels = channels;
  info.format = ogg ? (SF_FORMAT_OGG | SF_FORMAT_VORBIS) : (SF_FORMAT_WAV | SF_FORMAT_PCM_16);
  SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
  if (!file) return false;
  if (ogg) {
    // The encoder takes its quality only before the first samples are written.
    double quality = 0.4;
    sf_command(file, SFC_SET_VBR_ENCODING_QUALITY, &quality, sizeof quality);
  }
  // A frame holds one sample per channel: 352800 stereo samples make 176400 frames, and an
  // incomplete last frame is dropped.
  const sf_count_t frames = static_cast<sf_count_t>(samples.size() / channels);
  const bool ok = sf_writef_float(file, samples.data(), frames) == frames;
  // sf_close comes before ok so that a short write still closes the file.
  return sf_close(file) == 0 && ok;
}

bool write_sounds(const std::string& out, const std::vector<SoundItem>& items) {
  for (const SoundItem& item : items) {
    const std::string path = out + "/" + item.path;
    if (!write_sound(path, item.samples, item.channels)) {
      std::fprintf(stderr, "gen_content: cannot write %s: %s\n", path.c_str(),
                   sf_strerror(nullptr));
      return false;
    }
  }
  return true;
}

}  // namespace gen_content
