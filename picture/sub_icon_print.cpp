/*
 * Turns each line of an icon text that yields a path into a small picture, going from line to
 * path, name, print, pivot and at last size.
 */
#include "picture/sub_icon_print.hpp"

#include <algorithm>

#include "core/str.hpp"
#include "picture/pic.hpp"
#include "picture/pic_get.hpp"
#include "picture/picture.hpp"
#include "platform/text/number_format.hpp"

namespace grotto::sub {

std::vector<std::string> icon_print(const std::string& icon_str, const std::string& pic_name_kihon,
                                    int layer_no_kiso) {
  std::string text = icon_str;
  str::kaigyou(text);
  std::vector<std::string> lines = str::hairetu(text, "\n", 0, 0);
  std::vector<std::string> names;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    std::string path = str::icon_path(lines[i]);
    if (path.empty()) continue;
    int n = static_cast<int>(i);
    std::string name = pic_name_kihon + "_アイコン_" + platform::number_text(n);
    picture::print(name, path, layer_no_kiso + n);
    if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
    pic::pivot(name, 0);
    platform::Vec2 fit = pic_get{}.mozi_tyousei_size(name, 32, 32, 1);
    pic::size(name, fit.x, fit.y, 0, 0);
  }
  return names;
}

}  // namespace grotto::sub
