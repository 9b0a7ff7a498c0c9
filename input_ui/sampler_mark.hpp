#pragma once

// Marks a sampler routine as the one that runs, for as long as its coroutine frame lives: a stop
// of the host destroys the frame and clears the mark, so a later start runs while a start during
// the run can see the mark and end at once.

namespace grotto::input_ui_detail {

class sampler_mark {
 public:
  explicit sampler_mark(bool& running) : running_(running) { running_ = true; }
  ~sampler_mark() { running_ = false; }
  sampler_mark(const sampler_mark&) = delete;
  sampler_mark& operator=(const sampler_mark&) = delete;

 private:
  bool& running_;
};

}  // namespace grotto::input_ui_detail
