/*
 * Copies the settings of one sound loop record to another and derives the data root from the
 * runtime's data folder.
 */
#include "data/c_temp.hpp"

#include "core/d.hpp"
#include "platform/runtime/runtime.hpp"

namespace grotto::c_temp {

void bgm_cls::copy(const bgm_cls& moto_cls) {
  DB_name = moto_cls.DB_name;
  volume = moto_cls.volume;
  idle_volume = moto_cls.idle_volume;
  idle_ID_name = moto_cls.idle_ID_name;
}

void get_load_adoress() {
  std::string root = platform::runtime().data_folder;
  // An empty folder stays empty; adding the slash would turn it into the filesystem root.
  if (!root.empty() && root.back() != '/') root += "/";
  loacl_address = root;
  d::b("炉からドレス：" + loacl_address);
}

}  // namespace grotto::c_temp
