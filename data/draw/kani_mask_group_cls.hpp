#pragma once

// A simple mask group: an invisible group picture with a sorting group, under which pictures
// are hung either as masks (their own drawing hidden, their sprite a sprite mask) or as content
// shown only inside or only outside the masks.

#include <string>
#include <vector>

namespace grotto::cls_temp {

class kani_mask_group_cls {
 public:
  std::string oya_pic_name;
  std::vector<std::string> pic_name_list;

  // Draws the invisible 100 x 100 group box `pic_name` on `layer_no` (alpha 0, local scale
  // (1, 1)) with a sorting group.
  kani_mask_group_cls(const std::string& pic_name, int layer_no);

  // An existing picture becomes a mask of the group at the alpha cut-off; nothing for a missing
  // one. A name is listed once.
  void add_mask(const std::string& pic_name, float alpha_cutoff);
  // An existing picture becomes content: mask_type 0 visible only inside the masks, 1 only
  // outside; its sorting order becomes its layer number. Nothing for a missing one.
  void add(const std::string& pic_name, int mask_type);
};

}  // namespace grotto::cls_temp
