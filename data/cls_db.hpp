#pragma once

// Records that the table builders fill and that the battle, its staging, the composite characters
// and the standing pictures read. cls_db is a namespace of records only.

#include <optional>
#include <string>
#include <vector>

#include "data/cls_temp.hpp"
#include "data/pic_move_pattern.hpp"
#include "data/pic_set.hpp"
#include "data/save_adv.hpp"
#include "platform/render/math.hpp"
#include "platform/runtime/ordered_map.hpp"

namespace grotto::cls_db {

// One animation of the table "アニメ".
struct anime {
  std::string full_path;  // folder + file name of the sprite sheet
  std::string folder_name;
  std::string file_name;
  int roop_kaisu = 1;
  int x_bunkatu = 1;
  int y_bunkatu = 1;
  float size_x = 0;  // percent
  float size_y = 0;
  float kihon_sokudo = 0;  // seconds per frame
  float rol = 0;
  std::string color_str;                 // the cell as written
  platform::Color color = {0, 0, 0, 0};  // 0-255 per channel, alpha factor
  std::string alpha_str;                 // the cell as written
  float alpha = 255;
  int pivot = 0;
  int tobasi = 0;  // "スキップ数"
  std::vector<pic_move::pattern_set_one> pattern_set_list;
  std::vector<pic::set_list> syoki_hosei_list;  // start corrections
  int radial_flag = 0;
};

// One battle animation set or class motion effect.
struct anime_SET {
  struct yobidasi_data {
    std::string yobidasi_DB_name;  // the set to call
    std::string gaibu_hosei_STR;   // correction text passed along, starting with "＆"
  };

  std::optional<std::vector<yobidasi_data>> hukusu_yobidasi;  // present only when a set names some
  std::string anime_name;
  std::string naiyou_str;   // "内容"
  int anme_DB_NO_flag = 0;  // 1 for class motion effects
  std::string sitei_SE;     // the "se" cell
};

// One character-image definition.
struct motion_chara {
  std::string sotai_oyako_DB_meigi;
  std::string sotai_zahyou_DB_meigi;
  std::string sotai_layer_name;
  std::vector<cls_temp::chara_parts_data> parts_data_list;
  platform::OrderedMap<std::string, cls_temp::motion_DB_data_one_anime> anime_set_dic;
  platform::OrderedMap<std::string, std::vector<cls_temp::chara_parts_data>> itizi_gazou_DIC;
};

// One standing picture of the table "ADV立ち絵".
struct tatie_db {
  std::string main_floder;  // ends in "/" when not empty
  platform::OrderedMap<int, save_adv::hozon_data::tatie_pic::parts_pic_data> pic_data_dic;
};

// One folder (deck).
struct forder_db {
  struct card_data {
    int card_DB_id = 0;          // row of the card in "カード"
    int card_FOLDER_DB_iti = 0;  // line in the folder's card list cell
    int list_iti = 0;            // position in card_list
    int syoki_maisu = 0;
    int doro_siyasusa_hosei = 0;
    int yami_suti = 0;
    int yami_card_id = -1;
  };

  int folder_ID = -1;  // row in "フォルダ"
  std::vector<card_data> card_list;
  std::string tokusyu_kouka_moto_str;
  platform::OrderedMap<std::string, int> tokusyu_kouka_dic;

  // The folder's special effect, or noting when it has none.
  int GET_tokusyu_kouka(const std::string& kouka_name, int noting) const;
};

// One card.
struct card_db {
  int card_ID = -1;  // row in "カード"
  int YAMI_ID = -1;  // row of the dark counterpart
  std::string pic_path;
  std::vector<std::string> ADD_pic_path_list;  // "枠画像"
  int doro_siyasusa = 0;
  int zokusei_id = -1;
  int yami_flag = 0;
  int iryoku = 0;
  int damegi = 0;
  int idou_ryou = 0;
  int nock_back = 0;
  int miss_flag = 0;
  std::string idou_motion;
  std::string kougeki_kamae;
  std::string zizen_kouka;
  std::string afetr_kouka;
  std::string main_syori;  // "通常処理", compiled by the battle rules
  std::string tokusyu_kouka_moto_str;
  platform::OrderedMap<std::string, int> tokusyu_kouka_dic;
  int zokusei_hyouzi_NASI_FLAG = 0;  // 1 shows no attribute
  int kyori = 0;                     // 0 near, 1 far, 2 special
  platform::OrderedMap<std::string, std::string> uwagaki_hensu;
  platform::OrderedMap<std::string, std::string> kihon_hensu;
  std::string AI_hantei_str;  // "AIフラグ"

  // The card's special effect, or noting when it has none.
  int GET_tokusyu_kouka(const std::string& kouka_name, int noting) const;
};

// One attribute.
struct zokusei_db {
  int zokusei_ID = -1;
  std::string zokusei_str;  // the attribute's letter
  int zyakuten_ID = -1;     // weak against
  int tokkou_ID = -1;       // strong against
};

}  // namespace grotto::cls_db
