#pragma once

// Pieces shared by the creators of the picture library (not part of its interface).

#include <optional>
#include <span>
#include <string>

#include "picture/pic_cach.hpp"
#include "platform/render/texture.hpp"

namespace grotto::picture::detail {

// A sprite over the whole texture of the asset at `path` (normalised), pivot at the centre, or
// nothing with the reason in `failure`.
// `spares`: textures about to be destroyed whose GL storage the new texture may take over.
std::optional<platform::Sprite> load_new(const std::string& path, std::string& failure,
                                         std::span<const platform::TextureRef> spares = {});
// The sprite of `path` (normalised), or after the two debug lines of a missing file the blank
// picture; cached when `cache` is true (the blank never is).
platform::Sprite load_or_blank(const std::string& path, bool cache);
// The blank picture, made afresh.
platform::Sprite blank_sprite();
// Prefixes picture_path to a path that contains no "/" (tested as given), then normalises it.
std::string path_rule(const std::string& pic_path);
// A new entry of the kinds given: name, ID name, pattern counters 1, and a new pic_data with
// colour (255, 255, 255, 255), layer_no, pivot 0 and scale (100, 100).
pic_cach new_entry(const std::string& pic_name, int layer_no, const char* obj_type,
                   const char* obj_oya_type, const char* obj_print_type);
// Adds the entry at the end of the layer table (a same-named entry is dropped first).
void add_entry(pic_cach entry);

}  // namespace grotto::picture::detail
