#pragma once

// The start-up choice, the last link of the start-up chain: the start-up flow creates one and
// awaits `start_main`, which makes sure the save folder exists, loads the maid's remarks, runs
// the developer entry, lays the black backing picture under everything and then shows the title
// over and over. It never completes on its own; a soft reset (or the quit) cancels it, and the
// next run of the chain makes a new one. Nothing here is caught: a failure while the title draws
// reaches the start-up chain.
//
// The class also keeps the settings and routines of the vertical choice list the title was once
// built from (cursor box, fade-out, choice records); no flow opens such a list through it.
//
// Layer: flow/ (game flow and screens). The developer entry `test::main` lives above, in
// devtools/, and is reached through `hooks.test_main`, which app/ sets.

#include <functional>
#include <string>
#include <vector>

#include "core/sub.hpp"
#include "platform/runtime/task.hpp"

namespace grotto {

class op_sentaku {
 public:
  // One entry of a choice list.
  struct senn_naiyou {
    std::string kettei;        // the result when chosen
    std::string hyouzi;        // the text shown
    std::string setumei;       // the explanation
    std::string purint_type;   // how it is drawn
    std::string print_pic;     // the picture shown
    int syoki_flag = 0;        // chosen at the start
    int not_sentaku_flag = 0;  // cannot be chosen
    int pass_flag = 0;         // skipped
  };

  // What the start-up flow calls above this layer; app/ installs it.
  struct Hooks {
    // The developer test entry (`test::main` of devtools/). Unset: step 3 does nothing.
    std::function<platform::Task<void>()> test_main;
  };
  static inline Hooks hooks;

  // The black box under every picture.
  static inline const std::string ura_pic_name = "ウラピクチャー";

  // Fields in declaration order, with the constructor's values.
  int test_box = 0;
  int layer_no_kiso = -11111;
  int max_layer_no = 0;
  int syoki_iti = 0;
  std::string kekka;
  int mozi_size = 10;
  float main_kagewaku_zahyou_x = 0;
  float main_zahyou_x = 0;
  float main_zahyou_y = 600;
  int main_koumoku_x = 1;   // columns
  int main_koumoku_y = 23;  // rows
  float main_whindow_sizu_x = 200;
  float main_whindow_sizu_y = 50;
  float main_aida_x = 10;
  float main_aida_y = 5;
  float main_waku_x = 10;
  float main_waku_y = 2;
  float wakusaizu = 22;
  int print_setumei_flag = 1;
  std::string main_anmaku_pic_name;
  float main_anmaku_sec = 1;
  std::string sentaku_pic_name_kiso;
  std::string sentaku_del_name;
  std::string syoki_sentaku_naiyou;
  std::string cursor_pic_name_one;
  std::vector<senn_naiyou> sentaku_list;
  int layer_kasaage = 10;
  int ko_layer_no_haikei = 1;
  int ko_layer_no_whindow = 2;
  int ko_layer_no_mozi = 3;
  int ko_layer_no_box = 4;
  std::string ko_name_haikei = "背景";
  std::string ko_name_no_whindow = "ウィンドウ";
  std::string ko_name_no_mozi = "文字";
  std::string ko_name_no_box2 = "BOX";
  std::string title_sentaku_str;
  int clicl_box_text = 1;
  std::string pic_name_oomoto = "キャラリスト表示";
  std::string pic_name_kihon;
  float main_x = 20;
  float main_y = 380;
  float main_size_x = 90;
  float main_size_y = 90;
  float zurasi_aida = 10;
  int print_data_sum = 0;
  int title_layer_no_kiso = 0;
  int onepage_data_max = 0;
  std::vector<std::string> all_pic_name_list;
  std::vector<std::string> curso_pic_name_list;
  std::vector<std::string> page_pic_name_list;
  int cursor_layer_no = 0;
  sub::click_box_table click_box_oya;  // unset until a list is shown
  int sentaku_iti = 0;
  int now_page = 0;
  int page_max = 0;
  std::string sound_path;  // unset

  // The start-up flow, in its six steps; it never completes on its own.
  platform::Task<void> start_main();
  // One pass of the title: a frame, then a new title and its main.
  platform::Task<void> title_gamen();

  // An entry with empty texts and all flags 0.
  static senn_naiyou naiyou();
  // An entry with these texts and syoki_flag; no picture, the other flags 0.
  static senn_naiyou naiyou(const std::string& kettei, const std::string& hyouzi,
                            const std::string& setumei, const std::string& purint_type,
                            int syoki_flag);

  // The cursor frame sentaku_pic_name_kiso + "_カーソル_左上" over the target's box on layer_no,
  // alpha 200, with its idle animation; its name goes to cursor_pic_name_one.
  void pic_cursor_box(const std::string& taget_pic_name, int layer_no,
                      const std::string& sentaku_pic_name_kiso);
  // Fades all_pic_name_list out over ensyutu_sec and deletes it then; the cursor pictures at once.
  void title_end(float ensyutu_sec);

  // The backing picture "ウラピクチャー" (step 4 of start_main).
  static void ura_pic_print();
};

}  // namespace grotto
