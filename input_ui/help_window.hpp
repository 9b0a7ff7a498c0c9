#pragma once

// Two help facilities drawn as text pictures in window frames: the hover help, a tooltip near
// the pointer while it rests on a registered target picture (its watcher `mai` runs for the
// life of the application), and the key-operation panel, a framed text at a screen corner.

#include <optional>
#include <string>
#include <vector>

#include "data/c_temp.hpp"
#include "platform/render/math.hpp"
#include "platform/runtime/task.hpp"

namespace grotto::help_window {

// One hover target.
struct help {
  std::string pic_name;  // the tooltip shows while the pointer is over this picture
  int layer_no = 0;      // not used by the display
  std::string print_str;
  platform::Vec2 size{100, 100};  // scale of the tooltip text in percent
};

// Placement of the key-operation panel; syoki_type 1: bottom-left at x 20.
struct key_sousa_set {
  float x_main = 780;
  float y_main = 0;
  int pivot = 3;
  explicit key_sousa_set(int syoki_type = 0) {
    if (syoki_type == 1) {
      pivot = 4;
      x_main = 20;
    }
  }
};

inline std::string pic_name_main = "＿HELP_WINDOW＿";
inline std::vector<help> help_list;
// Tooltip pictures (texts and frames) shown and not yet asked to go.
inline std::vector<std::string> help_window_list;
inline platform::Vec3 mause_zahyou;
inline float max_zahyou_x = c_temp::yoko_size;
inline float max_zahyou_y = c_temp::tate_size;

// The hover watcher: started once, never awaited; ends by cancellation of g::tsk_con.
platform::Task<void> mai();
// help_list becomes one placeholder entry (never tested); screens append their targets.
void list_chear();
// Shows the tooltip of one target at the pointer.
void prin(help one_help);
// Fades out and deletes every tooltip picture (each bound to the instance shown now) and
// forgets their names. `type` is not used.
void del_all(int type);
void del_pic(const std::string& pic_name, int type);
// The panel: text then frame, returned in that order; layer -11111 is 10 above everything.
std::vector<std::string> key_sousa_setumei(int fast_print, std::string pic_name_kiso,
                                           std::string print_str, int layer_no_kiso,
                                           std::optional<key_sousa_set> set = std::nullopt);
// Starts the bobbing of every listed picture whose name contains "＿説明文字".
void setumei_mozi_move(const std::vector<std::string>& pic_names);

}  // namespace grotto::help_window
