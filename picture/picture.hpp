#pragma once

// The layer table: every picture on screen is a named entry of picture::pic_cach_list. The
// statics, the identity and colour helpers, and the creators that turn a file or an engine object
// into a registered picture (loading and caching sprites, instantiating the templates, placing
// the root at the depth of its layer).
//
// Engine objects are node handles of the process scene (platform::scene()); a layout transform is
// the node itself. Layer L puts the root at local z = -L, so larger layers draw in front.
//
// Layer: picture/ (grotto_picture), the home of picture. Its other pieces: the records
// picture/pic_cach.hpp, pic_data.hpp, pic_syori.hpp, chara_cach.hpp; the machinery under the API
// picture/picture_syori.hpp; the templates picture/picture_templates.hpp; special text
// picture/picture_tokusyu_text.hpp and picture/tokusyu_text_data.hpp.
//
// Index of this file: Statics; ID lookups; Loading; Creators; Pattern cells and outlines; Names,
//   positions, colours.

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/asseting.hpp"
#include "picture/chara_cach.hpp"
#include "picture/pic_cach.hpp"
#include "picture/pic_data.hpp"
#include "picture/pic_syori.hpp"
#include "platform/render/math.hpp"
#include "platform/render/scene.hpp"
#include "platform/render/texture.hpp"
#include "platform/runtime/ordered_map.hpp"

namespace grotto::picture {

//---------------------------------------------------------------------------------------------
// [SECTION] Statics
//---------------------------------------------------------------------------------------------

// Sprites made from loaded textures, by path as normalised by file_cont::path_str_check.
// Entries whose texture nothing else holds (no picture shows it) are kept only up to
// sprite_cache_unused_bytes, the least recently loaded released first (release_unused_sprites).
inline std::unordered_map<std::string, platform::Sprite> sprite_dic;
// Texture bytes (4 a pixel) the cache keeps of pictures nothing shows, for a quick reload.
inline std::size_t sprite_cache_unused_bytes = std::size_t{8} << 20;
// Folder of ordinary pictures: a path without "/" given to print or chnge_pic is taken in it.
inline std::string picture_path = "asset/pic/picture/";
// Template names (registered in the scene under c_temp::pre_path + name).
inline std::string pre_text_name = "Canvas_text";
inline std::string pre_text_name_big = "Canvas_text_big";
inline std::string pre_text_name_child = "ChText";
inline std::string pre_pic_name = "MainSpra_pic";
inline std::string pre_pic_name_outlin = "outlin_spri_add";
inline std::string pre_pic_image = "Canvas_image";
inline std::string pre_zoom = "zoom_canvas";
inline std::string pre_sprite_name = "Supte_pic";
inline std::string pre_waku_name = "text_waku";
inline std::string pre_waku_name2 = "text_waku2";
inline const std::string oya_group_pre_pic_name = "oya_you";
inline const std::string oya_group_pre_pic_name_sorting_group = "oya_you_layer";
// Shown in place of a missing file.
inline std::string blnck_pic_path = "asset/pic/picture/blanck";

// The layer table, in registration order (a re-created name goes to the end).
inline platform::OrderedMap<std::string, pic_cach, std::unordered_map<std::string, std::size_t>>
    pic_cach_list;
// Composite characters, by the picture name of their container.
inline platform::OrderedMap<std::string, std::shared_ptr<chara_cach>> pic_Zchara_cach_list;

// Test seam: replaces asseting::load for the texture loads of the creators when set (tests count
// loads). Set only in tests/.
inline std::function<std::optional<asseting::asset>(const std::string&)> asset_load_for_tests;

//---------------------------------------------------------------------------------------------
// [SECTION] ID lookups
//---------------------------------------------------------------------------------------------

// The entry's ID name; "" for an absent name.
std::string iD_name_get(const std::string& pic_name);
// The same, for names the caller registered itself ("" for an absent name all the same).
std::string iD_name_get_sokkou(const std::string& pic_name);

//---------------------------------------------------------------------------------------------
// [SECTION] Loading
//---------------------------------------------------------------------------------------------

// A sprite of the picture at image_path (never invalid): cached by the normalised path; a
// missing or unreadable file logs two debug lines and gives the blank picture, not cached.
platform::Sprite load_sprite(const std::string& image_path);
// Releases cached sprites that nothing but the cache holds, least recently loaded first, until
// those left take at most sprite_cache_unused_bytes; runs before every picture is decoded for
// the cache (the picture just cached is in use, so a second sweep after it would free nothing).
// Returns the texture bytes released; with `released`, the released textures are moved there
// (their last holder) rather than destroyed.
std::size_t release_unused_sprites(std::vector<platform::TextureRef>* released = nullptr);
// True when the assets (the bundles or the built-in resources, or the test seam in its place)
// hold the picture at image_path now, whatever the sprite cache keeps. It reads the file: for
// checks of a few pictures, not for every frame.
bool asset_present(const std::string& image_path);
// load_sprite that caches the blank too and dumps every newly made sprite's PNG bytes to the
// debug log.
platform::Sprite load_sprite_test(const std::string& image_path);
// A readable copy of the texture, read back through a temporary render texture; needs the GL
// context of the renderer (nullptr without one).
platform::TextureRef createReadabeTexture2D(const platform::TextureRef& texture);

//---------------------------------------------------------------------------------------------
// [SECTION] Creators
//---------------------------------------------------------------------------------------------

// A sprite picture ("MainSpra_pic"). A path without "/" is taken in picture_path. Returns the ID.
std::string print(const std::string& pic_name, const std::string& pic_path, int layer_no);
std::string print(const std::string& pic_name, const platform::Sprite& sprite, int layer_no,
                  const std::string& pic_path);
// Shows another file in the sprite of a registered picture (no-op for an absent name).
void chnge_pic(const std::string& pic_name, const std::string& pic_path);
// A user-interface image ("Canvas_image") at the picture's native size; the path is used as given.
std::string pic_image(const std::string& pic_name, const std::string& pic_path, int layer_no);
// A cursor: 1 "betanuri", 2 "yazirusi", else "click_square".
void pic_cursor(const std::string& pic_name, int cursor_type, int layer_no);
// A bare sprite picture ("Supte_pic").
void sprite_print(const std::string& pic_name, const std::string& pic_path, int layer_no);
// Registers two existing objects of a composite character (part container and its sprite).
pic_cach chara_chah_sets(const std::string& pic_name, platform::Node oya, platform::Node ko,
                         const std::string& parts_pic_path, int image_type);
// Prints part parts_no of a character as "parts_no&&oya_pic_name" and hangs it under the parent.
std::string chara_parts_change(const std::string& oya_pic_name, const std::string& parts_pic_path,
                               int parts_no, int image_type);
// A slider picture ("bar"), its slider sized size_data.
void print_bar(const std::string& pic_name, int layer_no, platform::Vec2 size_data);
// The colour slider ("bar_color", canvas sorting order 100).
void print_bar_color(const std::string& pic_name, int layer_no);
// A text-input box with the system's own input field; several lines when kaigyo_OK > 0.
void print_nyuryoku(const std::string& pic_name, int layer_no, int mozi_su, platform::Vec2 size,
                    int kaigyo_OK);
// The old text-input box, ((mozi_su / 2 + 2) * 20.5, 35) in size (integer division).
void print_nyuryoku_old(const std::string& pic_name, int layer_no, int mozi_su);
// The zoom container at its home (400, 300), pivot bottom-centre.
std::string zoom_canvas(const std::string& pic_name);

// A text picture of "Canvas_text" (text_sixe_type 1: "Canvas_text_big") replacing any picture
// of that name, its text centred on its position for pivot 0, else from its upper left. Returns
// the ID name.
std::string text_print(const std::string& pic_name, const std::string& text, int layer_no,
                       int pivot = 0, int text_sixe_type = 0);
// A frame picture of "text_waku" ("text_waku{type}" for a type above 1; a type without its
// template draws the standard frame after a debug line). Type 1 draws at half scale, so sizes
// count double. The old picture of that name goes once the new frame exists. Returns the ID.
std::string waku_print(const std::string& pic_name, int layer_no, int type);

//---------------------------------------------------------------------------------------------
// [SECTION] Pattern cells and outlines
//---------------------------------------------------------------------------------------------

// Shows cell (x_no, y_no) of the sprite sheet of a sprite picture (columns from the left, rows
// from the top); a grid count of 0 or less keeps the stored count.
void pattern(const std::string& pic_name, int x_no, int y_no, int x_bunkatu, int y_bunkatu);
// Adds a user-interface outline effect; nullptr for an absent name. The pointer is valid until
// the next effect is added to the same object.
platform::UiEffect* set_outline(const std::string& pic_name, float R, float G, float B);

//---------------------------------------------------------------------------------------------
// [SECTION] Names, positions, colours
//---------------------------------------------------------------------------------------------

// A free picture name: "" becomes "picture_" + key_list_time; "_" + 0..199 is appended while
// the name is taken.
std::string get_pic_name(std::string pic_name);
// Milliseconds within the current hour of the local time.
double key_list_time();

// Local position of the entry's pic_obj plus (x, y); (x, y) for an absent name.
platform::Vec2 get_pic_zahyou_sabun(const std::string& name, int x, int y);
// 0-255 colour to 0-1 (alpha 1 when not given).
platform::Color set_col_no(float R, float G, float B);
platform::Color set_col_no(float R, float G, float B, float A);
platform::Color set_col_no(platform::Color col);

}  // namespace grotto::picture
