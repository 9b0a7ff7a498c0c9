#pragma once

// The object templates of the picture creators, as code builders in the scene's template
// registry under c_temp::pre_path + name: "MainSpra_pic", "Canvas_image", "Supte_pic", "bar",
// "bar_color", "text_nyuryoku" and "zoom_canvas".

#include <string>

#include "platform/render/scene.hpp"

namespace grotto::picture_templates {

// Registers every template (again, replacing earlier builders of the same names).
void add_all(platform::Scene& scene);
// Instantiates template `name` of the process scene, registering the templates first when they
// are not there yet.
platform::Node make(const std::string& name);

// "text_nyuryoku": the text rect inside its input box, by its offsets from the box's edges.
inline constexpr float text_offset_left = 10;
inline constexpr float text_offset_right = 10;
inline constexpr float text_offset_top = 6;
inline constexpr float text_offset_bottom = 7;
// Stretches `text` over `box` (the box's rect less the offsets, the left one given).
void fit_text(platform::Scene& scene, platform::Node box, platform::Node text, float offset_left);

}  // namespace grotto::picture_templates
