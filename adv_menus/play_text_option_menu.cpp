/*
 * Shows the option screen and carries changes of its controls into the save data. main() dims the
 * scene, has print_menu() build the panel, and then loops: poll_rows() compares each control with
 * the value last seen, and the key reader reports the two buttons. One table of rows drives both
 * drawing and polling, and bar_cls_dic links them by holding a record per drawn row. Changes go
 * into save::g as they happen, while the file is written only when the screen is left by "終了".
 */
#include "adv_menus/play_text_option_menu.hpp"

#include <charconv>
#include <exception>

#include "core/d.hpp"
#include "core/str.hpp"
#include "core/uni_col.hpp"
#include "core/wait.hpp"
#include "data/c_temp.hpp"
#include "data/mz.hpp"
#include "data/save.hpp"
#include "data/save_g.hpp"
#include "input_ui/key_get.hpp"
#include "input_ui/sentakusi.hpp"
#include "picture/dorrow.hpp"
#include "picture/pic.hpp"
#include "picture/pic_effect.hpp"
#include "picture/pic_get.hpp"
#include "picture/picture.hpp"
#include "platform/text/number_format.hpp"
#include "sound/sound.hpp"

namespace grotto {
namespace {

const std::string hyouzi_list = "選択一覧表示";
constexpr float fade_sec = 0.5f;

// A text picture of the screen: text upper-left in its box, normal size, then pivot 0 at (x, y).
void text_at(const std::string& name, const std::string& text, int layer, float x, float y) {
  picture::text_print(name, text, layer, 1, 0);
  pic::pivot(name, 0);
  pic::idou(name, x, y, 0, 0, 0);
}

// A frame of kind 1 with its `pivot` point at (x, y), sized (w, h).
void frame_at(const std::string& name, int layer, int pivot, float x, float y, float w, float h) {
  picture::waku_print(name, layer, 1);
  pic::pivot(name, pivot);
  pic::size(name, w, h, 0, 0);
  pic::idou(name, x, y, 0, 0, 0);
}

// An entry that answers to the left click alone; the right click is set on the reader in main().
sub::click_box button_box(const std::string& area, const std::string& result) {
  sub::click_box box = key_get::click_box_list_ko();
  (*box)["配列NO"] = area;
  (*box)["優先順位"] = "0";
  (*box)["右クリック"] = "";
  (*box)["マウス重ね"] = "";
  (*box)["左クリック"] = result;
  (*box)["ID"] = "";
  return box;
}

}  // namespace

const std::vector<play_text_option_menu::row>& play_text_option_menu::rows() {
  // Each row gives its key, label key, save key, sound kind for volume_ch_all (-1 for no volume),
  // whether it is an ON/OFF switch and whether voice_NO_flag hides it. The keys are also compared
  // in row_offset() and print_menu(), so a renamed or added row needs changes there too.
  static const std::vector<row> table = {
      {"音量", "ADVメニュー_BGM音量", "bgm", 0, false, false},
      {"効果音", "ADVメニュー_SE音量", "se", 1, false, false},
      {"VOICE", "ADVメニュー_VOICE音量", "voice_DB", 2, false, true},
      {"テキスト速度", "ADVメニュー_テキスト速度", "テキスト速度", -1, false, false},
      {"未読スキップ", "ADVメニュー_未読スキップ", "未読スキップ", -1, true, false},
  };
  return table;
}

std::string play_text_option_menu::percent_text(float value) {
  return platform::number_text(bar_change::kirisute(value, 100)) + "%";
}

std::string play_text_option_menu::value_text(float value) {
  char buf[64];
  // Without a precision this gives the shortest digits that read back as the same float, with no
  // exponent and independent of the locale: 0.35f becomes "0.35", 1 becomes "1". The other number
  // text is used only if the buffer were too small.
  auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed);
  return r.ec == std::errc() ? std::string(buf, r.ptr) : platform::number_text(value);
}

void play_text_option_menu::dic_chk(const std::string& name) {
  if (!pic_name_list_dic.contains(name)) pic_name_list_dic[name] = {};
}

void play_text_option_menu::end() {
  for (const auto& [name, list] : pic_name_list_dic) pic::del(list, 0);
}

bool play_text_option_menu::shows(const row& entry) const {
  return !entry.voice_row || voice_NO_flag == 0;
}

float play_text_option_menu::row_offset(const row& entry) const {
  // Without the voice row the text-speed row takes its place.
  const float r = voice_NO_flag == 0 ? 150 : 100;
  // Rows lie 50 apart: 0, 50, 100, 150 and 200 with the voice row, 0, 50, 100 and 150 without it.
  // A key not named here gets 0, the place of the first row.
  if (entry.key == "効果音") return 50;
  if (entry.key == "VOICE") return 100;
  if (entry.key == "テキスト速度") return r;
  if (entry.key == "未読スキップ") return r + 50;
  return 0;
}

float play_text_option_menu::panel_height() const {
  return d::andoro_flag >= 1 ? 360 : 380;
}

void play_text_option_menu::apply_change(const row& entry, const one_kanri& record, float value) {
  // The text-speed row matches neither branch: its value is only stored, and the text beside it is
  // a fixed description.
  if (entry.sound_kind >= 0) {
    sound::volume_ch_all(value, entry.sound_kind);
    pic::text(record.text_pic_name, percent_text(value));
  } else if (entry.switch_row) {
    pic::text(record.text_pic_name, value > 0 ? "ON" : "OFF");
  }
}

void play_text_option_menu::print_menu() {
  const std::string& P = pic_name_kiso;
  const int L = layer_no_kiso;
  pic_get get;

  dic_chk(hyouzi_list);
  pic::del(pic_name_list_dic[hyouzi_list], 0);
  pic_name_list_dic[hyouzi_list] = {};
  std::vector<std::string>& list = pic_name_list_dic[hyouzi_list];
  click_box_datas = key_get::click_box_list_oya();

  const std::string panel = P + "_後ろ枠";
  frame_at(panel, L, 0, c_temp::yoko_size * 0.5f, c_temp::tate_size * 0.5f, 400,
           panel_height());
  list.push_back(panel);
  // The panel's upper left corner, from which the rows are measured. y grows upwards, so a row's
  // offset is subtracted: the second row is centred 90 below the corner.
  const platform::Vec3 T = get.zahyou(panel, 1, 0, 0, 0, 1);

  float label_h = 0;  // every row frame is as high as the music label + 20
  // The music row has to come first in the table, because label_h is 0 until its label has been
  // measured; a row before it would get a frame only 20 high.
  for (const row& entry : row_table()) {
    if (!shows(entry)) continue;
    const std::string K = entry.key;
    const float d = row_offset(entry);
    const float value = str::str_flo(save::g.data(entry.save_key));
    const int label_layer = entry.key == "音量" ? L + 3 : L + 1;

    // The row frame shares the label's layer on every row but the first, so it is made first
    // there: of two pictures on one layer the later one is drawn in front.
    const std::string label = P + "_" + K + "_文字";
    const std::string row_frame = P + "_" + K + "_枠";
    const platform::Vec2 lc{T.x + 90, T.y - 40 - d};  // the label's centre (pivot 0)
    if (entry.key != "音量") frame_at(row_frame, L + 1, 0, lc.x, lc.y, 130, label_h + 20);
    text_at(label, mz::text(entry.label_key), label_layer, lc.x, lc.y);
    list.push_back(label);
    if (entry.key == "音量") {
      // The label must exist before it can be measured, so here the frame is made second; the
      // label's layer L + 3 keeps it in front.
      label_h = get.size(label, 0, 1).y;
      frame_at(row_frame, L + 1, 0, lc.x, lc.y, 130, label_h + 20);
    }
    list.push_back(row_frame);
    if (entry.switch_row) pic::size(label, 90, 100, 0, 0);

    one_kanri record;
    // Starts equal to the value handed to the control, so that merely opening the screen does not
    // count as a change.
    record.old_bar_data = value;
    bar_change::bar_kanri_cls& control = *record.one_kanri_clas;
    const std::string input = P + "_" + K + "_入力";
    std::string shown;
    if (entry.switch_row) {
      // Position and size are filled in before the control is started, since it is drawn from
      // them.
      control.pivot = 0;
      control.hyouzi_x = T.x + 230;
      control.hyouzi_y = lc.y;
      control.size_x = 80;
      control.size_y = 20;
      uni_col::main(bar_change::switi(input, L + 2, value, {0, 1}, record.one_kanri_clas, 0));
      // The names are collected right after the detached start, so the switch must have listed its
      // pictures before its first wait; end() deletes them through this list.
      for (const std::string& name : control.pic_name_list) pic::pic_name_list_ADD(list, name);
      shown = value > 0 ? "ON" : "OFF";
    } else {
      control.pivot = 8;
      control.hyouzi_x = T.x + 160;
      control.hyouzi_y = lc.y;
      control.size_x = 140;
      control.size_y = 20;
      // Completes at once.
      platform::Task<void> made = bar_change::bar(input, L + 2, value, record.one_kanri_clas);
      (void)made;
      list.push_back(input);
      shown = entry.key == "テキスト速度" ? mz::text("ADVメニュー_テキスト速度_説明")
                                          : percent_text(value);
    }

    const std::string value_pic = P + "_" + K + "_てきすと";
    text_at(value_pic, shown, label_layer, T.x + 340, T.y - 40 - d);
    list.push_back(value_pic);
    record.text_pic_name = value_pic;

    // The stored copy of the record points to the same control that was just drawn, which is how
    // poll_rows() sees it move.
    bar_cls_dic.insert_or_assign(K, record);
  }

  struct button {
    const char* key;
    const char* label_key;
    int pivot;
    float x, y, w;
    int box;
  };
  const platform::Vec3 bottom_left = get.zahyou(panel, 4, 0, 0, 0, 1);
  const platform::Vec3 bottom_right = get.zahyou(panel, 3, 0, 0, 0, 1);
  std::vector<button> buttons = {
      {"終了", "ADVメニュー_変更して終了", 4, bottom_left.x + 20, bottom_left.y + 20, 120, 0}};
  // The title button is left out, not just disabled, for any value other than 1.
  if (titile_OK_flag == 1) {
    buttons.push_back({"タイトル", "ADVメニュー_タイトルへ", 3, bottom_right.x - 20,
                       bottom_right.y + 20, 140, 1});
  }
  for (const button& b : buttons) {
    const std::string K = b.key;
    const std::string frame = P + "_" + K + "_枠";
    frame_at(frame, L + 1, b.pivot, b.x, b.y, b.w, 40);
    list.push_back(frame);
    // The frame hangs on a panel corner, so its centre is read back for the text and the click
    // area. The close button, 120 by 40 and 20 in from the corner, is centred 80 right of and 40
    // above it.
    const platform::Vec3 c = get.zahyou(frame, 0, 0, 0, 0, 1);
    const platform::Vec2 s = get.size(frame, 0, 1);
    const std::string text = P + "_" + K + "_文字";
    text_at(text, mz::text(b.label_key), L + 2, c.x, c.y);
    list.push_back(text);
    const std::string area = P + "_" + K + "_クリック";
    dorrow::dorrow_set box(0);
    box.x = c.x;
    box.y = c.y;
    box.size_x = s.x;
    box.size_y = s.y;
    box.pivot = 0;
    box.box_test_col = 0;
    dorrow::pic_box(area, box, L + 11, 10);
    list.push_back(area);
    // The button's key doubles as its click result, so it must match the words main() compares
    // with; the index keeps the two entries apart in the table.
    click_box_datas.insert_or_assign(b.box, button_box(area, b.key));
  }
}

void play_text_option_menu::poll_rows() {
  for (const row& entry : row_table()) {
    one_kanri* record = bar_cls_dic.find(entry.key);
    // A row that was not drawn, such as the hidden voice row, has no record and is skipped.
    if (!record) continue;
    const float value = record->one_kanri_clas->get_data_bar();
    // An exact comparison is enough here, because the old value is a copy of an earlier one and
    // not a recomputed number.
    if (value == record->old_bar_data) continue;
    save::g.data(entry.save_key, value_text(value));
    record->old_bar_data = value;
    apply_change(entry, *record, value);
  }
}

platform::Task<void> play_text_option_menu::main() {
  anmaku_name = pic_name_kiso + "_暗幕";
  pic_effect::anmaku(anmaku_name, layer_no_kiso, 125, fade_sec, 0, 1, {});
  co_await wait::s(fade_sec + 0.25, 1);

  END_FLAG = 0;
  // The dimming picture keeps the layer the caller set; the panel starts one above it.
  layer_no_kiso += 1;
  print_menu();

  sub::click_box_table boxes = key_get::click_box_list_oya();
  sub::dic_click_oya_copy(boxes, click_box_datas);
  key_get reader = key_get::key(0);
  reader.mouse_scroll_kyoka_NO = 1;
  // With no result for a left click in general, only the button areas answer to it.
  reader.hidari_click.clear();

  for (;;) {
    co_await wait::f();
    // Polled before the keys are read, so the values reached by this frame are in save::g when
    // "終了" writes the file.
    poll_rows();
    // The reader is not to hold the loop up until a key comes: an empty result matches neither
    // button and the next turn polls the controls again, so a bar takes effect while it is being
    // moved.
    reader.no_wait_flag = 1;
    reader.migi_click = "終了";
    co_await reader.get(boxes);
    const std::string result = reader.key_kekka;
    if (!result.empty()) d::b("メニューけっか：" + result);
    if (result == "終了") {
      sound::se("決定");
      // A failed write does not keep the screen open, as the break after the handler is reached
      // either way.
      try {
        save::g.save_syori();
      } catch (const std::exception& e) {
        // The old file stays; the changed values stay in memory.
        d::b(std::string("オプションの保存に失敗しました：") + e.what(), 1);
      }
      break;
    }
    if (result == "タイトル") {
      sound::se("決定");
      co_await sentakusi::yes_no(mz::text("ADVメニュー_タイトルへ", 1), 1, 1, 0);
      // The answer is a static shared by all such questions, so it is read directly after this
      // one. Anything but a yes leaves the screen open.
      if (sentakusi::yes_no_kekka == "はい") {
        END_FLAG = 1;
        break;
      }
    }
  }

  end();
  pic_effect::anmaku_end(anmaku_name, fade_sec, 0, 1, {});
  // Returns only after the dimming has had its 0.5 seconds to fade and a quarter second more, so
  // the caller goes on with a clear scene.
  co_await wait::s(fade_sec + 0.25, 1);
}

}  // namespace grotto
