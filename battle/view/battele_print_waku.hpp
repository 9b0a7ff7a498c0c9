#pragma once

// The frame template of the battle's texts: "text_waku4" (48 x 48 art of
// "asset/pic/picture/text_waku4", sliced with a border of 12), drawn by picture::waku_print with
// type 4. Registered when the battle screen is made.

namespace grotto::battele_print_waku {

inline constexpr float border = 12;

// Registers the template once.
void add_templates();

}  // namespace grotto::battele_print_waku
