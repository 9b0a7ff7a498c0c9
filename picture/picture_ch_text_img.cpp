// The older mixed text-and-picture builder inside one text picture, and its two item templates.

#include <algorithm>

#include "core/d.hpp"
#include "core/str.hpp"
#include "data/c_temp.hpp"
#include "picture/pic.hpp"
#include "picture/picture.hpp"
#include "picture/picture_templates.hpp"
#include "picture/picture_tokusyu_text.hpp"
#include "platform/render/scene.hpp"
#include "platform/text/number_format.hpp"

namespace grotto::picture {

namespace {

using platform::Node;
using platform::Scene;
using platform::Vec2;

// The marks are full-width characters that take several bytes each in a std::string, so the
// parsing steps over them by their size() and not by one.
const std::string block_mark = "＃｛";
const std::string close_mark = "｝";
const std::string pic_mark = "pic｛";

std::string after(const std::string& text, std::size_t at, const std::string& mark) {
  return text.substr(at + mark.size());
}

// The number after "key：" in the attribute text, if the key is there.
bool attribute(const std::string& attrs, const std::string& key, float& value) {
  // The full-width colon belongs to the search, so a key without it does not count. If a key is
  // repeated the first one wins, and on a miss `value` is left untouched.
  const std::size_t at = attrs.find(key + "：");
  if (at == std::string::npos) return false;
  value = str::str_flo(after(attrs, at, key + "："));
  return true;
}

// A key that is absent leaves its field as it was, and ch_text_img passes the same `now` for the
// whole text, so a setting holds for later blocks until it is set again. With "font_size：30" in
// one block and "pic_pivot：2" in the next, the second block has both.
void read_attributes(const std::string& attrs, text_print_img_data& now) {
  float v = 0;
  // The fraction is cut off before the lower bound applies: 0.5 becomes 0 and then 1.
  if (attribute(attrs, "font_size", v)) now.font_size = std::max(1, static_cast<int>(v));
  if (attribute(attrs, "zahyou_x", v)) now.zahyou_syusei_x = v;
  if (attribute(attrs, "zahyou_y", v)) now.zahyou_syusei_y = v;
  if (attribute(attrs, "gazou_size_x", v)) now.gazou_size_x = v;
  if (attribute(attrs, "gazou_size_y", v)) now.gazou_size_y = v;
  if (attribute(attrs, "pic_pivot", v)) now.gazou_down_pivot = static_cast<int>(v);
  if (attribute(attrs, "pic_size_flag", v))
    now.gazou_size_font_size_check_flag = static_cast<int>(v);
}

// A picture path of the markup: under picture_path without a folder, without its extension.
std::string item_path(std::string path) {
  if (path.find('/') == std::string::npos) path = picture_path + path;
  const std::size_t slash = path.rfind('/');
  const std::size_t dot = path.rfind('.');
  // A dot counts as the start of an extension only after the last slash: "img/face.png" becomes
  // "img/face", while "img.v2/face" stays whole.
  if (dot != std::string::npos && (slash == std::string::npos || dot > slash)) path.resize(dot);
  return path;
}

// The items of one block's body: texts and "pic｛path｝" pictures, left to right.
void read_items(std::string body, const text_print_img_data& now,
                std::vector<text_print_img_data>& items) {
  // Each item takes its own copy of the attributes in force, so a later block that changes `now`
  // does not reach items already listed.
  auto add = [&](std::string mozi, int pic_flag) {
    text_print_img_data item = now;
    item.mozi = std::move(mozi);
    item.pic_flag = pic_flag;
    items.push_back(std::move(item));
  };
  while (!body.empty()) {
    const std::size_t at = body.find(pic_mark);
    if (at == std::string::npos) {
      add(body, 0);
      return;
    }
    // "abpic｛x｝cd" gives the text "ab", the picture x and the text "cd". With the mark at position
    // 0 there is no text before it, and no empty item is made.
    if (at > 0) add(body.substr(0, at), 0);
    const std::string rest = after(body, at, pic_mark);
    const std::size_t close = rest.find(close_mark);
    // Without a closing mark the whole rest is taken as the path, and the emptied body ends the
    // loop.
    add(item_path(close == std::string::npos ? rest : rest.substr(0, close)), 1);
    body = close == std::string::npos ? "" : after(rest, close, close_mark);
  }
}

// One item under the text object: its node (pivot at the lower left) and its size.
Node make_item(Scene& sc, Node parent, const text_print_img_data& item, Vec2& size) {
  Node node = picture_templates::make(item.pic_flag == 1 ? "Supte_pic_mozi" : pre_text_name_child);
  sc.set_parent(node, parent);
  // With the pivot at the lower left, a node's position is its lower-left corner, which is what
  // the placement in ch_text_img calculates with.
  sc.set_pivot(node, {0, 0});
  if (item.pic_flag == 1) {
    d::b("登録pic::" + item.mozi);
    auto* image = sc.get<platform::UiImage>(node);
    if (image) image->sprite = load_sprite(item.mozi);
    const Vec2 native = image ? image->sprite.size() : Vec2{};
    // With the flag at 1 the picture is scaled to the height of the font and keeps its
    // proportions: 200 x 100 at font size 20 becomes 40 x 20. Otherwise the sizes are percentages,
    // so gazou_size_x 50 makes the same picture 100 wide. The test on native.y keeps a picture
    // without height out of the division.
    if (item.gazou_size_font_size_check_flag == 1 && native.y > 0)
      size = {native.x * static_cast<float>(item.font_size) / native.y,
              static_cast<float>(item.font_size)};
    else
      size = {native.x * item.gazou_size_x / 100, native.y * item.gazou_size_y / 100};
  } else {
    d::b("登録mozi::" + item.mozi);
    auto* t = sc.get<platform::UiText>(node);
    if (t) {
      t->text = item.mozi;
      t->font_size = item.font_size;
    }
    // The height is asked for at a width of a million, so that the width limit adds no lines.
    size = t ? Vec2{t->preferred_width(), t->preferred_height(1e6f)} : Vec2{};
  }
  sc.set_rect_size(node, size);
  return node;
}

}  // namespace

void ch_text_img(const std::string& pic_name_main, const std::string& text, int layer_no) {
  // The picture is made afresh here, so that the build always has its text picture.
  pic::del(pic_name_main);
  text_print(pic_name_main, "", layer_no);
  pic_cach* e = pic_cach_list.find(pic_name_main);
  if (!e || !e->data) return;
  Scene& sc = platform::scene();
  const Node content = e->pic_obj_childe;
  if (auto* t = sc.get<platform::UiText>(content)) t->text.clear();
  // The child list is copied first, because destroying a node changes the list that would be
  // walked.
  const std::vector<Node> old = sc.children(content);
  for (Node n : old) sc.destroy(n);
  pic_cach copy = *e;
  copy.obj_type_tokusyu_text = 1;
  // Read before the copy is moved back into the entry; it is applied again as the last step, when
  // the size and the item positions are set.
  const int pivot_type = copy.pivot_type;
  *e = std::move(copy);

  d::b("main!::" + text);
  std::vector<text_print_img_data> items;
  text_print_img_data now;
  std::size_t start = 0;
  // Block 0 is the text before the first mark and has no attributes. In "a＃｛font_size：30｝b" block
  // 0 is "a", and block 1 starts as "font_size：30｝b", which splits into its attributes and the
  // body "b".
  for (int block = 0;; ++block) {
    const std::size_t next = text.find(block_mark, start);
    std::string body =
        text.substr(start, next == std::string::npos ? std::string::npos : next - start);
    d::b("one!::" + body);
    if (block > 0) {
      // If the closing mark is absent, the whole block is read as attributes and yields no items.
      const std::size_t close = body.find(close_mark);
      read_attributes(body.substr(0, close), now);
      body = close == std::string::npos ? "" : after(body, close, close_mark);
    }
    read_items(body, now, items);
    if (next == std::string::npos) break;
    start = next + block_mark.size();
  }

  d::b("tesutooo-------------");
  // Positions are kept here until the loop is done, because the final ones depend on the bounds of
  // the whole row.
  struct placed {
    Node node;
    Vec2 at;
  };
  std::vector<placed> nodes;
  float x = 0, left = 0, right = 0, bottom = 0, top = 0;
  for (std::size_t i = 0; i < items.size(); ++i) {
    const text_print_img_data& item = items[i];
    Vec2 size;
    Node node = make_item(sc, content, item, size);
    float y = 0;
    // Places a picture against a line as high as the font size: 1 centres it, 2 aligns the tops,
    // other values leave it on the base line. At font size 20 a picture 10 high gets y 5 or 10;
    // one 30 high gets -5 or -10 and so reaches below the line.
    if (item.pic_flag == 1 && item.gazou_down_pivot == 1)
      y = (static_cast<float>(item.font_size) - size.y) / 2;
    else if (item.pic_flag == 1 && item.gazou_down_pivot == 2)
      y = static_cast<float>(item.font_size) - size.y;
    const Vec2 at{x + item.zahyou_syusei_x, y + item.zahyou_syusei_y};
    d::b("もじれ" + platform::number_text(static_cast<int>(i)) + "通" +
         platform::number_text(item.pic_flag) + ":::" + item.mozi);
    // The first item sets the bounds instead of being compared with the zeros, which would draw
    // the origin into the box. A single item at x 10 with width 30 gives left 10 and right 40.
    if (nodes.empty()) {
      left = at.x;
      right = at.x + size.x;
      bottom = at.y;
      top = at.y + size.y;
    } else {
      left = std::min(left, at.x);
      right = std::max(right, at.x + size.x);
      bottom = std::min(bottom, at.y);
      top = std::max(top, at.y + size.y);
    }
    nodes.push_back({node, at});
    // The advance leaves out zahyou_syusei_x, so a correction shifts its own item without pushing
    // the following ones along.
    x += size.x;
  }
  d::b("おわりいい------------");
  d::b("ue" + platform::number_text(top) + ",sita" + platform::number_text(bottom));

  // The text object covers the items; the picture stands at their lower-left corner.
  const Vec2 extent{right - left, top - bottom};
  sc.set_rect_size(content, extent);
  pic::idou(pic_name_main, left, bottom, 0, 0, 0);
  // Children are placed relative to the parent's pivot point, so the pivot's share of the extent
  // is taken off. With an extent of 100 and pivot.x 0.5, the leftmost item lands at -50.
  const Vec2 pivot = sc.pivot(content);
  for (const placed& p : nodes)
    sc.set_local_position(
        p.node, {p.at.x - left - pivot.x * extent.x, p.at.y - bottom - pivot.y * extent.y, 0});
  pic::pivot(pic_name_main, pivot_type);
}

}  // namespace grotto::picture

namespace grotto::picture_templates {

void add_tokusyu_text_templates(platform::Scene& scene) {
  const std::string& p = c_temp::pre_path;
  scene.add_template(p + "ChText", [](platform::Scene& sc) {
    platform::Node root = sc.create("ChText");
    auto* t = sc.add<platform::UiText>(root);
    // No wrapping and lower-left alignment match make_item, which sizes the node to the unwrapped
    // text and puts its pivot at the lower left.
    t->wrap = false;
    t->alignment = platform::TextAnchor::lower_left;
    return root;
  });
  scene.add_template(p + "Supte_pic_mozi", [](platform::Scene& sc) {
    platform::Node root = sc.create("Supte_pic_mozi");
    sc.add<platform::UiImage>(root);
    return root;
  });
}

}  // namespace grotto::picture_templates
