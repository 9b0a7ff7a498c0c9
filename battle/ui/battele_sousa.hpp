#pragma once

// battele_sousa: the player's operation phase of one battle turn: both sides' folder rows, the
// step selection, the GO button and the end of the phase. The battle loop reaches it through
// `sousa` (installed as battele::hooks.sousa by app/), which holds the turn by shared_ptr,
// awaits main and END_ensyutu, and drops it.
//
// Layer: battle/ui/ (grotto_battle_ui). This file: the records, tables, the deciding parts, the
// turn loop, GO and the end (battele_sousa.cpp); the folder row and its opening in
// battele_sousa_folder.cpp; the step selection and corrections in battele_sousa_step.cpp; the
// card choice in battele_sousa_card_sentaku.cpp, its warning in battele_sousa_keikoku.cpp and
// the card help in battele_sousa_card_help_col.cpp.

#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/sub.hpp"
#include "data/cls.hpp"
#include "input_ui/key_get.hpp"
#include "platform/render/math.hpp"
#include "platform/runtime/task.hpp"

namespace grotto {

class battele;
class battele_stutas_print;

class battele_sousa : public std::enable_shared_from_this<battele_sousa> {
 public:
  // Picture-list names of the phase.
  struct dic_name {
    static inline const std::string main = "メイン表示部";
    static inline const std::string click = "クリックボックス";
    static inline const std::string card_sentaku = "カード選択";
    static inline const std::string card_sentaku_setumei = "カード選択_説明";
    static inline const std::string nyuttohaikei = "にゅっと背景";
    static inline const std::string setp_hoseiti = "ステップ補正値";
    static inline const std::string yobi = "予備";
    static inline const std::string carsol = "カーソル";
    static inline const std::string GO = "GOボタン";
    static inline const std::string keikoku = "別ステップ警告";
    static inline const std::string card_help = "カードヘルプポップ";
    static inline const std::string card_help_endhaikei = "カードヘルプポップ_終了背景";
  };

  // Layers added to layer_no_kiso; sub holds the small offsets inside one element.
  struct layer_no_s {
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

  // One card of a shown folder. Unusable cards are listed without a picture (NONO_card_flag 1).
  struct folder_in_card_data {
    std::optional<cls::card_PIC_data> card_pic_data;
    int floder_iti = -1;
    int card_iti = -1;
    int zinei = -1;
    int card_sentaku_NO_flag = 0;
    int NONO_card_flag = 0;
    int brreak_flag = 0;
  };
  // One shown folder.
  struct floder_in_card {
    std::vector<folder_in_card_data> card_data_list;
    int ID = -1;
    std::string click_box_pic_name;
    int NO_sentaku_flag = 0;
  };
  // The folder row of one side.
  struct zinei_PIC_folder {
    std::vector<floder_in_card> floder_PIC_list;
    std::vector<std::string> zinei_all_pic_list;
  };
  // Work record of the card ordering.
  struct aaaa_clsin {
    int card_iti = -1;
    int card_NONO_flag = 0;
  };

  // A card can be chosen when some are left and it is not broken.
  static bool card_usable(const cls::battele::chara::foloder_data::card_data& card);
  // The order of a folder's cards in the row: the usable ones in folder order, then the unusable
  // ones (card_NONO_flag 1); when none is usable a placeholder entry (card_iti -1) stands first.
  static std::vector<aaaa_clsin> card_narabi(const cls::battele::chara::foloder_data& folder);
  // The centre x of each of n folders of width w in a row centred on x: gaps shrink so that the
  // row stays within 740 and never exceed 100 (one folder: gap 100).
  static std::vector<float> folder_haiti_x(int n, float w, float x);
  // The readiness check on the player's combatant: every step holds a card, or no folder that
  // no step uses still holds a usable card.
  static bool ok_chk(const cls::battele::chara& chara);

  // The integer written right after the first `key` in `kekka` (a leading minus allowed);
  // nasi when the key is missing or no digit follows it.
  static int ato_no_suuti(const std::string& kekka, const std::string& key, int nasi = -1);
  // The numbers of a step click ("ステップ変更＿陣営{0}＿ステップ位置{1}＿フォルダ位置{2}＿カード位置{3}").
  struct step_kekka {
    int zinei = -1;
    int step = -1;
    int folder = -1;
    int card = -1;
  };
  static step_kekka step_kekka_yomu(const std::string& kekka);
  // Whether a step click reopens the step's card: an enemy step on the PC build, or the step
  // that is already selected.
  static bool step_sai_hiraki(const step_kekka& k, int sentaku_TYU_step, int keitai_ban_flag);
  // The shown text of a step correction: "+2", "-3"; empty for 0 (nothing is shown).
  static std::string hosei_text(int value);

  // Adds an empty list under name when pic_name_list_dic has none.
  void dic_chk(const std::string& name);
  // Deletes the pictures of the list under name and returns it empty (made when missing).
  std::vector<std::string>& list_sakujo(const std::string& name);
  // An invisible box picture (dorrow::pic_box) at c (by pivot) of the size, on the layer.
  static void box_print(const std::string& pic_name, platform::Vec2 c, platform::Vec2 size,
                        int layer, int pivot = 0);

  // The player's turn as the battle loop awaits it: a new turn on bt, main, END_ensyutu.
  static platform::Task<void> sousa(battele& bt);
  // The turn where no one clicks (installed in place of sousa by app/): the automatic player's
  // choice (battele_sousa_auto), and in the first tutorial battle the lessons a player meets
  // on the way (the turn's lesson marks; on the first turn the card choice's lessons and the
  // steps' one), their pages passing by themselves (battele_player_sub::jidou_okuri).
  static platform::Task<void> jidou(battele& bt);
  // The lesson marks of the first tutorial battle at the start of a turn: the lesson, the
  // set-up and the mark each one calls for (nothing in another battle); kakinaosi, when set,
  // draws the rows again after a set-up replaced the folders.
  static platform::Task<void> tyuto1_kadai(battele& bt, std::function<void()> kakinaosi);
  // The turn: set-up, then one input a pass until GO is pressed.
  platform::Task<void> main();
  // Shows the GO button and its box; the ring and pop only when it was not shown before.
  void GO_print();
  // Slides the rows and step columns away (0.55 s), waits 0.65 s, then END.
  platform::Task<void> END_ensyutu();
  // Deletes every picture of the phase and both step columns.
  void END();
  // The side's combatant (the first battle position of the side).
  std::shared_ptr<cls::battele::chara> zinei_chara(int zinei) const;

  // Folder rows and opening (battele_sousa_folder.cpp).
  void floder_card_print(int zinei);
  std::vector<folder_in_card_data> foloder_card_print(
      int floder_DB_ID, int folder_i, const std::string& pic_name_kihon, int layer_no_kihon,
      const cls::battele::chara::foloder_data& one_foloder_data);
  void zinei_folder_idou(int zinei, platform::Vec2 idou_saki_Kihon, float syori_sec);
  void floder_card_zurasi(const floder_in_card& floder_pic, int type, float syori_sec);
  void folder_click_box_KISO();
  void folder_click_box_color();
  void step_card_folder();
  platform::Task<void> folder_sentaku_syori_main_dounyu(std::string key_kekka);
  platform::Task<void> folder_sentaku_syori(int ugokasu_zinei, int ugokasu_floder_i,
                                            int sentaku_zumi_card_iti);
  platform::Task<void> foloder_click_ensyutu(int ugokasu_zinei, int ugokasu_floder_i,
                                             float syori_sec);
  void card_hyouzi_modosu(float syori_sec);
  // The pop-out target of the r-th card of an opened folder (the 4th and later on the 1st).
  static platform::Vec2 hiraki_saki(platform::Vec2 kiten, int r, float card_height);
  // The place of the column the r-th card takes (0, 1, 2; the 4th and later the first).
  static int hiraki_basyo(int r);
  // The stacks of an opened column of n cards: for each place the cards r lying there, the one
  // seen on top first (at first the earlier ones above the later ones).
  static std::vector<std::vector<int>> hiraki_yama(int n);
  // Layers one stack of the column (top first) above every folder row, each card under the
  // one before it.
  void yama_layer(const std::vector<const cls::card_PIC_data*>& yama);

  // Step selection and step corrections (battele_sousa_step.cpp).
  platform::Task<void> step_henkou_syori(std::string key_kekka);
  void step_sentaku_henkou();
  void step_hosei_print();

  // The warning before a folder's card moves here from another step: keikoku_OK_flag 1 after
  // OK, 0 after NO (or a right click); every picture of it is gone when it returns.
  platform::Task<void> sentaku_keikoku();

  std::map<std::string, std::vector<std::string>> pic_name_list_dic;
  std::string pic_name_kiso;
  int layer_no_kiso = 0;
  int card_help_end = 0;
  int keitai_ban_flag = 0;
  int sentaku_TYU_zinei = -1;
  int sentaku_TYU_folder = -1;
  int sentaku_TYU_step = 0;
  int card_sentaku_hyouzi_TYU_flag = 0;
  int ok_chk_flag = 0;
  float folder_card_hyouzi_idou_saki_x = 300;
  float folder_card_hyouzi_idou_saki_y = 570;
  int andoro_help_flag = 0;
  int modore_modore_flag = 0;
  std::vector<zinei_PIC_folder> zinei_card_pic_list;
  std::vector<folder_in_card_data> itizi_print_card_data;
  int keikoku_OK_flag = 0;
  int GO_print_flag = 0;
  battele* bt = nullptr;
  sub::click_box_table click_box_datas_floder;
  sub::click_box_table click_box_datas_floder_aite;
  sub::click_box_table click_box_datas_stutas;
  sub::click_box_table click_box_datas_GO;
  key_get key;  // the turn's input wait
  // Called with each status screen the turn opens, before it is awaited (a test seam).
  static inline std::function<void(const battele_stutas_print&)> stutas_print_for_tests;

  // Card choice in the selected step (battele_sousa_card_sentaku.cpp): boxes and counts over
  // the opened folder's cards, the detail panel, back and (own side) decide; a confirmed card is
  // registered and the selection moves to the next empty step.
  platform::Task<void> card_sentaku(int zinei, int folder_iti, int syoki_sentaku_card_iti);
  // Empties every step holding folder_iti, then puts (folder_iti, card_iti) in step_iti.
  static void step_touroku(cls::battele::chara& main_chara_data, int folder_iti, int card_iti,
                           int step_iti);
  // The step after a registration: the first empty one after now_step, else the first empty
  // one, else the following step (0 after the last).
  static int tugi_no_step(const cls::battele::chara& main_chara_data, int now_step);

  // Card help (battele_sousa_card_help_col.cpp): the watcher, started unawaited once per phase,
  // that shows a step card's pop-up on hover (phone build: by tap) until card_help_end; the
  // pop-up of one step card ("ステップヘルプ{n}＿陣営{z}＿ステップ位置{s}"); its deletion.
  platform::Task<void> card_help_col();
  void step_card_help(const std::string& key_kekka, const std::string& click_pic_name);
  void card_help_del();
};

}  // namespace grotto
