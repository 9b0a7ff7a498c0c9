#pragma once

// The player's turn fixture, for every test of battle/ui/: the battle screen fixture's battle
// (剣士, side 0, against 魔族, side 1, on the drawing screen over the game's staged tables and
// pictures) with small folders made in memory, both step columns drawn, the key samplers running
// and sound on the loopback device. `start` runs a turn's main up to its first input wait; the
// input helpers click, right-click or hover a named picture (or the picture of the box whose
// left-click result is given) through the input state the samplers read; `presentation_log`
// reads what the battle's log recorded; `phone` forces
// d::andoro_flag; `shot` (of the screen fixture) takes a picture snapshot.

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "battle/ui/battele_sousa.hpp"
#include "platform/runtime/task.hpp"
#include "tests/battle/view/view_fixture.hpp"

namespace grotto::testing {

class TurnFixture : public ViewFixture {
 protected:
  // A folder's cards as (count left, broken flag).
  using folder_spec = std::vector<std::pair<int, int>>;

  TurnFixture();
  ~TurnFixture() override;

  // Replaces the side's folders with these (every card the table row `card_name`).
  void folders(int zinei, const std::vector<folder_spec>& specs,
               const std::string& card_name = "斬撃");
  // step_su steps per turn, every step empty, corrections as given (0 when missing), both
  // columns drawn as the battle loop draws them.
  void steps(int step_su, const std::vector<int>& hosei0 = {}, const std::vector<int>& hosei1 = {});
  // A new turn on the battle, its main run until its first input wait.
  void start();
  // Frames until the turn's wait (or any wait) offers a box with this left-click result.
  bool wait_for_result(const std::string& result, int limit = 300);

  void frame(const std::function<void(platform::InputState&)>& set = {});
  // Called after every frame the helpers run (a test that checks each frame's drawing).
  std::function<void()> after_frame;
  void frames(int n);
  // Pointer at a game point (y up), then a click of the button: down now, up next frame.
  void click_at(platform::Vec2 at, const char* button = "Mouse0");
  void click(const std::string& pic_name, const char* button = "Mouse0");
  void right_click(const std::string& pic_name) { click(pic_name, "Mouse1"); }
  void hover(const std::string& pic_name);
  // Clicks the picture of the offered box whose left-click result is `result` (exact, or a
  // prefix when it ends in "*").
  void click_result(const std::string& result, const char* button = "Mouse0");
  // The picture of the offered box with that left-click result ("" when none is offered).
  static std::string box_of(const std::string& result);
  static bool offers(const std::string& result) { return !box_of(result).empty(); }
  static platform::Vec2 centre(const std::string& pic_name);
  // Through the card choice: opens side 0's folder f, clicks its first card, decides (answering
  // a warning with OK) and waits until the choice has closed.
  void place(int f);
  // Whether a card choice is open (its back box is on offer).
  static bool choosing() { return offers("戻る"); }
  // Forces the phone build (d::andoro_flag 1) or the PC build (0).
  static void phone(bool on);
  // The presentation log as recorded: the commands played so far (every turn, in order), then
  // the pending ones.
  std::vector<std::string> presentation_log() const;
  // The file of the effect playing on a sound channel ("" when none).
  static std::string se_on(const std::string& channel);

  std::shared_ptr<battele_sousa> turn;
  platform::Task<void> task;
};

}  // namespace grotto::testing
