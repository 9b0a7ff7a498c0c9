#include "battle/view/battele_print_waku.hpp"

#include "data/c_temp.hpp"
#include "picture/picture.hpp"
#include "platform/render/scene.hpp"

namespace grotto::battele_print_waku {

void add_templates() {
  platform::Scene& scene = platform::scene();
  for (const std::string name : {"text_waku4", "text_waku10"}) {
    if (scene.has_template(c_temp::pre_path + name)) continue;
    scene.add_template(c_temp::pre_path + name, [name](platform::Scene& sc) {
      platform::Node root = sc.create(name);
      auto* r = sc.add<platform::SpriteRenderer>(sc.create("Sprite", root));
      platform::Sprite art = picture::load_sprite(picture::picture_path + name);
      art.border_left = art.border_right = art.border_top = art.border_bottom = border;
      r->sprite = art;
      r->draw_mode = platform::SpriteDrawMode::sliced;
      r->size = art.size();
      return root;
    });
  }
}

}  // namespace grotto::battele_print_waku
