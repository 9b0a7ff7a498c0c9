#pragma once

// battele_transcript: the text a battle runner prints of a battle, one tab-separated line an
// event, handed to `out` as it happens. The battle calls it where its transcript is set (none in
// the game): the set-up, each turn (modifiers, hidden steps, draws, both step rows), each step
// (both cards with power and modifiers, the decision, every card run, both leads after it), the
// presentation log under its turns and the last line. The line forms are in
// docs/architecture.md ("Command line", --battle).

#include <functional>
#include <string>
#include <vector>

#include "core/sub.hpp"

namespace grotto {

class battele;
class battele_step_syori;

class battele_transcript {
 public:
  explicit battele_transcript(std::function<void(const std::string&)> out);
  ~battele_transcript();
  battele_transcript(const battele_transcript&) = delete;
  battele_transcript& operator=(const battele_transcript&) = delete;

  void line(const std::string& text) { out_(text); }

  // "battle" (seed, title, steps), then one "side" line a lead (class row, name, HP, darkness,
  // folders).
  void set_up(const battele& bt);
  // Before the turn's draws: the counts of every slot, to name the drawn cards afterwards.
  void before_draw(const battele& bt);
  // "turn", each side's modifiers and hidden steps, then one "draw" line a drawn card.
  void turn(const battele& bt);
  // Both sides' step rows after the player's choice.
  void rows(const battele& bt);
  // A run outside the steps (the opening, the folder staging): side, entry, extras.
  void run(int zinei, const std::string& entry, const sub::str_dic* extra);
  // The step's lines: its card runs are watched from step_start to step_end (the step's decision
  // comes before its first run).
  void step_start(const battele& bt, const battele_step_syori& step);
  void step_end(const battele& bt, const battele_step_syori& step);
  // The played log under its turns, then "end" (winner, turns, dark finish; the runner's bound).
  void owari(const battele& bt);

 private:
  void step_head();
  void unwatch();

  std::function<void(const std::string&)> out_;
  // Slot counts before the draw: side, folder, slot.
  std::vector<std::vector<std::vector<int>>> counts_;
  const battele* step_bt_ = nullptr;
  const battele_step_syori* step_ = nullptr;
  bool head_done_ = false;
  bool watching_ = false;
  std::function<void(int, const std::string&, const sub::str_dic*)> earlier_hook_;
};

}  // namespace grotto
