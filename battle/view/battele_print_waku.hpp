#pragma once

// The frame templates of the battle's texts: "text_waku3" (the folder choice's description
// panel, type 3, the same form as "text_waku4"), "text_waku4" (48 x 48 art of
// "asset/pic/picture/text_waku4", sliced with a border of 12), drawn by picture::waku_print with
// type 4, "text_waku10" of the status screen's rows (the same form, type 10), and "text_waku110"
// (the card name captions: 32 x 32 art "asset/pic/picture/text_waku110", border 10), type 110.
// Registered when the battle screen or the status screen is made.

namespace grotto::battele_print_waku {

inline constexpr float border = 12;
inline constexpr float border110 = 10;

// Registers the templates once.
void add_templates();

}  // namespace grotto::battele_print_waku
