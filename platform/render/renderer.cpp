#include "platform/render/renderer.hpp"
#include "platform/files/file_system.hpp"
#include "platform/runtime/log.hpp"
#include "platform/text/number_format.hpp"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <unordered_map>

namespace grotto::platform {

namespace {

Renderer* current_renderer = nullptr;
std::function<void()> renderer_opener;

const char* vertex_source = R"(#version 300 es
layout(location = 0) in vec2 a_pos;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec4 a_color;
layout(location = 3) in float a_slot;
layout(location = 4) in float a_repeat;
uniform vec2 u_origin;  // the camera's position
uniform vec2 u_axis_x;  // the view's right and up directions over its half extents
uniform vec2 u_axis_y;
out vec2 v_uv;
out vec4 v_color;
flat out int v_slot;
flat out float v_repeat;
void main() {
  v_uv = a_uv;
  v_repeat = a_repeat;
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

// The end of the fragment shader: the texel times the colour, or for a repeated polygon
// (DrawState::repeat) what v_repeat blends of that give: alpha 1 - (1 - a)^n, the colour of one.
std::string fragment_end(bool alpha_test, bool repeat) {
  std::string end = alpha_test ? "  if (t.a < u_cutoff) discard;\n" : "";
  if (!repeat) return end + "  o_color = t * v_color;\n}\n";
  return end + R"(  vec4 c = t * v_color;
  o_color = c.a > 0.0 ? c * ((1.0 - pow(1.0 - c.a, v_repeat)) / c.a) : vec4(0.0);
}
)";
}

std::string fragment_source(int samplers, bool alpha_test, bool repeat) {
  return R"(#version 300 es
precision highp float;
uniform sampler2D u_tex[)" +
         number_text(samplers) + R"(];
uniform float u_cutoff;
in vec2 v_uv;
in vec4 v_color;
flat in int v_slot;
flat in float v_repeat;
out vec4 o_color;
vec4 sample_slot() { )" +
         sample_tree(0, samplers) + R"( }
void main() {
  vec4 t = sample_slot();
)" + fragment_end(alpha_test, repeat);
}

// Untextured polygons (DrawState::untextured): the colour alone, which is what the white texel
// times the colour gives, without the texture fetch the software driver pays for every pixel.
std::string colour_fragment_source() {
  return R"(#version 300 es
precision highp float;
in vec4 v_color;
out vec4 o_color;
void main() {
  o_color = v_color;
}
)";
}

std::string array_fragment_source(bool alpha_test, bool repeat) {
  return std::string(R"(#version 300 es
precision highp float;
precision highp sampler2DArray;
uniform sampler2DArray u_array;
uniform float u_cutoff;
in vec2 v_uv;
in vec4 v_color;
flat in int v_slot;
flat in float v_repeat;
out vec4 o_color;
void main() {
  vec4 t = texture(u_array, vec3(v_uv, float(v_slot)));
)") + fragment_end(alpha_test, repeat);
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

// A box in view units (-1 to 1 across the view).
struct Box {
  float x0, y0, x1, y1;
};

// Pixels of a box in view units, a pixel of margin each way, within the target.
IntRect pixel_box(const Box& p, int width, int height) {
  auto px = [&](float v, int size) { return (v * 0.5f + 0.5f) * static_cast<float>(size); };
  float fx0 = std::floor(px(p.x0, width)) - 1, fy0 = std::floor(px(p.y0, height)) - 1;
  float fx1 = std::ceil(px(p.x1, width)) + 1, fy1 = std::ceil(px(p.y1, height)) + 1;
  if (!(fx0 == fx0 && fx1 == fx1 && fy0 == fy0 && fy1 == fy1)) return {0, 0, width, height};
  int x0 = static_cast<int>(std::clamp(fx0, 0.0f, static_cast<float>(width)));
  int y0 = static_cast<int>(std::clamp(fy0, 0.0f, static_cast<float>(height)));
  int x1 = static_cast<int>(std::clamp(fx1, 0.0f, static_cast<float>(width)));
  int y1 = static_cast<int>(std::clamp(fy1, 0.0f, static_cast<float>(height)));
  return {x0, y0, x1 - x0, y1 - y0};
}

Box box_of(const DrawPrim& p) {
  return {p.x0, p.y0, p.x1, p.y1};
}

bool overlap(const IntRect& a, const IntRect& b) {
  return a.x <= b.x + b.w && b.x <= a.x + a.w && a.y <= b.y + b.h && b.y <= a.y + a.h;
}

IntRect unite(const IntRect& a, const IntRect& b) {
  int x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
  int x1 = std::max(a.x + a.w, b.x + b.w), y1 = std::max(a.y + a.h, b.y + b.h);
  return {x0, y0, x1 - x0, y1 - y0};
}

IntRect intersect(const IntRect& a, const IntRect& b) {
  int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  int x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
  return {x0, y0, std::max(x1 - x0, 0), std::max(y1 - y0, 0)};
}

bool contains(const IntRect& outer, const IntRect& inner) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
         inner.y + inner.h <= outer.y + outer.h;
}

long area(const std::vector<IntRect>& rects) {
  long a = 0;
  for (const IntRect& r : rects) a += static_cast<long>(r.w) * r.h;
  return a;
}

// Overlapping rectangles merged, so the ones left are apart; past a few, one box holds them.
// Each rectangle absorbs the kept ones it overlaps until it overlaps none (the kept ones stay
// apart), so a frame of many changed pictures costs one pass over a short list each.
std::vector<IntRect> apart(std::vector<IntRect> rects) {
  std::vector<IntRect> kept;
  for (IntRect r : rects) {
    for (bool grew = true; grew;) {
      grew = false;
      for (std::size_t k = 0; k < kept.size();) {
        if (overlap(kept[k], r)) {
          r = unite(r, kept[k]);
          kept[k] = kept.back();
          kept.pop_back();
          grew = true;
        } else {
          ++k;
        }
      }
    }
    kept.push_back(r);
  }
  constexpr std::size_t max_regions = 4;
  if (kept.size() > max_regions) {
    IntRect all = kept[0];
    for (const IntRect& r : kept) all = unite(all, r);
    kept = {all};
  }
  return kept;
}

// The same polygon, perhaps drawn from another revision of its texture.
bool same_shape(const DrawPrim& a, const DrawPrim& b) {
  return a.shape == b.shape && a.x0 == b.x0 && a.y0 == b.y0 && a.x1 == b.x1 && a.y1 == b.y1;
}

// Where the same polygon drawn from a newer revision of its texture can differ: the texture's
// change since the old revision (a texel of margin for the filter) mapped onto the polygon, or
// the whole polygon when that change is not known.
void add_texture_change(const DrawPrim& before, const DrawPrim& after, std::vector<Box>& out) {
  std::optional<IntRect> change;
  if (after.target && after.mapped) change = after.target->changed_since(before.revision);
  if (!change) {
    out.push_back(box_of(after));
    return;
  }
  if (change->w <= 0 || change->h <= 0) return;
  float tw = static_cast<float>(after.target->width());
  float th = static_cast<float>(after.target->height());
  float u0 = static_cast<float>(change->x - 1) / tw,
        u1 = static_cast<float>(change->x + change->w + 1) / tw;
  float v0 = static_cast<float>(change->y - 1) / th,
        v1 = static_cast<float>(change->y + change->h + 1) / th;
  const auto& m = after.map;
  Box b{2, 2, -2, -2};
  for (float u : {u0, u1})
    for (float v : {v0, v1}) {
      float x = m[0] * u + m[1] * v + m[2], y = m[3] * u + m[4] * v + m[5];
      b.x0 = std::min(b.x0, x), b.x1 = std::max(b.x1, x);
      b.y0 = std::min(b.y0, y), b.y1 = std::max(b.y1, y);
    }
  b = {std::max(b.x0, after.x0), std::max(b.y0, after.y0), std::min(b.x1, after.x1),
       std::min(b.y1, after.y1)};
  if (b.x0 < b.x1 && b.y0 < b.y1) out.push_back(b);
}

// The boxes where `before` and `after` can give different pixels: the primitives outside a
// longest common subsequence of the same polygons, and the texture changes of the polygons in
// it. Every pixel outside them gets the same primitives in the same order in both.
void changed_boxes(const std::vector<DrawPrim>& before, const std::vector<DrawPrim>& after,
                   std::vector<Box>& out) {
  auto kept = [&](const DrawPrim& a, const DrawPrim& b) {
    if (!(a == b)) add_texture_change(a, b, out);
  };
  std::size_t head = 0, n = before.size(), m = after.size();
  while (head < n && head < m && same_shape(before[head], after[head])) {
    kept(before[head], after[head]);
    ++head;
  }
  std::size_t tail = 0;
  while (tail < n - head && tail < m - head &&
         same_shape(before[n - 1 - tail], after[m - 1 - tail])) {
    kept(before[n - 1 - tail], after[m - 1 - tail]);
    ++tail;
  }
  std::size_t bn = n - head - tail, am = m - head - tail;
  if (bn == 0 || am == 0) {
    for (std::size_t i = 0; i < bn; ++i) out.push_back(box_of(before[head + i]));
    for (std::size_t j = 0; j < am; ++j) out.push_back(box_of(after[head + j]));
    return;
  }
  // Each primitive of `after` is paired with the next unpaired same polygon of `before`; the
  // longest increasing run of the pairs' positions in `before` is what both draw in one order.
  std::unordered_map<std::uint64_t, std::vector<std::size_t>> places;
  for (std::size_t i = 0; i < bn; ++i) places[before[head + i].shape].push_back(i);
  std::unordered_map<std::uint64_t, std::size_t> used;
  std::vector<long> pair(am, -1);
  for (std::size_t j = 0; j < am; ++j) {
    auto it = places.find(after[head + j].shape);
    if (it == places.end()) continue;
    std::size_t& k = used[it->first];
    while (k < it->second.size() && !same_shape(before[head + it->second[k]], after[head + j])) ++k;
    if (k < it->second.size()) pair[j] = static_cast<long>(it->second[k++]);
  }
  std::vector<long> tails_value;         // smallest last position of a run of each length
  std::vector<std::size_t> tails_index;  // its index in `after`
  std::vector<long> previous(am, -1);
  for (std::size_t j = 0; j < am; ++j) {
    if (pair[j] < 0) continue;
    auto at = std::lower_bound(tails_value.begin(), tails_value.end(), pair[j]);
    std::size_t len = static_cast<std::size_t>(at - tails_value.begin());
    previous[j] = len > 0 ? static_cast<long>(tails_index[len - 1]) : -1;
    if (at == tails_value.end()) {
      tails_value.push_back(pair[j]);
      tails_index.push_back(j);
    } else {
      *at = pair[j];
      tails_index[len] = j;
    }
  }
  std::vector<bool> kept_before(bn, false), kept_after(am, false);
  for (long j = tails_index.empty() ? -1 : static_cast<long>(tails_index.back()); j >= 0;
       j = previous[static_cast<std::size_t>(j)]) {
    auto i = static_cast<std::size_t>(pair[static_cast<std::size_t>(j)]);
    kept_after[static_cast<std::size_t>(j)] = true;
    kept_before[i] = true;
    kept(before[head + i], after[head + static_cast<std::size_t>(j)]);
  }
  for (std::size_t i = 0; i < bn; ++i)
    if (!kept_before[i]) out.push_back(box_of(before[head + i]));
  for (std::size_t j = 0; j < am; ++j)
    if (!kept_after[j]) out.push_back(box_of(after[head + j]));
}

// The changed boxes of one camera's lists as pixel rectangles of its target.
void add_changed_boxes(const std::vector<DrawPrim>& before, const std::vector<DrawPrim>& after,
                       int width, int height, std::vector<IntRect>& rects) {
  std::vector<Box> boxes;
  changed_boxes(before, after, boxes);
  for (const Box& b : boxes) {
    IntRect r = pixel_box(b, width, height);
    if (r.w > 0 && r.h > 0) rects.push_back(r);
  }
}

// The texels of a render texture that a polygon drawn from it can sample inside its view (two
// texels of margin for the filter); the whole texture when its map is degenerate.
IntRect sampled_texels(const DrawPrim& p) {
  const int tw = p.target->width(), th = p.target->height();
  const IntRect whole{0, 0, tw, th};
  const auto& m = p.map;
  float det = m[0] * m[4] - m[1] * m[3];
  if (!p.mapped || !(std::abs(det) > 1e-12f)) return whole;
  // The polygon's box within the view, taken back to texture coordinates.
  float x0 = std::max(p.x0, -1.0f), x1 = std::min(p.x1, 1.0f);
  float y0 = std::max(p.y0, -1.0f), y1 = std::min(p.y1, 1.0f);
  if (x0 >= x1 || y0 >= y1) return {};
  float u0 = 1e30f, u1 = -1e30f, v0 = 1e30f, v1 = -1e30f;
  for (float x : {x0, x1})
    for (float y : {y0, y1}) {
      float dx = x - m[2], dy = y - m[5];
      float u = (m[4] * dx - m[1] * dy) / det, v = (m[0] * dy - m[3] * dx) / det;
      u0 = std::min(u0, u), u1 = std::max(u1, u), v0 = std::min(v0, v), v1 = std::max(v1, v);
    }
  float fx0 = std::floor(u0 * static_cast<float>(tw)) - 2,
        fx1 = std::ceil(u1 * static_cast<float>(tw)) + 2;
  float fy0 = std::floor(v0 * static_cast<float>(th)) - 2,
        fy1 = std::ceil(v1 * static_cast<float>(th)) + 2;
  if (!(fx0 == fx0 && fx1 == fx1 && fy0 == fy0 && fy1 == fy1)) return whole;
  int ix0 = static_cast<int>(std::clamp(fx0, 0.0f, static_cast<float>(tw)));
  int ix1 = static_cast<int>(std::clamp(fx1, 0.0f, static_cast<float>(tw)));
  int iy0 = static_cast<int>(std::clamp(fy0, 0.0f, static_cast<float>(th)));
  int iy1 = static_cast<int>(std::clamp(fy1, 0.0f, static_cast<float>(th)));
  return {ix0, iy0, ix1 - ix0, iy1 - iy0};
}

}  // namespace

Renderer* Renderer::current() {
  if (!current_renderer && renderer_opener) {
    auto open = std::move(renderer_opener);
    renderer_opener = nullptr;
    open();
  }
  return current_renderer;
}

void Renderer::set_opener(std::function<void()> open) {
  renderer_opener = std::move(open);
}

Renderer::Renderer() {
  const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
  if (!version)
    throw std::runtime_error(
        "no current OpenGL ES 3.0 context: the renderer needs the window's GL context first");
  const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  log().info(std::string("GL_RENDERER ") + (name ? name : "?") + ", " + version);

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
  glEnableVertexAttribArray(4);
  glVertexAttribPointer(4, 1, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<void*>(offsetof(Vertex, repeat)));
  glBindVertexArray(0);
  current_renderer = this;
}

namespace {

// The folder of the program-binary cache: "$XDG_CACHE_HOME/grotto/gl-programs", else
// "~/.cache/grotto/gl-programs"; empty when neither is set.
std::string program_cache_folder() {
  const char* xdg = std::getenv("XDG_CACHE_HOME");
  if (xdg && *xdg == '/') return std::string(xdg) + "/grotto/gl-programs";
  const char* home = std::getenv("HOME");
  if (home && *home == '/') return std::string(home) + "/.cache/grotto/gl-programs";
  return {};
}

std::string gl_text(GLenum e) {
  const auto* s = reinterpret_cast<const char*>(glGetString(e));
  return s ? s : "?";
}

// What a cached binary was made by: the driver (renderer, version, shading language) and this
// build's shader sources, so a new driver or a changed shader never loads an old binary.
std::string program_key(const std::string& vertex, const std::string& fragment) {
  std::string text = gl_text(GL_RENDERER) + "\n" + gl_text(GL_VERSION) + "\n" +
                     gl_text(GL_SHADING_LANGUAGE_VERSION) + "\n" + vertex + "\n" + fragment;
  std::uint64_t h = 0xcbf29ce484222325ull;
  for (unsigned char c : text) h = (h ^ c) * 0x100000001b3ull;
  char hex[17];
  std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(h));
  return std::string("grotto gl program 1 ") + hex + "\n";
}

bool linked(unsigned program) {
  GLint ok = 0;
  glGetProgramiv(program, GL_LINK_STATUS, &ok);
  return ok != 0;
}

// A cached binary for `key` loaded into `program`; false when there is none, or it is damaged,
// made by another driver or build, or refused by the driver.
bool load_cached_program(unsigned program, const std::string& path, const std::string& key) {
  std::vector<std::uint8_t> bytes;
  try {
    bytes = read_file(path);
  } catch (const std::exception&) {
    return false;
  }
  std::size_t head = key.size() + 8;
  if (bytes.size() <= head || std::memcmp(bytes.data(), key.data(), key.size()) != 0) return false;
  std::uint32_t format = 0, length = 0;
  std::memcpy(&format, bytes.data() + key.size(), 4);
  std::memcpy(&length, bytes.data() + key.size() + 4, 4);
  if (length != bytes.size() - head) return false;
  while (glGetError() != GL_NO_ERROR) {
  }
  glProgramBinary(program, format, bytes.data() + head, static_cast<GLsizei>(length));
  return glGetError() == GL_NO_ERROR && linked(program);
}

void store_program(unsigned program, const std::string& path, const std::string& key) {
  GLint length = 0;
  glGetProgramiv(program, GL_PROGRAM_BINARY_LENGTH, &length);
  if (length <= 0) return;
  std::vector<std::uint8_t> bytes(key.begin(), key.end());
  bytes.resize(key.size() + 8 + static_cast<std::size_t>(length));
  GLenum format = 0;
  GLsizei got = 0;
  glGetProgramBinary(program, length, &got, &format, bytes.data() + key.size() + 8);
  if (got != length) return;
  auto f = static_cast<std::uint32_t>(format), n = static_cast<std::uint32_t>(got);
  std::memcpy(bytes.data() + key.size(), &f, 4);
  std::memcpy(bytes.data() + key.size() + 4, &n, 4);
  try {
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
    write_file_atomic(path, bytes);
  } catch (const std::exception& e) {
    log().info(std::string("program cache not written: ") + e.what());
  }
}

}  // namespace

const Renderer::Program& Renderer::program(std::size_t k) {
  Program& p = programs_[k];
  if (p.id) return p;
  // Compiled when first used: a scene needs few of the variants, and each one costs the driver's
  // compiler time and memory. A driver that can hand out program binaries keeps them in the
  // cache folder, so later runs skip the compiler.
  bool colour = k == 15;
  bool array = k == 8 || k == 9 || k == 14;
  bool repeat = k >= 10 && !colour;
  int samplers = colour ? 0 : array ? 1 : 1 << (repeat ? k - 10 : k % 4);
  std::string fragment = colour  ? colour_fragment_source()
                         : array ? array_fragment_source(k == 9, repeat)
                                 : fragment_source(samplers, k < 8 && k >= 4, repeat);
  p.id = glCreateProgram();
  GLint formats = 0;
  glGetIntegerv(GL_NUM_PROGRAM_BINARY_FORMATS, &formats);
  std::string folder = formats > 0 ? program_cache_folder() : std::string();
  std::string key = folder.empty() ? std::string() : program_key(vertex_source, fragment);
  std::string path = folder + "/sprite-" + number_text(static_cast<int>(k)) + ".bin";
  if (folder.empty() || !load_cached_program(p.id, path, key)) {
    unsigned vs = compile(GL_VERTEX_SHADER, vertex_source);
    unsigned fs = compile(GL_FRAGMENT_SHADER, fragment);
    glAttachShader(p.id, vs);
    glAttachShader(p.id, fs);
    if (!folder.empty()) glProgramParameteri(p.id, GL_PROGRAM_BINARY_RETRIEVABLE_HINT, GL_TRUE);
    glLinkProgram(p.id);
    glDetachShader(p.id, vs);
    glDetachShader(p.id, fs);
    glDeleteShader(vs);
    glDeleteShader(fs);
    if (!linked(p.id)) throw std::runtime_error("sprite shader does not link");
    if (!folder.empty()) store_program(p.id, path, key);
  }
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
  return p;
}

Renderer::~Renderer() {
  if (current_renderer == this) current_renderer = nullptr;
  frame_target_.reset();
  glDeleteBuffers(1, &vbo_);
  glDeleteBuffers(1, &ibo_);
  glDeleteVertexArrays(1, &vao_);
  for (Program& p : programs_)
    if (p.id) glDeleteProgram(p.id);
  for (ArrayCopy& a : arrays_) glDeleteTextures(1, &a.array);
  if (copy_framebuffer_) glDeleteFramebuffers(1, &copy_framebuffer_);
  if (nearest_sampler_) glDeleteSamplers(1, &nearest_sampler_);
}

void Renderer::execute(const DrawList& list, const View& view,
                       const std::vector<IntRect>& scissors) {
  if (list.commands().empty()) return;
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.vertices().size() * sizeof(Vertex)),
               list.vertices().data(), GL_STREAM_DRAW);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER,
               static_cast<GLsizeiptr>(list.indices().size() * sizeof(std::uint32_t)),
               list.indices().data(), GL_STREAM_DRAW);

  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glStencilMask(0xff);
  std::size_t passes = std::max<std::size_t>(scissors.size(), 1);
  for (std::size_t pass = 0; pass < passes; ++pass) {
    if (!scissors.empty()) {
      const IntRect& r = scissors[pass];
      glEnable(GL_SCISSOR_TEST);
      glScissor(r.x, r.y, r.w, r.h);
    }
    const Program* bound = nullptr;
    bool blending = true;
    glEnable(GL_BLEND);
    for (const DrawCommand& c : list.commands()) {
      // Outside the changed part a command draws nothing; skipping it saves the driver its setup.
      if (!scissors.empty() &&
          !overlap(pixel_box({c.x0, c.y0, c.x1, c.y1}, view.width, view.height), scissors[pass]))
        continue;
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
      // Repeated polygons (outline copies) are never mask shapes, so they need no alpha test.
      bool untextured = s.untextured && c.texture_count == 1 && !s.alpha_test && !s.repeat;
      std::size_t k = untextured ? 15
                      : s.repeat ? (array ? 14 : 10 + variant)
                      : array    ? (s.alpha_test ? 9 : 8)
                                 : variant + (s.alpha_test ? 4 : 0);
      const Program& p = program(k);
      if (bound != &p) {
        glUseProgram(p.id);
        glUniform2f(p.u_origin, view.center_x, view.center_y);
        glUniform2f(p.u_axis_x, view.axis_x.x / view.half_width, view.axis_x.y / view.half_width);
        glUniform2f(p.u_axis_y, view.axis_y.x / view.half_height, view.axis_y.y / view.half_height);
        bound = &p;
      }
      if (s.blend != blending) {
        if (s.blend)
          glEnable(GL_BLEND);
        else
          glDisable(GL_BLEND);
        blending = s.blend;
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
      if (s.nearest && !nearest_sampler_) {
        glGenSamplers(1, &nearest_sampler_);
        glSamplerParameteri(nearest_sampler_, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glSamplerParameteri(nearest_sampler_, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        glSamplerParameteri(nearest_sampler_, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glSamplerParameteri(nearest_sampler_, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
      }
      unsigned sampler = s.nearest ? nearest_sampler_ : 0;
      if (array) {
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D_ARRAY, array);
        glBindSampler(0, sampler);
      } else {
        for (int t = 0; t < c.texture_count; ++t) {
          glActiveTexture(GL_TEXTURE0 + t);
          glBindTexture(GL_TEXTURE_2D, c.textures[t]->gl_texture());
          glBindSampler(static_cast<unsigned>(t), sampler);
        }
      }
      glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(c.index_count), GL_UNSIGNED_INT,
                     reinterpret_cast<void*>(static_cast<std::uintptr_t>(c.first_index) * 4));
      ++stats_.draw_calls;
    }
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDisable(GL_STENCIL_TEST);
  }
  for (unsigned unit = 0; unit < max_batch_textures; ++unit) glBindSampler(unit, 0);
  glDisable(GL_SCISSOR_TEST);
  glEnable(GL_BLEND);
  glActiveTexture(GL_TEXTURE0);
  glBindVertexArray(0);
}

unsigned Renderer::array_for(const DrawCommand& c) {
  int w = c.textures[0]->width(), h = c.textures[0]->height();
  for (int i = 1; i < c.texture_count; ++i)
    if (c.textures[i]->width() != w || c.textures[i]->height() != h) return 0;
  // Large pictures would double their memory; they keep the branching shader.
  if (static_cast<long>(w) * h > 512 * 512) return 0;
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
  // As many layers as the batch has textures: a layer of a large page is megabytes.
  if (!slot->array || slot->width != w || slot->height != h || slot->layers < c.texture_count) {
    if (slot->array) glDeleteTextures(1, &slot->array);
    slot->layers = c.texture_count;
    glGenTextures(1, &slot->array);
    glBindTexture(GL_TEXTURE_2D_ARRAY, slot->array);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage3D(GL_TEXTURE_2D_ARRAY, 0, GL_RGBA8, w, h, slot->layers, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 nullptr);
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

void Renderer::draw_view(const DrawList& list, const View& view, const Camera& camera,
                         const std::vector<IntRect>& scissors) {
  // The stencil is cleared only where the list uses it; nothing uses depth.
  GLbitfield bits = list.uses_stencil() ? GL_STENCIL_BUFFER_BIT : 0;
  if (camera.clear == CameraClear::color && !list.covers_view()) {
    Color c = camera.background;
    float a = std::clamp(c.a, 0.0f, 1.0f);
    glClearColor(std::clamp(c.r, 0.0f, 1.0f) * a, std::clamp(c.g, 0.0f, 1.0f) * a,
                 std::clamp(c.b, 0.0f, 1.0f) * a, a);
    bits |= GL_COLOR_BUFFER_BIT;
  }
  if (bits) {
    glStencilMask(0xff);
    glClearStencil(0);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    for (const IntRect& r : scissors) {
      glEnable(GL_SCISSOR_TEST);
      glScissor(r.x, r.y, r.w, r.h);
      glClear(bits);
    }
    if (scissors.empty()) glClear(bits);
    glDisable(GL_SCISSOR_TEST);
  }
  execute(list, view, scissors);
  ++stats_.cameras;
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
  draw_view(list_, view, *camera, {});
  target.touch();
}

void Renderer::render_target_camera(const Scene& scene, Node node, const DrawList& list,
                                    const View& view, IntRect needed) {
  const Camera* camera = scene.get<Camera>(node);
  Texture& target = *camera->target;
  const IntRect whole{0, 0, target.width(), target.height()};
  if (!partial_redraw_) needed = whole;
  // Nothing shows any of it this frame: it is drawn when something does.
  if (needed.w <= 0 || needed.h <= 0) return;
  auto it = std::find_if(last_targets_.begin(), last_targets_.end(),
                         [&](const CameraFrame& f) { return f.node == node; });
  // The texture still as this camera left it, with the same view and clear: only the changed
  // part of what is needed is drawn again, when the needed part is current.
  std::vector<IntRect> scissors{needed};
  if (partial_redraw_ && it != last_targets_.end() && it->target_version == target.version() &&
      it->clear == camera->clear && it->background == camera->background && it->view == view &&
      contains(it->valid, needed)) {
    if (it->prims == list.prims()) return;
    std::vector<IntRect> rects;
    add_changed_boxes(it->prims, list.prims(), target.width(), target.height(), rects);
    for (IntRect& r : rects) r = intersect(r, needed);
    std::erase_if(rects, [](const IntRect& r) { return r.w <= 0 || r.h <= 0; });
    rects = apart(std::move(rects));
    if (rects.empty()) {
      it->prims = list.prims();
      it->valid = needed;
      return;
    }
    if (area(rects) * 2 <= static_cast<long>(needed.w) * needed.h) scissors = std::move(rects);
  }
  if (scissors.size() == 1 && scissors[0] == whole) scissors.clear();
  glBindFramebuffer(GL_FRAMEBUFFER, target.gl_framebuffer());
  glViewport(0, 0, target.width(), target.height());
  draw_view(list, view, *camera, scissors);
  if (scissors.empty()) {
    ++stats_.targets_drawn;
    target.touch();
  } else {
    ++stats_.targets_partial;
    IntRect all = scissors[0];
    for (const IntRect& r : scissors) all = unite(all, r);
    target.touch(all);
  }
  if (it == last_targets_.end()) it = last_targets_.insert(last_targets_.end(), CameraFrame{});
  it->node = node;
  it->view = view;
  it->clear = camera->clear;
  it->background = camera->background;
  it->prims = list.prims();
  it->target_version = target.version();
  it->valid = needed;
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
  frame_copy_stale_ = false;
}

Texture* Renderer::frame_target() {
  if (frame_copy_stale_ && last_width_ > 0 && last_height_ > 0) {
    if (!frame_target_ || frame_target_->width() != last_width_ ||
        frame_target_->height() != last_height_) {
      int cap = max_render_texture_edge;
      max_render_texture_edge = std::max({cap, last_width_, last_height_});
      frame_target_ = Texture::render_target(last_width_, last_height_);
      max_render_texture_edge = cap;
    }
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    unsigned draw = frame_target_->gl_framebuffer();
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, draw);
    glBlitFramebuffer(0, 0, last_width_, last_height_, 0, 0, last_width_, last_height_,
                      GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, previous);
    frame_target_->touch();
    frame_copy_stale_ = false;
  }
  return frame_target_.get();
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
  view.width = target_width;
  view.height = target_height;
  return view;
}

Vec2 screen_to_world(const Scene& scene, Node node, Vec2 pixel, int screen_width,
                     int screen_height) {
  if (!scene.get<Camera>(node) || screen_width <= 0 || screen_height <= 0) return {};
  View v = View::of_camera(scene, node, screen_width, screen_height);
  // Offsets from the screen's centre times units per pixel: exact where a pixel is a unit.
  float x = (pixel.x - screen_width * 0.5f) * (v.half_width * 2 / screen_width);
  float y = (pixel.y - screen_height * 0.5f) * (v.half_height * 2 / screen_height);
  return {v.center_x + v.axis_x.x * x + v.axis_y.x * y,
          v.center_y + v.axis_x.y * x + v.axis_y.y * y};
}

FrameReport Renderer::draw_frame(Scene& scene, const FrameTarget& frame) {
  int width = std::max(frame.width, 1), height = std::max(frame.height, 1);
  std::vector<Node> cameras;
  for (Node root : scene.roots()) cameras_in_tree_order(scene, root, cameras);
  std::stable_sort(cameras.begin(), cameras.end(), [&](Node a, Node b) {
    return scene.get<Camera>(a)->depth < scene.get<Camera>(b)->depth;
  });
  // Every list is built first: what the screen and the other cameras show of a render texture
  // is all of it that must be drawn.
  std::vector<Node> targets;
  for (Node c : cameras)
    if (scene.get<Camera>(c)->target) targets.push_back(c);
  if (target_lists_.size() < targets.size()) target_lists_.resize(targets.size());
  std::vector<View> target_views(targets.size());
  for (std::size_t i = 0; i < targets.size(); ++i) {
    Texture& t = *scene.get<Camera>(targets[i])->target;
    target_views[i] = View::of_camera(scene, targets[i], t.width(), t.height());
    target_views[i].target = &t;
    target_lists_[i].build(scene, target_views[i]);
  }

  // Straight into the framebuffer when it keeps the last frame; else into the frame texture,
  // which does, copied onto the framebuffer whole.
  bool direct = frame.holds_last_frame;
  if (!direct &&
      (!frame_target_ || frame_target_->width() != width || frame_target_->height() != height)) {
    // The frame texture is made at the drawable's own size, never capped.
    int cap = max_render_texture_edge;
    max_render_texture_edge = std::max({cap, width, height});
    frame_target_ = Texture::render_target(width, height);
    max_render_texture_edge = cap;
    last_valid_ = false;
  }
  std::vector<Node> screen;
  for (Node c : cameras)
    if (!scene.get<Camera>(c)->target) screen.push_back(c);
  if (screen_lists_.size() < screen.size()) screen_lists_.resize(screen.size());
  screen_now_.resize(screen.size());
  for (std::size_t i = 0; i < screen.size(); ++i) {
    const Camera* camera = scene.get<Camera>(screen[i]);
    CameraFrame& f = screen_now_[i];
    f.node = screen[i];
    f.view = View::of_camera(scene, screen[i], width, height);
    f.view.target = direct ? nullptr : frame_target_.get();
    f.view.width = width;
    f.view.height = height;
    f.clear = camera->clear;
    f.background = camera->background;
    screen_lists_[i].build(scene, f.view);
  }
  auto needed = [&](const Texture* t) {
    IntRect all{};
    auto add = [&](const DrawList& list) {
      for (const DrawPrim& p : list.prims()) {
        if (p.target != t) continue;
        IntRect r = sampled_texels(p);
        if (r.w > 0 && r.h > 0) all = all.w > 0 ? unite(all, r) : r;
      }
    };
    for (std::size_t i = 0; i < targets.size(); ++i) add(target_lists_[i]);
    for (std::size_t i = 0; i < screen.size(); ++i) add(screen_lists_[i]);
    return all;
  };
  for (std::size_t i = 0; i < targets.size(); ++i) {
    // Earlier cameras may have drawn into textures this one shows.
    target_lists_[i].refresh_revisions();
    render_target_camera(scene, targets[i], target_lists_[i], target_views[i],
                         needed(scene.get<Camera>(targets[i])->target.get()));
  }
  // Target cameras that are gone keep no record.
  std::erase_if(last_targets_, [&](const CameraFrame& f) {
    return std::find(targets.begin(), targets.end(), f.node) == targets.end();
  });
  for (std::size_t i = 0; i < screen.size(); ++i) {
    screen_lists_[i].refresh_revisions();
    screen_now_[i].prims = screen_lists_[i].prims();
  }

  // The same cameras with the same views and clears: only their lists can differ.
  bool comparable = last_valid_ && direct == last_direct_ && width == last_width_ &&
                    height == last_height_ && last_screen_.size() == screen_now_.size();
  for (std::size_t i = 0; comparable && i < screen_now_.size(); ++i) {
    const CameraFrame &a = last_screen_[i], &b = screen_now_[i];
    comparable =
        a.node == b.node && a.clear == b.clear && a.background == b.background && a.view == b.view;
  }
  bool same = comparable;
  for (std::size_t i = 0; same && i < screen_now_.size(); ++i)
    same = last_screen_[i].prims == screen_now_[i].prims;
  FrameReport report;
  if (same) {
    ++stats_.frames_skipped;
    return report;
  }
  std::vector<IntRect> regions;
  if (comparable && partial_redraw_) {
    for (std::size_t c = 0; c < screen_now_.size(); ++c)
      add_changed_boxes(last_screen_[c].prims, screen_now_[c].prims, width, height, regions);
    regions = apart(std::move(regions));
    // A large change is cheaper drawn whole than in pieces.
    if (area(regions) * 2 > static_cast<long>(width) * height) regions.clear();
  }
  report.drawn = true;
  report.partial = !regions.empty();
  report.regions = regions;
  if (report.partial)
    ++stats_.frames_partial;
  else
    ++stats_.frames_drawn;

  glBindFramebuffer(GL_FRAMEBUFFER, direct ? 0 : frame_target_->gl_framebuffer());
  glViewport(0, 0, width, height);
  // Black behind everything, unless the first screen camera clears the whole frame anyway or
  // covers it with an opaque picture.
  if (screen.empty() || (scene.get<Camera>(screen[0])->clear != CameraClear::color &&
                         !screen_lists_[0].covers_view())) {
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glClearColor(0, 0, 0, 1);
    for (const IntRect& r : regions) {
      glEnable(GL_SCISSOR_TEST);
      glScissor(r.x, r.y, r.w, r.h);
      glClear(GL_COLOR_BUFFER_BIT);
    }
    if (regions.empty()) glClear(GL_COLOR_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
  }
  for (std::size_t i = 0; i < screen.size(); ++i)
    draw_view(screen_lists_[i], screen_now_[i].view, *scene.get<Camera>(screen[i]), regions);

  if (!direct) {
    frame_target_->touch();
    glBindFramebuffer(GL_READ_FRAMEBUFFER, frame_target_->gl_framebuffer());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
  }
  last_screen_.swap(screen_now_);
  last_width_ = width;
  last_height_ = height;
  last_valid_ = true;
  last_direct_ = direct;
  frame_copy_stale_ = direct;
  return report;
}

}  // namespace grotto::platform
