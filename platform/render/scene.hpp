#pragma once

// The node tree of the process (platform::scene()), with components, drawn by the renderer.
//
// Scene (scene.cpp) owns nodes in slots; a Node is a slot and a generation, so a handle kept past
// destroy goes stale and every call on it does nothing and answers a neutral value. A node has a
// name, a parent, ordered children, local position, rotation (a quaternion, set from Euler
// degrees z, then x, then y about fixed axes), scale of any sign, rect size and pivot (for UI), a
// render layer 0-31 and an active flag. World = parent world x T*R*S in full 3D. Templates are
// code builders registered by name (add_template, instantiate).
//
// Components are plain structs, at most one of each per node (scene.add<T>(node),
// scene.get<T>(node)): SpriteRenderer, LineRenderer, SpriteMask, SortingGroup, Canvas, UiImage,
// UiRawImage, UiText, UiMask, UiEffects, Camera. How they draw and in which order is
// renderer.hpp's opening comment.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "platform/render/math.hpp"
#include "platform/render/texture.hpp"

namespace grotto::platform {

// Handle of a scene node: slot and generation. A destroyed node's handle goes stale (its slot gets
// a new generation), so copies kept by flows can be tested and are harmless: every call on a dead
// or empty handle does nothing and answers a neutral value.
struct Node {
  std::uint32_t slot = 0;
  std::uint32_t generation = 0;  // 0: the empty handle
  bool empty() const { return generation == 0; }
  friend bool operator==(Node, Node) = default;
};

// Render layer reserved for captures; the main camera does not see it.
inline constexpr int capture_layer = 9;

enum class MaskInteraction { none, visible_inside, visible_outside };
enum class SpriteDrawMode { simple, sliced };

// Draws a sprite in world space at one unit per pixel.
struct SpriteRenderer {
  Sprite sprite;
  Color color;  // kept unclamped; clamped when drawn
  int sorting_order = 0;
  SpriteDrawMode draw_mode = SpriteDrawMode::simple;
  Vec2 size;  // drawn size in sliced mode
  MaskInteraction mask_interaction = MaskInteraction::none;
  int material = 0;  // recorded for callers; every sprite draws with the one sprite shader
  bool enabled = true;
};

// A straight line between two points of the node's space, widths and colours from start to end.
struct LineRenderer {
  Vec3 start, end;
  float start_width = 1, end_width = 1;
  Color start_color, end_color;
  int sorting_order = 0;
  bool enabled = true;
};

// The texels of its sprite with alpha at or above the cut-off form a mask shape (simple mode at
// the sprite's own size). It affects sprite renderers of its own sorting context whose order lies
// in (back_order, front_order] when the custom range is on, all of them otherwise.
struct SpriteMask {
  Sprite sprite;
  float alpha_cutoff = 0.2f;
  bool custom_range = false;
  int front_order = 0;
  int back_order = 0;
  bool enabled = true;
};

// Its subtree is sorted on its own and takes one place in the parent's sorting context.
struct SortingGroup {
  int sorting_order = 0;
  bool enabled = true;
};

// World-space user-interface root: its UI descendants draw in tree order as one sorting unit.
struct Canvas {
  int sorting_order = 0;
};

enum class UiImageType { simple, sliced, filled };
enum class FillMethod { horizontal, vertical, radial90, radial180, radial360 };

// User-interface image over the node's rect (size and pivot). Without a sprite it fills the rect
// in its colour. Fill origins: vertical 0 bottom, 1 top; horizontal 0 left, 1 right; radial 90
// corner 0 bottom-left, 1 top-left, 2 top-right, 3 bottom-right; radial 180 edge 0 bottom,
// 1 left, 2 top, 3 right; radial 360 start 0 bottom, 1 right, 2 top, 3 left.
struct UiImage {
  Sprite sprite;
  Color color;
  Color tint;  // multiplied into `color` when drawn: the state tint of the control it belongs to
  UiImageType type = UiImageType::simple;
  FillMethod fill_method = FillMethod::radial360;
  int fill_origin = 0;
  bool fill_clockwise = true;
  float fill_amount = 1;
  bool enabled = true;
};

// User-interface image showing any texture over the node's rect.
struct UiRawImage {
  TextureRef texture;
  Color color;
  bool enabled = true;
};

enum class TextAnchor {
  upper_left,
  upper_center,
  upper_right,
  middle_left,
  middle_center,
  middle_right,
  lower_left,
  lower_center,
  lower_right,
};

// User-interface text in IPA Gothic. Rich text tags: <color=#RRGGBB>, <color=#RRGGBBAA>,
// </color>, <size=N>, </size>, <b>, </b>; a tagged run takes the tag's colour (alpha included)
// instead of `color`; a malformed tag shows as text.
struct UiText {
  std::string text;
  int font_size = 14;
  Color color;
  TextAnchor alignment = TextAnchor::upper_left;
  bool wrap = true;  // wrap at the rect width
  bool rich_text = true;
  bool enabled = true;

  // Width of the widest line without wrapping.
  float preferred_width() const;
  // Height of the text wrapped at `width`.
  float preferred_height(float width) const;
};

// Clips the UI descendants of its node to its image's alpha (the whole rect without a sprite);
// masks nest by stencil depth.
struct UiMask {
  bool show_graphic = true;
  bool enabled = true;
};

// Outline: copies at (±dx, ±dy); shadow: one copy at (dx, dy). Applied in list order to images
// and texts; a copy's alpha is the effect's alpha times the element's.
struct UiEffect {
  enum class Kind { outline, shadow } kind = Kind::outline;
  Color color{0, 0, 0, 0.5f};
  Vec2 distance{1, -1};
};
struct UiEffects {
  std::vector<UiEffect> list;
};

enum class CameraClear { none, color };

// Orthographic camera looking down the z axis from its node's world position. Size is half the
// view height; the width follows the target's aspect. A drawable shows when the bit of its own
// node's layer is set in the culling mask. No near or far clipping.
struct Camera {
  float orthographic_size = 5;
  std::uint32_t culling_mask = 0xffffffffu;
  CameraClear clear = CameraClear::color;
  Color background{0, 0, 0, 1};
  float depth = 0;
  TextureRef target;  // a render texture, or none for the screen
  bool enabled = true;
};

class Scene;
using TemplateBuilder = std::function<Node(Scene&)>;

// The node tree. Tree order is the order of the roots, then depth-first through ordered children.
class Scene {
 public:
  Scene();
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  Node create(std::string name = {}, Node parent = {});
  // Destroys the node with its whole subtree at once.
  void destroy(Node node);
  bool alive(Node node) const;
  // Puts the node under a new parent (empty: a root), keeping its local values; refused when the
  // parent is the node itself or one of its descendants.
  void set_parent(Node node, Node parent);
  Node parent(Node node) const;
  // Ordered children and roots; copy the list before changing the tree while walking it.
  const std::vector<Node>& children(Node node) const;
  const std::vector<Node>& roots() const { return roots_; }
  // Follows a path of child names separated by "/" from a node (empty node: from the roots).
  Node find(Node from, std::string_view path) const;
  Node find_root(std::string_view name) const;
  const std::string& name(Node node) const;
  void set_name(Node node, std::string name);
  std::size_t node_count() const { return live_count_; }

  void set_local_position(Node node, Vec3 position);
  Vec3 local_position(Node node) const;
  // Euler angles in degrees: z first, then x, then y, about fixed axes; kept as a quaternion.
  void set_local_euler(Node node, Vec3 degrees);
  void set_local_rotation(Node node, Quat rotation);
  Quat local_rotation(Node node) const;
  void set_local_scale(Node node, Vec3 scale);
  Vec3 local_scale(Node node) const;
  // Layout rect of UI elements: size and pivot (0–1 of the size).
  void set_rect_size(Node node, Vec2 size);
  Vec2 rect_size(Node node) const;
  void set_pivot(Node node, Vec2 pivot);
  Vec2 pivot(Node node) const;
  // Render layer 0–31 (values outside are clamped).
  void set_layer(Node node, int layer);
  int layer(Node node) const;
  void set_active(Node node, bool active);
  bool active_self(Node node) const;
  bool active_in_hierarchy(Node node) const;

  // parent world × T·R·S, in full 3D.
  Mat4 local_matrix(Node node) const;
  Mat4 world_matrix(Node node) const;
  Vec3 world_position(Node node) const;

  // Components: at most one of each kind per node. `add` returns the existing one when present;
  // every call answers nullptr on a dead handle.
  template <class T>
  T* add(Node node);
  template <class T>
  T* get(Node node) const;
  template <class T>
  void remove(Node node);

  // World-space box of a node's sprite renderer (drawn size in sliced mode); zero when absent.
  Bounds sprite_bounds(Node node) const;
  // Sets the rect size of a UI image to its sprite's size.
  void set_native_size(Node node);

  // Object templates: code builders registered by name.
  void add_template(std::string name, TemplateBuilder builder);
  bool has_template(std::string_view name) const;
  // Builds a template; an unknown name logs a line and gives a bare node of that name.
  Node instantiate(std::string_view name);

  // Internal access for the draw-list builder.
  struct Data;
  const Data* data(Node node) const;

 private:
  Data* slot_of(Node node);
  void destroy_recursive(std::uint32_t slot);

  std::vector<std::unique_ptr<Data>> slots_;
  std::vector<std::uint32_t> free_;
  std::vector<Node> roots_;
  std::size_t live_count_ = 0;
  std::unordered_map<std::string, TemplateBuilder> templates_;
};

using Components =
    std::tuple<std::unique_ptr<SpriteRenderer>, std::unique_ptr<LineRenderer>,
               std::unique_ptr<SpriteMask>, std::unique_ptr<SortingGroup>, std::unique_ptr<Canvas>,
               std::unique_ptr<UiImage>, std::unique_ptr<UiRawImage>, std::unique_ptr<UiText>,
               std::unique_ptr<UiMask>, std::unique_ptr<UiEffects>, std::unique_ptr<Camera>>;

struct Scene::Data {
  std::uint32_t generation = 1;
  bool alive = false;
  std::string name;
  Node parent;
  std::vector<Node> children;
  Vec3 position;
  Quat rotation;
  Vec3 scale{1, 1, 1};
  Vec2 rect_size{100, 100};
  Vec2 pivot{0.5f, 0.5f};
  int layer = 0;
  bool active = true;
  Components components;
};

template <class T>
T* Scene::add(Node node) {
  Data* d = slot_of(node);
  if (!d) return nullptr;
  auto& p = std::get<std::unique_ptr<T>>(d->components);
  if (!p) p = std::make_unique<T>();
  return p.get();
}

template <class T>
T* Scene::get(Node node) const {
  const Data* d = data(node);
  return d ? std::get<std::unique_ptr<T>>(d->components).get() : nullptr;
}

template <class T>
void Scene::remove(Node node) {
  if (Data* d = slot_of(node)) std::get<std::unique_ptr<T>>(d->components).reset();
}

// The scene of this process: the game and its screens draw into this one.
Scene& scene();

// Creates the root "Main Camera": at (640, 360), size 360 (the 1280×720 logical screen), every
// layer but the capture layer, cleared to black.
Node make_main_camera(Scene& scene);

}  // namespace grotto::platform
