/*
 * Two endless loops, one step a frame, each read the keys through a key_get of their own and write
 * what is held into kasoku or skip_flag.
 */
#include "input_ui/sub_key.hpp"

#include <string>

#include "core/sub.hpp"
#include "input_ui/key_get.hpp"

namespace grotto::sub {

namespace {

bool has(const std::string& text, const char* part) {
  return text.find(part) != std::string::npos;
}

}  // namespace

platform::Routine kasoku_key() {
  key_get k = key_get::key(0);
  co_await platform::next_step;
  for (;;) {
    kasoku = 1;
    k.get_key_type(1);
    k.renda_kekka_add("超加速", 0);
    k.renda_kekka_add("加速", 0);
    std::string r = k.key_down();
    // "超加速" contains "加速", so the longer name must be tested first; the other way round it would
    // give 2 instead of 100.
    if (has(r, "超加速"))
      kasoku = 100;
    else if (has(r, "加速"))
      kasoku = 2;
    co_await platform::next_step;
  }
}

platform::Routine seiking_key() {
  key_get k = key_get::key(0);
  co_await platform::next_step;
  for (;;) {
    k.get_key_type(2);
    k.no_wait_flag = 1;
    k.renda_kekka_add("スキップ", 90);
    skip_flag = has(k.key_down(), "スキップ") ? 1 : 0;
    co_await platform::next_step;
  }
}

}  // namespace grotto::sub
