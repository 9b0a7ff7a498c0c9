/*
 * Keeps one process-wide list of the running waits' click boxes: a registration appends an entry
 * under a fresh id and, when destroyed, erases the entry with that id.
 */
#include "input_ui/key_get_offered.hpp"

#include <algorithm>

namespace grotto::key_get_offered {
namespace {

std::vector<wait_boxes>& waits() {
  static std::vector<wait_boxes> list;
  return list;
}

// Ids only count up, so waits may end in any order without removing another's entry.
std::uint64_t next_id = 1;

}  // namespace

const std::vector<wait_boxes>& running() {
  return waits();
}

registration::registration(std::vector<sub::click_box> boxes) : id_(next_id++) {
  waits().push_back({id_, std::move(boxes)});
}

registration::~registration() {
  std::erase_if(waits(), [&](const wait_boxes& w) { return w.id == id_; });
}

}  // namespace grotto::key_get_offered
