/*
 * Keeps the time stamp, the frame counter and the named cancellation sources in shared state. Two
 * endless routines refresh the time values once per step. The stamp and its counter belong
 * together: each refresh sets the counter back to 0, so IDs taken in between end in _0, _1, _2.
 */
#include "core/g.hpp"

#include "core/d.hpp"
#include "platform/runtime/runtime.hpp"
#include "platform/text/number_format.hpp"

namespace grotto::g {

platform::CancellationSource get_sub_con(std::string name) {
  platform::CancellationSource source;
  if (name.empty()) {
    name =
        "sub_con" + platform::format_time("yyyyMMdd_HHmmss_fff", platform::runtime().clock.now());
    // Two unnamed calls within one millisecond start from the same name, so random suffixes are
    // added until it is free.
    while (sub_con_dic.contains(name))
      name += "_" + std::to_string(platform::runtime().random.range(0, 200));
  } else if (sub_con_dic.contains(name)) {
    sub_con_cancel(name);
  }
  sub_con_dic[name] = source;
  return source;
}

void sub_con_cancel(const std::string& dic_name) {
  auto* source = sub_con_dic.find(dic_name);
  if (!source) {
    d::b("名前がないよ！　サブコントロルキャンセルエラー :" + dic_name, 1);
    return;
  }
  // source points into sub_con_dic, so it has to be used before the erase.
  source->cancel();
  sub_con_dic.erase(dic_name);
}

float get_now_kidoutime() {
  return static_cast<float>(stop_watch.elapsed_ms()) / 1000.0f;
}

std::string get_NOW_time_ID() {
  return now_datetime_str + "_" + std::to_string(now_datetime_str_roop++);
}

platform::Routine now_daytime_syutoku() {
  co_await platform::next_step;
  for (;;) {
    now_datetime_str =
        platform::format_time("yyyy_MM_dd＿hh_mm_ss＿fff", platform::runtime().clock.now());
    now_datetime_str_roop = 0;
    now_time = platform::number_text(get_now_kidoutime());
    co_await platform::next_step;
  }
}

platform::Routine flame_get() {
  co_await platform::next_step;
  for (;;) {
    flame_time = platform::runtime().clock.frame_time();
    flame_time_ID += 1;
    // A float counts whole numbers exactly up to 16777216, so the wrap comes well before adding 1
    // could stop working.
    if (flame_time_ID > 999999) flame_time_ID = 0;
    co_await platform::next_step;
  }
}

}  // namespace grotto::g
