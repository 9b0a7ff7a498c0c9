/*
 * Turns a scene into vertices, indices and draw commands for one view. build runs the stages in a
 * fixed order: collect computes world matrices and files what is drawable into sorting contexts,
 * emit_context sorts these and queues polygons, cull drops hidden ones and picks cheaper states,
 * batch merges the rest into commands and hashes them, and reach_of_clears sizes the stencil
 * clears. Sprite masks and canvas masks share one stencil, so the emitting methods track what it
 * holds in run_context_, run_masks_ and stencil_dirty_. refresh_revisions can follow later to
 * update hashes without a rebuild.
 */
#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/render/renderer.hpp"
#include "platform/render/text.hpp"

namespace grotto::platform {

namespace {

// 1×1 white texture behind lines, untextured images and missing textures.
Texture* white_texture() {
  // Created on the first call and kept, so the pointer stays the same and cull can recognise the
  // texture by comparing addresses.
  static TextureRef white = [] {
    Bitmap image(1, 1);
    std::fill(image.pixels.begin(), image.pixels.end(), 255);
    return Texture::from_bitmap(std::move(image), true);
  }();
  return white.get();
}

std::uint8_t unit_byte(float v) {
  return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

// Clamps a colour and premultiplies it by its alpha.
void set_color(Vertex& v, Color c) {
  // Alpha is clamped before it multiplies, so no channel ends up above alpha. The colour (1, 0.5,
  // 0) at alpha 0.5 becomes the bytes 128, 64, 0 and 128.
  float a = std::clamp(c.a, 0.0f, 1.0f);
  v.r = unit_byte(std::clamp(c.r, 0.0f, 1.0f) * a);
  v.g = unit_byte(std::clamp(c.g, 0.0f, 1.0f) * a);
  v.b = unit_byte(std::clamp(c.b, 0.0f, 1.0f) * a);
  v.a = unit_byte(a);
}

// Converts the sprite's pixel rectangle to texture fractions: 32 pixels from x = 64 in a texture
// 256 wide give 0.25 and 0.125. The sprite must have a texture; a size of 0 is raised to 1 to
// avoid dividing by it.
Rect sprite_uv(const Sprite& s) {
  float tw = static_cast<float>(std::max(s.texture->width(), 1));
  float th = static_cast<float>(std::max(s.texture->height(), 1));
  return {s.rect.x / tw, s.rect.y / th, s.rect.w / tw, s.rect.h / th};
}

// Positive when b points to the left of a, with y upwards; clip_left uses the sign as its side
// test.
float cross(Vec2 a, Vec2 b) {
  return a.x * b.y - a.y * b.x;
}

// Keeps the part of a convex polygon on the left of the line through `c` along `d`.
std::vector<Vec2> clip_left(const std::vector<Vec2>& poly, Vec2 c, Vec2 d) {
  std::vector<Vec2> out;
  for (std::size_t i = 0; i < poly.size(); ++i) {
    Vec2 p = poly[i], q = poly[(i + 1) % poly.size()];
    // Signed distances from the line, both scaled by the length of d. An edge crosses where they
    // differ in sign, so the divisor below is not zero: 3 and -1 put the cut 3/4 of the way from p
    // to q. A point on the line counts as kept.
    float sp = cross(d, p - c), sq = cross(d, q - c);
    if (sp >= 0) out.push_back(p);
    if ((sp >= 0) != (sq >= 0)) out.push_back(p + (q - p) * (sp / (sp - sq)));
  }
  return out;
}

Vec2 direction(float degrees) {
  float r = degrees * 3.14159265358979f / 180.0f;
  return {std::cos(r), std::sin(r)};
}

}  // namespace

// Geometry of a UI graphic in its node's local space, before effects and transform.
struct DrawList::LocalVertex {
  float x, y, u, v;
  Color color;
};
struct DrawList::Poly {
  Texture* texture;
  int first, count;  // convex polygon, drawn as a fan
  int repeat = 1;    // copies of it blended over each other (DrawState::repeat)
};

bool DrawList::visible(const Scene::Data& d) const {
  // One bit per layer: a node on layer 3 shows when the mask contains 8.
  return (view_.culling_mask >> d.layer) & 1u;
}

int DrawList::draw_command_count() const {
  return static_cast<int>(
      std::count_if(commands_.begin(), commands_.end(),
                    [](const DrawCommand& c) { return c.kind == DrawCommand::Kind::draw; }));
}

void DrawList::build(const Scene& scene, const View& view) {
  // Set only while build runs, because the helpers below read the scene through it; it is cleared
  // again at the end.
  scene_ = &scene;
  view_ = view;
  contexts_.clear();
  // Context 0 is the scene itself. The walk starts in it, and so does the emission.
  contexts_.emplace_back();
  vertices_.clear();
  indices_.clear();
  commands_.clear();
  pending_.clear();
  pending_vertices_.clear();
  prims_.clear();
  uses_stencil_ = false;
  covers_view_ = false;
  sprite_order_.clear();
  run_masks_.clear();
  run_context_ = -1;
  stencil_dirty_ = false;
  tree_counter_ = 0;
  Mat4 identity;
  for (Node root : scene.roots()) collect(root, identity, 0, false);
  emit_context(0);
  // Has to come before batch, which skips culled polygons and merges by the states that cull may
  // still change. The clears come last because they need the finished boxes of the commands.
  cull();
  batch();
  reach_of_clears();
  scene_ = nullptr;
}

// Walks parents before children. An inactive node ends the walk for its whole subtree, and no
// matrix is stored for it. The tree number follows the visiting order and later breaks ties in
// sorting.
void DrawList::collect(Node node, const Mat4& parent_world, int context, bool in_canvas) {
  const Scene::Data* d = scene_->data(node);
  if (!d || !d->active) return;
  if (world_.size() <= node.slot) world_.resize(node.slot + 1);
  // Kept as a local copy: the calls for the children may resize world_, and a reference into it
  // would then dangle.
  Mat4 world = parent_world * Mat4::trs(d->position, d->rotation, d->scale);
  world_[node.slot] = world;
  std::uint32_t tree = tree_counter_++;
  float z = world.translation().z;
  const auto& c = d->components;

  int here = context;
  if (auto* group = std::get<std::unique_ptr<SortingGroup>>(c).get();
      group && group->enabled && !in_canvas) {
    // The new context is created before contexts_[context] is touched, since growing the vector
    // can move its elements. Contexts refer to each other by index for the same reason. The group
    // itself is one unit in the outer context, so its contents sort among themselves and move as a
    // block.
    int child = static_cast<int>(contexts_.size());
    contexts_.emplace_back();
    contexts_[context].units.push_back(
        {Unit::Kind::group, node, group->sorting_order, z, tree, child});
    here = child;
  }
  bool canvas_here = in_canvas;
  // Only the outermost canvas becomes a unit. Canvases below it are drawn in the course of its own
  // walk, so their sorting order has no effect.
  if (auto* canvas = std::get<std::unique_ptr<Canvas>>(c).get(); canvas && !in_canvas) {
    contexts_[here].units.push_back({Unit::Kind::canvas, node, canvas->sorting_order, z, tree});
    canvas_here = true;
  }
  if (auto* r = std::get<std::unique_ptr<SpriteRenderer>>(c).get();
      r && r->enabled && r->sprite.valid() && visible(*d))
    contexts_[here].units.push_back({Unit::Kind::sprite, node, r->sorting_order, z, tree});
  if (auto* l = std::get<std::unique_ptr<LineRenderer>>(c).get(); l && l->enabled && visible(*d))
    contexts_[here].units.push_back({Unit::Kind::line, node, l->sorting_order, z, tree});
  if (auto* m = std::get<std::unique_ptr<SpriteMask>>(c).get();
      m && m->enabled && m->sprite.valid() && visible(*d))
    contexts_[here].masks.push_back({node, tree});

  for (Node child : d->children) collect(child, world, here, canvas_here);
}

void DrawList::emit_context(int context) {
  auto& units = contexts_[context].units;
  std::sort(units.begin(), units.end(), [](const Unit& a, const Unit& b) {
    // Lower orders draw first, then larger z, then the earlier place in the tree. Units with
    // (order, z) of (0, 5), (0, 2) and (1, 9) draw in just that sequence. The tree number settles
    // ties between nodes, which std::sort alone would leave open.
    if (a.order != b.order) return a.order < b.order;
    if (a.z != b.z) return a.z > b.z;
    return a.tree < b.tree;
  });
  // Copy: emitting a group sorts another context, and the vector must not move under us.
  std::vector<Unit> sorted = units;
  for (const Unit& u : sorted) {
    switch (u.kind) {
      case Unit::Kind::sprite:
        emit_sprite(u, contexts_[context]);
        break;
      case Unit::Kind::line:
        emit_line(u);
        break;
      case Unit::Kind::canvas:
        // Canvas masks count up from 0, so values left by sprite masks or by an earlier canvas
        // have to be wiped first.
        if (stencil_dirty_) clear_stencil();
        emit_canvas_node(u.node, 0);
        break;
      case Unit::Kind::group:
        emit_context(u.child_context);
        break;
    }
  }
}

// Queues the clear in line with the polygons, so it keeps its place in the drawing order.
// Forgetting the current mask run makes the next masked sprite draw its masks again.
void DrawList::clear_stencil() {
  Pending p;
  p.clear = true;
  pending_.push_back(p);
  stencil_dirty_ = false;
  run_context_ = -1;
  run_masks_.clear();
}

// Queues one convex polygon, with at least three corners, in drawing order. The vertices keep
// their world positions; only the box kept for culling and batching is in view units. A null
// texture stands for plain white.
void DrawList::push_poly(const DrawState& state, Texture* texture, const Vertex* v, int n) {
  if (n < 3) return;
  if (!texture) texture = white_texture();
  Pending p;
  p.state = state;
  p.texture = texture;
  p.first = static_cast<std::uint32_t>(pending_vertices_.size());
  p.count = n;
  // The vertex shader's mapping: view units run -1 to 1 across the view.
  float ax = view_.axis_x.x / view_.half_width, ay = view_.axis_x.y / view_.half_width;
  float bx = view_.axis_y.x / view_.half_height, by = view_.axis_y.y / view_.half_height;
  for (int i = 0; i < n; ++i) {
    pending_vertices_.push_back(v[i]);
    float dx = v[i].x - view_.center_x, dy = v[i].y - view_.center_y;
    // The offset from the view's centre is projected on both view axes, so a rotated view works
    // too. With a half width of 960 and an unrotated axis, a point 480 to the right gets x = 0.5.
    float x = dx * ax + dy * ay, y = dx * bx + dy * by;
    if (i == 0) {
      p.x0 = p.x1 = x, p.y0 = p.y1 = y;
    } else {
      p.x0 = std::min(p.x0, x), p.x1 = std::max(p.x1, x);
      p.y0 = std::min(p.y0, y), p.y1 = std::max(p.y1, y);
    }
  }
  pending_.push_back(p);
}

namespace {

// Pixels of a large polygon: when opaque, it draws without blending.
constexpr float large_area = 256.0f * 256.0f;
// Pixels of a polygon that draws with its texture alone: the many-sampler and texture-array
// shaders cost the software driver about three times the single texture's per pixel, more than
// a draw call of its own past this size.
constexpr float shared_area = 4096;

// Pixel centres that an axis-aligned polygon surely covers, and pixels a polygon may touch
// (a pixel of margin each way), as inclusive ranges.
struct PixelRange {
  int x0, y0, x1, y1;
  bool inside(const PixelRange& o) const {
    return x0 >= o.x0 && y0 >= o.y0 && x1 <= o.x1 && y1 <= o.y1;
  }
  // Both ends belong to the range, hence the + 1: 2 to 5 is four pixels wide.
  long area() const { return static_cast<long>(x1 - x0 + 1) * (y1 - y0 + 1); }
};

// The multiplication carries changes only towards the high bits, so the shift brings them back
// down. The result depends on the order in which values are mixed in.
std::uint64_t mix(std::uint64_t h, std::uint64_t v) {
  h = (h ^ v) * 0x9e3779b97f4a7c15ull;
  return h ^ (h >> 29);
}

// Hashes the exact bit pattern, so 0.0 and -0.0 count as different.
std::uint64_t bits(float f) {
  std::uint32_t u;
  std::memcpy(&u, &f, 4);
  return u;
}

}  // namespace

// Works in two passes. The first looks at each polygon alone: off the view, without colour,
// opaque, or able to use a cheaper state. The second goes from front to back and drops what lies
// behind opaque rectangles, relying on the opaque flags of the first.
void DrawList::cull() {
  const float w = static_cast<float>(view_.width), h = static_cast<float>(view_.height);
  // View units to pixels: in a view 800 wide, 0.5 lands on pixel 600.
  auto px = [&](float v) { return (v * 0.5f + 0.5f) * w; };
  auto py = [&](float v) { return (v * 0.5f + 0.5f) * h; };
  for (Pending& p : pending_) {
    if (p.clear) continue;
    if (p.x1 < -1 || p.x0 > 1 || p.y1 < -1 || p.y0 > 1) {
      p.culled = true;  // wholly off the view
      continue;
    }
    const Vertex* v = &pending_vertices_[p.first];
    // True when colour is all the polygon can change. One that writes the stencil must not be
    // dropped for being invisible, since later polygons test what it wrote.
    bool colour_only = p.state.color_write &&
                       (p.state.stencil == StencilMode::off || p.state.stencil == StencilMode::equal);
    bool clear_colour = true, full_alpha = true;
    for (int k = 0; k < p.count; ++k) {
      if (v[k].r || v[k].g || v[k].b || v[k].a) clear_colour = false;
      if (v[k].a != 255) full_alpha = false;
    }
    // Premultiplied blending of a colour of 0 leaves the frame as it was.
    if (colour_only && clear_colour) {
      p.culled = true;
      continue;
    }
    // The alpha test can discard pixels, so a tested polygon does not count as opaque even with
    // full alpha.
    p.opaque = colour_only && full_alpha && !p.state.alpha_test && p.texture->opaque();
    // Both only where it pays: a draw call of its own costs more than blending or filtering a
    // small quad.
    bool large = (p.x1 - p.x0) * (p.y1 - p.y0) * w * h / 4 >= large_area;
    // The whole view measures 2 by 2 in these units, hence the division by 4. A 1 by 1 box in an
    // 800 x 600 view is 120000 pixels, above both limits. For a slanted polygon the box is an
    // overestimate.
    bool alone = (p.x1 - p.x0) * (p.y1 - p.y0) * w * h / 4 > shared_area;
    if (alone && p.count == 4 && view_.axis_x == Vec2{1, 0} && view_.axis_y == Vec2{0, 1}) {
      // One texel to a pixel on the pixel grid: each corner is a whole pixel, and its texel
      // lies a whole number of texels away from it, the same for every corner.
      auto whole = [](float a) { return std::abs(a - std::round(a)) < 1e-4f; };
      float tw = static_cast<float>(p.texture->width()), th = static_cast<float>(p.texture->height());
      float ox = 0, oy = 0;
      bool aligned = true;
      for (int k = 0; k < 4 && aligned; ++k) {
        float x = px((v[k].x - view_.center_x) / view_.half_width);
        float y = py((v[k].y - view_.center_y) / view_.half_height);
        float dx = v[k].u * tw - x, dy = v[k].v * th - y;
        if (k == 0) ox = dx, oy = dy;
        // Equal offsets at the corners mean a scale of exactly one: pixels 100 and 356 with texels
        // 0 and 256 both differ by -100. Pixel centres then fall on texel centres, where nearest
        // and linear sampling give the same colour.
        aligned = whole(x) && whole(y) && whole(dx) && whole(dy) && std::abs(dx - ox) < 1e-4f &&
                  std::abs(dy - oy) < 1e-4f;
      }
      p.state.nearest = aligned;
    }
    // At full alpha, blending yields the source colour anyway, so the picture stays the same.
    // Small polygons keep blending on because a different state would split their batch.
    if (p.opaque && large) p.state.blend = false;
    // The white texel times the colour is the colour: no texture fetch for it.
    if (alone && p.texture == white_texture() && !p.state.alpha_test && !p.state.repeat)
      p.state.untextured = true;
  }
  if (view_.width <= 0 || view_.height <= 0) return;

  // Back to front: a colour-only polygon that lies inside an opaque rectangle drawn after it
  // (without stencil) cannot show.
  constexpr std::size_t max_covers = 16;
  std::vector<PixelRange> covers;
  // Going backwards, covers holds only rectangles that are drawn after the polygon being tested.
  for (auto it = pending_.rbegin(); it != pending_.rend(); ++it) {
    Pending& p = *it;
    if (p.clear || p.culled) continue;
    bool colour_only = p.state.color_write &&
                       (p.state.stencil == StencilMode::off || p.state.stencil == StencilMode::equal);
    if (colour_only && !covers.empty()) {
      // Rounded outwards here, while the covers below are rounded inwards, so an inexact edge
      // keeps a polygon instead of dropping it. Clamping to the view ignores the parts that run
      // off it.
      PixelRange touched{std::max(static_cast<int>(std::floor(px(p.x0))) - 1, 0),
                         std::max(static_cast<int>(std::floor(py(p.y0))) - 1, 0),
                         std::min(static_cast<int>(std::ceil(px(p.x1))), view_.width - 1),
                         std::min(static_cast<int>(std::ceil(py(p.y1))), view_.height - 1)};
      bool hidden = false;
      for (const PixelRange& c : covers) hidden = hidden || touched.inside(c);
      if (hidden) {
        p.culled = true;
        continue;
      }
    }
    // A stencil test may leave holes, so a polygon with one can be hidden by others but does not
    // hide anything itself.
    if (!p.opaque || p.state.stencil != StencilMode::off || p.count != 4) continue;
    // An axis-aligned rectangle: two distinct x and two distinct y among its corners.
    const Vertex* v = &pending_vertices_[p.first];
    auto on_edge = [&](float a, float lo, float hi) {
      return std::abs(a - lo) < 1e-4f || std::abs(a - hi) < 1e-4f;
    };
    float wx0 = v[0].x, wx1 = v[0].x, wy0 = v[0].y, wy1 = v[0].y;
    for (int k = 1; k < 4; ++k) {
      wx0 = std::min(wx0, v[k].x), wx1 = std::max(wx1, v[k].x);
      wy0 = std::min(wy0, v[k].y), wy1 = std::max(wy1, v[k].y);
    }
    // The box of the corners equals the rectangle on screen only if the view is unrotated or
    // turned by a quarter or half.
    bool axis_aligned = (view_.axis_x.y == 0 && view_.axis_y.x == 0) ||
                        (view_.axis_x.x == 0 && view_.axis_y.y == 0);
    for (int k = 0; k < 4 && axis_aligned; ++k)
      axis_aligned = on_edge(v[k].x, wx0, wx1) && on_edge(v[k].y, wy0, wy1);
    if (!axis_aligned) continue;
    constexpr float e = 1e-3f;
    // Pixel i counts as covered when its centre, i + 0.5, lies inside by the small margin. Edges
    // at 10.0 and 20.0 give the pixels 10 to 19.
    PixelRange cover{static_cast<int>(std::ceil(px(p.x0) - 0.5f + e)),
                     static_cast<int>(std::ceil(py(p.y0) - 0.5f + e)),
                     static_cast<int>(std::floor(px(p.x1) - 0.5f - e)),
                     static_cast<int>(std::floor(py(p.y1) - 0.5f - e))};
    if (cover.x1 < cover.x0 || cover.y1 < cover.y0) continue;
    // Needs a single rectangle over every pixel; several that cover the view together do not set
    // it.
    if (cover.x0 <= 0 && cover.y0 <= 0 && cover.x1 >= view_.width - 1 &&
        cover.y1 >= view_.height - 1)
      covers_view_ = true;
    // The limit bounds the tests per polygon. Once full, the list trades its smallest entry for a
    // larger one; losing a cover only means that less is culled.
    if (covers.size() < max_covers) {
      covers.push_back(cover);
    } else {
      auto smallest = std::min_element(covers.begin(), covers.end(),
                                       [](const PixelRange& a, const PixelRange& b) {
                                         return a.area() < b.area();
                                       });
      if (smallest->area() < cover.area()) *smallest = cover;
    }
  }
}

// Drops stencil work without effect in two backward passes, then writes the remaining polygons
// forward. A polygon can join only the latest command, so merging does not change the drawing
// order.
void DrawList::batch() {
  // A mask shape that only writes the stencil (no colour) where nothing reads it before the next
  // clear changes nothing (the pop of a mask drawn last): left out. Then a stencil clear that no
  // later polygon reads or writes before the next clear changes nothing either.
  bool read_later = false;
  // Backwards, read_later tells whether anything drawn later, up to the next clear, tests the
  // stencil. In the sequence incr, equal, decr, the final decr has no reader and goes, while the
  // equal keeps the incr alive.
  for (auto it = pending_.rbegin(); it != pending_.rend(); ++it) {
    if (it->clear) {
      read_later = false;
    } else if (!it->culled && it->state.stencil != StencilMode::off) {
      bool writes_only = !it->state.color_write && it->state.stencil != StencilMode::equal;
      // A mask that also draws colour is kept, because its picture shows even when nothing tests
      // the stencil.
      if (writes_only && !read_later)
        it->culled = true;
      else if (it->state.stencil != StencilMode::replace)
        read_later = true;  // equal, incr and decr test the stencil
    }
  }
  // Needs the result of the pass above: a clear whose users have all been culled there is dropped
  // as well.
  read_later = false;
  for (auto it = pending_.rbegin(); it != pending_.rend(); ++it) {
    if (it->clear) {
      it->culled = !read_later;
      read_later = false;
    } else if (!it->culled && it->state.stencil != StencilMode::off) {
      read_later = true;
    }
  }
  const float pixel_area = static_cast<float>(view_.width) * static_cast<float>(view_.height) / 4;
  // Tells whether the open command holds a large polygon, which must not have further textures
  // added beside its own.
  bool last_large = false;
  for (const Pending& p : pending_) {
    if (p.culled) continue;
    if (p.clear) {
      DrawCommand c;
      c.kind = DrawCommand::Kind::clear_stencil;
      commands_.push_back(c);
      // A clear gets an entry with a fixed hash, so prims_ has one entry for each queued item that
      // is kept, in drawing order.
      prims_.push_back({.hash = 0x5bd1e995u, .shape = 0x5bd1e995u});
      uses_stencil_ = true;
      continue;
    }
    if (p.state.stencil != StencilMode::off) uses_stencil_ = true;
    bool large = (p.x1 - p.x0) * (p.y1 - p.y0) * pixel_area > shared_area;
    DrawCommand* cmd = nullptr;
    int slot = -1;
    if (!commands_.empty() && commands_.back().kind == DrawCommand::Kind::draw &&
        commands_.back().state == p.state) {
      DrawCommand& last = commands_.back();
      for (int i = 0; i < last.texture_count; ++i)
        if (last.textures[i] == p.texture) slot = i;
      // A texture already in the command is reused at any size; a new one needs a free slot and no
      // large polygon on either side. Small polygons with textures A and B share a command in
      // slots 0 and 1, a large one with C opens another, and a small one with D after it opens a
      // third.
      if (slot < 0 && last.texture_count < max_batch_textures && !large && !last_large) {
        slot = last.texture_count++;
        last.textures[slot] = p.texture;
      }
      if (slot >= 0) cmd = &last;
    }
    if (!cmd) {
      DrawCommand c;
      c.state = p.state;
      c.first_index = static_cast<std::uint32_t>(indices_.size());
      c.textures[0] = p.texture;
      c.texture_count = 1;
      commands_.push_back(c);
      cmd = &commands_.back();
      slot = 0;
      last_large = false;
    }
    last_large = last_large || large;
    const DrawState& s = p.state;
    std::uint64_t hash = 0xcbf29ce484222325ull;
    // The state fields are packed into separate bits, with the cutoff in the low 32, so that
    // different states do not overlap before mixing.
    hash = mix(hash, (std::uint64_t{s.alpha_test} << 40) | (std::uint64_t{s.color_write} << 41) |
                         (std::uint64_t{s.blend} << 42) | (std::uint64_t{s.nearest} << 43) |
                         (std::uint64_t{s.repeat} << 44) | (std::uint64_t{s.untextured} << 45) |
                         (static_cast<std::uint64_t>(s.stencil) << 32) |
                         (std::uint64_t{s.ref} << 48) | bits(s.cutoff));
    hash = mix(hash, reinterpret_cast<std::uintptr_t>(p.texture));
    auto base = static_cast<std::uint32_t>(vertices_.size());
    for (int i = 0; i < p.count; ++i) {
      Vertex v = pending_vertices_[p.first + i];
      v.slot = static_cast<float>(slot);
      vertices_.push_back(v);
      // The slot is left out of the hash: the same polygon keeps its hash when it lands in another
      // place of a batch.
      hash = mix(hash, bits(v.x) | bits(v.y) << 32);
      hash = mix(hash, bits(v.u) | bits(v.v) << 32);
      hash = mix(hash, (std::uint64_t{v.r} << 24) | (std::uint64_t{v.g} << 16) |
                           (std::uint64_t{v.b} << 8) | v.a | bits(v.repeat) << 32);
    }
    // Splits the polygon as a fan around its first corner: a quad gives the triangles 0 1 2 and 0
    // 2 3, six indices, which matches 3 * (4 - 2) below.
    for (int i = 1; i + 1 < p.count; ++i) {
      indices_.push_back(base);
      indices_.push_back(base + i);
      indices_.push_back(base + i + 1);
    }
    cmd->index_count += static_cast<std::uint32_t>(3 * (p.count - 2));
    cmd->x0 = std::min(cmd->x0, p.x0), cmd->y0 = std::min(cmd->y0, p.y0);
    cmd->x1 = std::max(cmd->x1, p.x1), cmd->y1 = std::max(cmd->y1, p.y1);
    DrawPrim prim;
    // The shape is the hash without the texture's revision. Keeping it apart lets
    // refresh_revisions form a new hash without the vertices.
    prim.shape = mix(hash, static_cast<std::uint64_t>(p.count));
    prim.revision = p.texture->revision();
    prim.hash = mix(prim.shape, prim.revision);
    prim.x0 = p.x0, prim.y0 = p.y0, prim.x1 = p.x1, prim.y1 = p.y1;
    // Only render targets are remembered by pointer, and so only their entries are looked at again
    // by refresh_revisions.
    if (p.texture->is_render_target()) {
      prim.target = p.texture;
      map_texture(prim, &pending_vertices_[p.first]);
    }
    prims_.push_back(prim);
  }
}

// Widens the box of each clear over the stencil-using commands that follow it, up to the next
// clear. The pointer into commands_ holds because nothing is added during the loop.
void DrawList::reach_of_clears() {
  DrawCommand* clear = nullptr;
  for (DrawCommand& c : commands_) {
    if (c.kind == DrawCommand::Kind::clear_stencil) {
      clear = &c;
    } else if (clear && c.state.stencil != StencilMode::off) {
      clear->x0 = std::min(clear->x0, c.x0), clear->y0 = std::min(clear->y0, c.y0);
      clear->x1 = std::max(clear->x1, c.x1), clear->y1 = std::max(clear->y1, c.y1);
    }
  }
}

// Picks up new contents of render targets after build. The hash must be formed exactly as in
// batch, from shape and revision, or unchanged polygons would look changed.
void DrawList::refresh_revisions() {
  for (DrawPrim& p : prims_) {
    if (!p.target || p.revision == p.target->revision()) continue;
    p.revision = p.target->revision();
    p.hash = mix(p.shape, p.revision);
  }
}

void DrawList::map_texture(DrawPrim& prim, const Vertex* v) const {
  // The polygon is flat, so three corners give the affine map from (u, v) to view units.
  auto at = [&](const Vertex& a) {
    float dx = a.x - view_.center_x, dy = a.y - view_.center_y;
    return Vec2{(dx * view_.axis_x.x + dy * view_.axis_x.y) / view_.half_width,
                (dx * view_.axis_y.x + dy * view_.axis_y.y) / view_.half_height};
  };
  Vec2 p0 = at(v[0]), p1 = at(v[1]), p2 = at(v[2]);
  float du1 = v[1].u - v[0].u, dv1 = v[1].v - v[0].v;
  float du2 = v[2].u - v[0].u, dv2 = v[2].v - v[0].v;
  float det = du1 * dv2 - du2 * dv1;
  // Texture coordinates that span no area have no inverse, and mapped is left as it was. Written
  // as a negated comparison so that a NaN is turned away too.
  if (!(std::abs(det) > 1e-12f)) return;
  // [m0 m1; m3 m4] (du, dv) = (dx, dy) for both edges.
  float ex1 = p1.x - p0.x, ey1 = p1.y - p0.y, ex2 = p2.x - p0.x, ey2 = p2.y - p0.y;
  // Solves the two edge equations by determinants. For corners (-1, -1), (1, -1), (1, 1) with
  // coordinates (0, 0), (1, 0), (1, 1), det is 1, m0 and m4 are 2, m1 and m3 are 0 and both
  // offsets are -1: x = 2u - 1 and y = 2v - 1.
  float m0 = (ex1 * dv2 - ex2 * dv1) / det, m1 = (ex2 * du1 - ex1 * du2) / det;
  float m3 = (ey1 * dv2 - ey2 * dv1) / det, m4 = (ey2 * du1 - ey1 * du2) / det;
  prim.map = {m0, m1, p0.x - m0 * v[0].u - m1 * v[0].v, m3, m4, p0.y - m3 * v[0].u - m4 * v[0].v};
  prim.mapped = true;
}

namespace {

// Corners and texture coordinates of a 9-sliced rectangle; borders shrink in proportion when the
// drawn size is below their sum. Calls quad(x0, y0, x1, y1, u0, v0, u1, v1) per non-empty cell.
template <class F>
void nine_slice(float x0, float y0, float w, float h, Rect uv, const Sprite& s, F quad) {
  float l = s.border_left, r = s.border_right, b = s.border_bottom, t = s.border_top;
  // Borders of 30 and 30 in a width of 40 are scaled by 2/3 to 20 each; the middle column is then
  // empty and is skipped below.
  if (l + r > w && l + r > 0) {
    float k = w / (l + r);
    l *= k, r *= k;
  }
  if (b + t > h && b + t > 0) {
    float k = h / (b + t);
    b *= k, t *= k;
  }
  float tw = static_cast<float>(std::max(s.texture->width(), 1));
  float th = static_cast<float>(std::max(s.texture->height(), 1));
  float xs[4] = {x0, x0 + l, x0 + w - r, x0 + w};
  float ys[4] = {y0, y0 + b, y0 + h - t, y0 + h};
  // Uses the unshrunk borders, so a corner that was made smaller still shows its whole part of the
  // texture, squeezed.
  float us[4] = {uv.x, uv.x + s.border_left / tw, uv.x + uv.w - s.border_right / tw, uv.x + uv.w};
  float vs[4] = {uv.y, uv.y + s.border_bottom / th, uv.y + uv.h - s.border_top / th, uv.y + uv.h};
  for (int j = 0; j < 3; ++j)
    for (int i = 0; i < 3; ++i)
      if (xs[i + 1] > xs[i] && ys[j + 1] > ys[j])
        quad(xs[i], ys[j], xs[i + 1], ys[j + 1], us[i], vs[j], us[i + 1], vs[j + 1]);
}

}  // namespace

// Draws one sprite, preceded by its masks when the stencil does not hold them yet. The context
// must be an element of contexts_, since its index is worked out from its address.
void DrawList::emit_sprite(const Unit& unit, const Context& context) {
  const auto* r = scene_->get<SpriteRenderer>(unit.node);
  const Sprite& s = r->sprite;
  const Mat4& world = world_[unit.node.slot];
  DrawState state;

  if (r->mask_interaction != MaskInteraction::none) {
    std::vector<std::uint32_t> set;
    for (std::uint32_t i = 0; i < context.masks.size(); ++i) {
      const auto* m = scene_->get<SpriteMask>(context.masks[i].node);
      // The back order is excluded and the front order included: a range from 0 to 5 masks the
      // orders 1 to 5.
      if (!m->custom_range ||
          (m->back_order < r->sorting_order && r->sorting_order <= m->front_order))
        set.push_back(i);
    }
    bool inside = r->mask_interaction == MaskInteraction::visible_inside;
    // With no mask, a sprite visible outside goes on to draw normally with the stencil off.
    if (set.empty() && inside) return;  // no mask covers it
    if (!set.empty()) {
      int ctx_index = static_cast<int>(&context - contexts_.data());
      // Neighbouring sprites under the same masks share one stencil image. A different context or
      // set means a clear and a fresh drawing of the masks.
      if (ctx_index != run_context_ || set != run_masks_) {
        clear_stencil();
        for (std::uint32_t i : set) {
          Node mn = context.masks[i].node;
          const auto* m = scene_->get<SpriteMask>(mn);
          const Mat4& mw = world_[mn.slot];
          Rect uv = sprite_uv(m->sprite);
          float w = m->sprite.rect.w, h = m->sprite.rect.h;
          float x0 = -m->sprite.pivot.x * w, y0 = -m->sprite.pivot.y * h;
          Vertex v[4];
          Vec3 p[4] = {mw.point({x0, y0, 0}), mw.point({x0 + w, y0, 0}),
                       mw.point({x0 + w, y0 + h, 0}), mw.point({x0, y0 + h, 0})};
          float us[4] = {uv.x, uv.x + uv.w, uv.x + uv.w, uv.x};
          float vs[4] = {uv.y, uv.y, uv.y + uv.h, uv.y + uv.h};
          for (int k = 0; k < 4; ++k) {
            v[k] = {p[k].x, p[k].y, us[k], vs[k], 255, 255, 255, 255, 0};
          }
          // Writes 1 to the stencil and no colour. The masks of a set all write the same value, so
          // overlapping ones act as their union; sprites then test for 1 inside or 0 outside.
          DrawState ms{true, m->alpha_cutoff, false, StencilMode::replace, 1};
          push_poly(ms, m->sprite.texture.get(), v, 4);
        }
        run_context_ = ctx_index;
        run_masks_ = set;
        stencil_dirty_ = true;
      }
      state.stencil = StencilMode::equal;
      state.ref = inside ? 1 : 0;
    }
  }

  // Recorded once the masks have let the sprite through and before culling, so hidden sprites are
  // in the list too.
  sprite_order_.push_back(unit.node);
  Rect uv = sprite_uv(s);
  auto quad = [&](float x0, float y0, float x1, float y1, float u0, float v0, float u1, float v1) {
    Vertex v[4];
    Vec3 p[4] = {world.point({x0, y0, 0}), world.point({x1, y0, 0}), world.point({x1, y1, 0}),
                 world.point({x0, y1, 0})};
    float us[4] = {u0, u1, u1, u0}, vs[4] = {v0, v0, v1, v1};
    for (int k = 0; k < 4; ++k) {
      v[k] = {p[k].x, p[k].y, us[k], vs[k], 0, 0, 0, 0, 0};
      set_color(v[k], r->color);
    }
    push_poly(state, s.texture.get(), v, 4);
  };
  // A sliced sprite takes its size from the renderer, any other from the sprite's own rectangle.
  // The pivot is a fraction of that size: 0.5 of 64 starts the quad at -32.
  if (r->draw_mode == SpriteDrawMode::sliced) {
    float w = r->size.x, h = r->size.y;
    nine_slice(-s.pivot.x * w, -s.pivot.y * h, w, h, uv, s, quad);
  } else {
    float w = s.rect.w, h = s.rect.h;
    float x0 = -s.pivot.x * w, y0 = -s.pivot.y * h;
    quad(x0, y0, x0 + w, y0 + h, uv.x, uv.y, uv.x + uv.w, uv.y + uv.h);
  }
}

void DrawList::emit_line(const Unit& unit) {
  const auto* l = scene_->get<LineRenderer>(unit.node);
  const Mat4& world = world_[unit.node.slot];
  Vec3 a = world.point(l->start), b = world.point(l->end);
  float dx = b.x - a.x, dy = b.y - a.y;
  float len = std::sqrt(dx * dx + dy * dy);
  // Without a length there is no direction, and the division below would fail.
  if (len <= 0) return;
  float nx = -dy / len, ny = dx / len;
  // The widths are applied after the transform, so the node's scale changes the length of the line
  // but not its thickness.
  float ha = l->start_width / 2, hb = l->end_width / 2;
  Vertex v[4] = {{a.x - nx * ha, a.y - ny * ha, 0.5f, 0.5f, 0, 0, 0, 0, 0},
                 {b.x - nx * hb, b.y - ny * hb, 0.5f, 0.5f, 0, 0, 0, 0, 0},
                 {b.x + nx * hb, b.y + ny * hb, 0.5f, 0.5f, 0, 0, 0, 0, 0},
                 {a.x + nx * ha, a.y + ny * ha, 0.5f, 0.5f, 0, 0, 0, 0, 0}};
  set_color(v[0], l->start_color);
  set_color(v[3], l->start_color);
  set_color(v[1], l->end_color);
  set_color(v[2], l->end_color);
  push_poly(DrawState{}, white_texture(), v, 4);
}

// Builds the polygons of one node from the first enabled graphic found: image, raw image or text.
// Colours stay unmultiplied here, and push_local converts them. Effects then replace the whole
// lists, so callers pass them in empty. Masks ask for the shape without effects.
void DrawList::graphic_mesh(Node node, std::vector<LocalVertex>& verts, std::vector<Poly>& polys,
                            bool with_effects) const {
  const Scene::Data* d = scene_->data(node);
  float w = d->rect_size.x, h = d->rect_size.y;
  float x0 = -d->pivot.x * w, y0 = -d->pivot.y * h;
  auto add_quad = [&](Texture* tex, float ax, float ay, float bx, float by, float u0, float v0,
                      float u1, float v1, Color color) {
    polys.push_back({tex, static_cast<int>(verts.size()), 4});
    verts.push_back({ax, ay, u0, v0, color});
    verts.push_back({bx, ay, u1, v0, color});
    verts.push_back({bx, by, u1, v1, color});
    verts.push_back({ax, by, u0, v1, color});
  };

  if (const auto* img = scene_->get<UiImage>(node); img && img->enabled) {
    Texture* tex = img->sprite.valid() ? img->sprite.texture.get() : white_texture();
    Rect uv = img->sprite.valid() ? sprite_uv(img->sprite) : Rect{0, 0, 1, 1};
    Color col{img->color.r * img->tint.r, img->color.g * img->tint.g, img->color.b * img->tint.b,
              img->color.a * img->tint.a};
    if (img->type == UiImageType::sliced && img->sprite.valid() && img->sprite.has_border()) {
      nine_slice(x0, y0, w, h, uv, img->sprite,
                 [&](float ax, float ay, float bx, float by, float u0, float v0, float u1,
                     float v1) { add_quad(tex, ax, ay, bx, by, u0, v0, u1, v1, col); });
    } else if (img->type == UiImageType::filled) {
      float amount = std::clamp(img->fill_amount, 0.0f, 1.0f);
      // Polygons in the unit square of the rect, mapped to position and texture afterwards.
      std::vector<std::vector<Vec2>> pieces;
      std::vector<Vec2> square{{0, 0}, {1, 0}, {1, 1}, {0, 1}};
      int origin = img->fill_origin;
      if (amount <= 0) {
      } else if (img->fill_method == FillMethod::vertical) {
        // An amount of 0.25 fills 0.75 to 1 from origin 1 and 0 to 0.25 from any other origin.
        float lo = origin == 1 ? 1 - amount : 0, hi = origin == 1 ? 1 : amount;
        pieces.push_back({{0, lo}, {1, lo}, {1, hi}, {0, hi}});
      } else if (img->fill_method == FillMethod::horizontal) {
        float lo = origin == 1 ? 1 - amount : 0, hi = origin == 1 ? 1 : amount;
        pieces.push_back({{lo, 0}, {hi, 0}, {hi, 1}, {lo, 1}});
      } else {
        Vec2 center;
        float start = 0, span = 0;  // start: where a clockwise fill begins, in degrees
        // Brings any origin into 0 to 3, negative ones included: -1 becomes 3.
        int o = ((origin % 4) + 4) % 4;
        if (img->fill_method == FillMethod::radial90) {
          // Angles run counter-clockwise from the right. Origin 0 pivots on the corner (0, 0) and
          // starts at 90, straight up, so a clockwise sweep of 90 degrees ends along the lower
          // edge.
          const Vec2 corners[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
          const float starts[4] = {90, 0, -90, 180};
          center = corners[o], start = starts[o], span = 90;
        } else if (img->fill_method == FillMethod::radial180) {
          const Vec2 edges[4] = {{0.5f, 0}, {0, 0.5f}, {0.5f, 1}, {1, 0.5f}};
          const float starts[4] = {180, 90, 0, -90};
          center = edges[o], start = starts[o], span = 180;
        } else {
          const float starts[4] = {-90, 0, 90, 180};
          center = {0.5f, 0.5f}, start = starts[o], span = 360;
        }
        float sweep = amount * span;
        // Clockwise runs down from `start`; counter-clockwise runs up from the other end.
        float lo = img->fill_clockwise ? start - sweep : start - span;
        // For a full circle starting at 90 with an amount of 0.25, clockwise covers 0 to 90, the
        // upper right quarter, and counter-clockwise -270 to -180, the upper left one.
        float hi = img->fill_clockwise ? start : start - span + sweep;
        // Cut into wedges of at most 90 degrees, because two half planes can only bound a wedge
        // narrower than 180 and the fan drawing needs convex pieces. The small tolerance avoids an
        // extra sliver from rounding.
        for (float a = lo; a < hi - 1e-4f; a += 90) {
          float b = std::min(a + 90, hi);
          auto piece = clip_left(square, center, direction(a));
          Vec2 db = direction(b);
          // The reversed direction keeps the other side of the line, so what remains lies between
          // the two rays.
          piece = clip_left(piece, center, {-db.x, -db.y});
          if (piece.size() >= 3) pieces.push_back(piece);
        }
      }
      for (const auto& piece : pieces) {
        polys.push_back({tex, static_cast<int>(verts.size()), static_cast<int>(piece.size())});
        for (Vec2 p : piece)
          verts.push_back({x0 + p.x * w, y0 + p.y * h, uv.x + p.x * uv.w, uv.y + p.y * uv.h, col});
      }
    } else {
      add_quad(tex, x0, y0, x0 + w, y0 + h, uv.x, uv.y, uv.x + uv.w, uv.y + uv.h, col);
    }
  } else if (const auto* raw = scene_->get<UiRawImage>(node);
             raw && raw->enabled && (!raw->texture || raw->texture.get() != view_.target)) {
    // The condition above passes over an image of the very target this view draws into, which
    // would be read while it is being written.
    Texture* tex = raw->texture ? raw->texture.get() : white_texture();
    add_quad(tex, x0, y0, x0 + w, y0 + h, 0, 0, 1, 1, raw->color);
  } else if (const auto* text = scene_->get<UiText>(node); text && text->enabled) {
    TextLayout layout = layout_text(*text, d->rect_size, d->pivot);
    for (const GlyphQuad& g : layout.glyphs)
      add_quad(g.texture, g.position.x, g.position.y, g.position.x + g.position.w,
               g.position.y + g.position.h, g.uv.x, g.uv.y, g.uv.x + g.uv.w, g.uv.y + g.uv.h,
               g.color);
  }

  const auto* effects = scene_->get<UiEffects>(node);
  if (!with_effects || !effects || effects->list.empty()) return;
  // Each effect copies everything made so far (the element and the copies of earlier effects)
  // in its colour and draws it underneath, so n outlines make 5^n copies. Consecutive copies of
  // one colour blend the same in any order, so within such a run the copies at one offset and
  // alpha are drawn once, standing for all of them (Poly::repeat): a few dozen polygons per
  // element instead of thousands, with the same look.
  struct Layer {
    Vec2 offset;
    bool element = false;  // the element itself, in its own colours
    Color color;           // a copy's colour; its alpha multiplies the element's
    int count = 1;
  };
  // Layers are listed from bottom to top, beginning with the element alone.
  std::vector<Layer> layers{{{0, 0}, true, {1, 1, 1, 1}, 1}};
  std::vector<Layer> next;
  for (const UiEffect& e : effects->list) {
    std::vector<Vec2> offsets;
    if (e.kind == UiEffect::Kind::shadow) {
      offsets = {e.distance};
    } else {
      float dx = e.distance.x, dy = e.distance.y;
      // An outline makes four copies, one towards each diagonal.
      offsets = {{dx, dy}, {dx, -dy}, {-dx, dy}, {-dx, -dy}};
    }
    const float alpha = std::clamp(e.color.a, 0.0f, 1.0f);
    next.clear();
    // Copies the element and the earlier copies at every offset. Alphas multiply: a copy at 0.5
    // under an effect of 0.5 becomes 0.25. The element counts as 1 here because its own alpha is
    // applied per vertex further down.
    for (Vec2 off : offsets)
      for (const Layer& l : layers)
        next.push_back({{l.offset.x + off.x, l.offset.y + off.y},
                        false,
                        {e.color.r, e.color.g, e.color.b, alpha * (l.element ? 1 : l.color.a)},
                        l.count});
    // Appended after the new copies, so everything made earlier is drawn on top of them.
    next.insert(next.end(), layers.begin(), layers.end());
    // Merge within runs of copies of one colour, keeping the order of the runs.
    layers.clear();
    std::size_t run = 0;  // where the run of the present colour begins in `layers`
    for (const Layer& l : next) {
      // Two outlines of one opaque colour at distance (1, 1) make 25 layers. The 24 copies form
      // one run with 13 different offsets, 4 at a single step and 9 at two steps, so 14 layers
      // remain, the element included.
      bool same_run = !layers.empty() && !l.element && !layers.back().element &&
                      layers.back().color.r == l.color.r && layers.back().color.g == l.color.g &&
                      layers.back().color.b == l.color.b;
      if (!same_run) run = layers.size();
      // The element is not merged with anything and thereby separates the runs around it.
      auto it = l.element ? layers.end()
                          : std::find_if(layers.begin() + static_cast<long>(run), layers.end(),
                                         [&](const Layer& k) {
                                           return k.offset == l.offset && k.color == l.color;
                                         });
      if (it != layers.end())
        it->count += l.count;
      else
        layers.push_back(l);
    }
  }
  std::vector<LocalVertex> out_verts;
  std::vector<Poly> out_polys;
  for (const Layer& l : layers) {
    for (const Poly& p : polys) {
      out_polys.push_back({p.texture, static_cast<int>(out_verts.size()), p.count, l.count});
      for (int k = 0; k < p.count; ++k) {
        LocalVertex v = verts[p.first + k];
        // A copy takes the colour of its layer, but its alpha is multiplied by the vertex's own,
        // so a faint element casts an equally fainter copy.
        if (!l.element) {
          v.x += l.offset.x, v.y += l.offset.y;
          v.color = {l.color.r, l.color.g, l.color.b,
                     l.color.a * std::clamp(v.color.a, 0.0f, 1.0f)};
        }
        out_verts.push_back(v);
      }
    }
  }
  verts.swap(out_verts);
  polys.swap(out_polys);
}

// Moves a local mesh into world space and queues it polygon by polygon under one state. The number
// of blended copies travels in the vertices, while the state carries only a flag for it.
void DrawList::push_local(const DrawState& state, const Mat4& world,
                          const std::vector<LocalVertex>& verts, const std::vector<Poly>& polys) {
  std::vector<Vertex> v;
  for (const Poly& p : polys) {
    v.resize(p.count);
    for (int k = 0; k < p.count; ++k) {
      const LocalVertex& lv = verts[p.first + k];
      Vec3 wp = world.point({lv.x, lv.y, 0});
      v[k] = {wp.x, wp.y, lv.u, lv.v, 0, 0, 0, 0, 0, static_cast<float>(p.repeat)};
      // A shape that only marks the stencil is plain white, so the colour and alpha of its element
      // do not affect the mask.
      if (state.alpha_test && !state.color_write)
        v[k].r = v[k].g = v[k].b = v[k].a = 255;
      else
        set_color(v[k], lv.color);
    }
    DrawState s = state;
    // Set only for real repeats, so ordinary polygons keep an equal state and can share a command.
    s.repeat = p.repeat > 1;
    push_poly(s, p.texture, v.data(), p.count);
  }
}

// Draws a canvas subtree, each node before its children, so that children lie on top. depth is the
// number of masks around the node and also the stencil value that marks the area inside all of
// them.
void DrawList::emit_canvas_node(Node node, int depth) {
  const Scene::Data* d = scene_->data(node);
  if (!d || !d->active) return;
  const Mat4& world = world_[node.slot];
  const auto* mask = scene_->get<UiMask>(node);
  std::vector<LocalVertex> verts;
  std::vector<Poly> polys;
  // The depth has to fit the 8-bit reference. From 255 on, a mask is ignored and its node drawn as
  // an ordinary graphic.
  if (mask && mask->enabled && depth < 255) {
    graphic_mesh(node, verts, polys, false);
    if (polys.empty() || !scene_->get<UiImage>(node)) {
      // Without an image the mask is the whole rect.
      verts.clear(), polys.clear();
      float w = d->rect_size.x, h = d->rect_size.y;
      float x0 = -d->pivot.x * w, y0 = -d->pivot.y * h;
      polys.push_back({white_texture(), 0, 4});
      verts = {{x0, y0, 0, 0, {}},
               {x0 + w, y0, 1, 0, {}},
               {x0 + w, y0 + h, 1, 1, {}},
               {x0, y0 + h, 0, 1, {}}};
    }
    // Concerns only the mask's own picture. A mask on a hidden layer still cuts its children.
    bool show = mask->show_graphic && visible(*d) && scene_->get<UiImage>(node);
    // The mask overwrites what sprite masks left behind, so the next masked sprite must draw its
    // own again, and the next canvas needs a clear.
    run_context_ = -1;
    stencil_dirty_ = true;
    auto d8 = static_cast<std::uint8_t>(depth);
    // At depth 0 the shape raises the stencil from 0 to 1 and the children test for 1; a mask
    // among them raises 1 to 2 in the overlap. The closing push draws the same shape with depth +
    // 1 and takes the value back down, so siblings that follow find the stencil as it was.
    push_local({true, 0.01f, show, StencilMode::incr, d8}, world, verts, polys);
    for (Node child : d->children) emit_canvas_node(child, depth + 1);
    push_local({true, 0.01f, false, StencilMode::decr, static_cast<std::uint8_t>(depth + 1)}, world,
               verts, polys);
    return;
  }
  // The layer is checked for each node by itself, so children of a hidden node are still visited
  // and may show.
  if (visible(*d)) {
    graphic_mesh(node, verts, polys, true);
    DrawState state;
    if (depth > 0) state.stencil = StencilMode::equal, state.ref = static_cast<std::uint8_t>(depth);
    push_local(state, world, verts, polys);
  }
  for (Node child : d->children) emit_canvas_node(child, depth);
}

}  // namespace grotto::platform
