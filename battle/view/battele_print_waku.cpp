/*
 * Registers the sliced frame pictures as scene templates, each with one border width on all four
 * sides.
 */
#include "battle/view/battele_print_waku.hpp"

#include "data/c_temp.hpp"
#include "picture/picture.hpp"
#include "platform/render/scene.hpp"

namespace grotto::battele_print_waku {

namespace {

void add_template(const std::string& name, float waku_border) {
  platform::Scene& scene = platform::scene();
  // A name already registered keeps its first border, so repeated calls change nothing.
  if (scene.has_template(c_temp::pre_path + name)) return;
  // Name and border are captured by value, because the builder may run after this call has
  // returned.
  scene.add_template(c_temp::pre_path + name, [name, waku_border](platform::Scene& sc) {
    platform::Node root = sc.create(name);
    auto* r = sc.add<platform::SpriteRenderer>(sc.create("Sprite", root));
    platform::Sprite art = picture::load_sprite(picture::picture_path + name);
    art.border_left = art.border_right = art.border_top = art.border_bottom = waku_border;
    r->sprite = art;
    r->draw_mode = platform::SpriteDrawMode::sliced;
    r->size = art.size();
    return root;
  });
}

}  // namespace

void add_templates() {
  add_template("text_waku3", border);
  add_template("text_waku4", border);
  add_template("text_waku10", border);
  add_template("text_waku110", border110);
}

}  // namespace grotto::battele_print_waku
