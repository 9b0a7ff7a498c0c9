/*
 * Plays a growing, fading square over a picture, but only one whose file path contains
 * "click_square". main checks the picture and starts play through uni_col without waiting for it;
 * play reports its progress in the shared set_kani.
 */
#include "input_ui/choice_stand_ins.hpp"

#include "core/str.hpp"
#include "core/uni_col.hpp"
#include "core/wait.hpp"
#include "picture/pic.hpp"
#include "picture/pic_get.hpp"
#include "picture/picture.hpp"

namespace grotto::choice_stand_in::click_kani_eff {

namespace {

constexpr double play_sec = 0.4;

platform::Task<void> play(std::string target, std::string name, std::shared_ptr<set_kani> set) {
  set->END_FLAG = 2;
  const pic_get get;
  const platform::Vec3 centre = get.zahyou(target, 0, 0, 0, 0, 1);
  const platform::Vec2 size = get.size(target, 0, 1);
  picture::print(name, picture::picture_path + "click_square", get.max_layer() + 20);
  set->pic_name_list.push_back(name);
  pic::idou(name, centre.x + set->anime_zurasi_x, centre.y + set->anime_zurasi_y, 0, 0, 0);
  pic::size(name, size.x * 0.5f, size.y * 0.5f, 0, 0);
  pic::size(name, size.x, size.y, play_sec, 0);
  pic::alpha(name, set->alpfa * 0.6f, 0, 0, 0);
  pic::alpha(name, 0, play_sec, 0, 0);
  double elapsed = 0;
  // Time is counted as 1/30 s per frame, so 0.4 s is about 12 passes. If the target disappears the
  // loop ends early, unless oomoto_kietara_del_NO_flag is 1.
  while (elapsed < play_sec && (set->oomoto_kietara_del_NO_flag == 1 || pic::chk(target))) {
    co_await wait::f();
    elapsed += 1.0 / 30;
  }
  set->END_FLAG = 0;
  if (set->del_flag == 1) {
    co_await wait::f();
    pic::del(name);
  }
}

}  // namespace

void main(const std::string& pic_name_oomoto, const std::string& animeDB_meigi,
          std::shared_ptr<set_kani> ani_set) {
  (void)animeDB_meigi;
  // play writes to the set without a null check, so a caller that passes none gets a fresh one.
  if (!ani_set) ani_set = std::make_shared<set_kani>();
  const picture::pic_cach* e =
      pic_name_oomoto.empty() ? nullptr : picture::pic_cach_list.find(pic_name_oomoto);
  if (!e || !e->data || !str::check(e->data->file_path, "click_square")) return;
  uni_col::main(play(pic_name_oomoto, pic_name_oomoto + "アニッmezikkou", ani_set));
}

}  // namespace grotto::choice_stand_in::click_kani_eff
