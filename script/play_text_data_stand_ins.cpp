// Stand-ins of the standing-picture and motion commands until they land: each logs the command
// it was given and changes nothing.

#include "core/d.hpp"
#include "script/play_text_data.hpp"

namespace grotto {

void play_text_data::chara_pic_syori(const std::string& title, const std::string& /*data_str_moto*/,
                                     const std::string& data_str,
                                     play_text_com::one_hensu_data& /*one_hensu*/,
                                     const std::string& /*main_txt_str*/) {
  d::b("立ち絵コマンド（未実装）：" + title + "＿" + data_str, 0);
}

void play_text_data::motion_pic_syori(const std::string& title,
                                      const std::string& /*data_str_moto*/,
                                      const std::string& data_str,
                                      play_text_com::one_hensu_data& /*one_hensu*/,
                                      const std::string& /*main_txt_str*/) {
  d::b("モーションコマンド（未実装）：" + title + "＿" + data_str, 0);
}

}  // namespace grotto
