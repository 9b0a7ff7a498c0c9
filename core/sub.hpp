#pragma once

// Shared small utilities: bounds, arithmetic, random numbers, the acceleration context and
// table helpers.

#include <string>
#include <vector>

namespace grotto::sub {

// Global speed factor of this frame: 1, 2 while "加速" is held, 100 while "超加速" is held.
inline float kasoku = 1;
inline float skip_flag = 0;

// Frame time scaled by the global factor (when kasoku_OK_flag is exactly 1) and by the named
// factors of the listed titles.
float deltaTime(int kasoku_OK_flag, const std::vector<std::string>& kasoku_list = {});
void kasoku_dic_set(const std::string& titile, float bairtu);

}  // namespace grotto::sub
