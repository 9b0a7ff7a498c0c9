/*
 * Reports a button press through shared flags: each handler sets g::button_push together with the
 * OK or the NG flag, the plain functions at once, the routines one step later.
 */
#include "core/button_on_event.hpp"

#include "core/d.hpp"
#include "core/g.hpp"

namespace grotto::button_on_event {

void button_ok() {
  g::button_push = 1;
  g::button_ok = 1;
  d::b("aaa 1");
}

void button_ng() {
  g::button_push = 1;
  g::button_ng = 1;
}

platform::Routine testing_OK() {
  co_await platform::next_step;
  g::button_push = 1;
  g::button_ok = 1;
  d::b("aaa");
}

platform::Routine testing_NG() {
  co_await platform::next_step;
  g::button_push = 1;
  g::button_ng = 1;
  d::b("bbb");
}

}  // namespace grotto::button_on_event
