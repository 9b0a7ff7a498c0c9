#pragma once

// One entry of the layer table. A value record: readers take a copy, and a change to one of its
// own fields is stored back whole under the same name. `data` is shared by every copy and is
// changed in place.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "picture/pic_data.hpp"
#include "platform/render/scene.hpp"
#include "platform/render/texture.hpp"
#include "platform/runtime/ordered_map.hpp"

namespace grotto::picture {

struct pic_cach {
  platform::Node group_obj;          // root: destroyed with the picture, moved under a parent
  int oya_group_flag = 0;            // 1 once the picture API made the entry a group parent
  platform::Node pic_obj;            // carries the position
  platform::Node pic_obj_childe;     // the content child (sprite, image, text)
  platform::Node pic_obj_zahyou;     // local position = the picture's position; local z = depth
  platform::Node pic_obj_scale;      // local scale = the picture's scale
  platform::Node pic_obj_color_obj;  // its renderer, image or text takes the colour
  platform::Node pic_obj_rote;       // local rotation = the picture's rotation
  std::string pic_name;              // equal to the table key
  std::string ID_name;               // identity of this registration
  platform::Node obj_getsize;        // measured for the size
  std::string obj_type;              // colour kind
  int obj_type_tokusyu_text = 0;     // 1 on a text holding a mixed text-and-picture layout
  std::string obj_oya_type;          // placement kind
  std::string obj_print_type;        // content kind
  int pivot_type = 0;                // the picture's own pivot number as last applied
  std::string delete_group;
  std::string delete_group_sub;
  platform::TextureRef pic_texture;  // texture of the shown sprite, cut into pattern cells
  int pattern_x = 1;                 // pattern columns and rows of the texture
  int pattern_y = 1;
  int now_pattern_x = 1;  // shown cell, 1-based
  int now_pattern_y = 1;
  int tokusyu_waku_bai_hyouzi = 0;  // 1: measured size and content offset count half
  std::string parent_pic_name;
  // Child names, key and value both the child's name (a numbered part is keyed by its number).
  platform::OrderedMap<std::string, std::string> ko_pic;
  std::shared_ptr<pic_data> data;
  // Outline of a sprite: 0 the holder, 1.. the tinted copies; absent until made.
  std::optional<std::vector<platform::Node>> oulin_sp_obj;

  // The int is ignored.
  explicit pic_cach(int syoki = 0) { (void)syoki; }
};

}  // namespace grotto::picture
