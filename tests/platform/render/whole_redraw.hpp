#pragma once

// The reference for drawing only what changed: a second renderer that draws the same scene whole
// every frame, its target cameras into stand-ins of their textures (so the renderer under test
// keeps its own record of them), and the two frames' pixels. Needs the GL context of a window.

#include <map>
#include <memory>
#include <utility>

#include "platform/render/renderer.hpp"

namespace grotto::platform::testing {

class WholeRedraw {
 public:
  struct Frames {
    FrameReport report;  // what the renderer under test did
    Bitmap drawn, whole;
  };

  // A frame of `scene` drawn by `renderer` (into its own frame texture, as a window that keeps
  // no frame does) and the same frame drawn whole.
  Frames frame(Renderer& renderer, Scene& scene) {
    Frames out;
    out.report = renderer.draw_frame(scene, FrameTarget{1280, 720, false});
    out.drawn = read_pixels(*renderer.frame_target(), {0, 0, 1280, 720});
    if (!whole_) {
      whole_ = std::make_unique<Renderer>();
      whole_->set_partial_redraw(false);
    }
    swap_targets(scene);
    whole_->invalidate();
    whole_->draw_frame(scene, FrameTarget{1280, 720, false});
    swap_targets(scene);
    out.whole = read_pixels(*whole_->frame_target(), {0, 0, 1280, 720});
    return out;
  }

  // Pixels that differ in any channel.
  static std::size_t differing(const Bitmap& a, const Bitmap& b) {
    if (a.pixels.size() != b.pixels.size()) return a.pixels.size() + b.pixels.size();
    std::size_t n = 0;
    for (std::size_t i = 0; i < a.pixels.size(); i += 4)
      for (std::size_t c = 0; c < 4; ++c)
        if (a.pixels[i + c] != b.pixels[i + c]) {
          ++n;
          break;
        }
    return n;
  }

 private:
  // Every target camera's texture, and every picture showing it, changed for its stand-in, or
  // back again.
  void swap_targets(Scene& scene) {
    for (Node root : scene.roots()) collect(scene, root);
    for (Node root : scene.roots()) swap(scene, root);
  }
  void collect(Scene& scene, Node node) {
    if (Camera* c = scene.get<Camera>(node);
        c && c->target && !stand_in_of_.contains(c->target.get())) {
      TextureRef s = Texture::render_target(c->target->width(), c->target->height());
      stand_in_of_[c->target.get()] = s;
      stand_in_of_[s.get()] = c->target;
    }
    for (Node child : scene.children(node)) collect(scene, child);
  }
  void replace(TextureRef& t) {
    if (!t) return;
    auto it = stand_in_of_.find(t.get());
    if (it != stand_in_of_.end()) t = it->second;
  }
  void swap(Scene& scene, Node node) {
    if (Camera* c = scene.get<Camera>(node)) replace(c->target);
    if (auto* r = scene.get<UiRawImage>(node)) replace(r->texture);
    if (auto* r = scene.get<UiImage>(node)) replace(r->sprite.texture);
    if (auto* r = scene.get<SpriteRenderer>(node)) replace(r->sprite.texture);
    if (auto* r = scene.get<SpriteMask>(node)) replace(r->sprite.texture);
    for (Node child : scene.children(node)) swap(scene, child);
  }

  std::unique_ptr<Renderer> whole_;
  // Both ways: a texture to its stand-in, the stand-in to the texture.
  std::map<const Texture*, TextureRef> stand_in_of_;
};

}  // namespace grotto::platform::testing
