#pragma once

// The message window's system menu: a column of entries in a window over a darkened screen that
// change settings of the global record in place (text speed, automatic advance, volumes, system
// wait, window or full screen) or open further screens (the photo save and load screen, the
// question before returning to the title). pic::msg opens it with option flag 0 through
// pic::msg_hooks.adv_old_menu (installed by app/); the outcome is kaeri.kekka: "" (cancelled),
// "ロード終了" (a save was read into save::adv.load_str) or "タイトル終了".
//
// Every change of the global record is written at once (save::g.save_syori); a failed write is a
// debug-log error line and the value stays in memory.

#include <string>
#include <vector>

#include "core/sub.hpp"
#include "data/c_temp.hpp"
#include "platform/render/math.hpp"
#include "platform/runtime/ordered_map.hpp"
#include "platform/runtime/task.hpp"

namespace grotto {

class adv_old_menu {
 public:
  struct syoki_data {
    float main_zahyou_x = c_temp::yoko_size / 2;  // where the window's centre goes
    float main_zahyou_y = c_temp::tate_size / 2;
    int main_koumoku_x = 1;          // columns
    int main_koumoku_y = 10;         // rows a page
    float ko_whindow_sizu_x = 160;   // entry width, recomputed by the layout
    float ko_whindow_sizu_y = 40;    // entry height
    // Not read by this menu.
    int print_setumei_flag = 1;
    int print_page_flag = 1;
    std::string title;
    int cursor_box_flag = 1;
    std::string sentaku_pic_name_kiso = "ADVメニュー";
    int migi_click_kinsi_flag = 0;
    std::string migi_click_kotei;
    std::string cansel_kaeriti = "キャンセル";
    std::string syoki_sentaku_naiyou;
  };
  struct kaeri_data {
    std::string kekka;
  };
  struct senn_naiyou {
    std::string kettei;      // identifier, used for dispatch
    std::string hyouzi;      // label
    std::string setumei;     // description (not shown)
    std::string print_type;  // colour name of the frame, "" none
    std::string dice_str;
    int syoki_flag = 0;
    int not_sentaku_flag = 0;  // 1: grey, a decide buzzes
    int pass_flag = 0;
    platform::Vec2 mozi_size{100, 100};
    explicit senn_naiyou(int /*unused*/ = 0) {}
  };
  struct dic_names {
    static constexpr const char* haikei = "背景";
    static constexpr const char* koumoku = "項目";
    static constexpr const char* yazirusi = "矢印";
    static constexpr const char* carsol = "カーソル";
  };
  struct layer_no_s {
    static constexpr int haikei = 1;
    static constexpr int main = 10;
    static constexpr int yazirusi = 12;
    static constexpr int cursor = 100;
  };
  struct layer_no_s_ko {
    static constexpr int waku = 1;
    static constexpr int mozi = 2;
    static constexpr int box = 10;
  };

  int test_box = 0;
  syoki_data syoki;
  kaeri_data kaeri;
  float main_aida_x = 10, main_aida_y = 10;
  float main_waku_x = 10, main_waku_y = 10;
  float wakusaizu = 22;
  float setumei_x = 400, setumei_y = 40;
  float setumei_saizu_x = 760, setumei_saizu_y = 80;
  std::vector<senn_naiyou> sentaku_list;
  platform::OrderedMap<std::string, std::vector<std::string>> pic_name_list_dic;
  sub::click_box_table click_box_datas;      // the page's entries, by position
  sub::click_box_table click_box_sub_syori;  // the page arrows
  std::string pic_name_kiso = "キャラエディット_";
  int layer_no_kiso = -1;  // -1: the highest layer in use + 100 when main starts
  int sentaku_iti = 0;
  int index_iti = 0;
  int index_MAX = 0;
  int yazirusi_migi_flag = 0, yazirusi_hidari_flag = 0, now_page_data_sum = 0;
  std::string haikei_windou_pic_name;

  // Runs the menu until it closes; the outcome is in kaeri.kekka.
  platform::Task<void> main(int opthin_flag);
  // The entries of option flag 0 (all nine), 1 (the six settings) or 2 (two volumes and the
  // system wait), labels from the global record.
  void sentakunaiyou(int opthin_flag);
  void data_settei();
  void print_data();
  void print_yazirusi();
  // Fades the backing out over syori_sec and deletes every picture after it; returns syori_sec.
  float end(float syori_sec);
  void dic_chk(const std::string& name);

  // The percentage label of a stored fraction: ":80%".
  static std::string percent(const std::string& stored);

 private:
  std::vector<std::string>& group(const std::string& name);
  // Runs the entry's action; true when the menu closes at once.
  platform::Task<bool> action(const senn_naiyou& entry);
  void save_global();
};

}  // namespace grotto
