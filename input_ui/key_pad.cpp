/*
 * Records the first finger once per frame in a global ring and derives taps, drag scrolls and
 * flicks by comparing the newest state with older samples. Taps and scrolls are decided while a
 * sample is built and stored with it; a flick is worked out on request from the ring and the
 * current pointer.
 */
#include "input_ui/key_pad.hpp"

#include <cmath>

#include "core/d.hpp"
#include "core/g.hpp"
#include "core/sub.hpp"
#include "input_ui/sampler_mark.hpp"
#include "platform/runtime/runtime.hpp"

namespace grotto::key_pad {
namespace {

bool sampler_running = false;

const pad_naiyou& at(int position) {
  // The remainder of a negative number is negative in C++, so one ring length is added: -3 becomes
  // 117. Callers may therefore subtract any number of frames from now_iti.
  int p = position % roop_list;
  if (p < 0) p += roop_list;
  return nyuryoku_log[static_cast<std::size_t>(p)];
}

platform::Vec2 pointer() {
  platform::Vec3 p = sub::mouse_zahyou();
  return {p.x, p.y};
}

}  // namespace

platform::Routine auto_get_pad_nyuryoku() {
  if (sampler_running) co_return;
  input_ui_detail::sampler_mark mark(sampler_running);
  now_iti = 0;
  nyuryoku_log = std::vector<pad_naiyou>(roop_list);
  if (d::andoro_flag == 0) co_return;
  for (;;) {
    co_await platform::next_step;
    // The index moves before the sample is built, so inside get_now_pad at(now_iti - 1) is the
    // preceding frame, while at(now_iti) still holds the entry about to be overwritten.
    now_iti += 1;
    if (now_iti >= roop_list) now_iti = 0;
    nyuryoku_log[static_cast<std::size_t>(now_iti)] = get_now_pad();
  }
}

void start() {
  g::main_mono->start(auto_get_pad_nyuryoku(), platform::RoutinePhase::input);
}

pad_naiyou get_now_pad() {
  pad_naiyou p;
  const auto& touches = platform::runtime().input.touches();
  if (d::andoro_flag != 1 || touches.empty()) return p;
  switch (touches.front().phase) {
    case platform::TouchPhase::began:
      p.sawatteru_flag = 1;
      p.zahyou = pointer();
      break;
    case platform::TouchPhase::moved: {
      p.sawatteru_flag = 1;
      p.zahyou = pointer();
      bool dragging = true;
      // All ten preceding samples must show contact. A resting finger is stored without contact,
      // so a pause makes the drag build up again.
      for (int back = 1; back <= scroll_back_time_fle; ++back)
        if (at(now_iti - back).sawatteru_flag <= 0) dragging = false;
      if (dragging) {
        float d = p.zahyou.y - at(now_iti - scroll_back_time_fle).zahyou.y;
        // The cast drops the fraction: a rise of 250 gives -2, and a distance below 120 gives 0.
        if (std::fabs(d) >= scroll_atai_hannnou)
          p.zyouge_scroll = static_cast<int>(-d / static_cast<float>(scroll_atai));
      }
      break;
    }
    case platform::TouchPhase::ended:
      // The lift sample keeps a position but leaves sawatteru_flag at 0, so contact runs end here.
      p.hanasita_flag = 1;
      p.zahyou = pointer();
      // A finger that rested or lifted within the last 60 frames left a sample without contact.
      for (int back = 1; back <= TAP_back_time_fle; ++back)
        if (at(now_iti - back).sawatteru_flag == 0) p.TAP_flag = 1;
      break;
    // These phases leave only the finger count in the sample.
    case platform::TouchPhase::stationary:
    case platform::TouchPhase::cancelled:
      break;
  }
  p.tatch_su = static_cast<int>(touches.size());
  return p;
}

int get_hurikku() {
  const pad_naiyou& newest = at(now_iti);
  const pad_naiyou& before = at(now_iti - back_time_fle);
  // The finger must have been in contact exactly ten frames before the lift; that sample supplies
  // the starting point.
  if (newest.hanasita_flag <= 0 || before.sawatteru_flag <= 0) return 0;
  float dx = pointer().x - before.zahyou.x;
  // From x 300 to 260 the difference is -40, which is a left flick; a difference of exactly 30
  // either way is none.
  if (dx < -zahyou_sabun_x) return -1;
  if (dx > zahyou_sabun_x) return 1;
  return 0;
}

const pad_naiyou& log_at(int back) {
  return at(now_iti - back);
}

}  // namespace grotto::key_pad
