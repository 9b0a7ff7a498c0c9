// The animation engine: starting runs of the five step kinds, their flows, stops, checks,
// reservations and the idle cursors.

#include "picture/pic_move.hpp"

#include <utility>

#include "core/d.hpp"
#include "core/str.hpp"
#include "core/sub.hpp"
#include "core/wait.hpp"
#include "picture/pic.hpp"
#include "picture/pic_move_detail.hpp"
#include "picture/picture.hpp"
#include "picture/picture_syori.hpp"
#include "picture/timed_change_detail.hpp"
#include "platform/text/number_format.hpp"

namespace grotto::pic_move {

// Plays lists of timed steps on temporary slot 2 of a picture's position, size, rotation, colour
// or alpha. The public overloads narrow down to start, which makes one handle and launches a
// coroutine per existing picture. Each coroutine builds its own run record with the handle's ID
// and stores it in the picture's syori_move table. Flows and stops meet only in that table: once a
// record is replaced, erased or carries another ID, its flow notices at the next check, stops the
// change it issued last and ends. A start delay is kept as a reservation in a second table, and
// the run enters syori_move only after it.
idou_set::idou_set(int type, float sec, float delay) : syori_sec(sec), delay_sec(delay) {
  (void)type;
}

// The return steps use 0 for these values, so they act as offsets from the picture's own colour.
// Type 10 sets only color_a, which the alpha flow reads; the other listed types set only col,
// which the colour flow reads. A type not listed keeps the declared defaults.
color_set::color_set(int type, float sec, float delay) : syori_sec(sec), delay_sec(delay) {
  switch (type) {
    case 1:
      col = {255, -255, -255, 1};
      break;
    case 2:
      col = {-255, 255, -255, 1};
      break;
    case 3:
      col = {-255, -255, 255, 1};
      break;
    case 10:
      color_a = -255;
      break;
    case -1:
      col = {0, 0, 0, 1};
      break;
    default:
      break;
  }
}

// ---- Shared pieces ---------------------------------------------------------------------------

namespace detail {

namespace {

// The pointer is borrowed from the entry's shared data, so it is fetched anew in each helper and
// not kept across a suspension.
pic_data* data_of(const std::string& pic_name) {
  if (!pic::chk(pic_name)) return nullptr;
  return picture::pic_cach_list.find(pic_name)->data.get();
}

}  // namespace

// The key depends on the kind alone, so a picture holds one run per kind and a newer run takes the
// place of the older one.
std::string run_key(const std::string& type_tag) {
  return pic::get_syori_title(type_tag, 2, "");
}

// The ID is what tells this run from another one stored under the same key.
handle make_handle(const std::string& type_tag) {
  auto h = std::make_shared<cls_temp::move_data>();
  h->dic_title = run_key(type_tag);
  h->move_type_true = type_tag;
  h->ID_str = picture::get_syori_check("");
  return h;
}

// Each picture needs a record of its own because the issued step, the loop count and the
// reservation name differ per picture. The shared ID lets the one handle match all of them.
handle make_run(const handle& h, int kaisu) {
  auto run = std::make_shared<cls_temp::move_data>();
  run->move_type_true = h->move_type_true;
  run->dic_title = h->dic_title;
  run->ID_str = h->ID_str;
  run->kaisu = kaisu;
  return run;
}

// The table holds the same object as run while the run is current, so the loop count tested here
// is the one the flow raises and resets.
bool current(const std::string& pic_name, const handle& run) {
  return chk_syori_move(pic_name, run, 0, roop_limit).kekka;
}

// The name gets a part from get_syori_check behind the key, so it is not just the kind's key. It
// is registered before it is moved into the record.
void begin_reservation(const std::string& pic_name, const handle& run) {
  std::string name = run->dic_title + picture::get_syori_check(pic_name);
  yoyaku_touroku(pic_name, name, run);
  run->yoyaku_name = std::move(name);
}

// False when the picture is gone, has another ID, or the reservation was cleared during the wait.
// Emptying the name makes chk_syori_move_and_yoyaku judge the run itself from now on.
bool end_reservation(const std::string& pic_name, const std::string& iD_name, const handle& run) {
  if (!pic::chk(pic_name, iD_name) || !yoyaku_chk(pic_name, run->yoyaku_name)) return false;
  yoyaku_del(pic_name, run->yoyaku_name);
  run->yoyaku_name.clear();
  return true;
}

bool stop_older(const std::string& pic_name, const std::string& iD_name, const handle& run) {
  pic_data* d = data_of(pic_name);
  if (!d || !d->syori_move) return false;
  const handle* older = d->syori_move->find(run->dic_title);
  // A run that has issued no step has nothing to stop, and store simply overwrites it. A finished
  // run still holds the title of its last step, so it is stopped here too.
  if (!older || !*older || (*older)->now_syori_titile.empty()) return false;
  stop_step(pic_name, iD_name, **older);
  return true;
}

void store(const std::string& pic_name, const handle& run) {
  pic_data* d = data_of(pic_name);
  if (!d) return;
  if (!d->syori_move) d->syori_move.emplace();
  d->syori_move->insert_or_assign(run->dic_title, run);
}

void finish(const std::string& pic_name, const handle& run) {
  pic_data* d = data_of(pic_name);
  if (!d || !d->syori_move) return;
  handle* entry = d->syori_move->find(run->dic_title);
  // Only the run's own entry is marked; a newer run under the same key keeps its ID. The entry
  // stays in the table, but with an empty ID it no longer matches the caller's handle, so checks
  // report the run as over.
  if (entry && *entry && (*entry)->ID_str == run->ID_str) (*entry)->ID_str.clear();
}

void stop_step(const std::string& pic_name, const std::string& iD_name,
               const cls_temp::move_data& run) {
  pic::handle s;
  s.syori_title = run.now_syori_titile;
  s.syori_name = run.now_syori_name;
  s.pic_iD_name = iD_name;
  s.stop_yoyaku_hukumu_YES_flag = 0;
  pic::stop_syori(pic_name, std::move(s));
}

}  // namespace detail

// ---- The five step kinds
// -------------------------------------------------------------------------

namespace {

namespace timed = picture::timed;

using titles = std::vector<std::string>;

// The request of one step: the defaults, slot 2, no delay.
pic::set step_request(float syori_sec, int kasoku_OK_flag, const titles& kasoku_dic_titile) {
  // Values not set here keep the defaults of pic::set, which the reset functions use as the
  // neutral target. The delay is 0 because run_flow waits for the delays itself.
  pic::set r;
  r.itizi_type = 2;
  r.delay_sec = 0;
  r.syori_sec = syori_sec;
  r.kasoku_OK_flag = kasoku_OK_flag;
  r.kasoku_dic_titile = kasoku_dic_titile;
  return r;
}

template <class Step>
struct kind {
  // A pointer, so building the tables below at start-up needs only the address of the tag string,
  // not its contents.
  const std::string* type_tag;
  const char* empty_message;  // {0}: the names
  const char* what;           // for the routine host's log
  // Issues one step on slot 2 with the acceleration given.
  pic::handle (*issue)(const std::string& pic_name, const Step& step, int kasoku_OK_flag,
                       const titles& kasoku_dic_titile);
  // Slot 2 back to neutral at once.
  void (*reset)(const std::string& pic_name);
  // The return step of a single step.
  Step (*return_step)(const Step& step);
  bool step_acceleration = false;   // scale: the request takes the issued step's own settings
  bool plain_reservation = false;   // rotation: the reservation wait is flag 1, no titles
  bool stop_needs_picture = false;  // alpha, rotation: stop the last step only while it exists
};

// The way back takes half a second however long the way out was: a step of 2 s returns in 0.5 s.
// The size kind uses this too. x and y are left at their defaults.
idou_set move_return(const idou_set& s) {
  idou_set r(0, 0.5f, 0);
  r.kasoku_OK_flag = s.kasoku_OK_flag;
  r.kasoku_dic_titile = s.kasoku_dic_titile;
  return r;
}

// Unlike move_return, this keeps the step's time and delay. With 1 s and a delay of 0.2 s the
// picture turns for 1 s, waits 0.2 s, turns back for 1 s, and waits 0.2 s again before the next
// round.
idou_set rol_return(const idou_set& s) {
  idou_set r(0, s.syori_sec, s.delay_sec);
  r.kasoku_OK_flag = s.kasoku_OK_flag;
  r.kasoku_dic_titile = s.kasoku_dic_titile;
  return r;
}

// color_a goes back to 0 for the alpha kind, and col carries the target for the colour kind; each
// kind ignores the other value.
color_set color_return_with(const color_set& s, platform::Color col) {
  color_set r(0, s.syori_sec, s.delay_sec);
  r.col = col;
  r.color_a = 0;
  r.kasoku_OK_flag = s.kasoku_OK_flag;
  r.kasoku_dic_titile = s.kasoku_dic_titile;
  return r;
}

const kind<idou_set> move_kind{&detail::tag_idou,
                               "往復移動、往復データなしera-{0}",
                               "往復移動",
                               [](const std::string& n, const idou_set& s, int k, const titles& t) {
                                 pic::set r = step_request(s.syori_sec, k, t);
                                 r.x = s.x;
                                 r.y = s.y;
                                 return pic::idou(n, r);
                               },
                               [](const std::string& n) { pic::idou(n, step_request(0, 1, {})); },
                               move_return};

// The last value is step_acceleration: each size step is issued with its own acceleration
// settings, while the other kinds use those of the first step throughout.
const kind<idou_set> size_kind{&detail::tag_size,
                               "往復サイズ、往復データなしera-{0}",
                               "往復サイズ",
                               [](const std::string& n, const idou_set& s, int k, const titles& t) {
                                 pic::set r = step_request(s.syori_sec, k, t);
                                 r.x = s.x;
                                 r.y = s.y;
                                 return pic::size(n, r);
                               },
                               [](const std::string& n) { pic::size(n, step_request(0, 1, {})); },
                               move_return,
                               true};

// The three flags are, in order, step_acceleration off, plain_reservation on and
// stop_needs_picture on.
const kind<idou_set> rol_kind{&detail::tag_rol,
                              "往復回転、往復データなしera-{0}",
                              "往復回転",
                              [](const std::string& n, const idou_set& s, int k, const titles& t) {
                                pic::set r = step_request(s.syori_sec, k, t);
                                r.rol = s.rol;
                                return pic::rol(n, r);
                              },
                              [](const std::string& n) { pic::rol(n, step_request(0, 1, {})); },
                              rol_return,
                              false,
                              true,
                              true};

const kind<color_set> color_kind{
    &detail::tag_flash,
    "往復カラー、往復データなしera-{0}",
    "往復カラー",
    [](const std::string& n, const color_set& s, int k, const titles& t) {
      pic::set r = step_request(s.syori_sec, k, t);
      // The fourth component is fixed at 1 whatever the step holds; alpha runs go through
      // alpha_kind.
      r.col = {s.col.r, s.col.g, s.col.b, 1};
      return pic::color(n, r);
    },
    [](const std::string& n) { pic::color(n, step_request(0, 1, {})); },
    [](const color_set& s) {
      return color_return_with(s, {0, 0, 0, 1});
    }};

const kind<color_set> alpha_kind{
    &detail::tag_alpha,
    "往復透明度、往復データなしera-{0}",
    "往復透明度",
    [](const std::string& n, const color_set& s, int k, const titles& t) {
      pic::set r = step_request(s.syori_sec, k, t);
      r.A = s.color_a;
      return pic::alpha(n, r);
    },
    [](const std::string& n) {
      // Alpha is set to 0 outright here, as the slot's neutral value, while the other kinds leave
      // theirs to the defaults of step_request.
      pic::set r = step_request(0, 1, {});
      r.A = 0;
      pic::alpha(n, r);
    },
    [](const color_set& s) {
      return color_return_with(s, {0, 0, 0, 0});
    },
    false,
    false,
    true};

// The flow of one picture, the same for the five kinds but for the differences in `k`.
template <class Step>
platform::Routine run_flow(const kind<Step>* k, std::string pic_name, std::string iD_name,
                           std::shared_ptr<std::vector<Step>> steps, handle h) {
  // The name and the ID are tested together here and again after waits, since the picture can
  // vanish while the coroutine sleeps and its name alone does not show that it is still the same
  // one.
  if (!pic::chk(pic_name, iD_name) || !steps || steps->empty()) co_return;
  handle run = detail::make_run(h, h->kaisu);
  // A copy, because the list is shared with the caller and may change or be emptied during the
  // waits below.
  const Step first = steps->front();

  if (first.yoyaku_delay_sec > 0) {
    detail::begin_reservation(pic_name, run);
    if (k->plain_reservation)
      co_await wait::ie_sec(first.yoyaku_delay_sec, 1, {});
    else
      co_await wait::ie_sec(first.yoyaku_delay_sec, first.kasoku_OK_flag, first.kasoku_dic_titile);
    run->now_roop_su = 0;
    // Nothing has been stored yet at this point, so a cancelled reservation leaves an older run of
    // this kind untouched.
    if (!detail::end_reservation(pic_name, iD_name, run)) co_return;
  }

  // The older run's change is stopped before the new run takes its key, with one frame between the
  // stop and the new run's first change.
  if (detail::stop_older(pic_name, iD_name, run)) {
    co_await platform::next_step;
    run->now_roop_su = 0;
    if (!pic::chk(pic_name, iD_name)) co_return;
  }
  // From here on the older flow finds a foreign ID under its key and ends at its next check.
  detail::store(pic_name, run);

  // With modosi_NO_flag at 0 the run starts from the neutral value; otherwise it goes on from
  // where slot 2 stands.
  if (first.modosi_NO_flag == 0) {
    k->reset(pic_name);
    co_await platform::next_step;
    run->now_roop_su = 0;
  }

  // The count and the acceleration of the first step hold for the whole run, and the same fields
  // of later steps are not read for them. A count of 0 or less repeats until stopped.
  const int kaisu = first.kaisu;
  const int kasoku_OK_flag = first.kasoku_OK_flag;
  const titles kasoku_dic_titile = first.kasoku_dic_titile;
  bool first_step = true;
  bool stopped = false;
  // The count is in passes through the list, not in steps: a there-and-back list of two steps with
  // kaisu 3 issues six changes.
  for (int begun = 0; !stopped && (kaisu <= 0 || begun < kaisu);) {
    ++begun;
    // A list the caller emptied ends the run as finished (an endless run would spin).
    if (steps->empty()) break;
    for (std::size_t i = 0; i < steps->size(); ++i) {
      // The size is read again on each pass and the step is copied, so edits to the shared list
      // between steps cannot leave a dangling reference.
      const Step step = (*steps)[i];
      if (!pic::chk(pic_name, iD_name)) co_return;
      // Only the very first step of the run skips its delay; in later passes the first step of the
      // list waits for it as well.
      if (!first_step && step.delay_sec > 0) {
        co_await wait::ie_sec(step.delay_sec, kasoku_OK_flag, kasoku_dic_titile);
        run->now_roop_su = 0;
        if (!pic::chk(pic_name, iD_name)) co_return;
      }
      first_step = false;
      // Tested right before issuing, so a run stopped during the delay starts no further change.
      if (!detail::current(pic_name, run)) {
        stopped = true;
        break;
      }
      pic::handle issued =
          k->step_acceleration
              ? k->issue(pic_name, step, step.kasoku_OK_flag, step.kasoku_dic_titile)
              : k->issue(pic_name, step, kasoku_OK_flag, kasoku_dic_titile);
      // Recorded at once, because the stop functions use this title and name to find the change
      // that is running.
      run->now_syori_titile = issued.syori_title;
      run->now_syori_name = issued.syori_name;
      // Counts the steps issued since the last suspension. A step with a negative syori_sec skips
      // the loop below without waiting, so without delays the count would climb until current
      // fails at roop_limit, which ends an endless run that never yields.
      run->now_roop_su += 1;

      // The step clock adds the same speed-scaled frame times as the picture's own change, so
      // the change has reached its target when the next step is issued.
      float elapsed = 0;
      // The comparison includes equality, so a step of 0 s still takes one frame. With frames of
      // 0.25 s a step of 0.5 s takes three: the clock reads 0.25, 0.5 and 0.75, and only the last
      // one ends the loop.
      while (elapsed <= step.syori_sec) {
        elapsed += sub::deltaTime(kasoku_OK_flag, kasoku_dic_titile);
        // Checked every frame, so a stop in the middle of a step does not wait for its end. A
        // missing picture fails this check too.
        if (!detail::current(pic_name, run)) {
          stopped = true;
          break;
        }
        co_await platform::next_step;
        run->now_roop_su = 0;
      }
      if (stopped) break;
    }
  }

  // A run that ended by itself needs no stop; the property keeps the target of the last step.
  if (!stopped) {
    detail::finish(pic_name, run);
    co_await platform::next_step;
    co_return;
  }
  // Stopped, replaced, or ended by the loop guard: the property stays where the step took it.
  if (!run->now_syori_titile.empty() && (!k->stop_needs_picture || pic::chk(pic_name, iD_name)))
    detail::stop_step(pic_name, iD_name, *run);
  co_await platform::next_step;
}

std::string joined(const names& list) {
  std::string out;
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (i) out += ",";
    out += list[i];
  }
  return out;
}

template <class Step>
handle start(const kind<Step>& k, const names& pic_names, std::shared_ptr<std::vector<Step>> steps,
             platform::Routine (*flow)(std::string, std::string, std::shared_ptr<std::vector<Step>>,
                                       handle)) {
  // Made before the tests, so the caller gets a valid handle even when the list is empty or none
  // of the pictures exists.
  handle h = detail::make_handle(*k.type_tag);
  if (!steps || steps->empty()) {
    d::b(str::tikan_true_re(k.empty_message, "{0}", joined(pic_names)), 1);
    return h;
  }
  h->kaisu = steps->front().kaisu;
  for (const std::string& name : pic_names) {
    if (!pic::chk(name)) continue;
    // The picture's ID is taken now, so the flow stays bound to the picture that has the name at
    // this moment. The flows share one list and one handle.
    timed::start_routine(flow(name, picture::iD_name_get(name), steps, h), k.what);
  }
  return h;
}

template <class Step>
std::shared_ptr<std::vector<Step>> there_and_back(const kind<Step>& k, const Step& step) {
  // The list is new for each call and is kept alive by the flows that share it. One repetition of
  // it is one full round trip.
  return std::make_shared<std::vector<Step>>(std::vector<Step>{step, k.return_step(step)});
}

}  // namespace

// This and the four functions after it are plain functions, not coroutines: they pass their
// arguments on to run_flow, whose frame then owns them. Their matching signatures let start take
// any of them as its flow.
platform::Routine idou_iee(std::string pic_name, std::string iD_name, idou_list steps, handle h) {
  return run_flow(&move_kind, std::move(pic_name), std::move(iD_name), std::move(steps),
                  std::move(h));
}
platform::Routine size_iee(std::string pic_name, std::string iD_name, idou_list steps, handle h) {
  return run_flow(&size_kind, std::move(pic_name), std::move(iD_name), std::move(steps),
                  std::move(h));
}
platform::Routine rol_iee(std::string pic_name, std::string iD_name, idou_list steps, handle h) {
  return run_flow(&rol_kind, std::move(pic_name), std::move(iD_name), std::move(steps),
                  std::move(h));
}
platform::Routine color_iee(std::string pic_name, std::string iD_name, color_list steps, handle h) {
  return run_flow(&color_kind, std::move(pic_name), std::move(iD_name), std::move(steps),
                  std::move(h));
}
platform::Routine alpha_iee(std::string pic_name, std::string iD_name, color_list steps, handle h) {
  return run_flow(&alpha_kind, std::move(pic_name), std::move(iD_name), std::move(steps),
                  std::move(h));
}

handle idou(const names& pic_names, idou_list steps) {
  return start(move_kind, pic_names, std::move(steps), idou_iee);
}
handle idou(const names& pic_names, const idou_set& step) {
  // A single step becomes a pair, out and back; a caller who wants a one-way move passes a list.
  // The other four kinds work the same way.
  return idou(pic_names, there_and_back(move_kind, step));
}
// The list is shared, not copied, so changes the caller makes to it while the run lasts are seen
// from the next step on.
handle idou(const std::string& pic_name, idou_list steps) {
  return idou(names{pic_name}, std::move(steps));
}
handle idou(const std::string& pic_name, const idou_set& step) {
  return idou(names{pic_name}, step);
}

handle size(const names& pic_names, idou_list steps) {
  return start(size_kind, pic_names, std::move(steps), size_iee);
}
handle size(const names& pic_names, const idou_set& step) {
  return size(pic_names, there_and_back(size_kind, step));
}
handle size(const std::string& pic_name, idou_list steps) {
  return size(names{pic_name}, std::move(steps));
}
handle size(const std::string& pic_name, const idou_set& step) {
  return size(names{pic_name}, step);
}

handle rol(const names& pic_names, idou_list steps) {
  return start(rol_kind, pic_names, std::move(steps), rol_iee);
}
handle rol(const names& pic_names, const idou_set& step) {
  return rol(pic_names, there_and_back(rol_kind, step));
}
handle rol(const std::string& pic_name, idou_list steps) {
  return rol(names{pic_name}, std::move(steps));
}
handle rol(const std::string& pic_name, const idou_set& step) {
  return rol(names{pic_name}, step);
}

handle color(const names& pic_names, color_list steps) {
  return start(color_kind, pic_names, std::move(steps), color_iee);
}
handle color(const names& pic_names, const color_set& step) {
  return color(pic_names, there_and_back(color_kind, step));
}
handle color(const std::string& pic_name, color_list steps) {
  return color(names{pic_name}, std::move(steps));
}
handle color(const std::string& pic_name, const color_set& step) {
  return color(names{pic_name}, step);
}

handle alpha(const names& pic_names, color_list steps) {
  return start(alpha_kind, pic_names, std::move(steps), alpha_iee);
}
handle alpha(const names& pic_names, const color_set& step) {
  return alpha(pic_names, there_and_back(alpha_kind, step));
}
handle alpha(const std::string& pic_name, color_list steps) {
  return alpha(names{pic_name}, std::move(steps));
}
handle alpha(const std::string& pic_name, const color_set& step) {
  return alpha(names{pic_name}, step);
}

// ---- Stopping
// ------------------------------------------------------------------------------------

void stop(const std::string& pic_name, const handle& h) {
  if (!h || !pic::chk(pic_name)) return;
  const picture::pic_cach* e = picture::pic_cach_list.find(pic_name);
  // Holding the shared data keeps it alive while stop_step works on the picture.
  std::shared_ptr<pic_data> d = e->data;
  if (!d->syori_move) return;
  const handle* entry = d->syori_move->find(h->dic_title);
  // A handle whose run has been replaced or has finished no longer matches, so it cannot stop a
  // newer run of the same kind.
  if (!entry || !*entry || (*entry)->ID_str != h->ID_str) return;
  handle run = *entry;
  if (!run->now_syori_titile.empty()) detail::stop_step(pic_name, e->ID_name, *run);
  // Erasing the entry is what ends the flow, at its next check. Slot 2 is not reset, so the
  // property stays where the step had brought it. A run still waiting as a reservation is not in
  // this table and is not affected.
  d->syori_move->erase(h->dic_title);
}

void stop(const std::string& pic_name, const std::string& type_str, const std::string& iD_name,
          int yoyaku_hukumu_flag) {
  // An empty iD_name accepts whatever picture now has the name.
  if (!(iD_name.empty() ? pic::chk(pic_name) : pic::chk(pic_name, iD_name))) return;
  std::shared_ptr<pic_data> d = picture::pic_cach_list.find(pic_name)->data;
  if (d->syori_move) {
    // The keys are gathered first because the entries are erased below, which must not happen
    // while the table is being walked.
    std::vector<std::string> keys;
    for (const auto& [key, run] : *d->syori_move) {
      const std::string& tag = run ? run->move_type_true : std::string();
      // An empty type_str matches every run. The words cover movement, colour and transparency
      // only, so size and rotation runs are reached just through the empty text.
      bool match = type_str.empty() || (tag == detail::tag_idou && str::check(type_str, "移動")) ||
                   (tag == detail::tag_flash && str::check(type_str, "カラー")) ||
                   (tag == detail::tag_alpha && str::check(type_str, "透明"));
      if (match) keys.push_back(key);
    }
    for (const std::string& key : keys) {
      // Looked up afresh for each key, as the calls made for an earlier key may have changed the
      // table.
      const handle* entry = d->syori_move->find(key);
      if (!entry) continue;
      handle run = *entry;
      if (run && !run->now_syori_titile.empty()) detail::stop_step(pic_name, iD_name, *run);
      const std::string tag = run ? run->move_type_true : std::string();
      // The running change is stopped before slot 2 is put back to neutral. Only these three kinds
      // are reset; size and rotation stay where the step left them.
      if (tag == detail::tag_idou) move_kind.reset(pic_name);
      if (tag == detail::tag_flash) color_kind.reset(pic_name);
      if (tag == detail::tag_alpha) alpha_kind.reset(pic_name);
      d->syori_move->erase(key);
    }
  }
  // Clears the reservations of all kinds, whatever type_str says. A flow still waiting then fails
  // in end_reservation and never starts.
  if (yoyaku_hukumu_flag == 1) {
    if (!d->syori_move_yoyaku)
      d->syori_move_yoyaku.emplace();
    else
      d->syori_move_yoyaku->clear();
  }
}

void stop(const names& pic_names, const std::string& type_str, int yoyaku_hukumu_flag) {
  for (const std::string& name : pic_names) stop(name, type_str, "", yoyaku_hukumu_flag);
}

// ---- Checks and reservations
// ---------------------------------------------------------------------

cls_temp::bool_kekka chk_syori_move(const std::string& pic_name, const handle& record,
                                    int totyu_syuryo_flag, int roopsu) {
  // The second value is 0 for a current run, 2 for one marked as ending early, and 1 for every
  // other failure, such as a missing picture, a foreign ID or the loop guard.
  if (!pic::chk(pic_name)) return {false, 1};
  pic_data& d = *picture::pic_cach_list.find(pic_name)->data;
  if (!d.syori_move) {
    d.syori_move.emplace();
    return {false, 1};
  }
  if (!record) return {false, 1};
  const handle* entry = d.syori_move->find(record->dic_title);
  if (!entry || !*entry) return {false, 1};
  const cls_temp::move_data& run = **entry;
  // This comes before the ID test, so with the flag set an ending run gives 2 even when the stored
  // run is not the one asked about.
  if (totyu_syuryo_flag == 1 && run.eff_syuuryo_flag >= 1) return {false, 2};
  if (run.ID_str != record->ID_str) return {false, 1};
  // A roopsu of 0 or less switches the guard off. With a limit of 5, counts up to 4 pass and 5
  // fails.
  if (roopsu >= 1 && run.now_roop_su >= roopsu) {
    d::b("むげんるーぷ" + platform::number_text(run.now_roop_su) + "vs" +
             platform::number_text(roopsu),
         0);
    return {false, 1};
  }
  return {true, 0};
}

cls_temp::chk_syori_yoyaku_kekka chk_syori_move_and_yoyaku(const std::string& pic_name,
                                                           const handle& record,
                                                           int totyu_syuryo_flag, int roopsu) {
  cls_temp::chk_syori_yoyaku_kekka out;
  // A record with a reservation name counts as waiting without a look at the picture. kekka_id 1
  // means waiting when kekka is true, but no matching run when it is false, so read kekka first. A
  // current run gives -1.
  if (record && !record->yoyaku_name.empty()) {
    out.kekka = true;
    out.yoyaku_tyu = true;
    out.kekka_id = 1;
    return out;
  }
  cls_temp::bool_kekka k = chk_syori_move(pic_name, record, totyu_syuryo_flag, roopsu);
  out.kekka = k.kekka;
  if (k.kekka) {
    out.zikkou_tyu = true;
    out.kekka_id = -1;
  } else {
    out.kekka_id = k.kekka_id;
  }
  return out;
}

void yoyaku_touroku(const std::string& pic_name, const std::string& yoyaku_name,
                    const handle& record) {
  if (!pic::chk(pic_name)) return;
  pic_data& d = *picture::pic_cach_list.find(pic_name)->data;
  if (!d.syori_move_yoyaku) d.syori_move_yoyaku.emplace();
  // A second reservation under the same name replaces the first.
  d.syori_move_yoyaku->insert_or_assign(yoyaku_name, record);
}

bool yoyaku_chk(const std::string& pic_name, const std::string& yoyaku_name) {
  // Tested up front, so a record without a reservation name is never taken for a waiting one.
  if (yoyaku_name.empty() || !pic::chk(pic_name)) return false;
  const pic_data& d = *picture::pic_cach_list.find(pic_name)->data;
  return d.syori_move_yoyaku && d.syori_move_yoyaku->contains(yoyaku_name);
}

void yoyaku_del(const std::string& pic_name, const std::string& yoyaku_name) {
  if (!pic::chk(pic_name)) return;
  pic_data& d = *picture::pic_cach_list.find(pic_name)->data;
  if (!d.syori_move_yoyaku)
    d.syori_move_yoyaku.emplace();
  else
    d.syori_move_yoyaku->erase(yoyaku_name);
}

// ---- Idle cursors
// --------------------------------------------------------------------------------

handle cursor_idle(const std::string& pic_name, int type) {
  (void)type;
  // Type 10 sets color_a to -255, so the cursor fades out in 0.5 s and the return step brings it
  // back in another 0.5 s. The acceleration flag of 0 is copied into the return step as well.
  color_set fade(10, 0.5f, 0);
  fade.kasoku_OK_flag = 0;
  return alpha(pic_name, fade);
}

handle cursor_idle_kakko(const std::string& pic_name, int type) {
  idou_set bob(0, 0.5f, 0);
  // Type 1 moves by (5, -5) and any other type by (-5, 5), so two brackets of different types
  // swing in opposite directions along the same diagonal. Both come back in the 0.5 s of
  // move_return.
  bob.x = type == 1 ? 5.0f : -5.0f;
  bob.y = type == 1 ? -5.0f : 5.0f;
  bob.kasoku_OK_flag = 0;
  return idou(pic_name, bob);
}

}  // namespace grotto::pic_move
