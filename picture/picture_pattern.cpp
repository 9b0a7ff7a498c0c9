// Changing a picture's image in place: cells of a sprite sheet and outline effects.

#include <algorithm>

#include "picture/pic.hpp"
#include "picture/picture.hpp"

namespace grotto::picture {

void pattern(const std::string& pic_name, int x_no, int y_no, int x_bunkatu, int y_bunkatu) {
  pic_cach* e = pic_name.empty() ? nullptr : pic_cach_list.find(pic_name);
  // Images, texts and character containers have no sheet to cut.
  if (!e || !e->pic_texture) return;
  int m = std::max(x_bunkatu > 0 ? x_bunkatu : e->pattern_x, 1);
  int o = std::max(y_bunkatu > 0 ? y_bunkatu : e->pattern_y, 1);
  int t = std::clamp(x_no, 1, m);
  int u = std::clamp(y_no, 1, o);
  pic_cach copy = *e;
  copy.pattern_x = m;
  copy.pattern_y = o;
  copy.now_pattern_x = t;
  copy.now_pattern_y = u;
  *e = copy;

  float W = static_cast<float>(copy.pic_texture->width());
  float H = static_cast<float>(copy.pic_texture->height());
  float cw = W / m, ch = H / o;
  float x = cw * (t - 1);
  // Rows count from the top; the rectangle is measured from the bottom of the texture.
  float y = (o - u) * ch;
  platform::Sprite cell;
  cell.texture = copy.pic_texture;
  cell.rect = {x, y, std::min(cw, W - x), ch};
  if (auto* r = platform::scene().get<platform::SpriteRenderer>(copy.pic_obj_childe))
    r->sprite = cell;
  pic::pivot(pic_name, copy.pivot_type);
}

platform::UiEffect* set_outline(const std::string& pic_name, float R, float G, float B) {
  const pic_cach* e = pic_name.empty() ? nullptr : pic_cach_list.find(pic_name);
  if (!e) return nullptr;
  platform::Node target = e->obj_oya_type == "canvas_type" ? e->pic_obj_childe : e->pic_obj;
  auto* effects = platform::scene().add<platform::UiEffects>(target);
  if (!effects) return nullptr;
  effects->list.push_back({platform::UiEffect::Kind::outline, set_col_no(R, G, B), {1, -1}});
  return &effects->list.back();
}

}  // namespace grotto::picture
