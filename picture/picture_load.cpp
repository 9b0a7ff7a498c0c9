// Loading pictures: sprites from the assets, cached by path, the blank for a missing file, and
// readable copies of textures.

#include <algorithm>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "core/d.hpp"
#include "core/file_cont.hpp"
#include "picture/picture.hpp"
#include "picture/picture_detail.hpp"
#include "platform/render/renderer.hpp"

namespace grotto::picture {

namespace {

// When each cached sprite was last asked for, by a count of the loads.
std::uint64_t sprite_clock = 0;
std::unordered_map<std::string, std::uint64_t> sprite_last_load;

void note_load(const std::string& path) {
  sprite_last_load[path] = ++sprite_clock;
}

void cache_sprite(const std::string& path, const platform::Sprite& sprite) {
  sprite_dic[path] = sprite;
  note_load(path);
}

}  // namespace

namespace detail {

std::optional<platform::Sprite> load_new(const std::string& path, std::string& failure,
                                         std::span<const platform::TextureRef> spares) {
  std::optional<asseting::asset> a =
      asset_load_for_tests ? asset_load_for_tests(path) : asseting::load(path);
  if (!a) {
    failure = "no asset at \"" + path + "\"";
    return std::nullopt;
  }
  std::string error;
  // With the renderer's context the picture decodes straight into its texture (no decoded copy
  // of the whole picture waits for the first draw); without one it is uploaded when first drawn.
  if (platform::Renderer::current()) {
    if (platform::TextureRef texture = platform::Texture::decode_uploaded(a->bytes, &error, spares))
      return platform::Sprite::whole(std::move(texture));
  } else if (std::optional<platform::Bitmap> bitmap = platform::decode_bitmap(a->bytes, &error)) {
    return platform::Sprite::whole(platform::Texture::from_bitmap(std::move(*bitmap)));
  }
  failure = "\"" + path + "\" is no picture: " + error;
  return std::nullopt;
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
  // Unshown pictures beyond the budget go before the decoding, so its buffers do not come on
  // top of them; one of the same size lends the new picture its texture storage.
  std::vector<platform::TextureRef> released;
  release_unused_sprites(&released);
  std::string failure;
  if (std::optional<platform::Sprite> s = load_new(path, failure, released)) {
    if (cache) cache_sprite(path, *s);
    return *s;
  }
  d::b("画像ファイルなしエラー　ファイルパス：「" + path + "」 ", 1);
  d::b("(<color=red>" + failure + "</color>) ");
  return blank_sprite();
}

}  // namespace detail

platform::Sprite load_sprite(const std::string& image_path) {
  std::string path = file_cont::path_str_check(image_path);
  if (auto it = sprite_dic.find(path); it != sprite_dic.end()) {
    note_load(path);
    return it->second;
  }
  return detail::load_or_blank(path, true);
}

std::size_t release_unused_sprites(std::vector<platform::TextureRef>* released_textures) {
  // A texture whose only holder is its cache entry is shown by no picture: its storage (the GL
  // driver's copy, or the decoded pixels before the first draw) is kept only for a reload.
  struct Unused {
    std::uint64_t last_load;
    std::size_t bytes;
    std::unordered_map<std::string, platform::Sprite>::iterator entry;
  };
  std::vector<Unused> unused;
  std::size_t kept = 0;
  for (auto it = sprite_dic.begin(); it != sprite_dic.end(); ++it) {
    const platform::TextureRef& texture = it->second.texture;
    if (!texture || texture.use_count() != 1) continue;
    auto last = sprite_last_load.find(it->first);
    std::size_t bytes = static_cast<std::size_t>(texture->width()) * texture->height() * 4;
    unused.push_back({last == sprite_last_load.end() ? 0 : last->second, bytes, it});
    kept += bytes;
  }
  if (kept <= sprite_cache_unused_bytes) return 0;
  std::sort(unused.begin(), unused.end(),
            [](const Unused& a, const Unused& b) { return a.last_load < b.last_load; });
  std::size_t released = 0;
  for (const Unused& u : unused) {
    if (kept <= sprite_cache_unused_bytes) break;
    sprite_last_load.erase(u.entry->first);
    if (released_textures) released_textures->push_back(std::move(u.entry->second.texture));
    sprite_dic.erase(u.entry);
    kept -= u.bytes;
    released += u.bytes;
  }
  return released;
}

bool asset_present(const std::string& image_path) {
  std::string path = file_cont::path_str_check(image_path);
  return (asset_load_for_tests ? asset_load_for_tests(path) : asseting::load(path)).has_value();
}

platform::Sprite load_sprite_test(const std::string& image_path) {
  std::string path = file_cont::path_str_check(image_path);
  if (auto it = sprite_dic.find(path); it != sprite_dic.end()) {
    note_load(path);
    return it->second;
  }
  release_unused_sprites();
  std::string failure;
  std::optional<platform::Sprite> sprite = detail::load_new(path, failure);
  if (sprite) {
    cache_sprite(path, *sprite);
  } else {
    d::b("画像ファイルなしエラー　ファイルパス：「" + path + "」 ", 1);
    d::b("(<color=red>" + failure + "</color>) ");
    std::string blank = file_cont::path_str_check(blnck_pic_path);
    if (auto it = sprite_dic.find(blank); it != sprite_dic.end()) return it->second;
    sprite = detail::blank_sprite();
    cache_sprite(blank, *sprite);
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
