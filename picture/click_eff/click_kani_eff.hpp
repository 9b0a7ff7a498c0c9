#pragma once

// Click effects: a short animation of the animation table played over a clicked box button
// (a picture drawn by dorrow::pic_box), clipped to the box by a mask group, and cleaned up when
// it ends; and a free variant at a point or over a named picture. Each effect is its own
// fire-and-forget flow (uni_col::main); a caller that needs to know when it is over polls
// END_FLAG of the record it passed (1 made, 2 playing, 0 ended).
//
// Picture names of an effect with base name B: the mask group B + "クリックアニメ_親", the mask box
// B + "アニッマスク" and the animation B + "アニッmezikkou".

#include <memory>
#include <string>
#include <vector>

#include "platform/render/math.hpp"
#include "platform/runtime/task.hpp"

namespace grotto::click_kani_eff {

// Options of the button effect; shared with the caller, who may watch it.
struct set_kani {
  int del_flag = 1;                        // 1: the pictures go one frame after the end
  int oomoto_kietara_del_NO_flag = 0;      // 1: keeps playing when the clicked picture goes
  int masku_NO_flag = 0;                   // 1: not clipped to the clicked picture
  std::vector<std::string> pic_name_list;  // receives the mask box and the animation
  int pivot = 0;  // pivot number of the clicked picture where the animation is placed
  float anime_size_x = 100;
  float anime_size_y = 100;
  float anime_zurasi_x = 0;  // offset from that point
  float anime_zurasi_y = 0;
  float alpfa = 255;
  int END_FLAG = 1;
};

// Options of the free effect; shared with the caller.
struct set {
  // Place and mask size when no picture is named.
  struct taget {
    platform::Vec2 zahyou{0, 0};           // the animation's point and the mask's centre
    platform::Vec2 mask_box_size{-1, -1};  // an x of -1: no mask
  };

  int del_flag = 1;                        // not read by the free effect
  std::vector<std::string> pic_name_list;  // receives every picture; all go at the end
  int laner_no_kiso = -1;                  // -1: the top layer + 10, written back at the start
  float anime_size_x = 100;
  float anime_size_y = 100;
  float anime_zurasi_x = 0;
  float anime_zurasi_y = 0;
  float alpfa = 255;
  int END_FLAG = 1;
  std::string pic_name_kiso;  // empty: "簡易マスククリックアニメ", written back at the start
  std::string taget_pic_name;  // empty: taget_set places the effect
  int taget_pivot = 0;
  std::shared_ptr<taget> taget_set;  // none unless given
};

// The button effect over pic_name_oomoto, only for a picture whose file path contains
// dorrow::pre_box; a missing record is a default one.
void main(const std::string& pic_name_oomoto, const std::string& animeDB_meigi,
          std::shared_ptr<set_kani> ani_set = nullptr);
// The free effect; a missing record is a default one.
void main2(const std::string& animeDB_meigi, std::shared_ptr<set> ani_set = nullptr);

// The flows: each completes when its effect has ended and been cleaned up.
platform::Task<void> anime_kihon_ie(std::string pic_name_oomoto, std::string animeDB_meigi,
                                    std::shared_ptr<set_kani> ani_set);
platform::Task<void> anime_kihon_ie2(std::string animeDB_meigi, std::shared_ptr<set> ani_set);

}  // namespace grotto::click_kani_eff
