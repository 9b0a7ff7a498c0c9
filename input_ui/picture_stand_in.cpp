#include "input_ui/picture_stand_in.hpp"

#include <map>

namespace grotto::input_stand_in {
namespace {

struct rect {
  float left = 0, bottom = 0, width = 0, height = 0;
};

std::map<std::string, rect>& table() {
  static std::map<std::string, rect> t;
  return t;
}

}  // namespace

platform::Vec3 pic_get::zahyou(const std::string& pic_name, int type, int, float, float,
                               int) const {
  auto it = table().find(pic_name);
  if (it == table().end()) return {};
  const rect& r = it->second;
  // Side factors: -1 left or bottom, 0 middle, 1 right or top.
  int h = 0, v = 0;
  switch (type) {
    case 1:
      h = -1, v = 1;
      break;
    case 2:
      h = 1, v = 1;
      break;
    case 3:
      h = 1, v = -1;
      break;
    case 4:
      h = -1, v = -1;
      break;
    case 5:
      v = 1;
      break;
    case 6:
      h = 1;
      break;
    case 7:
      v = -1;
      break;
    case 8:
      h = -1;
      break;
    default:
      break;
  }
  return {r.left + r.width * (h + 1) / 2, r.bottom + r.height * (v + 1) / 2, 0};
}

namespace pic {

bool chk(const std::string& pic_name) {
  return table().contains(pic_name);
}

void box(const std::string& pic_name, float left, float bottom, float width, float height) {
  table()[pic_name] = {left, bottom, width, height};
}

void del(const std::string& pic_name) {
  table().erase(pic_name);
}

void all_del() {
  table().clear();
}

}  // namespace pic
}  // namespace grotto::input_stand_in
