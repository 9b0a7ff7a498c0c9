#pragma once

// Helpers of the card tests over the battle screen fixture: card rows by name, absolute points
// and sizes of pictures, and a combatant's folders and step slots set directly.

#include <cmath>
#include <string>
#include <vector>

#include "data/db.hpp"
#include "picture/pic.hpp"
#include "view_fixture.hpp"

namespace grotto::testing {

class CardFixture : public ViewFixture {
 protected:
  static int card(const std::string& name) { return db::db_name_iti("カード", name, 0); }

  static platform::Vec2 at(const std::string& name, int pivot) {
    const platform::Vec3 p = pic::get.zahyou(name, pivot, 0, 0, 0, 1);
    return {p.x, p.y};
  }
  static platform::Vec2 size(const std::string& name) { return pic::get.size(name, 0, 1); }
  static platform::Vec2 scale(const std::string& name, int selector) {
    const platform::Vec3 s = pic::get.bairitu100(name, selector);
    return {s.x, s.y};
  }
  static ::testing::AssertionResult near(platform::Vec2 got, platform::Vec2 want,
                                         float tol = 0.01f) {
    if (std::abs(got.x - want.x) < tol && std::abs(got.y - want.y) < tol)
      return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << got.x << ", " << got.y << ") is not ("
                                         << want.x << ", " << want.y << ")";
  }

  // Folder f of the combatant at position p holds exactly these cards (slot i = entry i).
  void folder(int p, std::size_t f, const std::vector<std::string>& names) {
    auto& c = chara(p);
    if (c.folder.size() <= f) c.folder.resize(f + 1);
    auto& list = c.folder[f].card_data_list.emplace();
    for (std::size_t i = 0; i < names.size(); ++i) {
      cls::battele::chara::foloder_data::card_data slot;
      slot.card_OOMOTO_DB_id = card(names[i]);
      slot.card_iti = static_cast<int>(i);
      slot.card_maisu = 1;
      list.push_back(slot);
    }
  }
  // The combatant's step slots: {folder, slot, hidden} a step ({-1, -1, 0} an empty step).
  void steps(int p, const std::vector<cls::battele::chara::step_card_data>& list) {
    chara(p).step_card = list;
  }

  int picture_count() const { return static_cast<int>(picture::pic_cach_list.size()); }
};

}  // namespace grotto::testing
