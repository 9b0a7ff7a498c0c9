/*
 * Samples the keyboard, mouse and wheel once per frame into a global ring that the input waits
 * read. The routine calls step, which has the sample built from the platform input and the
 * preceding ring entry, then stores it and advances the index. Hold counts are carried from sample
 * to sample, so they depend on step running without gaps.
 */
#include "input_ui/key_get_st.hpp"

#include "core/d.hpp"
#include "core/g.hpp"
#include "core/sub.hpp"
#include "input_ui/sampler_mark.hpp"
#include "platform/runtime/runtime.hpp"
#include "platform/text/number_format.hpp"

namespace grotto::key_get_st {
namespace {

bool sampler_running = false;

}  // namespace

std::vector<key_naiyou_ptr> empty_ring() {
  // All positions share one immutable empty sample, so no entry is null and readers may
  // dereference any of them.
  static const key_naiyou_ptr empty = std::make_shared<const key_naiyou>();
  return std::vector<key_naiyou_ptr>(static_cast<std::size_t>(key_hozi_su), empty);
}

platform::Routine autgetting_key_nyuryoku() {
  if (sampler_running) co_return;
  input_ui_detail::sampler_mark mark(sampler_running);
  // The index keeps its value here. Since every entry is empty again, hold counts restart from
  // wherever it stands.
  key_fle_list = empty_ring();
  co_await platform::next_step;
  for (;;) {
    step();
    co_await platform::next_step;
  }
}

void start() {
  g::main_mono->start(autgetting_key_nyuryoku(), platform::RoutinePhase::input);
}

void step() {
  // The index may rest at 120 between steps; it is wrapped here, before it is used as a position.
  if (key_fle_index > key_hozi_su - 1) key_fle_index = 0;
  int now = key_fle_index;
  int next = key_fle_index_g(now, 1);
  key_naiyou_ptr sample = get_nowflm_key();
  key_fle_list[static_cast<std::size_t>(now)] = sample;
  // The second copy lies where the index points after the increment, so now_key(-1, 0) finds this
  // frame's sample. At position 119 the copies go to 119 and 0, the index becomes 120, and
  // key_fle_index_g maps that to 0.
  key_fle_list[static_cast<std::size_t>(next)] = sample;
  key_fle_index += 1;
}

key_naiyou_ptr now_key(int now, int zurasi) {
  d::deb_brauza_flag = 0;
  if (now < 0) now = key_fle_index;
  return key_fle_list[static_cast<std::size_t>(key_fle_index_g(now, zurasi))];
}

// An overshoot is not carried round: 118 + 5 gives 0, and 2 - 5 gives 119.
int key_fle_index_g(int now, int zurasi) {
  int p = now + zurasi;
  if (p > key_hozi_su - 1) p = 0;
  if (p < 0) p = key_hozi_su - 1;
  return p;
}

key_naiyou_ptr get_nowflm_key() {
  const platform::InputState& input = platform::runtime().input;
  auto s = std::make_shared<key_naiyou>();
  s->now_time_tr = platform::number_text(key_fle_index);
  s->time = g::get_now_kidoutime();
  s->flm_time = g::flame_time;
  s->mause_zahyou = sub::mouse_zahyou();
  const key_naiyou& previous =
      *key_fle_list[static_cast<std::size_t>(key_fle_index_g(key_fle_index, -1))];

  // Releases are read before the early return below, because no key need be held in the frame that
  // lets the last button go.
  for (const char* button : {"Mouse0", "Mouse1", "Mouse2"})
    if (input.key_up(button)) s->hanasita.emplace_back(button);

  s->mausu_scroll = input.wheel_scroll();
  if (s->mausu_scroll != 0) {
    // One notch up, 0.1, gives v = 1 and "上_1_スクロール"; the direction is in the word, so the number
    // is positive.
    float v = s->mausu_scroll * 10;
    s->mausu_scroll_str = v > 0 ? "上_" + platform::number_text(v) + "_スクロール"
                                : "下_" + platform::number_text(-v) + "_スクロール";
  }

  // Frames without key or button activity cost only the reads above.
  if (input.keys_held().empty() && !input.any_key_down()) return s;
  for (const std::string& name : platform::key_names()) {
    bool down = input.key_down(name);
    if (down) s->on.push_back(name);
    if (!input.key(name)) continue;
    s->now.push_back(name);
    // A key pressed in frame N is only in on and now; it enters osippa in N+1 with count 1 and has
    // count 2 in N+2. The press frame stores no count, so a new press starts again from 0.
    if (down) continue;
    s->osippa.push_back(name);
    if (s->count_flm_dic.contains(name)) continue;
    auto it = previous.count_flm_dic.find(name);
    s->count_flm_dic[name] = (it == previous.count_flm_dic.end() ? 0 : it->second) + 1;
  }
  return s;
}

double key_list_time() {
  return platform::runtime().clock.real_seconds();
}

float key_loss_time(int wait_time) {
  // With a frame time of 0.02 s, 5 frames give 100 ms.
  return g::flame_time * static_cast<float>(wait_time) * 1000;
}

}  // namespace grotto::key_get_st
