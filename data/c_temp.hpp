#pragma once

// Fixed settings of the screen and the data root, and the record of one playing sound loop.
//
// Layer: data/ (grotto_data), the home of c_temp. Its other piece: core/c_temp_base.hpp, the data
// root that core's files read, declared below this layer and set here at start-up.

#include <string>

#include "core/c_temp_base.hpp"  // loacl_address, the data root that file_cont puts in front

namespace grotto::c_temp {

// Prefix of every engine object template name: a template "X" is registered in the scene as
// pre_path + "X".
inline const std::string pre_path = "prefab/";
// The logical screen in screen units.
inline float yoko_size = 1280;
inline float tate_size = 720;

// One sound loop on a numbered channel (music, effect loop or voice loop).
struct bgm_cls {
  std::string DB_name;       // sound name or path
  int volume = 100;          // percent
  int idle_volume = 0;       // idle volume of a voice loop; 0: no idle voice
  std::string idle_ID_name;  // ID of the line that silences the idle voice now

  void copy(const bgm_cls& moto_cls);
};

// Sets the data root to the local data folder + "/" and logs it.
void get_load_adoress();

}  // namespace grotto::c_temp
