/*
 * Moves a registered zoom container to its home at once, in the stored record and on screen alike;
 * unknown names change nothing.
 */
#include "picture/pic_stand_ins.hpp"

#include "picture/picture.hpp"

namespace grotto::pic {

namespace zoom {

cls_temp::chk_pic_syori_data start_zahyo(const std::string& zoom_pic_name, float /*syori_sec*/) {
  if (picture::pic_cach* e =
          zoom_pic_name.empty() ? nullptr : picture::pic_cach_list.find(zoom_pic_name)) {
    if (e->data) {
      e->data->x = 400;
      e->data->y = 300;
      platform::Scene& sc = platform::scene();
      // The z already set is kept, so the depth survives.
      float z = sc.local_position(e->pic_obj_zahyou).z;
      sc.set_local_position(e->pic_obj_zahyou, {400, 300, z});
    }
  }
  return {};
}

}  // namespace zoom

}  // namespace grotto::pic
