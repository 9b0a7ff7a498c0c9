#pragma once

// The acceleration indicator: ">>" at the top right of the screen while "加速" is held, ">>>>"
// while "超加速" is held, on a translucent frame.

#include <string>
#include <vector>

#include "platform/runtime/routine.hpp"

namespace grotto::kasoku_chk {

inline const std::string pic_name_kihon = "00加速表記";
// 1 while the indicator routine runs; a soft reset that stops it clears the flag again, so the
// restarted start-up chain brings the indicator back.
inline int GO_flag = 0;

// Every frame: when sub::kasoku changed, the old mark goes and the new one (">>>>" above 90,
// ">>" above 1) is shown. Ends at once while another one runs.
platform::Routine chkc_go();
// Shows the mark (text, pivot 2 at (1270, 710), alpha 120, sorting order 20) on its frame;
// returns both picture names, the mark's first.
std::vector<std::string> print_text(const std::string& print_str);

}  // namespace grotto::kasoku_chk
