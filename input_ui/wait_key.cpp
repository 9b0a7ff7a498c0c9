/*
 * Coroutine waits that end by time, by a key or by both, reading keys through a key_get and
 * looking for key names inside its result string. key and key_end22 count the frame time
 * themselves and take a reading on each pass, while key_end leaves the timed part to s() and
 * listens afterwards. Bindings are changed on the key_get before its first get(). key_end and
 * key_end22 hand the last key to the caller through key_end_push, under the caller's title.
 */
#include "input_ui/wait_key.hpp"

#include "core/g.hpp"
#include "core/sub.hpp"
#include "input_ui/key_get.hpp"

namespace grotto::wait {

namespace {

bool has(const std::string& text, const char* part) {
  return text.find(part) != std::string::npos;
}

}  // namespace

platform::Task<void> key(double wait_sec, int renda_OK_flag, int kasoku_OK_flag,
                         std::vector<std::string> kasoku_dic_titile) {
  float elapsed = 0;
  const float target = static_cast<float>(wait_sec);
  key_get k = key_get::key(0);
  k.key_type_string["Mouse0"] = "決定";
  k.key_type_string["Mouse1"] = "スキップ";
  k.key_type_string["Mouse2"] = "スキップ";
  k.key_type_string["Q"] = "加速";
  k.key_type_string["W"] = "超加速";
  k.key_type_string["S"] = "スキップ";
  k.key_type_string_hanasita["Q"] = "加速";
  k.key_type_string_hanasita["W"] = "超加速";
  k.key_type_string_hanasita["S"] = "スキップ";
  k.migi_click = "スキップ";
  k.no_wait_flag = 1;
  if (renda_OK_flag != 0)
    for (const char* r : {"加速", "超加速", "スキップ"}) k.renda_kekka_add(r, 1);
  // With <= a wait of 0 seconds still takes one reading; a negative one ends without any.
  while (elapsed <= target) {
    // Emptied so that a key of the last pass is not taken for one of this pass.
    k.key_kekka.clear();
    co_await k.get();
    const std::string& r = k.key_kekka;
    if (has(r, "キャンセル") || has(r, "決定")) {
      co_await f();
      co_return;
    }
    // "超加速" contains "加速", so either one keeps the wait running, even when the result also holds
    // "スキップ" or "スクロール".
    if (!has(r, "加速")) {
      if (has(r, "スキップ")) co_return;
      if (has(r, "スクロール")) {
        co_await f();
        co_return;
      }
    }
    co_await f();
    elapsed += sub::deltaTime(kasoku_OK_flag, kasoku_dic_titile);
  }
}

platform::Task<void> key_end(double wait_sec, int kasoku_OK_flag,
                             std::vector<std::string> kasoku_dic_titile, Source con,
                             std::string get_key_title) {
  // Resolved once, so the timed part and the key wait share one source even if g::tsk_con is
  // replaced in between.
  platform::CancellationSource source = con ? *con : g::tsk_con;
  co_await s(wait_sec, kasoku_OK_flag, std::move(kasoku_dic_titile), source);
  // Leaves before key_end_push is touched: an entry already under the title stays.
  if (sub::kasoku != 1) co_return;
  if (!get_key_title.empty()) key_end_push[get_key_title] = "";
  key_get k = key_get::key(2);
  k.hidari_click = "決定";
  k.no_wait_flag = 0;
  k.con = source;
  co_await k.get();
  if (!get_key_title.empty()) key_end_push[get_key_title] = k.key_kekka;
}

platform::Task<void> key_end22(double wait_sec, int renda_OK_flag, std::string get_key_title) {
  float elapsed = 0;
  int skip = 0;
  const float target = static_cast<float>(wait_sec);
  key_get k = key_get::key(0);
  if (!get_key_title.empty()) key_end_push[get_key_title] = "";
  k.hidari_click = "決定";
  k.migi_click = "加速";
  k.key_type_string["Mouse1"] = "加速";
  k.key_type_string["Q"] = "加速";
  k.key_type_string["W"] = "加速";
  k.key_type_string["S"] = "スキップ";
  k.key_type_string_hanasita["Q"] = "加速";
  k.key_type_string_hanasita["W"] = "加速";
  k.key_type_string_hanasita["S"] = "スキップ";
  k.no_wait_flag = 1;
  if (renda_OK_flag != 0)
    for (const char* r : {"加速", "超加速", "スキップ"}) k.renda_kekka_add(r, 0);
  while (elapsed <= target) {
    k.key_kekka.clear();
    co_await k.get();
    const std::string& r = k.key_kekka;
    // "超加速" contains "加速".
    if (has(r, "加速")) {
      skip = 1;
      break;
    }
    if (has(r, "決定") || has(r, "キャンセル") || has(r, "上") || has(r, "下") ||
        has(r, "スキップ"))
      break;
    co_await f();
    elapsed += sub::deltaTime(0);
  }
  // Reached when the time runs out as well as after an ending key. Loading map set 2 is followed
  // by binding the left click again, and with no_wait_flag 0 this get() waits for the key.
  if (skip == 0) {
    k.no_wait_flag = 0;
    k.get_key_type(2);
    k.hidari_click = "決定";
    co_await k.get();
  }
  if (!get_key_title.empty()) key_end_push[get_key_title] = k.key_kekka;
}

}  // namespace grotto::wait
