// Numbers drawn from digit images, as a special-text group.

#include <algorithm>

#include "core/str.hpp"
#include "picture/pic.hpp"
#include "picture/picture.hpp"
#include "picture/picture_tokusyu_text.hpp"
#include "picture/picture_tokusyu_text_detail.hpp"
#include "platform/render/scene.hpp"
#include "platform/text/utf8.hpp"

namespace grotto::picture {

namespace {

// One digit set. A glyph's image path is prefix plus the digit itself, or plus p, m or c for a
// sign or the point.
struct digit_style {
  float w;  // glyph width: a digit's advance, and half of it the first glyph's centre
  float g;  // gap after every glyph
  std::string prefix;
};

// "UI_MINI" draws the same images as the fallback set and only packs them closer. An unknown or
// empty type gets the fallback.
digit_style style_of(const std::string& type) {
  if (type == "HP") return {15, 1, "asset/pic/suti/HP_"};
  if (type == "UI_MINI") return {13, 1, "asset/pic/suti/UI_"};
  return {18, 2, "asset/pic/suti/UI_"};
}

// The channels are whole numbers cut down from the parsed colour. While on is false,
// suti_print_syori makes no outline call and the other fields have no effect.
struct outline_spec {
  bool on = false;
  int R = 0, G = 0, B = 0;
  float offset = 1.5f;
};

// "r_g_b", optionally "＆" + offset after it (the number after the last "＆").
outline_spec outline_of(const std::string& out_lin_str) {
  // "255_0_0＆2" gives the colour part "255_0_0" and offset 2. "255_0_0" or "255_0_0＆" keeps the
  // default 1.5. The mark takes several bytes in UTF-8, so the number is found by the mark's size,
  // not by adding 1.
  outline_spec spec;
  std::string colour = out_lin_str;
  if (const std::size_t at = out_lin_str.rfind("＆"); at != std::string::npos) {
    colour = out_lin_str.substr(0, at);
    const std::string after = out_lin_str.substr(at + std::string("＆").size());
    if (!after.empty()) spec.offset = str::str_flo(after);
  }
  // An offset alone, as in "＆2", draws no outline.
  if (colour.empty()) return spec;
  const platform::Color c = str::color(colour);
  spec.on = true;
  spec.R = static_cast<int>(c.r);
  spec.G = static_cast<int>(c.g);
  spec.B = static_cast<int>(c.b);
  return spec;
}

}  // namespace

std::shared_ptr<tokusyu_text_data> suti_print(const std::string& pic_name, const std::string& text,
                                              int layer_no, const std::string& type,
                                              const std::string& out_lin_str) {
  auto record = std::make_shared<tokusyu_text_data>(0);
  record->get_list(text);
  suti_print_syori(pic_name, text, *record, layer_no, type, out_lin_str);
  return record;
}

std::string suti_print_syori(const std::string& pic_name, const std::string& text,
                             tokusyu_text_data& text_data, int layer_no, const std::string& type,
                             const std::string& out_lin_str) {
  pic::del(pic_name);
  // Emplaced only when unset, so a value the caller has already put there survives.
  if (!text_data.arakazime_one_gyou_size) text_data.arakazime_one_gyou_size.emplace();
  const std::string id = tokusyu_detail::make_group(pic_name, layer_no);
  text_data.pic_name = pic_name;
  text_data.iD_name = id;
  const digit_style style = style_of(type);
  const outline_spec outline = outline_of(out_lin_str);

  platform::Scene& sc = platform::scene();
  // x is the centre of the next glyph, not its left edge.
  float x = style.w / 2;
  // Counts down once per drawn glyph and serves as piece name, layer and depth together, so it
  // must differ for each piece of the group.
  int counter = 99;
  for (std::string_view ch : platform::utf8::chars(text)) {
    // Characters of more than one byte, full-width digits among them, are skipped and leave no
    // gap.
    if (ch.size() != 1) continue;
    const char k = ch[0];
    if (!(k >= '0' && k <= '9') && k != '-' && k != '.' && k != '+') continue;
    const std::string image = k == '+' ? "p" : k == '-' ? "m" : k == '.' ? "c" : std::string(1, k);
    // Signs and the point keep their own advance in every style; only digits follow style.w.
    const float advance = k == '+' || k == '-' ? 15 : k == '.' ? 13 : style.w;
    const std::string name = tokusyu_detail::piece_name(pic_name, counter);
    print(name, style.prefix + image, counter);
    if (outline.on)
      pic::outline(name, outline.R, outline.G, outline.B, 0, outline.offset, outline.offset);
    tokusyu_detail::add_piece(pic_name, name);
    pic::pivot(name, 0);
    // Local z becomes minus the counter: -99 for the first glyph, -98 for the second. x and y are
    // read back so that they stay as they were.
    if (const pic_cach* e = pic_cach_list.find(name)) {
      platform::Vec3 at = sc.local_position(e->group_obj);
      sc.set_local_position(e->group_obj, {at.x, at.y, -static_cast<float>(counter)});
    }
    pic::idou(name, x, -11, 0, 0, 0);
    oya_ko_touroku_TOKUSYuTEXTyou(pic_name, name);
    // In the fallback style "12" puts centres at 9 and 29 and ends with x at 49. Taking off the
    // last gap 2 and the half glyph 9 leaves a width of 38, which is 18 + 2 + 18.
    x += advance + style.g;
    --counter;
  }
  // No digit at all is an empty group, not one of negative width.
  tokusyu_detail::finish_group(pic_name, {std::max(x - style.g - style.w / 2, 0.0f), 22});
  return id;
}

}  // namespace grotto::picture
