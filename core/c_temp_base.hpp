#pragma once

// The fields of c_temp that core itself reads; data/ declares the rest of c_temp and sets these
// at start-up (c_temp::get_load_adoress).

#include <string>

namespace grotto::c_temp {

// The local data folder, ending in "/"; every path "under the local data folder" gets it in
// front (file_cont). Empty means paths are used as given.
inline std::string loacl_address;

}  // namespace grotto::c_temp
