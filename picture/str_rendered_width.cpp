/*
 * Measures text by printing it into a temporary text picture, scaling that, reading its width and
 * deleting it. mozi_size uses one picture for a whole list and returns the widest result;
 * print_text_tate measures the same way to break a list of items into lines.
 */
#include "picture/str_rendered_width.hpp"

#include <algorithm>

#include "picture/pic.hpp"
#include "picture/pic_get.hpp"
#include "picture/picture.hpp"

namespace grotto::str {

namespace {

constexpr int sansyou_layer = 10000;

float measure(const std::string& pic_name, const std::string& text, float font_size_x) {
  pic::text(pic_name, text);
  pic::size(pic_name, font_size_x, font_size_x, 0, 0);
  return pic_get{}.size(pic_name, 0, 1).x;
}

}  // namespace

float mozi_size(const std::string& mozi, float font_size_x) {
  if (mozi.empty()) return 0;
  return mozi_size(std::vector<std::string>{mozi}, font_size_x);
}

float mozi_size(const std::vector<std::string>& mozi_list, float font_size_x) {
  if (mozi_list.empty()) return 0;
  picture::text_print(sansyou_pic_name, "", sansyou_layer, 1, 0);
  float widest = 0;
  for (const std::string& mozi : mozi_list)
    widest = std::max(widest, measure(sansyou_pic_name, mozi, font_size_x));
  pic::del(sansyou_pic_name);
  return widest;
}

std::string print_text_tate(const std::vector<std::string>& main_list, float yoko_size,
                            const std::string& kugiri, float font_size_x, float /*font_size_xy*/) {
  std::string name = picture::get_pic_name(sansyou_pic_name);
  std::string text;
  // Each pass prints the text so far with the next item added, and breaks before that item if the
  // result is too wide. With the separator "/", A and B that fit give "A/B"; if "A/B/C" is too
  // wide, C goes on a new line without a separator. The first item is taken whatever its width.
  for (const std::string& item : main_list) {
    picture::text_print(name, text + kugiri + item, sansyou_layer, 1, 0);
    pic::size(name, font_size_x, font_size_x, 0, 0);
    float width = pic_get{}.size(name, 0, 1).x;
    if (text.empty())
      text = item;
    else
      text += (width > yoko_size ? "\n" : kugiri) + item;
  }
  pic::del(name);
  return text;
}

}  // namespace grotto::str
