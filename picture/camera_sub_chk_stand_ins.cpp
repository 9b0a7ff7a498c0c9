/*
 * Both checks consult only rawImage_cach_list, not the picture table; the ID form also rejects a
 * record whose name matches but whose picture ID differs.
 */
#include "picture/camera_sub_chk_stand_ins.hpp"

#include "picture/camera_sub.hpp"

namespace grotto::camera_sub {

bool chk_RawImage(const std::string& pic_name) {
  return !pic_name.empty() && rawImage_cach_list.contains(pic_name);
}

bool chk_RawImage(const std::string& pic_name, const std::string& iD_name) {
  if (pic_name.empty()) return false;
  const rawImage_cach* raw = rawImage_cach_list.find(pic_name);
  return raw && raw->pic_ID_name == iD_name;
}

}  // namespace grotto::camera_sub
