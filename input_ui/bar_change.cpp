/*
 * Builds slider widgets out of named pictures and runs them as coroutines that poll the input
 * until a result word arrives or the slider picture is gone. Each slider is made by bar, which
 * ties the picture to a shared record; the wrappers then add numbers, frames and click areas on
 * higher layers and match the words their click boxes and keys return. Results travel through the
 * record: kekka, and a slider value that stays readable after the pictures are deleted. The gauge
 * dialog deletes its own pictures, while the switch and the colour picker leave theirs listed in
 * pic_name_list for the caller.
 */
#include "input_ui/bar_change.hpp"

#include <cmath>

#include "core/d.hpp"
#include "core/str.hpp"
#include "core/sub.hpp"
#include "core/uni_col.hpp"
#include "core/wait.hpp"
#include "data/c_temp.hpp"
#include "data/mz.hpp"
#include "data/save.hpp"
#include "input_ui/key_get.hpp"
#include "picture/dorrow.hpp"
#include "picture/pic.hpp"
#include "picture/pic_get.hpp"
#include "picture/picture.hpp"
#include "platform/render/slider.hpp"
#include "platform/text/number_format.hpp"
#include "sound/sound.hpp"

namespace grotto::bar_change {

namespace {

using platform::Color;
using platform::Node;

// The path is relative to the slider node, and where no image is found there the call changes
// nothing.
void set_image_color(Node slider, const char* path, Color col) {
  platform::Scene& sc = platform::scene();
  if (auto* image = sc.get<platform::UiImage>(sc.find(slider, path)))
    image->color = picture::set_col_no(col);
}

// One click box of the widgets: every attribute empty but the ones given.
sub::click_box click_box(const std::string& pic_name, const std::string& yusen,
                         const std::string& hidari) {
  sub::click_box box = key_get::click_box_list_ko();
  box->insert_or_assign("配列NO", pic_name);
  box->insert_or_assign("右クリック", "");
  box->insert_or_assign("優先順位", yusen);
  box->insert_or_assign("マウス重ね", "");
  box->insert_or_assign("左クリック", hidari);
  return box;
}

// An invisible click area with the centre and size of `like`, pivot 0.
void click_area(const std::string& pic_name, const std::string& like, int layer_no) {
  // The geometry is read once, so `like` must already have its final size here. The area does not
  // follow later moves of `like`, which is why both belong in the same place_group call.
  platform::Vec3 centre = pic_get().zahyou(like, 0, 0, 0, 0, 1);
  platform::Vec2 size = pic_get().size(like, 0, 1);
  dorrow::dorrow_set area;
  area.x = centre.x;
  area.y = centre.y;
  area.size_x = size.x;
  area.size_y = size.y;
  area.pivot = 0;
  dorrow::pic_box(pic_name, area, layer_no, 0);
}

// Moves the pictures by (+10, -10), then so that `frame`'s point of `pivot` lands on (x, y).
void place_group(const std::vector<std::string>& names, const std::string& frame, int pivot,
                 float x, float y) {
  // Both widgets build their frame with its top-left at (-10, 10) to leave a margin round a slider
  // at the origin, so the first move brings that corner to (0, 0). The second move is measured
  // from there and reuses the same relative type with new x and y.
  pic::set by;
  by.type = 1;
  by.x = 10;
  by.y = -10;
  pic::idou(names, by);
  platform::Vec2 diff = pic_get().zahyou_sabun(frame, pivot, {x, y});
  by.x = diff.x;
  by.y = diff.y;
  pic::idou(names, by);
}

std::string shown(int value, const std::string& yobi) {
  return platform::number_text(value) + yobi;
}

}  // namespace

bar_color::bar_color(int type) {
  if (type == 1) bar = {255, 255, 0, 255};
}

int kirisute(float v, int max_data) {
  // Computed in double so that the small allowance is not lost in float rounding. The allowance is
  // added away from zero before the cast cuts toward zero: 0.5 x 255 = 127.5 gives 127, and -0.5 x
  // 255 gives -127. A NaN or infinite product gives 0, since casting it to int would be undefined.
  double units = static_cast<double>(v) * max_data;
  if (!std::isfinite(units)) return 0;
  return static_cast<int>(units >= 0 ? units + 1e-4 : units - 1e-4);
}

float bar_kanri_cls::get_data_bar() {
  if (bar_null_flag == 1) return 0;
  // Each successful read refreshes the cache, so the value returned after the picture's deletion
  // is only as fresh as the last call made before it.
  if (const platform::Slider* s = platform::get_slider(bar)) last_value_ = s->value();
  return last_value_;
}

int bar_kanri_cls::get_data() {
  return bar_null_flag == 1 ? 0 : kirisute(get_data_bar(), max_data);
}

void bar_kanri_cls::set_data_bar(float value) {
  if (platform::Slider* s = platform::get_slider(bar)) {
    s->set_value(value);
    // Read back from the slider instead of copied from the argument, so the cache holds the
    // clamped value.
    last_value_ = s->value();
  }
}

void bar_kanri_cls::change_color_back_bar(Color col) {
  set_image_color(slider_obj, "Background", col);
}

void bar_kanri_cls::change_color_bar(Color col) {
  set_image_color(slider_obj, "Fill Area/Fill", col);
}

void bar_kanri_cls::change_color_bar_butoon(Color col) {
  set_image_color(slider_obj, "Handle Slide Area/Handle", col);
  if (platform::Slider* s = platform::get_slider(bar)) {
    platform::SliderColors tints = s->colors();
    // The tint runs 0-1 while col runs 0-255, so an alpha of 255 becomes 1.
    tints.disabled = {1, 1, 1, col.a / 255};
    s->set_colors(tints);
  }
}

platform::Task<void> bar(std::string pic_name, int layer_no, float syoki_iti, kanri kanri_cls) {
  picture::print_bar(pic_name, layer_no, {kanri_cls->size_x, kanri_cls->size_y});
  pic::pivot(pic_name, kanri_cls->pivot);
  pic::idou(pic_name, kanri_cls->hyouzi_x, kanri_cls->hyouzi_y, 0, 0, 0);
  const picture::pic_cach* e = picture::pic_cach_list.find(pic_name);
  // Without a layer table entry the record stays unattached: bar_null_flag keeps its value and the
  // getters of a new record go on returning 0.
  if (!e) co_return;
  kanri_cls->ID_name = e->ID_name;
  kanri_cls->slider_obj = e->pic_obj_childe;
  kanri_cls->bar = e->pic_obj_childe;
  kanri_cls->pic_name = pic_name;
  kanri_cls->bar_null_flag = 0;
  // Must follow the assignment of the slider node, because set_data_bar looks the slider up
  // through it and does nothing when it finds none.
  kanri_cls->set_data_bar(syoki_iti);
  if (kanri_cls->b_col) {
    d::b("いろへんこう！");
    kanri_cls->change_color_back_bar(kanri_cls->b_col->back);
    kanri_cls->change_color_bar(kanri_cls->b_col->bar);
    kanri_cls->change_color_bar_butoon(kanri_cls->b_col->buttoon);
  }
}

platform::Task<void> bar_kani(std::string pic_name_kihon, int layer_no_kihon, int syoki_data,
                              std::string hyouzi_yobi, kanri kanri_cls) {
  const std::string& P = pic_name_kihon;
  const int L = layer_no_kihon;
  bar_kanri_cls& k = *kanri_cls;
  // Units become a fraction, so 53 of 100 opens at 0.53; a max_data of 0 opens at 0 instead of
  // dividing by it. The value is kept for the whole dialog because cancel returns to it.
  float f0 = k.max_data != 0 ? static_cast<float>(syoki_data) / k.max_data : 0;

  // Built with its top-left at the origin, then placed as asked.
  int pivot = k.pivot;
  float x = k.hyouzi_x, y = k.hyouzi_y;
  // bar takes pivot and position from the record, so they are swapped for the origin during the
  // call and put back after it; the caller finds its own values unchanged.
  k.pivot = 1;
  k.hyouzi_x = k.hyouzi_y = 0;
  std::string slider = P + "入力";
  co_await bar(slider, L + 3, f0, kanri_cls);
  k.pivot = pivot;
  k.hyouzi_x = x;
  k.hyouzi_y = y;

  // The number stands right-aligned 10 right of the slider, measured on the widest text.
  std::string value = P + "入力値";
  // The longest number is printed first only to measure w, then replaced by the real value. With
  // size_x 100 and w 50 the right edge stands at 100 + 10 + 50 = 160, so shorter numbers keep that
  // edge and never reach the slider.
  picture::text_print(value, " " + platform::number_text(k.max_data) + hyouzi_yobi, L + 3);
  pic::pivot(value, 6);
  float w = pic_get().size(value, 0, 1).x;
  pic::idou(value, k.size_x + 10 + w, -k.size_y / 2, 0, 0, 0);
  pic::text(value, shown(k.get_data(), hyouzi_yobi));

  std::string frame = P + "枠";
  picture::waku_print(frame, L, 1);
  // With a 100 x 20 slider and w 50 this is 180 x 40: the contents plus 10 on each side, matched
  // by the shift to (-10, 10) below.
  pic::size(frame, k.size_x + 10 + w + 20, k.size_y + 20, 0, 0);  // sized before its pivot
  pic::pivot(frame, 1);
  pic::idou(frame, -10, 10, 0, 0, 0);

  // Clicks on the gauge give "なし" and keep away from the screen area below; a click anywhere
  // else decides.
  std::string frame_area = P + "_しゅうりょうちてｎクリック";
  click_area(frame_area, frame, L + 6);
  sub::click_box_table boxes;
  boxes.insert_or_assign(0, click_box(frame_area, "100", "なし"));
  place_group({slider, value, frame, frame_area}, frame_area, pivot, x, y);

  std::string screen_area = P + "_けっていクリック";
  dorrow::dorrow_set screen;
  screen.pivot = 4;
  screen.size_x = c_temp::yoko_size;
  screen.size_y = c_temp::tate_size;
  // Made after place_group so that the dialog's move does not shift the screen-wide area.
  dorrow::pic_box(screen_area, screen, L + 6, 0);
  boxes.insert_or_assign(1, click_box(screen_area, "0", "決定"));

  // Names are appended, so pictures the caller had already listed in the record are deleted with
  // the dialog too.
  for (const std::string& name : {slider, value, frame, frame_area, screen_area})
    k.pic_name_list.push_back(name);
  sub::click_box_table oya = key_get::click_box_list_oya();
  sub::dic_click_oya_copy(oya, boxes);

  key_get key = key_get::key(0);
  key.no_wait_flag = 1;
  // The text already shows the start value, so starting from 0 costs at most one repeated print.
  int last_shown = 0;
  while (true) {
    // Deleted from outside: close, kekka stays -1.
    if (!pic::chk(k.pic_name, k.ID_name)) break;
    key.get_key_type(0);
    key.add("Escape", "キャンセル");
    key.add("F1", "決定");
    key.add("End", "決定");
    // Read anew on every pass, so a caller may change what a right click means while the dialog is
    // open.
    key.migi_click = k.migi_kulick_OK_FLAG == 1 ? "決定" : "キャンセル";
    co_await wait::f();
    int now = k.get_data();
    if (now != last_shown) {
      pic::text(value, shown(now, hyouzi_yobi));
      last_shown = now;
    }
    key.key_kekka.clear();
    co_await key.get(oya);
    key.mausu_gasane_out_list.clear();
    if (key.key_kekka == "決定") {
      // This read also refreshes the cached value just before the pictures are deleted below, and
      // a caller that sees kekka 0 afterwards gets that value.
      d::b("けっていしゅうりょ::" + platform::number_text(k.get_data_bar()));
      k.kekka = 0;
      break;
    }
    if (key.key_kekka == "キャンセル") {
      // The value goes back before kekka is set, so whoever polls the record finds the old value
      // together with the result.
      k.set_data_bar(f0);
      k.kekka = 1;
      break;
    }
  }
  for (const std::string& name : k.pic_name_list) pic::del(name);
}

platform::Task<void> volume(int type, float x, float y) {
  const std::string entry = type == 1 ? "se" : type == 2 ? "voice_DB" : "bgm";
  auto k = std::make_shared<bar_kanri_cls>();
  k->pivot = 4;
  k->hyouzi_x = x;
  k->hyouzi_y = y;
  k->max_data = 100;
  // The global record holds a fraction while the dialog takes units, so 0.8 is passed as 80.
  int start = kirisute(str::str_flo(save::g.data(entry)), 100);
  // The dialog runs as its own flow beside this one; the two meet only in the shared record k,
  // polled below.
  uni_col::main(bar_kani("音量調整", pic_get().max_layer() + 1000, start, "％", k));
  float now = k->get_data_bar();
  auto store = [&](float v) {
    now = v;
    save::g.data(entry, v);
    sound::volume_ch_all(v, type);
  };
  while (true) {
    co_await wait::f();
    float v = k->get_data_bar();
    if (v != now) store(v);
    // Tested before the picture check, because a normal close deletes the slider as well and would
    // otherwise be taken for a close without a result.
    if (k->kekka != -1) {
      d::b("しゅうりょうした" + platform::number_text(k->kekka));
      store(k->get_data_bar());
      break;
    }
    // The dialog closed without a result (its slider deleted from outside): the volume last
    // stored stays.
    if (!pic::chk(k->pic_name, k->ID_name)) {
      d::b("音量調整がけっかなしでおわった：" + entry);
      break;
    }
  }
}

platform::Task<void> switi(std::string pic_name_kihon, int layer_no_kihon, float syoki_iti,
                           std::vector<float> point_list, kanri kanri_cls, int no_move_FLAG) {
  const std::string& P = pic_name_kihon;
  const int L = layer_no_kihon;
  bar_kanri_cls& k = *kanri_cls;
  // Has to be set before bar, which applies the colours while it builds the slider.
  if (!k.b_col) k.b_col = bar_color(1);
  std::string slider = P + "入力";
  co_await bar(slider, L + 3, syoki_iti, kanri_cls);
  k.pic_name_list.push_back(slider);
  // The knob cannot be dragged; the value changes only through the click area laid over the
  // slider.
  if (platform::Slider* s = platform::get_slider(k.bar)) s->set_interactable(false);

  std::string area = P + "_しゅうりょうちてｎクリック";
  click_area(area, slider, L + 6);
  k.pic_name_list.push_back(area);
  sub::click_box_table boxes;
  boxes.insert_or_assign(0, click_box(area, "0", "クリック決定"));
  sub::click_box_table oya = key_get::click_box_list_oya();
  sub::dic_click_oya_copy(oya, boxes);

  key_get key = key_get::key(0);
  while (true) {
    // Checked after the pictures are built, so a positive no_move_FLAG still shows the switch at
    // its start value but gives it no input.
    if (no_move_FLAG > 0 || !pic::chk(k.pic_name, k.ID_name)) co_return;
    key.get_key_type(0);
    key.key_kekka.clear();
    co_await key.get(oya);
    key.mausu_gasane_out_list.clear();
    if (key.key_kekka != "クリック決定") continue;
    float now = k.get_data_bar();
    float next = 0;  // after the last position the switch returns to 0
    // Takes the first entry above the current value, so the list must ascend: with {0.5, 1} the
    // clicks go 0, 0.5, 1 and back to 0. Entries must stay within 0-1, since a larger one is
    // clamped and would still count as above the value at the end. An empty list gives 0.
    for (float point : point_list) {
      if (point > now) {
        next = point;
        break;
      }
    }
    k.set_data_bar(next);
  }
}

platform::Task<void> bar_sun_strt(int layer_no_kihon, kanri_list kanri_cls_list,
                                  platform::Color syoki_col) {
  const int L = layer_no_kihon;
  if (!kanri_cls_list) kanri_cls_list = std::make_shared<std::vector<kanri>>();
  std::vector<kanri>& list = *kanri_cls_list;
  for (kanri& k : list)
    if (!k) k = std::make_shared<bar_kanri_cls>();
  while (list.size() < 4) list.push_back(std::make_shared<bar_kanri_cls>());
  bar_kanri_cls& base = *list[0];
  base.max_data = 255;
  if (base.size_x < 101) base.size_x = 200;
  // Emptied first because place_group later moves every name in this list.
  base.pic_name_list = {};
  // A reference is enough: bar writes pic_name only into entries 1-3, so the prefix in entry 0
  // holds still.
  const std::string& B = base.pic_name;

  const Color fills[3] = {{255, 0, 0, 255}, {100, 195, 0, 255}, {0, 145, 255, 255}};
  const float starts[3] = {syoki_col.r, syoki_col.g, syoki_col.b};
  std::string numbers[3];
  float last[3] = {};
  float T = 0, a = 0;
  for (int i = 0; i < 3; ++i) {
    std::string Bi = B + "_" + platform::number_text(i) + "_";
    bar_kanri_cls& r = *list[i + 1];
    r.hyouzi_x = 0;
    r.hyouzi_y = -T;
    r.pivot = 1;
    r.size_x = base.size_x;
    r.size_y = base.size_y;
    std::string slider = Bi + "入力";
    co_await bar(slider, L + 3, starts[i] / 255, list[i + 1]);
    r.change_color_bar(fills[i]);
    r.change_color_back_bar({150, 150, 150, 255});
    last[i] = r.get_data_bar();

    numbers[i] = Bi + "入力値";
    picture::text_print(numbers[i], platform::number_text(base.max_data), L + 3);
    pic::pivot(numbers[i], 6);
    a = pic_get().size(numbers[i], 0, 1).x;
    pic::idou(numbers[i], r.size_x + a + 5, -T - r.size_y / 2, 0, 0, 0);
    pic::text(numbers[i], platform::number_text(kirisute(last[i], 255)));
    pic::color(numbers[i], fills[i].r, fills[i].g, fills[i].b, 0, 0, 0);
    // T is the top of the next row: with size_y 20 the rows start at 0, 30 and 60, and T ends at
    // 90, below which the buttons go.
    T += r.size_y + 10;
    base.pic_name_list.push_back(slider);
    base.pic_name_list.push_back(numbers[i]);
  }

  // Decide and cancel, 100 x 40 each, 20 apart, centred under the sliders.
  const float W = base.size_x + 10 + a + 5;
  sub::click_box_table boxes;
  auto button = [&](const std::string& prefix, const std::string& title, int frame_pivot,
                    float frame_x, const std::string& kekka, int box_no) {
    std::string label = mz::text(title);
    std::string frame = prefix + "_文字_waku";
    picture::waku_print(frame, L + 2, 1);
    pic::size(frame, 100, 40, 0, 0);
    pic::pivot(frame, frame_pivot);
    pic::idou(frame, frame_x, -5 - T, 0, 0, 0);
    std::string text = prefix + "_文字";
    picture::text_print(text, label, L + 5);
    pic::pivot(text, 0);
    platform::Vec3 centre = pic_get().zahyou(frame, 0, 0, 0, 0, 1);
    pic::idou(text, centre.x, centre.y, 0, 0, 0);
    // A label wider than its button is narrowed to fit inside the frame's border.
    pic::size(text, pic_get().mozi_tyousei_size(text, 100 - 20, -1, 1).x, 100, 0, 0);
    std::string area = prefix + "_クリック";
    click_area(area, frame, L + 6);
    sub::click_box box = click_box(area, "0", kekka);
    box->insert_or_assign("ID", label);
    boxes.insert_or_assign(box_no, box);
    for (const std::string& name : {frame, text, area}) base.pic_name_list.push_back(name);
  };
  // With W 250 the decide button's right edge is at 115 and the cancel button's left edge at 135,
  // which leaves the gap of 20 round the middle at 125.
  button(B + "＿決定", "汎用_決定", 2, W / 2 - 10, "決定終了", 0);
  button(B + "＿キャンセル", "汎用_キャンセル", 1, W / 2 + 10, "キャンセル終了", 1);

  std::string frame = B + "枠";
  picture::waku_print(frame, L, 1);
  // With T 90 the frame is 160 high and spans 10 to -150; the buttons end at -95 - 40 = -135,
  // inside it.
  pic::size(frame, W + 20, T + 40 + 20 + 10, 0, 0);
  pic::pivot(frame, 1);
  pic::idou(frame, -10, 10, 0, 0, 0);
  base.pic_name_list.push_back(frame);
  place_group(base.pic_name_list, frame, base.pivot, base.hyouzi_x, base.hyouzi_y);

  sub::click_box_table oya = key_get::click_box_list_oya();
  sub::dic_click_oya_copy(oya, boxes);
  key_get key = key_get::key(0);
  while (true) {
    co_await wait::f();
    // The caller deleted the picker: nothing is left to poll.
    for (int i = 1; i <= 3; ++i) {
      // Losing one of the three sliders counts as a cancel, but the values are not put back as
      // they are on the cancel button.
      if (!pic::chk(list[i]->pic_name, list[i]->ID_name)) {
        base.kekka = 1;
        co_return;
      }
    }
    for (int i = 0; i < 3; ++i) {
      float v = list[i + 1]->get_data_bar();
      if (v == last[i]) continue;
      pic::text(numbers[i], platform::number_text(kirisute(v, 255)));
      last[i] = v;
    }
    key.get_key_type(0);
    key.add("Escape", "キャンセル終了");
    key.add("F1", "決定終了");
    key.add("End", "決定終了");
    key.no_wait_flag = 1;
    key.key_kekka.clear();
    co_await key.get(oya);
    key.mausu_gasane_out_list.clear();
    if (key.key_kekka == "決定終了") {
      base.kekka = 0;
      co_return;
    }
    if (key.key_kekka == "キャンセル終了") {
      base.kekka = 1;
      // Entries 1-3 are where the caller reads the colour, so cancel returns them to the starting
      // channels.
      for (int i = 0; i < 3; ++i) list[i + 1]->set_data_bar(starts[i] / 255);
      co_return;
    }
  }
}

}  // namespace grotto::bar_change
