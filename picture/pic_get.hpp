#pragma once

// Queries on the layer table: positions at pivot points, sizes, scales, colours, angles, layers,
// and name listings. pic_get holds no state; the picture API keeps one instance (pic::get).
// Queries are pure reads (one size query writes two debug lines); an absent picture (empty name
// or not in the table) gives the neutral value of each query. They read the entry in place and
// allocate nothing, apart from the name lists they return.
//
// Pivot numbers: 0 centre, 1 top-left, 2 top-right, 3 bottom-right, 4 bottom-left, 5 top-centre,
// 6 right-middle, 7 bottom-centre, 8 left-middle (y up). Selectors (`type_itizi_not`): 1 the
// base value, k + 1 temporary slot k alone (k >= 1), 0 the effective value.

#include <string>
#include <vector>

#include "data/pic_set.hpp"
#include "platform/render/math.hpp"

namespace grotto {

class pic_get {
 public:
  // Side factors of pivots 1-8: H 1 left, -1 right; V -1 top, 1 bottom; 0 outside 1-8.
  static float pivot_H(int pivot);
  static float pivot_V(int pivot);

  // The point of the picture at pivot `type` (1-8; 0 or below -1: factors x_point, y_point;
  // above 8: the centre; -1: the raw position written to the position transform), with the
  // parents' raw positions added when type_itizi_not is 0 and oya_flag 1. z is the drawing depth.
  platform::Vec3 zahyou(const std::string& pic_name, int type, int type_itizi_not, float x_point,
                        float y_point, int oya_flag) const;
  // A point of the box enclosing the listed pictures that exist ((0, 0) when none).
  platform::Vec3 zahyou(const std::vector<std::string>& pic_names, int pivot) const;
  // (width, height) by kind; gazou_type 1 unscaled; oya_FLAG 0: percent of the parent's size.
  platform::Vec2 size(const std::string& pic_name, int gazou_type, int oya_FLAG) const;
  // Size of the enclosing box of the listed pictures.
  platform::Vec2 size(const std::vector<std::string>& pic_names) const;
  // Scale in percent (x, y) and the local z scale of the scale transform.
  platform::Vec3 bairitu100(const std::string& pic_name, int type_itizi_not) const;
  platform::Vec3 bairitu01(const std::string& pic_name, int type_itizi_not) const;
  // Colour 0-255 (not clamped), and 0-1.
  platform::Color col255(const std::string& pic_name, int type_itizi_not) const;
  platform::Color col01(const std::string& pic_name, int type_itizi_not) const;
  // Angles in degrees.
  platform::Vec3 rol(const std::string& pic_name, int type_itizi_not) const;
  // The rotation to show: mirroring turns about y (180) and negates z unless card_kaiten_FLAG 1.
  platform::Quat rol_quate(const std::string& pic_name, int type_itizi_not,
                           int card_kaiten_FLAG) const;
  // Layer number (selector 2: the temporary offset alone); plus the parents' when oya_hukumu 1.
  int layer_no(const std::string& pic_name, int type_itizi_not, int oya_hukumu) const;
  // Highest effective layer of the pictures counted for it (not_layer_get_flag <= 0), at least 0.
  int max_layer() const;
  // Names whose effective layer lies between the two bounds (either order, both included).
  std::vector<std::string> layer_picname(int start_no, int end_no) const;
  // Names that begin with the text, in registration order.
  std::vector<std::string> pic_serch_front(const std::string& pic_name_zenpou) const;
  // Every descendant once, depth first; names in zyogai_list are skipped and it grows by
  // everything listed (nullptr: a new empty list).
  std::vector<std::string> ko_list(const std::string& pic_name_oya,
                                   std::vector<std::string>* zyogai_list = nullptr) const;
  // target - now.
  platform::Vec2 zahyou_sabun(platform::Vec2 now, platform::Vec2 target) const;
  // target - the picture's point at `pivot`.
  platform::Vec2 zahyou_sabun(const std::string& pic_name, int pivot, platform::Vec2 target) const;
  // The point at the picture's own pivot - its point at mokuteki_pivot; (0, 0) when absent.
  platform::Vec2 zahyou_sabun(const std::string& pic_name, int mokuteki_pivot) const;
  // Scale percentages that fit the picture into (x_size, y_size); -1 is no limit; 100 on an axis
  // that already fits or has size 0.
  platform::Vec2 mozi_tyousei_size(const std::string& pic_name, float x_size, float y_size,
                                   int size_get_type) const;
  // Percentages of a wanted size against the current size (100 on an axis of size 0).
  platform::Vec2 size_biritu(const std::string& pic_name, float x_size, float y_size) const;
  // Duration of a move of that distance at one_sec_idouryou per second, within the two limits.
  float sokudo_get(float distance, float one_sec_idouryou, float saitei_sec,
                   float saikou_sec) const;
  float sokudo_get(const pic::set& request, float one_sec_idouryou, float saitei_sec,
                   float saikou_sec) const;
  float sokudo_get(platform::Vec2 vector, float one_sec_idouryou, float saitei_sec,
                   float saikou_sec) const;
  // (pattern_x, pattern_y); (0, 0) when absent.
  platform::Vec2 pattern(const std::string& pic_name) const;
  // The horizontally mirrored pivot number (1-2, 3-4, 6-8 swap).
  int pivot_reavece(int now_pivot) const;
};

}  // namespace grotto
