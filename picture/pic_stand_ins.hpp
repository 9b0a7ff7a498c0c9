#pragma once

// Stand-ins for operations of the picture API that the creators call, until the API lands with
// them: deletion, pivots, groups and the zoom set-up. Names and argument shapes are the real
// ones; each does only the least the creators need.

#include <string>
#include <vector>

#include "data/cls_temp.hpp"

namespace grotto::pic {

// Deletes the picture at once: its root with everything under it goes, its entry is dropped and
// it leaves its parent's ko_pic. With an ID name only the picture of that ID is deleted. The
// delay and acceleration arguments are not used yet.
void del(const std::string& pic_name, double delay_sec = 0, int kasoku_OK_flag = 0,
         const std::string& iD_name = "", const std::vector<std::string>& kasoku_dic_titile = {});

// Stores the pivot number (pic_data::pivot and pivot_type) of an existing picture; the content
// offset is not applied yet.
void pivot(const std::string& pic_name, int type);

// Makes ko_pic_name a child of oya_pic_name when both exist: the child's root under the
// parent's root, the child in the parent's ko_pic, the parent's name in the child's entry.
void oya_set(const std::string& oya_pic_name, const std::string& ko_pic_name, int sorting_group);

namespace zoom {
// Puts the zoom container at its home position (400, 300) at once.
cls_temp::chk_pic_syori_data start_zahyo(const std::string& zoom_pic_name, float syori_sec);
}  // namespace zoom

}  // namespace grotto::pic
