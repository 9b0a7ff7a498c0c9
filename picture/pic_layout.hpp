#pragma once

// The placement side of the picture API: groups under a parent, sprite masks, layers and drawing
// order, pivots, text pictures, outlines and shadows, the frame with its click box, the sprite
// material and the table of body parts. Included by pic.hpp; the conventions there hold (an
// absent picture is skipped without a message).
//
// Groups. A parent made a group parent by oya_set gets a holder object ("親＿" + its root's name,
// local scale z 0.001) that takes its root and the roots of its children side by side. Children
// do not follow their parent through the node tree: a child's shown position adds its parents'
// raw positions whenever it is applied again (pic_get::zahyou), so a moved parent takes its
// children along at their next change.
//
// Drawing order. Layer L is depth -L (keisan_layer); a masked sprite also sorts by L, its mask
// covering the layers below it (set_layer_mask).
//
// Index of this file: Groups and masks; Layers; Pivots; Text pictures; Outlines and shadows;
//   Frames, materials, body parts.

#include <string>
#include <vector>

#include "core/sub.hpp"
#include "data/cls_temp.hpp"
#include "platform/render/scene.hpp"
#include "platform/runtime/ordered_map.hpp"

namespace grotto::pic {

//---------------------------------------------------------------------------------------------
// [SECTION] Groups and masks
//---------------------------------------------------------------------------------------------

// Makes ko_pic_name a member of oya_pic_name's group (both must exist). The first call makes the
// holder from "oya_you", or "oya_you_layer" (a sorting group at depth -(parent's layer)) when
// sorting_group is 1; later calls reuse it. The child is listed once in the parent's ko_pic.
void oya_set(const std::string& oya_pic_name, const std::string& ko_pic_name, int sorting_group);
// oya_set (unless the child is a member already), then the child's sprite becomes a mask of the
// sprites below its layer (shown outside masks itself, alpha cut-off 0.5). sorting_group > 0 also
// gives the parent's object a sorting group.
void oya_set_mask(const std::string& oya_pic_name, const std::string& ko_pic_name,
                  int sorting_group);
// Puts the child's root straight under the parent's root; a missing parent is made as an
// invisible 100 x 100 box at (0, 0) on layer 0. sorting_group 1: the parent's object sorts its
// subtree on its own and the child's sprite sorts by the child's layer.
void oya_set_col(const std::string& oya_pic_name, const std::string& ko_pic_name,
                 int sorting_group);
// The parent's sprite, frame and character children, in ascending order of their base layers
// (equal layers keep their order), become a stack of masks: each hides the ones below it where
// it covers them. SortingGroup_flag > 0 also gives the parent's object a sorting group.
void mask_set(const std::string& oya_pic_name, int SortingGroup_flag);

//---------------------------------------------------------------------------------------------
// [SECTION] Layers
//---------------------------------------------------------------------------------------------

// The base layer (itizi_type 0) or the temporary offset (1); the depth object (a group parent's
// holder, else the position node) goes to depth -(base + temporary), then the mask sorting is
// refreshed.
void set_layer(const std::vector<std::string>& pic_names, int layer_no_set, int itizi_type);
void set_layer(const std::string& pic_name, int layer_no_set, int itizi_type);
// A masked sprite of layer L: the sprite sorts at L, its mask covers the orders in
// (-L - 5000, L - 1] (for L below 2: (L - 5000, L - 1]).
void set_layer_mask(const std::string& pic_name);
// The depth of a layer: -layer_no.
int keisan_layer(int layer_no);

//---------------------------------------------------------------------------------------------
// [SECTION] Pivots
//---------------------------------------------------------------------------------------------

// Sets the pivot (numbers as in pic_get; 20 bottom-centre for sprites and cameras). A mirrored
// picture is placed with left and right swapped (1-2, 3-4) but keeps the requested number. A
// raw-image picture without its raw image is left alone.
void pivot(const std::string& pic_name, int type);
void pivot(const std::vector<std::string>& pic_names, int type);

//---------------------------------------------------------------------------------------------
// [SECTION] Text pictures
//---------------------------------------------------------------------------------------------

// The string of a text picture (colour kind "text_type"); a mixed text-and-picture layout is
// cleared first. The box is fitted to the text.
void text(const std::string& pic_name, const std::string& text);
// Upper left; upper centre for iti 1, upper right for 2.
void text_alignment(const std::string& pic_name, int iti);
// Fits the layout rect of a text object: the preferred width, then the preferred height at it.
void ch_text_box_size(platform::Node text_object);

//---------------------------------------------------------------------------------------------
// [SECTION] Outlines and shadows
//---------------------------------------------------------------------------------------------

// ouline_su shadow effects at (x_zurasi, y_zurasi) on the content child (drawn by UI elements).
void shadow(const std::string& pic_name, int R, int G, int B, int ouline_su, float x_zurasi,
            float y_zurasi);
// UI pictures: ouline_su outline effects at (x_zurasi, y_zurasi). Sprites: four tinted copies
// around the sprite, offset by (0, -1), (1, 0), (-1, 0), (0, 1) x (x_zurasi, y_zurasi), replacing
// an earlier outline; ouline_su is not used for them.
void outline(const std::string& pic_name, int R, int G, int B, int ouline_su, float x_zurasi,
             float y_zurasi);
// Removes a sprite's outline copies.
void outline_del(const std::string& pic_name);

//---------------------------------------------------------------------------------------------
// [SECTION] Frames, materials, body parts
//---------------------------------------------------------------------------------------------

// The frame pic_name_kiso + "_枠" (layer_no - 1; type, pivot, place and size of data) and the
// invisible click box pic_name_kiso + "_クリックリボックス" over it (layer_no + 3). Returns both
// names in that order.
std::vector<std::string> waku(const std::string& pic_name_kiso, int layer_no,
                              const cls_temp::pic_d::waku& data);
// The same, appending both names to pic_name_list_dic[pic_list_name] (made when missing);
// returns the click box's name.
std::string waku(const std::string& pic_name_kiso, int layer_no, const cls_temp::pic_d::waku& data,
                 platform::OrderedMap<std::string, std::vector<std::string>>& pic_name_list_dic,
                 const std::string& pic_list_name);

// Materials of sprite renderers, by the index SpriteRenderer::material records.
inline const std::vector<std::string> material_names = {"Material/defoled",
                                                        "Material/07やさしさゴシック"};
// The sprite material: "Material/07やさしさゴシック" for type 1, else "Material/defoled".
void material_chg(const std::string& pic_name, int type);

// The eleven body parts of a composite character, in order, each with the empty text: the map
// given is emptied and filled; the other form makes a new one.
sub::str_dic& chara_part_set(sub::str_dic& map);
sub::str_dic chara_part_set();

}  // namespace grotto::pic
