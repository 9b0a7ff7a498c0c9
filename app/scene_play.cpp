/*
 * Plays one scenario in place of the title and reports the outcome through the caller's result.
 * The name is checked before the player is created, and done is set last on both paths, so a loop
 * that polls done finds missing and unreadable already settled.
 */
#include "app/scene_play.hpp"

#include "core/d.hpp"
#include "core/file_cont.hpp"
#include "script/play_text.hpp"

namespace grotto::app {
namespace {

// A name that stays inside the script folder: no absolute path, no ".." segment.
bool plain_name(const std::string& name) {
  if (name.empty() || name.front() == '/' || name.front() == '\\') return false;
  std::size_t start = 0;
  for (;;) {
    std::size_t end = name.find_first_of("/\\", start);
    // Compares one whole segment, so "a/../b" is refused at its second segment while "..a" passes.
    if (name.compare(start, end == std::string::npos ? std::string::npos : end - start, "..") ==
        0) {
      return false;
    }
    if (end == std::string::npos) return true;
    start = end + 1;
  }
}

}  // namespace

platform::Task<void> scene_play(std::string name, scene_play_result& result, int menu_type) {
  std::string path = "asset/text/" + name + ".txt";
  if (!plain_name(name) || !file_cont::chk_asset_file(path)) {
    result.missing = true;
    result.done = true;
    co_return;
  }
  d::b("シーン再生：" + path, 0);
  play_text player;
  player.play_text_file_path = path;
  player.menu_type = menu_type;
  co_await player.play(-11111);
  result.unreadable = player.first_scene_failed == 1;
  co_await player.play_end_anmaku(1);
  result.done = true;
}

}  // namespace grotto::app
