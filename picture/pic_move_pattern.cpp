// Sprite-sheet runs of the animation engine: cells shown for a time, with a least real time per
// cell, thinning under the strongest acceleration, the end-of-effect mark and skipping to the end.

#include "core/d.hpp"
#include "core/sub.hpp"
#include "core/wait.hpp"
#include "picture/pic.hpp"
#include "picture/pic_move.hpp"
#include "picture/pic_move_detail.hpp"
#include "picture/picture.hpp"
#include "picture/timed_change_detail.hpp"

namespace grotto::pic_move {

namespace {

bool list_empty(const pattern_set& r) {
  return !r.pattern_list || r.pattern_list->empty();
}

}  // namespace

handle pattern(const std::string& pic_name, const pattern_set& request) {
  handle h = detail::make_handle(detail::tag_pattern);
  h->pic_name = pic_name;
  h->kaisu = request.kaisu;
  if (list_empty(request)) {
    d::b("エラー、パターン乗せて違ないよ" + pic_name, 1);
    return h;
  }
  if (pic::chk(pic_name))
    picture::timed::start_routine(pattern_iee(pic_name, request, h), "パターン");
  return h;
}

platform::Routine pattern_iee(std::string pic_name, pattern_set request, handle h) {
  if (!pic::chk(pic_name)) co_return;
  const std::string iD_name = picture::iD_name_get_sokkou(pic_name);
  request.pic_name = pic_name;
  request.iD_name = iD_name;
  h->iD_name = iD_name;
  handle run = detail::make_run(h, request.kaisu);
  if (!request.pattern_list)
    request.pattern_list = std::make_shared<std::vector<pattern_set_one>>();
  const std::vector<pattern_set_one>& list = *request.pattern_list;

  if (request.yoyaku_delay_sec > 0) {
    detail::begin_reservation(pic_name, run);
    co_await wait::ie_sec(request.yoyaku_delay_sec, request.kasoku_OK_flag,
                          request.kasoku_dic_titile);
    run->now_roop_su = 0;
    if (!detail::end_reservation(pic_name, iD_name, run)) co_return;
  }

  if (request.yoteisyutoku_FLAG == 1) {
    float sum = 0;
    for (const pattern_set_one& cell : list) sum += cell.syori_sec;
    if (request.kaisu >= 1) h->yotei_syori_sec_SUM = sum * static_cast<float>(request.kaisu);
    h->yotei_syori_sec = sum + request.delay_sec;
  }

  if (detail::stop_older(pic_name, iD_name, run)) {
    co_await platform::next_step;
    run->now_roop_su = 0;
    if (!pic::chk(pic_name, iD_name)) co_return;
  }
  detail::store(pic_name, run);

  // A list the caller emptied meanwhile: the run ends as finished rather than staying registered.
  if (list.empty()) {
    detail::finish(pic_name, run);
    co_return;
  }
  if (request.modosi_NO_flag == 0) {
    co_await platform::next_step;
    run->now_roop_su = 0;
  }

  const int kaisu = request.kaisu;
  const int kasoku_OK_flag = request.kasoku_OK_flag;
  const std::vector<std::string>& titles = request.kasoku_dic_titile;
  const std::vector<std::string> no_titles;
  bool first_step = true;
  for (int begun = 0; kaisu <= 0 || begun < kaisu;) {
    ++begun;
    if (list.empty()) break;  // emptied during the run: finished (an endless run would spin)
    for (std::size_t i = 0; i < list.size(); ++i) {
      if (!pic::chk(pic_name, iD_name)) co_return;
      if (!first_step && request.delay_sec > 0) {
        co_await wait::ie_sec(request.delay_sec, kasoku_OK_flag, titles);
        run->now_roop_su = 0;
        if (!pic::chk(pic_name, iD_name)) co_return;
      }
      first_step = false;
      if (i >= list.size()) break;
      // Under the strongest acceleration only the first, the last and every stride-th cell show.
      if (sub::kasoku > 10 && kasoku_OK_flag >= 1 && i != 0 && i + 1 != list.size() &&
          request.pattan_tobasi >= 1 && i % static_cast<std::size_t>(request.pattan_tobasi) != 0)
        continue;
      // A stopped or replaced run keeps its cell to the end of the cell's time.
      if (!detail::current(pic_name, run)) co_return;
      const pattern_set_one cell = list[i];
      pic::pattern(pic_name, cell.x_no, cell.y_no);
      run->now_roop_su += 1;
      if (cell.eff_syuuryo_flag >= 1) run->eff_syuuryo_flag = 1;

      // Cell clock: syori_sec of speed-scaled time and, when it is not negative,
      // saitei_syori_sec of plain time.
      float elapsed = 0;
      float plain = 0;
      while (elapsed <= cell.syori_sec || plain <= cell.saitei_syori_sec) {
        if (h->kaisu >= 1 && h->SKIP_END_FLAG >= 1) break;
        elapsed += sub::deltaTime(kasoku_OK_flag, titles);
        plain += sub::deltaTime(0, no_titles);
        if (cell.saitei_syori_sec < 0 && elapsed > cell.syori_sec) break;
        co_await platform::next_step;
        run->now_roop_su = 0;
      }
    }
  }
  detail::finish(pic_name, run);
}

}  // namespace grotto::pic_move
