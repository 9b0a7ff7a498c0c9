/*
 * Fills the global key tables from literal name pairs. Each larger set is copied from the one
 * before it and then extended, so a binding added to the first list reaches all three sets.
 */
#include "input_ui/key_get_groval.hpp"

#include "core/d.hpp"

namespace grotto::key_get_groval {

void key_set() {
  d::b("キー初期化", 0, 1);
  const std::pair<const char*, const char*> set0[] = {
      {"Z", "決定"},
      {"Return", "決定"},
      {"KeypadEnter", "決定"},
      {"X", "キャンセル"},
      {"Escape", "キャンセル"},
      {"Backspace", "キャンセル"},
      {"RightControl", "キャンセル"},
      {"C", "サブキー"},
      {"LeftShift", "サブキー"},
      {"RightShift", "サブキー"},
      {"V", "メッセージ消し"},
      {"R", "ページ次へ"},
      {"L", "ページ前へ"},
      {"Keypad8", "上"},
      {"UpArrow", "上"},
      {"Keypad2", "下"},
      {"DownArrow", "下"},
      {"Keypad4", "左"},
      {"LeftArrow", "左"},
      {"Keypad6", "右"},
      {"RightArrow", "右"},
  };
  // Several platform keys may share one logical key. Assignment by key makes a repeated call
  // overwrite these entries, while other keys already in set 0 stay and are copied into sets 1 and
  // 2.
  for (const auto& [key, logical] : set0) key_type_string[key] = logical;

  key_type_string2 = key_type_string;
  key_type_string2["W"] = "超加速";
  key_type_string2["Q"] = "加速";
  key_type_string3 = key_type_string2;
  key_type_string3["S"] = "スキップ";

  key_type_string_hanasita = key_map();
  key_type_string_hanasita["Mouse0"] = "";
  key_type_string_hanasita["Mouse1"] = "キャンセル";
  key_type_string_hanasita["Mouse2"] = "決定";
}

}  // namespace grotto::key_get_groval
