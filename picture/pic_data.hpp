#pragma once

// The state of one picture: base values, temporary slots, process tables. One object per layer
// table entry, shared by every copy of that entry (std::shared_ptr), so its fields are changed in
// place.

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/cls_temp_move_data.hpp"
#include "platform/render/math.hpp"
#include "platform/render/scene.hpp"
#include "platform/runtime/ordered_map.hpp"

namespace grotto {

struct pic_data {
  // Present on a special-text group: its pieces and, when fixed, its unscaled size.
  struct tokusyu_text_data {
    platform::Vec2 moto_size;
    int moto_size_kotei_flag = 0;  // > 0: moto_size is the group's fixed unscaled size
    std::vector<std::string> pic_name_list;
  };

  using move_table = platform::OrderedMap<std::string, std::shared_ptr<cls_temp::move_data>>;

  // Base values. Scale in percent (the creators set 100), colour 0-255, angles in degrees.
  float x = 0, y = 0, z = 0;  // z is stored only
  float bairitu_x = 0, bairitu_y = 0;
  float color255_r = 255, color255_g = 255, color255_b = 255, color255_a = 255;
  float rol_x = 0, rol_y = 0, rol_z = 0;
  int layer_no = 0;
  int pivot = 0;  // pivot number of the stored position
  std::string file_name;
  std::string file_path;
  int zyouge_hanten = 0;  // stored only
  int hanten = 0;         // 1: mirrored horizontally

  // Temporary slots, written by timed changes with temporary number j >= 1 into slot j.
  std::array<float, 5> x_itchizi{};
  std::array<float, 5> y_itchizi{};
  float z_itchizi = 0;  // stored only
  std::array<float, 5> bairitu_x_itchizi{};
  std::array<float, 5> bairitu_y_itchizi{};
  std::array<float, 3> color255_r_itchizi{};
  std::array<float, 3> color255_g_itchizi{};
  std::array<float, 3> color255_b_itchizi{};
  std::array<float, 3> color255_a_itchizi{};
  std::array<float, 4> rol_z_itchizi{};  // slot 0 also takes the facing angle of a turning move
  float rol_x_itchizi = 0;
  float rol_y_itchizi = 0;
  int layer_no_itichizi = 0;

  int devac_pic_flag = 0;      // 1 on a developer overlay picture
  int not_layer_get_flag = 0;  // > 0: not counted as top layer; != 0: kept by the soft reset
  std::string pic_name;        // not set by the creators
  platform::Node obj_c;        // the object that carries the content

  // Process title -> name of the run that owns it ("" once finished).
  platform::OrderedMap<std::string, std::string> syori;
  // Reservation title -> "".
  platform::OrderedMap<std::string, std::string> syori_yoyaku;
  // Running and reserved animations; absent until the animation engine makes them.
  std::optional<move_table> syori_move;
  std::optional<move_table> syori_move_yoyaku;
  int syori_move_yoyaku_renban = 0;  // process tag counter, 0 to 90000

  std::shared_ptr<tokusyu_text_data> tokusyu_text;  // absent unless a special-text group
};

}  // namespace grotto
