/*
 * Plays a track and shows its position while keys seek through it, until the cancel key ends the
 * loop. The string returned when playback starts identifies the player in the later calls that
 * read, move and stop it. Tracks in the list run one after another, each waiting for the previous
 * test to finish.
 */
#include "input_ui/sound_test.hpp"

#include <algorithm>
#include <vector>

#include "core/d.hpp"
#include "core/str.hpp"
#include "core/wait.hpp"
#include "input_ui/key_get.hpp"
#include "picture/pic.hpp"
#include "picture/pic_get.hpp"
#include "picture/picture.hpp"
#include "platform/text/number_format.hpp"
#include "sound/sound.hpp"

namespace grotto::sound {

namespace {

const std::string time_names[] = {"テストNOWTIME", "テストNOWTIME22"};

// Whole seconds, ".", hundredths padded to two digits.
std::string position_text(float t) {
  // Both casts cut off rather than round: 12.0625 gives 12 and 6, shown as "12.06". Without the
  // padding it would read "12.6".
  const int whole = static_cast<int>(t);
  const int hundredths = static_cast<int>((t - static_cast<float>(whole)) * 100);
  return platform::number_text(whole) + "." +
         str::ume(platform::number_text(hundredths), "99", "0");
}

// Seconds to move for a key; 0 for other keys, which the caller takes as no seek.
float step_of(const std::string& key) {
  if (key == "右") return 10;
  if (key == "左") return -10;
  if (key == "上") return 1;
  if (key == "下") return -1;
  if (key == "決定") return 60;
  if (key == "サブキー") return -60;
  return 0;
}

}  // namespace

platform::Task<void> test(std::string db_name) {
  bgm_set set;
  set.DB_name = db_name;
  set.feedin_sec = 0.5f;
  set.roop_flag = 1;
  const std::string player = bgm(set, "");
  const int layer = pic::get.max_layer() + 10;
  for (const std::string& name : time_names) {
    picture::text_print(name, "", layer, 0, 0);
    pic::idou(name, 60, 500, 0, 0, 0);
  }
  const key_get keys = key_get::key(0);
  for (;;) {
    const std::string shown = position_text(get_time(player));
    for (const std::string& name : time_names) pic::text(name, shown);
    const std::string key = keys.key_down();
    if (key == "キャンセル") break;
    // Seeking back stops at the start: "左" at 4 seconds goes to 0, not -6.
    if (const float step = step_of(key); step != 0)
      time(player, std::max(0.0f, get_time(player) + step));
    co_await wait::f();
  }
  stop(player, 0);
  pic::del(std::vector<std::string>(std::begin(time_names), std::end(time_names)));
}

platform::Task<void> test_list() {
  for (const char* name : {"タイトル画面"}) {
    d::b(std::string("BGMちぇすとちゅう：") + name);
    co_await test(name);
  }
}

}  // namespace grotto::sound
