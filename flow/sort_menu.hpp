#pragma once

// The sort-key picker: the player composes an ordered list of keys, each ascending or
// descending, from the available keys (left pane) into the chosen ones (right pane). The
// caller fills `syoki` (`kani_add`, `syoki_syutoku`, the flags) and reads the result as a list
// and as one line of text in the form it fed in: key + "#" + direction digit (1 ascending,
// 0 descending), the parts joined by "＿＿".
//
// The owner creates it, fills it, awaits `sentaku`, reads `kaeri` and calls `end`, which
// deletes the pictures (they stay until then).
//
// Layer: flow/.

#include <string>
#include <vector>

#include "core/sub.hpp"
#include "platform/runtime/task.hpp"

namespace grotto {

class sort_menu {
 public:
  // One available key.
  struct sentaku_data {
    std::string print_str;  // display text
    std::string kekka;      // result key
    int syouzyunn_NOT_flag = 0;  // 1: the key has no direction
  };
  // One chosen key.
  struct kekka_data {
    std::string kekka;
    int syouzyun_kouzyun = 0;  // 1 ascending, 0 descending
  };
  // The caller's input.
  struct uke_data {
    std::vector<sentaku_data> main_data_list;
    std::vector<kekka_data> syoki_list;
    int tyouhuku_OK_flag = 0;    // 1 lets a key be chosen more than once
    int size_moziawase_flag = 0; // 1 sizes and places the frames from the texts
    int sentaku_saidai_su = 0;   // most rows of the right pane; below 1 no maximum
    int sort_menyu_flag = 1;     // 0: plain multi-choice (no numbers, no directions)
  };
  // One row of the right pane.
  struct migi_data {
    int id = -1;                // index into main_data_list; -1 for the placeholder
    int syouzyun_kouzyun = -1;  // -1 for the placeholder
    int cllick_NO_flag = 0;     // 1: inert
    int sort_no = 0;
  };
  // The result.
  struct kaeri_data {
    std::vector<kekka_data> kekka_list;
    int cansel_flag = 0;
    std::string kekka_str;
  };

  // The state of one pane.
  struct sentaku_data_migihidari {
    std::string waku_pic_name;
    int sentaku_iti = 0;  // cursor row
    int page_no = 0;
    std::vector<std::string> pic_name_list;
    sub::click_box_table click_box_oya;  // by row
    int max_page = 0;
    int max_data_su = 0;  // index of the last row
  };

  uke_data syoki;
  kaeri_data kaeri;
  std::string saisyono_sentakuzumi_data;
  std::vector<int> hidari_data_list;
  std::vector<migi_data> migi_data_list;
  int migi_not_datas = 0;

  float hidari_kiso_x = 360, hidari_kiso_y = 530;  // left frame's top-right corner
  float migi_kiso_x = 460, migi_kiso_y = 530;      // right frame's top-left corner
  float window_size_x = 300;
  float hidari_window_size_y = 500, migi_window_size_y = 500;
  float one_koumoku_size_y = 25;
  std::string pic_name_kiso = "ソート選択メニュー";
  std::string NO_data;
  std::vector<std::string> cursor_pic_name_list;
  sub::click_box_table main_mnu_button;
  int cursor_layer_no = 0;
  std::string pic_name_cursor;
  int layer_no_kiso = 0;
  std::vector<std::string> all_pic_name_list;
  std::string hidari_waku_pic_name, migi_waku_pic_name;
  int sentaku_type = 0;  // the active pane: 0 left, 1 right
  sentaku_data_migihidari hidari, migi;
  std::string kettei_syori_kekka;

  // Appends an available key; an empty `kekka` takes the display text.
  void kani_add(const std::string& hyouzi, const std::string& kekka, int syouzyun_print_NOT_flag);
  // Replaces the initial selection with the parse of a result text: split at every "＿＿"
  // (empty parts kept); the text before a part's first "#" is the key and the number after it
  // the direction; a part without "#" is a key with direction 0.
  void syoki_syutoku(const std::string& sort_str);
  // The result text of chosen keys.
  static std::string kekka_text(const std::vector<kekka_data>& list);

  // The start of a run: the left pane lists every key, the right pane the initial keys that
  // match an available key (the first match; the others are dropped), whose text is kept as
  // what a cancel returns; with `size_moziawase_flag` 1 the frames are sized from the widest
  // display text `widest` (measured by the caller at text size 100).
  void syoki_settei(float widest);
  // Moves both frames up as far as the finish button, hanging below the left frame, needs to
  // keep `button_margin` above the screen's bottom edge (no further than the screen's top
  // allows); `text_height` is the button text's height.
  void lift_for_button(float text_height);
  static constexpr float button_margin = 10;
  // The result of finishing with the right pane as it stands.
  kaeri_data kettei_kekka() const;
  // The result of a cancel.
  kaeri_data cansel_kekka() const;

  // The menu: the caller awaits it and then reads `kaeri`.
  platform::Task<void> sentaku();
  // Deletes every picture of the menu.
  void end();
  void hidari_print();
  void migi_print();
  platform::Task<void> kettei_syori(std::string key_kekka);

 private:
  sentaku_data_migihidari& active() { return sentaku_type == 0 ? hidari : migi; }
  int real_rows() const;
};

}  // namespace grotto
