/*
 * Draws the message window out of named pictures and reveals a line in a coroutine. main starts
 * main_task detached; it builds the frame if there is none, replaces the pictures of the previous
 * line, and prints the text one character further at a time. Between frames other calls may act on
 * the running reveal through shared members: a changed nowing_id stops it, and mozi_wait_sec at 0
 * makes it finish. The picture groups record what has to be deleted or hidden later.
 */
#include "input_ui/msg.hpp"

#include <algorithm>

#include "core/str.hpp"
#include "core/sub.hpp"
#include "core/uni_col.hpp"
#include "core/wait.hpp"
#include "data/c_temp.hpp"
#include "data/db.hpp"
#include "data/save.hpp"
#include "picture/dorrow.hpp"
#include "picture/pic.hpp"
#include "picture/picture.hpp"
#include "picture/picture_tokusyu_text.hpp"
#include "platform/text/number_format.hpp"

namespace grotto {

namespace {

// Must equal the defaults of name_x and name_y in naiyou, since it is compared with them exactly.
constexpr float unset = -11111;
const std::string waku_group = "枠表示";
const std::string name_group = "名前表示";
const std::string main_group = "メイン表示";

// The reveal prints the same picture name for every character; this keeps it in the group once.
void add_once(std::vector<std::string>& list, const std::string& name) {
  if (std::find(list.begin(), list.end(), name) == list.end()) list.push_back(name);
}

// The search resumes behind the inserted text, so a replacement that contains the searched string
// is not replaced again. The searched string must not be empty.
void replace_all(std::string& text, const std::string& from, const std::string& to) {
  for (std::size_t at = text.find(from); at != std::string::npos;
       at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
}

// CR LF and lone CR become LF; trailing line feeds are dropped.
std::string clean_line_ends(std::string text) {
  if (text.empty()) return text;
  replace_all(text, "\r\n", "\n");
  // A CR still left is removed with nothing put in its place: "a\rb" becomes "ab".
  replace_all(text, "\r", "");
  while (!text.empty() && text.back() == '\n') text.pop_back();
  return text;
}

dorrow::dorrow_set box_at(float x, float y, float w, float h, int pivot) {
  dorrow::dorrow_set box;
  box.x = x;
  box.y = y;
  box.size_x = w;
  box.size_y = h;
  box.pivot = pivot;
  return box;
}

}  // namespace

msg::msg() = default;

msg::~msg() {
  // main_task holds a weak reference to this; once it expires, a suspended reveal returns without
  // reading members.
  life_.reset();
}

void msg::main() {
  uni_col::main(main_task());
}

// The delay falls as the setting rises, except for a flat middle band: 0.2 gives 0.12 s, 0.5 gives
// 0.075 s, 0.8 gives 0.03 s, and from 0.9 on there is no delay.
float msg::get_mozi_sokudo() {
  const float v = str::str_flo(save::g.data("テキスト速度"));
  if (v >= 0.9f) return 0;
  // The band is compared in double: a stored 0.3 reads slightly above 0.3 (inside), a stored
  // 0.6 slightly above 0.6 (outside, on the line).
  const double wide = v;
  if (wide >= 0.3 && wide <= 0.6) return 0.075f;
  return (1.0f - v) * 0.015f * 10.0f;
}

void msg::dic_chk(const std::string& name) {
  if (!pic_name_list_dic.contains(name)) pic_name_list_dic.insert_or_assign(name, {});
}

// A missing group is ignored; an existing one stays in the dictionary with an empty list, so later
// lookups still find it.
void msg::group_del(const std::string& name) {
  std::vector<std::string>* list = pic_name_list_dic.find(name);
  if (!list) return;
  pic::del(*list);
  *list = {};
}

void msg::msg_waku_print() {
  waku_print_flag = 1;
  // The layer is chosen once and survives end, so a rebuilt frame returns to the same layer.
  if (layer_no_kiso == -11111) layer_no_kiso = pic::get.max_layer() + 1000;
  oya_pic_name = pic_name_kiso + "親";
  dic_chk(waku_group);
  group_del(waku_group);
  dorrow::pic_box(oya_pic_name, box_at(0, 0, 1, 1, 0), layer_no_kiso, 10);
  pic_name_list_dic.find(waku_group)->push_back(oya_pic_name);

  const std::string frame = pic_name_kiso + "_枠";
  if (pic::chk(frame)) return;  // made by someone else: kept, and waku_pic_name as it was
  waku_pic_name = frame;
  picture::waku_print(frame, layer_no_kiso + layer_no_s::waku, 1);
  pic_name_list_dic.find(waku_group)->push_back(frame);
  pic::pivot(frame, 7);
  pic::size(frame, c_temp::yoko_size - 400, 74, 0, 0);
  pic::idou(frame, c_temp::yoko_size * 0.5f, 41, 0, 0, 0);
  pic::alpha(frame, 220, 0, 0, 0);
  pic::oya_set(oya_pic_name, frame, 1);
}

platform::Task<void> msg::main_task() {
  // Taken before the first suspension and kept in the coroutine frame, so it can be tested even
  // after the window is gone.
  const std::weak_ptr<int> alive = life_;
  if (waku_print_flag == 0) msg_waku_print();
  print_end_FLAG = 0;
  // Every line gets a new number, and the local copy my_id tells this run whether it is still the
  // current one. An older run, suspended in its wait, finds a different id when it resumes.
  id_roop += 1;
  nowing_id = platform::number_text(id_roop);
  const std::string my_id = nowing_id;
  dic_chk(main_group);
  group_del(main_group);
  dic_chk(name_group);
  group_del(name_group);
  // dic_chk above guarantees that the group exists, so the lookup can be dereferenced.
  std::vector<std::string>& shown = *pic_name_list_dic.find(name_group);

  if (!print_name.empty()) {
    // With a base layer of 1000 the frame is at 1000, the text at 1002, and the name's mask, plate
    // and text at 1005, 1006 and 1007.
    const int N = layer_no_kiso + layer_no_s::name;
    const std::string Q = pic_name_kiso + "名前";
    const platform::Vec3 T = pic::get.zahyou(waku_pic_name, 1, 0, 0, 0, 1);
    const float x = one_naiyou.name_x;
    float y = one_naiyou.name_y;
    // The default height is measured from the frame's top-left corner: 20 above it when x is also
    // default, 11 above it when x is given.
    if (y == unset) y = T.y + (x == unset ? 20 : 11);
    const std::string name = Q + "_名";
    picture::text_print(name, chara_print_name_GET(print_name), N + 2, 1, 0);
    pic::oya_set(oya_pic_name, name, 1);
    shown.push_back(name);
    if (x == unset) {
      pic::pivot(name, 1);
      pic::idou(name, T.x + 50, y, 0, 0, 0);
    } else {
      pic::pivot(name, 0);
      pic::idou(name, x, y, 0, 0, 0);
    }
    // Measured only after the name is printed and placed, because plate and mask take their centre
    // and size from it: a name of 120 by 30 gets a plate of 160 by 50.
    const platform::Vec2 S = pic::get.size(name, 0, 1);
    const platform::Vec3 C = pic::get.zahyou(name, 0, 0, 0, 0, 1);
    const std::string plate = Q + "枠";
    picture::waku_print(plate, N + 1, 1);
    shown.push_back(plate);
    pic::idou(plate, C.x, C.y, 0, 0, 0);
    pic::size(plate, S.x + 40, S.y + 20, 0, 0);
    pic::alpha(plate, 220, 0, 0, 0);
    pic::oya_set(oya_pic_name, plate, 1);
    const std::string mask = Q + "マスク";
    dorrow::pic_box(mask, box_at(C.x, C.y, S.x + 40, S.y + 20, 0), N, 10);
    pic::oya_set(oya_pic_name, mask, 1);
    shown.push_back(mask);
    pic::mask_set(oya_pic_name, 0);
  }

  const int M = layer_no_kiso + layer_no_s::msg;
  const std::string R = pic_name_kiso + "_文字";
  const platform::Vec3 T = pic::get.zahyou(waku_pic_name, 1, 0, 0, 0, 1);
  // Left-aligned text starts 20 right of and 10 below the frame's top-left corner; centred text
  // uses the frame's centre instead.
  platform::Vec3 anchor{T.x + 20, T.y - 10, 0};
  if (one_naiyou.tyuou_flag == 1) anchor = pic::get.zahyou(waku_pic_name, 0, 0, 0, 0, 1);
  print_msg = clean_line_ends(print_msg);
  picture::tokusyu_text_data record(0);
  record.get_list(print_msg);

  auto place = [&](const std::string& name, int pivot) {
    pic::pivot(name, pivot);
    pic::idou(name, anchor.x, anchor.y, 0, 0, 0);
    pic::size(name, 95, 95, 0, 0);
  };
  if (one_naiyou.tyuou_flag == 1) {
    picture::text_print_icon_syori(R, record, M, -1);
    pic_name_list_dic.find(main_group)->push_back(R);
    place(R, 0);
  } else {
    const int n = record.get_mozi_su();
    if (n == 0) {  // an empty line still shows its (empty) text picture
      picture::text_print_icon_syori(R, record, M, -1);
      add_once(shown, R);
      place(R, 1);
    }
    for (int i = 0; i < n; ++i) {
      picture::text_print_icon_syori(R, record, M, i);
      // Revealed text is listed in the name group, centred text in the main group. Both groups are
      // cleared when a line starts, so the old text goes either way.
      add_once(*pic_name_list_dic.find(name_group), R);
      place(R, 1);
      float t = 0;
      // mozi_wait_sec is read anew on every pass, so setting it to 0 ends the current wait and
      // prints the remaining characters without suspending. At 0.075 s per character and 0.02 s
      // per frame, a character waits four frames.
      while (t < mozi_wait_sec) {
        t += sub::deltaTime(kasoku_OK_flag, kasoku_dic_titile);
        co_await wait::f();
        // The lifetime test must come first: if the window is gone, the short circuit avoids
        // reading nowing_id from a destroyed object.
        if (alive.expired() || nowing_id != my_id) co_return;
      }
    }
  }

  // The text may have been printed again after itizi_taihi hid the window, so the hiding alpha is
  // applied to it once more.
  if (mozi_toumei_flag == 1) {
    pic::set hide;
    hide.itizi_type = 1;
    hide.A = -500;
    pic::alpha(R, hide);
  }
  print_end_FLAG = 1;
}

void msg::itizi_taihi(int type, float syori_sec) {
  pic::set request;
  request.itizi_type = 1;
  request.A = type == 1 ? 0 : -500;
  request.syori_sec = syori_sec;
  request.kasoku_OK_flag = 1;
  mozi_toumei_flag = type == 1 ? 0 : 1;
  // Nothing in this class restores the delay, so it has to be set again before a line that should
  // appear gradually.
  mozi_wait_sec = 0;
  for (const auto& [group, names] : pic_name_list_dic) {
    std::vector<std::string> all = names;
    std::vector<std::string> seen = names;
    // Child pictures of the listed ones are collected too, and each group is changed by a single
    // alpha request.
    for (const std::string& name : names) {
      std::vector<std::string> children = pic::get.ko_list(name, &seen);
      all.insert(all.end(), children.begin(), children.end());
    }
    pic::alpha(all, request);
  }
}

void msg::end() {
  for (auto& [group, names] : pic_name_list_dic) {
    pic::del(names);
    names = {};
  }
  waku_print_flag = 0;
  mozi_toumei_flag = 0;
  // A running reveal holds a non-empty id, so clearing this one stops it at its next check.
  // id_roop is kept, so the next line cannot reuse the id of a reveal that is still suspended.
  nowing_id.clear();
}

std::string msg::chara_print_name_GET(const std::string& JPN_name) {
  const std::string table = "ADV名前";
  if (db::db_name_iti(table, JPN_name) < 0) return JPN_name;
  return db::data(table, JPN_name, db::get_hyouzimei(table, "表示名"));
}

}  // namespace grotto
