// The count-up number display: a detached flow steps the shown value towards the target.

#include <cmath>

#include "core/g.hpp"
#include "core/str.hpp"
#include "core/sub.hpp"
#include "core/uni_col.hpp"
#include "core/wait.hpp"
#include "picture/pic.hpp"
#include "picture/pic_effect.hpp"
#include "platform/text/number_format.hpp"

namespace grotto::pic_effect {

suti_uping::suti_uping(std::string pic_name_SET) : pic_name(std::move(pic_name_SET)) {}

void suti_uping::change(float mokuteki, float syori_sec) {
  mokuteki_suti = mokuteki;
  if (syori_sec < 0) syori_sec = syori_sec_kihon;
  const float d = mokuteki - now_suti;
  if (d == 0) {
    now_suti = mokuteki;
    return;
  }
  int ticks = static_cast<int>(syori_sec * 100);
  // Too short for one tick: the count's first step writes the target (no step to divide into).
  float step = ticks > 0 ? d / static_cast<float>(ticks) : d;
  if (ticks > 0 && std::fabs(step) < one_fle_suti_saitei_ryou) {
    step = std::copysign(one_fle_suti_saitei_ryou, d);
    ticks = static_cast<int>(std::fabs(d) / one_fle_suti_saitei_ryou);
  }
  one_fle_suti_keisan = step;
  std::string id = g::get_NOW_time_ID();
  if (!nowing_id.empty() && nowing_id == id) id += platform::number_text(sub::ran(1, 201));
  nowing_id = id;
  uni_col::main(count(std::move(id), step, ticks));
}

platform::Task<void> suti_uping::count(std::string run_id, float step, int ticks) {
  std::weak_ptr<int> life = life_;
  for (int i = 0;; ++i) {
    // A newer change (or a vanished picture) ends this run before it writes anything.
    if (life.expired() || nowing_id != run_id) co_return;
    if (i >= ticks) {
      now_suti = mokuteki_suti;
      pic_change();
      co_return;
    }
    now_suti += step;
    pic_change();
    co_await wait::s(0.01, kasoku_OK_FLag, kasoku_dic_titile);
  }
}

void suti_uping::pic_change() {
  if (!pic::chk(pic_name)) {
    nowing_id.clear();
    return;
  }
  pic::text(pic_name, str::syousu_yuukou_keta(now_suti, syousu_keta));
}

}  // namespace grotto::pic_effect
