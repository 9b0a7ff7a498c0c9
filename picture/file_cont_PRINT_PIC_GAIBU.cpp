/*
 * Turns a picture file under the local data folder into a sprite picture. Both forms send the path
 * through outside_path before anything touches the disk, then decode the file, wrap the bitmap in
 * a texture and a whole-texture sprite, and return what picture::print gives. They differ in the
 * decoding: one fits the bitmap to a box and reports the source size, the other goes through
 * GET_IMAGE_FLIE.
 */
#include "picture/file_cont_PRINT_PIC_GAIBU.hpp"

#include "core/d.hpp"
#include "core/file_cont.hpp"
#include "picture/picture.hpp"
#include "platform/files/file_system.hpp"
#include "platform/render/texture.hpp"

namespace grotto::file_cont {

namespace {

// The local path of an outside picture, or "" (with its error line) when it would leave the
// data folder.
std::string outside_path(const std::string& pic_path) {
  if (!stays_inside(pic_path)) {
    d::b("外部画像のパスがデータフォルダの外を指すので読みません：" + pic_path, 1);
    return "";
  }
  // A bare "a.png" gets picture::picture_path in front, while "x/a.png" is used as written.
  return local_path(pic_path.find('/') == std::string::npos ? picture::picture_path + pic_path
                                                           : pic_path);
}

}  // namespace

std::string PRINT_PIC_GAIBU(const std::string& pic_name, const std::string& pic_path, int layer_no,
                            int fit_w, int fit_h, int& source_w, int& source_h) {
  // Cleared before the first return, so a refused or missing file reports 0 x 0.
  source_w = source_h = 0;
  const std::string path = outside_path(pic_path);
  if (path.empty() || !platform::is_file(path)) return "";
  std::string error;
  std::optional<platform::Bitmap> small;
  try {
    small = platform::decode_bitmap_fitted(platform::read_file(path), fit_w, fit_h, &source_w,
                                           &source_h, &error);
  } catch (const std::exception& e) {
    // A thrown error leaves small empty, so it ends in the same branch as a file the decoder
    // rejects.
    error = e.what();
  }
  if (!small) {
    d::b("(<color=red>" + error + "</color>) " + path, 1);
    // Cleared again because the decoder was handed pointers to both.
    source_w = source_h = 0;
    return "";
  }
  platform::Sprite sprite =
      platform::Sprite::whole(platform::Texture::from_bitmap(std::move(*small)));
  return picture::print(pic_name, sprite, layer_no, path);
}

std::string PRINT_PIC_GAIBU(const std::string& pic_name, const std::string& pic_path,
                            int layer_no) {
  const std::string path = outside_path(pic_path);
  if (path.empty()) return "";
  std::optional<platform::Image> image = GET_IMAGE_FLIE(path);
  if (!image) return "";
  platform::Sprite sprite = platform::Sprite::whole(
      platform::Texture::from_bitmap(platform::Bitmap::from_decoded(*image)));
  return picture::print(pic_name, sprite, layer_no, path);
}

}  // namespace grotto::file_cont
