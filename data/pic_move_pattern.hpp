#pragma once

// Value records of sprite-sheet animations: one step, the request and the bookkeeping record of
// one run. They sit below the picture layer because the database and motion records hold them;
// picture/ extends namespace pic_move with the animation engine.

#include <memory>
#include <string>
#include <vector>

#include "data/cls_temp_move_data.hpp"

namespace grotto::pic_move {

// One cell of a sheet shown for a time.
struct pattern_set_one {
  int x_no;                // column, from 1
  int y_no;                // row, from 1
  float syori_sec;         // speed-scaled seconds
  float saitei_syori_sec;  // least plain seconds; negative: none
  int eff_syuuryo_flag;    // 1 or more: the effect counts as ended from this cell on

  pattern_set_one(int x, int y, float sec, float saitei_sec, int eff_syuuryo_flagg)
      : x_no(x),
        y_no(y),
        syori_sec(sec),
        saitei_syori_sec(saitei_sec),
        eff_syuuryo_flag(eff_syuuryo_flagg) {}
};

// A sprite-sheet animation request. A value record whose step list is shared: copies of a
// request (the one a run plays among them) see the same list, so a caller may change it while the
// run goes on.
struct pattern_set {
  std::string pic_name;
  std::string iD_name;
  // Steps in playing order.
  std::shared_ptr<std::vector<pattern_set_one>> pattern_list =
      std::make_shared<std::vector<pattern_set_one>>();
  float yoyaku_delay_sec = 0;  // above 0: reserved, starts after this
  float delay_sec = 0;         // before every step but the first
  int modosi_NO_flag = 0;
  int kasoku_OK_flag = 1;
  std::vector<std::string> kasoku_dic_titile;
  int kaisu = 0;  // passes; 0 or less without end
  int ouhuku_flag = 0;
  int last_x = 1;
  int last_y = 1;
  int pattan_tobasi = 0;  // thinning stride under strong acceleration
  int yoteisyutoku_FLAG = 1;

  // type has no effect.
  explicit pattern_set(int type = 0) { (void)type; }
};

// What effect bookkeeping keeps of one pattern run.
struct pattern_kekka {
  std::string pic_name;
  std::string ID_name;
  std::shared_ptr<cls_temp::move_data> move_kekka = std::make_shared<cls_temp::move_data>();
  float syori_time = 0;
  float next_delay_time = 0;
};

}  // namespace grotto::pic_move
