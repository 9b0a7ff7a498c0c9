#pragma once

// One composite character, held by reference in picture::pic_Zchara_cach_list under the picture
// name of its container. The character layer fills and uses it; here are its fields, the
// registration of part pictures and the choice among variant titles.

#include <memory>
#include <string>
#include <vector>

#include "data/cls_temp.hpp"
#include "platform/render/math.hpp"
#include "platform/render/scene.hpp"
#include "platform/runtime/ordered_map.hpp"

namespace grotto::sub {
struct ran_seed;
}

namespace grotto::picture {

struct chara_cach {
  template <class V>
  using dic = platform::OrderedMap<std::string, V>;

  std::string pic_name_oya;   // the container's picture name
  platform::Vec2 chara_size;  // unscaled size, the container's size for the queries
  std::vector<std::string> rendou_pic_name_list;
  std::string sotai_oyako_DB_meigi;
  std::string sotai_layer_DB_meigi;
  std::string sotai_DB_meigi;
  std::string sotai_mode;
  std::string sotai_layer_name = "通常";
  dic<platform::Node> chara_parts_zurasi_dic;
  dic<platform::Node> chara_parts_main_oya_dic;
  dic<platform::Node> chara_parts_layer_dic;
  dic<std::string> chara_parts_pic_data_dic;
  dic<std::vector<std::string>> chara_parts_dic_pic_name_list;  // part name -> picture names
  platform::OrderedMap<int, std::vector<std::string>> color_pic_list_dic;
  platform::OrderedMap<int, platform::Color> color_dic;
  dic<cls_temp::chara_parts_data> parts_pic_data_list;        // standing part pictures
  dic<cls_temp::chara_parts_data> parts_pic_data_list_itizi;  // temporary part pictures
  dic<cls_temp::motion_DB_data_one_anime> parts_pic_anime;
  std::vector<std::string> GENTEI_parts_list;
  std::vector<std::string> pic_name_list;  // every picture name of the character
  dic<std::vector<cls_temp::chara_parts_data>> itizi_gazou_DIC;
  std::shared_ptr<cls_temp::motion_syori_data> now_syori =
      std::make_shared<cls_temp::motion_syori_data>();
  // Variant lists of motions, voices, weapon animations and expressions.
  dic<std::vector<std::string>> motion_data;
  dic<std::vector<std::string>> VOICE_data;
  dic<std::vector<std::string>> buki_anime;
  dic<std::vector<std::string>> hyouzyou_data;
  std::string voice_sound_ID_name;

  // Registers one part picture: in pic_name_list, in the container's ko_pic, a copy of the part
  // record (layer NOWPRNT_layer_no) under "main part[_number]" in the standing (itizi_type <= 0)
  // or the temporary table, and under its main part name.
  void add_pic(const std::string& pic_name, const cls_temp::chara_parts_data& moto_parts_data,
               int NOWPRNT_layer_no, int itizi_type);

  // A variant of the title: the title itself without variants, the one variant, else element
  // ran_su modulo the count (the voice: an index drawn from sead).
  std::string get_motion_titile(const std::string& main_motin_titile, int ran_su) const;
  std::string get_hyouzyou_titile(const std::string& hyouzyou_titile, int ran_su) const;
  std::string get_BUkianime_titile(const std::string& main_motin_titile, int ran_su) const;
  std::string get_VOICE_titile(const std::string& main_VOICE_titile, sub::ran_seed* sead) const;
};

}  // namespace grotto::picture
