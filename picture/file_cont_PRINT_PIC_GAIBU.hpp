#pragma once

// file_cont::PRINT_PIC_GAIBU: a picture from outside the bundles (the user's data folder) shown
// as a sprite picture. It belongs to the file service but draws through picture::print, so it
// lives with the picture layer.

#include <string>

namespace grotto::file_cont {

// A path that could leave the data folder (absolute, a drive letter, a ".." segment) is refused
// with an error line and gives "". A path without "/" is taken in picture::picture_path, then
// under the local data folder. The
// file is decoded by the checked decoder of GET_IMAGE_FLIE; a missing file or one that is no
// picture gives "" (an unreadable one with its error line). Otherwise the ID name of the new
// sprite picture.
std::string PRINT_PIC_GAIBU(const std::string& pic_name, const std::string& pic_path, int layer_no);

}  // namespace grotto::file_cont
