/*
 * Looks up pictures by name, makes free names and converts 0-255 colours to 0-1. The layer table
 * is only read here, so a name from get_pic_name stays free only until something registers it.
 */
#include "picture/picture.hpp"

#include "platform/runtime/runtime.hpp"
#include "platform/text/number_format.hpp"

namespace grotto::picture {

std::string iD_name_get(const std::string& pic_name) {
  const pic_cach* e = pic_name.empty() ? nullptr : pic_cach_list.find(pic_name);
  return e ? e->ID_name : std::string();
}

std::string iD_name_get_sokkou(const std::string& pic_name) {
  // Meant for registered names; an absent one answers "" rather than failing.
  return iD_name_get(pic_name);
}

std::string get_pic_name(std::string pic_name) {
  if (pic_name.empty()) pic_name = "picture_" + platform::number_text(key_list_time());
  // Each pass lengthens the last attempt: "a" may become "a_17", then "a_17_5".
  while (pic_cach_list.contains(pic_name))
    pic_name += "_" + platform::number_text(platform::runtime().random.range(0, 200));
  return pic_name;
}

double key_list_time() {
  platform::DateTime now = platform::runtime().clock.now();
  // At 12:03:04.005 this is 180000 + 4000 + 5 = 184005. Values repeat every hour, so they are not
  // unique by themselves.
  return now.minute * 60000.0 + now.second * 1000.0 + now.millisecond;
}

platform::Vec2 get_pic_zahyou_sabun(const std::string& name, int x, int y) {
  const pic_cach* e = name.empty() ? nullptr : pic_cach_list.find(name);
  // An absent picture answers as one at the origin.
  platform::Vec3 at = e ? platform::scene().local_position(e->pic_obj) : platform::Vec3{};
  return {at.x + x, at.y + y};
}

platform::Color set_col_no(float R, float G, float B) {
  return {R / 255, G / 255, B / 255, 1};
}

platform::Color set_col_no(float R, float G, float B, float A) {
  return {R / 255, G / 255, B / 255, A / 255};
}

// Alpha counts 0-255 here too, so opaque is 255, not 1.
platform::Color set_col_no(platform::Color col) {
  return set_col_no(col.r, col.g, col.b, col.a);
}

}  // namespace grotto::picture
