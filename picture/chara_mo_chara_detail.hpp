#pragma once

// Pieces shared by the files of the composite characters (not part of the chara_mo interface).

#include <memory>
#include <string>
#include <vector>

#include "picture/chara_cach.hpp"

namespace grotto::chara_mo::chara_detail {

// The record of the character C, held for the caller (nullptr when C is no character).
std::shared_ptr<picture::chara_cach> find(const std::string& oya_pic_name);

// The line "えらー！ 存在しないキャラの親名" + C + tail (error flag 1).
void no_chara_line(const std::string& oya_pic_name, const std::string& tail);

// C + "_画像_" + part key of (part, number) for a number above 0, else C + "_画像_" + part.
std::string image_name(const std::string& oya_pic_name, const std::string& parts_name,
                       int parts_no);

// Whether key is the part itself or one of its numbered keys (part + "_" + digits).
bool key_of_part(const std::string& key, const std::string& parts_name);

// The linked characters, copied so that a change of the list while they are visited is harmless.
std::vector<std::string> linked(const picture::chara_cach& chara);

}  // namespace grotto::chara_mo::chara_detail
