/*
 * Turns the option screen into one of eight rows with two volume sets, by overriding its table,
 * layout and reaction to a change. The inherited polling stores a moved control under the row's
 * own key, then calls apply_change here, where bgm_type decides whether the value also reaches the
 * live key and the playing channels.
 */
#include "adv_menus/play_text_option_menu_tokusyu.hpp"

#include "core/d.hpp"
#include "data/save.hpp"
#include "data/save_g.hpp"
#include "picture/pic.hpp"
#include "sound/sound.hpp"

namespace grotto {

const std::vector<play_text_option_menu::row>& play_text_option_menu_tokusyu::scenario_rows() {
  static const std::vector<row> table = {
      {"音量", "ADVメニュー_BGM音量", "基本bgm", 0, false, false},
      {"効果音", "ADVメニュー_SE音量", "基本se", 1, false, false},
      {"VOICE", "ADVメニュー_VOICE音量", "基本voice", 2, false, false},
      {"テキスト速度", "ADVメニュー_テキスト速度", "テキスト速度", -1, false, false},
      {"未読スキップ", "ADVメニュー_未読スキップ", "未読スキップ", -1, true, false},
      {"シナリオbgm", "ADVメニュー_シナリオbgm音量", "シナリオbgm", 0, false, false},
      {"シナリオse", "ADVメニュー_シナリオse音量", "シナリオse", 1, false, false},
      {"シナリオvoice", "ADVメニュー_シナリオVOICE音量", "シナリオvoice", 2, false, false},
  };
  return table;
}

int play_text_option_menu_tokusyu::set_of(const row& entry) {
  if (entry.sound_kind < 0) return -1;
  return entry.save_key.starts_with("シナリオ") ? 1 : 0;
}

const char* play_text_option_menu_tokusyu::live_key(int sound_kind) {
  switch (sound_kind) {
    case 0:
      return "bgm";
    case 1:
      return "se";
    default:
      return "voice_DB";
  }
}

float play_text_option_menu_tokusyu::row_offset(const row& entry) const {
  const std::vector<row>& rows = scenario_rows();
  // The place in the table gives the offset: "テキスト速度", at index 3, sits 150 below the first row.
  // An unknown key gives 0.
  for (std::size_t i = 0; i < rows.size(); ++i)
    if (rows[i].key == entry.key) return 50.0f * static_cast<float>(i);
  return 0;
}

float play_text_option_menu_tokusyu::panel_height() const {
  return d::andoro_flag >= 1 ? 500 : 520;
}

void play_text_option_menu_tokusyu::apply_change(const row& entry, const one_kanri& record,
                                                 float value) {
  if (entry.sound_kind < 0) {
    if (entry.switch_row) pic::text(record.text_pic_name, value > 0 ? "ON" : "OFF");
    return;
  }
  // Only sound rows get this far, so set_of is 0 or 1 here and another bgm_type leaves the playing
  // sounds alone.
  if (set_of(entry) == bgm_type) {
    save::g.data(live_key(entry.sound_kind), value_text(value));
    sound::volume_ch_all(value, entry.sound_kind);
  }
  pic::text(record.text_pic_name, percent_text(value));
}

}  // namespace grotto
