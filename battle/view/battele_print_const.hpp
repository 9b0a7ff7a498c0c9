#pragma once

// battele_print_const, the fixed numbers of the battle screen: the stage coordinates (a fresh
// default record at every screen set-up, which then writes the camera back), the window colour
// and the tables of layer offsets, icon sizes and picture-group names. The measured card and
// icon sizes live with the battle database (derived_tables/battele_print_const.hpp).
//
// battele_sousa_layer_no_s: the layer offsets of the player's step-card screen, which that
// screen names battele_sousa::layer_no_s; the battle screen's step backdrops use them too.

#include <string>

#include "derived_tables/battele_print_const.hpp"
#include "platform/render/math.hpp"

namespace grotto::battele_print_const {

struct zahyou_data {
  float battele_zurasi_x = 0;          // x offset of the battle stage
  float battele_zurasi_y = 5000;       // y offset of the battle stage
  float battele_chara_zurasi_y = 400;  // height of backgrounds and characters above the stage
  float battele_zurasi_camerakavs = 5000;
  float main_camera_x = 200;  // written back by the camera set-up
  float main_camera_y = 240;  // written back by the camera set-up
  float main_kanvas_y = 360;
  float zoom_Kabvas_Y = 200;
  float mikata_zoom_Kabvas_x = 1080;
  float mikata_zoom_Kabvas_kaisi_x = 1380;
  float mikata_zoom_Kabvas_mati_x = 4000;
  float teki_zoom_Kabvas_x = 200;
  float teki_zoom_Kabvas_kaisi_x = -200;
  float teki_zoom_Kabvas_mati_x = -1200;
};

// The stage coordinates; replaced by a default record at every battle start.
inline zahyou_data zahyou;
inline const platform::Color window_col = {100, 200, 255, 1};

// Layer offsets from the screen's or a combatant's base layer.
struct layer_no_s {
  static constexpr int haikei = 1;
  static constexpr int main = 10;
  static constexpr int zoom_UP = 15;
  static constexpr int yazirusi = 20;
  static constexpr int status = 3000;
  static constexpr int anmaku = 2500;
  static constexpr int sub_hyouki = 3200;
  static constexpr int chara = 1100;
  static constexpr int chara_sub_kasan = -10;
  static constexpr int cursor = 600;
  static constexpr int anime = 2000;
  static constexpr int anime_back = 500;
  static constexpr int anime_C_front = 8;
  static constexpr int anime_C_back = -8;

  struct sub_status {
    static constexpr int whindow = 0;
    static constexpr int pic = 1;
    static constexpr int mozi = 3;
    static constexpr int click = 5;
    static constexpr int main_chara = 3;
  };
  struct chara_layer {
    static constexpr int main = 100;
    static constexpr int sub = 20;
  };
};

struct size_data {
  static constexpr float icon_size_x = 32;
  static constexpr float icon_size_y = 32;
  static constexpr float panel_size_x = 34;
  static constexpr float panel_size_y = 34;
};

// Names of the picture groups of the battle screen.
struct pic_name {
  static inline const std::string kizyun = "基準";
  static inline const std::string haikei = "背景";
  static inline const std::string status = "ステータス";
  static inline const std::string chara_kiso = "キャラ基礎座標";
  static inline const std::string chara = "キャラ";
  static inline const std::string phaze = "フェイズ";
  static inline const std::string terop = "テロップ";
  static inline const std::string hyouka_terop = "評価テロップ";
  static inline const std::string zinei = "陣営";
  static inline const std::string step_back = "ステップバック";
  static inline const std::string suteppuka = "suteppuka_domei";
  static inline const std::string sub_hyouki = "サブ表記";
  static inline const std::string advantage = "アドバンテージ";
  static inline const std::string battele_end = "バトル終了";
};

}  // namespace grotto::battele_print_const

namespace grotto {

// Layer offsets of the player's step-card screen (battele_sousa::layer_no_s).
struct battele_sousa_layer_no_s {
  static constexpr int kasaage = 1000;
  static constexpr int main = 100;
  static constexpr int STEP_bck = 180;
  static constexpr int STEP = 200;
  static constexpr int setumei = 400;
  static constexpr int card_sentaku_kasaage = 300;
  static constexpr int aite_zinei_folder = 150;
  static constexpr int zibun_zinei_folder = 300;
  static constexpr int card_sentaku_haikei = 240;
  struct sub {
    static constexpr int waku = 2;
    static constexpr int mozi = 5;
    static constexpr int click = 10;
    static constexpr int STEP_card = 4;
    static constexpr int STEP_click = 1;
  };
};

}  // namespace grotto
