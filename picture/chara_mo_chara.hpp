#pragma once

// Composite characters: the drawing side of chara_mo (the readers and the body tables are
// data/chara_mo/chara_mo.hpp). A character is a container picture C built from the template
// "chara_set_mi" with a tree of part nodes from "chara_set_mi_ko"; the part pictures of its body
// hang on the part nodes. Its whole state is its record picture::chara_cach in
// picture::pic_Zchara_cach_list under C.
//
// Names for a container C: the part node of part P is the picture C + "_" + P; an image of part
// P is C + "_画像_" + P, followed by "_" + n for part number n > 0. A standing image and a
// temporary image of one part key share that name, so a temporary image replaces the standing
// one and removing it places the standing one again.
//
// Every "main" node is counter-offset by its part's pivot (unless the part is marked "B"), so all
// part images share the coordinates of the body image, and turning or moving a part node turns or
// moves the part with everything below it about the part's pivot.
//
// Nothing throws: bad names and missing data write a debug line and leave the character as it
// was, or skip the offending item.

#include <memory>
#include <string>
#include <vector>

#include "data/chara_mo/chara_mo.hpp"
#include "data/cls_temp.hpp"
#include "data/pic_set.hpp"
#include "picture/chara_cach.hpp"
#include "platform/render/scene.hpp"

namespace grotto::chara_mo {

//---------------------------------------------------------------------------------------------
// [SECTION] Characters and bodies
//---------------------------------------------------------------------------------------------

// A character named oya_pic_name on layer_no with the body sotai_DB_meigi in mode "通常". An empty
// GENTEI_parts_list places every part, else only the listed ones. A body missing from the table
// or without "通常" writes the line of sotai_mode_chang and leaves the container with its "基本"
// node only.
std::shared_ptr<picture::chara_cach> chara_print(const std::string& oya_pic_name, int layer_no,
                                                 const std::string& sotai_DB_meigi,
                                                 const std::vector<std::string>& GENTEI_parts_list);
// A copy of the character moto_pic_name under new_pic_name, linked to it: imports, removals of
// temporary pictures and body-mode changes of the source are repeated on the copy.
void copy_chara_make(const std::string& new_pic_name, const std::string& moto_pic_name,
                     int layer_no, const std::vector<std::string>& GENTEI_parts_list);
// Builds the part tree of the parent-child set (once per set): "基本" on the container's
// "rol_obj", every other part from "chara_set_mi_ko" under its parent's "main" node.
void oya_ko_parts_settei(const std::string& oya_pic_name, const std::string& oya_ko_DB_meigi);
// Puts each part's layer node at the depth of its layer in the layer set.
void parts_layer_settei(const std::string& oya_pic_name, const std::string& layer_DB_meigi);
// Registers `object` as the part node picture of part parts_name; returns its name.
std::string parts_pic_tourou(const std::string& oya_pic_name, const std::string& parts_name,
                             picture::chara_cach& chara, platform::Node object);
// Body mode: the coordinates of the mode's set (size, body offset, part pivots), then its
// pictures; repeated on the linked characters.
void sotai_mode_chang(const std::string& oya_pic_name, const std::string& sotai_mode);
// Places the pictures, named sets and animation entries of the body in the current mode.
void sotai_chang(const std::string& oya_pic_name, const std::string& sotai_DB_meigi);
// The part node picture of a part, or "" (with a debug line).
std::string get_parts_pic_name(const std::string& oya_pic_name, const std::string& parts_name,
                               int ugoki_type = 0);

//---------------------------------------------------------------------------------------------
// [SECTION] Part pictures
//---------------------------------------------------------------------------------------------

// Places part pictures one after another (itizi_type 0 standing, else temporary). A set
// reference imports that set once per import (dic_torikomizumi lists the sets imported so far;
// nullptr starts a new list). A part without a node, or one outside the limited parts, ends the
// list there.
void chara_parts_set_one(const std::string& oya_pic_name,
                         const std::vector<cls_temp::chara_parts_data>& parts_list, int itizi_type,
                         std::shared_ptr<std::vector<std::string>> dic_torikomizumi);
// Imports part pictures: items separated by "＆" or line breaks, each a part-picture entry (with
// "＠") or the name of a named picture set of the character; repeated on the linked characters.
void gazou_torikomi(const std::string& oya_pic_name, const std::string& torikomi_str,
                    int itizi_type, std::shared_ptr<std::vector<std::string>> dic_torikomizumi);
// A character sheet from a text file under the local data folder, placed as the body
// "モーションテスト用DB"; returns the prepared text.
std::string gazou_torikomi_FILE(const std::string& oya_pic_name, const std::string& file_path);
// Imports the parts section of a sheet text and registers its animation sets (temporary tables).
void gazou_torikomi_TEST(const std::string& oya_pic_name, const std::string& file_data,
                         int itizi_type);

// Temporary layers: items «key＠layer» separated by "＆".
void layer_henkou(const std::string& oya_pic_name, const std::string& layer_str,
                  int itizi_type = 1);
// Resets the temporary layers of a part key (parts_name "" every key; parts_no 0 the part and
// its numbered keys).
void layer_henkou_del(const std::string& oya_pic_name, const std::string& parts_name, int parts_no);
// Removes temporary pictures (parts_name "" every key; parts_no 0 the part and its numbered
// keys) and places the standing pictures of those keys again, starting their command "基本".
void tuika_parts_del(const std::string& oya_pic_name, const std::string& parts_name, int parts_no);
// Applies the colour of the request to every image of colour group color_no, and keeps it for
// images placed later in that group.
void color_change(const std::string& oya_pic_name, int color_no, const pic::set& request);
// Sorts the standing images by the depth of their part and layer, each a mask of the images
// behind it.
void mask_change(const std::string& oya_pic_name);

//---------------------------------------------------------------------------------------------
// [SECTION] Part patterns
//---------------------------------------------------------------------------------------------

// Starts the command of the part key's animation entry on its image (the temporary table first).
// A running endless command of the same table is not restarted; in skip mode a pattern of a fixed
// number of passes ends at once.
void anime_meirei_zikkou(const std::string& oya_pic_name, const std::string& parts_key,
                         const std::string& meirei,
                         const std::shared_ptr<cls_temp::motion_syori_data>& syori_data);
// Stops the part key's pattern; unless teisi_only_flag is 1, the image shows its rest cell.
void parts_anime_defalt(const std::string& oya_pic_name, const std::string& parts_key,
                        int teisi_only_flag);
void parts_anime_defalt(const std::string& oya_pic_name, const std::string& parts_name,
                        int parts_no, int teisi_only_flag);
// parts_anime_defalt on every animation entry of the character.
void anime_ikkatu_defalt(const std::string& oya_pic_name, int teisi_only_flag);

}  // namespace grotto::chara_mo
