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

// The same, with the picture shrunk while it is decoded to fit fit_w x fit_h (its shape kept),
// for a picture shown small: no full-size copy is made or uploaded. source_w / source_h get the
// file's own size (0 when nothing was shown).
std::string PRINT_PIC_GAIBU(const std::string& pic_name, const std::string& pic_path, int layer_no,
                            int fit_w, int fit_h, int& source_w, int& source_h);

}  // namespace grotto::file_cont
