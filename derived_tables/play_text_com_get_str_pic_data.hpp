#pragma once

// The part-text grammar of standing pictures, moved down from the scenario engine's play_text_com
// because the table build reads the standing-picture table with it; script/ extends namespace
// play_text_com with the standing-picture operations.

#include <optional>
#include <string>

#include "data/save_adv.hpp"

namespace grotto::play_text_com {

// «[number＠]image＆移動dx_dy＆サイズx_y＆サイズタイプ＿name＆カラーr_g_b＆カラータイプ＿name
// ＆透明度a＆透明度タイプ＿name». A path not starting with "asset/" is completed: "adv_c_pic/…"
// under "asset/pic/", any other under "asset/pic/adv_c_pic/" + main_floder. Nothing for an empty
// image.
std::optional<save_adv::hozon_data::tatie_pic::parts_pic_data> get_str_pic_data(
    const std::string& pic_data_str, const std::string& main_floder);

}  // namespace grotto::play_text_com
