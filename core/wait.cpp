/*
 * Provides frame waits, waits in speed-scaled seconds, named countdowns and millisecond
 * checkpoints. The Task waits all come down to f, which yields a frame and then checks for
 * cancellation; flm and s pick their source once and hand it to each f, so replacing g::tsk_con
 * does not affect a wait under way. ie_sec runs the same time loop on next_step instead.
 * Countdowns live in time_count_list and checkpoints in check_time, shared maps keyed by name, and
 * both treat a clock that has gone back as run out.
 */
#include "core/wait.hpp"

#include "core/g.hpp"
#include "core/sub.hpp"
#include "platform/runtime/runtime.hpp"
#include "platform/text/number_format.hpp"

namespace grotto::wait {

platform::Task<void> f(Source con) {
  platform::CancellationSource source = con ? *con : g::tsk_con;
  co_await platform::next_frame();
  source.token().throw_if_cancellation_requested();
}

platform::Task<void> flm(int wait_flame, Source con) {
  platform::CancellationSource source = con ? *con : g::tsk_con;
  for (int i = 0; i < wait_flame; ++i) co_await f(source);
}

platform::Task<void> s(double wait_sec, int kasoku_OK_flag, std::vector<std::string> titles,
                       Source con) {
  platform::CancellationSource source = con ? *con : g::tsk_con;
  float elapsed = 0;
  const float target = static_cast<float>(wait_sec);
  // With a target of 1 and steps of 0.5, passes start at 0, 0.5 and 1.0, so the wait takes three
  // frames and ends at 1.5.
  while (elapsed <= target) {
    float step = sub::deltaTime(kasoku_OK_flag, titles);  // taken before the yield
    co_await f(source);
    elapsed += step;
  }
}

platform::Task<void> s(double wait_sec, int kasoku_OK_flag, std::string title, Source con) {
  return s(wait_sec, kasoku_OK_flag, std::vector<std::string>{std::move(title)}, std::move(con));
}

platform::Routine ie_sec(double wait_sec, int kasoku_OK_flag, std::vector<std::string> titles) {
  float elapsed = 0;
  const float target = static_cast<float>(wait_sec);
  while (elapsed <= target) {
    float step = sub::deltaTime(kasoku_OK_flag, titles);
    co_await platform::next_step;
    elapsed += step;
  }
}

std::string time_count(float sec, std::string name) {
  // Only a longer time replaces a running countdown: with 3 s left, a call with 2 changes nothing
  // and a call with 5 restarts it.
  if (!(sec > time_count_get(name))) return name;
  float now = g::get_now_kidoutime();
  time_count_list[name] = time_count_list_clas{now, now + sec, sec};
  return name;
}

// Restarts the countdown even when that shortens the time left.
std::string time_count_kyouseiwagaki(float sec, std::string name) {
  time_count_list.erase(name);
  float now = g::get_now_kidoutime();
  time_count_list[name] = time_count_list_clas{now, now + sec, sec};
  return name;
}

float time_count_get(const std::string& name) {
  auto it = time_count_list.find(name);
  if (it == time_count_list.end()) return 0;
  float now = g::get_now_kidoutime();
  if (now < it->second.chck_time) return 0;  // the stopwatch went back (soft reset)
  float left = it->second.set_time - now;
  if (left < 0) return 0;
  // now + sec - now can exceed sec by a rounding step: that is the full time, not a reset.
  return left > it->second.set_sec ? it->second.set_sec : left;
}

platform::Routine time_count_wait(std::string name) {
  // The time left is read once, so restarting the countdown during the wait does not lengthen it.
  float left = time_count_get(name);
  if (left > 0) co_await ie_sec(left, 1);
}

std::string get_chach_iti(std::string key) {
  float now_ms = time_keisan_time();
  if (key.empty()) key = platform::number_text(now_ms);
  // A key already in use grows suffixes until it is free, so callers must go on with the returned
  // key, not the one they passed.
  while (check_time.count(key))
    key += "_" + std::to_string(platform::runtime().random.range(0, 20));
  check_time[key] = now_ms;
  return key;
}

bool chk_wait_over(const std::string& key, float over_time) {
  if (key.empty()) return false;
  float now_ms = time_keisan_time();
  // An unknown key is created at 0 here, so its first check passes once the clock itself exceeds
  // over_time.
  float& t = check_time[key];
  // With t at 1000 and over_time 16, 1016 is still false; 1017 returns true and starts the next
  // slice there.
  if (now_ms > t + over_time || t > now_ms) {
    t = now_ms;
    return true;
  }
  return false;
}

void del_check_time(const std::string& key) {
  if (!key.empty()) check_time.erase(key);
}

float time_keisan_time() {
  return static_cast<float>(platform::runtime().clock.real_seconds() * 1000.0);
}

}  // namespace grotto::wait
