#pragma once

// The input wait: a screen makes one, loads a map set, adds its own bindings, click results and
// repeat permissions, and awaits `get` with a click-box table. The wait reads the newest key and
// touch samples once per frame and ends with the first input that maps to a non-empty result,
// left in `key_kekka` with the attribute dictionary of the box that gave it. `key_down` reads the
// newest sample at once, without boxes.
//
// A wait is a value; it must outlive a running `get` (keep it in the screen that awaits it).
// Several waits may read the same frame: waits do not consume input.

#include <optional>
#include <string>
#include <vector>

#include "core/sub.hpp"
#include "input_ui/key_get_groval.hpp"
#include "platform/render/math.hpp"
#include "platform/runtime/cancellation.hpp"
#include "platform/runtime/ordered_map.hpp"
#include "platform/runtime/task.hpp"

namespace grotto {

class key_get {
 public:
  // One repeat permission: a held key repeats once its hold count exceeds kyoka_flame frames.
  struct renda_data {
    std::string key_kekka;  // the result or key name it was made for
    int kyoka_flame = 0;
  };
  using key_map = key_get_groval::key_map;

  // Cancels the wait; without one, g::tsk_con.
  std::optional<platform::CancellationSource> con;
  // 1: exactly one pass, then return (empty when nothing was found); any non-zero value also
  // skips the first-frame wait and the 0.1 s repeat wait.
  int no_wait_flag = 0;
  int no_fiarst_wait_flag = 0;  // non-zero: no wait for the next frame at the start
  // 1: a reported hover result is remembered (alone) so that it is reported only once.
  int kani_no_renzoku_carrsol = 1;
  std::string my_move_key;           // this wait's name for the focus lock
  int mouse_scroll_kyoka_NO = 0;     // non-zero: wheel results are not reported
  key_map key_type_string;           // key name pressed or held to result
  key_map key_type_string_hanasita;  // mouse button released to result
  std::string key_kekka;
  // The box that gave the result (or was hovered last); an empty dictionary when none.
  sub::click_box key_kekka_box_ko = std::make_shared<sub::str_dic>();
  // Reference point for a click without hover; nothing sets it, so it stays at (0, 0).
  float now_mouse_x = 0, now_mouse_y = 0;
  std::string hidari_click;               // left click outside the boxes
  std::string migi_click = "キャンセル";  // right click outside the boxes
  std::string tyuuou_click = "決定";      // middle click
  // Tap and flick on Android: "左に同じ" as the left click, "右に同じ" as the right click,
  // "フリック方向" (flicks only) the direction as "-1_フリック" / "1_フリック", else the text.
  std::string pad_tuchi = "左に同じ";
  std::string pad_hurikku = "右に同じ";
  platform::Vec3 mause_zahyou;  // pointer of the newest sample, copied at each pass
  std::vector<std::string> mausu_gasane_out_list;                   // hover results reported before
  platform::OrderedMap<std::string, renda_data> renda_kyoka_kekka;  // by result
  platform::OrderedMap<std::string, renda_data> renda_kyoka_key;    // by key name

  // A new wait with map set `key_type` loaded.
  static key_get key(int key_type);
  // -1 empty maps; 1 set 1; 2 set 2; any other value set 0; the release map is the global one
  // (empty for -1). Bindings added before are lost.
  void get_key_type(int type);
  // Binds a key name to a result in this wait's pressed map.
  void add(const std::string& key, const std::string& kye_kekka);
  // Lets every key whose result is key_kekka (or the one key name) repeat once held for more
  // than count_fle frames.
  void renda_kekka_add(const std::string& key_kekka, int count_fle);
  void renda_key_add(const std::string& key_kekka, int count_fle);

  static sub::click_box_table click_box_list_oya();
  // "配列NO", "優先順位", "右クリック", "左クリック", "マウス重ね", "ID", all empty.
  static sub::click_box click_box_list_ko();

  // Waits for a result (see key_get.cpp for the passes). Cancelling the source ends the
  // awaiting flow by cancellation.
  platform::Task<void> get(sub::click_box_table box_dic = {});
  // "" outside the picture's rectangle (edges included, y up), "OK" inside, "クリックのみ" inside
  // on exactly the reference point.
  std::string mause_on(const std::string& pic_name) const;
  // The result of the newest sample, at once: a pressed key over a repeating held key over a
  // released button; on Android three fingers, or two far apart, "超加速" and two "加速".
  std::string key_down() const;

  // Debugging: forever, once per frame, logs "押したキー:「name」" for every held key.
  static platform::Task<void> KEY_TEST();

 private:
  // The result a held key repeats with, or nullptr when it may not repeat yet.
  const std::string* repeat_result(const std::string& name, int hold_count) const;
  std::string choose_touch_result(const std::string& setting, int hurikku) const;
};

}  // namespace grotto
