// The boxes of the running input waits: listed, in the order the wait tries them, from the
// wait's start until it ends by a result or by cancellation; each wait under its own number.
#include <gtest/gtest.h>

#include "input_ui/key_get_offered.hpp"
#include "tests/input_ui/input_fixture.hpp"

namespace grotto::testing {
namespace {

class OfferedBoxes : public InputFixture {
 protected:
  OfferedBoxes() { start_samplers(); }
  static std::vector<std::string> pictures(const key_get_offered::wait_boxes& w) {
    std::vector<std::string> out;
    for (const auto& b : w.boxes) out.push_back((*b)["配列NO"]);
    return out;
  }
};

TEST_F(OfferedBoxes, AWaitListsItsBoxesUntilItEnds) {
  picture_box("低い", 0, 0, 100, 100);
  picture_box("高い", 200, 0, 100, 100);
  sub::click_box_table table;
  table.insert_or_assign(0, box("低い", "1", "", "低い結果"));
  table.insert_or_assign(1, box("高い", "5", "", "高い結果"));
  EXPECT_TRUE(key_get_offered::running().empty());

  sub::click_box_table high_only;
  high_only.insert_or_assign(0, box("高い", "5", "", "高い結果"));

  key_get first = key_get::key(-1);
  key_get second = key_get::key(-1);
  auto by_click = first.get(table);
  auto by_reset = second.get(high_only);
  ASSERT_EQ(key_get_offered::running().size(), 2u);
  const auto& w = key_get_offered::running()[0];
  EXPECT_EQ(pictures(w), (std::vector<std::string>{"高い", "低い"}));  // highest priority first
  EXPECT_EQ(pictures(key_get_offered::running()[1]), std::vector<std::string>{"高い"});
  EXPECT_NE(w.id, key_get_offered::running()[1].id);
  const std::uint64_t second_id = key_get_offered::running()[1].id;

  click(50, 50);  // only the first wait has a box there
  ASSERT_TRUE(by_click.done());
  EXPECT_EQ(first.key_kekka, "低い結果");
  ASSERT_EQ(key_get_offered::running().size(), 1u);
  EXPECT_EQ(key_get_offered::running()[0].id, second_id);

  g::tsk_con.cancel();
  frame();
  EXPECT_TRUE(by_reset.done());
  EXPECT_TRUE(key_get_offered::running().empty());
}

}  // namespace
}  // namespace grotto::testing
