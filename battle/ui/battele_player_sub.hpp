#pragma once

// battele_player_sub: the lesson pages of the tutorial battles and the script that leads both
// tutorial battles from lesson to lesson.
//
// A lesson is the text file "asset/text/02チュートリアル/" + its name: pages set off by runs of
// four or more "＊", each page a few "＆" header lines (face picture, sound effect, background
// key) and its text. `tyuto_rial` dims the battle, shows the pages with "NEXT >>" / "<< BACK"
// buttons ("END " on the last page) under the lesson music, and may leave a pulsing reminder
// picture that the battle loop deletes after the player's turn (`battele::nokosi_pic_name_list`).
//
// All state is static: one lesson runs at a time.

#include <functional>
#include <string>
#include <vector>

#include "battle/rules/battele.hpp"
#include "core/sub.hpp"
#include "platform/runtime/ordered_map.hpp"
#include "platform/runtime/task.hpp"

namespace grotto {

class battele_player;

class battele_player_sub {
 public:
  // One page of a lesson.
  struct tyuto_rial_text {
    std::string pic__path;    // face: a path from "asset/", else a file of the face folder
    std::string print_str;    // the page text, line breaks doubled for display
    std::string se;           // effect row played when the page opens; "" none
    std::string haikei_type;  // background key (haikei_pic)
  };

  // Picture groups; the only one used is pic_list_name (the background).
  static inline platform::OrderedMap<std::string, std::vector<std::string>> pic_name_list_dic;
  // The reminder left after a lesson: the battle's list, deleted after the player's turn.
  static inline std::vector<std::string>& nokosi_pic_name_list = battele::nokosi_pic_name_list;
  static inline const std::string pic_list_name = "戦闘チュートリアル";
  static inline int layer_no_kiso = 0;  // T of the running lesson
  static inline int text_list_i = 0;    // page on screen
  static inline int text_list_i_MAX = 0;
  // Where no one clicks (the automatic player's runs), each page shows for one frame and
  // passes on by itself, as the automatic player passes its turns.
  static inline bool jidou_okuri = false;

  battele* bt = nullptr;
  battele_player* pl = nullptr;

  // Runs one lesson; returns when its last page is closed. An empty name only removes the
  // reminder picture. A lesson file that does not exist is logged and shows no page.
  static platform::Task<void> tyuto_rial(battele& bt, std::string file_name);
  // The pages of a lesson file (lenient: pieces without "＆" skipped, missing keys empty).
  static std::vector<tyuto_rial_text> txt_data(std::string data_str);
  // Shows the pages; type 1 is the card-choice layout (window right and narrower).
  static platform::Task<void> tyuto_rial_print(battele& bt, std::vector<tyuto_rial_text> text_list,
                                               int type);
  // Replaces the background with the page's.
  static void print_setumei_gwazou(const tyuto_rial_text& pri_text);
  // Background picture pic_list_name + roop_i at T, centred, in the group pic_list_name.
  static void print_gazou(int roop_i, const std::string& pic_path);
  // The reminder picture, pulsing; nothing for "".
  static void print_gazou2(const std::string& pic_path);
  // The reminder picture of a lesson ("" for lessons that leave none).
  static std::string tyuto_nokosi_pic(const std::string& file_name);
  // The background picture of a page's key: exact matches of the table, else "01基本暗幕".
  static std::string haikei_pic(const std::string& haikei_type);
  // The next and back buttons beside the window, their names added to pic_name_list and their
  // entries (keys 200 and 201) to click_box_data.
  static void kettei_botan(const std::string& waku_pic_name_maib, int layer_no_kihon,
                           std::vector<std::string>& pic_name_list,
                           sub::click_box_table& click_box_data);
  static void dic_chk(const std::string& name);
  // The back result's arithmetic on text_list_i: the previous page, or the first page again;
  // true when the back effect plays (not on the first page).
  static bool modoru_keisan();

  // The tutorial battles' script, awaited by the battle loop once per turn before the player's
  // turn: reads the battle's lesson mark, runs the set-up and the lesson that come next and
  // writes the next mark. Any other battle: nothing.
  static platform::Task<void> tyuto_riaru_foloder_iziri_first(battele& bt);
  // Test seams: when set, every lesson asked of tyuto_rial ("課題：" + name, the empty name
  // left out) and every log run of the script ("ログ") in order; a replacement of the lessons'
  // pages.
  static inline std::vector<std::string>* kiroku_for_tests{};
  static inline std::function<platform::Task<void>(battele&, std::string)> tyuto_rial_for_tests;

  // The player character's name in katakana and in Latin letters (background and reminder
  // picture names).
  static inline const std::string syuzinkou_kana = "ショタ";
  static inline const std::string syuzinkou_latin = "syota";
  static inline const std::string text_folder = "asset/text/02チュートリアル/";
  static inline const std::string ensyutu_folder = "asset/pic/tyuto/ensyutu/";
  static inline const std::string hyouzyou_folder = "asset/pic/tyuto/hyouzyou/";
};

}  // namespace grotto
