// Stand-ins of the scene player's staging operations until the background and sound commands
// land: the pictures of the scene's lists are deleted, the text's own sound channels faded out,
// and nothing is redrawn from a slot.

#include "core/d.hpp"
#include "core/sound/sound.hpp"
#include "picture/pic.hpp"
#include "script/play_text.hpp"

namespace grotto {

void play_text::end_sound(float feed_out_sec) {
  for (const std::string& name : {se_nomau_name, voice_nomau_name}) {
    sound::feedout(name, feed_out_sec, "", 0);
    sound::del(name, feed_out_sec + 0.1f);
  }
}

void play_text::end_pic() {
  for (auto& [name, list] : pic_name_list_dic) pic::del(list);
}

void play_text::all_haikei_del(int /*anmaku_HUKUmu_FLAG*/) {}

std::string play_text::pic_saihyouzi(save_adv::hozon_data& /*s_d*/,
                                     const platform::OrderedMap<std::string, std::string>&) {
  d::b("背景と立ち絵の再表示（未実装）", 0);
  return "";
}

}  // namespace grotto
