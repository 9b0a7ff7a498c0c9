#include "platform/render/renderer.hpp"
#include "platform/runtime/log.hpp"
#include "platform/text/number_format.hpp"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace grotto::platform {

namespace {

Renderer* current_renderer = nullptr;

const char* vertex_source = R"(#version 300 es
layout(location = 0) in vec2 a_pos;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec4 a_color;
layout(location = 3) in float a_slot;
uniform vec2 u_origin;  // the camera's position
uniform vec2 u_axis_x;  // the view's right and up directions over its half extents
uniform vec2 u_axis_y;
out vec2 v_uv;
out vec4 v_color;
flat out int v_slot;
void main() {
  v_uv = a_uv;
  v_color = a_color;
  v_slot = int(a_slot + 0.5);
  vec2 d = a_pos - u_origin;
  gl_Position = vec4(dot(d, u_axis_x), dot(d, u_axis_y), 0.0, 1.0);
}
)";

// GLSL ES 3.00 indexes sampler arrays only with constant expressions, so the slot is chosen by
// branches: a binary tree over the samplers of one shader variant. Variants for 1, 2, 4 and 8
// textures keep batches of few textures cheap on software drivers, which run every branch; each
// comes with and without the alpha test of mask shapes.
std::string sample_tree(int lo, int hi) {
  if (hi - lo == 1) return "return texture(u_tex[" + number_text(lo) + "], v_uv);";
  int mid = (lo + hi) / 2;
  return "if (v_slot < " + number_text(mid) + ") { " + sample_tree(lo, mid) + " } " +
         sample_tree(mid, hi);
}

std::string fragment_source(int samplers, bool alpha_test) {
  return R"(#version 300 es
precision highp float;
uniform sampler2D u_tex[)" +
         number_text(samplers) + R"(];
uniform float u_cutoff;
in vec2 v_uv;
in vec4 v_color;
flat in int v_slot;
out vec4 o_color;
vec4 sample_slot() { )" +
         sample_tree(0, samplers) + R"( }
void main() {
  vec4 t = sample_slot();
)" + std::string(alpha_test ? "  if (t.a < u_cutoff) discard;\n" : "") +
         R"(  o_color = t * v_color;
}
)";
}

std::string array_fragment_source(bool alpha_test) {
  return std::string(R"(#version 300 es
precision highp float;
precision highp sampler2DArray;
uniform sampler2DArray u_array;
uniform float u_cutoff;
in vec2 v_uv;
in vec4 v_color;
flat in int v_slot;
out vec4 o_color;
void main() {
  vec4 t = texture(u_array, vec3(v_uv, float(v_slot)));
)") + (alpha_test ? "  if (t.a < u_cutoff) discard;\n" : "") +
         R"(  o_color = t * v_color;
}
)";
}

unsigned compile(GLenum type, const std::string& text) {
  unsigned s = glCreateShader(type);
  const char* source = text.c_str();
  glShaderSource(s, 1, &source, nullptr);
  glCompileShader(s);
  GLint ok = 0;
  glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    char log[1024] = {};
    glGetShaderInfoLog(s, sizeof log, nullptr, log);
    throw std::runtime_error(std::string("sprite shader does not compile: ") + log);
  }
  return s;
}

}  // namespace

Renderer* Renderer::current() {
  return current_renderer;
}

Renderer::Renderer() {
  const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
  if (!version)
    throw std::runtime_error(
        "no current OpenGL ES 3.0 context: the renderer needs the window's GL context first");
  const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  log().info(std::string("GL_RENDERER ") + (name ? name : "?") + ", " + version);

  for (std::size_t k = 0; k < programs_.size(); ++k) {
    Program& p = programs_[k];
    bool array = k >= 8;
    int samplers = array ? 1 : 1 << (k % 4);
    unsigned vs = compile(GL_VERTEX_SHADER, vertex_source);
    unsigned fs = compile(GL_FRAGMENT_SHADER, array ? array_fragment_source(k == 9)
                                                    : fragment_source(samplers, k % 8 >= 4));
    p.id = glCreateProgram();
    glAttachShader(p.id, vs);
    glAttachShader(p.id, fs);
    glLinkProgram(p.id);
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(p.id, GL_LINK_STATUS, &ok);
    if (!ok) throw std::runtime_error("sprite shader does not link");
    glUseProgram(p.id);
    if (array) glUniform1i(glGetUniformLocation(p.id, "u_array"), 0);
    for (int i = 0; i < samplers && !array; ++i) {
      std::string uniform = "u_tex[" + number_text(i) + "]";
      glUniform1i(glGetUniformLocation(p.id, uniform.c_str()), i);
    }
    p.u_origin = glGetUniformLocation(p.id, "u_origin");
    p.u_axis_x = glGetUniformLocation(p.id, "u_axis_x");
    p.u_axis_y = glGetUniformLocation(p.id, "u_axis_y");
    p.u_cutoff = glGetUniformLocation(p.id, "u_cutoff");
  }

  glGenVertexArrays(1, &vao_);
  glGenBuffers(1, &vbo_);
  glGenBuffers(1, &ibo_);
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
  auto stride = static_cast<GLsizei>(sizeof(Vertex));
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<void*>(offsetof(Vertex, x)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<void*>(offsetof(Vertex, u)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                        reinterpret_cast<void*>(offsetof(Vertex, r)));
  glEnableVertexAttribArray(3);
  glVertexAttribPointer(3, 1, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<void*>(offsetof(Vertex, slot)));
  glBindVertexArray(0);
  current_renderer = this;
}

Renderer::~Renderer() {
  if (current_renderer == this) current_renderer = nullptr;
  frame_target_.reset();
  glDeleteBuffers(1, &vbo_);
  glDeleteBuffers(1, &ibo_);
  glDeleteVertexArrays(1, &vao_);
  for (Program& p : programs_) glDeleteProgram(p.id);
  for (ArrayCopy& a : arrays_) glDeleteTextures(1, &a.array);
  if (copy_framebuffer_) glDeleteFramebuffers(1, &copy_framebuffer_);
}

void Renderer::execute(const DrawList& list, const View& view) {
  if (list.commands().empty()) return;
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.vertices().size() * sizeof(Vertex)),
               list.vertices().data(), GL_STREAM_DRAW);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER,
               static_cast<GLsizeiptr>(list.indices().size() * sizeof(std::uint32_t)),
               list.indices().data(), GL_STREAM_DRAW);
  const Program* bound = nullptr;

  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glStencilMask(0xff);
  for (const DrawCommand& c : list.commands()) {
    if (c.kind == DrawCommand::Kind::clear_stencil) {
      glStencilMask(0xff);
      glClearStencil(0);
      glClear(GL_STENCIL_BUFFER_BIT);
      continue;
    }
    const DrawState& s = c.state;
    std::size_t variant = 0;
    while ((1 << variant) < c.texture_count) ++variant;
    unsigned array = c.texture_count > 1 ? array_for(c) : 0;
    // A shader without discard stays on the driver's fast paths; only mask shapes need it.
    const Program& p =
        array ? programs_[s.alpha_test ? 9 : 8] : programs_[variant + (s.alpha_test ? 4 : 0)];
    if (bound != &p) {
      glUseProgram(p.id);
      glUniform2f(p.u_origin, view.center_x, view.center_y);
      glUniform2f(p.u_axis_x, view.axis_x.x / view.half_width, view.axis_x.y / view.half_width);
      glUniform2f(p.u_axis_y, view.axis_y.x / view.half_height, view.axis_y.y / view.half_height);
      bound = &p;
    }
    if (s.alpha_test) glUniform1f(p.u_cutoff, s.cutoff);
    GLboolean cw = s.color_write ? GL_TRUE : GL_FALSE;
    glColorMask(cw, cw, cw, cw);
    if (s.stencil == StencilMode::off) {
      glDisable(GL_STENCIL_TEST);
    } else {
      glEnable(GL_STENCIL_TEST);
      switch (s.stencil) {
        case StencilMode::replace:
          glStencilFunc(GL_ALWAYS, s.ref, 0xff);
          glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
          break;
        case StencilMode::equal:
          glStencilFunc(GL_EQUAL, s.ref, 0xff);
          glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
          break;
        case StencilMode::incr:
          glStencilFunc(GL_EQUAL, s.ref, 0xff);
          glStencilOp(GL_KEEP, GL_KEEP, GL_INCR);
          break;
        case StencilMode::decr:
          glStencilFunc(GL_EQUAL, s.ref, 0xff);
          glStencilOp(GL_KEEP, GL_KEEP, GL_DECR);
          break;
        case StencilMode::off:
          break;
      }
    }
    if (array) {
      glActiveTexture(GL_TEXTURE0);
      glBindTexture(GL_TEXTURE_2D_ARRAY, array);
    } else {
      for (int i = 0; i < c.texture_count; ++i) {
        glActiveTexture(GL_TEXTURE0 + i);
        glBindTexture(GL_TEXTURE_2D, c.textures[i]->gl_texture());
      }
    }
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(c.index_count), GL_UNSIGNED_INT,
                   reinterpret_cast<void*>(static_cast<std::uintptr_t>(c.first_index) * 4));
    ++stats_.draw_calls;
  }
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  glDisable(GL_STENCIL_TEST);
  glActiveTexture(GL_TEXTURE0);
  glBindVertexArray(0);
}

unsigned Renderer::array_for(const DrawCommand& c) {
  int w = c.textures[0]->width(), h = c.textures[0]->height();
  for (int i = 1; i < c.texture_count; ++i)
    if (c.textures[i]->width() != w || c.textures[i]->height() != h) return 0;
  // Large pages would double their memory; they keep the branching shader.
  if (static_cast<long>(w) * h > 1024 * 1024) return 0;
  for (int i = 0; i < c.texture_count; ++i) c.textures[i]->gl_texture();  // uploads first
  ++array_clock_;
  ArrayCopy* slot = nullptr;
  for (ArrayCopy& a : arrays_) {
    if (a.width != w || a.height != h) continue;
    bool same = a.count == c.texture_count;
    for (int i = 0; same && i < c.texture_count; ++i)
      same = a.textures[i] == c.textures[i] && a.versions[i] == c.textures[i]->version();
    if (same) {
      a.last_used = array_clock_;
      return a.array;
    }
  }
  constexpr std::size_t kept = 8;
  if (arrays_.size() < kept) {
    arrays_.emplace_back();
    slot = &arrays_.back();
  } else {
    slot = &*std::min_element(
        arrays_.begin(), arrays_.end(),
        [](const ArrayCopy& a, const ArrayCopy& b) { return a.last_used < b.last_used; });
  }
  if (!slot->array || slot->width != w || slot->height != h) {
    if (slot->array) glDeleteTextures(1, &slot->array);
    glGenTextures(1, &slot->array);
    glBindTexture(GL_TEXTURE_2D_ARRAY, slot->array);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage3D(GL_TEXTURE_2D_ARRAY, 0, GL_RGBA8, w, h, max_batch_textures, 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, nullptr);
  }
  slot->width = w, slot->height = h, slot->count = c.texture_count;
  slot->last_used = array_clock_;
  GLint previous = 0;
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
  if (!copy_framebuffer_) glGenFramebuffers(1, &copy_framebuffer_);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, copy_framebuffer_);
  glBindTexture(GL_TEXTURE_2D_ARRAY, slot->array);
  for (int i = 0; i < c.texture_count; ++i) {
    glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D,
                           c.textures[i]->gl_texture(), 0);
    glCopyTexSubImage3D(GL_TEXTURE_2D_ARRAY, 0, 0, 0, i, 0, 0, w, h);
    slot->textures[i] = c.textures[i];
    slot->versions[i] = c.textures[i]->version();
  }
  glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, 0, 0);
  glBindFramebuffer(GL_FRAMEBUFFER, previous);
  return slot->array;
}

void Renderer::render_camera(const Scene& scene, Node node, Texture& target) {
  const Camera* camera = scene.get<Camera>(node);
  if (!camera) return;
  // Texture uploads in the build may bind textures; bind the target afterwards.
  View view = View::of_camera(scene, node, target.width(), target.height());
  view.target = &target;
  list_.build(scene, view);

  glBindFramebuffer(GL_FRAMEBUFFER, target.gl_framebuffer());
  glViewport(0, 0, target.width(), target.height());
  glStencilMask(0xff);
  glClearStencil(0);
  GLbitfield bits = GL_STENCIL_BUFFER_BIT | GL_DEPTH_BUFFER_BIT;
  if (camera->clear == CameraClear::color) {
    Color c = camera->background;
    float a = std::clamp(c.a, 0.0f, 1.0f);
    glClearColor(std::clamp(c.r, 0.0f, 1.0f) * a, std::clamp(c.g, 0.0f, 1.0f) * a,
                 std::clamp(c.b, 0.0f, 1.0f) * a, a);
    bits |= GL_COLOR_BUFFER_BIT;
  }
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  glClear(bits);
  execute(list_, view);
  target.touch();
  ++stats_.cameras;
}

void Renderer::render_now(Scene& scene, Node node) {
  const Camera* camera = scene.get<Camera>(node);
  if (!camera) return;
  if (camera->target) {
    render_camera(scene, node, *camera->target);
    return;
  }
  if (!frame_target_) frame_target_ = Texture::render_target(1280, 720);
  render_camera(scene, node, *frame_target_);
}

namespace {

void cameras_in_tree_order(const Scene& scene, Node node, std::vector<Node>& out) {
  if (!scene.active_self(node)) return;
  if (const Camera* c = scene.get<Camera>(node); c && c->enabled) out.push_back(node);
  for (Node child : scene.children(node)) cameras_in_tree_order(scene, child, out);
}

}  // namespace

View View::of_camera(const Scene& scene, Node node, int target_width, int target_height) {
  View view;
  const Camera* camera = scene.get<Camera>(node);
  if (!camera) return view;
  Mat4 world = scene.world_matrix(node);
  Vec3 p = world.translation();
  view.center_x = p.x;
  view.center_y = p.y;
  // The camera's x and y axes without their scale, projected on the world's x-y plane.
  auto axis = [&](int column, Vec2 fallback) {
    Vec3 a{world.m[column][0], world.m[column][1], world.m[column][2]};
    float len = std::sqrt(a.x * a.x + a.y * a.y + a.z * a.z);
    return len > 0 ? Vec2{a.x / len, a.y / len} : fallback;
  };
  view.axis_x = axis(0, {1, 0});
  view.axis_y = axis(1, {0, 1});
  view.half_height = std::max(camera->orthographic_size, 1e-6f);
  view.half_width = view.half_height * target_width / std::max(target_height, 1);
  view.culling_mask = camera->culling_mask;
  return view;
}

Vec2 screen_to_world(const Scene& scene, Node node, Vec2 pixel, int screen_width,
                     int screen_height) {
  if (!scene.get<Camera>(node) || screen_width <= 0 || screen_height <= 0) return {};
  View v = View::of_camera(scene, node, screen_width, screen_height);
  float x = (pixel.x / screen_width * 2 - 1) * v.half_width;
  float y = (pixel.y / screen_height * 2 - 1) * v.half_height;
  return {v.center_x + v.axis_x.x * x + v.axis_y.x * y,
          v.center_y + v.axis_x.y * x + v.axis_y.y * y};
}

void Renderer::draw_frame(Scene& scene, int drawable_width, int drawable_height) {
  drawable_width = std::max(drawable_width, 1);
  drawable_height = std::max(drawable_height, 1);
  std::vector<Node> cameras;
  for (Node root : scene.roots()) cameras_in_tree_order(scene, root, cameras);
  std::stable_sort(cameras.begin(), cameras.end(), [&](Node a, Node b) {
    return scene.get<Camera>(a)->depth < scene.get<Camera>(b)->depth;
  });
  for (Node c : cameras)
    if (scene.get<Camera>(c)->target) render_camera(scene, c, *scene.get<Camera>(c)->target);

  // The frame target is made at the drawable's own size, never capped.
  if (!frame_target_ || frame_target_->width() != drawable_width ||
      frame_target_->height() != drawable_height) {
    int cap = max_render_texture_edge;
    max_render_texture_edge = std::max({cap, drawable_width, drawable_height});
    frame_target_ = Texture::render_target(drawable_width, drawable_height);
    max_render_texture_edge = cap;
  }
  // Black behind everything, unless the first screen camera clears the whole target anyway.
  auto first_screen = std::find_if(cameras.begin(), cameras.end(),
                                   [&](Node c) { return !scene.get<Camera>(c)->target; });
  if (first_screen == cameras.end() ||
      scene.get<Camera>(*first_screen)->clear != CameraClear::color) {
    glBindFramebuffer(GL_FRAMEBUFFER, frame_target_->gl_framebuffer());
    glViewport(0, 0, drawable_width, drawable_height);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
  }
  for (Node c : cameras)
    if (!scene.get<Camera>(c)->target) render_camera(scene, c, *frame_target_);

  glBindFramebuffer(GL_READ_FRAMEBUFFER, frame_target_->gl_framebuffer());
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  glBlitFramebuffer(0, 0, drawable_width, drawable_height, 0, 0, drawable_width, drawable_height,
                    GL_COLOR_BUFFER_BIT, GL_NEAREST);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

}  // namespace grotto::platform
