#pragma once

// Stand-ins for operations of the picture API that the creators call, until the API lands with
// them: pivots, groups and the zoom set-up. Names and argument shapes are the real ones; each
// does only the least the creators need. Deletion is the real one of the API (pic.hpp, included
// here for the files that took it from this header).

#include <string>
#include <vector>

#include "data/cls_temp.hpp"
#include "picture/pic.hpp"

namespace grotto::pic {

// Stores the pivot number (pic_data::pivot and pivot_type) of an existing picture and puts its
// stored position at that point: a text picture by its text rect's layout pivot, a sprite or
// frame by the offset of its content child. Mirrored pivots are not swapped yet.
void pivot(const std::string& pic_name, int type);

// Makes ko_pic_name a child of oya_pic_name when both exist: the child's root under the
// parent's root, the child in the parent's ko_pic, the parent's name in the child's entry.
void oya_set(const std::string& oya_pic_name, const std::string& ko_pic_name, int sorting_group);

namespace zoom {
// Puts the zoom container at its home position (400, 300) at once.
cls_temp::chk_pic_syori_data start_zahyo(const std::string& zoom_pic_name, float syori_sec);
}  // namespace zoom

}  // namespace grotto::pic
