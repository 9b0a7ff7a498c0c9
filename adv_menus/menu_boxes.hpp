#pragma once

// Click areas and click-table entries the menus of this folder share.

#include <string>

#include "core/sub.hpp"

namespace grotto::adv_menus_detail {

// The number after the first `mark` in r, 0 when there is none.
int number_after(const std::string& r, const std::string& mark);
// A transparent click area (the test colour when test_col is 1) with its `pivot` point at (x, y).
void hit_box(const std::string& name, float x, float y, float w, float h, int pivot, int layer,
             int test_col = 0);
// A transparent click area centred on the target picture, of its size.
void hit_box_over(const std::string& name, const std::string& target, int layer);
// A click-table entry for the area `area`: its left-click and hover results, its ID and its
// priority; no right-click result.
sub::click_box box_entry(const std::string& area, const std::string& left,
                         const std::string& hover = "", const std::string& id = "",
                         const std::string& priority = "0");

}  // namespace grotto::adv_menus_detail
