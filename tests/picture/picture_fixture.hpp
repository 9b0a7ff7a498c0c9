#pragma once

// A fresh runtime, an empty layer table and scene, the debug log collected in d::d_data_list,
// and a loader that serves pictures made in memory and counts its loads.

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "picture/camera_sub.hpp"
#include "picture/picture.hpp"
#include "platform/render/texture.hpp"
#include "tests/core/core_fixture.hpp"

namespace grotto::testing {

class PictureFixture : public CoreFixture {
 protected:
  PictureFixture() {
    clear_pictures();
    d::debag_flag = 1;
    d::iee_flag = 1;  // debug lines go to d::d_data_list
    add_picture("asset/pic/picture/blanck", 100, 100, {0, 0, 0, 0});
    picture::asset_load_for_tests =
        [this](const std::string& path) -> std::optional<asseting::asset> {
      loads[path] += 1;
      auto it = files.find(path);
      if (it == files.end()) return std::nullopt;
      return asseting::asset{it->second, "png"};
    };
  }
  ~PictureFixture() override {
    clear_pictures();
    picture::asset_load_for_tests = nullptr;
  }

  static void clear_pictures() {
    picture::pic_cach_list.clear();
    picture::pic_Zchara_cach_list.clear();
    picture::sprite_dic.clear();
    camera_sub::camera_cach_list.clear();
    camera_sub::rawImage_cach_list.clear();
    platform::Scene& sc = platform::scene();
    while (!sc.roots().empty()) sc.destroy(sc.roots().front());
  }

  // A PNG of one colour (0-255 per channel) served at `path` (normalised, no extension).
  void add_picture(const std::string& path, int w, int h, platform::Color c) {
    platform::Bitmap b(w, h);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        std::uint8_t* p = b.at(x, y);
        float a = c.a / 255;
        p[0] = static_cast<std::uint8_t>(c.r * a);
        p[1] = static_cast<std::uint8_t>(c.g * a);
        p[2] = static_cast<std::uint8_t>(c.b * a);
        p[3] = static_cast<std::uint8_t>(c.a);
      }
    files[path] = platform::encode_png(b);
  }

  picture::pic_cach& entry(const std::string& name) {
    picture::pic_cach* e = picture::pic_cach_list.find(name);
    if (!e) throw std::runtime_error("no picture " + name);
    return *e;
  }
  pic_data& data(const std::string& name) { return *entry(name).data; }

  std::size_t lines_containing(const std::string& part) const {
    std::size_t n = 0;
    for (const auto& line : d::d_data_list) n += line.msg.find(part) != std::string::npos;
    return n;
  }

  std::map<std::string, std::vector<std::uint8_t>> files;
  std::map<std::string, int> loads;
};

}  // namespace grotto::testing
