// Rich-text tags, colour strings and the named colours.
#include <cstdio>

#include "core/str.hpp"
#include "core/str_detail.hpp"
#include "platform/text/number_format.hpp"

namespace grotto::str {

namespace {

// Upper-case hexadecimal, at least two digits; a negative value as its 32-bit pattern.
std::string hex(int value) {
  // The longest output is eight digits and the terminator.
  char buf[16];
  std::snprintf(buf, sizeof buf, "%02X", static_cast<unsigned>(value));
  return buf;
}

}  // namespace

// Only -1 stands for the default of 20; other sizes, 0 included, are written as given.
std::string font_size(const std::string& main_str, int size) {
  if (size == -1) size = 20;
  return "<size=" + platform::number_text(size) + ">" + main_str + "</size>";
}

// Channels are expected in 0 to 255: 255, 0, 10 gives "#FF000A", while 256 would take three digits
// and shift the rest.
std::string font_color(const std::string& main_str, int R, int G, int B) {
  return "<color=#" + hex(R) + hex(G) + hex(B) + ">" + main_str + "</color>";
}

std::string font_color(const std::string& main_str, const platform::Color& color) {
  return font_color(main_str, color.r, color.g, color.b);
}

// The saturated channels select the int overload, which writes the tag.
std::string font_color(const std::string& main_str, float R, float G, float B) {
  return font_color(main_str, detail::saturate(R), detail::saturate(G), detail::saturate(B));
}

std::string font_color_str(const std::string& main_str, const std::string& color_str) {
  if (color_str.empty()) return main_str;
  return font_color(main_str, color(color_str));
}

// Reads "R_G_B" on the 0 to 255 scale, while alpha is fixed at 1. Padding to 3 keeps a short text
// from reading past the list.
platform::Color color(const std::string& color_str) {
  std::vector<std::string> parts = hairetu(color_str, "_", 3, 0);
  return platform::Color{str_flo(parts[0]), str_flo(parts[1]), str_flo(parts[2]), 1};
}

// Alpha is not written, so a round trip through the text resets it to 1.
std::string color(const platform::Color& color) {
  return platform::number_text(color.r) + "_" + platform::number_text(color.g) + "_" +
         platform::number_text(color.b);
}

platform::Color deflo_color(const std::string& chk_mozi) {
  struct Named {
    const char* word;
    platform::Color color;
  };
  static const Named kNamed[] = {
      {"緑", {100, 195, 0, 1}}, {"赤", {255, 0, 0, 1}},       {"青", {0, 145, 255, 1}},
      {"黄", {230, 230, 0, 1}}, {"紫", {150, 0, 250, 1}},     {"灰", {125, 125, 125, 1}},
      {"黒", {0, 0, 0, 1}},     {"ピンク", {250, 0, 204, 1}},
  };
  // Table order decides, not the order in the text: "青赤" gives the colour of 赤. Without a match
  // the result is white.
  for (const Named& n : kNamed) {
    if (check(chk_mozi, n.word)) return n.color;
  }
  return platform::Color{255, 255, 255, 1};
}

}  // namespace grotto::str
