// The creators: each instantiates its template, places the root at the depth of its layer, fills
// the entry's engine objects and kinds and registers it under the picture name.

#include "core/file_cont.hpp"
#include "core/g.hpp"
#include "core/str.hpp"
#include "picture/pic.hpp"
#include "picture/pic_extras.hpp"
#include "picture/picture.hpp"
#include "picture/picture_detail.hpp"
#include "picture/picture_templates.hpp"
#include "picture/str_input_InputFieldCustom.hpp"
#include "platform/render/slider.hpp"

namespace grotto::picture {

namespace {

using platform::Node;
using platform::Scene;

// Layers are one unit of z apart and run towards negative z: layer 5 stands at -5.
float depth(int layer_no) {
  return -static_cast<float>(layer_no);
}

// Roles of the canvas creators (image, bar, input box): the root carries position, scale and
// rotation; the content child the colour.
void canvas_roles(pic_cach& e, Node root, Node content) {
  // The entry needs its `data` already, which new_entry provides. obj_getsize is not set here;
  // pic_image sets it itself afterwards.
  e.group_obj = e.pic_obj = e.pic_obj_zahyou = e.pic_obj_scale = e.pic_obj_rote = root;
  e.pic_obj_childe = e.pic_obj_color_obj = content;
  e.data->obj_c = content;
}

Node canvas_root(const std::string& template_name, const std::string& pic_name, int layer_no,
                 int sorting_order) {
  Scene& sc = platform::scene();
  Node root = picture_templates::make(template_name);
  sc.set_name(root, pic_name);
  sc.add<platform::Canvas>(root)->sorting_order = sorting_order;
  sc.set_local_position(root, {0, 0, depth(layer_no)});
  return root;
}

// The input box of "text_nyuryoku" sized `size`, its text's left edge on the box's left edge.
Node input_box(const std::string& pic_name, int layer_no, platform::Vec2 size, Node& text) {
  // The text node goes back through `text` and the box as the result, so that print_nyuryoku can
  // attach its input field to them.
  Scene& sc = platform::scene();
  Node root = canvas_root("text_nyuryoku", pic_name, layer_no, 0);
  Node box = sc.find(root, "obj_c_oya/main_input");
  text = sc.find(box, "Text");
  sc.set_rect_size(box, size);
  picture_templates::fit_text(sc, box, text, 0);
  // The old picture has to go before add_entry: del works by name, and after the registration that
  // name would mean the new picture.
  pic::del(pic_name);
  pic_cach e = detail::new_entry(pic_name, layer_no, "image_type", "canvas_type", "image");
  canvas_roles(e, root, box);
  detail::add_entry(std::move(e));
  return box;
}

}  // namespace

namespace detail {

std::string path_rule(const std::string& pic_path) {
  std::string path = pic_path.find('/') == std::string::npos ? picture_path + pic_path : pic_path;
  return file_cont::path_str_check(path);
}

pic_cach new_entry(const std::string& pic_name, int layer_no, const char* obj_type,
                   const char* obj_oya_type, const char* obj_print_type) {
  pic_cach e(0);
  e.obj_type = obj_type;
  e.obj_oya_type = obj_oya_type;
  e.obj_print_type = obj_print_type;
  e.pic_name = pic_name;
  // The time ID is added so that the ID differs from the plain picture name, which a later picture
  // may take over.
  e.ID_name = pic_name + g::get_NOW_time_ID();
  // The data is held by a shared pointer, so copying an entry, as several functions here do, gives
  // a second entry that points to the same pic_data. Fields of the entry itself are separate in
  // each copy.
  e.data = std::make_shared<pic_data>();
  e.data->layer_no = layer_no;
  e.data->bairitu_x = e.data->bairitu_y = 100;
  return e;
}

void add_entry(pic_cach entry) {
  // The name is copied out because the entry is moved from in the same call that needs the key.
  std::string name = entry.pic_name;
  pic_cach_list.erase(name);
  pic_cach_list.insert_or_assign(name, std::move(entry));
}

}  // namespace detail

std::string print(const std::string& pic_name, const std::string& pic_path, int layer_no) {
  std::string path = detail::path_rule(pic_path);
  // Loading comes before the deletion in the overload below, so the old picture is still in place
  // while the new one is read. The normalised path is what ends up in file_path.
  platform::Sprite sprite = load_sprite(path);
  return print(pic_name, sprite, layer_no, path);
}

std::string print(const std::string& pic_name, const platform::Sprite& sprite, int layer_no,
                  const std::string& pic_path) {
  pic::del(pic_name);
  Scene& sc = platform::scene();
  Node root = picture_templates::make(pre_pic_name);
  sc.set_name(root, pic_name);
  Node child = sc.find(root, "Sprite");
  if (auto* r = sc.add<platform::SpriteRenderer>(child)) {
    r->sorting_order = 0;
    r->sprite = sprite;
  }
  sc.set_local_position(root, {0, 0, depth(layer_no)});
  pic_cach e = detail::new_entry(pic_name, layer_no, "sprite_type", "sprite_type", "sprite");
  e.group_obj = e.pic_obj = e.pic_obj_zahyou = e.pic_obj_scale = e.pic_obj_rote = root;
  e.pic_obj_childe = e.pic_obj_color_obj = e.obj_getsize = child;
  e.data->obj_c = child;
  // pattern() cuts its cells from this texture and returns at once for an entry without one.
  e.pic_texture = sprite.texture;
  e.data->file_name = str::file_name(pic_path);
  e.data->file_path = pic_path;
  // Copied before the entry is moved into the table, since `e` can no longer be relied on
  // afterwards.
  std::string id = e.ID_name;
  detail::add_entry(std::move(e));
  return id;
}

// Swaps the sprite on the existing renderer, so the nodes, position and layer stay. An unknown or
// empty name does nothing, and so does a picture whose content node has no SpriteRenderer.
void chnge_pic(const std::string& pic_name, const std::string& pic_path) {
  const pic_cach* e = pic_name.empty() ? nullptr : pic_cach_list.find(pic_name);
  if (!e) return;
  platform::Sprite sprite = load_sprite(detail::path_rule(pic_path));
  if (auto* r = platform::scene().get<platform::SpriteRenderer>(e->pic_obj_childe))
    r->sprite = sprite;
}

std::string pic_image(const std::string& pic_name, const std::string& pic_path, int layer_no) {
  Scene& sc = platform::scene();
  Node root = canvas_root(pre_pic_image, pic_name, layer_no, 0);
  Node image = sc.find(root, "Image");
  // The path is used as given: unlike print, no picture_path is put before a bare name. The sprite
  // has to be set before set_native_size, which takes the size from it.
  if (auto* im = sc.add<platform::UiImage>(image)) im->sprite = load_sprite(pic_path);
  sc.set_native_size(image);
  pic::del(pic_name);
  pic_cach e = detail::new_entry(pic_name, layer_no, "image_type", "canvas_type", "image");
  canvas_roles(e, root, image);
  e.obj_getsize = image;
  e.data->file_name = str::file_name(pic_path);
  e.data->file_path = pic_path;
  std::string id = e.ID_name;
  detail::add_entry(std::move(e));
  return id;
}

void pic_cursor(const std::string& pic_name, int cursor_type, int layer_no) {
  // Values other than 1 and 2 fall through to the click square.
  const char* file = cursor_type == 1 ? "betanuri" : cursor_type == 2 ? "yazirusi" : "click_square";
  print(pic_name, picture_path + file, layer_no);
}

void sprite_print(const std::string& pic_name, const std::string& pic_path, int layer_no) {
  Scene& sc = platform::scene();
  // This template has no child for the image: the root carries the renderer itself and therefore
  // fills the content and size roles too.
  Node root = picture_templates::make(pre_sprite_name);
  sc.set_name(root, pic_name);
  if (auto* r = sc.add<platform::SpriteRenderer>(root)) {
    // Loaded afresh every time; a missing file shows the blank like every other creator.
    r->sprite = detail::load_or_blank(file_cont::path_str_check(pic_path), false);
    r->sorting_order = 0;
  }
  sc.set_local_position(root, {0, 0, depth(layer_no)});
  pic::del(pic_name);
  pic_cach e = detail::new_entry(pic_name, layer_no, "image_type", "midle_sprite_type", "sprite");
  e.group_obj = e.pic_obj = e.pic_obj_childe = e.pic_obj_zahyou = e.pic_obj_scale = root;
  e.pic_obj_color_obj = e.obj_getsize = root;
  e.data->file_name = str::file_name(pic_path);
  e.data->file_path = pic_path;
  detail::add_entry(std::move(e));
}

// Registers two nodes the caller already has instead of instantiating a template. An earlier entry
// of the same name is replaced without pic::del, so this call does not remove that entry's nodes.
pic_cach chara_chah_sets(const std::string& pic_name, Node oya, Node ko,
                         const std::string& parts_pic_path, int /*image_type*/) {
  Scene& sc = platform::scene();
  if (auto* r = sc.get<platform::SpriteRenderer>(ko)) {
    r->sorting_order = 0;
    // An empty path blanks the part; with another path the renderer keeps the sprite it has, as
    // nothing is loaded here.
    if (file_cont::path_str_check(parts_pic_path).empty()) r->sprite = {};
  }
  pic_cach e = detail::new_entry(pic_name, 0, "sprite_type", "sprite_type", "cha_mi");
  e.pic_obj = e.pic_obj_zahyou = e.pic_obj_scale = e.pic_obj_rote = oya;
  e.pic_obj_childe = e.pic_obj_color_obj = e.obj_getsize = ko;
  e.data->obj_c = ko;
  e.data->layer_no = static_cast<int>(sc.local_position(oya).z);
  // The table gets a copy and the caller gets another; both point to the same pic_data, but
  // changes to other fields of the returned entry do not reach the table.
  pic_cach_list.insert_or_assign(pic_name, e);
  return e;
}

std::string chara_parts_change(const std::string& oya_pic_name, const std::string& parts_pic_path,
                               int parts_no, int /*image_type*/) {
  std::string key = std::to_string(parts_no);
  // Part 3 of "hero" is named "3&&hero", so a parent has one picture per part number and a new one
  // takes the place of the old.
  std::string name = key + "&&" + oya_pic_name;
  if (const pic_cach* oya = oya_pic_name.empty() ? nullptr : pic_cach_list.find(oya_pic_name)) {
    if (const std::string* old = oya->ko_pic.find(key)) {
      // The name is copied because `old` points into the parent's entry, which the deletion may
      // change.
      std::string old_name = *old;
      pic::del(old_name);
    }
    // Looked up again, since a pointer from before pic::del may no longer be valid.
    if (pic_cach* again = pic_cach_list.find(oya_pic_name)) {
      pic_cach copy = *again;
      copy.ko_pic.insert_or_assign(key, name);
      *again = std::move(copy);
    }
  }
  // The part number doubles as the layer, so part 3 is created at z -3.
  print(name, parts_pic_path, parts_no);
  pic::oya_set(oya_pic_name, name, 0);
  const pic_cach* oya = oya_pic_name.empty() ? nullptr : pic_cach_list.find(oya_pic_name);
  const pic_cach* part = pic_cach_list.find(name);
  // Both entries are fetched anew after print and oya_set have worked on the table. Without a
  // parent the part is still created and its name returned, but it is not moved under another
  // node.
  if (oya && part) platform::scene().set_parent(part->group_obj, oya->pic_obj);
  return name;
}

void print_bar(const std::string& pic_name, int layer_no, platform::Vec2 size_data) {
  Scene& sc = platform::scene();
  Node root = canvas_root("bar", pic_name, layer_no, 0);
  Node slider = sc.find(root, "Slider");
  sc.set_rect_size(slider, size_data);
  // The slider is laid out after its rectangle has been resized, so that its parts follow the new
  // size.
  platform::layout_slider(slider);
  pic::del(pic_name);
  pic_cach e = detail::new_entry(pic_name, layer_no, "image_type", "canvas_type", "image");
  canvas_roles(e, root, slider);
  detail::add_entry(std::move(e));
}

void print_bar_color(const std::string& pic_name, int layer_no) {
  Scene& sc = platform::scene();
  // Sorting order 100, where the other canvas creators in this file pass 0.
  Node root = canvas_root("bar_color", pic_name, layer_no, 100);
  Node slider = sc.find(root, "Slider_R");
  pic::del(pic_name);
  pic_cach e = detail::new_entry(pic_name, layer_no, "image_type", "canvas_type", "image");
  canvas_roles(e, root, slider);
  detail::add_entry(std::move(e));
}

void print_nyuryoku(const std::string& pic_name, int layer_no, int /*mozi_su*/, platform::Vec2 size,
                    int kaigyo_OK) {
  Node text;
  Node box = input_box(pic_name, layer_no, size, text);
  // `text` was filled in by input_box. Unless kaigyo_OK is above 0, the field keeps the line type
  // it was created with.
  if (auto* field = str_input::InputFieldCustom::add(box)) {
    field->text_component = text;
    if (kaigyo_OK > 0) field->line_type = platform::LineType::multi_line_newline;
  }
}

void print_nyuryoku_old(const std::string& pic_name, int layer_no, int mozi_su) {
  Node text;
  // The width follows from the character count by whole-number division: 10 and 11 both give (5 +
  // 2) * 20.5 = 143.5.
  input_box(pic_name, layer_no, {static_cast<float>(mozi_su / 2 + 2) * 20.5f, 35}, text);
}

std::string zoom_canvas(const std::string& pic_name) {
  pic::del(pic_name);
  Scene& sc = platform::scene();
  Node root = picture_templates::make(pre_zoom);
  sc.set_name(root, pic_name);
  sc.set_local_position(root, {400, 300, 0});
  // Position belongs to this inner node, scale and rotation to the root above it, so a shift of
  // the contents is itself scaled and turned with the root.
  Node zahyou = sc.find(root, "zoom_hosei/zoom_zahyou");
  pic_cach e = detail::new_entry(pic_name, 0, "sprite_type", "sprite_type", "cha_mi");
  e.group_obj = sc.find(zahyou, "zoom_zahyou_hosei");
  e.pic_obj = e.pic_obj_scale = e.pic_obj_color_obj = e.pic_obj_rote = e.obj_getsize = root;
  e.pic_obj_childe = e.pic_obj_zahyou = zahyou;
  e.data->obj_c = root;
  // The pivot is stored both in the entry and in its data; the two are kept equal.
  e.pivot_type = 7;
  e.data->pivot = 7;
  std::string id = e.ID_name;
  detail::add_entry(std::move(e));
  // Called after add_entry because it receives just the name and has to find the entry by it.
  pic::zoom::start_zahyo(pic_name, 0);
  return id;
}

}  // namespace grotto::picture
