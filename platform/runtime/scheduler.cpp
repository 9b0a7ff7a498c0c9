#include "platform/runtime/scheduler.hpp"

#include <algorithm>

#include "platform/runtime/cancellation.hpp"

namespace grotto::platform {

bool NextFrame::await_ready() const noexcept {
  return scheduler->shutting_down_;
}

void NextFrame::await_suspend(std::coroutine_handle<> h) {
  scheduler->waiting_.push_back({h, scheduler->frame_ + 1});
}

void NextFrame::await_resume() const {
  if (scheduler->shutting_down_) throw OperationCancelled{};
}

FrameScheduler::~FrameScheduler() {
  shutdown();
}

FrameScheduler::HookId FrameScheduler::add(std::vector<HookEntry>& list, Hook hook) {
  HookId id = next_hook_++;
  list.push_back({id, std::move(hook)});
  return id;
}

void FrameScheduler::remove_hook(HookId id) {
  for (auto* list : {&frame_handlers_, &late_hooks_, &draw_hooks_, &audio_hooks_})
    list->erase(
        std::remove_if(list->begin(), list->end(), [id](const HookEntry& e) { return e.id == id; }),
        list->end());
}

void FrameScheduler::run_hooks(const std::vector<HookEntry>& list) {
  // A copy, so a hook may add or remove hooks while they run.
  auto hooks = list;
  for (auto& e : hooks) e.hook();
}

void FrameScheduler::run_frame() {
  ++frame_;
  host_.set_frame(frame_);
  host_.step(RoutinePhase::input);
  run_hooks(frame_handlers_);
  // Waits begun during this frame target the next one and are appended behind, so the loop
  // stops at the first of them.
  while (head_ < waiting_.size() && waiting_[head_].frame <= frame_) {
    auto h = waiting_[head_++].h;
    h.resume();
  }
  waiting_.erase(waiting_.begin(), waiting_.begin() + static_cast<std::ptrdiff_t>(head_));
  head_ = 0;
  host_.step(RoutinePhase::normal);
  run_hooks(late_hooks_);
  run_hooks(draw_hooks_);
  run_hooks(audio_hooks_);
}

void FrameScheduler::shutdown() {
  host_.stop_all();
  shutting_down_ = true;
  while (head_ < waiting_.size()) {
    auto h = waiting_[head_++].h;
    h.resume();
  }
  waiting_.clear();
  head_ = 0;
  shutting_down_ = false;
}

}  // namespace grotto::platform
