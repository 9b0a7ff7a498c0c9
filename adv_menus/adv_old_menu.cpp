/*
 * Runs a paged menu as one loop that draws, waits for a key or click and acts on the text it gets
 * back. When a rebuild is due, main fills the entry list from the saved settings, works out the
 * last page, lays out the current page and then its arrows, in that order, since each step reads
 * members the one before has set. The boxes carry results such as "決定＿3" or "次ページへ", which main
 * takes apart to move the cursor, turn the page or call action. Picture names are filed by group
 * in pic_name_list_dic, where end finds them for removal.
 */
#include "adv_menus/adv_old_menu.hpp"

#include <algorithm>
#include <cmath>
#include <exception>
#include <memory>

#include "adv_menus/adv_menu_photo.hpp"
#include "adv_menus/menu_boxes.hpp"
#include "adv_menus/play_text_option_menu.hpp"
#include "core/d.hpp"
#include "core/file_cont.hpp"
#include "core/str.hpp"
#include "core/wait.hpp"
#include "data/mz.hpp"
#include "data/save.hpp"
#include "data/save_adv.hpp"
#include "input_ui/bar_change.hpp"
#include "input_ui/key_get.hpp"
#include "input_ui/sentakusi.hpp"
#include "picture/dorrow.hpp"
#include "picture/masks/g_screen_size.hpp"
#include "picture/pic.hpp"
#include "picture/pic_extras.hpp"
#include "picture/pic_get.hpp"
#include "picture/picture.hpp"
#include "picture/str_rendered_width.hpp"
#include "platform/text/number_format.hpp"
#include "sound/sound.hpp"

namespace grotto {
namespace {

using adv_menus_detail::box_entry;
using adv_menus_detail::hit_box;
using adv_menus_detail::number_after;

using ko = adv_old_menu::layer_no_s_ko;
using L = adv_old_menu::layer_no_s;

std::string n_text(int n) {
  return platform::number_text(n);
}

adv_old_menu::senn_naiyou entry(const std::string& kettei, const std::string& hyouzi,
                                const std::string& setumei) {
  adv_old_menu::senn_naiyou e(0);
  e.kettei = kettei;
  e.hyouzi = hyouzi;
  e.setumei = setumei;
  return e;
}

// Whatever does not read as 1 counts as off, so "0" and "2" both become "1", and "1" becomes "0".
std::string toggled(const std::string& stored) {
  return str::str_int(stored) == 1 ? "0" : "1";
}

}  // namespace

std::string adv_old_menu::percent(const std::string& stored) {
  return ":" + n_text(bar_change::kirisute(str::str_flo(stored), 100)) + "%";
}

void adv_old_menu::dic_chk(const std::string& name) {
  if (!pic_name_list_dic.contains(name)) pic_name_list_dic[name] = {};
}

// The name is entered first if it is new, so the find has an element to dereference and a first
// use yields an empty list.
std::vector<std::string>& adv_old_menu::group(const std::string& name) {
  dic_chk(name);
  return *pic_name_list_dic.find(name);
}

// The current values are written into the labels, so the list goes stale as soon as a setting
// changes; main therefore rebuilds it after an action that leaves the menu open. Flag 0 passes
// through the first and the second block, flag 1 through the second alone.
void adv_old_menu::sentakunaiyou(int opthin_flag) {
  sentaku_list.clear();
  const save_g& G = save::g;
  if (opthin_flag == 0) {
    sentaku_list.push_back(entry("タイトルへ", mz::text("ADVメニュー_タイトルへ"), "タイトルへ"));
    sentaku_list.push_back(entry("セーブ", mz::text("ADVメニュー_セーブ"), "セーブ"));
    sentaku_list.push_back(entry("ロード", mz::text("ADVメニュー_ロード"), "ロード"));
  }
  if (opthin_flag != 2) {
    sentaku_list.push_back(entry("テキスト速度", "テキスト速度", "テキスト速度"));
    sentaku_list.push_back(
        entry("自動文字送り",
              std::string("自動文字送り") +
                  (str::str_int(G.data("テキスト自動送りフラグ")) == 1 ? ":ON" : ":OFF"),
              "自動文字送り"));
    sentaku_list.push_back(entry("BGM音量", "BGM音量" + percent(G.data("bgm")), "BGM音量"));
    sentaku_list.push_back(entry("SE音量", "SE音量" + percent(G.data("se")), "SE音量"));
    sentaku_list.push_back(
        entry("VOICE音量", "VOICE音量" + percent(G.data("voice_DB")), "VOICE音量"));
    // The label names the mode a decide switches to, not the present one: a stored 1 shows
    // "ウィンドウ表示".
    sentaku_list.push_back(entry(
        "スクリーン",
        str::str_int(G.data("フルスクリーンフラグ")) == 1 ? "ウィンドウ表示" : "フルスクリーン表示",
        "スクリーンサイズの変更"));
  } else {
    sentaku_list.push_back(
        entry("BGM音量", mz::text("ADVメニュー_BGM音量") + percent(G.data("bgm")), "BGM音量"));
    sentaku_list.push_back(
        entry("SE音量", mz::text("ADVメニュー_SE音量") + percent(G.data("se")), "SE音量"));
    // The stored flag runs opposite to the label: a value below 1 shows the 有り text, 1 or more the
    // 無し text.
    sentaku_list.push_back(
        entry("システムウェイト",
              mz::text("ADVメニュー_システムウェイト") +
                  mz::text(str::str_int(G.data("演出なし")) < 1 ? "ADVメニュー_システムウェイト_有り"
                                                              : "ADVメニュー_システムウェイト_無し"),
              ""));
  }
}

// Both counts are raised to at least 1 because their product is the divisor here and the page size
// in print_data.
void adv_old_menu::data_settei() {
  syoki.main_koumoku_x = std::max(1, syoki.main_koumoku_x);
  syoki.main_koumoku_y = std::max(1, syoki.main_koumoku_y);
  // This is the zero-based index of the last page, not the number of pages: 9 entries at 10 a page
  // give 8 / 10 = 0, and 23 give 22 / 10 = 2. Taking off 1 first keeps 10 entries on a single
  // page.
  index_MAX = (static_cast<int>(sentaku_list.size()) - 1) /
              (syoki.main_koumoku_x * syoki.main_koumoku_y);
}

// Lays the page out from the origin, with y falling as rows go down, and moves the finished group
// into place at the end. index_iti and index_MAX must already fit the current list.
void adv_old_menu::print_data() {
  std::vector<std::string>& list = group(dic_names::koumoku);
  pic::del(list, 0);
  list.clear();
  float widest = 0;
  // The width comes from all entries, not just this page's, so the window keeps its width when the
  // page turns.
  for (const senn_naiyou& e : sentaku_list) widest = std::max(widest, str::mozi_size(e.hyouzi, 100) + 40);
  syoki.ko_whindow_sizu_x = widest;

  const std::string B = pic_name_kiso + "選択項目";
  click_box_datas = key_get::click_box_list_oya();
  const int per_page = syoki.main_koumoku_x * syoki.main_koumoku_y;
  const int p = index_iti * per_page;
  // A last page may be short: with 23 entries and 10 a page, page 2 starts at 20 and gets min(3,
  // 10) = 3 entries. The lower bound of 0 covers a start beyond the list.
  const int e_count =
      std::max(0, std::min(static_cast<int>(sentaku_list.size()) - p, per_page));
  const int K = layer_no_kiso;
  const int base = K + L::main + L::main;
  const float w = syoki.ko_whindow_sizu_x, h = syoki.ko_whindow_sizu_y;
  // With more than one page the rows start 30 lower, which leaves room for the arrows and the
  // counter along the window's top edge.
  const float y0 = index_MAX > 0 ? -50.0f : -20.0f;
  float right = 0, bottom = 0;
  for (int k = 0; k < e_count; ++k) {
    // Entries fill a row before starting the next: in two columns, k = 3 lands in column 1 of row
    // 1.
    const int col = k % syoki.main_koumoku_x, row = k / syoki.main_koumoku_x;
    const float x = 20 + col * (10 + w);
    const float y = y0 - row * (10 + h);
    const senn_naiyou& e = sentaku_list[static_cast<std::size_t>(p + k)];
    const std::string b = B + "＿" + n_text(k);
    const std::string frame = b + "_枠";
    picture::waku_print(frame, base + ko::waku, 1);
    pic::pivot(frame, 1);
    pic::size(frame, w, h, 0, 0);
    pic::idou(frame, x, y, 0, 0, 0);
    pic::alpha(frame, 150, 0, 0, 0);
    // An explicit colour name wins over the grey of an entry that cannot be chosen.
    const std::string tint = !e.print_type.empty() ? e.print_type
                             : e.not_sentaku_flag == 1 ? "灰"
                                                       : "";
    if (!tint.empty()) {
      const platform::Color c = str::deflo_color(tint);
      pic::color(frame, c.r, c.g, c.b, 0, 0, 0);
    }
    // The frame is placed by its top-left corner, so its centre is read back here; label and click
    // area are both centred on it.
    const platform::Vec3 c = pic::get.zahyou(frame, 0, 0, 0, 0, 1);
    const std::string label = b + "_文字";
    picture::text_print(label, e.hyouzi, base + ko::mozi, 0, 0);
    pic::pivot(label, 0);
    pic::idou(label, c.x, c.y, 0, 0, 0);
    pic::size(label, e.mozi_size.x, e.mozi_size.y, 0, 0);
    const std::string area = b + "_クリック";
    hit_box(area, c.x, c.y, w, h, 0, base + ko::box);
    list.insert(list.end(), {frame, label, area});
    // The key and the two results use the position on the page, the last value the index in the
    // whole list. At 10 a page, position 3 of page 1 gives "決定＿3" but "13", and the second is what
    // main looks the entry up with.
    click_box_datas.insert_or_assign(
        k, box_entry(area, "決定＿" + n_text(k), "移動＿" + n_text(k), n_text(p + k)));
    // The first row is never shorter than a later one, so it alone decides the right edge.
    if (row == 0) right = std::max(right, x + w);
    bottom = std::min(bottom, y - h);
  }

  haikei_windou_pic_name = B + "_背景ウィンドウ";
  picture::waku_print(haikei_windou_pic_name, K + L::yazirusi, 1);
  pic::pivot(haikei_windou_pic_name, 1);
  // Nine entries in one column at height 40 end at -20 - 8 * 50 - 40 = -460, so the window becomes
  // 480 high.
  const float ww = right + 20, wh = std::abs(bottom) + 20;
  pic::size(haikei_windou_pic_name, ww, wh, 0, 0);
  pic::idou(haikei_windou_pic_name, 0, 0, 0, 0, 0);
  // The window stays at alpha 0; its use is its extent, whose corners print_yazirusi reads for
  // placing the arrows.
  pic::alpha(haikei_windou_pic_name, 0, 0, 0, 0);
  list.push_back(haikei_windou_pic_name);
  // The window's centre goes where its top-left corner was, then onto the main point.
  pic::idou(list, -ww / 2 + syoki.main_zahyou_x, wh / 2 + syoki.main_zahyou_y, 0, 0, 1);
}

// Needs the window print_data has just placed, because the positions are taken from its corners on
// screen.
void adv_old_menu::print_yazirusi() {
  std::vector<std::string>& list = group(dic_names::yazirusi);
  pic::del(list, 0);
  list.clear();
  click_box_sub_syori = key_get::click_box_list_oya();
  const std::string base = pic_name_kiso + "矢印＿ページ" + "矢印";
  const int layer = layer_no_kiso + L::main + L::yazirusi;
  const platform::Vec3 tl = pic::get.zahyou(haikei_windou_pic_name, 1, 0, 0, 0, 1);
  const platform::Vec3 tr = pic::get.zahyou(haikei_windou_pic_name, 2, 0, 0, 0, 1);
  // The text is printed first so that its size can set the frame's, and is then centred on the
  // finished frame.
  auto button = [&](const std::string& part, const std::string& label, int pivot,
                    platform::Vec2 at, const std::string& result) {
    const std::string text = base + part + "文字";
    picture::text_print(text, label, layer + ko::mozi, 0, 0);
    const platform::Vec2 ts = pic::get.size(text, 0, 1);
    const std::string frame = base + part + "枠";
    picture::waku_print(frame, layer + ko::waku, 1);
    pic::pivot(frame, pivot);
    pic::size(frame, ts.x + 40, ts.y + 10, 0, 0);
    pic::idou(frame, at.x, at.y, 0, 0, 0);
    const platform::Vec3 c = pic::get.zahyou(frame, 0, 0, 0, 0, 1);
    pic::pivot(text, 0);
    pic::idou(text, c.x, c.y, 0, 0, 0);
    const std::string area = base + part + "ボックス";
    hit_box(area, c.x, c.y, ts.x + 40, ts.y + 10, 0, layer + ko::box);
    list.insert(list.end(), {text, frame, area});
    // The table's size serves as the next free key, so the buttons present are numbered from 0
    // without a gap.
    const int key = static_cast<int>(click_box_sub_syori.size());
    click_box_sub_syori.insert_or_assign(key, box_entry(area, result, "", result));
  };
  if (index_iti > 0) button("＿ページ戻る", "<<", 1, {tl.x + 10, tl.y - 10}, "前ページへ");
  if (index_MAX > 0 && index_iti < index_MAX)
    button("＿ページ進", ">>", 2, {tr.x - 10, tr.y - 10}, "次ページへ");
  if (index_MAX >= 1) {
    const std::string counter = std::string("矢印") + "＿ページ数" + "文字";
    const std::string last = str::ume(n_text(index_MAX + 1), "99", " ");
    // The counter is first printed with the last page number on both sides to find where its right
    // edge belongs. The real page number then replaces the first one and the text is pinned by
    // that edge, so it does not shift sideways from page to page.
    picture::text_print(counter, last + " /" + last, layer + ko::mozi, 0, 0);
    const platform::Vec2 s = pic::get.size(counter, 0, 1);
    const platform::Vec3 top = pic::get.zahyou(haikei_windou_pic_name, 5, 0, 0, 0, 1);
    pic::pivot(counter, 0);
    pic::idou(counter, top.x, top.y - (15 + s.y / 2), 0, 0, 0);
    const platform::Vec3 right = pic::get.zahyou(counter, 2, 0, 0, 0, 1);
    pic::text(counter, str::ume(n_text(index_iti + 1), "99", " ") + " /" + last);
    pic::pivot(counter, 2);
    pic::idou(counter, right.x, right.y, 0, 0, 0);
    list.push_back(counter);
  }
}

// Only the backing fades; the other groups are hidden at once when there is a fade, since their
// pictures also live until syori_sec has passed. With 0 they are deleted directly and need no
// hiding.
float adv_old_menu::end(float syori_sec) {
  for (auto& [name, list] : pic_name_list_dic) {
    if (name == dic_names::haikei) {
      pic::alpha(list, 0, syori_sec, 0, 0);
    } else if (syori_sec > 0) {
      pic::alpha(list, 0, 0, 0, 0);
    }
    pic::del(list, syori_sec);
  }
  pic_name_list_dic.clear();
  return syori_sec;
}

// The exception stops here so that a failed write does not end the menu's loop.
void adv_old_menu::save_global() {
  try {
    save::g.save_syori();
  } catch (const std::exception& e) {
    d::b(std::string("設定の保存に失敗しました：") + e.what(), 1);
  }
}

// Settings are changed, stored and answered with false, so the menu stays open. True comes back
// from a successful load and a confirmed return to the title, each with kaeri.kekka set first.
platform::Task<bool> adv_old_menu::action(const senn_naiyou& e) {
  const std::string& k = e.kettei;
  if (k == "BGM音量" || k == "SE音量" || k == "VOICE音量") {
    const platform::Vec3 at = sub::mouse_zahyou();
    co_await bar_change::volume(k == "BGM音量" ? 0 : k == "SE音量" ? 1 : 2, at.x, at.y);
    save_global();
  } else if (k == "テキスト速度") {
    // The control is shared with the bar, so the chosen value can still be read from it after the
    // bar has closed.
    auto control = std::make_shared<bar_change::bar_kanri_cls>();
    const platform::Vec3 at = sub::mouse_zahyou();
    control->hyouzi_x = at.x;
    control->hyouzi_y = at.y;
    control->pivot = 4;
    control->max_data = 100;
    // The setting is stored as a fraction while the bar counts to 100: a stored 0.5 starts the bar
    // at 50, and a chosen 70 goes back as 0.7.
    const int start = bar_change::kirisute(str::str_flo(save::g.data("テキスト速度")), 100);
    co_await bar_change::bar_kani("もじそくど", pic::get.max_layer() + 100, start, "％", control);
    const int value = control->get_data();
    d::b("結果:" + n_text(value));
    const std::string stored = play_text_option_menu::value_text(static_cast<float>(value) / 100);
    save::g.data("テキスト速度", stored);
    d::b("てきすとおくど：" + stored);
    save_global();
  } else if (k == "自動文字送り") {
    save::g.data("テキスト自動送りフラグ", toggled(save::g.data("テキスト自動送りフラグ")));
    save_global();
  } else if (k == "スクリーン") {
    save::g.data("フルスクリーンフラグ", toggled(save::g.data("フルスクリーンフラグ")));
    g::screen_size();
    save_global();
  } else if (k == "システムウェイト") {
    // Uses the same test as the label, so any value below 1 turns to "1" and any other to "0".
    save::g.data("演出なし", str::str_int(save::g.data("演出なし")) < 1 ? "1" : "0");
    save_global();
  } else if (k == "セーブ") {
    adv_menu_photo photo;
    photo.load_flag = 0;
    co_await photo.main_menu();
  } else if (k == "ロード") {
    adv_menu_photo photo;
    photo.load_flag = 1;
    co_await photo.main_menu();
    const std::string path = photo.kekka;
    // photo.kekka holds either a path or the cancel word. A cancel, a missing file or an
    // unreadable one falls through to false and the player is back in this menu.
    if (path != "キャンセル" && !path.empty() && file_cont::CHECK_FILE(path)) {
      save::adv.load_str = save::load_syori(path);
      if (save::adv.load_str.empty()) {
        d::b("データのロードに失敗しました！：" + path, 1);
      } else {
        kaeri.kekka = "ロード終了";
        co_return true;
      }
    }
  } else if (k == "タイトルへ") {
    co_await sentakusi::yes_no("タイトルに戻りますか？", 1, 1, 0);
    if (sentakusi::yes_no_kekka == "はい") {
      kaeri.kekka = "タイトル終了";
      co_return true;
    }
  }
  co_return false;
}

platform::Task<void> adv_old_menu::main(int opthin_flag) {
  // A base layer that is already set is kept, so a caller can choose it, and a second run on the
  // same object uses the first one's.
  if (layer_no_kiso == -1) layer_no_kiso = pic::get.max_layer() + 100;
  const int K = layer_no_kiso;

  // The dark backing.
  std::vector<std::string>& backing = group(dic_names::haikei);
  pic::del(backing, 0);
  backing.clear();
  const std::string veil = pic_name_kiso + "_" + dic_names::haikei;
  dorrow::dorrow_set box(0);
  box.x = 0;
  box.y = 0;
  box.size_x = c_temp::yoko_size;
  box.size_y = c_temp::tate_size;
  box.pivot = 4;
  // The test colour makes the box a visible one, which is then turned black and faded in as the
  // veil.
  box.box_test_col = 1;
  dorrow::pic_box(veil, box, K + L::haikei, 10);
  backing.push_back(veil);
  pic::color(veil, 0, 0, 0, 0, 0, 0);
  pic::alpha(veil, 0, 0, 0, 0);
  pic::alpha(veil, 200, 0.5, 0, 0);
  co_await wait::s(0.5, 1);

  const pic::cansel_botn_cls close =
      pic::cansel_botn(pic_name_kiso + "予備_", K + L::cursor, {1240, 680}, 0, "キャンセル");
  // Filing the close button's pictures as a group lets end remove them with the rest.
  group("キャンセル枠") = close.pic_name_list;

  bool rebuild = true;
  int m = 0;
  sub::click_box_table boxes;
  key_get reader = key_get::key(0);
  for (;;) {
    if (rebuild) {
      rebuild = false;
      sentakunaiyou(opthin_flag);
      data_settei();
      print_data();
      // m is the highest position on this page, the limit the cursor wraps on.
      m = static_cast<int>(click_box_datas.size()) - 1;
      int last_page = index_MAX;
      sub::get_page_data(static_cast<int>(sentaku_list.size()),
                         syoki.main_koumoku_x * syoki.main_koumoku_y, index_iti, last_page, m, 0);
      print_yazirusi();
      reader = key_get::key(0);
      boxes = key_get::click_box_list_oya();
      sub::dic_click_oya_copy(boxes, click_box_datas);
      sub::dic_click_oya_copy(boxes, click_box_sub_syori);
      sub::dic_click_oya_copy(boxes, close.click_box_datas);
      // The old cursor belongs to frames that print_data has just replaced, so it goes before a
      // new one is drawn.
      pic::del(group("選択一覧_カーソル"), 0);
      group("選択一覧_カーソル").clear();
    }

    // The cursor wraps within the page and does not turn it. After a turn to a page of three
    // entries (m = 2), a cursor at 7 also restarts at 0.
    if (sentaku_iti < 0) sentaku_iti = m;
    if (sentaku_iti > m) sentaku_iti = 0;
    auto draw_cursor = [&](int k) -> std::string {
      const sub::click_box* target = click_box_datas.find(k);
      if (!target) return "";
      group("選択一覧_カーソル") =
          sentakusi::pic_cursor_box((**target)["配列NO"], K + L::cursor, pic_name_kiso);
      return (**target)["ID"];
    };
    draw_cursor(sentaku_iti);

    reader.get_key_type(0);
    for (const char* key : {"上", "下", "左", "右"}) reader.renda_kekka_add(key, 90);
    co_await reader.get(boxes);
    std::string r = reader.key_kekka;
    reader.mausu_gasane_out_list = {};

    // Movement: one column moves by one, "左"/"右" turn the page.
    if (syoki.main_koumoku_x < 2) {
      if (str::check(r, "上")) {
        sound::se("カーソル", "カーソル");
        sentaku_iti -= 1;
      } else if (str::check(r, "下")) {
        sound::se("カーソル", "カーソル");
        sentaku_iti += 1;
      }
      // With a single column there is nothing to the side, so left and right are turned into the
      // arrows' results and handled further down.
      if (str::check(r, "左")) r = "前ページへ";
      if (str::check(r, "右")) r = "次ページへ";
    } else {
      if (str::check(r, "上")) {
        sound::se("カーソル", "カーソル");
        // Up and down are rewritten as sideways moves of one row's length, so this must come
        // before the tests for left and right: in three columns, up becomes "左_3" and takes 3 off
        // the position.
        r = "左_" + n_text(syoki.main_koumoku_x);
      } else if (str::check(r, "下")) {
        r = "右_" + n_text(syoki.main_koumoku_x);
      }
      if (str::check(r, "左")) sentaku_iti -= std::max(number_after(r, "左_"), 1);
      if (str::check(r, "右")) sentaku_iti += std::max(number_after(r, "右_"), 1);
    }

    if (str::check(r, "決定")) {
      sentakusi::pic_cursor_box_stop(group("選択一覧_カーソル"));
      // A click carries its position after the mark, as in "決定＿4"; a key press carries none and
      // takes the entry under the cursor.
      if (str::check(r, "＿")) sentaku_iti = number_after(r, "＿");
      const int key = std::min(sentaku_iti, m);
      const std::string id = draw_cursor(key);
      // draw_cursor has just put up a new cursor, so it has to be stopped again.
      sentakusi::pic_cursor_box_stop(group("選択一覧_カーソル"));
      if (!id.empty()) {
        // A copy, because action holds a reference to the entry across its waits.
        const senn_naiyou chosen = sentaku_list[static_cast<std::size_t>(str::str_int(id))];
        if (chosen.not_sentaku_flag == 0) {
          sound::se("決定");
          rebuild = true;
          const bool closes = co_await action(chosen);
          if (closes) break;
          co_await wait::s(0.1, 1);
        } else {
          sound::se("ブザー");
        }
      }
    }
    if (str::check(r, "キャンセル")) {
      sound::se("キャンセル");
      break;
    }
    // At the first or last page the index is clamped and stays equal to old_page, so the page
    // sound plays but nothing is redrawn.
    const int old_page = index_iti;
    if (str::check(r, "前ページへ")) {
      sound::se("ページ切り替え", "ページ");
      index_iti = std::max(index_iti - 1, 0);
    } else if (str::check(r, "次ページへ")) {
      sound::se("ページ切り替え", "ページ");
      index_iti = std::min(index_iti + 1, index_MAX);
    }
    if (index_iti != old_page) rebuild = true;
    if (str::check(r, "移動")) {
      sound::se("カーソル", "カーソル");
      sentaku_iti = number_after(r, "＿");
      // The hover result just acted on is handed to the reader for its next read; the list is
      // emptied after each read, so it holds one result at most.
      reader.mausu_gasane_out_list.push_back(r);
    }
  }
  // end starts the fade and returns its length, and waiting that long keeps main from returning
  // before the veil is gone.
  co_await wait::s(end(0.25f), 1);
}

}  // namespace grotto
