// The two window primitives every screen draws with: text pictures and frame pictures.

#include "core/d.hpp"
#include "core/str.hpp"
#include "data/c_temp.hpp"
#include "picture/pic.hpp"
#include "picture/picture.hpp"
#include "picture/picture_detail.hpp"
#include "picture/picture_templates.hpp"
#include "platform/text/number_format.hpp"

namespace grotto::picture {

namespace {

using platform::Node;
using platform::Scene;

// The entry of a text or frame picture of the template at `path`: the root carries place, scale
// and rotation, the child `content` the content, colour and size.
pic_cach window_entry(const std::string& pic_name, int layer_no, const std::string& path, Node root,
                      Node content, const char* obj_type, const char* obj_oya_type,
                      const char* obj_print_type) {
  pic_cach e = detail::new_entry(pic_name, layer_no, obj_type, obj_oya_type, obj_print_type);
  // Place, scale and rotation all share the root, so moving or scaling the picture carries the
  // content child along.
  e.group_obj = e.pic_obj = e.pic_obj_rote = root;
  e.pic_obj_zahyou = e.pic_obj_scale = root;
  // Colour changes and size queries go to the content child, which holds the text or the sprite.
  e.pic_obj_childe = e.pic_obj_color_obj = e.obj_getsize = content;
  e.data->obj_c = content;
  e.data->file_name = str::file_name(path);
  e.data->file_path = path;
  return e;
}

// Makes the node only. Until the caller passes an entry to add_entry, the picture list does not
// know this root.
Node instance(const std::string& template_name, const std::string& pic_name, int layer_no) {
  Scene& sc = platform::scene();
  Node root = picture_templates::make(template_name);
  sc.set_name(root, pic_name);
  // Depth comes from the layer number; x and y start at 0.
  sc.set_local_position(root, {0, 0, static_cast<float>(pic::keisan_layer(layer_no))});
  return root;
}

}  // namespace

std::string text_print(const std::string& pic_name, const std::string& text, int layer_no,
                       int pivot, int text_sixe_type) {
  // The old picture of this name goes before the new root is built, whereas waku_print removes it
  // just before registering.
  pic::del(pic_name);
  // Only 1 selects the big template; every other value gets the normal one.
  const std::string& name = text_sixe_type == 1 ? pre_text_name_big : pre_text_name;
  Scene& sc = platform::scene();
  Node root = instance(name, pic_name, layer_no);
  if (auto* canvas = sc.add<platform::Canvas>(root)) canvas->sorting_order = 0;
  Node child = sc.find(root, "Text");
  pic_cach e = window_entry(pic_name, layer_no, c_temp::pre_path + name, root, child, "text_type",
                            "canvas_type", "mozi");
  // Pivot 0 centres the text in both directions, and any other value aligns it to the upper left.
  if (auto* t = sc.get<platform::UiText>(child))
    t->alignment =
        pivot == 0 ? platform::TextAnchor::middle_center : platform::TextAnchor::upper_left;
  // The ID is copied out because the entry is moved away on the next line.
  std::string id = e.ID_name;
  detail::add_entry(std::move(e));
  // The text is set through the API by picture name, so the entry must be registered first.
  pic::text(pic_name, text);
  return id;
}

std::string waku_print(const std::string& pic_name, int layer_no, int type) {
  std::string name = pre_waku_name;
  // Types of 1 or less use the standard frame. Type 2 asks for "text_waku2"; a number without a
  // template is logged and falls back to the standard frame, so a frame is still drawn.
  if (type > 1) {
    name = "text_waku" + platform::number_text(type);
    if (!picture_templates::has(name)) {
      d::b("枠テンプレートなし：" + name + " の代わりに " + pre_waku_name, 1);
      name = pre_waku_name;
    }
  }
  Scene& sc = platform::scene();
  Node root = instance(name, pic_name, layer_no);
  Node child = sc.find(root, "Sprite");
  if (auto* r = sc.get<platform::SpriteRenderer>(child)) r->sorting_order = 0;
  pic_cach e = window_entry(pic_name, layer_no, c_temp::pre_path + name, root, child, "sprite_type",
                            "waku_type", "waku");
  // Type 1 is the standard frame at half size in x and y. The flag records this in the entry, and
  // z scale keeps its value.
  if (type == 1) {
    sc.set_local_scale(root, {0.5f, 0.5f, sc.local_scale(root).z});
    e.tokusyu_waku_bai_hyouzi = 1;
  }
  std::string id = e.ID_name;
  // An earlier picture of this name must leave the list before the new entry takes its place. The
  // new root is not registered yet, so the deletion finds the old entry under this name.
  if (pic_cach_list.contains(pic_name)) pic::del(pic_name);
  detail::add_entry(std::move(e));
  return id;
}

}  // namespace grotto::picture
