#pragma once

// The click boxes of the input waits now running (`key_get::get`), for tools that drive the game
// from outside: the scripted input's "box" lines ask app/ which boxes are on offer, and app/
// reads them here. A wait registers its boxes, in the order it tries them, when it starts and
// takes them out when it ends, however it ends (result, cancellation, or its flow destroyed).

#include <cstdint>
#include <vector>

#include "core/sub.hpp"

namespace grotto::key_get_offered {

struct wait_boxes {
  std::uint64_t id = 0;  // a number of its own for every wait started in this process
  std::vector<sub::click_box> boxes;
};

// The running waits, oldest first.
const std::vector<wait_boxes>& running();

// Held by a running wait: registers its boxes for its own lifetime.
class registration {
 public:
  explicit registration(std::vector<sub::click_box> boxes);
  ~registration();
  registration(const registration&) = delete;
  registration& operator=(const registration&) = delete;

 private:
  std::uint64_t id_;
};

}  // namespace grotto::key_get_offered
