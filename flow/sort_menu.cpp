/*
 * Holds the picker's data rules apart from any drawing: parsing and building the selection text,
 * filling both panes, sizing the frames and assembling the result. Parsing and building share one
 * separator and "#", so a key containing either would not read back as it was. syoki_settei has to
 * run before lift_for_button, which shifts the positions it computed.
 */
#include "flow/sort_menu.hpp"

#include <algorithm>

#include "core/str.hpp"
#include "data/c_temp.hpp"

namespace grotto {

namespace {
const std::string kugiri = "＿＿";
}

void sort_menu::kani_add(const std::string& hyouzi, const std::string& kekka,
                         int syouzyun_print_NOT_flag) {
  syoki.main_data_list.push_back({hyouzi, kekka.empty() ? hyouzi : kekka, syouzyun_print_NOT_flag});
}

void sort_menu::syoki_syutoku(const std::string& sort_str) {
  syoki.syoki_list.clear();
  for (const std::string& part : str::hairetu_strng_ka(sort_str, kugiri, 0, 0)) {
    const std::size_t sharp = part.find('#');
    if (sharp == std::string::npos) {
      syoki.syoki_list.push_back({part, 0});
    } else {
      syoki.syoki_list.push_back({part.substr(0, sharp), str::str_int(part.substr(sharp + 1))});
    }
  }
}

std::string sort_menu::kekka_text(const std::vector<kekka_data>& list) {
  std::string text;
  for (const kekka_data& k : list) {
    // Every part gets a leading separator and the first is trimmed at the end: keys a (1) and b
    // (0) give "a#1＿＿b#0", and an empty list gives an empty text.
    text += kugiri + k.kekka + "#" + std::to_string(k.syouzyun_kouzyun);
  }
  return str::atama_trm(text, kugiri);
}

void sort_menu::syoki_settei(float widest) {
  kaeri = {};
  const int n = static_cast<int>(syoki.main_data_list.size());
  hidari_data_list.clear();
  for (int i = 0; i < n; ++i) hidari_data_list.push_back(i);

  migi_data_list.clear();
  std::vector<kekka_data> matched;
  for (const kekka_data& s : syoki.syoki_list) {
    for (int i = 0; i < n; ++i) {
      if (syoki.main_data_list[i].kekka != s.kekka) continue;
      migi_data_list.push_back({i, s.syouzyun_kouzyun, 0, 0});
      matched.push_back(s);
      break;
    }
  }
  saisyono_sentakuzumi_data = kekka_text(matched);

  if (syoki.size_moziawase_flag == 1) {
    window_size_x = widest + 30 + 10 + (syoki.sort_menyu_flag == 1 ? 60 : 0);
    hidari_window_size_y = one_koumoku_size_y * static_cast<float>(n) + 10;
    migi_window_size_y = syoki.sentaku_saidai_su >= 1
                             ? one_koumoku_size_y * static_cast<float>(syoki.sentaku_saidai_su) + 10
                             : hidari_window_size_y;
    // The top edge lies half a height above 300, so the frame stays centred there: 24 keys at 25
    // make it 610 high, with its top at 605 and its bottom at -5.
    hidari_kiso_y = hidari_window_size_y * 0.5f + 300;
    migi_kiso_y = migi_window_size_y * 0.5f + 300;
  }
}

void sort_menu::lift_for_button(float text_height) {
  // The button's frame reaches 20 + the text's height + 5 below the left frame's bottom edge.
  const float bottom = hidari_kiso_y - hidari_window_size_y - 25 - text_height;
  const float room = c_temp::tate_size - std::max(hidari_kiso_y, migi_kiso_y);
  // With that 610-high frame and a text 20 high, bottom is -50 and the wanted lift is 60; the room
  // above the taller frame caps it, and neither limit can push the frames down.
  const float lift = std::min(std::max(button_margin - bottom, 0.0f), std::max(room, 0.0f));
  hidari_kiso_y += lift;
  migi_kiso_y += lift;
}

sort_menu::kaeri_data sort_menu::kettei_kekka() const {
  kaeri_data k;
  for (const migi_data& m : migi_data_list) {
    // The placeholder's id of -1 is skipped here, so finishing with nothing chosen gives an empty
    // list and text.
    if (m.id < 0 || m.id >= static_cast<int>(syoki.main_data_list.size())) continue;
    k.kekka_list.push_back({syoki.main_data_list[m.id].kekka, m.syouzyun_kouzyun});
  }
  k.kekka_str = kekka_text(k.kekka_list);
  return k;
}

sort_menu::kaeri_data sort_menu::cansel_kekka() const {
  kaeri_data k;
  k.cansel_flag = 1;
  k.kekka_str = saisyono_sentakuzumi_data;
  return k;
}

}  // namespace grotto
