/*
 * Runs the cave menu: it draws the map, the faces in their rooms and the buttons, then loops on
 * input until a choice is confirmed, a pass is accepted or the sub menu ends the game. Each
 * drawing method files its picture names under a named group and its click boxes in a table, and
 * the loop merges the tables into one and acts on the result text of the clicked box. Clicking a
 * face only selects it and brings up a confirm button; confirming copies that entry's text to
 * kaeri_str. Room points must be set before faces are drawn, and the background before the faces,
 * because it empties their click table.
 */
#include "flow/doukutu_menu.hpp"

#include <algorithm>
#include <memory>

#include "core/d.hpp"
#include "core/str.hpp"
#include "core/wait.hpp"
#include "data/mz.hpp"
#include "data/save.hpp"
#include "data/save_l.hpp"
#include "flow/frame_button.hpp"
#include "flow/meido_kogoto.hpp"
#include "flow/screen_box.hpp"
#include "input_ui/key_get.hpp"
#include "input_ui/sentakusi.hpp"
#include "picture/click_eff/click_kani_eff.hpp"
#include "picture/dorrow.hpp"
#include "picture/g_anmaku.hpp"
#include "picture/pic.hpp"
#include "picture/pic_effect.hpp"
#include "picture/pic_get.hpp"
#include "picture/picture.hpp"
#include "platform/text/number_format.hpp"
#include "sound/sound.hpp"

namespace grotto {

namespace {

using flow_detail::draw_frame_button;
using flow_detail::frame_button_box;

const std::string kao_folder = "asset/pic/adv_c_pic/map_kao_icon/";
const std::string haikei_folder = "asset/pic/adv_c_pic/haikei/";
const std::string bgm_channel = "洞窟メニューBGM";

int record_int(const std::string& key) {
  return str::str_int(save::l.data(key));
}

// A box picture with its `pivot` point at (x, y), w by h.
void box_at(const std::string& name, float x, float y, float w, float h, int pivot, int layer) {
  dorrow::dorrow_set b;
  b.x = x;
  b.y = y;
  b.size_x = w;
  b.size_y = h;
  b.pivot = pivot;
  dorrow::pic_box(name, b, layer, 10);
}

// Both calls pass 0 as the time values, so colour and full opacity are set at once. print_kettei
// relies on this to start its fade from 255.
void paint(const std::string& name, float r, float g, float b) {
  pic::color(name, r, g, b, 0, 0, 0);
  pic::alpha(name, 255, 0, 0, 0);
}

void click_effect(const std::string& pic_name, int masku_NO_flag) {
  auto set = std::make_shared<click_kani_eff::set_kani>();
  set->masku_NO_flag = masku_NO_flag;
  click_kani_eff::main(pic_name, "クリックA", set);
}

// The "配列NO" picture of box k; empty when there is none.
std::string box_picture(const sub::click_box_table& table, int k) {
  const sub::click_box* b = table.find(k);
  // The table entry is itself tested as well as the pointer to it, so an empty box yields an empty
  // name just as a missing key does.
  if (!b || !*b) return {};
  const std::string* name = (*b)->find("配列NO");
  return name ? *name : std::string();
}

}  // namespace

doukutu_menu::doukutu_menu() = default;

void doukutu_menu::dic_chk(const std::string& name) {
  if (!pic_name_list_dic.contains(name)) pic_name_list_dic.insert_or_assign(name, {});
}

// Creates the group on first use, so callers can append to any name without checking for it first.
std::vector<std::string>& doukutu_menu::group(const std::string& name) {
  dic_chk(name);
  return *pic_name_list_dic.find(name);
}

// Deletes the group's pictures before replacing its list with an empty one; in the other order the
// names would be lost and the pictures would stay on screen. The reference is fetched again after
// the replacement, so it refers to the new list.
std::vector<std::string>& doukutu_menu::clear_group(const std::string& name) {
  pic::del(group(name));
  pic_name_list_dic.insert_or_assign(name, {});
  return group(name);
}

// Called on each way out of main. It can delete only pictures whose names were filed in a group,
// so a new drawing method must add its names to one or they outlive the menu.
void doukutu_menu::END() {
  for (const auto& [name, list] : pic_name_list_dic) pic::del(list);
}

// Turns a face type into a picture file name. Only the exact names 剣士 and 魔導士 depend on the save;
// others, such as ショタ通常 or 剣士通常, come back unchanged. With the 闇種フラグ below 1 the normal face is
// used whatever the gauge says. Otherwise the gauge picks the stage: 剣士 at 49 gives 01剣士_01, at 50
// gives 01剣士_02 and at 100 gives 01剣士_03.
std::string doukutu_menu::kao_giura_syutoku(const save_l& save_data, const std::string& type) {
  if (type != "剣士" && type != "魔導士") return type;
  const std::string prefix = type == "剣士" ? "01剣士" : "02魔導士";
  if (str::str_int(save_data.data(type + "闇種フラグ")) < 1) return type + "通常";
  const int gauge = str::str_int(save_data.data(type + "闇ゲージ"));
  if (gauge >= 100) return prefix + "_03";
  if (gauge >= 50) return prefix + "_02";
  return prefix + "_01";
}

// ---- The loop -----------------------------------------------------------------------------------

platform::Task<void> doukutu_menu::main() {
  // The base layer set next is 10 above the highest one in use, so the whole menu is stacked over
  // what is already drawn.
  const pic_get& get = pic::get;
  // 1.
  layer_no_kiso = get.max_layer() + 10;
  // 2.
  mode_type = record_int("洞窟モード");
  now_trun = record_int("現在ターン");
  // The corrected turn is also written back, because print_data_haikei reads the record again
  // instead of using now_trun. With 0 left in the record, mode 0 would show the fourth map part
  // and no shade on the first turn.
  if (now_trun < 1) {
    now_trun = 1;
    save::l.data("現在ターン", 1.0f);
  }
  // 3.
  data_get_zahyou();
  // kao_hyouzi looks up room points by name, so the table has to be filled by this point.
  print_data_haikei();
  print_data();
  print_said_menu();
  // Passing and the maid's remark are offered only in mode 1 on turns 1 to 4. From turn 5 the gate
  // is the one entry left.
  if (mode_type == 1 && now_trun < 5) {
    print_pass();
    print_maido();
  }
  // 4.
  sound::bgm(mode_type == 0 ? "ショタ_洞窟メニュー" : "魔族_洞窟メニュー", bgm_channel, 2, 1);
  // 5.
  const int curtain = g::anmaku_kouksen_HOZON == -1 ? g::anmaku_toumei_end(0.5f, 1, 0, {})
                                                    : g::anmaku_end(0.5f, 1, 0, {}, -1);
  // The wait is slightly longer than the 0.5 given to the curtain calls, and it is skipped when
  // they return anything but 0.
  if (curtain == 0) co_await wait::s(0.6, 1);
  // 6.
  const std::string C = pic_name_kiso + dic_name::carsol;
  clear_group(C);
  const int cursor_layer = layer_no_kiso + layer_no_s::cursor;
  key_get key = key_get::key(0);
  int redraw = 1;
  sub::click_box_table click_table;
  // Rebuilds the cursor from scratch around the box at carsol_iti; a negative index leaves no
  // cursor. Its pictures go into the cursor group, so the next clear or END removes them.
  auto draw_cursor = [&] {
    clear_group(C);
    if (carsol_iti < 0) return;
    pic_name_list_dic.insert_or_assign(
        C, sentakusi::pic_cursor_box(box_picture(click_box_datas, carsol_iti), cursor_layer, C));
  };
  // 7.
  for (;;) {
    // 7.1
    if (redraw > 0) {
      redraw = 0;
      // The merged table is a copy, so a change to a member table takes effect only after redraw
      // is set. It is rebuilt from an empty parent each time, which drops boxes that no longer
      // exist.
      click_table = key_get::click_box_list_oya();
      for (const sub::click_box_table* t : {&click_box_datas, &click_box_kettei, &click_box_pass,
                                            &click_box_maido, &click_box_said_menu})
        sub::dic_click_oya_copy(click_table, *t);
    }
    // 7.2
    draw_cursor();
    // 7.3
    key.get_key_type(-1);
    co_await key.get(click_table);
    // The result text is matched by the marker words it contains, in separate tests rather than
    // one chain. A new button's result must therefore not contain another button's marker, or both
    // branches would run.
    const std::string R = key.key_kekka;
    d::b("入力:「" + R + "」");
    key.mausu_gasane_out_list.clear();
    // 7.4 A "決定" whose box is missing (the middle button with no face to choose) is ignored.
    if (str::check(R, "決定")) {
      // A face result carries two numbers: its key in click_box_datas and its index in
      // kettei_data_list. They can differ: when 剣士 has no face but 魔導士 has one, clicking the
      // latter gives 決定＿ボックス0＿メインID1.
      const int B = str::str_int(str::kiridasi.back(R, "＿ボックス", 0, 0));
      if (click_box_datas.contains(B)) {
        sound::se("決定", "決定音", 0, 0.01f);
        redraw = 1;
        sentakusi::pic_cursor_box_stop(group(C));
        d::b("くりっくぼっくす:" + platform::number_text(B));
        carsol_iti = B;
        draw_cursor();
        click_effect(box_picture(click_box_datas, B), 0);
        if (str::check(R, "＿メインID")) {
          // print_kettei reads this index to place its button, so it is set first.
          now_sentaku_kettei_data_iti = str::str_int(str::kiridasi.back(R, "＿メインID", 0, 0));
          print_kettei();
          // The confirm button has just been given a new click box, which the merged table must
          // pick up before the next input.
          redraw = 1;
        }
      }
    }
    // 7.5
    if (str::check(R, "サブメニュー")) {
      sound::se("ページ切り替え");
      co_await sabu_menu();
      // Ending the game from the sub menu leaves at once and does not touch kaeri_str; otherwise
      // the loop goes on with the same selection.
      if (game_END_flag == 1) {
        END();
        co_return;
      }
    }
    // 7.6
    if (str::check(R, "メイドの小言")) {
      sound::se("メイドの小言");
      click_effect(box_picture(click_box_maido, 0), 1);
      const std::string veil = "メイドの暗幕";
      pic_effect::anmaku(veil, -10000, 120, 0.25f, 0, 1, {});
      co_await wait::s(0.25);
      meido_kogoto remark;
      co_await remark.main("");
      pic_effect::anmaku_end(veil, 0.25f, 0, 1, {});
      co_await wait::s(0.25);
      // The button is laid again after the remark, so its "new!" mark is decided afresh from the
      // remaining candidates.
      print_maido();
    }
    // 7.7
    if (str::check(R, "確定")) {
      sound::se("キャンセル");
      // An index outside the list, such as the -1 set by print_data, leaves kaeri_str as it was.
      const bool chosen = now_sentaku_kettei_data_iti >= 0 &&
                          now_sentaku_kettei_data_iti < static_cast<int>(kettei_data_list.size());
      if (chosen) kaeri_str = kettei_data_list[now_sentaku_kettei_data_iti].kettei_naiyou;
      d::b("最終決定：" + platform::number_text(now_sentaku_kettei_data_iti) + " vs " + kaeri_str);
      g::koukasen(0.5f, 1, 1, 0, {}, 255);
      // The wait is as long as the 0.5 passed to koukasen, and the pictures are deleted only after
      // it.
      co_await wait::s(0.5);
      END();
      co_return;
    }
    // 7.8
    if (str::check(R, "パス")) {
      sound::se("キャンセル");
      click_effect(box_picture(click_box_pass, 0), 1);
      co_await sentakusi::yes_no(mz::text("通常メニュー_パス", 1), 1, 1, 0);
      // Any other answer returns to the loop with nothing changed. はい leaves kaeri_str empty,
      // which tells a pass from a confirmed choice.
      if (sentakusi::yes_no_kekka == "はい") {
        g::koukasen(0.5f, 0, 1, 0, {}, 255);
        co_await wait::s(0.5);
        END();
        kaeri_str.clear();
        co_return;
      }
    }
  }
}

// ---- Room points and background -----------------------------------------------------------------

void doukutu_menu::data_get_zahyou() {
  // One row per turn, holding the middle, left and right room points. The keys are built as side
  // plus turn, so row 2 gives 中央2 at (650, 230), 左2 at (270, 220) and 右2 at (920, 240).
  struct row {
    platform::Vec2 tyuuou, hidari, migi;
  };
  static constexpr row rows[] = {{{640, 85}, {390, 100}, {950, 110}},
                                 {{650, 230}, {270, 220}, {920, 240}},
                                 {{650, 390}, {420, 300}, {850, 330}},
                                 {{650, 390}, {440, 430}, {850, 440}}};
  heya_zahyou.clear();
  for (int t = 1; t <= 4; ++t) {
    const std::string digit = platform::number_text(t);
    heya_zahyou.insert_or_assign("中央" + digit, rows[t - 1].tyuuou);
    heya_zahyou.insert_or_assign("左" + digit, rows[t - 1].hidari);
    heya_zahyou.insert_or_assign("右" + digit, rows[t - 1].migi);
  }
  heya_zahyou.insert_or_assign("門前", platform::Vec2{670, 520});
}

void doukutu_menu::print_data_haikei() {
  std::vector<std::string>& list = clear_group(dic_name::haikei);
  // This also empties the faces' click table, so calling the method after print_data would leave
  // faces that cannot be clicked.
  click_box_datas = sub::click_box_table();
  const std::string name = pic_name_kiso + dic_name::haikei + dic_name::haikei;
  std::string file = haikei_folder + "doukutu_map";
  if (mode_type == 0) {
    static const char* const parts[] = {"doukutu_part_01.png", "doukutu_part_02.png",
                                        "doukutu_part_03.png", "doukutu_part_04.png"};
    const int turn = record_int("現在ターン");
    // Turns 1 to 3 take parts 1 to 3 and any other value takes the last part, so the index stays
    // within the array.
    file = haikei_folder + parts[turn >= 1 && turn <= 3 ? turn - 1 : 3];
  }
  const int L = layer_no_kiso + layer_no_s::haikei;
  picture::print(name, file, L + layer_no_s::sub::waku);
  pic::pivot(name, 0);
  pic::idou(name, 640, 360, 0, 0, 0);
  pic::size(name, 50, 50, 0, 0);
  list.push_back(name);
  // The shade belongs to the first turn of mode 0 only. It is filed in the background group and
  // goes when that group is cleared.
  if (mode_type == 0 && record_int("現在ターン") == 1) {
    const std::string shade = name + "影かけ";
    picture::print(shade, haikei_folder + "saisyono_map_kurokake.png", L + 3);
    pic::pivot(shade, 0);
    pic::idou(shade, 640, 360, 0, 0, 0);
    list.push_back(shade);
  }
}

// ---- Faces --------------------------------------------------------------------------------------

void doukutu_menu::print_data() {
  if (mode_type == 0) {
    print_data_tyuto();
    return;
  }
  clear_group(dic_name::main);
  click_box_datas = sub::click_box_table();
  // The old index would point into the list that is about to be emptied, so the selection is
  // dropped with it.
  now_sentaku_kettei_data_iti = -1;
  kettei_data_list.clear();
  // Adds a choice and returns its index, which the face's click result later carries as ＿メインID.
  auto add_entry = [this](const std::string& text) {
    kettei_data e;
    e.kettei_naiyou = text;
    e.list_iti = static_cast<int>(kettei_data_list.size());
    kettei_data_list.push_back(e);
    return e.list_iti;
  };
  if (now_trun >= 5) {
    const int id = add_entry("門");
    std::vector<std::string> faces{"ショタ通常"};
    // At the gate, 剣士 and 魔導士 join the row only while their gauge is below 100. The row is one
    // click box for the single entry 門, whoever is in it.
    for (const char* who : {"剣士", "魔導士"})
      if (record_int(std::string(who) + "闇ゲージ") < 100) faces.push_back(who);
    kao_hyouzi(id, "ショタ剣士魔導士", faces, "門前", 4, 0, -1);
    return;
  }
  const std::string digit = platform::number_text(now_trun);
  for (const char* who : {"剣士", "魔導士"}) {
    const std::string w = who;
    // The entry is added even when no face follows, so the indexes stay fixed: 剣士 0, 魔導士 1, ショタ 2.
    const int id = add_entry(w);
    const std::string room = (w == "剣士" ? "左" : "右") + digit;
    const int gauge = record_int(w + "闇ゲージ");
    // Without the flag the face is shown with no gauge, as -1 asks for. With it, a gauge of 0 to
    // 99 is drawn beside the face, and at 100 or more no face is drawn, so the entry cannot be
    // clicked.
    if (record_int(w + "闇種フラグ") <= 0)
      kao_hyouzi(id, w, room, 4, 0, -1);
    else if (gauge < 100)
      kao_hyouzi(id, w, room, 4, 0, gauge);
  }
  // This face is drawn without a click box. Turn 4 uses the name for turn 3, whose middle point
  // (650, 390) is the same.
  const int id = add_entry("ショタ");
  kao_hyouzi(id, "ショタ通常", "中央" + platform::number_text(now_trun == 4 ? 3 : now_trun), 4, 1,
             -1);
}

// Mode 0 has one entry at index 0 and one box around all three faces. Before turn 4 they stand in
// that turn's middle room and the choice is ショタ; from turn 4 they stand at the gate and it is 門.
void doukutu_menu::print_data_tyuto() {
  clear_group(dic_name::main);
  click_box_datas = sub::click_box_table();
  now_sentaku_kettei_data_iti = -1;
  kettei_data_list.clear();
  kettei_data e;
  e.kettei_naiyou = now_trun >= 4 ? "門" : "ショタ";
  e.list_iti = 0;
  kettei_data_list.push_back(e);
  const std::string room = now_trun >= 4 ? "門前" : "中央" + platform::number_text(now_trun);
  kao_hyouzi(0, "チュートリアル", {"剣士通常", "魔導士通常", "ショタ通常"}, room, 4, 0, -1);
}

void doukutu_menu::kao_hyouzi(int kettei_id, const std::string& face, const std::string& heya_name,
                              int main_pivot, int clck_NO_flag, int yami_suti) {
  kao_hyouzi(kettei_id, face, std::vector<std::string>{face}, heya_name, main_pivot, clck_NO_flag,
             yami_suti);
}

// Builds the faces, click box and gauge around the origin first, then shifts them together to the
// room. Everything is measured from the faces before the shift, so a part added here must be made
// before step 4 and passed to keep.
void doukutu_menu::kao_hyouzi(int kettei_id, const std::string& pic_type_name,
                              const std::vector<std::string>& hyouzi_list,
                              const std::string& heya_name, int main_pivot, int clck_NO_flag,
                              int yami_suti) {
  const pic_get& get = pic::get;
  // The type name is part of each picture name, so two calls for the same screen need different
  // type names.
  const std::string N = pic_name_kiso + dic_name::main + "顔_" + pic_type_name;
  const int F = layer_no_kiso + layer_no_s::main;
  // The group is appended to, not cleared, because print_data calls this once per face; print_data
  // clears it beforehand.
  std::vector<std::string>& list = group(dic_name::main);
  std::vector<std::string> local;
  // The group list serves later deletion, while local holds just this call's pictures for the
  // final shift.
  auto keep = [&](const std::string& name) {
    list.push_back(name);
    local.push_back(name);
  };
  // 1. The faces in a touching row.
  float x = 0;
  std::vector<std::string> faces;
  for (std::size_t i = 0; i < hyouzi_list.size(); ++i) {
    const std::string& entry = hyouzi_list[i];
    // An entry that begins with asset/ is used as a path as it stands; others are resolved from
    // the save.
    const std::string file =
        str::front(entry, "asset/") ? entry : kao_folder + kao_giura_syutoku(save::l, entry);
    const std::string name = N + "顔_" + platform::number_text(static_cast<int>(i));
    picture::print(name, file, F + 2);
    pic::pivot(name, 4);
    pic::idou(name, x, 0, 0, 0, 0);
    // Each face starts where the widths of those before it end: with widths of 80 and 90, the
    // faces stand at x 0, 80 and 170.
    x += get.size(name, 0, 1).x;
    keep(name);
    faces.push_back(name);
  }
  const platform::Vec3 centre = get.zahyou(faces, 0);
  const platform::Vec2 size = get.size(faces);
  // 2. The click box.
  if (clck_NO_flag != 1) {
    const std::string click = N + "_クリック";
    flow_detail::screen_box(click, centre.x, centre.y, size.x, size.y, F + 10);
    keep(click);
    // The current table size serves as the next key, so keys run 0, 1, 2 in drawing order as long
    // as boxes are only added.
    const int k = static_cast<int>(click_box_datas.size());
    sub::click_box b = frame_button_box(click,
                                        "決定＿ボックス" + platform::number_text(k) + "＿メインID" +
                                            platform::number_text(kettei_id),
                                        "");
    click_box_datas.insert_or_assign(k, b);
    // print_kettei finds the chosen face through this name. Entries drawn without a click box
    // never receive one here.
    if (kettei_id >= 0 && kettei_id < static_cast<int>(kettei_data_list.size()))
      kettei_data_list[kettei_id].clic_pic_name = click;
  }
  // 3. The darkness gauge at the faces' lower right.
  if (yami_suti >= 0) {
    const platform::Vec3 Q = get.zahyou(faces, 3);
    const float gx = Q.x + 2, gy = Q.y;
    const std::string fill = N + "ゲージ上";
    box_at(fill, gx, gy, 40, 10, 4, F + 12);
    paint(fill, 173, 123, 214);
    pic::set scale;
    scale.itizi_type = 1;
    // The size is given as a change from full width: a gauge of 30 gives -70, leaving 30 percent,
    // and 100 gives no change.
    scale.x = static_cast<float>(yami_suti - 100);
    scale.y = 0;
    pic::size(fill, scale);
    keep(fill);
    const std::string back = N + "ゲージ下";
    box_at(back, gx, gy, 40, 10, 4, F + 10);
    // The backing darkens from white as the gauge rises: 0 gives 255, 50 gives 77.5, and from 72
    // up the result would be negative and is held at 0.
    const float v = std::max(0.0f, 255 - 3.55f * static_cast<float>(yami_suti));
    paint(back, v, v, v);
    keep(back);
    // The frame is centred on the backing, not the fill, whose width changes with the gauge.
    const platform::Vec3 bc = get.zahyou(back, 0, 0, 0, 0, 1);
    const std::string frame = N + "ゲージ枠";
    // At 43 by 13 behind a 40 by 10 bar, the frame shows as a border 1.5 wide on each side. Its
    // layer is below both bars, so it does not cover them.
    box_at(frame, bc.x, bc.y, 43, 13, 0, F + 4);
    paint(frame, 100, 195, 0);
    keep(frame);
    const std::string value = N + "_文字_闇数値";
    picture::text_print(value, platform::number_text(yami_suti) + "%", F + 14, 1, 0);
    pic::pivot(value, 3);
    pic::outline(value, 0, 0, 0, 2, 0.25f, -0.25f);
    const platform::Vec3 top_right = get.zahyou(frame, 2, 0, 0, 0, 1);
    pic::idou(value, top_right.x, top_right.y + 2, 0, 0, 0);
    keep(value);
  }
  // 4. The group's main_pivot point onto the room point.
  const platform::Vec2* room = heya_zahyou.find(heya_name);
  // Measured over all the kept pictures, so the gauge and its text count towards the group's
  // extent as well as the faces.
  const platform::Vec3 now = get.zahyou(local, main_pivot);
  // A room name that is not in the table falls back to a default point instead of failing.
  const platform::Vec2 d = get.zahyou_sabun({now.x, now.y}, room ? *room : platform::Vec2{});
  pic::set move;
  move.type = 1;
  move.x = d.x;
  move.y = d.y;
  // One shift is applied to every kept picture, which keeps their places relative to each other.
  pic::idou(local, move);
}

// ---- Buttons ------------------------------------------------------------------------------------

void doukutu_menu::print_kettei() {
  // Clearing the group first means that choosing another face moves the button instead of adding a
  // second one.
  const pic_get& get = pic::get;
  std::vector<std::string>& list = clear_group(dic_name::kettei);
  click_box_kettei = sub::click_box_table();
  std::string target;
  if (now_sentaku_kettei_data_iti >= 0 &&
      now_sentaku_kettei_data_iti < static_cast<int>(kettei_data_list.size()))
    target = kettei_data_list[now_sentaku_kettei_data_iti].clic_pic_name;
  // The button is placed from the chosen face's click box, 20 to the left of the measured point
  // and at the same height.
  const platform::Vec3 A = get.zahyou(target, 8, 0, 0, 0, 1);
  const std::string K = pic_name_kiso + dic_name::kettei + "＿確定";
  const int M = layer_no_kiso + layer_no_s::side_menu;
  const flow_detail::frame_button b =
      draw_frame_button(K, M, 6, A.x - 20, A.y, 100, 40, mz::text("汎用_決定"), 80);
  list.insert(list.end(), {b.waku, b.mozi, b.click});
  click_box_kettei.insert_or_assign(0, frame_button_box(b.click, "確定", "0"));
  // The white flash over the button, fading out over 1 s.
  const platform::Vec3 c = get.zahyou(b.click, 0, 0, 0, 0, 1);
  const platform::Vec2 s = get.size(b.click, 0, 1);
  const std::string flash = K + "_表示演出";
  box_at(flash, c.x, c.y, s.x, s.y, 0, M + 30);
  paint(flash, 255, 255, 255);
  pic::alpha(flash, 0, 1, 0, 0);
  // Removal is set for 1.5 s, after the 1 s fade has ended. The name is filed as well, so clearing
  // the group or END can remove the flash sooner.
  pic::del(flash, 1.5);
  list.push_back(flash);
}

namespace {

using button_row = doukutu_menu::button_row;
// The last field is the result text that main tests for, so changing it here means changing the
// test there. The first is a pointer to the group name, read only when the button is laid.
const button_row pass_row{&doukutu_menu::dic_name::pass, "＿パス", 1,     160, 680, 100, 40,
                          "通常メニュー_パス",           80,       "パス"};
// The suffix is the same as in the pass row, so the picture names are told apart by the group name
// alone.
const button_row maido_row{&doukutu_menu::dic_name::maido,
                           "＿パス",
                           1,
                           160,
                           630,
                           140,
                           50,
                           "通常メニュー_meido",
                           120,
                           "メイドの小言"};
const button_row said_row{&doukutu_menu::dic_name::said_menu,
                          "＿サイフォメヌー",
                          2,
                          1240,
                          680,
                          140,
                          40,
                          "通常メニュー_サイドメニュー_始まり",
                          120,
                          "サブメニュー"};

}  // namespace

void doukutu_menu::print_pass() {
  lay_button(pass_row, click_box_pass);
}

void doukutu_menu::print_maido() {
  if (str::str_int(save::g.data("メイドの小言_フラグ")) <= 0) {
    clear_group(*maido_row.group);
    return;
  }
  const flow_detail::frame_button b = lay_button(maido_row, click_box_maido);
  // With no remark waiting, the button stays usable but gets no "new!" mark.
  if (meido_kogoto::get_kouho_list().empty()) return;
  const std::string mark = pic_name_kiso + *maido_row.group + maido_row.suffix + "_文字_tyousen";
  picture::text_print(mark, "new!", layer_no_kiso + layer_no_s::side_menu + 15, 1, 0);
  pic::pivot(mark, 6);
  const platform::Vec3 p = pic::get.zahyou(b.waku, 6, 0, 0, 0, 1);
  pic::idou(mark, p.x - 5, p.y - 20, 0, 0, 0);
  pic::color(mark, 230, 230, 0, 0, 0, 0);
  pic::size(mark, 120, 120, 0, 0);
  pic::shadow(mark, 0, 0, 0, 2, 0.25f, -0.25f);
  // Filed with the button's own pictures, so the mark disappears when the button is laid again.
  group(*maido_row.group).push_back(mark);
}

void doukutu_menu::print_said_menu() {
  lay_button(said_row, click_box_said_menu);
}

// Replaces a side button completely: the old pictures are deleted and the table is left with a
// single box under key 0, the key main uses for the click effect. The returned names let
// print_maido attach its mark to the frame.
flow_detail::frame_button doukutu_menu::lay_button(const button_row& row,
                                                   sub::click_box_table& table) {
  std::vector<std::string>& list = clear_group(*row.group);
  table = sub::click_box_table();
  const flow_detail::frame_button b = draw_frame_button(
      pic_name_kiso + *row.group + row.suffix, layer_no_kiso + layer_no_s::side_menu, row.pivot,
      row.x, row.y, row.w, row.h, mz::text(row.label), row.label_width);
  list.insert(list.end(), {b.waku, b.mozi, b.click});
  table.insert_or_assign(0, frame_button_box(b.click, row.result, "0"));
  return b;
}

}  // namespace grotto
