/*
 * Lookups are handed to mz::text with this namespace's own db_name, so the column choice is made
 * there.
 */
#include "data/mzb.hpp"

#include "data/mz.hpp"

namespace grotto::mzb {

std::string text(const std::string& title) {
  return mz::text(title, db_name, 0);
}

std::string text(const std::string& title, int setumei_flag) {
  return mz::text(title, db_name, setumei_flag);
}

std::string tikan_text(const std::string& msg) {
  return msg;
}

}  // namespace grotto::mzb
