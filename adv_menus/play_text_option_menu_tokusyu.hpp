#pragma once

// The scenario option screen: the option screen with two sets of volumes kept in the global
// record, a base set ("基本bgm", "基本se", "基本voice") and a scenario set ("シナリオbgm",
// "シナリオse", "シナリオvoice"), besides the text speed and the unread skip; eight rows, always
// all drawn. bgm_type says which set is live: a moved slider of the live set is also stored under
// the live key ("bgm", "se", "voice_DB") and applied to the playing sounds; a slider of the other
// set is only stored. Everything else (veil, buttons, writing the record on "終了", the to-title
// question) is the option screen's. No flow of the game opens it (the demo "scenario_options"
// does). voice_NO_flag of the option screen is not read here.

#include <vector>

#include "adv_menus/play_text_option_menu.hpp"

namespace grotto {

class play_text_option_menu_tokusyu : public play_text_option_menu {
 public:
  // 0 (default): the base set is live; 1: the scenario set; any other value: neither.
  int bgm_type = 0;

  // The eight rows in drawing order; a row's offset below the first is 50 × its place.
  static const std::vector<row>& scenario_rows();
  // The volume set of a row: 0 base, 1 scenario, -1 none (text speed, unread skip).
  static int set_of(const row& entry);
  // The live key of a volume kind: "bgm", "se", "voice_DB".
  static const char* live_key(int sound_kind);

 protected:
  const std::vector<row>& row_table() const override { return scenario_rows(); }
  bool shows(const row&) const override { return true; }
  float row_offset(const row& entry) const override;
  float panel_height() const override;
  void apply_change(const row& entry, const one_kanri& record, float value) override;
};

}  // namespace grotto
