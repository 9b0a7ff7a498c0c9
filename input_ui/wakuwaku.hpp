#pragma once

// Decorated frames around a title group and a body group drawn before: the frame is sized to the
// body, its top-left corner at the origin (x right, y up); the title is centred near its top edge
// and the body set below it. The caller then moves the whole group where it wants it.
//
// The frames are frame pictures of the types 20, 22 and 23 (the sliced art "text_waku20",
// "text_waku22", "text_waku23", whose templates are registered here on first use).

#include <string>
#include <vector>

namespace grotto::wakuwaku {

// The request and its result.
struct set {
  int layer_no_kiso = 0;  // layer of the frame
  std::string waku_pic_name;
  std::vector<std::string> pic_name_list;         // result: every picture of the framed group
  std::vector<std::string> DATA_pic_name_list;    // the body
  std::vector<std::string> TITILE_pic_name_list;  // the title
};

// Type 20: frame (w + 50, h + 85), title centred at ((w + 50) / 2, -30).
void ue_title_waku(set& waku_set);
// Type 22: frame (w + 50, h + 110), title centred at ((w + 50) / 2, -35).
void help_waku(set& waku_set);
// Type 23: frame (w + 50, h + 90), title centred at ((w + 50) / 2, -35).
void help_waku23(set& waku_set);

}  // namespace grotto::wakuwaku
