/*
 * Keeps the acceleration mark in step with sub::kasoku. chkc_go is a coroutine that wakes once a
 * step, compares the factor with the one it last saw and redraws on a change; print_text draws the
 * text, measures it and lays the frame from that measurement. GO_flag admits one running loop at a
 * time.
 */
#include "picture/kasoku_chk.hpp"

#include "core/sub.hpp"
#include "picture/pic.hpp"
#include "picture/pic_get.hpp"
#include "picture/picture.hpp"

namespace grotto::kasoku_chk {

namespace {

const std::string mozi_name = pic_name_kihon + "_文字";
const std::string haikei_name = pic_name_kihon + "_背景";

// Clears GO_flag when the routine's frame goes (the host stopped it).
struct go_flag_guard {
  go_flag_guard() { GO_flag = 1; }
  ~go_flag_guard() { GO_flag = 0; }
  // A copy's destructor would clear the flag while the loop still runs.
  go_flag_guard(const go_flag_guard&) = delete;
  go_flag_guard& operator=(const go_flag_guard&) = delete;
};

picture::pic_cach* entry(const std::string& name) {
  return picture::pic_cach_list.find(name);
}

}  // namespace

std::vector<std::string> print_text(const std::string& print_str) {
  platform::Scene& sc = platform::scene();
  picture::text_print(mozi_name, print_str, 1, 1, 0);
  pic::pivot(mozi_name, 2);
  if (picture::pic_cach* e = entry(mozi_name)) {
    e->data->not_layer_get_flag = 1;
    if (auto* c = sc.get<platform::Canvas>(e->group_obj)) c->sorting_order = 20;
  }
  pic::idou(mozi_name, 1270, 710, 0, 0, 0);
  pic::size(mozi_name, 100, 100, 0, 0);
  pic::alpha(mozi_name, 120, 0, 0, 0);

  pic_get get;
  // Measured after the text has its pivot, place and scale, because the frame takes both its
  // position and its size from these readings.
  platform::Vec3 p = get.zahyou(mozi_name, 0, 0, 0, 0, 1);
  platform::Vec2 s = get.size(mozi_name, 0, 1);

  picture::waku_print(haikei_name, 0, 1);
  pic::pivot(haikei_name, 0);
  if (picture::pic_cach* e = entry(haikei_name)) {
    e->data->not_layer_get_flag = 1;
    if (auto* r = sc.get<platform::SpriteRenderer>(e->pic_obj_childe)) r->sorting_order = 20;
  }
  pic::idou(haikei_name, p.x, p.y, 0, 0, 0);
  // pic::size takes percent, so a measured width of 60 is passed as 70.
  pic::size(haikei_name, s.x + 10, s.y + 10, 0, 0);
  pic::alpha(haikei_name, 120, 0, 0, 0);
  return {mozi_name, haikei_name};
}

platform::Routine chkc_go() {
  // Returns before the guard exists, so a refused second routine does not clear the flag of the
  // running one.
  if (GO_flag > 0) co_return;
  go_flag_guard guard;
  // The pictures are kept by the soft reset (not_layer_get_flag 1): a mark left from before a
  // reset goes, or it would stay up with the factor back at 1.
  pic::del(mozi_name);
  pic::del(haikei_name);
  // Starting from 1 means a factor already raised gets its mark in the first pass.
  float last = 1;
  std::vector<std::string> shown;
  for (;;) {
    if (sub::kasoku != last) {
      for (const std::string& name : shown) pic::del(name);
      shown.clear();
      // The higher limit is tested first, since 100 also passes the test against 1; at 1 or below
      // no mark is drawn.
      if (sub::kasoku > 90)
        shown = print_text(">>>>");
      else if (sub::kasoku > 1)
        shown = print_text(">>");
      last = sub::kasoku;
    }
    co_await platform::next_step;
  }
}

}  // namespace grotto::kasoku_chk
