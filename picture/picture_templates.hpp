#pragma once

// The object templates of the picture creators, as code builders in the scene's template
// registry under c_temp::pre_path + name: "MainSpra_pic", "Canvas_image", "Supte_pic", "bar",
// "bar_color", "text_nyuryoku" and "zoom_canvas"; those of texts, frames, groups, outlines and
// lines (picture_layout_templates.cpp); the two items of mixed text (picture_ch_text_img.cpp);
// and those of composite characters (chara_mo_templates.cpp).

#include <string>

#include "platform/render/scene.hpp"

namespace grotto::picture_templates {

// Registers every template (again, replacing earlier builders of the same names).
void add_all(platform::Scene& scene);
// Instantiates template `name` of the process scene, registering the templates first when they
// are not there yet.
platform::Node make(const std::string& name);
// Whether template `name` is registered (the templates are registered first when they are not).
bool has(const std::string& name);

// "Canvas_text" and "Canvas_text_big" (a canvas with the text child "Text", 20 and 24 units),
// "text_waku" and "text_waku2" (a root with the sliced frame child "Sprite"), "oya_you" (a bare
// group holder), "oya_you_layer" (a holder with a sorting group), "outlin_spri_add" (a holder of
// the sprite renderers "out_1" to "out_4" at local z +0.5, just behind the sprite they outline)
// and "line_pre" (a line renderer).
void add_layout_templates(platform::Scene& scene);
// "ChText" (a text item, lower-left aligned, not wrapped) and "Supte_pic_mozi" (a picture item, a
// user-interface image) of picture::ch_text_img.
void add_tokusyu_text_templates(platform::Scene& scene);
// "chara_set_mi", the container of a composite character: root > "zurasi_syusei" (body offset) >
// "size_obj" (measured and turned) > "size_syusei" > "rol_obj" (the node of the part "基本") >
// "main"; and "chara_set_mi_ko", one part: root (offset node at the part's pivot) > "ugoki"
// (the part node) > "main" (child parts hang here) > "layer" (the part's images hang here).
void add_chara_templates(platform::Scene& scene);
// Text sizes of the two text templates.
inline constexpr int text_size = 20;
inline constexpr int text_size_big = 24;
// Border of the frame art of "text_waku" and "text_waku2" on every side, in texels.
inline constexpr float waku_border = 16;

// "text_nyuryoku": the text rect inside its input box, by its offsets from the box's edges.
inline constexpr float text_offset_left = 10;
inline constexpr float text_offset_right = 10;
inline constexpr float text_offset_top = 6;
inline constexpr float text_offset_bottom = 7;
// Stretches `text` over `box` (the box's rect less the offsets, the left one given).
void fit_text(platform::Scene& scene, platform::Node box, platform::Node text, float offset_left);

}  // namespace grotto::picture_templates
