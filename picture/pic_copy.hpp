#pragma once

// Pictures turned into images: a group flattened into one sprite picture (pic::copy), screen
// photos and snapshot PNG files, rendered through an off-screen camera onto the capture layer 9
// and read back within the call; and the icon group of an icon record.
//
// The sources are moved onto the capture layer for the one render and always get their own
// layers back, also when the capture fails; a failure writes "コピーエラー" + its text to the
// debug log. A copy's texture belongs to its sprite picture and is freed with it.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/cls_temp.hpp"
#include "picture/chara_cach.hpp"
#include "platform/render/math.hpp"
#include "platform/render/texture.hpp"

namespace grotto::pic {

//---------------------------------------------------------------------------------------------
// [SECTION] Copies
//---------------------------------------------------------------------------------------------

// A sprite picture pic_name on layer_no showing the sources flattened, square on the larger side
// of their box, centred on tyuou_zahyou (the one-picture form: its centre; the list form: the
// centre of the box). pic_size is not used.
void copy(const std::string& moto_pic_name, const std::string& pic_name, int layer_no);
void copy(const std::vector<std::string>& moto_pic_name_list, const std::string& pic_name,
          int layer_no);
void copy(const std::vector<std::string>& moto_pic_name_list, const std::string& pic_name,
          int layer_no, platform::Vec2 tyuou_zahyou, platform::Vec2 pic_size);

// The listed pictures as they stand on the logical screen, through the copy camera
// (g::came_copy_name), scaled by waru_ppar percent into a PNG at full_Path (".png" added unless
// present, folder made).
void copy_screen_photo(const std::vector<std::string>& moto_pic_name_list,
                       const std::string& full_Path, float waru_ppar);
// The PNG of a ready texture at full_Path (same path rules); file errors reach the caller.
void copy_screen_photo_gamen_screen(platform::Texture& tex, const std::string& full_Path);

// Snapshot tools for developer checks: PNG files under "./キャラ画像写真フォルダ/" of the data
// folder.
void copy_pic_hozon(const std::vector<std::string>& moto_pic_name_list);
void copy_pic_hozon_chara(const std::shared_ptr<picture::chara_cach>& oya_cach,
                          const std::string& file_name, float sitei_pic_size);
void copy_pic_hozon_chara2(const std::shared_ptr<picture::chara_cach>& oya_cach,
                           const std::shared_ptr<picture::chara_cach>& oya_cach2,
                           const std::string& file_name, float sitei_pic_size);

//---------------------------------------------------------------------------------------------
// [SECTION] Icon groups
//---------------------------------------------------------------------------------------------

struct print_icon_set {
  std::string pic_name_haikei;                  // out: the background picture
  std::vector<std::string> pic_name_list;       // out: every picture made
  std::optional<cls_temp::icon_pic> icon_path;  // none: nothing is made
  std::string pic_name_kihon;
  int layer_no_kihon = 0;
  int layer_no_haikei = 1;
  int layer_no_icon = 2;
  std::string pic_name_kihon_haikei = "_背景";
  std::string pic_name_kihon_icon = "_アイコン";
  platform::Vec2 icon_size{32, 32};
  platform::Vec2 haikei_size{34, 34};
  platform::Vec2 zentai_size{100, 100};  // overall scale in percent
};

// The background (when its path is set) and one sprite per icon path, each fitted into its box
// and scaled by zentai_size, at the origin.
void icon_print(print_icon_set& i_set);

}  // namespace grotto::pic
