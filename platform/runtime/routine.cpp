#include "platform/runtime/routine.hpp"

#include <algorithm>

#include "platform/runtime/log.hpp"
#include "platform/runtime/task.hpp"

namespace grotto::platform {

bool RoutineChildAwaiter::await_suspend(Routine::handle_type parent) {
  child.h_.promise().parent = parent;
  child.h_.resume();  // the child's first step runs at once
  if (child.h_.done()) return false;
  parent.promise().child = child.h_;
  return true;
}

void RoutineChildAwaiter::await_resume() {
  if (!child.h_) return;
  auto& p = child.h_.promise();
  if (p.parent) p.parent.promise().child = {};
  if (p.failure) std::rethrow_exception(p.failure);
}

RoutineHost::~RoutineHost() {
  entries_.clear();
  doomed_.clear();
}

RoutineId RoutineHost::start(Routine routine, RoutinePhase phase) {
  auto e = std::make_unique<Entry>();
  e->id = next_id_++;
  e->routine = std::move(routine);
  e->phase = phase;
  e->started_frame = frame_;
  Entry* raw = e.get();
  entries_.push_back(std::move(e));
  RoutineId id = raw->id;
  if (!raw->routine.valid()) {
    raw->stopped = true;
    return id;
  }
  run_step(raw);  // the first step runs inside the call
  return id;
}

bool RoutineHost::run_step(Entry* e) {
  // Entries are heap objects, so `e` survives growth of the list during the step; a stop_all
  // during the step moves every entry whose step is running to doomed_ until it returns.
  running_.push_back(e);
  advance(*e);
  running_.pop_back();
  auto it = std::find_if(doomed_.begin(), doomed_.end(),
                         [e](const std::unique_ptr<Entry>& d) { return d.get() == e; });
  if (it != doomed_.end()) {
    doomed_.erase(it);
    return false;
  }
  if (e->stopped) e->routine = Routine();
  return true;
}

void RoutineHost::advance(Entry& e) {
  auto top = e.routine.h_;
  auto cur = top;
  while (cur.promise().child) cur = cur.promise().child;
  std::uint64_t epoch = epoch_;
  cur.resume();
  // A finished child hands over to its parent in the same step.
  while (cur.done() && cur != top && epoch == epoch_ && !e.stopped) {
    auto parent = cur.promise().parent;
    parent.resume();
    cur = parent;
  }
  if (epoch == epoch_ && top.done()) finish(e);
}

void RoutineHost::finish(Entry& e) {
  auto failure = e.routine.h_.promise().failure;
  e.stopped = true;
  if (failure) {
    log().error("A frame routine failed and was ended: " + describe_failure(failure));
    if (!is_cancellation(failure)) log().mark_flow_failed();
  }
}

bool RoutineHost::is_running_now(const Entry* e) const {
  return std::find(running_.begin(), running_.end(), e) != running_.end();
}

void RoutineHost::stop(RoutineId id) {
  for (auto& e : entries_) {
    if (e->id != id || e->stopped) continue;
    e->stopped = true;
    if (!is_running_now(e.get())) e->routine = Routine();
    return;
  }
}

void RoutineHost::stop_all() {
  ++epoch_;
  std::vector<std::unique_ptr<Entry>> old;
  old.swap(entries_);
  for (auto& e : old) {
    e->stopped = true;
    // Entries whose step is running now are kept until that step returns.
    if (is_running_now(e.get())) doomed_.push_back(std::move(e));
  }
  old.clear();  // destroys the other routines (and their nested ones) at once
}

bool RoutineHost::running(RoutineId id) const {
  for (const auto& e : entries_)
    if (e->id == id) return !e->stopped;
  return false;
}

std::size_t RoutineHost::count() const {
  std::size_t n = 0;
  for (const auto& e : entries_)
    if (!e->stopped) ++n;
  return n;
}

void RoutineHost::step(RoutinePhase phase) {
  std::uint64_t epoch = epoch_;
  // Entries started during the pass are appended; they carry this frame's number and are skipped.
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    Entry* e = entries_[i].get();
    if (e->stopped || e->phase != phase || e->started_frame >= frame_) continue;
    run_step(e);
    if (epoch != epoch_) return;  // stopped with all others: the rest of the pass is gone
  }
  compact();
}

void RoutineHost::compact() {
  entries_.erase(std::remove_if(entries_.begin(), entries_.end(),
                                [](const std::unique_ptr<Entry>& e) { return e->stopped; }),
                 entries_.end());
}

}  // namespace grotto::platform
