// The demo battle staged on the drawing screen ("超加速" held): after the opening and after every
// step the gap between the two fighters on the field follows the distance its transcript gives.
// Each distance unit is 10 units of the field; at distance 0 the two stand at their standing
// widths apart, toe to toe. A step that halves an odd remaining distance drops a unit the
// fighters still stand apart, and a closing walk of the halved values leaves it, until a meeting
// walk makes them toe to toe again: the gap may stand a little farther than the transcript
// says, never nearer.

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <vector>

#include "battle/rules/battele_demo.hpp"
#include "picture/pic.hpp"
#include "tests/battle/view/view_fixture.hpp"

namespace grotto {
namespace {

class FighterDistance : public testing::BattleRunFixture {
 protected:
  ~FighterDistance() override { battele_print_base::hooks = {}; }

  // The field gap between the two leads, less both standing widths (0: toe to toe).
  static float gap(const battele& b) {
    const auto& p0 = *b.get_chara(b.zinei_chara_list.find(0)->front())->chara_pic;
    const auto& p1 = *b.get_chara(b.zinei_chara_list.find(1)->front())->chara_pic;
    const float x0 = pic::get.zahyou(p0.chara_pic_name, 7, 0, 0, 0, 1).x;
    const float x1 = pic::get.zahyou(p1.chara_pic_name, 7, 0, 0, 0, 1).x;
    return std::fabs(x0 - x1) - p0.menomae_tatiiti_size.x - p1.menomae_tatiiti_size.x;
  }
};

struct sample {
  std::string when;
  int distance;  // both leads' distances added
  float gap;
};

TEST_F(FighterDistance, TheGapOnTheFieldFollowsTheTranscriptsDistance) {
  battele_print_base::hooks.make = [](const std::string& n, int l) {
    return std::static_pointer_cast<battele_print_base>(std::make_shared<battele_print>(n, l));
  };
  std::string error;
  const std::optional<battele_demo::row> row = battele_demo::read("demo", &error);
  ASSERT_TRUE(row) << error;
  rt.random.reseed(7);
  std::shared_ptr<battele> demo;
  std::vector<sample> samples;
  std::string step = "opening";
  int side0 = 0;
  demo = battele_demo::make(*row, [&](const std::string& line) {
    std::istringstream words(line);
    std::string head, what, side;
    words >> head;
    if (head == "step") step = line;
    if (head == "turn" && samples.empty()) {
      // The opening has moved both: the first turn starts from its distance.
      const auto& l0 = *demo->get_chara(demo->zinei_chara_list.find(0)->front());
      const auto& l1 = *demo->get_chara(demo->zinei_chara_list.find(1)->front());
      samples.push_back({"opening", l0.status.kyori + l1.status.kyori, gap(*demo)});
    }
    if (head != "state") return;
    const std::size_t at = line.find("\tdistance ");
    ASSERT_NE(at, std::string::npos) << line;
    const int d = std::stoi(line.substr(at + 10));
    if (line.find("\tside 0\t") != std::string::npos) {
      side0 = d;
      return;
    }
    samples.push_back({step, side0 + d, gap(*demo)});
  });
  sub::kasoku = 100;
  platform::Task<void> task = demo->main();
  for (int i = 0; i < 200000 && !task.done(); ++i) rt.run_frames(1);
  ASSERT_TRUE(task.done());
  task.get();
  ASSERT_GE(samples.size(), 5u);
  EXPECT_EQ(samples.front().distance, 20);
  int toe_to_toe = 0, apart = 0;
  for (const sample& s : samples) {
    const float want = 10.0f * static_cast<float>(s.distance);
    EXPECT_GE(s.gap, want - 2) << s.when << ": distance " << s.distance << ", gap " << s.gap;
    EXPECT_LE(s.gap, want + 30) << s.when << ": distance " << s.distance << ", gap " << s.gap;
    toe_to_toe += s.distance == 0 && std::fabs(s.gap) < 2;
    apart += s.distance > 0;
  }
  // The opening's 20, a knock-back and a meeting are among them.
  EXPECT_NEAR(samples.front().gap, 200, 2);
  EXPECT_GE(toe_to_toe, 1);
  EXPECT_GE(apart, 2);
  demo->end();
  rt.run_frames(70);
}

}  // namespace
}  // namespace grotto
