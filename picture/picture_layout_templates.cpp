// The templates of text pictures, frames, group holders, sprite outlines and lines.

#include "data/c_temp.hpp"
#include "picture/picture.hpp"
#include "picture/picture_templates.hpp"

namespace grotto::picture_templates {

namespace {

using platform::Node;
using platform::Scene;

// The name and size are captured by value because the builder is stored in the scene and outlives
// this call. The same name serves as template key and as name of the root.
void text_template(Scene& scene, const std::string& name, int size) {
  scene.add_template(c_temp::pre_path + name, [name, size](Scene& sc) {
    Node root = sc.create(name);
    sc.add<platform::Canvas>(root);
    auto* t = sc.add<platform::UiText>(sc.create("Text", root));
    t->font_size = size;
    return root;
  });
}

// A frame of the art at picture_path + name, sliced by waku_border on every side and drawn at
// the art's size until it is sized.
void frame_template(Scene& scene, const std::string& name) {
  scene.add_template(c_temp::pre_path + name, [name](Scene& sc) {
    Node root = sc.create(name);
    auto* r = sc.add<platform::SpriteRenderer>(sc.create("Sprite", root));
    // The art is loaded when the template is built, not when it is registered. load_sprite returns
    // the sprite by value, so the borders set here do not change the cached one.
    platform::Sprite art = picture::load_sprite(picture::picture_path + name);
    art.border_left = art.border_right = art.border_top = art.border_bottom = waku_border;
    r->sprite = art;
    r->draw_mode = platform::SpriteDrawMode::sliced;
    r->size = art.size();
    return root;
  });
}

}  // namespace

// The keys carry c_temp::pre_path while the root nodes have the bare name. The builders below take
// their names from constants and do not capture `p`.
void add_layout_templates(Scene& scene) {
  const std::string& p = c_temp::pre_path;
  text_template(scene, picture::pre_text_name, text_size);
  text_template(scene, picture::pre_text_name_big, text_size_big);
  frame_template(scene, picture::pre_waku_name);
  frame_template(scene, picture::pre_waku_name2);
  scene.add_template(p + picture::oya_group_pre_pic_name,
                     [](Scene& sc) { return sc.create(picture::oya_group_pre_pic_name); });
  scene.add_template(p + picture::oya_group_pre_pic_name_sorting_group, [](Scene& sc) {
    Node root = sc.create(picture::oya_group_pre_pic_name_sorting_group);
    sc.add<platform::SortingGroup>(root);
    return root;
  });
  scene.add_template(p + picture::pre_pic_name_outlin, [](Scene& sc) {
    Node root = sc.create(picture::pre_pic_name_outlin);
    for (int i = 1; i <= 4; ++i) {
      Node copy = sc.create("out_" + std::to_string(i), root);
      // Half a unit of z is half the step that the picture creators put between neighbouring
      // layers. The copies get their renderers here but no sprite yet.
      sc.set_local_position(copy, {0, 0, 0.5f});
      sc.add<platform::SpriteRenderer>(copy);
    }
    return root;
  });
  scene.add_template(p + "line_pre", [](Scene& sc) {
    Node root = sc.create("line_pre");
    sc.add<platform::LineRenderer>(root);
    return root;
  });
}

}  // namespace grotto::picture_templates
