#include "core/sub.hpp"

#include "core/g.hpp"

namespace grotto::sub {

float deltaTime(int kasoku_OK_flag, const std::vector<std::string>& kasoku_list) {
  float t = g::flame_time * (kasoku_OK_flag == 1 ? kasoku : 1.0f);
  for (const auto& title : kasoku_list)
    if (const float* f = g::kasoku_keisu_dic.find(title)) t *= *f;
  return t;
}

void kasoku_dic_set(const std::string& titile, float bairtu) {
  g::kasoku_keisu_dic[titile] = bairtu;
}

}  // namespace grotto::sub
