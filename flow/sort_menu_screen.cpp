// The sort picker's screen: both panes, the finish button, the pass loop and one decision.
#include <algorithm>

#include "core/d.hpp"
#include "core/str.hpp"
#include "data/mz.hpp"
#include "flow/screen_box.hpp"
#include "flow/sort_menu.hpp"
#include "input_ui/key_get.hpp"
#include "input_ui/sentakusi.hpp"
#include "picture/pic.hpp"
#include "picture/pic_get.hpp"
#include "picture/pic_layout.hpp"
#include "picture/picture.hpp"
#include "picture/str_rendered_width.hpp"
#include "sound/sound.hpp"

namespace grotto {

namespace {

std::string n(int i) { return std::to_string(i); }

// The rows a move result asks for, at least 1: the number after the first `after` in r; in a
// wheel or pad result ("下_3_スクロール") the number after its first "_" (read from the whole
// text, which begins with the direction, it would be 0).
int steps(const std::string& r, const std::string& after) {
  const std::size_t marker = r.find(after), sep = r.find('_');
  const std::size_t from = marker != std::string::npos ? marker + after.size()
                           : sep != std::string::npos  ? sep + 1
                                                       : 0;
  // A bare direction has no number to read and parses to 0; the floor of 1 still moves the cursor
  // by one row.
  return std::max(str::str_int(r.substr(from)), 1);
}

// Reads one field of an action text: in "決定＿タイプ1＿位置3" the marker "＿タイプ" gives 1 and "＿位置" gives 3.
// A missing marker gives -1, which the callers turn into row 0, the left pane or no key at all.
int number_after(const std::string& r, const std::string& after) {
  const std::size_t at = r.find(after);
  return at == std::string::npos ? -1 : str::str_int(r.substr(at + after.size()));
}

// A missing row, a null box and a missing field all come back as an empty text, so callers test
// for emptiness alone and may ask for a row that does not exist, as happens when a pane is empty.
std::string box_text(const sub::click_box_table& table, int key, const std::string& name) {
  const sub::click_box* b = table.find(key);
  if (b == nullptr || !*b) return "";
  const std::string* v = (*b)->find(name);
  return v == nullptr ? "" : *v;
}

// The fields shared by the rows and the finish button. A box made here has no click or decision
// action yet; the caller adds those, and leaving them out is how a row is made inert.
sub::click_box row_box(const std::string& name) {
  sub::click_box b = key_get::click_box_list_ko();
  (*b)["配列NO"] = name;
  (*b)["右クリック"] = "";
  (*b)["優先順位"] = "0";
  (*b)["マウス重ね"] = "";
  return b;
}

// A text at `corner` (top-left, pivot 1) and its click box; gives the text's centre and size.
struct placed {
  platform::Vec3 centre;
  platform::Vec2 size;
};
// The centre and size are read after the text has been pivoted and moved, so they describe it
// where it finally stands; callers lay the click box and the button frame on them.
placed text_at(const std::string& name, const std::string& text, int layer, float x, float y) {
  picture::text_print(name, text, layer, 1, 0);
  pic::pivot(name, 1);
  pic::idou(name, x, y, 0, 0, 0);
  return {pic::get.zahyou(name, 0, 0, 0, 0, 1), pic::get.size(name, 0, 1)};
}

// A thin dark edge, so that a row's text (white, grey or a direction colour) stays readable on
// the pale cursor box drawn beneath it.
void edge(const std::string& name) { pic::outline(name, 0, 0, 0, 2, 0.25f, -0.25f); }

}  // namespace

// Counts chosen keys without the placeholder row, so that an empty right pane counts as 0 against
// the maximum.
int sort_menu::real_rows() const {
  return static_cast<int>(std::count_if(migi_data_list.begin(), migi_data_list.end(),
                                        [](const migi_data& m) { return m.id >= 0; }));
}

// Between them the four lists hold the frames, the finish button, the cursor and the rows of both
// panes. sentaku returns with all of these still on screen, so this has to follow it.
void sort_menu::end() {
  pic::del(all_pic_name_list);
  pic::del(cursor_pic_name_list);
  pic::del(hidari.pic_name_list);
  pic::del(migi.pic_name_list);
}

void sort_menu::hidari_print() {
  // Picture names are built from the row index, so the previous rows are deleted by their recorded
  // names before the list is refilled.
  pic::del(hidari.pic_name_list);
  hidari.pic_name_list.clear();
  hidari.click_box_oya = key_get::click_box_list_oya();
  // The rows hang from the frame picture itself, not from hidari_kiso_x and hidari_kiso_y, so
  // sentaku must have laid the frame before this runs.
  const platform::Vec3 corner = pic::get.zahyou(hidari.waku_pic_name, 1, 0, 0, 0, 1);
  const int L = layer_no_kiso;
  for (int i = 0; i < static_cast<int>(hidari_data_list.size()); ++i) {
    const int idx = hidari_data_list[i];
    const std::string base = pic_name_kiso + "_左メニュ" + n(i);
    const std::string mozi = base + "_文字", click = base + "_クリック";
    const placed t = text_at(mozi, syoki.main_data_list[idx].print_str, L + 3, corner.x + 15,
                             corner.y - 10 - one_koumoku_size_y * static_cast<float>(i));
    edge(mozi);
    // Unless duplicates are allowed, a key already on the right is greyed. Its box then keeps an
    // empty ID and has no click or decision action, so deciding on it adds nothing, while hovering
    // still moves the cursor there.
    const bool grey = syoki.tyouhuku_OK_flag == 0 &&
                      std::any_of(migi_data_list.begin(), migi_data_list.end(),
                                  [idx](const migi_data& m) { return m.id == idx; });
    if (grey) {
      pic::color(mozi, 175, 175, 175, 0, 0, 0);
      pic::alpha(mozi, 175, 0, 0, 0);
    }
    // The click box is 15 wider and 10 higher than the text and shares its centre.
    flow_detail::screen_box(click, t.centre.x, t.centre.y, t.size.x + 15, t.size.y + 10, L + 4);
    sub::click_box b = row_box(click);
    (*b)["マウス重ね"] = "移動＿タイプ0＿位置" + n(i);
    (*b)["ID"] = "";
    if (!grey) {
      (*b)["左クリック"] = "決定＿タイプ0＿位置" + n(i);
      (*b)["決定"] = (*b)["左クリック"];
      (*b)["ID"] = "左データ_" + n(idx);
    }
    hidari.click_box_oya.insert_or_assign(i, b);
    hidari.pic_name_list.push_back(mozi);
    hidari.pic_name_list.push_back(click);
  }
  // Index of the last row, so -1 when there are no keys; sentaku's wrapping and clamping rely on
  // that.
  hidari.max_data_su = static_cast<int>(hidari_data_list.size()) - 1;
}

// Rebuilds the right pane from migi_data_list. The click actions carry the row's position, while
// the ID carries the index into main_data_list, so both go stale when a row is removed and the
// pane has to be printed again before the next input.
void sort_menu::migi_print() {
  pic::del(migi.pic_name_list);
  migi.pic_name_list.clear();
  migi.click_box_oya = key_get::click_box_list_oya();
  const platform::Vec3 corner = pic::get.zahyou(migi.waku_pic_name, 1, 0, 0, 0, 1);
  const int L = layer_no_kiso;
  for (int i = 0; i < static_cast<int>(migi_data_list.size()); ++i) {
    const migi_data& row = migi_data_list[i];
    const bool placeholder = row.id < 0;
    std::string text = NO_data;
    if (!placeholder) {
      text = syoki.main_data_list[row.id].print_str;
      // The number is the row's present rank, so the third chosen key reads "3." before its text
      // and renumbers itself when an earlier row is removed.
      if (syoki.sort_menyu_flag == 1) text = n(i + 1) + "." + text;
    }
    const std::string base = pic_name_kiso + "_右メニュ" + n(i);
    const std::string mozi = base + "_文字", click = base + "_クリック";
    const float y = corner.y - 10 - one_koumoku_size_y * static_cast<float>(i);
    const placed t = text_at(mozi, text, L + 3, corner.x + 15, y);
    edge(mozi);
    migi.pic_name_list.push_back(mozi);
    if (syoki.sort_menyu_flag == 1) {
      // The direction label is made even when it has no words, as for the placeholder or a key
      // without a direction. It hangs by its right edge 10 inside the frame.
      const std::string label = mozi + "_順番";
      std::string what;
      if (!placeholder && syoki.main_data_list[row.id].syouzyunn_NOT_flag == 0) {
        what = mz::text(row.syouzyun_kouzyun == 1 ? "昇順" : "降順");
      }
      picture::text_print(label, what, L + 3, 2, 0);
      pic::pivot(label, 2);
      pic::idou(label, corner.x + window_size_x - 10, y, 0, 0, 0);
      if (row.syouzyun_kouzyun == 1) pic::color(label, 255, 0, 125, 0, 0, 0);
      if (row.syouzyun_kouzyun == 0) pic::color(label, 0, 125, 255, 0, 0, 0);
      edge(label);
      migi.pic_name_list.push_back(label);
    }
    // Unlike on the left, the click box spans the whole frame width, so a click on the direction
    // label counts as a click on the row.
    flow_detail::screen_box(click, corner.x + window_size_x * 0.5f, t.centre.y, window_size_x,
                            t.size.y + 10, L + 4);
    sub::click_box b = row_box(click);
    // An inert row gets no actions but still carries an ID beginning "右データ". That ID sends a
    // decision on it to the right-pane branch of kettei_syori, where the same flag stops it.
    if (row.cllick_NO_flag == 0) {
      (*b)["マウス重ね"] = "移動＿タイプ1＿位置" + n(i);
      (*b)["左クリック"] = "決定＿タイプ1＿位置" + n(i);
      (*b)["決定"] = (*b)["左クリック"];
    }
    (*b)["ID"] = "右データ_" + n(row.id);
    migi.click_box_oya.insert_or_assign(i, b);
    migi.pic_name_list.push_back(click);
  }
  migi.max_data_su = static_cast<int>(migi_data_list.size()) - 1;
}

// Lays the fixed parts once, then loops: print both panes, put the cursor on the active row, wait
// for one input and act on it. It returns only from the cancel branch, with kaeri filled in
// beforehand.
platform::Task<void> sort_menu::sentaku() {
  // Everything is stacked relative to this base: frames at +1, the button's frame and the cursor
  // at +2, texts at +3 and click boxes at +4.
  layer_no_kiso = pic::get.max_layer() + 100;
  std::vector<std::string> texts;
  for (const sentaku_data& s : syoki.main_data_list) texts.push_back(s.print_str);
  syoki_settei(str::mozi_size(texts, 100));
  const int L = layer_no_kiso;
  const std::string button = pic_name_kiso + "_メインメニュ2300";
  // Printed here just to learn its height, which lift_for_button needs before the frames are
  // placed; text_at prints it again at its final position.
  picture::text_print(button + "_文字", mz::text("選択終了"), L + 3, 1, 0);
  lift_for_button(pic::get.size(button + "_文字", 0, 1).y);

  hidari.waku_pic_name = hidari_waku_pic_name = pic_name_kiso + "_枠" + "_左側";
  picture::waku_print(hidari.waku_pic_name, L + 1, 1);
  pic::pivot(hidari.waku_pic_name, 2);
  pic::idou(hidari.waku_pic_name, hidari_kiso_x, hidari_kiso_y, 0, 0, 0);
  pic::size(hidari.waku_pic_name, window_size_x, hidari_window_size_y, 0, 0);
  all_pic_name_list.push_back(hidari.waku_pic_name);

  // The button hangs from the left frame's bottom-left corner, so it has to be placed after that
  // frame has been moved and sized.
  const platform::Vec3 bottom_left = pic::get.zahyou(hidari.waku_pic_name, 4, 0, 0, 0, 1);
  const placed t = text_at(button + "_文字", mz::text("選択終了"), L + 3, bottom_left.x + 20,
                           bottom_left.y - 20);
  picture::waku_print(button + "_文字_waku", L + 2, 1);
  pic::pivot(button + "_文字_waku", 0);
  pic::idou(button + "_文字_waku", t.centre.x, t.centre.y, 0, 0, 0);
  pic::size(button + "_文字_waku", t.size.x + 15, t.size.y + 10, 0, 0);
  flow_detail::screen_box(button + "_クリック", t.centre.x, t.centre.y, t.size.x + 15,
                          t.size.y + 10, L + 4);
  sub::click_box finish = row_box(button + "_クリック");
  (*finish)["左クリック"] = "キャンセル";
  (*finish)["決定"] = "キャンセル";
  (*finish)["ID"] = "キャンセル";
  main_mnu_button = key_get::click_box_list_oya();
  // Both pane tables are keyed by row index from 0; 2300 keeps the button well beyond them.
  main_mnu_button.insert_or_assign(2300, finish);
  for (const char* part : {"_文字", "_文字_waku", "_クリック"}) all_pic_name_list.push_back(button + part);

  migi.waku_pic_name = migi_waku_pic_name = button + "_右側";
  picture::waku_print(migi.waku_pic_name, L + 1, 1);
  pic::pivot(migi.waku_pic_name, 1);
  pic::idou(migi.waku_pic_name, migi_kiso_x, migi_kiso_y, 0, 0, 0);
  pic::size(migi.waku_pic_name, window_size_x, migi_window_size_y, 0, 0);
  all_pic_name_list.push_back(migi.waku_pic_name);

  // Beneath the rows' texts (L + 3), above the frames: the pale box must not wash them out.
  cursor_layer_no = L + 2;
  pic_name_cursor = pic_name_kiso + "_カーソル";
  hidari.sentaku_iti = migi.sentaku_iti = 0;
  hidari.page_no = migi.page_no = 0;
  sentaku_type = 0;
  bool decided = false;
  key_get key;

  for (;;) {
    // Removing the last chosen key leaves the list empty, so the placeholder is put back at the
    // top of each pass. The flag tells kettei_syori to drop it when a real key arrives.
    if (migi_data_list.empty()) {
      migi_data_list.push_back({-1, -1, 1, 0});
      migi_not_datas = 1;
    }
    hidari_print();
    migi_print();
    // Wraps the cursor after printing, as a removal may have shortened the list. With five rows,
    // -1 becomes 4 and 5 becomes 0; a larger step past an end also lands on the opposite end, so
    // row 1 minus 3 gives 4.
    for (sentaku_data_migihidari* pane : {&hidari, &migi}) {
      if (pane->sentaku_iti < 0) pane->sentaku_iti = pane->max_data_su;
      if (pane->sentaku_iti > pane->max_data_su) pane->sentaku_iti = 0;
    }
    sub::click_box_table table = key_get::click_box_list_oya();
    sub::dic_click_oya_copy(table, hidari.click_box_oya);
    sub::dic_click_oya_copy(table, main_mnu_button);
    sub::dic_click_oya_copy(table, migi.click_box_oya);
    sentaku_data_migihidari& pane = active();
    // In an empty pane the last index is -1, so the row is clamped to 0, and box_text then finds
    // nothing.
    const int row = std::max(std::min(pane.sentaku_iti, pane.max_data_su), 0);
    pic::del(cursor_pic_name_list);
    cursor_pic_name_list = sentakusi::pic_cursor_box(box_text(pane.click_box_oya, row, "配列NO"),
                                                     cursor_layer_no, pic_name_cursor);
    key.get_key_type(0);
    co_await key.get(table);
    std::string r = key.key_kekka;
    // Emptied after every input and refilled by the hover branch, so that an earlier hover result
    // does not stay listed.
    key.mausu_gasane_out_list.clear();
    // If the result is the name of a field in the cursor's row, the field's text replaces it: a
    // plain "決定" on left row 3 becomes "決定＿タイプ0＿位置3". A result that matches no field passes
    // through unchanged.
    const std::string own = box_text(pane.click_box_oya, row, r);
    if (!own.empty()) r = own;

    // Up and down are tested before left and right because their results may contain "左_" or "右_"
    // in front of the step count; the other order would switch panes instead of moving the cursor.
    if (str::check(r, "上")) {
      pane.sentaku_iti -= steps(r, "左_");
    } else if (str::check(r, "下")) {
      pane.sentaku_iti += steps(r, "右_");
    } else if (str::check(r, "左") || str::check(r, "右")) {
      // With two panes, either direction simply switches to the other one.
      sentaku_type = sentaku_type == 0 ? 1 : 0;
    } else if (str::check(r, "決定")) {
      decided = true;
      co_await kettei_syori(r);
    } else if (str::check(r, "移動")) {
      // "移動＿タイプ1＿位置2" activates the right pane at row 2.
      const int t_pane = number_after(r, "＿タイプ");
      const int i = number_after(r, "＿位置");
      sentaku_type = t_pane == 1 ? 1 : 0;
      active().sentaku_iti = std::max(i, 0);
      key.mausu_gasane_out_list.push_back(r);
    } else if (str::check(r, "キャンセル")) {
      // The finish button yields the same result as a cancel, so both arrive here. Before the
      // first decision there is nothing to confirm and the initial selection is returned at once;
      // afterwards the player is asked.
      sound::se("キャンセル");
      if (!decided) {
        kaeri = cansel_kekka();
        co_return;
      }
      sentakusi::pic_cursor_box_stop(cursor_pic_name_list);
      sentakusi box;
      box.syoki.sentaku_pic_name_kiso = "項目処理";
      box.syoki.main_koumoku_x = 1;
      box.syoki.main_koumoku_y = 7;
      box.syoki.main_zahyou_x = 300;
      box.syoki.main_zahyou_y = 460;
      const std::string about = mz::text("ソート選択_終了", 1);  // its question
      box.kani_add(mz::text("待った"), "待った", about, 1);
      box.kani_add(mz::text("選択して終了"), "選択して終了", about);
      box.kani_add(mz::text("変更しない"), "変更しない", about);
      box.main_whindow_sizu_x_syutoku(0);
      co_await box.sentaku();
      // An answer other than finishing or discarding falls through to the next pass, with the
      // panes' contents and cursor rows kept.
      if (box.kaeri.kekka == "選択して終了") {
        kaeri = kettei_kekka();
        co_return;
      }
      if (box.kaeri.kekka == "変更しない") {
        kaeri = cansel_kekka();
        co_return;
      }
    }
  }
}

// Acts on one decision: a left row is appended to the right pane, a right row is edited or
// removed. The text is taken by value so that the coroutine's own frame holds it across the wait
// for the submenu.
platform::Task<void> sort_menu::kettei_syori(std::string key_kekka) {
  kettei_syori_kekka.clear();
  std::string se = "決定";
  if (str::check(key_kekka, "＿")) {
    const int t_pane = number_after(key_kekka, "＿タイプ");
    const int i = number_after(key_kekka, "＿位置");
    (t_pane == 1 ? migi : hidari).sentaku_iti = std::max(i, 0);
  }
  sentaku_data_migihidari& pane = active();
  const int row = std::max(std::min(pane.sentaku_iti, pane.max_data_su), 0);
  // The cursor is drawn again because a click may have just moved the row, then stopped while the
  // decision is handled.
  pic::del(cursor_pic_name_list);
  cursor_pic_name_list = sentakusi::pic_cursor_box(box_text(pane.click_box_oya, row, "配列NO"),
                                                   cursor_layer_no, pic_name_cursor);
  sentakusi::pic_cursor_box_stop(cursor_pic_name_list);
  const std::string id = box_text(pane.click_box_oya, row, "ID");
  // The ID decides the branch, so an empty one, as on a greyed key, goes to the left-pane side and
  // adds nothing because no index is found in it.
  if (!str::check(id, "右データ")) {
    // A maximum below 1 means none.
    if (syoki.sentaku_saidai_su >= 1 && real_rows() >= syoki.sentaku_saidai_su) {
      se = "ブザー";
    } else if (const int idx = number_after(id, "左データ_");
               idx >= 0 && idx < static_cast<int>(syoki.main_data_list.size())) {
      // The placeholder has to go before the first real key is added, or it would remain as row 0.
      // The new key starts with direction 0, descending.
      if (migi_not_datas == 1) migi_data_list.clear();
      migi_not_datas = 0;
      migi_data_list.push_back({idx, 0, 0, 0});
    }
  } else if (row < static_cast<int>(migi_data_list.size()) &&
             migi_data_list[row].cllick_NO_flag == 0) {
    // Without the sort mode there is nothing to edit, so deciding on a chosen row removes it at
    // once.
    if (syoki.sort_menyu_flag != 0) {
      sentakusi box;
      box.syoki.sentaku_pic_name_kiso = "項目処理";
      box.syoki.main_koumoku_x = 1;
      box.syoki.main_koumoku_y = 7;
      box.syoki.main_zahyou_x = 300;
      box.syoki.main_zahyou_y = 460;
      box.kani_add(mz::text("キャンセル"), "キャンセル");
      if (syoki.main_data_list[migi_data_list[row].id].syouzyunn_NOT_flag == 0) {
        box.kani_add(mz::text("昇順"), "昇順");
        box.kani_add(mz::text("降順"), "降順");
      }
      box.kani_add(mz::text("削除"), "削除", "", 1);
      box.main_whindow_sizu_x_syutoku(0);
      co_await box.sentaku();
      // The row index was fixed before the wait, so migi_data_list must not change while the box
      // is open. An answer other than the two directions or the removal leaves the row as it was.
      kettei_syori_kekka = box.kaeri.kekka;
      if (kettei_syori_kekka == "昇順") migi_data_list[row].syouzyun_kouzyun = 1;
      if (kettei_syori_kekka == "降順") migi_data_list[row].syouzyun_kouzyun = 0;
      if (kettei_syori_kekka == "削除") migi_data_list.erase(migi_data_list.begin() + row);
    } else {
      migi_data_list.erase(migi_data_list.begin() + row);
    }
  }
  sound::se(se);
}

}  // namespace grotto
