/*
 * Plays a list of text commands as a coroutine and keeps track of the screen processes they leave
 * running. main enters the run in the list shared by the executors of one screen, and its place
 * there decides which runs it yields to. ensyutu_all then walks the log, while set_wait_data
 * collects the started processes in wait_data_list. The waits poll that list through
 * chk_wait_data, which asks the picture layer or the replacement checks. The finished flag
 * releases the later runs.
 */
#include "battle/rules/battele_print_logzikkou_bunki.hpp"

#include <algorithm>
#include <exception>
#include <string>
#include <string_view>

#include "battle/rules/battele_print_base.hpp"
#include "core/d.hpp"
#include "core/str.hpp"
#include "core/uni_col.hpp"
#include "core/wait.hpp"
#include "picture/chara_mo_motions.hpp"
#include "picture/pic.hpp"
#include "picture/pic_move.hpp"

namespace grotto {

namespace {

// The marker begins with the separator, so the text before the first "＄" is empty: "＄拘束＄3" has no
// title and is recognised by this prefix instead.
const std::string kousoku_mark = "＄拘束＄";

bool holds(const std::vector<int>& list, int value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

// A flow that fails with the given failure, so that the task runner reports it.
platform::Task<void> failed(std::exception_ptr failure) {
  // The co_return below is never reached, but it makes this a coroutine, so the exception travels
  // inside the task to whoever awaits it instead of leaving the call itself.
  std::rethrow_exception(failure);
  co_return;
}

// Sets the finished flag however the run ends, a cancellation included.
struct finish_mark {
  int& flag;
  ~finish_mark() { flag = 1; }
};

bool motion_running(const std::shared_ptr<cls_temp::motion_syori_data>& motion, int flag) {
  auto& check = battele_print_logzikkou_bunki::checks.motion;
  return check ? check(motion, flag) : chara_mo::chk_motion(motion, flag);
}

bool move_running(const std::string& pic_name, const std::shared_ptr<cls_temp::move_data>& moves,
                  int totyu_syuryo_flag, int roopsu) {
  auto& check = battele_print_logzikkou_bunki::checks.move;
  if (check) return check(pic_name, moves, totyu_syuryo_flag, roopsu);
  return pic_move::chk_syori_move(pic_name, moves, totyu_syuryo_flag, roopsu).kekka;
}

bool pic_running(const std::string& pic_name, const std::string& iD_name,
                 const cls_temp::chk_pic_syori_data& syori) {
  auto& check = battele_print_logzikkou_bunki::checks.pic;
  if (check) return check(pic_name, iD_name, syori);
  return pic::chk_syori(pic_name, syori) || pic::chk_yoyaku(pic_name, iD_name, syori.syori_name);
}

// A line plays something: it holds "＄", and its title is not empty unless it is a restraint
// marker.
bool yomeru(const std::string& line, std::string_view title) {
  return line.find("＄") != std::string::npos && (!title.empty() || str::front(line, kousoku_mark));
}

}  // namespace

void battele_print_logzikkou_bunki::set_log(const std::vector<std::string>& log_liost) {
  ensyutu_log_list = log_liost;
}

platform::Task<void> battele_print_logzikkou_bunki::main() {
  // 1. Into the screen's list; the index orders this run against the others.
  std::shared_ptr<battele_print_logzikkou_bunki> self = shared_from_this();
  // No co_await may come between this line and get_kousoku_sentou_iti: a later executor could
  // otherwise scan this entry while its positions are still empty and start without waiting.
  pt->zikkou_list.push_back(self);
  now_zikkoutyu_list_iti = static_cast<int>(pt->zikkou_list.size()) - 1;
  // 2. The restrained positions.
  get_kousoku_sentou_iti();
  // 3.-6. The restraint wait, the commands and the last wait; finished whatever happens.
  finish_mark finish{move_END_flag};
  // A coroutine cannot co_await inside a catch handler, so the exception is kept here and reported
  // after the block. Anything not derived from std::exception leaves main directly, with finish
  // still setting the flag.
  std::exception_ptr failure;
  try {
    co_await ensyutu_all();
  } catch (const std::exception&) {
    failure = std::current_exception();
  }
  if (failure) {
    // Set before the report is awaited, so that the runs held by this one and last_wait do not
    // also wait for the error handling.
    move_END_flag = 1;
    co_await uni_col::RunTaskHandlingErrorAsync(failed(failure));
  }
}

platform::Task<void> battele_print_logzikkou_bunki::ensyutu_all() {
  co_await kouzoku_chara_wait();
  const bool yomu = pt->ensyutu_yomu();
  for (std::size_t i = 0; i < ensyutu_log_list.size(); ++i) {
    now_ensyutu_iti = static_cast<int>(i);
    const std::string& line = ensyutu_log_list[i];
    if (yomu) {
      co_await main_syori(cls::battele::ensyutu_data(line));
      continue;
    }
    // A screen that plays nothing: the title decides, and only the timed wait reads a field.
    // The title is read in place unless it holds a "＃" to drop.
    std::string_view title = std::string_view(line).substr(0, line.find("＄"));
    // Owns the stripped text that title then points into, so it has to live as long as the view.
    // With the "＃" left on, "＃ウェイト" would match none of the comparisons below.
    std::string dropped;
    if (title.find("＃") != std::string_view::npos) {
      dropped = cls::battele::ensyutu_data::title_of(line);
      title = dropped;
    }
    // An unreadable line takes the parsed route as well, so that main_syori writes its debug line
    // in this mode too. Titles matching no branch do nothing.
    if (!yomeru(line, title) || title == "任意ウェイト") {
      co_await main_syori(cls::battele::ensyutu_data(line));
    } else if (title == "ウェイト") {
      co_await wait_syori();
    } else if (title == "完全ウェイト") {
      co_await wait_syori_kanzen();
    }
  }
  // One past the last index: with five entries it becomes 5 while the remaining processes finish.
  now_ensyutu_iti = static_cast<int>(ensyutu_log_list.size());
  co_await wait_syori();
}

platform::Task<void> battele_print_logzikkou_bunki::main_syori(
    cls::battele::ensyutu_data one_ensyutu) {
  const std::string& line = one_ensyutu.oomoto_str;
  if (!yomeru(line, one_ensyutu.title)) {
    d::b("演出ログの行が読めません：" + line);
    co_return;
  }
  const std::string& title = one_ensyutu.title;
  if (title == "ウェイト") {
    co_await wait_syori();
  } else if (title == "完全ウェイト") {
    co_await wait_syori_kanzen();
  } else if (title == "任意ウェイト") {
    co_await wait::s(str::str_flo(one_ensyutu.get_data("秒")), 1);
  } else if (!title.empty() && pt->ensyutu_yomu()) {
    // title refers into one_ensyutu, so it is tested before the move and must not be read after
    // it. Restraint markers have an empty title and stop at the condition above.
    co_await pt->ensyutu_syori(shared_from_this(), std::move(one_ensyutu));
  }
}

platform::Task<void> battele_print_logzikkou_bunki::wait_syori() {
  while (!chk_wait_data(wait_data_list, 0)) co_await wait::f();
}

platform::Task<void> battele_print_logzikkou_bunki::wait_syori_kanzen() {
  while (!chk_wait_data(wait_data_list, 1)) co_await wait::f();
}

bool battele_print_logzikkou_bunki::chk_wait_data(std::vector<wait_entry>& wait_list,
                                                  int kanzen_syuryo_flag) {
  for (const wait_entry& entry : wait_list) {
    if (!entry || entry->end_flag > 0) continue;
    bool running = false;
    switch (entry->type) {
      case 5:  // the complete wait lets a motion go at its wait point
        running = motion_running(entry->motion_data, kanzen_syuryo_flag);
        break;
      case 3:  // the plain wait lets a move animation go at its effect end
        running = move_running(entry->idou_data_pic_name, entry->moves_data,
                               kanzen_syuryo_flag == 0 ? 1 : 0, 1000);
        break;
      case 2:
        running = entry->idou_data && pic_running(entry->idou_data_pic_name,
                                                  entry->idou_data_iD_name, *entry->idou_data);
        break;
      default:
        // This continues the loop, not just the switch: an entry of another type never holds a
        // wait, and its flags stay unchanged.
        continue;
    }
    if (running) return false;
    // An entry released early by one kind of wait is marked as well: a motion let go at its wait
    // point by "完全ウェイト" no longer holds the final wait_syori.
    entry->end_flag = 1;
    entry->wait_end_flag = 1;
  }
  return true;
}

battele_print_logzikkou_bunki::wait_entry battele_print_logzikkou_bunki::set_wait_data(
    const std::optional<cls_temp::chk_pic_syori_data>& idou_data, const std::string& pic_name,
    const std::string& iD_name) {
  if (!idou_data) return nullptr;
  auto entry = std::make_shared<cls::battele::eff_wait_data>();
  entry->type = 2;
  entry->idou_data = idou_data;
  entry->idou_data_pic_name = pic_name;
  entry->idou_data_iD_name = iD_name;
  wait_data_list.push_back(entry);
  return entry;
}

battele_print_logzikkou_bunki::wait_entry battele_print_logzikkou_bunki::set_wait_data(
    const std::shared_ptr<cls_temp::move_data>& moves_data, const std::string& pic_name) {
  if (!moves_data) return nullptr;
  auto entry = std::make_shared<cls::battele::eff_wait_data>();
  entry->type = 3;
  entry->moves_data = moves_data;
  entry->idou_data_pic_name = pic_name;
  wait_data_list.push_back(entry);
  return entry;
}

battele_print_logzikkou_bunki::wait_entry battele_print_logzikkou_bunki::set_wait_data(
    const std::shared_ptr<cls_temp::motion_syori_data>& motion_data) {
  if (!motion_data) return nullptr;
  auto entry = std::make_shared<cls::battele::eff_wait_data>();
  entry->type = 5;
  entry->motion_data = motion_data;
  entry->idou_data_pic_name = motion_data->oya_pic_name;
  wait_data_list.push_back(entry);
  return entry;
}

platform::Task<void> battele_print_logzikkou_bunki::kouzoku_chara_wait() {
  while (true) {
    bool held = false;
    // Read anew every scan: executors started meanwhile sit after this one and never hold it.
    const auto& list = pt->zikkou_list;
    // Only smaller indices are looked at, so two runs cannot hold each other. Run 2 restraining 1
    // and 4 waits for an unfinished run 0 that restrains 4, but not for a run 1 that restrains
    // only 3. The size test covers a list emptied during the wait.
    for (std::size_t i = 0; i < list.size() && static_cast<int>(i) < now_zikkoutyu_list_iti; ++i) {
      const auto& other = list[i];
      if (!other || other->move_END_flag != 0) continue;
      for (int iti : other->kousoku_sentou_iti_list) {
        if (holds(kousoku_sentou_iti_list, iti)) {
          held = true;
          break;
        }
      }
      if (held) break;
    }
    if (!held) co_return;
    co_await wait::f();
  }
}

void battele_print_logzikkou_bunki::get_kousoku_sentou_iti() {
  for (const std::string& entry : ensyutu_log_list) {
    if (entry.find(kousoku_mark) == std::string::npos) continue;
    std::string rest = entry;
    // Each pass cuts the text at a marker and reads the position from what follows, so "＄拘束＄3"
    // yields 3; the loop ends when no marker is left.
    while (str::check(rest, kousoku_mark)) {
      rest = str::kiridasi.back_true(rest, kousoku_mark);
      const int iti = str::str_int(rest);
      if (!holds(kousoku_sentou_iti_list, iti)) kousoku_sentou_iti_list.push_back(iti);
    }
  }
}

void battele_print_logzikkou_bunki::kousoku_sentou_iti_TOuroku(std::vector<std::string>& log_list,
                                                               std::vector<int>& sentou_iti_list,
                                                               int sentou_iti) {
  // sentou_iti_list is the record of what is already marked: from empty lists, 3, 3 and 5 add two
  // markers.
  if (holds(sentou_iti_list, sentou_iti)) return;
  log_list.push_back(kousoku_mark + std::to_string(sentou_iti));
  sentou_iti_list.push_back(sentou_iti);
}

}  // namespace grotto
