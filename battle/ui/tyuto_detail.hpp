#pragma once

// Shared by the lesson set-ups and the tutorial script.

#include <stdexcept>

#include "battle/rules/battele.hpp"

namespace grotto::tyuto_detail {

// The lead combatant of a side; throws std::out_of_range for a side never registered.
inline cls::battele::chara& side(battele& bt, int zinei) {
  const std::vector<int>* positions = bt.zinei_chara_list.find(zinei);
  if (!positions || positions->empty()) throw std::out_of_range("no combatant on that side");
  return *bt.get_chara(positions->front());
}

}  // namespace grotto::tyuto_detail
