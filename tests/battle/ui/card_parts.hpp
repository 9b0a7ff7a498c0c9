#pragma once

// Where the parts of a drawn card stand on it, for the tests of motions that move and size cards.

#include <gtest/gtest.h>

#include <string>

#include "data/cls.hpp"
#include "picture/pic.hpp"

namespace grotto::testing {

// Every part of a drawn card on its card: the icons at its corners, the power on the attribute
// icon, the chosen mark over it and 5 larger.
inline void expect_parts_on(const cls::card_PIC_data& c, const std::string& when) {
  auto at = [](const std::string& name, int pivot) {
    const platform::Vec3 p = pic::get.zahyou(name, pivot, 0, 0, 0, 1);
    return platform::Vec2{p.x, p.y};
  };
  auto near = [&](platform::Vec2 a, platform::Vec2 b, const std::string& what) {
    EXPECT_NEAR(a.x, b.x, 0.5) << when << " " << what;
    EXPECT_NEAR(a.y, b.y, 0.5) << when << " " << what;
  };
  const std::string& m = c.main_card_pic_name;
  near(at(c.zokusei_pic_name, 1), at(m, 1), "attribute icon");
  near(at(c.kyori_pic_name, 2), at(m, 2), "distance icon");
  near(at(c.iryoku_pic_name, 0), at(c.zokusei_pic_name, 0), "power");
  near(at(c.sentaku_ZUMi_pic_name, 0), at(m, 0), "chosen mark");
  const platform::Vec2 card = pic::get.size(m, 0, 1),
                       mark = pic::get.size(c.sentaku_ZUMi_pic_name, 0, 1);
  EXPECT_NEAR(mark.x, card.x + 5, 0.5) << when << " chosen mark width";
  EXPECT_NEAR(mark.y, card.y + 5, 0.5) << when << " chosen mark height";
}

}  // namespace grotto::testing
