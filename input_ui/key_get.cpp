/*
 * Turns key, mouse, wheel and touch samples into one result text. A wait loads its maps with
 * get_key_type, takes extra bindings and repeat permissions, and then get checks the newest sample
 * frame after frame, boxes first, until something gives a non-empty result. key_down applies the
 * same maps to a single sample without boxes or waiting. Both rely on repeat_result to decide
 * whether a held key counts. Mouse button results enter the release map only when get starts.
 */
#include "input_ui/key_get.hpp"

#include <algorithm>
#include <cmath>

#include "core/d.hpp"
#include "core/g.hpp"
#include "core/sort_short.hpp"
#include "core/str.hpp"
#include "core/wait.hpp"
#include "input_ui/key_get_offered.hpp"
#include "input_ui/key_get_st.hpp"
#include "input_ui/key_pad.hpp"
#include "picture/pic.hpp"
#include "picture/pic_get.hpp"
#include "platform/runtime/runtime.hpp"
#include "platform/text/number_format.hpp"

namespace grotto {
namespace {

std::string attr(const sub::click_box& box, const std::string& key) {
  return box ? sub::GET_hensu_dic(*box, key, "") : std::string();
}

bool has(const std::vector<std::string>& list, const std::string& name) {
  return std::find(list.begin(), list.end(), name) != list.end();
}

// A name without a count reads 0, which is not enough for any permission of 0 frames or more.
int hold_count(const key_get_st::key_naiyou& k, const std::string& name) {
  auto it = k.count_flm_dic.find(name);
  return it == k.count_flm_dic.end() ? 0 : it->second;
}

}  // namespace

key_get key_get::key(int key_type) {
  key_get k;
  k.get_key_type(key_type);
  return k;
}

void key_get::get_key_type(int type) {
  // An empty map makes the wait answer only to keys added afterwards. The three mouse buttons
  // still work, because get puts them into the release map.
  if (type == -1) {
    key_type_string = key_map();
    key_type_string_hanasita = key_map();
    return;
  }
  key_type_string = type == 1   ? key_get_groval::key_type_string2
                    : type == 2 ? key_get_groval::key_type_string3
                                : key_get_groval::key_type_string;
  key_type_string_hanasita = key_get_groval::key_type_string_hanasita;
}

void key_get::add(const std::string& key, const std::string& kye_kekka) {
  key_type_string[key] = kye_kekka;
}

void key_get::renda_kekka_add(const std::string& key_kekka, int count_fle) {
  renda_kyoka_kekka[key_kekka] = {key_kekka, count_fle};
}

void key_get::renda_key_add(const std::string& key_kekka, int count_fle) {
  renda_kyoka_key[key_kekka] = {key_kekka, count_fle};
}

sub::click_box_table key_get::click_box_list_oya() {
  return {};
}

sub::click_box key_get::click_box_list_ko() {
  auto box = std::make_shared<sub::str_dic>();
  for (const char* key : {"配列NO", "優先順位", "右クリック", "左クリック", "マウス重ね", "ID"})
    (*box)[key] = "";
  return box;
}

// A permission for the result hides one for the key name, even when its own threshold is not
// reached yet. The count must exceed the threshold: with 10 frames, a count of 10 gives nullptr
// and 11 gives the result.
const std::string* key_get::repeat_result(const std::string& name, int count) const {
  const std::string* result = key_type_string.find(name);
  if (!result) return nullptr;
  const renda_data* permission = renda_kyoka_kekka.find(*result);
  if (!permission) permission = renda_kyoka_key.find(name);
  if (!permission || count <= permission->kyoka_flame) return nullptr;
  return result;
}

// Taps pass hurikku 0, so for them no direction text is built and a setting that is not one of the
// two click references is returned unchanged.
std::string key_get::choose_touch_result(const std::string& setting, int hurikku) const {
  if (setting == "左に同じ") return hidari_click;
  if (setting == "右に同じ") return migi_click;
  if (setting == "フリック方向" && hurikku != 0)
    return platform::number_text(hurikku) + "_フリック";
  return setting;
}

namespace {

// The boxes of box_dic, highest "優先順位" first; equal priorities keep the table's order.
std::vector<sub::click_box> by_priority(const sub::click_box_table& box_dic) {
  std::vector<sub::click_box> boxes;
  sort_short order;
  for (const auto& [number, box] : box_dic) {
    // The sorter carries each box's index as text, taken before the push so that it matches the
    // box's place in boxes. Priorities "0" and "5" are entered as index 0 and index 1, and the
    // sorted list then gives box 1 before box 0.
    order.data(std::to_string(boxes.size()), str::str_flo(attr(box, "優先順位")));
    boxes.push_back(box);
  }
  order.start(0);
  std::vector<sub::click_box> ordered;
  for (const auto& entry : order.data_list)
    ordered.push_back(boxes[static_cast<std::size_t>(str::str_int(entry.iti))]);
  return ordered;
}

}  // namespace

platform::Task<void> key_get::get(sub::click_box_table box_dic) {
  // 1. Clear the result, order the boxes by priority, put the click results into the release map.
  platform::CancellationSource source = con ? *con : g::tsk_con;
  key_kekka.clear();
  key_kekka_box_ko = std::make_shared<sub::str_dic>();
  const std::vector<sub::click_box> ordered = by_priority(box_dic);
  // On offer while this wait runs (read by the scripted input through app/).
  const key_get_offered::registration offered(ordered);

  // Written at each start, so these override any mouse entries loaded from the global release map,
  // and changes to the click results between two calls take effect.
  key_type_string_hanasita["Mouse0"] = hidari_click;
  key_type_string_hanasita["Mouse1"] = migi_click;
  key_type_string_hanasita["Mouse2"] = tyuuou_click;
  int renda_countdown = 0;

  // 2. Wait one frame unless no_fiarst_wait_flag or no_wait_flag.
  if (no_fiarst_wait_flag == 0 && no_wait_flag == 0) co_await wait::f(source);

  // Then pass after pass, once per frame:
  for (;;) {
    // 3. While another wait holds the focus lock, wait 0.01 s and try again.
    if (!key_get_groval::move_key.empty() && key_get_groval::move_key != my_move_key) {
      // The lock is tested before anything else in a pass, so even a wait with no_wait_flag 1
      // stays here until the lock is free or its own.
      d::b("tesisityuuAAA  +  " + key_get_groval::move_key);
      co_await wait::s(0.01, 1, std::string(), source);
      continue;
    }

    // 4. Read the newest sample.
    key_get_st::key_naiyou_ptr k = key_get_st::now_key(-1, 0);
    mause_zahyou = k->mause_zahyou;

    // 5. Boxes in priority order: hover (once per result), left click, right click.
    bool reported_hover_met = false;
    for (const sub::click_box& box : ordered) {
      const std::string picture = attr(box, "配列NO");
      if (!pic::chk(picture)) continue;
      const std::string on = mause_on(picture);
      if (on.empty()) continue;
      const std::string hover = attr(box, "マウス重ね");
      // "クリックのみ" skips the hover part, but the click checks below still apply to the box.
      if (on == "OK" && !hover.empty() && !reported_hover_met) {
        key_kekka = hover;
        key_kekka_box_ko = box;
        // mausu_gasane_out_list outlives the call, so a screen that awaits get again is not told
        // of the same hover twice. Because it holds just the latest result, moving from A to B and
        // back to A reports A again.
        if (!has(mausu_gasane_out_list, hover)) {
          if (kani_no_renzoku_carrsol == 1) mausu_gasane_out_list = {hover};
          co_return;
        }
        key_kekka.clear();  // reported before: the box stays as the one hovered
        // Keeps boxes of lower priority under the pointer from reporting their hover. Otherwise
        // two overlapping boxes would take turns, each replacing the other in the list.
        reported_hover_met = true;
      }
      const std::string left = attr(box, "左クリック");
      // Clicks count on release. On Android a release with more than one finger down is not taken
      // as a click on the box.
      if (!left.empty() && has(k->hanasita, "Mouse0") &&
          !(d::andoro_flag > 0 && key_pad::log_at(0).tatch_su > 1)) {
        key_kekka = left;
        key_kekka_box_ko = box;
        co_return;
      }
      const std::string right = attr(box, "右クリック");
      if (!right.empty() && has(k->hanasita, "Mouse1")) {
        key_kekka = right;
        key_kekka_box_ko = box;
        co_return;
      }
    }

    // 6. A touch result kept from the last pass.
    if (!key_kekka.empty()) co_return;

    // 7. The wheel.
    if (mouse_scroll_kyoka_NO == 0 && !k->mausu_scroll_str.empty()) {
      key_kekka = k->mausu_scroll_str;
      co_return;
    }

    // 8. Released buttons through the release map.
    for (const std::string& button : k->hanasita) {
      // The first released button found in the map ends the search even if its result is empty, as
      // with a left click while hidari_click is "".
      if (const std::string* r = key_type_string_hanasita.find(button)) {
        key_kekka = *r;
        break;
      }
    }

    // 9. Held keys with a repeat permission (after a 0.1 s wait the first time).
    for (const std::string& name : k->now) {
      const std::string* r = repeat_result(name, hold_count(*k, name));
      if (!r) continue;
      // The first held key that may repeat only starts a 0.1 s wait and sets the countdown to 2.
      // Step 12 lowers it to 1, and if the key is still held in the next pass it is reported. If
      // nothing is reported then, the countdown reaches 0 and the wait is due again.
      if (renda_countdown > 0 || no_wait_flag != 0) {
        key_kekka = *r;
        break;
      }
      co_await wait::s(0.1, 1, std::string(), source);
      renda_countdown = 2;
    }

    // 10. Keys that went down, over 8 and 9; a non-empty result ends the wait here.
    for (const std::string& name : k->on) {
      // Overwrites what steps 8 and 9 found, so a fresh press beats a release or a repeat in the
      // same sample. A key mapped to "" therefore also blanks their result.
      if (const std::string* r = key_type_string.find(name)) {
        key_kekka = *r;
        break;
      }
    }
    if (!key_kekka.empty()) co_return;

    // 11. On Android, flicks, fingers and drags (kept for the next pass).
    if (d::andoro_flag > 0) {
      // The result is not returned at once, so in the next pass a box hover or click can still
      // take its place. With no_wait_flag 1 it is returned at the end of this pass.
      const key_pad::pad_naiyou& pad = key_pad::log_at(0);
      int hurikku = key_pad::get_hurikku();
      if (hurikku != 0) {
        key_kekka = choose_touch_result(pad_hurikku, hurikku);
      } else if (pad.tatch_su == 2 && key_type_string.contains("Q")) {
        // Two fingers stand for the key "Q" and three or more for "W", each only if the map binds
        // that key.
        key_kekka = *key_type_string.find("Q");
      } else if (pad.tatch_su >= 3 && key_type_string.contains("W")) {
        key_kekka = *key_type_string.find("W");
      } else if (pad.tatch_su <= 1) {
        if (pad.TAP_flag == 0 && pad.zyouge_scroll != 0) {
          std::string steps = platform::number_text(std::abs(pad.zyouge_scroll));
          // The sign becomes the direction word and the size the number: -3 gives "下_3_スクロール".
          key_kekka = (pad.zyouge_scroll < 0 ? "下_" : "上_") + steps + "_スクロール";
        } else if (pad.TAP_flag == 1) {
          key_kekka = choose_touch_result(pad_tuchi, 0);
        }
      }
    }

    // 12. With no_wait_flag 1 return now, else wait a frame and lower the repeat countdown.
    if (no_wait_flag == 1) co_return;
    co_await wait::f(source);
    renda_countdown = std::max(0, renda_countdown - 1);
  }
}

// Uses the pointer position stored by the last pass of get, not a fresh sample.
std::string key_get::mause_on(const std::string& pic_name) const {
  const pic_get get;
  platform::Vec3 top_left = get.zahyou(pic_name, 1, 0, 0, 0, 1);
  platform::Vec3 bottom_right = get.zahyou(pic_name, 3, 0, 0, 0, 1);
  const float x = mause_zahyou.x, y = mause_zahyou.y;
  if (x < top_left.x || x > bottom_right.x || y < bottom_right.y || y > top_left.y) return "";
  if (x == now_mouse_x && y == now_mouse_y) return "クリックのみ";
  return "OK";
}

// Each loop overwrites the one before, which gives pressed keys the last word over held and
// released ones. Held keys need their permission here too, but there is no 0.1 s wait.
std::string key_get::key_down() const {
  key_get_st::key_naiyou_ptr k = key_get_st::now_key(-1, 0);
  std::string result;
  for (const std::string& button : k->hanasita) {
    if (const std::string* r = key_type_string_hanasita.find(button)) {
      result = *r;
      break;
    }
  }
  for (const std::string& name : k->now) {
    if (const std::string* r = repeat_result(name, hold_count(*k, name))) {
      result = *r;
      break;
    }
  }
  for (const std::string& name : k->on) {
    if (const std::string* r = key_type_string.find(name)) {
      result = *r;
      break;
    }
  }
  if (d::andoro_flag > 0) {
    int fingers = key_pad::log_at(0).tatch_su;
    if (fingers >= 3) return "超加速";
    const auto& touches = platform::runtime().input.touches();
    // The finger count comes from the pad log and the positions from the platform, so both are
    // checked before two touches are read. If they disagree, the key result stands.
    if (fingers == 2 && touches.size() >= 2) {
      // Screen positions, as the platform reports them.
      float apart = std::fabs(touches[0].position.x - touches[1].position.x) +
                    std::fabs(touches[0].position.y - touches[1].position.y);
      // The distance is the sum of the x and y differences. Touches at (100, 100) and (400, 350)
      // are 300 + 250 = 550 apart and give "超加速", though the straight line is only about 390.
      return apart > 500 ? "超加速" : "加速";
    }
  }
  return result;
}

platform::Task<void> key_get::KEY_TEST() {
  for (;;) {
    key_get_st::key_naiyou_ptr k = key_get_st::now_key(-1, 0);
    if (!k->now.empty() || !k->on.empty())
      for (const std::string& name : k->now) d::b("押したキー:「" + name + "」");
    co_await wait::f();
  }
}

}  // namespace grotto
