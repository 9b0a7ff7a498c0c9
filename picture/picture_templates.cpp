/*
 * Builds the node trees that pictures are made of and keeps their builders in the scene's template
 * registry. Registration is lazy: make and has look for "MainSpra_pic" and, if it is absent,
 * register the whole set before they use the requested name. Each builder creates a fresh root
 * with its children and components and returns that root. Child names are part of the contract,
 * because callers look nodes up by name after instantiation. fit_text is shared geometry, used by
 * the input box builder and open to other callers.
 */
#include "picture/picture_templates.hpp"

#include <algorithm>

#include "data/c_temp.hpp"
#include "platform/render/slider.hpp"

namespace grotto::picture_templates {

namespace {

using platform::Node;
using platform::Scene;

Node child(Scene& sc, Node parent, const char* name) {
  return sc.create(name, parent);
}

// A slider: track, filled part and knob under their holders, the control on the slider node.
void slider(Scene& sc, Node root, const char* name) {
  Node s = child(sc, root, name);
  sc.set_rect_size(s, {160, 20});
  sc.add<platform::UiImage>(child(sc, s, "Background"))->color = {100 / 255.0f, 100 / 255.0f,
                                                                  100 / 255.0f, 1};
  sc.add<platform::UiImage>(child(sc, child(sc, s, "Fill Area"), "Fill"));
  sc.add<platform::UiImage>(child(sc, child(sc, s, "Handle Slide Area"), "Handle"));
  // The control is added and laid out last, once the slider has its size and the track, fill and
  // knob nodes exist.
  platform::add_slider(s);
  platform::layout_slider(s);
}

// The builders capture nothing and work on the scene handed to them, so they hold no reference to
// this call's locals.
void register_templates(Scene& scene) {
  const std::string& p = c_temp::pre_path;
  // This name is also the marker that make and has test, so renaming it here means changing both
  // of them. Its renderer sits on a child, while "Supte_pic" carries it on the root.
  scene.add_template(p + "MainSpra_pic", [](Scene& sc) {
    Node root = sc.create("MainSpra_pic");
    sc.add<platform::SpriteRenderer>(child(sc, root, "Sprite"));
    return root;
  });
  scene.add_template(p + "Canvas_image", [](Scene& sc) {
    Node root = sc.create("Canvas_image");
    sc.add<platform::Canvas>(root);
    sc.add<platform::UiImage>(child(sc, root, "Image"));
    return root;
  });
  scene.add_template(p + "Supte_pic", [](Scene& sc) {
    Node root = sc.create("Supte_pic");
    sc.add<platform::SpriteRenderer>(root);
    return root;
  });
  scene.add_template(p + "bar", [](Scene& sc) {
    Node root = sc.create("bar");
    sc.add<platform::Canvas>(root);
    slider(sc, root, "Slider");
    return root;
  });
  // Differs from "bar" only in its names; the slider node is "Slider_R" here.
  scene.add_template(p + "bar_color", [](Scene& sc) {
    Node root = sc.create("bar_color");
    sc.add<platform::Canvas>(root);
    slider(sc, root, "Slider_R");
    return root;
  });
  scene.add_template(p + "text_nyuryoku", [](Scene& sc) {
    Node root = sc.create("text_nyuryoku");
    sc.add<platform::Canvas>(root);
    Node box = child(sc, child(sc, root, "obj_c_oya"), "main_input");
    sc.set_rect_size(box, {160, 30});
    sc.add<platform::UiImage>(box);  // white field
    Node text = child(sc, box, "Text");
    auto* t = sc.add<platform::UiText>(text);
    t->font_size = 20;
    t->color = {0, 0, 0, 1};  // black on the white field: thin grey strokes read light grey
    t->alignment = platform::TextAnchor::middle_left;
    // Must follow the sizing of the box, whose rect it reads. The 160 by 30 box less its offsets
    // leaves a text rect of 140 by 17.
    fit_text(sc, box, text, text_offset_left);
    return root;
  });
  scene.add_template(p + "zoom_canvas", [](Scene& sc) {
    // The corrections take the home position (400, 300) back out, so that pictures under
    // "zoom_zahyou_hosei" keep their own positions while the container sits at home; scaling the
    // root zooms about (400, 300).
    Node root = sc.create("zoom_canvas");
    Node hosei = child(sc, root, "zoom_hosei");
    sc.set_local_position(hosei, {-400, -300, 0});
    Node zahyou = child(sc, hosei, "zoom_zahyou");
    Node zahyou_hosei = child(sc, zahyou, "zoom_zahyou_hosei");
    sc.set_local_position(zahyou_hosei, {-400, -300, 0});
    return root;
  });
  // These belong to the same pass: once the marker exists, make and has register nothing more, so
  // a set left out here would stay absent.
  add_layout_templates(scene);
  add_tokusyu_text_templates(scene);
  add_chara_templates(scene);
}

}  // namespace

void add_all(Scene& scene) {
  register_templates(scene);
}

Node make(const std::string& name) {
  Scene& sc = platform::scene();
  if (!sc.has_template(c_temp::pre_path + "MainSpra_pic")) register_templates(sc);
  return sc.instantiate(c_temp::pre_path + name);
}

// Registering first means that false stands for an unknown name, not for a registry still empty.
// waku_print relies on this to choose its fallback.
bool has(const std::string& name) {
  Scene& sc = platform::scene();
  if (!sc.has_template(c_temp::pre_path + "MainSpra_pic")) register_templates(sc);
  return sc.has_template(c_temp::pre_path + name);
}

void fit_text(Scene& scene, Node box, Node text, float offset_left) {
  platform::Vec2 size = scene.rect_size(box);
  platform::Vec2 pivot = scene.pivot(box);
  // Edges are measured from the box's pivot. For a width of 160, pivot 0.5 and left offset 10,
  // left is -80 + 10 = -70 and right is 80 - 10 = 70.
  float left = -pivot.x * size.x + offset_left;
  float right = (1 - pivot.x) * size.x - text_offset_right;
  float bottom = -pivot.y * size.y + text_offset_bottom;
  float top = (1 - pivot.y) * size.y - text_offset_top;
  platform::Vec2 tp = scene.pivot(text);
  platform::Vec3 at = scene.local_position(text);
  // A box smaller than its offsets gives a rect of size 0, never a negative one.
  float w = std::max(right - left, 0.0f), h = std::max(top - bottom, 0.0f);
  scene.set_rect_size(text, {w, h});
  // The position is that of the text's own pivot inside the new rect: with pivot 0.5 and the edges
  // above, x is -70 + 70 = 0. Depth is kept.
  scene.set_local_position(text, {left + tp.x * w, bottom + tp.y * h, at.z});
}

}  // namespace grotto::picture_templates
