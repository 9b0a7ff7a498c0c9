/*
 * Turns an attribute letter into its number through DB_tuika::zokusei_db_str, which must be filled
 * before the call.
 */
#include "derived_tables/b_c.hpp"

#include "core/d.hpp"
#include "derived_tables/DB_tuika.hpp"

namespace grotto::b_c {

int zokusei_ID_str(const std::string& zokusei_str) {
  if (const int* id = DB_tuika::zokusei_db_str.find(zokusei_str)) return *id;
  d::b("ぞくせい文字 が存在していない：" + zokusei_str, 1);
  return -1;
}

}  // namespace grotto::b_c
