#pragma once

// The handle of a running picture animation. The animation engine registers it in the picture's
// table of running animations under dic_title and hands the same object to the caller, who tests,
// waits for or stops the animation with it; both sides hold it through std::shared_ptr.

#include <string>

namespace grotto::cls_temp {

struct move_data {
  std::string pic_name;
  std::string iD_name;
  std::string dic_title;  // key in the picture's table of running animations
  std::string ID_str;     // identity of this run; the handle is valid while the table holds it
  std::string now_syori_titile;
  std::string now_syori_name;
  std::string move_type_true;  // kind, such as "＃idou_ouhuku＃"
  float yotei_syori_sec = 0;   // planned seconds of one pass
  float yotei_syori_sec_SUM = 0;
  int now_roop_su = 0;
  int kaisu = 0;  // passes asked for; 0 or less without end
  std::string yoyaku_name;
  int chk_eff_flag = 1;
  int eff_syuuryo_flag = 0;
  int SKIP_END_FLAG = 0;  // 1: a finite run ends its wait at once
};

}  // namespace grotto::cls_temp
