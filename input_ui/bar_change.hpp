#pragma once

// The slider widgets of the menus: a bare slider (`bar`), the framed gauge dialog (`bar_kani`),
// the volume gauge over it (`volume`), the switch that steps a slider through fixed positions
// (`switi`) and the three-slider colour picker (`bar_sun_strt`). Every state lives in a
// `bar_kanri_cls` record that the caller makes, keeps and reads after the widget ends; the
// records are shared (std::shared_ptr) because a widget's flow and its caller hold them at once.
//
// Values are fractions 0-1 of the platform slider; shown and returned values are the fraction
// times `max_data`, truncated by `kirisute`.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/render/math.hpp"
#include "platform/render/scene.hpp"
#include "platform/runtime/task.hpp"

namespace grotto::bar_change {

// Colours 0-255 per channel with alpha: track, filled part, knob.
struct bar_color {
  platform::Color back{100, 100, 100, 255};
  platform::Color bar{255, 255, 255, 255};
  platform::Color buttoon{255, 255, 255, 255};
  // Type 1 makes the filled part yellow.
  explicit bar_color(int type = 0);
};

class bar_kanri_cls {
 public:
  platform::Node bar;         // the node of the slider control
  int bar_null_flag = 1;      // 1 until a slider is attached
  platform::Node slider_obj;  // the node whose child images are recoloured
  std::optional<bar_color> b_col;
  std::string pic_name;
  std::string ID_name;  // the slider picture's instance in the layer table
  int pivot = 1;
  float hyouzi_x = 0, hyouzi_y = 0;
  float size_x = 100, size_y = 20;
  int max_data = 100;
  std::vector<std::string> pic_name_list;
  int kekka = -1;  // -1 none yet, 0 decided, 1 cancelled
  int migi_kulick_OK_FLAG = 1;

  // The slider value times max_data, truncated (kirisute); 0 before a slider is attached.
  int get_data();
  // The slider value 0-1; 0 before a slider is attached. After the slider picture is gone it is
  // the last value read or set, so a caller can read the result of a closed widget.
  float get_data_bar();
  // Sets the slider (clamped to 0-1) and remembers the value.
  void set_data_bar(float value);
  // Recolour the track, the filled part, the knob (0-255 with alpha); the knob's colour also
  // sets the disabled tint to white with its alpha, so a non-interactive slider is not greyed.
  void change_color_back_bar(platform::Color col);
  void change_color_bar(platform::Color col);
  void change_color_bar_butoon(platform::Color col);

 private:
  float last_value_ = 0;
};

using kanri = std::shared_ptr<bar_kanri_cls>;
using kanri_list = std::shared_ptr<std::vector<kanri>>;

// v x max_data truncated toward zero, forgiving 1e-4 of a unit, so a fraction that is a whole
// number of units in decimal (0.53 x 100, stored as 0.52999997f) gives that number (53).
int kirisute(float v, int max_data);

// Creates the slider picture pic_name on layer_no with the value syoki_iti at the record's
// position, pivot and size, and attaches it to the record. Completes at once.
platform::Task<void> bar(std::string pic_name, int layer_no, float syoki_iti, kanri kanri_cls);

// The gauge dialog: slider, its value text and a frame, closed by a click outside (decide), a
// key or its slider picture's deletion (kekka stays -1). syoki_data is in units of max_data.
platform::Task<void> bar_kani(std::string pic_name_kihon, int layer_no_kihon, int syoki_data,
                              std::string hyouzi_yobi, kanri kanri_cls);

// The volume gauge of type 0 music ("bgm"), 1 effects ("se"), 2 voices ("voice_DB") with its
// bottom-left corner at (x, y): the entry of the global record and the channels follow the
// knob; a cancel restores the start volume.
platform::Task<void> volume(int type, float x, float y);

// The switch: each click moves the slider to the next entry of point_list above its value (0
// after the last). Runs until its slider picture is deleted; ends at once when no_move_FLAG > 0.
platform::Task<void> switi(std::string pic_name_kihon, int layer_no_kihon, float syoki_iti,
                           std::vector<float> point_list, kanri kanri_cls, int no_move_FLAG);

// The colour picker: sliders for red, green, blue (entries 1-3) under a frame with decide and
// cancel buttons; result in entry 0's kekka. The list grows to four records.
platform::Task<void> bar_sun_strt(int layer_no_kihon, kanri_list kanri_cls_list,
                                  platform::Color syoki_col);

}  // namespace grotto::bar_change
