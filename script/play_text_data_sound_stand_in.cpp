// Stand-in of the idle voices until the sound commands land: nothing is turned down or back.

#include "script/play_text_data.hpp"

namespace grotto {

void play_text_data::idle_voice(float /*onsei_nagasa*/, int /*type*/) {}

}  // namespace grotto
