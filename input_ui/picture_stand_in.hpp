#pragma once

// Stand-in for the two picture queries the input wait makes (`pic::chk` and `pic::get.zahyou`,
// which the picture layer provides once it lands): a table of named rectangles in game
// coordinates that the input demo and the tests fill. Replaced by the picture layer's own.

#include <string>

#include "platform/render/math.hpp"

namespace grotto::input_stand_in {

class pic_get {
 public:
  // The point of the rectangle at pivot `type` (0 centre, 1 top-left, 2 top-right,
  // 3 bottom-right, 4 bottom-left, 5 top-centre, 6 right-middle, 7 bottom-centre, 8 left-middle;
  // y up); zero when the picture does not exist. The other arguments of the real query are
  // accepted and have no effect here (the rectangles have no parents or temporary slots).
  platform::Vec3 zahyou(const std::string& pic_name, int type, int type_itizi_not, float x_point,
                        float y_point, int oya_flag) const;
};

namespace pic {

inline pic_get get;
// True when the picture exists.
bool chk(const std::string& pic_name);

// Stand-in only: creates or replaces the rectangle of a picture, and deletes one or all.
void box(const std::string& pic_name, float left, float bottom, float width, float height);
void del(const std::string& pic_name);
void all_del();

}  // namespace pic
}  // namespace grotto::input_stand_in
