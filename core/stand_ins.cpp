/*
 * Formats text and numbers without using the locale, through std::to_chars and a few small
 * helpers.
 */
#include "core/stand_ins.hpp"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "platform/runtime/runtime.hpp"

namespace grotto::stand_in {
namespace {

std::size_t code_points(std::string_view s) {
  std::size_t n = 0;
  // Counts every byte except UTF-8 continuation bytes (10xxxxxx), so "あ", three bytes long, counts
  // as one.
  for (unsigned char c : s)
    if ((c & 0xC0) != 0x80) ++n;
  return n;
}

std::string general(double v, int digits) {
  if (std::isnan(v)) return "NaN";
  if (std::isinf(v)) return v > 0 ? "Infinity" : "-Infinity";
  char buf[64];
  auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general, digits);
  std::string s(buf, r.ptr);
  // Negative zero would otherwise print its sign.
  if (s == "-0") s = "0";
  return s;
}

}  // namespace

std::string ume(std::string_view text, int width) {
  std::string out;
  // The cast keeps the comparison signed, so a negative width adds no blanks.
  for (std::size_t n = code_points(text); static_cast<int>(n) < width; ++n) out += ' ';
  out += text;
  return out;
}

std::string font_color(std::string_view text, int r, int g, int b) {
  char tag[32];
  // The masks keep two digits per channel: 256 becomes 00 and -1 becomes FF.
  std::snprintf(tag, sizeof tag, "<color=#%02X%02X%02X>", r & 0xFF, g & 0xFF, b & 0xFF);
  return std::string(tag) + std::string(text) + "</color>";
}

std::string format_float(float v) {
  // Seven digits hide the widening error: 0.1f prints as 0.1, not 0.100000001490116.
  return general(v, 7);
}
std::string format_double(double v) {
  return general(v, 15);
}

std::string format_fixed(double v, int decimals) {
  char buf[64];
  auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, decimals);
  return std::string(buf, r.ptr);
}

}  // namespace grotto::stand_in
