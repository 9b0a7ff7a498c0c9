// The battle status screen's picture, RGBA PNG:
//
// asset/pic/picture/text_waku10.png   48 x 48 row frame (border 12): a white rim and a light
//                                     inner line over a grey fill, so that a row's colour tints
//                                     the rim fully and the fill darker; white text stays legible
#include "tools/gen_content/status_content.hpp"

#include <algorithm>

#include "tools/gen_content/content_writers.hpp"

namespace gen_content {

namespace {

Rgba frame10(int x, int y) {
  const int e = std::min({x, y, 47 - x, 47 - y});
  if (e < 3) return {255, 255, 255, 255};
  if (e < 5) return {40, 40, 40, 255};
  if (e < 6) return {200, 200, 200, 255};
  return {90, 90, 96, 235};
}

}  // namespace

bool write_status_content(const std::string& out) {
  return write_pngs(out, {{"asset/pic/picture/text_waku10.png", 48, 48, frame10}});
}

}  // namespace gen_content
