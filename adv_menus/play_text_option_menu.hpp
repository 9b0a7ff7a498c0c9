#pragma once

// The option screen: music, effect and voice volumes, the text speed and whether skipping
// passes unread text, over a dark veil in a framed panel. Every change is live: the value goes
// into the global record in memory (and a volume to the playing sounds) in the frame the control
// moved. The change-and-exit button or a right click writes the record to storage and closes;
// the optional to-title button asks first and reports a yes in END_FLAG, without writing.
//
// An opener makes a fresh screen, sets pic_name_kiso, layer_no_kiso and, where wanted,
// titile_OK_flag and voice_NO_flag, awaits main and then reads END_FLAG.

#include <string>
#include <vector>

#include "core/sub.hpp"
#include "input_ui/bar_change.hpp"
#include "platform/runtime/ordered_map.hpp"
#include "platform/runtime/task.hpp"

namespace grotto {

class play_text_option_menu {
 public:
  // One setting row as drawn and polled.
  struct one_kanri {
    float old_bar_data = 0;  // the last value seen and stored
    bar_change::kanri one_kanri_clas = std::make_shared<bar_change::bar_kanri_cls>();
    std::string text_pic_name;  // the row's value text
  };

  // The rows, in the order they are drawn and polled. A sound row applies its value to the
  // channels of its kind; the switch row shows "ON" or "OFF"; the text-speed row shows the
  // explanation item.
  struct row {
    std::string key;        // row key, part of the picture names
    std::string label_key;  // its label's item in "項目用名"
    std::string save_key;   // its entry in the global record
    int sound_kind;         // 0 music, 1 effects, 2 voices; -1 no sound
    bool switch_row;        // a two-position switch (0 and 1) instead of a slider
    bool voice_row;         // drawn only while voice_NO_flag is 0
  };
  static const std::vector<row>& rows();
  // The value text of a volume: the value x 100 truncated, with a percent sign ("53%").
  static std::string percent_text(float value);
  // The shortest decimal text that reads back to the same float ("0.35", "1", "0").
  static std::string value_text(float value);

  virtual ~play_text_option_menu() = default;

  int layer_no_kiso = -1;  // raised by 1 after the veil, so the panel lies above it
  std::string pic_name_kiso;
  int END_FLAG = 0;        // 1: the player confirmed the to-title question
  int titile_OK_flag = 1;  // 1: the to-title button is shown
  int voice_NO_flag = 0;   // 0: the voice row is shown
  platform::OrderedMap<std::string, std::vector<std::string>> pic_name_list_dic;
  sub::click_box_table click_box_datas;  // 0 change-and-exit, 1 to-title
  platform::OrderedMap<std::string, one_kanri> bar_cls_dic;
  std::string anmaku_name;

  // Veil, panel, then one input poll a frame until closed; completes once the pictures are gone.
  platform::Task<void> main();
  // Builds the panel, the rows, the buttons and the click boxes; may run again.
  void print_menu();
  // Deletes every picture of every list at once, with their children.
  void end();
  void dic_chk(const std::string& name);

 protected:
  // What a second form of the screen changes (play_text_option_menu_tokusyu): its rows, which
  // of them are drawn, their offsets below the first row, the panel's height, and what a changed
  // control does after its value is stored under the row's own key.
  virtual const std::vector<row>& row_table() const { return rows(); }
  virtual bool shows(const row& entry) const;
  virtual float row_offset(const row& entry) const;
  virtual float panel_height() const;
  virtual void apply_change(const row& entry, const one_kanri& record, float value);

 private:
  // Stores and applies the changed controls, in row order.
  void poll_rows();
};

}  // namespace grotto
