#include "picture/file_cont_PRINT_PIC_GAIBU.hpp"

#include "core/d.hpp"
#include "core/file_cont.hpp"
#include "picture/picture.hpp"
#include "platform/render/texture.hpp"

namespace grotto::file_cont {

std::string PRINT_PIC_GAIBU(const std::string& pic_name, const std::string& pic_path,
                            int layer_no) {
  if (!stays_inside(pic_path)) {
    d::b("外部画像のパスがデータフォルダの外を指すので読みません：" + pic_path, 1);
    return "";
  }
  std::string path =
      pic_path.find('/') == std::string::npos ? picture::picture_path + pic_path : pic_path;
  path = local_path(path);
  std::optional<platform::Image> image = GET_IMAGE_FLIE(path);
  if (!image) return "";
  platform::Sprite sprite = platform::Sprite::whole(
      platform::Texture::from_bitmap(platform::Bitmap::from_decoded(*image)));
  return picture::print(pic_name, sprite, layer_no, path);
}

}  // namespace grotto::file_cont
