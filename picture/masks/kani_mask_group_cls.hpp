#pragma once

// A simple mask group: an invisible group picture with a sorting group, under which pictures
// are hung either as masks (their own drawing hidden, their sprite a sprite mask) or as content
// shown only inside or only outside the masks. The group's sorting group keeps its masks to its
// own members.

#include <string>
#include <vector>

namespace grotto::cls_temp {

class kani_mask_group_cls {
 public:
  std::string oya_pic_name;
  std::vector<std::string> pic_name_list;  // members, each once

  // Draws the group picture `pic_name` on `layer_no`: an invisible box at (0, 0) (alpha 0), its
  // root at scale (1, 1) so that members keep their own sizes, with a sorting group. A picture
  // of that name is replaced, with its members.
  kani_mask_group_cls(const std::string& pic_name, int layer_no);

  // An existing picture becomes a mask of the group at the alpha cut-off (a mask it has already
  // is kept), its own drawing hidden; nothing for a missing one.
  void add_mask(const std::string& pic_name, float alpha_cutoff);
  // An existing picture becomes content: mask_type 0 visible only inside the masks, 1 only
  // outside, other values unchanged; its sorting order becomes its layer number. Nothing for a
  // missing one.
  void add(const std::string& pic_name, int mask_type);
  // Hangs the picture's root under the group picture (local values kept) and registers it as the
  // group's child.
  void oyako_touroku(const std::string& ko_pic_name);
};

}  // namespace grotto::cls_temp
