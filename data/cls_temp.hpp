#pragma once

// Small records passed between the picture layer, the script engine, the battle presentation and
// the database: animation and request handles, composite-character and motion records, layout
// records and panel icons. cls_temp has no state of its own; what its records need of the picture
// layer above comes through `hooks`, which app/ installs. The simple mask group, which draws,
// lives in picture/masks/.
//
// Layer: data/ (grotto_data), the home of cls_temp. Its other pieces: data/cls_temp_move_data.hpp
// (the animation handle), picture/masks/kani_mask_group_cls.hpp (the mask group, which draws).

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/cls_temp_move_data.hpp"
#include "data/pic_move_pattern.hpp"
#include "platform/render/math.hpp"
#include "platform/runtime/ordered_map.hpp"

namespace grotto::cls_temp {

// The handle of one picture request, and the description of a stop or a check.
struct chk_pic_syori_data {
  std::vector<std::string> kasoku_dic_titile;
  std::string syori_title;
  std::string syori_dic_titile_atama;
  std::string pic_iD_name;
  int itizi_type = -1;  // -1: any slot
  std::string syori_name;
  float stop_delay_time = 0;
  int stop_yoyaku_hukumu_YES_flag = 0;  // 1: stopping also drops queued requests
  int chk_eff_flag = 1;
  int kasoku_OK_flag = 1;
};

struct chk_pic_syori_data_AND_pic {
  chk_pic_syori_data syori_data;
  std::string pic_name;
};

struct bool_kekka {
  bool kekka;
  int kekka_id;
  bool_kekka(bool kekka_d, int id) : kekka(kekka_d), kekka_id(id) {}
};

struct chk_syori_yoyaku_kekka {
  bool kekka = false;
  bool zikkou_tyu = false;  // running
  bool yoyaku_tyu = false;  // queued
  int kekka_id = -1;
};

struct pic_name_id {
  std::string pic_name;
  std::string ID_name;
};

struct pic_syori_yoyaku_list_data {
  std::string pic_name;
  std::string ID_name;
  std::string yoyaku_name;
};

struct str_cls {
  std::string str_1;
  std::string str_2;
  std::string str_3;
};

// The pose of one body part on a motion page.
struct motion_DB_data_one_parts {
  std::string bui_name;
  float rol = 0;
  float x_zurasi = 0;
  float y_zurasi = 0;
  int rol_kyoka = 0;
  int X_kyoka = 0;
  int Y_kyoka = 0;
  int hanten_flag = 2;
  float syori_sec = 0;
  float mati_sec = 0;
};

// The sprite animation of one part, with its running state.
struct motion_DB_data_one_anime {
  std::string parts_name;
  int parts_no = 0;
  platform::OrderedMap<std::string, pic_move::pattern_set> pattern_data_dic;
  platform::OrderedMap<std::string, pic_move::pattern_set> pattern_data_dic_itizi;
  std::shared_ptr<move_data> now_move;  // none while no animation runs
  std::string now_move_meirei;
  int now_move_meirei_type = -1;  // -1 none, 0 base table, 1 temporary table
};

// One page of a motion.
struct motion_DB_data_page {
  std::string dbg_name;
  std::vector<motion_DB_data_one_parts> parts_list;
  std::vector<motion_DB_data_one_anime> anime_set_list;
  platform::OrderedMap<std::string, std::string> anime_meirei_dic;
  float syori_sec = 0;
  float mati_sec = 0;
  int NO_syori_wait = 0;
  std::string tuika_gazou_list;
  std::optional<std::vector<motion_DB_data_one_anime>> anime_data_list;  // none by default
  std::string tuika_gazou_DEL_list;
  std::string layer_henkou_list;
  std::string sotai_mode_henkou;
  int tuika_gazou_ikkatu_del = 0;
  int layer_henkou_ikkatu_del = 0;
  int all_parts_cla = 0;
  int anime_ikkatu_del = 0;
  int roop_siten_FLAG = 0;
  int motion_point = 0;
};

// A motion definition read from the database.
struct motion_DB_data {
  int taisyou_flag = 0;
  std::vector<motion_DB_data_page> data;
  float ALL_sec = 0;
  float ALL_NOLASTWAIT_sec = 0;
  platform::OrderedMap<int, float> point_syori_sec;  // seconds up to each motion point
  platform::OrderedMap<int, float> point_syori_NOLASTWAIT_sec;
};

// The state of a playing motion; the motion player and its callers share it.
struct motion_syori_data {
  std::vector<std::string> kasoku_dic_titile;
  std::string oya_pic_name;  // the character's parent picture
  std::string syori_ID_name;
  int syori_wait_end_flag = 0;
  int syori_kanzen_end_flag = 0;  // 1 once the motion has completely ended
  int kasoku_OK_flag = 1;
  std::string STOP_ID_name;
  int SKIP_FLAG = 0;
  int motion_point_STRAT = 0;
  int motion_point_GOAL = 0;
  int motion_point_start_NO_FLAG = 0;
  platform::OrderedMap<std::string, chk_pic_syori_data_AND_pic> idou_syori;

  // Skip mode: SKIP_FLAG 1, and every running part animation of the character ends its wait.
  void SKIP_syori();
};

// The result of a staged effect.
struct effect_kekka {
  std::string group_name;
  std::string dic_name;
  std::string pic_name;
  std::string ID_name;
  int last_DEL_NOT_FLAG = 0;
  int syori_set_flag = 0;
  int syori_wait_end_flag = 0;
  int syori_wait_end_NO_flag = 0;
  int syori_kanzen_end_flag = 0;
  int syori_skip_end_flag = 0;
  int syori_type = 0;
  float time_out_sec = 60;
  float time_out_sec_saitei = 0;
  int time_out_kasoku_OK_flag = 1;
  std::vector<std::string> time_out_kasoku_dic_titile;
  float wait_time_saitei = 0;
  float wait_time_saitei_sum = 0;
  float wait_time_saitei_syutokuID = -1;
  // The lists below are absent until an effect makes them.
  std::optional<std::vector<pic_move::pattern_kekka>> pattern_kekka_list;
  std::optional<std::vector<std::shared_ptr<motion_syori_data>>> motion_kekka_list;
  std::optional<std::vector<chk_pic_syori_data>> pic_syori_data_list;
  std::vector<std::string> se_soud_name_list;
};

// The sprite-sheet split of a part.
struct chara_parts_data_pattern {
  int x_bunkatu = 1;
  int y_bunkatu = 1;
  int syoki_x = 1;  // start cell
  int syoki_y = 1;
};

// One part picture of a composite character.
struct chara_parts_data {
  std::string pic_name;
  int itizi_type = 0;
  int type = 0;  // 1: a reference to a named picture set
  int layer_no = 0;
  std::string pic_full_path;
  std::string main_parts_name;
  int parts_no = 0;
  int color_NO = -1;
  std::shared_ptr<chara_parts_data_pattern> pic_pattern;  // none unless set; copies share it

  chara_parts_data() = default;
  // A copy of MOTO_data (when given) that shares its pic_pattern and keeps type 0.
  explicit chara_parts_data(const chara_parts_data* MOTO_data);
};

struct DB_motion_oya_ko_cls {
  std::string oya_parts_name;
  std::string ko_parts_name;
};

// A placement: position, flip, pivot and size.
struct play_zahyou_one {
  std::string pic_name;
  platform::Vec2 zahyou;
  int hanten_flag = 0;
  int pivot = 0;
  platform::Vec2 size;

  play_zahyou_one(float x, float y, int hanten_flags, int pivots);
  // The size is the picture's own (hooks.pic_size); (0, 0) when no picture layer is installed.
  play_zahyou_one(const std::string& pic_names, int hanten_flags, int pivots);
};

namespace pic_d {
// A frame description.
struct waku {
  float x = 0;
  float y = 0;
  float x_size = 0;
  float y_size = 0;
  int waku_type = 1;
  int pivot = 0;
};
}  // namespace pic_d

namespace bar_time {
// A time bar.
struct pic {
  float x = 0;
  float y = 0;
  float x_size = 0;
  float y_size = 15;
  int pivot = 0;
  float parsent = 100;
  platform::Color bar_color = {255, 255, 255, 1};
  platform::Color bar_waku_color = {255, 0, 0, 1};

  // 0 white, 1 red, 2 green, 3 blue, 4 yellow, 5 purple, each with alpha 0; other types (0, 0,
  // 0, 0).
  void color_type(int type);
};
}  // namespace bar_time

// A panel icon: a background picture and icon pictures.
struct icon_pic {
  std::string haikei_path;
  std::vector<std::string> icon_path_list;

  // One icon description: items joined by "＆"; an item starting with "背景" names the background.
  static icon_pic get_icon_data(std::string db_str);
  // Several descriptions joined by "＆＆" ("&" counts as "＆").
  static std::vector<icon_pic> panel_pic_data_list_get(std::string db_str);
};

// What these records need of the picture layer; app/ installs them. Unset hooks answer as if there
// were no picture.
struct Hooks {
  // pic_get::size (pic_name, gazou_type, oya_FLAG). Unset: the size stays (0, 0).
  std::function<platform::Vec2(const std::string&, int, int)> pic_size;
  // Calls `each` on every part animation of the composite character oya_pic_name; false when
  // there is no such character. Unset: no part animation is touched.
  std::function<bool(const std::string& oya_pic_name,
                     const std::function<void(motion_DB_data_one_anime&)>& each)>
      chara_parts_anime;
};
inline Hooks hooks;

}  // namespace grotto::cls_temp
