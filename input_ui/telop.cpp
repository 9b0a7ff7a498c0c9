/*
 * Splits a caption text at its key markers and shows the blocks one under another, starting a new
 * page at a marker or at the lower limit. main drives this: it has each block printed and
 * measured, places it by the fill height zurasi_y, fades it in and waits for the player. Caption
 * names are collected in one group of pic_name_list_dic, and clearing a page and end both work
 * from those names. The curtain is not in that group, so it has to be closed through its own
 * methods.
 */
#include "input_ui/telop.hpp"

#include <algorithm>

#include "core/str.hpp"
#include "core/wait.hpp"
#include "input_ui/wait_key.hpp"
#include "picture/pic.hpp"
#include "picture/pic_effect.hpp"
#include "picture/pic_get.hpp"
#include "picture/picture.hpp"
#include "platform/text/number_format.hpp"

namespace grotto {

namespace {

const std::string hyouzi_itiran = "表示一覧";
constexpr double page_pause_sec = 1.0;
constexpr double fade_in_sec = 0.5;

}  // namespace

telop::telop(int /*syoki*/) : layer_no_kiso(pic_get().max_layer() + 10) {}

// The marker match is greedy: "a＃x＃b＃y＃c" becomes "ac", so text to be shown must not stand between
// two markers on one line.
std::string telop::kaigyou_seiri(std::string text) {
  str::front_zyogai(text, "\n");
  if (!text.empty() && text.back() == '\n') text.pop_back();
  // "." stops at a line feed, so a run never joins two lines.
  str::tikan(text, "＃.*＃", "");
  return text;
}

float telop::print_caption(const std::string& name, const std::string& text) {
  picture::text_print(name, text, layer_no_kiso + layer_no_s::main + 2, 0, 0);
  // The group must exist already, as the lookup is not checked; main makes it with dic_chk before
  // its loop.
  std::vector<std::string>& shown = *pic_name_list_dic.find(hyouzi_itiran);
  if (std::find(shown.begin(), shown.end(), name) == shown.end()) shown.push_back(name);
  pic::pivot(name, pivot);
  // Sized before it is measured, so the returned height is that of the caption as displayed.
  pic::size(name, kiso__size_x, kiso__size_y, 0, 0);
  return pic_get().size(name, 0, 1).y;
}

platform::Task<void> telop::main() {
  co_await wait::f();
  print_list = str::hairetu(print_mozi, "＃キー入力＃", 0, 0);
  dic_chk(hyouzi_itiran);
  for (std::size_t i = 0; i < print_list.size(); ++i) {
    const std::string block = print_list[i];
    roop_i += 1;
    // The page is cleared before the marker's own block is shown, wherever in the block the marker
    // stands.
    if (str::check(block, "＃改ページ＃")) {
      mozi_syokika(page_pause_sec);
      co_await wait::s(page_pause_sec);
    }
    std::string text = kaigyou_seiri(block);
    std::string name = pic_name_kiso + hyouzi_itiran + "_" + platform::number_text(roop_i);
    float h = print_caption(name, text);
    // Below the lower limit: a new page, once (an empty page always takes the block).
    if (kiso_y - zurasi_y + h < kagen_y) {
      mozi_syokika(page_pause_sec);
      co_await wait::s(page_pause_sec);
      // Clearing the page deleted this caption too, since print_caption had already listed it, so
      // it is printed again.
      h = print_caption(name, text);
    }
    pic::idou(name, kiso_x + zurasi_x, kiso_y - zurasi_y, 0, 0, 0);
    std::vector<std::string> block_pics{name};
    pic::set fade;
    fade.itizi_type = 1;
    // The first call hides the caption and the second brings it up over 0.5 s, using the same
    // record.
    fade.A = -255;
    pic::alpha(block_pics, fade);
    fade.A = 0;
    fade.syori_sec = fade_in_sec;
    pic::alpha(block_pics, fade);
    // A block 50 high moves the fill from 0 to 82, so with the default values the next one is
    // placed at y = 418.
    zurasi_y += h + zurasi_aida_y;
    co_await wait::key_end22(fade_in_sec + 0.1, 1, "");
    // Fully shown, in case the fade was cut short.
    fade.syori_sec = 0;
    pic::alpha(block_pics, fade);
  }
}

// Starts the fade and the timed deletion without waiting for them; the returned seconds let the
// caller wait.
float telop::end(float syori_sec) {
  pic::set fade;
  fade.A = 0;
  fade.syori_sec = syori_sec;
  for (const auto& [group, names] : pic_name_list_dic) {
    pic::alpha(names, fade);
    pic::del(names, syori_sec, 1);
  }
  return syori_sec;
}

// The time is only handed back; the pause itself is left to the caller, as in main.
float telop::mozi_syokika(float ensyutu_sec) {
  zurasi_y = 0;
  if (const std::vector<std::string>* shown = pic_name_list_dic.find(hyouzi_itiran))
    for (const std::string& name : *shown) pic::del(name);
  return ensyutu_sec;
}

float telop::anmaku_syori(float syori_sec) {
  usiro_anmaku_pic_name = pic_effect::anmaku(
      pic_name_kiso + "_後ろ暗幕", layer_no_kiso + layer_no_s::anmaku, 255, syori_sec, 0, 1, {});
  return syori_sec;
}

platform::Task<void> telop::anmaku(float syori_sec) {
  anmaku_syori(syori_sec);
  co_await wait::s(syori_sec + 0.1);
}

float telop::anmaku_end_syori(float syori_sec) {
  // With no curtain, or one already closed, 0 tells anmaku_end to skip its wait.
  if (usiro_anmaku_pic_name.empty()) return 0;
  // No delay, sped up like the wait of anmaku_end: the curtain is gone when that wait ends.
  pic_effect::anmaku_end(usiro_anmaku_pic_name, syori_sec, 0, 1, {});
  usiro_anmaku_pic_name.clear();
  return syori_sec;
}

platform::Task<void> telop::anmaku_end(float syori_sec) {
  float t = anmaku_end_syori(syori_sec);
  if (t > 0) co_await wait::s(t + 0.1);
}

void telop::dic_chk(const std::string& name) {
  // An existing group is kept, so a second run of main does not lose the names of captions still
  // on screen.
  if (!pic_name_list_dic.contains(name)) pic_name_list_dic.insert_or_assign(name, {});
}

}  // namespace grotto
