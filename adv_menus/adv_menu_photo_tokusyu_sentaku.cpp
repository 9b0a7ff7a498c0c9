// The special choice of special staging: a column of two or four framed entries with character
// icons, centred on the screen in an outer frame; a click on an entry leaves its word in
// sentaku_kaeriti and the global setting "キャラ選択", and closes the screen a second later.
// Keys, the right and the middle button do nothing.

#include <memory>
#include <string>
#include <vector>

#include "adv_menus/adv_menu_photo.hpp"
#include "core/d.hpp"
#include "core/str.hpp"
#include "core/wait.hpp"
#include "data/mz.hpp"
#include "data/save.hpp"
#include "input_ui/key_get.hpp"
#include "picture/click_eff/click_kani_eff.hpp"
#include "picture/dorrow.hpp"
#include "picture/pic.hpp"
#include "picture/pic_get.hpp"
#include "picture/pic_layout.hpp"
#include "picture/picture.hpp"
#include "platform/text/number_format.hpp"
#include "sound/sound.hpp"

namespace grotto {
namespace {

// word does double duty: it is the result of the click and the icon's name inside
// sentaku_icon_folder, so changing it changes both.
struct entry {
  std::string row;   // the text row of "項目用名"
  std::string word;  // the result word
  bool icon = true;
};

// The order here is the order of the rows from the top. Any type other than 1 and 2 gets the four
// entries, and type 2 reads its own text row, the name with "2" at the end.
std::vector<entry> entries_of(int type) {
  const std::string& W = adv_menu_photo::sentaku_W;
  const entry kensi{"特殊選択_剣士", "剣士"}, madousi{"特殊選択_魔導士", "魔導士"},
      skip{"特殊選択_スキップ", "スキップ", false};
  if (type == 1) return {kensi, madousi};
  if (type == 2) return {{"特殊選択_" + W + "2", W}, skip};
  return {{"特殊選択_" + W, W}, kensi, madousi, skip};
}

// Any word not listed, here "スキップ", gives "3".
std::string chara_sentaku_value(const std::string& word) {
  if (word == adv_menu_photo::sentaku_W) return "0";
  if (word == "剣士") return "1";
  if (word == "魔導士") return "2";
  return "3";
}

}  // namespace

platform::Task<void> adv_menu_photo::tokusyu_sentaku(int type) {
  // 1.
  const int L = pic::get.max_layer();
  const std::vector<entry> entries = entries_of(type);
  const std::string P = "とくしゅせんたくAA";
  std::vector<std::string> names;
  sub::click_box_table boxes = key_get::click_box_list_oya();
  float y = 0;
  // 2.
  for (std::size_t k = 0; k < entries.size(); ++k) {
    const entry& e = entries[k];
    const std::string K = platform::number_text(static_cast<int>(k));
    const std::string base = P + "_" + K + "_" + "文字";
    const std::string frame = base + "_枠";
    picture::waku_print(frame, L + 10, 1);
    pic::pivot(frame, 6);
    pic::size(frame, 180, 50, 0, 0);
    // Rows are laid out from 0 downward, the first two 60 apart when a frame measures 50 high; the
    // whole column is moved to the screen's centre later.
    pic::idou(frame, 0, -y, 0, 0, 0);
    names.push_back(frame);
    if (e.icon) {
      const std::string icon = base + "_アイコン";
      picture::print(icon, sentaku_icon_folder + e.word, L + 11);
      pic::pivot(icon, 8);
      const platform::Vec3 p8 = pic::get.zahyou(frame, 8, 0, 0, 0, 1);
      pic::idou(icon, p8.x + 10, p8.y, 0, 0, 0);
      names.push_back(icon);
    }
    const platform::Vec3 c = pic::get.zahyou(frame, 0, 0, 0, 0, 1);
    const platform::Vec2 s = pic::get.size(frame, 0, 1);
    const std::string label = base + "_文字";
    picture::text_print(label, mz::text(e.row), L + 12, 0, 0);
    pic::pivot(label, 0);
    pic::idou(label, c.x, c.y, 0, 0, 0);
    names.push_back(label);
    const std::string area = base + "_クリック";
    dorrow::dorrow_set hit(0);
    hit.x = c.x;
    hit.y = c.y;
    hit.size_x = s.x;
    hit.size_y = s.y;
    hit.pivot = 0;
    hit.box_test_col = 0;
    dorrow::pic_box(area, hit, L + 20, 10);
    names.push_back(area);
    // The click result packs word and row number: the second entry of type 0 gives "剣士＿＿1＿決定",
    // which is taken apart again after the loop.
    sub::click_box box = key_get::click_box_list_ko();
    (*box)["配列NO"] = area;
    (*box)["右クリック"] = "";
    (*box)["マウス重ね"] = "";
    (*box)["優先順位"] = "0";
    (*box)["左クリック"] = e.word + "＿＿" + K + "＿決定";
    (*box)["ID"] = K;
    (*box)["BOX_ID"] = K;
    (*box)["表示位置"] = K;
    boxes.insert_or_assign(static_cast<int>(k), box);
    y += s.y + 10;
  }
  // 3.
  const platform::Vec3 centre = pic::get.zahyou(names, 0);
  // Measured before the outer frame joins names, so the 40 added below leaves a margin of 20 on
  // each side of the entries.
  const platform::Vec2 extent = pic::get.size(names);
  const std::string outer = P + "おおｗく_枠";
  picture::waku_print(outer, L + 9, 1);
  pic::pivot(outer, 0);
  pic::size(outer, extent.x + 40, extent.y + 40, 0, 0);
  pic::idou(outer, centre.x, centre.y, 0, 0, 0);
  // From here the outer frame belongs to the list, so the move to the centre and the final delete
  // include it.
  names.push_back(outer);
  // 4.
  pic::idou(names, 640 - centre.x, 360 - centre.y, 0, 0, 1);
  // 5.
  key_get reader;
  std::string r;
  for (;;) {
    reader.get_key_type(-1);
    // The reader gets a fresh copy each time round, while boxes stays as built for the lookup
    // after the loop.
    sub::click_box_table copy = key_get::click_box_list_oya();
    sub::dic_click_oya_copy(copy, boxes);
    co_await reader.get(copy);
    r = reader.key_kekka;
    // Only the entries' click results contain this ending; any other input goes round again.
    if (str::check(r, "＿決定")) break;
  }
  // 6.
  sentaku_kaeriti = str::kiridasi.front(r, "＿");
  d::b("けっていい：" + r);
  sound::se("決定");
  // For "剣士＿＿1＿決定" the part after the double mark starts with 1, the key of the clicked entry in
  // boxes.
  const int k = str::str_int(str::kiridasi.back(r, "＿＿"));
  if (const sub::click_box* box = boxes.find(k)) {
    const std::string* area = (*box)->find("配列NO");
    if (area)
      click_kani_eff::main(*area, "クリックA", std::make_shared<click_kani_eff::set_kani>());
  }
  save::g.data("キャラ選択", chara_sentaku_value(sentaku_kaeriti));
  // The pictures stay up for this second, with the click effect running, and are deleted only
  // afterwards.
  co_await wait::s(1, 1);
  pic::del(names, 0);
}

}  // namespace grotto
