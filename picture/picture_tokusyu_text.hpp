#pragma once

// Printing special text: a group picture (the invisible "click_square_blanck" sprite with a
// sorting group, content kind "tokusyu_text") that owns one text or icon picture per piece.
// Pieces are named group + "_" + a number counting down from 99 and hang under the group's root
// without a parent_pic_name, so their positions are local to the group. The group's fixed size
// (pic_data::tokusyu_text_data::moto_size) is its measured size.
//
// Layout (alignment 0): pieces stand bottom-left on their line, left to right; lines stack
// downwards from the group's origin, 3 apart. The group's width is that of its last line.
//
// Digits (suti_print): one image per character of "asset/pic/suti/" + style, "HP" (15 wide, gap
// 1), "UI_MINI" (13, gap 1) or another (18, gap 2; both with the "UI_" images), at y -11.

#include <functional>
#include <memory>
#include <string>

#include "picture/tokusyu_text_data.hpp"
#include "platform/render/math.hpp"

namespace grotto::picture {

// Test seam: measures a text piece in place of pic_get::size (name, 0, 1) when set (tests give a
// stand-in text measurer).
inline std::function<platform::Vec2(const std::string& pic_name)> tokusyu_text_size_for_tests;

// A new record of `text`, printed in full. Returns the record.
std::shared_ptr<tokusyu_text_data> text_print_icon(const std::string& pic_name,
                                                   const std::string& text, int layer_no,
                                                   int pivot_type);
// Prints the first mozi_su + 1 characters of the record (all for mozi_su < 0) as the group
// pic_name on layer_no, replacing any picture of that name. The first print of a record measures
// its lines (measuring mode); later prints take the line heights from it (replay mode). Returns
// the group's ID name.
std::string text_print_icon_syori(const std::string& pic_name, tokusyu_text_data& text_data,
                                  int layer_no, int mozi_su);
// Scales a piece at once to its effect size (nothing without one or at 100 x 100).
void Htokusyu_text_data_kouka_naiyou_data_HOSEI(
    const std::string& pic_name,
    const std::shared_ptr<tokusyu_text_data_naiyou::kouka_naiyou_data>& kouka_naiyou);
// Hangs the child's root under the parent's root (local values kept) and lists it in the
// parent's ko_pic; a failure is a debug line, and the layout goes on.
void oya_ko_touroku_TOKUSYuTEXTyou(const std::string& oya_pic_name, const std::string& KO_pic_name);

// The number text drawn from digit images: only 0-9, "-", "." and "+" are kept. out_lin_str
// "r_g_b" outlines every digit in that colour, offset 1.5, or by the number after a last "＆"
// ("r_g_b＆2"); "" draws no outline. A text without digits is an empty group of size (0, 22).
// Returns the record.
std::shared_ptr<tokusyu_text_data> suti_print(const std::string& pic_name, const std::string& text,
                                              int layer_no, const std::string& type,
                                              const std::string& out_lin_str);
// Returns the group's ID name.
std::string suti_print_syori(const std::string& pic_name, const std::string& text,
                             tokusyu_text_data& text_data, int layer_no, const std::string& type,
                             const std::string& out_lin_str);

// One item of ch_text_img: a text, or a picture with pic_flag 1.
struct text_print_img_data {
  std::string mozi;  // the text, or the picture's path
  int font_size = 16;
  int pic_flag = 0;
  float zahyou_syusei_x = 0;
  float zahyou_syusei_y = 0;
  float gazou_size_x = 100;
  float gazou_size_y = 100;
  int gazou_size_font_size_check_flag = 0;  // 1: pictures as high as the font
  int gazou_down_pivot = 0;                 // pictures: 0 on the line, 1 centred, 2 from the top
};

// An older builder of mixed text and pictures in one text picture: the picture of that name is
// made afresh on layer_no (a text picture) and filled with the items of `text`. Blocks begin at
// "＃｛"; each block after the first starts with attributes up to "｝" ("font_size：",
// "zahyou_x：", "zahyou_y：", "gazou_size_x：", "gazou_size_y：", "pic_pivot：",
// "pic_size_flag：") that hold from there on; "pic｛path｝" inserts a picture ("ChText" and
// "Supte_pic_mozi" items laid out left to right on one line). The old text picture is deleted
// first and made again with picture::text_print; the items (pivot at the lower left) hang under
// the text object, which is sized to their extent.
void ch_text_img(const std::string& pic_name_main, const std::string& text, int layer_no);

}  // namespace grotto::picture
