// Loading pictures: sprites from the assets, cached by path, the blank for a missing file, and
// readable copies of textures.

#include "core/d.hpp"
#include "core/file_cont.hpp"
#include "picture/picture.hpp"
#include "picture/picture_detail.hpp"
#include "platform/render/renderer.hpp"

namespace grotto::picture {

namespace detail {

std::optional<platform::Sprite> load_new(const std::string& path, std::string& failure) {
  std::optional<asseting::asset> a =
      asset_load_for_tests ? asset_load_for_tests(path) : asseting::load(path);
  if (!a) {
    failure = "no asset at \"" + path + "\"";
    return std::nullopt;
  }
  std::string error;
  std::optional<platform::Bitmap> bitmap = platform::decode_bitmap(a->bytes, &error);
  if (!bitmap) {
    failure = "\"" + path + "\" is no picture: " + error;
    return std::nullopt;
  }
  return platform::Sprite::whole(platform::Texture::from_bitmap(std::move(*bitmap)));
}

platform::Sprite blank_sprite() {
  std::string failure;
  if (std::optional<platform::Sprite> s =
          load_new(file_cont::path_str_check(blnck_pic_path), failure))
    return *s;
  // Without the blank file, a transparent picture of its size stands in.
  d::b("画像ファイルなしエラー　ファイルパス：「" + blnck_pic_path + "」 ", 1);
  d::b("(<color=red>" + failure + "</color>) ");
  return platform::Sprite::whole(platform::Texture::from_bitmap(platform::Bitmap(100, 100)));
}

platform::Sprite load_or_blank(const std::string& path, bool cache) {
  std::string failure;
  if (std::optional<platform::Sprite> s = load_new(path, failure)) {
    if (cache) sprite_dic[path] = *s;
    return *s;
  }
  d::b("画像ファイルなしエラー　ファイルパス：「" + path + "」 ", 1);
  d::b("(<color=red>" + failure + "</color>) ");
  return blank_sprite();
}

}  // namespace detail

platform::Sprite load_sprite(const std::string& image_path) {
  std::string path = file_cont::path_str_check(image_path);
  if (auto it = sprite_dic.find(path); it != sprite_dic.end()) return it->second;
  return detail::load_or_blank(path, true);
}

bool asset_present(const std::string& image_path) {
  std::string path = file_cont::path_str_check(image_path);
  return (asset_load_for_tests ? asset_load_for_tests(path) : asseting::load(path)).has_value();
}

platform::Sprite load_sprite_test(const std::string& image_path) {
  std::string path = file_cont::path_str_check(image_path);
  if (auto it = sprite_dic.find(path); it != sprite_dic.end()) return it->second;
  std::string failure;
  std::optional<platform::Sprite> sprite = detail::load_new(path, failure);
  if (sprite) {
    sprite_dic[path] = *sprite;
  } else {
    d::b("画像ファイルなしエラー　ファイルパス：「" + path + "」 ", 1);
    d::b("(<color=red>" + failure + "</color>) ");
    std::string blank = file_cont::path_str_check(blnck_pic_path);
    if (auto it = sprite_dic.find(blank); it != sprite_dic.end()) return it->second;
    sprite = detail::blank_sprite();
    sprite_dic[blank] = *sprite;
  }
  if (platform::TextureRef copy = createReadabeTexture2D(sprite->texture)) {
    std::string line;
    if (const platform::Bitmap* pixels = copy->cpu_copy())
      for (std::uint8_t byte : platform::encode_png(*pixels)) line += std::to_string(byte) + ",";
    d::b(line);
  }
  return *sprite;
}

platform::TextureRef createReadabeTexture2D(const platform::TextureRef& texture) {
  if (!texture) return nullptr;
  if (!platform::Renderer::current()) {
    d::b("createReadabeTexture2D: no renderer to read the texture back with", 1);
    return nullptr;
  }
  int w = texture->width(), h = texture->height();
  platform::TextureRef temporary = platform::Texture::render_target(w, h);
  platform::blit(*texture, *temporary);
  platform::TextureRef copy = platform::read_into_texture(*temporary, {0, 0, w, h}, true);
  temporary->release();
  return copy;
}

}  // namespace grotto::picture
