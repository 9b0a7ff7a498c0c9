#pragma once

// Battle records: the combatant with its status, step cards, folders and pictures; the state of
// one action while its effect script runs; waits and staging records of the presentation; and the
// records of the effect-script compiler. cls (and cls::battele) are namespaces of records only;
// the battle rules, presentation and player interface fill and read them.
//
// References the original leaves unset by default are null pointers or empty optionals. Types of
// the layers above (the composite-character entry, the gauges, the mask group) are only named
// here, never included.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/cls_temp.hpp"
#include "platform/render/math.hpp"
#include "platform/runtime/ordered_map.hpp"

namespace grotto {

namespace picture {
struct chara_cach;  // a composite character (picture/)
}
namespace cls_temp {
struct kani_mask_group_cls;  // a simple mask group (picture/masks/)
}
struct hp_gazi;  // one gauge of a status panel (battle presentation)

namespace cls {

template <class V>
using dic = platform::OrderedMap<std::string, V>;

// The pictures of one drawn card.
struct card_PIC_data {
  std::string main_card_pic_name;
  std::string sub_pic_name;
  std::string oya_pic_name;
  std::string kyori_pic_name;
  std::string zokusei_pic_name;
  std::vector<std::string> zokusei_pic_name_list;
  std::string iryoku_pic_name;
  std::string sentaku_ZUMi_pic_name;
  std::string sentaku_HAIKEI_pic_name;
  std::vector<std::string> pic_name_list;
  std::vector<std::string> card_idou_pic_name_list;  // the parts scaled when the card moves
};

// A display text with its help and source cell.
struct icon_TITLEname {
  std::string print_str;
  std::string help_str;
  std::string DB_name;
  std::string DB_koumoku_mei;
  std::string DB_setu_mei;
  std::string DB_meigi;
  std::optional<cls_temp::icon_pic> icon_data;
};

struct icon_print_data {
  std::vector<std::string> pic_name_list;
  std::vector<std::string> ICON_pic_name_list;
  std::vector<std::string> STR_pic_name_list;
  std::string click_pic_name;
  dic<std::string> box_ko;
  std::string help_str;
};

struct bt_print_cls {};

//---------------------------------------------------------------------------------------------
// [SECTION] Rule records
//---------------------------------------------------------------------------------------------

struct kougeki_data {
  int kiso_iryoku = 0;  // base power
  int kiso_iryoku_wariai = 0;
  float B_HP_dame_wariai = 0.5f;
};

// One condition on a combatant.
struct zyoutai_data {
  int ID = -1;
  int TRUN = -1;  // turns left
  int LV = -1;
  float seikou_ritu = 100;  // success rate, percent

  zyoutai_data() = default;
  // A copy of all four fields of moto_data.
  explicit zyoutai_data(const zyoutai_data* moto_data);
};

struct HP_KAIHUKU_data {
  int kotei_kaihuku = 0;  // fixed healing
  int par_kaihuku = 0;    // healing in percent
};

struct zyoutai_KAIHUKU_data {
  int bad_KAIHUKU_flag = 1;
  int good_KAIHUKU_flag = 0;
  std::vector<int> zyoutai_id_list;
  int ko_su = -1;
};

struct skill_DB_data {
  std::string skill_name;
  int skill_id = -1;
  int LV = 0;
  int kasan = 0;

  skill_DB_data() = default;
  // A copy of all four fields of moto_skill.
  explicit skill_DB_data(const skill_DB_data* moto_skill);
};

struct handan_naiyou {
  std::string main_titile;
  std::string naiyou;
};

//---------------------------------------------------------------------------------------------
// [SECTION] Effect-script records
//---------------------------------------------------------------------------------------------

// A compiled effect script.
struct battele_syori_NAIYOU {
  struct ONE_syori {
    std::string moto_str;
    std::string titile;
    std::string sub_titile;
    std::string naiyou;
    std::string GOTO_type;  // "エラー" on the first command marks unpaired "｛" "｝"
    std::string GOTO_END_type;
  };

  std::vector<ONE_syori> syori_list;
  dic<int> GOTO_END_iti_dic;  // jump end -> line index
};

namespace battele {

// One combatant.
struct chara {
  struct cls_status {
    int class_id = 0;  // row of the class table
    int hp = 0;
    int b_hp = 0;  // HP shown as the gauge's maximum and in the HP text
    int max_hp = 0;
    int yami_suti = 0;
    int yami_flag = 0;
    int subayasa = 0;
    dic<int> skill_list_dic;
    int kyori = 0;
    std::string hozon_zyoutai_str;
    dic<std::string> tokusyu_flag_dic;
  };

  struct cls_itizi_status {
    std::vector<zyoutai_data> zyoutai_list;
    dic<int> zyoutai_LV_dic;
  };

  struct cls_one_step_status {
    dic<std::string> step_hensu_dic;
    int koudou_zumi_flag = 0;
    int motion_ran_su = 0;
    std::string last_motion_str;
  };

  struct cls_one_trun_status {
    dic<std::string> trun_hensu_dic;
    std::string folder_ensyutu_pic_sori;
  };

  struct step_card_data {
    int folder_iti = -1;
    int card_iti = -1;
    int hyouzi_NO_FLAG = 0;
  };

  // One folder (deck) in a battle.
  struct foloder_data {
    struct card_data {
      int card_OOMOTO_DB_id = 0;  // card row in the battle database
      int card_iti = 0;
      int card_maisu = 0;
      int card_break_flag = 0;
      int doro_siyasusa = 0;
      int yami_card_flag = 0;
    };

    int floder_ID = -1;
    std::optional<std::vector<card_data>> card_data_list;  // none until the battle fills it
    int zero_yusen_SInai_flag = 0;
    int teisi_TRUN = 0;

    foloder_data() = default;
    // The folder's copy: floder_ID, teisi_TRUN and a list of copies of its cards (an empty list
    // when it has none), so the copy owns its cards; zero_yusen_SInai_flag stays 0.
    explicit foloder_data(const foloder_data* moto_data);
  };

  // The pictures of a combatant.
  struct chara_pic_cls {
    struct chara_pic_kihon_cls {
      struct kihon {
        int layer_no_kihon = 0;
        std::string pic_name_kihon;
        std::string pic_list_name;
      };
      kihon stats;
      kihon chara;
    };

    struct step_card_pic {
      struct step_data {
        std::shared_ptr<card_PIC_data> card_pic_data;
        std::string click_pic_name;
        std::string sentaku_haike_pic_name;
        std::optional<dic<std::string>> box_ko;
        std::vector<std::string> idou_pic_list;
        std::vector<std::string> size_pic_list;
        std::vector<std::string> card_name_pic_list;
      };

      std::vector<std::string> pic_name_list;
      // The click-box table: box number -> attributes.
      std::optional<platform::OrderedMap<int, dic<std::string>>> click_box_data;
      std::vector<step_data> step_data_list;
    };

    struct cls_one_step_pic {
      struct one_str_data {
        std::string print_str;
        std::string print_color;
      };
      std::vector<one_str_data> damegi_msg_list;
    };

    struct cls_one_trun_pic {};

    struct status_pic_data {
      struct gaze_data {
        std::shared_ptr<hp_gazi> cls_hp_gazi;
        std::shared_ptr<hp_gazi> cls_yami_gazi;
        std::string HP_gazi_pic;
        std::string HP_gazi_BACK_pic;
        std::string HP_mozi_pic;
        platform::Vec2 HP_mozi_zahyou;
        platform::Vec2 HP_mozi_size;
        int HP_mozi_pivot = 0;
        int HP_mozi_layer_no = 0;
        std::string yami_gazi_pic;
      };

      std::vector<std::string> pic_name_list;
      dic<platform::Vec2> stetas_zahyou_dic;
      std::string kao_oya_pic_name;
      std::string kao_mask_pic_name;
      std::string kao_pic_name;
      std::shared_ptr<cls_temp::kani_mask_group_cls> kao_msk_group;
      std::string zyoutai_str_pic_name;
      std::string kao_st_clck_box;
      gaze_data hp_gaze_data;
    };

    std::string chara_pic_name;
    platform::Vec2 chara_size_hosei = {100, 100};  // percent
    std::string zoom_pic_name;
    chara_pic_kihon_cls pic_kihon;
    std::shared_ptr<picture::chara_cach> oya_cach;
    platform::Vec2 syoki_zahyou = {0, 0};
    int syoki_hanten_flag = 0;
    int now_hanten_flag = 0;
    dic<int> kasan_layer_dic;
    std::vector<std::string> chara_stotai_list;
    std::string main_sotai_name;
    step_card_pic step_card;
    cls_one_step_pic one_step_pic;
    cls_one_trun_pic one_trun_pic;
    std::vector<std::string> pic_name_list;
    std::vector<std::string> pic_chara_list;
    std::string asimoto_pic_name;  // the picture at the feet
    platform::Vec2 menomae_effect_size = {0, 0};
    platform::Vec2 menomae_tatiiti_size = {0, 0};
    std::string tyuou_pic_name;
    std::string zanzou_pic_name;  // after-image
    status_pic_data status_pic;
  };

  int sentou_iti = -1;  // battle position
  int zinei = 0;        // side
  std::string name;
  int sentou_hunou_flag = 0;
  int sentou_hunou_flag_NOW = 0;
  cls_status status;
  cls_itizi_status itizi_status;
  cls_one_step_status one_step_status;
  cls_one_trun_status one_trun_status;
  std::vector<step_card_data> step_card;
  std::vector<int> step_kihon_hosei;
  std::vector<foloder_data> folder;
  std::vector<foloder_data> old_folder;
  std::shared_ptr<chara_pic_cls> chara_pic;  // none until the battle screen makes it
};

// A damage telop to show.
struct dame_tero_data {
  int taisyou_iti = -1;
  std::string dame_str;
  std::string color_type;
  std::string yobi_str;
  int sentou_iti = -1;
  int douzi_flag = 0;  // 1: shown together with the previous one
};

// The state of one action while its effect script runs.
struct one_koudou_zyoukyou {
  struct taget_dame {
    int sentou_iti = 0;
    int damegi = 0;
  };

  std::string tobasi_str;          // jump target
  std::string tobasi_str_GOTOSUB;  // sub-call target
  int taisyou_sentou_iti = -1;
  std::string taisyou_type_str;
  dic<int> hensu_dic;
  dic<std::string> hensu_STR_dic;
  std::vector<dame_tero_data> dame_terop_list;

  // Empties both targets and both variable tables; the target and the telops stay.
  void one_syokika();
  int get_hensu(const std::string& dic_titile, int NO_FLAG_suti) const;
  int set_hensu(const std::string& dic_titile, int data);
  // Adds data (a new variable starts at data) and returns the new value.
  int set_hensu_kasan(const std::string& dic_titile, int data);
  std::string get_hensu_STR(const std::string& dic_titile, const std::string& NO_FLAG_suti) const;
  std::string set_hensu_STR(const std::string& dic_titile, const std::string& data);
};

// One wait entry of the presentation.
struct eff_wait_data {
  int type = 0;
  int end_flag = 0;
  int wait_end_flag = 0;
  std::string group_name;
  std::optional<cls_temp::chk_pic_syori_data> idou_data;
  std::string idou_data_pic_name;
  std::string idou_data_iD_name;
  std::shared_ptr<cls_temp::move_data> moves_data;
  std::shared_ptr<cls_temp::motion_syori_data> motion_data;
};

struct wait_id {
  std::string id;
  int wait_end = 0;
  int wait_kani_end = 0;
};

// One staging line: «title＄key＄value＆＄key＄value…».
struct ensyutu_data {
  std::string oomoto_str;
  std::string title;
  std::string data_str;
  dic<std::string> data_dic;

  explicit ensyutu_data(const std::string& oomoto);
  // The title of a line alone: the text before its first "＄", without "＃".
  static std::string title_of(const std::string& oomoto);
  // The value of dic_name, "" when absent.
  std::string get_data(const std::string& dic_name) const;
};

}  // namespace battele

// The run record of an effect script.
struct battele_syori_data {
  int zibun_sentou_iti = -1;  // own battle position
  std::shared_ptr<battele::chara> main_chara_data;
  std::vector<int> taisyou_list;  // targets
  dic<std::vector<int>> taisyou_list_hozon_dic;
  std::vector<std::string> FOR_roop_hensu_list;
  dic<int> FOR_hensu_dic;
  int zinei = 0;
  int step_iti = -1;
  int card_id = -1;
};

}  // namespace cls
}  // namespace grotto
