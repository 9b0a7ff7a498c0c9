// The developer check of the speed-line sprites: three copies side by side moving to and fro,
// then clipped by a rotated mask, with key pauses between the stages.

#include "picture/pic.hpp"
#include "core/d.hpp"
#include "picture/dorrow.hpp"
#include "picture/pic_effect.hpp"
#include "picture/pic_move.hpp"
#include "picture/picture.hpp"

namespace grotto::pic_effect {

platform::Task<void> roop_pic(std::string setumei) {
  const std::string path = picture::picture_path + "koukasen";
  const std::string head = std::string("あああ") + "いいい";
  const std::string main_name = head + "＿" + "_画像";
  const std::string right_name = head + "＿1" + "_画像";
  const std::string left_name = head + "＿2" + "_画像";
  picture::print(main_name, path, 1000);
  pic::idou(main_name, 640, 360, 0, 0, 0);
  const platform::Vec2 wh = pic::get.size(main_name, 0, 1);
  picture::print(right_name, path, 1000);
  pic::idou(right_name, 640 + wh.x, 360, 0, 0, 0);
  picture::print(left_name, path, 1000);
  pic::idou(left_name, 640 - wh.x, 360, 0, 0, 0);
  d::b("あああ");
  d::b("いいい");
  d::b("ぱす:" + path);
  if (hooks.key_pause) co_await hooks.key_pause(setumei);

  // To and fro by one picture width, without end.
  const std::vector<std::string> strip = {main_name, right_name, left_name};
  auto steps = std::make_shared<std::vector<pic_move::idou_set>>();
  steps->emplace_back(0, 1.0f);
  steps->back().x = wh.x;
  steps->emplace_back(0, 1.0f);
  pic_move::idou(strip, steps);

  const std::string mask_name = "ますくうう";
  dorrow::dorrow_set box(0);
  box.pivot = 0;
  box.x = 640;
  box.y = 360;
  box.size_x = wh.x;
  box.size_y = wh.y;
  dorrow::pic_box(mask_name, box, 11, 10);
  const std::string crest_name = head + "_バリア";
  picture::print(crest_name, picture::picture_path + "baria_wansyou", 1010);
  pic::idou(crest_name, 640, 360, 0, 0, 0);
  pic::rol(crest_name, 45, 0, 0, 0);
  std::vector<std::string> all = strip;
  all.push_back(crest_name);
  for (const std::string& name : all) pic::oya_set_mask(mask_name, name, 0);
  pic::mask_set(mask_name, 1);
  if (hooks.key_pause) co_await hooks.key_pause(setumei);

  // Everything together, so that the crest's centre lands on (200, 300).
  const platform::Vec3 centre = pic::get.zahyou(crest_name, 0, 0, 0, 0, 1);
  all.push_back(mask_name);
  pic::idou(all, 200 - centre.x, 300 - centre.y, 0, 0, 1);
}

}  // namespace grotto::pic_effect
