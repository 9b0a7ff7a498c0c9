#pragma once

// Small services of the picture API over its timed changes: a trail of fading after-images behind
// a moving picture, a shake as a chain of moves in temporary slot 2, the zoom container, and the
// standard cancel button (an " X " text in a frame with a click box).

#include <functional>
#include <string>
#include <vector>

#include "core/sub.hpp"
#include "data/cls_temp.hpp"
#include "picture/pic.hpp"
#include "platform/render/math.hpp"
#include "platform/runtime/routine.hpp"

namespace grotto::pic {

//---------------------------------------------------------------------------------------------
// [SECTION] After-images
//---------------------------------------------------------------------------------------------

struct zanzou_set {
  float zanzou_sec = 0.25f;      // seconds between two after-images (speed-scaled)
  float zanzou_sec_nokosi = -1;  // life of one; below 0: zanzou_sec x roop_layer_no
  int kasoku_OK_FLAG = 1;        // acceleration of the interval, the fade and the deletion
  std::vector<std::string> kasoku_dic_titile;
  int roop_layer_no = 10;             // names 0..roop_layer_no, layers below the given one
  platform::Color col{0, 0, 255, 1};  // tint (r, g, b on 0-255)
  float A = 100;                      // opacity of a new after-image, 0-255
};

// Starts the after-image loop of zahyou_pic_name: every zanzou_sec a copy of copy_list named
// "ざんぞおおお" + zahyou_pic_name + "_" + n (n cycling 0..roop_layer_no) on layer_no - 1 - n
// at the followed picture's centre, tinted, fading and deleted after its life. A later call for
// the same picture takes over; the loop ends when that picture goes.
void zanzou_syori(const std::vector<std::string>& copy_list, const std::string& zahyou_pic_name,
                  int layer_no, platform::Vec2 pic_size, const zanzou_set& data_set);
platform::Routine zanzou_syori_IE(std::vector<std::string> copy_list, std::string zahyou_pic_name,
                                  int layer_no, platform::Vec2 pic_size, zanzou_set data_set);
// Ends the picture's after-image loop at its next pass (made after-images fade on their own).
void zanzou_syori_stop(const std::string& zahyou_pic_name);

//---------------------------------------------------------------------------------------------
// [SECTION] Shake
//---------------------------------------------------------------------------------------------

struct syaiku_set {
  std::vector<platform::Vec2> zahyou;  // offsets, in order
  float syori_sec = 0;                 // total time
  float delay_sec = 0;
  int kasoku_OK_flag = 1;
  std::vector<std::string> kasoku_dic_titile;
  int hanten_flag_X = 0;  // 1 or more mirrors that axis
  int hanten_flag_Y = 0;

  // Replaces zahyou by preset 1 (across), 2 (up and down), 3 (a hop), 4 (diagonal); others none.
  void set(int set_type);
};

// Moves of slot 2 to each offset and back to (0, 0), each syori_sec / (offsets + 1) long, one
// after the other; the handles in order.
std::vector<cls_temp::chk_pic_syori_data> syaiku(const std::string& pic_name,
                                                 const syaiku_set& set);

//---------------------------------------------------------------------------------------------
// [SECTION] Zoom
//---------------------------------------------------------------------------------------------

namespace zoom {
// Hangs the picture's root under the zoom container, keeping its local values.
void add_pic(const std::string& zoom_pic_name, const std::string& pic_name);
// Moves the container to its home position (400, 300) over syori_sec.
cls_temp::chk_pic_syori_data start_zahyo(const std::string& zoom_pic_name, float syori_sec);
}  // namespace zoom

//---------------------------------------------------------------------------------------------
// [SECTION] Cancel button
//---------------------------------------------------------------------------------------------

struct cansel_botn_cls {
  std::vector<std::string> pic_name_list;  // the pictures made
  sub::click_box_table click_box_datas;    // its click box under 0
};

// What the cancel button asks of the input layer above; app/ installs it.
struct ExtrasHooks {
  // A new click-box entry (key_get::click_box_list_ko). Unset: the entry starts empty.
  std::function<sub::click_box()> click_box_list_ko;
};
inline ExtrasHooks extras_hooks;

// " X " on layer_no_kiso + 1 at zahyou_kiso by pivot, a frame 20 larger on layer_no_kiso, and an
// invisible click box of the frame's size on layer_no_kiso + 3 whose left click is btn_kekka.
cansel_botn_cls cansel_botn(const std::string& pic_name_kiso, int layer_no_kiso,
                            platform::Vec2 zahyou_kiso, int pivot,
                            const std::string& btn_kekka = "");

}  // namespace grotto::pic
