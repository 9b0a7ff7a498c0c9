/*
 * Mirrors raw-image pictures by turning their nodes and converts a scale percentage into an
 * orthographic size. Both operations read the camera and raw-image records and write neither, so a
 * toggle gives the same result until a caller stores the new state.
 */
#include "picture/camera_sub_stand_ins.hpp"

#include "core/d.hpp"
#include "picture/camera_sub.hpp"
#include "picture/picture.hpp"
#include "platform/text/number_format.hpp"

namespace grotto::camera_sub {

void hanten(const std::string& kanvas_pic_name, int camera_hanten_flag, int mask_hanten_flag) {
  picture::pic_cach* e =
      kanvas_pic_name.empty() ? nullptr : picture::pic_cach_list.find(kanvas_pic_name);
  rawImage_cach* raw = rawImage_cach_list.find(kanvas_pic_name);
  if (!e || !raw) return;
  platform::Scene& sc = platform::scene();
  const auto* mask_image = sc.get<platform::UiImage>(raw->Mask_obj);
  bool mask_sprite = mask_image && mask_image->sprite.valid();
  int c = camera_hanten_flag == 2 ? (raw->camera_hanten != 1 ? 1 : 0) : camera_hanten_flag;
  // Without a sprite a request of 2 stays 2, which is not 1, so the mask ends up unturned.
  int m = mask_hanten_flag == 2 && mask_sprite ? (raw->mask_hanten != 1 ? 1 : 0) : mask_hanten_flag;
  if (e->data) e->data->hanten = 0;
  // A half turn about the vertical axis mirrors; the raw image is a child of the mask, so it is
  // turned back when only the mask is mirrored.
  auto turn = [&](platform::Node n, bool mirrored) {
    sc.set_local_euler(n, {0, mirrored ? 180.0f : 0.0f, 0});
  };
  turn(raw->Mask_obj, m == 1);
  // Turns add up from parent to child: with both flags 1 the mask's 180 degrees already mirror the
  // view, so the raw image stays at 0.
  turn(raw->Raw_obj, (m == 1) != (c == 1));
}

float camera_size(float pic_get_bairitu100, const std::string& camera_name) {
  float base = camera_size_kihon;
  if (!camera_name.empty())
    if (const auto* cam = camera_cach_list.find(camera_name); cam && *cam)
      base = (*cam)->camera_main_size;
  // Base 300 at 200 percent gives 150: a smaller orthographic size, hence a closer view.
  float size = base / pic_get_bairitu100 * 100;
  d::b("実際のサイズ変更：" + platform::number_text(size) + "=" + platform::number_text(base) +
       "/" + platform::number_text(pic_get_bairitu100));
  return size;
}

}  // namespace grotto::camera_sub
