// The gallery's picture viewer: the pictures of one entry one at a time over a backdrop in the
// row's colour and a dark veil, with key labels; arrows pan, Z / X (and the wheel) zoom, B / N
// step through the entry's pictures, V hides the labels, C or a right click leaves.

#include <algorithm>
#include <limits>

#include "adv_menus/adv_old_cg_check.hpp"
#include "core/d.hpp"
#include "core/str.hpp"
#include "core/wait.hpp"
#include "data/c_temp.hpp"
#include "data/db.hpp"
#include "input_ui/key_get.hpp"
#include "picture/dorrow.hpp"
#include "picture/pic.hpp"
#include "picture/pic_effect.hpp"
#include "picture/pic_get.hpp"
#include "picture/picture.hpp"
#include "platform/text/number_format.hpp"
#include "sound/sound.hpp"

namespace grotto {
namespace {

using cg_data = adv_old_cg_check::cg_data;

std::string n_text(int n) {
  return platform::number_text(n);
}

// One key label: its name suffix, text, centre and the margin of its box.
struct label_spec {
  const char* suffix;
  const char* text;
  float x, y;
  float margin_x, margin_y;
};

const label_spec zoom_in_label{"_ズームイン", "拡大:Z", 600, 40, 20, 10};
const label_spec zoom_out_label{"_ズームアウト", "縮小:X", 700, 40, 20, 10};
// The four arrows form a cross around (700, 100). As y grows upwards, the up arrow at 120 stands
// above the down arrow at 80.
const label_spec up_label{"_上", "↑", 700, 120, 10, 10};
const label_spec down_label{"_下", "↓", 700, 80, 10, 10};
const label_spec right_label{"_右", "→", 746, 100, 10, 10};
const label_spec left_label{"_左", "←", 654, 100, 10, 10};
const label_spec hide_label{"_消す", "操作未表示:V", 80, 20, 10, 10};
const label_spec previous_label{"_前の画像", "前:B", 220, 20, 10, 10};
const label_spec next_label{"_次の画像", "次:N", 300, 20, 10, 10};
const label_spec back_label{"_戻る", "戻る:C", 60, 60, 20, 10};

// The working state of one run of pic_picup, under the names the viewer has always used.
struct picup {
  // `rows` must not be empty, because build reads the element at data_list_iti, 0 at first,
  // without a check; pic_picup returns early for an empty list. The gallery is held by reference
  // and has to outlive the viewer.
  picup(adv_old_cg_check& owner, std::vector<std::string> rows)
      : gallery(owner), data_list(std::move(rows)) {}

  adv_old_cg_check& gallery;
  std::vector<std::string> data_list;
  int data_list_iti = 0;
  const std::string DB_NAME = adv_old_cg_check::data_db_name;
  std::vector<std::string> main_pic_name_list;
  const std::string etu_an_name = "CG閲覧通絵anmaku";
  // Shared by the backdrop's removal and the wait that follows it, so that the viewer does not
  // return before the backdrop is gone.
  float time = 0;
  float idou_ryou = 20, idou_ryou_hosei = 0.1f;
  std::string pic_name_kiso = "CG閲覧＿CGモード";
  std::string pic_name_MAIN;
  key_get key_syori = key_get::key(0);
  sub::click_box_table click_box_oya;
  // pic_delet_list names what leave removes, pictures and veil included; the two command lists
  // name just the labels, texts apart from boxes, because toggle gives them different alphas.
  std::vector<std::string> pic_delet_list, pic_command_list, pic_command_list_box;
  float alfa_cm = 55, alfa_mozi = 255;
  int command_print_NOT_flag = 0;

  std::string box_of(const label_spec& label) const {
    return pic_name_kiso + label.suffix + "_BOX";
  }
  bool has_next() const { return data_list_iti + 1 < static_cast<int>(data_list.size()); }

  // Draws the text first, as the box is sized from it: a text of 80 by 24 with margins 20 and 10
  // gets a box of 100 by 34. Slot 2 puts the text at M + 45 and its box at M + 44, above the
  // pictures, which start at M + 20. The box gets the name that box_of returns, by which it is
  // flashed later.
  void label(const label_spec& spec, int slot, int M) {
    const std::string text = pic_name_kiso + spec.suffix + "_文字";
    const std::string box = box_of(spec);
    const int layer = M + 35 + 5 * slot;
    picture::text_print(text, spec.text, layer, 1, 0);
    pic::pivot(text, 0);
    pic::idou(text, spec.x, spec.y, 0, 0, 0);
    pic::color(text, 0, 0, 0, 0, 0, 0);
    const platform::Vec2 size = pic::get.size(text, 0, 1);
    dorrow::dorrow_set b(0);
    b.x = spec.x;
    b.y = spec.y;
    b.size_x = size.x + spec.margin_x;
    b.size_y = size.y + spec.margin_y;
    b.pivot = 0;
    dorrow::pic_box(box, b, layer - 1, 10);
    pic::color(box, 255, 255, 255, 0, 0, 0);
    pic::alpha(box, alfa_cm, 0, 0, 0);
    pic_delet_list.push_back(text);
    pic_delet_list.push_back(box);
    pic_command_list.push_back(text);
    pic_command_list_box.push_back(box);
  }

  // Removes everything the viewer drew and lets the backdrop go over `time`.
  void leave() {
    pic::del(pic_delet_list);
    pic_effect::anmaku_end(etu_an_name, time, 0, 1, {});
  }

  // Builds the picture shown (without the closing wait); false when its row gives no layer, in
  // which case the viewer has removed what it drew and must end.
  bool build() {
    // Forgets the names without deleting the pictures; step has to delete them before it calls
    // build.
    main_pic_name_list.clear();
    const std::string& row = data_list[static_cast<std::size_t>(data_list_iti)];
    d::b("データリスト" + row + "::データ位置" + n_text(data_list_iti) + "/" +
         n_text(static_cast<int>(data_list.size()) - 1));
    std::vector<cg_data> layers;
    for (const cg_data& layer : adv_old_cg_check::layers_of(row)) {
      if (layer.cg_path.empty()) continue;
      d::b("ふぁいるおあす::" + layer.cg_path);
      layers.push_back(layer);
    }
    // Tested before the lists below are cleared, so that after a step leave still knows the labels
    // and veil of the previous picture and can remove them.
    if (layers.empty()) {
      d::b("でーたがないです！");
      leave();
      return false;
    }

    // Taken anew for each picture while the previous labels are still up, so the new stack lies
    // above them: backdrop at M + 9, veil at M + 10, then pictures and labels.
    const int M = pic::get.max_layer();
    const int iti = db::db_name_iti(DB_NAME, row, 0);
    pic_effect::set backdrop(2);
    backdrop.pic_name = etu_an_name;
    backdrop.layer_no = M + 9;
    backdrop.a = 255;
    backdrop.syori_sec = 0;
    backdrop.col = {static_cast<float>(str::str_int(db::data(DB_NAME, iti, "R"))),
                    static_cast<float>(str::str_int(db::data(DB_NAME, iti, "G"))),
                    static_cast<float>(str::str_int(db::data(DB_NAME, iti, "B"))), 255};
    pic_effect::anmaku(backdrop);

    idou_ryou = 20;
    idou_ryou_hosei = 0.1f;
    pic_name_kiso = "CG閲覧＿CGモード";
    pic_name_MAIN.clear();
    alfa_cm = 55;
    alfa_mozi = 255;
    key_syori = key_get::key(0);
    click_box_oya = key_get::click_box_list_oya();
    // The old label names are kept aside because the lists are refilled below, and the comparison
    // further down needs both sets.
    std::vector<std::string> old_labels = pic_command_list;
    old_labels.insert(old_labels.end(), pic_command_list_box.begin(), pic_command_list_box.end());
    pic_delet_list.clear();
    pic_command_list.clear();
    pic_command_list_box.clear();

    const std::string veil = pic_name_kiso + "_背景黒かけ";
    dorrow::dorrow_set v(0);
    v.x = 0;
    v.y = 0;
    v.size_x = c_temp::yoko_size;
    v.size_y = c_temp::tate_size;
    v.pivot = 4;
    dorrow::pic_box(veil, v, M + 10, 10);
    pic::color(veil, 0, 0, 0, 0, 0, 0);
    pic::alpha(veil, 200, 0, 0, 0);
    pic_delet_list.push_back(veil);

    // A new picture starts with its labels visible, even if they were hidden on the one before.
    command_print_NOT_flag = 0;
    label(zoom_in_label, 0, M);
    label(zoom_out_label, 1, M);
    label(up_label, 2, M);
    label(down_label, 3, M);
    label(right_label, 4, M);
    label(left_label, 6, M);
    label(hide_label, 7, M);
    // The slots from 8 on are handed out as needed: a middle picture has previous at 8, next at 9
    // and back at 10, a single picture has back at 8.
    int slot = 8;
    if (data_list_iti >= 1) label(previous_label, slot++, M);
    if (has_next()) label(next_label, slot++, M);
    label(back_label, slot, M);
    // Labels drawn again carry the same names as before, so deleting all the old ones would remove
    // the new ones too. Going from the first of two pictures to the second, only the text and box
    // of "_次の画像" are deleted.
    std::vector<std::string> gone;
    for (const std::string& name : old_labels) {
      if (std::find(pic_delet_list.begin(), pic_delet_list.end(), name) == pic_delet_list.end())
        gone.push_back(name);
    }
    pic::del(gone);

    // The layer with the smallest drawn width plus height becomes pic_name_MAIN, whose scale
    // zoom_out checks. 400 by 300 loses to 300 by 300; on a tie the earlier layer stays.
    float smallest = std::numeric_limits<float>::max();
    for (std::size_t i = 0; i < layers.size(); ++i) {
      const std::string name = pic_name_kiso + "_メインピクチャ_" + n_text(static_cast<int>(i));
      picture::print(name, layers[i].cg_path, M + 20 + static_cast<int>(i));
      pic::pivot(name, 0);
      pic::idou(name, 400, 300, 0, 0, 0);
      pic::size(name, layers[i].picup_size_x, layers[i].picup_size_y, 0, 0);
      main_pic_name_list.push_back(name);
      pic_delet_list.push_back(name);
      const platform::Vec2 drawn = pic::get.size(name, 0, 1);
      if (drawn.x + drawn.y < smallest) {
        smallest = drawn.x + drawn.y;
        pic_name_MAIN = name;
      }
    }
    return true;
  }

  // The step is added to the current scale of each layer, at once: 100 becomes 105 with a step of
  // 5. The matching label box flashes as an answer to the key.
  void zoom(float step, const label_spec& flashed) {
    pic::set s(0);
    s.x = step;
    s.y = step;
    s.type = 1;
    s.syori_sec = 0;
    pic::size(main_pic_name_list, s);
    gallery.command_ensyutu(box_of(flashed));
  }
  void zoom_in() { zoom(5, zoom_in_label); }
  void zoom_out() {
    const platform::Vec3 now = pic::get.bairitu100(pic_name_MAIN, 0);
    // Keeps the scale above zero. From 100 the steps lead down to 25 and then 20, where the next
    // one is refused without a flash.
    if (now.x < 21 || now.y < 21) return;
    zoom(-5, zoom_out_label);
  }

  void toggle() {
    sound::se("ページ切り替え", "ページ");
    if (command_print_NOT_flag == 1) {
      command_print_NOT_flag = 0;
      pic::alpha(pic_command_list, alfa_mozi, 0, 0, 0);
      pic::alpha(pic_command_list_box, alfa_cm, 0, 0, 0);
    } else {
      // Below 0, so a flash (at most + 255) leaves a hidden box invisible.
      command_print_NOT_flag = 1;
      pic::alpha(pic_command_list, -255, 0, 0, 0);
      pic::alpha(pic_command_list_box, -255, 0, 0, 0);
    }
  }

  // The picture `by` steps away, built afresh; false when the viewer had to end.
  bool step(int by) {
    // Must come before build, which clears this list and would lose the names. The caller has
    // already checked that a picture exists in that direction, so the index stays in range.
    pic::del(main_pic_name_list);
    data_list_iti += by;
    return build();
  }

  // Loops until "サブキー" arrives or a picture cannot be built. Each pass waits for one result, pans
  // if it names a direction, then runs at most one action of the chain below.
  platform::Task<void> run() {
    if (!build()) {
      co_await wait::s(time, 1);
      co_return;
    }
    co_await wait::s(0.5, 1);
    for (;;) {
      key_syori.key_kekka.clear();
      key_syori.get_key_type(0);
      key_syori.add("V", "消去");
      key_syori.add("B", "前の画像");
      key_syori.add("N", "次の画像");
      for (const char* held : {"上", "下", "左", "右", "決定", "キャンセル"})
        key_syori.renda_kekka_add(held, 90);
      key_syori.migi_click = "サブキー";
      co_await key_syori.get(click_box_oya);
      std::string kekka = key_syori.key_kekka;

      // Has to precede the panning: "上_" contains "上" and would move the picture instead of
      // zooming. In this viewer "決定" and "キャンセル" mean zoom in and zoom out, not choose and leave.
      if (str::check(kekka, "上_")) {
        kekka = "決定";
      } else if (str::check(kekka, "下_")) {
        kekka = "キャンセル";
      }

      struct pan {
        const char* key;
        float dx, dy;
        const label_spec& flashed;
      };
      // 20 times 0.1 moves the picture 2 units per result, relative to where it stands.
      const float d = idou_ryou * idou_ryou_hosei;
      for (const pan& p : {pan{"上", 0, d, up_label}, pan{"下", 0, -d, down_label},
                           pan{"左", -d, 0, left_label}, pan{"右", d, 0, right_label}}) {
        if (!str::check(kekka, p.key)) continue;
        pic::idou(main_pic_name_list, p.dx, p.dy, 0, 0, 1);
        gallery.command_ensyutu(box_of(p.flashed));
        break;
      }

      bool built = true;
      bool stepped = false;
      if (str::check(kekka, "ズームイン")) {
        zoom_in();
      } else if (str::check(kekka, "ズームアウト")) {
        zoom_out();
      } else if (str::check(kekka, "次の画像") && has_next()) {
        stepped = true;
        built = step(1);
      } else if (str::check(kekka, "前の画像") && data_list_iti >= 1) {
        stepped = true;
        built = step(-1);
      } else if (str::check(kekka, "決定")) {
        zoom_in();
      } else if (str::check(kekka, "キャンセル")) {
        zoom_out();
      } else if (str::check(kekka, "消去")) {
        toggle();
      }
      // build has already removed what was drawn, so only the wait remains; calling leave again is
      // not needed.
      if (!built) {
        co_await wait::s(time, 1);
        co_return;
      }
      if (stepped) co_await wait::s(0.5, 1);

      if (str::check(kekka, "サブキー")) {
        sound::se("キャンセル");
        leave();
        co_await wait::s(time, 1);
        co_return;
      }
    }
  }
};

}  // namespace

platform::Task<void> adv_old_cg_check::pic_picup(int ID) {
  if (ID < 0 || ID >= static_cast<int>(cg_data_list.size())) {
    d::b("閲覧室：項目がありません " + n_text(ID), 1);
    co_return;
  }
  std::vector<std::string> data_list;
  // "a＿b" gives two pictures. Empty parts are dropped, so "a＿＿b" gives the same two and a text of
  // separators alone counts as nothing to show.
  for (const std::string& part :
       str::hairetu(cg_data_list[static_cast<std::size_t>(ID)].cg_naiyou, "＿", -1, 0))
    if (!part.empty()) data_list.push_back(part);
  if (data_list.empty()) {
    // Nothing to show: no row to read, nothing drawn.
    d::b("でーたがないです！");
    co_return;
  }
  // The viewer lives in this coroutine's frame, so it and its lists last until run has finished.
  picup viewer(*this, std::move(data_list));
  co_await viewer.run();
}

void adv_old_cg_check::command_ensyutu(const std::string& pic_name) {
  pic::set flash(0);
  flash.itizi_type = 1;
  flash.A = 255;
  flash.syori_sec = 0;
  pic::alpha(pic_name, flash);
  // The same settings are reused for the way back, so the order counts: first 255 in no time, then
  // 0 over one second. Reversed, the flash would end lit.
  flash.A = 0;
  flash.syori_sec = 1;
  pic::alpha(pic_name, flash);
}

}  // namespace grotto
