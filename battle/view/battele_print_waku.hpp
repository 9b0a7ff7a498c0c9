#pragma once

// The frame templates of the battle's texts: "text_waku4" (48 x 48 art of
// "asset/pic/picture/text_waku4", sliced with a border of 12), drawn by picture::waku_print with
// type 4, and "text_waku10" of the status screen's rows (the same form, type 10). Registered when
// the battle screen or the status screen is made.

namespace grotto::battele_print_waku {

inline constexpr float border = 12;

// Registers the template once.
void add_templates();

}  // namespace grotto::battele_print_waku
