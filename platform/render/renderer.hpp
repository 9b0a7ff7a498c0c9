#pragma once

// DrawList and Renderer: the GL ES 3.0 drawing of a Scene. DrawList (draw_list.cpp) turns a scene
// and a view into sorted, batched geometry without GL; Renderer (renderer.cpp) executes it and
// renders cameras and frames.
//
// Draw order. A sorting context holds units: sprite renderers, line renderers, canvases and
// sorting groups. The root context holds every unit outside a sorting group; a sorting group's
// subtree (the node itself included) is its own context, drawn as one unit in its parent's
// context. Units sort by:
//   1. sorting order, ascending;
//   2. the unit node's world z, descending (nearer is more negative and draws later; the picture
//      layer puts layer L at z -L, so larger layers draw in front);
//   3. tree order (roots in creation order, then depth-first through ordered children).
// A canvas is one unit: its UI elements (images, raw images, texts, with their outline and shadow
// copies first) draw in tree order; a nested canvas is part of the outer one; sprites under a
// canvas are units of the context as usual. There is no near/far clipping, depth test or face
// culling. A drawable shows in a camera when the bit of its own node's layer is in the camera's
// culling mask.
//
// Masks use the stencil buffer. Sprite masks belong to the context they sit in and affect the
// sprite renderers of that context (with a custom range only those with back < order <= front).
// For each run of masked renderers that share one set of affecting masks the stencil is cleared,
// the mask shapes are written (texels below the cut-off discarded) and the renderers draw where
// the stencil is 1 (visible inside) or 0 (visible outside). UI masks nest: a mask increments the
// stencil where it equals its depth, its descendants draw where it equals depth + 1, and the mask
// shape decrements it again afterwards.
//
// Batching: consecutive quads with the same shader state (alpha test, colour write, stencil)
// share one draw call of up to 8 textures (a texture slot per vertex; RenderStats::draw_calls
// counts them). GLSL ES 3.00 indexes sampler arrays only with constants, so the sprite shader
// picks the slot by a binary tree of branches, in variants for 1, 2, 4 and 8 textures. Software
// GL runs every branch, so a batch whose textures share one size samples a cached texture array
// holding copies of them instead (one fetch per pixel; a copy is refreshed when a texture's
// version() changes). Either costs the software driver about three times a single texture per
// pixel, so only polygons of at most 64x64 pixels share a call with other textures. Blending is
// premultiplied (ONE, ONE_MINUS_SRC_ALPHA); only mask shapes use the shader with the alpha test
// (discard). A repeated polygon (DrawState::repeat, the coinciding copies of compounded
// outlines, see DrawList) draws in the shader variants that blend it n times at once. The
// sixteen shader variants are compiled when first used; where the driver hands out program
// binaries they are kept in "$XDG_CACHE_HOME/grotto/gl-programs/" (else
// "~/.cache/grotto/gl-programs/"), one file per variant headed by a key of the driver (renderer,
// version, shading language) and the shader sources; a file with another key, cut or refused by
// the driver is ignored and written anew.
//
// Culling and opaque pictures (DrawList::cull): polygons wholly off the view, colour-only
// polygons at alpha 0, colour-only polygons wholly inside an opaque axis-aligned rectangle drawn
// after them without stencil, and stencil clears and colourless mask shapes whose stencil
// nothing reads before the next clear are left out; an opaque polygon (opaque texture, full alpha)
// of 256x256 pixels or more draws without blending; a polygon drawn alone (over 64x64 pixels) one
// texel to a pixel on the pixel grid samples the nearest texel.
//
// Frame. Renderer::draw_frame builds every camera's list first, then renders the cameras with a
// target texture, by depth, then the screen cameras (the "Main Camera" made by make_main_camera:
// at (640, 360), size 360, every layer but the capture layer 9) by depth straight into the
// window's framebuffer when it keeps the last frame over a swap (FrameTarget::holds_last_frame:
// the headless surface, or a window back buffer that EGL keeps or that is of age 1), else into the
// frame target of the drawable's size, which keeps it, copied onto the window's framebuffer
// whole. Only what changed is drawn: each camera's list of DrawPrims (a hash of state, texture
// revision and vertices of every polygon, and its box) is compared with the one drawn last. An
// equal frame is not drawn (FrameReport::drawn false, and the frame loop does not present it);
// otherwise the polygons outside a longest common run of the same ones, old and new, give the
// changed rectangles, and when they are few and cover less than half the frame the frame is
// drawn again inside them only (scissored, same commands, same order: each pixel gets what a
// whole redraw gives it). A polygon drawn from a render texture that changed only in part
// (Texture::changed_since) changed only where its texture coordinates map that part. A target
// camera draws only the texels that something drawn this frame samples from its texture (the
// polygons showing it, clipped to their views: a stage camera's square texture of which the
// screen shows a band), and of those only the changed rectangles when the rest still holds its
// list; RenderStats counts whole and partial target draws. tests/platform/render/
// frame_changes_test.cpp compares all of it with a whole redraw over a scripted scene, and
// tests/battle/view/partial_redraw_test.cpp over a battle. Clears: a camera's colour as it asks,
// the stencil only when its list uses it; no depth anywhere. invalidate() makes the next frame
// whole. A target texture's texels that nothing shows may be stale: read one back after
// render_now, which draws it whole.
// Renderer::render_now renders one camera at once (enabled or not: capture cameras stay disabled
// and render on request). A camera does not
// draw a raw image that shows its own target texture (View::target). A camera views from its
// node's world position; its rotation turns the view in the x-y plane (a half turn about y
// mirrors it). screen_to_world maps a drawable pixel through a camera. app/main.cpp installs
// draw_frame of platform::scene() as the draw hook of the frame loop (marking the window drawn
// when it drew, with FrameReport::regions when it drew only those: a window may then present
// only them).

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/render/scene.hpp"

namespace grotto::platform {

// Vertex of the one sprite shader: world x, y; texture u, v; premultiplied colour; texture slot;
// how many times the polygon is drawn over itself (DrawState::repeat).
struct Vertex {
  float x, y, u, v;
  std::uint8_t r, g, b, a;
  float slot;
  float repeat = 1;
};

enum class StencilMode : std::uint8_t {
  off,      // no test
  replace,  // write `ref` where drawn (sprite-mask shapes)
  equal,    // draw where the stencil equals `ref`
  incr,     // where it equals `ref`, add one (UI mask push)
  decr,     // where it equals `ref`, take one (UI mask pop)
};

// Everything besides textures that must match for quads to share a draw call.
struct DrawState {
  bool alpha_test = false;  // discard texels whose alpha is below `cutoff`
  float cutoff = 0;
  bool color_write = true;
  StencilMode stencil = StencilMode::off;
  std::uint8_t ref = 0;
  // Off for opaque pictures (an opaque texture at full alpha): blending would give the same
  // pixels, only slower.
  bool blend = true;
  // Nearest texels for a picture drawn one texel to a pixel on the pixel grid: every pixel centre
  // falls on a texel centre, where bilinear filtering gives that texel anyway.
  bool nearest = false;
  // Each polygon stands for `Vertex::repeat` copies of itself blended one over the other (the
  // coinciding copies of outlines): it draws alpha 1 - (1 - a)^n with the colour of one copy,
  // which is what n blends of it give.
  bool repeat = false;
  // Drawn from the 1x1 white texture (an untextured image, a line): the colour alone, with no
  // texture fetch (the texel is 1, so the pixels are the same). Only for polygons that draw
  // alone, so batching does not change.
  bool untextured = false;
  friend bool operator==(const DrawState&, const DrawState&) = default;
};

inline constexpr int max_batch_textures = 8;

struct DrawCommand {
  enum class Kind { draw, clear_stencil } kind = Kind::draw;
  DrawState state;
  std::uint32_t first_index = 0, index_count = 0;
  std::array<Texture*, max_batch_textures> textures{};
  int texture_count = 0;
  // The box of what it draws in view units; for a stencil clear, of what reads the stencil
  // before the next clear. A partial redraw skips it where the box misses the changed part.
  float x0 = 1, y0 = 1, x1 = -1, y1 = -1;
};

// What one camera sees, in world units: the view's centre, its right and up directions in the
// world's x-y plane (from the camera node's rotation: a turn about z turns the view, a half turn
// about y mirrors it) and its half extents.
struct View {
  float center_x = 0, center_y = 0;
  float half_width = 1, half_height = 1;
  std::uint32_t culling_mask = 0xffffffffu;
  Vec2 axis_x{1, 0}, axis_y{0, 1};
  // The texture drawn into: raw images showing it are left out (no sampling while drawing).
  const Texture* target = nullptr;
  // Size of the target in pixels (0: unknown, so nothing is culled as covered).
  int width = 0, height = 0;

  static View of_camera(const Scene& scene, Node camera, int target_width, int target_height);
  friend bool operator==(const View&, const View&) = default;
};

// One polygon or stencil clear as drawn, for finding what changed between two frames: a hash of
// everything that decides its pixels (state, texture and its revision, vertices), the same
// without the texture's revision (`shape`), and its box in view units (-1 to 1 across the view;
// a stencil clear covers the whole view). A polygon drawn from a render texture also keeps the
// texture, its revision and the affine map from texture coordinates to view units
// (x = map[0] u + map[1] v + map[2], y = map[3] u + map[4] v + map[5]; `mapped` false when its
// texture coordinates are degenerate), so a change of the texture shows only where the texture
// changed, and the part of the texture it shows is known.
struct DrawPrim {
  std::uint64_t hash = 0;
  std::uint64_t shape = 0;
  float x0 = -1, y0 = -1, x1 = 1, y1 = 1;
  Texture* target = nullptr;
  std::uint64_t revision = 0;
  bool mapped = false;
  std::array<float, 6> map{};
  friend bool operator==(const DrawPrim&, const DrawPrim&) = default;
};

// Builds the sorted, batched geometry of a scene for one view, without touching GL.
//
// Draw order: a sorting context holds units — sprite renderers, lines, canvases (all their UI in
// tree order) and sorting groups (whose subtree is sorted as its own context and drawn in the
// group's place). Units sort by sorting order ascending, then by the unit node's world z
// descending (nearer, more negative, later), then by tree order.
//
// What cannot change a pixel is left out: polygons wholly off the view, polygons at alpha 0 that
// touch no stencil, polygons wholly covered by an opaque axis-aligned picture drawn after them
// (without stencil), and stencil clears and mask shapes whose stencil nothing reads. A polygon of 256×256 pixels or more
// draws without blending when opaque; one over 64×64 never shares a draw call with another
// texture (the many-sampler shaders cost per pixel).
//
// Effects (UiEffects) compound: each one copies the element and every copy made before it, so n
// outlines make 5^n copies. Copies of one colour that follow each other blend the same in any
// order, so those at one offset and alpha are drawn once as a repeated polygon standing for all
// of them: five outlines of a quarter pixel draw 61 copies, not 3,125.
class DrawList {
 public:
  void build(const Scene& scene, const View& view);

  const std::vector<Vertex>& vertices() const { return vertices_; }
  const std::vector<std::uint32_t>& indices() const { return indices_; }
  const std::vector<DrawCommand>& commands() const { return commands_; }
  int draw_command_count() const;
  // What is drawn, in order (see DrawPrim), and whether any of it uses the stencil.
  const std::vector<DrawPrim>& prims() const { return prims_; }
  bool uses_stencil() const { return uses_stencil_; }
  // An opaque picture covers the whole view, so what lay under it (a clear too) cannot show.
  bool covers_view() const { return covers_view_; }
  // Takes up the present revisions of the render textures it draws from (drawn into after the
  // list was built); the commands are unchanged.
  void refresh_revisions();

  // The sprite renderers drawn, in draw order (for inspection and tests).
  const std::vector<Node>& sprite_order() const { return sprite_order_; }

 private:
  struct Unit {
    enum class Kind { sprite, line, canvas, group } kind;
    Node node;
    int order = 0;
    float z = 0;
    std::uint32_t tree = 0;
    int child_context = -1;
  };
  struct MaskRef {
    Node node;
    std::uint32_t tree = 0;
  };
  struct Context {
    std::vector<Unit> units;
    std::vector<MaskRef> masks;
  };
  struct LocalVertex;
  struct Poly;
  // A polygon (or a stencil clear: count 0) before culling and batching.
  struct Pending {
    DrawState state;
    Texture* texture = nullptr;
    std::uint32_t first = 0;
    int count = 0;
    bool clear = false;
    bool culled = false;
    bool opaque = false;                   // hides what it covers
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // view units
  };

  void collect(Node node, const Mat4& parent_world, int context, bool in_canvas);
  void emit_context(int context);
  void emit_sprite(const Unit& unit, const Context& context);
  void emit_line(const Unit& unit);
  void emit_canvas_node(Node node, int depth);
  void graphic_mesh(Node node, std::vector<LocalVertex>& verts, std::vector<Poly>& polys,
                    bool with_effects) const;
  void push_poly(const DrawState& state, Texture* texture, const Vertex* v, int n);
  void push_local(const DrawState& state, const Mat4& world, const std::vector<LocalVertex>& verts,
                  const std::vector<Poly>& polys);
  void clear_stencil();
  bool visible(const Scene::Data& d) const;
  void cull();
  void batch();
  void map_texture(DrawPrim& prim, const Vertex* v) const;
  void reach_of_clears();

  const Scene* scene_ = nullptr;
  View view_;
  std::vector<Mat4> world_;  // by slot, valid for collected nodes
  std::vector<Context> contexts_;
  std::uint32_t tree_counter_ = 0;
  std::vector<Vertex> vertices_;
  std::vector<std::uint32_t> indices_;
  std::vector<DrawCommand> commands_;
  std::vector<Pending> pending_;
  std::vector<Vertex> pending_vertices_;
  std::vector<DrawPrim> prims_;
  bool uses_stencil_ = false;
  bool covers_view_ = false;
  std::vector<Node> sprite_order_;
  std::vector<std::uint32_t> run_masks_;  // mask set of the current sprite-mask run
  int run_context_ = -1;
  bool stencil_dirty_ = false;
};

// Where a pixel of the screen (origin bottom-left, y up, in drawable pixels) lies in the world
// as seen by a screen camera; (0, 0) for a node without a camera.
Vec2 screen_to_world(const Scene& scene, Node camera, Vec2 pixel, int screen_width,
                     int screen_height);

struct RenderStats {
  int draw_calls = 0;  // since the last reset_stats
  int cameras = 0;
  int frames_drawn = 0;    // frames drawn whole
  int frames_partial = 0;  // frames of which only the changed part was drawn
  int frames_skipped = 0;  // frames in which nothing visible changed
  int targets_drawn = 0;   // target cameras drawn into their whole texture
  int targets_partial = 0;  // target cameras drawn again only in part of it
};

// The framebuffer a frame is shown in: the window's (0), of the drawable's size.
struct FrameTarget {
  int width = 1280, height = 720;
  // The framebuffer still holds the frame this renderer drew last (a preserved back buffer): the
  // frame is drawn straight into it. Otherwise it is drawn into the renderer's frame texture,
  // which keeps it, and copied onto the framebuffer whole.
  bool holds_last_frame = false;
};

// What draw_frame did.
struct FrameReport {
  bool drawn = false;            // false: nothing visible changed, nothing was drawn
  bool partial = false;          // only `regions` were drawn again
  std::vector<IntRect> regions;  // pixels, origin bottom-left
};

// Executes draw lists with GL ES 3.0 and renders cameras and whole frames. Needs a current
// GL ES 3.0 context for its whole life; the constructor fails with a clear message without one.
//
// A frame draws only what changed. Each camera's draw list is compared with the one it drew
// last (DrawPrim: state, texture revision and vertices of every polygon, in order): a frame equal
// to the last is not drawn at all; otherwise the changed polygons, old and new, give the changed
// rectangles, and when the framebuffer still holds the last frame and they are small, the frame
// is drawn again only inside them (scissored: the same commands in the same order, so each pixel
// gets what a whole redraw gives it). A camera with a target texture renders into it only when
// its list or the texture changed.
class Renderer {
 public:
  Renderer();
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  // The renderer of the running program (the last one made), or nullptr. With none yet and an
  // opener set, the opener runs first (once): a program that opens its window and context late
  // makes them at the first work that needs them.
  static Renderer* current();
  // Sets the opener (nullptr clears it).
  static void set_opener(std::function<void()> open);

  // Renders one camera now into its target texture (the frame target when it has none).
  void render_now(Scene& scene, Node camera);
  // One frame: cameras with a target texture by depth, then the screen cameras (the
  // "Main Camera" among them) by depth into the frame (see FrameTarget), each only as far as
  // something changed (see above).
  FrameReport draw_frame(Scene& scene, const FrameTarget& target);
  FrameReport draw_frame(Scene& scene, int drawable_width, int drawable_height) {
    return draw_frame(scene, FrameTarget{drawable_width, drawable_height, false});
  }
  // The next frame is drawn whole (the framebuffer lost its contents, or a read-back needs it).
  void invalidate() { last_valid_ = false; }
  // Partial redraws on or off (off: a changed frame is always drawn whole, and a target camera
  // whose list or texture changed draws its whole texture).
  void set_partial_redraw(bool on) { partial_redraw_ = on; }
  // A texture holding the last frame drawn (the frame texture, or a copy of the framebuffer made
  // when asked), or the target of the last render_now of a camera without one; valid after the
  // first draw_frame.
  Texture* frame_target();

  const RenderStats& stats() const { return stats_; }
  void reset_stats() { stats_ = {}; }

 private:
  struct Program {
    unsigned id = 0;
    int u_origin = -1, u_axis_x = -1, u_axis_y = -1, u_cutoff = -1;
  };
  // What a camera drew, to compare the next frame with.
  struct CameraFrame {
    Node node;
    View view;
    CameraClear clear = CameraClear::none;
    Color background;
    std::vector<DrawPrim> prims;
    std::uint64_t target_version = 0;  // target cameras: the texture's version after drawing
    IntRect valid;  // target cameras: the texels that hold what `prims` draw there
  };

  void render_camera(const Scene& scene, Node camera, Texture& target);
  // Draws a target camera's list into its texture as far as `needed` (the texels something
  // shows this frame) lacks it: nothing when that part holds the list already, the changed part
  // when the rest of it does.
  void render_target_camera(const Scene& scene, Node camera, const DrawList& list, const View& view,
                            IntRect needed);
  // Clears as the camera asks (colour, and the stencil when the list uses it) and draws the list
  // into the bound framebuffer, inside each of `scissors` (none: everywhere).
  void draw_view(const DrawList& list, const View& view, const Camera& camera,
                 const std::vector<IntRect>& scissors);
  void execute(const DrawList& list, const View& view, const std::vector<IntRect>& scissors);
  const Program& program(std::size_t k);

  // For 1, 2, 4 and 8 textures, then the same with the alpha test, then one texture array
  // without and with it, then repeated polygons for 1, 2, 4 and 8 textures and the array, then
  // the colour alone (untextured polygons); each compiled when first used.
  std::array<Program, 16> programs_;

  // Batches whose textures all have one size sample a texture array holding copies of them: one
  // fetch per pixel instead of one per branch on drivers that run every branch.
  struct ArrayCopy {
    int width = 0, height = 0, count = 0, layers = 0;
    std::array<Texture*, max_batch_textures> textures{};
    std::array<std::uint64_t, max_batch_textures> versions{};
    unsigned array = 0;
    std::uint64_t last_used = 0;
  };
  unsigned array_for(const DrawCommand& command);
  std::vector<ArrayCopy> arrays_;
  std::uint64_t array_clock_ = 0;
  unsigned copy_framebuffer_ = 0;
  unsigned nearest_sampler_ = 0;
  unsigned vao_ = 0, vbo_ = 0, ibo_ = 0;
  TextureRef white_;
  TextureRef frame_target_;
  bool frame_copy_stale_ = false;
  DrawList list_;
  std::vector<DrawList> screen_lists_, target_lists_;
  std::vector<CameraFrame> last_screen_, screen_now_;
  std::vector<CameraFrame> last_targets_;
  int last_width_ = 0, last_height_ = 0;
  bool last_valid_ = false;
  bool last_direct_ = false;
  bool partial_redraw_ = true;
  RenderStats stats_;
};

}  // namespace grotto::platform
