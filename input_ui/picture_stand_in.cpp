#include "input_ui/picture_stand_in.hpp"

#include <algorithm>
#include <cmath>

#include "picture/picture.hpp"
#include "platform/render/texture.hpp"

namespace grotto::input_stand_in {

namespace pic {
bool chk(const std::string& pic_name) {
  return !pic_name.empty() && picture::pic_cach_list.contains(pic_name);
}
}  // namespace pic

void box_print(const std::string& pic_name, float left, float bottom, float width, float height,
               int layer_no, platform::Color col) {
  const int w = std::max(1, static_cast<int>(std::lround(width)));
  const int h = std::max(1, static_cast<int>(std::lround(height)));
  platform::Bitmap b(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      std::uint8_t* p = b.at(x, y);
      p[0] = p[1] = p[2] = p[3] = 255;
    }
  platform::Sprite sprite = platform::Sprite::whole(platform::Texture::from_bitmap(std::move(b)));
  picture::print(pic_name, sprite, layer_no, "");
  picture::pic_cach* e = picture::pic_cach_list.find(pic_name);
  if (!e) return;
  // A sprite picture's position is its centre; the scene shows it there at once.
  e->data->x = left + static_cast<float>(w) / 2;
  e->data->y = bottom + static_cast<float>(h) / 2;
  e->data->color255_r = col.r;
  e->data->color255_g = col.g;
  e->data->color255_b = col.b;
  e->data->color255_a = col.a;
  platform::Scene& sc = platform::scene();
  sc.set_local_position(e->pic_obj_zahyou,
                        {e->data->x, e->data->y, sc.local_position(e->pic_obj_zahyou).z});
  if (auto* r = sc.get<platform::SpriteRenderer>(e->pic_obj_color_obj))
    r->color = picture::set_col_no(col);
}

}  // namespace grotto::input_stand_in
