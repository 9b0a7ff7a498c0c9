/*
 * Holds a flow until the tester gives the stop input, by awaiting key_get in w or by polling
 * key_down every frame in andoro_w.
 */
#include "input_ui/key_end.hpp"

#include "core/d.hpp"
#include "core/str.hpp"
#include "core/wait.hpp"
#include "input_ui/key_get.hpp"

namespace grotto::key_end {

platform::Task<void> w(std::string aaaa) {
  co_await wait::f();
  if (d::andoro_flag > 0) {
    co_await andoro_w(aaaa);
    co_return;
  }
  d::b("テストウェイト中 \n" + aaaa, 1);
  for (;;) {
    key_get k = key_get::key(0);
    // The emptied map keeps the bindings of set 0 from ending the pause. Other results, such as
    // "キャンセル" from a right click, just start another round.
    k.key_type_string = key_get::key_map();
    k.add("X", "停止終了");
    k.add("N", "停止終了");
    co_await k.get();
    if (str::check(k.key_kekka, "停止終了")) break;
    co_await wait::f();
  }
  co_await wait::f();
  co_await wait::f();
}

platform::Task<void> andoro_w(std::string aaaa) {
  co_await wait::f();
  d::b("アンドロイドテストウェイト中 \n" + aaaa, 1);
  key_get k = key_get::key(0);
  for (;;) {
    k.get_key_type(1);
    k.renda_kekka_add("超加速", 0);
    k.renda_kekka_add("加速", 0);
    if (str::check(k.key_down(), "超加速")) break;
    co_await wait::f();
  }
  co_await wait::f();
  co_await wait::f();
}

}  // namespace grotto::key_end
