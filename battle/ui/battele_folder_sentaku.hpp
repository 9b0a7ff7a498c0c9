#pragma once

// battele_folder_sentaku: the folder choice of one side for one list in one turn. The battle
// loop makes one per side and list kind on the turns that offer folders (the turn table in
// `list_no`) and awaits `main`. The enemy, and a player whose battle screen draws nothing (a
// plain headless run), picks a candidate from the battle's seeded sequence silently; the player
// on the drawing screen gets the candidates as fanned card piles over a dark band, opens their
// descriptions and card views (battele_folder_sentaku_card.cpp) and confirms one. All a choice
// leaves is in the combatant record: the folder appended, its hidden HP bonus applied, its
// staging script appended to `one_trun_status.folder_ensyutu_pic_sori`.
//
// Files: battele_folder_sentaku.cpp (lists, registration, the flow and its input loop),
// battele_folder_sentaku_print.cpp (band, notice, piles, entrance, fan, description buttons and
// panel), battele_folder_sentaku_card.cpp (the card view and its confirm).

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/sub.hpp"
#include "data/cls.hpp"
#include "data/cls_db.hpp"
#include "platform/render/math.hpp"
#include "platform/runtime/ordered_map.hpp"
#include "platform/runtime/task.hpp"

namespace grotto {

class battele;

class battele_folder_sentaku {
 public:
  // One drawn candidate: its cards as print_set returned them and its backing box.
  struct floder_pic_data {
    std::vector<cls::card_PIC_data> card_pic_list;
    std::string click_box_pic_name;
    int folder_iti = -1;
  };

  // Picture groups (keys of pic_name_list_dic).
  struct dic_name {
    static inline const std::string main = "メイン表示部";
    static inline const std::string yobi = "予備";
    static inline const std::string carsol = "カーソル";
    static inline const std::string folder = "フォルダ";
    static inline const std::string foldersetumei = "フォルダ説明";
    static inline const std::string foldersetumei_ran = "フォルダ説明_蘭";
    static inline const std::string nyuttohaikei = "にゅっと背景";
    static inline const std::string card_sentaku = "カード選択";
    static inline const std::string card_sentaku_setumei = "カード選択_説明";
  };

  // Layer offsets from the screen's base layer L.
  struct layer_no_s {
    static constexpr int uramaku = 5;
    static constexpr int main = 100;
    static constexpr int cursor = 500;
    static constexpr int card_sentaku_kasaage = 200;
    static constexpr int card_sentaku_haikei = 180;
    static constexpr int setumei = 400;
    struct sub {
      static constexpr int waku = 4;
      static constexpr int mozi = 5;
      static constexpr int click = 2;
    };
  };

  int sentou_iti = 0;
  battele* bt = nullptr;
  std::shared_ptr<cls::battele::chara> main_chara_data;
  std::vector<std::string> kouho_list_DB_meigi;
  std::vector<cls_db::forder_db> kouho_list_DB_data;
  std::vector<floder_pic_data> floder_pic_list;
  std::vector<std::string> setumei_pic_waku_list;
  int sentaku_TYU_folder = -1;
  int card_sentaku_hyouzi_TYU_flag = 0;
  platform::Vec2 kiso_zahyou{100, 100};
  float card_size = 100;
  platform::OrderedMap<std::string, std::vector<std::string>> pic_name_list_dic;
  sub::click_box_table click_box_datas;
  sub::click_box_table click_box_datas_floder;
  sub::click_box_table click_box_datas_setumei_cmd;
  std::string pic_name_kiso = "フォルダ選択";
  int layer_no_kiso = 0;
  int kakutei_END_flag = 0;
  std::string anmaku_main_pic_name;
  int old_sentumei_folder = -1;

  // The battle loop's entry (battele::hooks.folder_sentaku): one screen for the position.
  static platform::Task<void> hook(battele& bt, int sentou_iti, int type);

  // type 0 the normal list, 1 the special list of the turn; no result.
  platform::Task<void> main(int type);

  // The list number the turn offers for the kind of list (0 normal, 1 special), -1 none.
  static int list_no(int now_turn, int type);
  // kouho_list_DB_meigi becomes at most kouho_su names of list `type` (-1: empty).
  void kouho_list_get(int type, int kouho_su);
  void kouho_tokubetu_list_get(int type, int kouho_su);
  // The folder's hidden HP bonus: each non-zero "HP" value of its "裏効果" cell to hp and max
  // hp, with one HP change in the presentation log each.
  static void folder_ura_kouka(battele& bt, cls::battele::chara& main_chara_data, int folder_id);
  // The registration of folder row r: the battle folder, its hidden bonus and its staging
  // script. A row the folder database lacks appends nothing (a line); false then.
  bool folder_touroku(int r);

  // Drawing (battele_folder_sentaku_print.cpp).
  platform::Task<void> anmaku_print();
  platform::Task<void> komento_print();
  void print_data();
  floder_pic_data folder_print(int i);
  platform::Task<void> print_ensyutu(int type);
  platform::Task<void> tokusyuensyutu(int type);
  void folder_card_zurasi(int folder_iti, int type, float syori_sec);
  void print_setumei_cmd();
  void print_setumei(int floder_iti);

  // The card view (battele_folder_sentaku_card.cpp).
  platform::Task<void> folder_sentaku_syori_main_dounyu(std::string key_kekka);
  platform::Task<void> folder_sentaku_syori(int ugokasu_floder_i);
  platform::Task<void> foloder_click_ensyutu(int ugokasu_floder_i, float syori_sec);
  platform::Task<void> card_sentaku(int folder_iti);
  void card_hyouzi_modosu(float syori_sec);

  // The group's list, made when missing.
  std::vector<std::string>& dic_chk(const std::string& name);
  // Deletes the group's pictures and leaves it empty.
  std::vector<std::string>& dic_clear(const std::string& name);
  // Deletes the pictures of every group.
  void END();

 private:
  // The names of a "クラス" cell of the combatant's class: comments gone, one per line.
  std::vector<std::string> class_names(const std::string& koumoku) const;
  // Draws up to k names from `source` into kouho_list_DB_meigi (the battle's seeded sequence).
  void hiku(std::vector<std::string>& source, int k);
  // The silent pick of the enemy (and of a player without a drawing screen).
  void ai_sentaku();
  platform::Task<void> player_sentaku(int type);
  // The fade and delayed deletion of the card view's backdrop.
  void haikei_kesu(float syori_sec);
};

}  // namespace grotto
