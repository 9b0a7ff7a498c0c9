#pragma once

// Radial fills: a user-interface image picture revealed or hidden by its fill amount over time,
// vertically, horizontally or around a corner, an edge or its centre. A run is a timed process
// of its picture under the title "ラディカル_＄一時0_": a newer run on the same picture takes the
// title over, and the run ends when its picture is deleted or made again.

#include <memory>
#include <string>
#include <vector>

#include "data/cls_temp.hpp"
#include "platform/render/scene.hpp"
#include "platform/runtime/routine.hpp"

namespace grotto::radial {

// A request. The routine shares it with the caller and writes saidai_ti, image_cmp,
// iti_hikanai_flag and syori_set into it.
struct set {
  int type = 0;              // 1 vertical, 2 horizontal, 3 radial 90, 4 radial 180, else 360
  int siten_type = 0;        // fill origin
  int hyouzi_flag = 0;       // 1 reveal: the amount grows with the value; 0 hide
  int tokeimawari_flag = 0;  // circular types: 1 counter-clockwise (before the reveal flip)
  float syori_sec = 0;
  float delay_sec = 0;
  float start = 0;  // percent (types 1, 2) or degrees
  float goal = 0;
  int kasoku_OK_flag = 1;
  std::vector<std::string> kasoku_dic_titile;
  float time_bairitu = 1;                  // multiplies the time each frame adds
  float saidai_ti = 0;                     // full scale: 100, 90, 180 or 360
  platform::Node image_cmp;                // the node whose UI image is filled
  int iti_hikanai_flag = 0;                // 1 in reveal mode: the amount is the value itself
  cls_temp::chk_pic_syori_data syori_set;  // the run's process handle
};

// Starts the fill of pic_name; returns at once. Type 0 writes "ラジアル０番目エラー：" + the name
// and starts nothing; a picture without a UI image gets one error line and no run. Progress is 1
// when the duration is 0; after its delay a run goes on only while its picture keeps the ID it
// started with.
void main(const std::string& pic_name, std::shared_ptr<set> ra_set);
// The frame-step routine of one run.
platform::Routine syori(std::string pic_name, std::shared_ptr<set> ra_set);

}  // namespace grotto::radial
