#include "input_ui/text_log.hpp"

#include <algorithm>

#include "core/d.hpp"
#include "core/str.hpp"
#include "core/wait.hpp"
#include "input_ui/key_get.hpp"
#include "input_ui/msg.hpp"
#include "picture/dorrow.hpp"
#include "picture/pic.hpp"
#include "picture/pic_extras.hpp"
#include "picture/picture.hpp"
#include "picture/picture_tokusyu_text.hpp"
#include "platform/text/number_format.hpp"
#include "sound/sound.hpp"

namespace grotto::text_log {

namespace {

const char* const fields[] = {"名前", "会話", "音声"};
const std::string scene_voice = "play_text_voice";
const std::string backing_name = "text_log_背景黒かけ";
const std::string cursor_name = "text_log_マウスカーソル";

std::string field(const sub::str_dic& entry, const char* key) {
  return sub::GET_hensu_dic(entry, key, "");
}

// Slots from the oldest entry to the newest.
std::vector<int> oldest_first() {
  const int count = static_cast<int>(all_log.size());
  std::vector<int> slots;
  if (count < max_log) {
    for (int i = 0; i < count; ++i) slots.push_back(i);
  } else {
    for (int k = 1; k <= max_log; ++k) slots.push_back((now_log + k) % max_log);
  }
  return slots;
}

std::vector<std::string> split_plain(const std::string& text, const std::string& separator) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  for (std::size_t at = text.find(separator); at != std::string::npos;
       at = text.find(separator, start)) {
    parts.push_back(text.substr(start, at - start));
    start = at + separator.size();
  }
  parts.push_back(text.substr(start));
  return parts;
}

// The cursor over a box: its left edge 20 out, its top `top_shift` above the box's.
void show_cursor(const std::string& box, int layer_no, float top_shift) {
  const platform::Vec3 top_left = pic::get.zahyou(box, 1, 0, 0, 0, 1);
  const platform::Vec2 size = pic::get.size(box, 0, 1);
  picture::pic_cursor(cursor_name, 0, layer_no);
  pic::pivot(cursor_name, 1);
  pic::idou(cursor_name, top_left.x - 20, top_left.y + top_shift, 0, 0, 0);
  pic::size(cursor_name, size.x + 40, size.y, 0, 0);
  pic::alpha(cursor_name, 125, 0, 0, 0);
}

}  // namespace

void kakunou(std::string msg, const std::string& name, const std::string& onsei) {
  while (!msg.empty() && msg.back() == '\n') msg.pop_back();
  if (msg.empty()) msg = " ";
  sub::str_dic entry;
  entry["会話"] = msg;
  entry["名前"] = name;
  entry["音声"] = onsei;
  if (static_cast<int>(all_log.size()) < max_log) {
    all_log.push_back(std::move(entry));
    const int count = static_cast<int>(all_log.size());
    // The append that fills the ring leaves now_log on the newest slot, where the full ring
    // keeps it.
    now_log = count < max_log ? count : max_log - 1;
    return;
  }
  now_log = (now_log + 1) % max_log;
  all_log[static_cast<std::size_t>(now_log)] = std::move(entry);
}

void clear() {
  all_log.clear();
  now_log = 0;
  max_log = 100;
}

std::string log_save_str() {
  std::string out;
  bool first = true;
  for (int slot : oldest_first()) {
    const sub::str_dic& entry = all_log[static_cast<std::size_t>(slot)];
    if (!first) out += entry_separator;
    first = false;
    for (int f = 0; f < 3; ++f) {
      const std::string value = field(entry, fields[f]);
      if (str::check(value, entry_separator) || str::check(value, field_separator))
        d::b("ログの区切りを含む項目は読み戻せません：" + std::string(fields[f]) + "「" + value +
                 "」",
             1);
      if (f > 0) out += field_separator;
      out += value;
    }
  }
  d::b("改ログ保存" + out);
  return out;
}

void log_save_get(const std::string& save_str) {
  clear();
  for (const std::string& piece : split_plain(save_str, entry_separator)) {
    d::b("読み込みログ：" + piece);
    if (piece.empty()) continue;
    std::vector<std::string> parts = split_plain(piece, field_separator);
    parts.resize(std::max<std::size_t>(parts.size(), 3));
    kakunou(parts[1], parts[0], parts[2]);
  }
}

namespace {

// The dark backing of the viewer over the whole screen.
void draw_backing(int L0) {
  dorrow::dorrow_set backing;
  backing.x = 0;
  backing.y = 0;
  backing.size_x = 1280;
  backing.size_y = 720;
  backing.pivot = 4;
  dorrow::pic_box(backing_name, backing, L0 + 1010, 10);
  pic::alpha(backing_name, 200, 0, 0, 0);
  pic::color(backing_name, 0, 0, 0, 0, 0, 0);
}

// What the viewer drew of the entries: their pictures, their click boxes by slot, and the scroll
// gap above each entry.
struct log_view {
  std::vector<std::string> pics;
  sub::click_box_table boxes;
  std::vector<float> gaps;
};

// The n newest entries from slot `newest` back, each a styled-text group (the speaker's name in
// brackets first) with a click box; a box whose entry has a voice plays it on a left click.
log_view draw_entries(int L0, int n, int newest) {
  log_view view{
      {}, key_get::click_box_list_oya(), std::vector<float>(static_cast<std::size_t>(n), 0)};
  float y = 160;
  for (int k = 0; k < n; ++k) {
    const int slot = ((newest - k) % max_log + max_log) % max_log;
    const int L = L0 + 1020 + 10 * k;
    const sub::str_dic& entry = all_log[static_cast<std::size_t>(slot)];
    const std::string name = field(entry, "名前");
    std::string text = field(entry, "会話");
    if (!name.empty()) text = "[" + msg::chara_print_name_GET(name) + "]\n" + text;
    text += "\n";
    const std::string number = platform::number_text(slot);
    const std::string text_pic = "ログ表示_文字_" + number;
    picture::tokusyu_text_data record(0);
    record.get_list(text);
    picture::text_print_icon_syori(text_pic, record, L, -1);
    pic::pivot(text_pic, 1);
    pic::idou(text_pic, 220, y, 0, 0, 0);

    const platform::Vec2 size = pic::get.size(text_pic, 0, 1);
    // The group is as wide as its last line, which the appended line feed leaves empty: the box
    // takes the widest line, so that the entry can be clicked.
    float width = size.x;
    if (record.arakazime_one_gyou_size)
      for (const platform::Vec2& line : *record.arakazime_one_gyou_size)
        width = std::max(width, line.x);
    const std::string box_pic = "ログ表示_ボックス_" + number;
    dorrow::dorrow_set area;
    area.x = 220;
    area.y = y;
    area.size_x = width;
    area.size_y = size.y;
    area.pivot = 1;
    dorrow::pic_box(box_pic, area, L + 1, 10);

    sub::click_box box = key_get::click_box_list_ko();
    (*box)["配列NO"] = box_pic;
    (*box)["右クリック"] = "";
    (*box)["優先順位"] = platform::number_text(L + 1);
    const std::string voice = field(entry, "音声");
    if (!voice.empty()) (*box)["左クリック"] = "クリック音声_" + voice + "＠マウス対象_" + box_pic;
    view.boxes.insert_or_assign(slot, box);

    const float gap = k == 0 ? 0 : size.y + 5;
    view.gaps[static_cast<std::size_t>(k)] = gap;
    pic::idou(std::vector<std::string>{text_pic, box_pic}, 0, gap, 0, 0, 1);
    y += gap;
    view.pics.push_back(text_pic);
    view.pics.push_back(box_pic);
  }
  return view;
}

}  // namespace

platform::Task<void> print(int /*iti*/) {
  // 1. The cancel button (touch builds) and the dark backing.
  const int L0 = pic::get.max_layer();
  const int count = static_cast<int>(all_log.size());
  const int n = std::min(count, max_log);
  const int newest = count < max_log ? now_log - 1 : now_log;

  pic::cansel_botn_cls cancel;
  if (d::andoro_flag > 0)
    cancel = pic::cansel_botn(std::string("ログキャンセル") + "予備_", L0 + 1120, {1240, 680}, 0,
                              "キャンセル");
  draw_backing(L0);

  // 2. The entries, newest first, each lower one moved down by the height of the one above.
  key_get key = key_get::key(0);
  log_view view = draw_entries(L0, n, newest);
  sub::click_box_table& boxes = view.boxes;
  std::vector<std::string>& log_pics = view.pics;
  const std::vector<float>& gaps = view.gaps;

  // 3. From the next frame, the viewer's input: a voice click plays the entry's voice and draws
  //    the cursor at it, the arrows and the wheel scroll one entry a step, cancel removes it all.
  co_await wait::f();
  pic::set scroll;
  scroll.itizi_type = 1;
  scroll.type = 1;
  int p = 0;
  const int cursor_layer = pic::get.max_layer() + 10;
  log_pics.push_back(cursor_name);
  sub::dic_click_oya_copy(boxes, cancel.click_box_datas);

  for (;;) {
    key.key_kekka.clear();
    co_await key.get(boxes);
    const std::string r = key.key_kekka;
    d::b("結果" + r);
    if (str::check(r, "クリック音声")) {
      const std::string box = str::kiridasi.back(r, "＠マウス対象_");
      const std::string voice = str::kiridasi.back(str::kiridasi.front(r, "＠マウス対象_"), "_");
      d::b("音声ファイル" + voice);
      sound::voice_path_saisei(voice, log_voice_saisei_name, 0);
      if (sound::chk(scene_voice)) sound::stop(scene_voice, 0);
      show_cursor(box, cursor_layer, 5);
      continue;
    }
    if (str::check(r, "マウス対象")) {
      // No box of the viewer reports a hover; kept for boxes that will.
      const std::string box = str::kiridasi.back(r, "_");
      d::b("マウス移動" + box);
      key.mausu_gasane_out_list = {r};
      show_cursor(box, cursor_layer, 0);
    }
    if (str::check(r, "上")) {
      const int steps = std::max(1, str::str_int(str::kiridasi.back(r, "_")));
      for (int i = 0; i < steps && p < n - 1; ++i) {
        scroll.x = 0;
        scroll.y = -gaps[static_cast<std::size_t>(p + 1)];
        pic::idou(log_pics, scroll);
        ++p;
      }
    } else if (str::check(r, "下")) {
      const int steps = std::max(1, str::str_int(str::kiridasi.back(r, "_")));
      for (int i = 0; i < steps && p >= 1; ++i) {
        scroll.x = 0;
        scroll.y = gaps[static_cast<std::size_t>(p)];
        pic::idou(log_pics, scroll);
        --p;
      }
    } else if (str::check(r, "キャンセル")) {
      std::vector<std::string> all = log_pics;
      all.push_back(backing_name);
      all.insert(all.end(), cancel.pic_name_list.begin(), cancel.pic_name_list.end());
      pic::del(all);
      if (sound::chk(log_voice_saisei_name)) sound::stop(log_voice_saisei_name, 0);
      d::b("しゅうりょう");
      co_return;
    }
  }
}

}  // namespace grotto::text_log
