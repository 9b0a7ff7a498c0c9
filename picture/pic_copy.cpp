// Copies, screen photos and snapshots rendered through off-screen cameras; icon groups.
#include "picture/pic_copy.hpp"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "core/d.hpp"
#include "core/file_cont.hpp"
#include "core/g.hpp"
#include "core/g_scene.hpp"
#include "core/str.hpp"
#include "data/c_temp.hpp"
#include "picture/camera_sub.hpp"
#include "picture/pic.hpp"
#include "picture/picture.hpp"
#include "platform/render/renderer.hpp"
#include "platform/text/number_format.hpp"

namespace grotto::pic {

namespace {

using platform::Node;
using platform::Scene;
using platform::Vec2;
using platform::Vec3;

const std::string snapshot_folder = "./キャラ画像写真フォルダ/";

// The two objects of a picture that go onto the capture layer.
enum class lift_objects { group_and_child, child_and_main };

// Moves the sources onto a capture layer and gives every object its own layer back when it goes
// out of scope, so a failed capture leaves nothing behind. A picture listed twice is moved once,
// so it keeps the layer it had before the first time. A canvas object takes its whole subtree
// along: its UI elements are drawn as part of it.
class capture_layers {
 public:
  capture_layers(const std::vector<std::string>& names, lift_objects which, int layer) {
    Scene& sc = platform::scene();
    std::vector<std::string> seen;
    for (const std::string& name : names) {
      if (!chk(name) || std::find(seen.begin(), seen.end(), name) != seen.end()) continue;
      seen.push_back(name);
      const picture::pic_cach& e = *picture::pic_cach_list.find(name);
      Node first = which == lift_objects::group_and_child ? e.group_obj : e.pic_obj_childe;
      Node second = which == lift_objects::group_and_child ? e.pic_obj_childe : e.pic_obj;
      for (Node n : {first, second}) lift(sc, n, layer);
    }
  }
  ~capture_layers() {
    Scene& sc = platform::scene();
    for (auto it = moved_.rbegin(); it != moved_.rend(); ++it) sc.set_layer(it->first, it->second);
  }
  capture_layers(const capture_layers&) = delete;
  capture_layers& operator=(const capture_layers&) = delete;

 private:
  void lift(Scene& sc, Node n, int layer) {
    if (!sc.alive(n)) return;
    if (std::none_of(moved_.begin(), moved_.end(), [&](const auto& m) { return m.first == n; })) {
      moved_.emplace_back(n, sc.layer(n));
      sc.set_layer(n, layer);
    }
    if (sc.get<platform::Canvas>(n)) walk(sc, n, layer);
  }
  void walk(Scene& sc, Node n, int layer) {
    for (Node child : sc.children(n)) {
      if (std::none_of(moved_.begin(), moved_.end(),
                       [&](const auto& m) { return m.first == child; })) {
        moved_.emplace_back(child, sc.layer(child));
        sc.set_layer(child, layer);
      }
      walk(sc, child, layer);
    }
  }
  std::vector<std::pair<Node, int>> moved_;
};

// A temporary capture camera of orthographic size half and texture edge 2 x int(half), deleted
// with its texture when it goes out of scope. It never renders on its own.
class capture_camera {
 public:
  explicit capture_camera(float half) : name_("00コピージャメラ" + g::get_NOW_time_ID()) {
    camera_sub::set s(0);
    s.camera_size = half;
    s.RenderTexture_size = 2 * static_cast<int>(half);
    camera_sub::make_camera(name_, s);
    rec_ = *camera_sub::camera_cach_list.find(name_);
  }
  ~capture_camera() { camera_sub::del(name_); }
  capture_camera(const capture_camera&) = delete;
  capture_camera& operator=(const capture_camera&) = delete;

  const std::string& name() const { return name_; }
  camera_sub::camera_cach& record() { return *rec_; }

 private:
  std::string name_;
  std::shared_ptr<camera_sub::camera_cach> rec_;
};

platform::Renderer& renderer() {
  platform::Renderer* r = platform::Renderer::current();
  if (!r) throw std::runtime_error("no renderer: a capture needs the window's GL context");
  return *r;
}

void move_now(const std::string& pic_name, Vec2 at) {
  set request(0);
  request.x = at.x;
  request.y = at.y;
  idou(pic_name, request);
}

// Renders the camera once onto its cleared, transparent texture, seeing only `layer`.
platform::Texture& render_capture(camera_sub::camera_cach& cam, float size, int layer) {
  Scene& sc = platform::scene();
  auto* c = sc.get<platform::Camera>(cam.camera_com);
  if (!c || !cam.outputRenderTexture) throw std::runtime_error("capture camera without a texture");
  c->enabled = false;  // renders only here
  c->orthographic_size = size;
  c->clear = platform::CameraClear::color;
  c->background = {0, 0, 0, 0};
  c->culling_mask = 1u << layer;
  renderer().render_now(sc, cam.camera_com);
  return *cam.outputRenderTexture;
}

// The larger side of the box around the pictures; a capture needs a texture of one pixel or more.
float capture_side(Vec2 box) {
  float m = std::max(box.x, box.y);
  if (!(static_cast<int>(m * 0.5f) > 0)) throw std::runtime_error("nothing to capture");
  return m;
}

std::string png_path(const std::string& full_Path) {
  return str::back(full_Path, ".png") ? full_Path : full_Path + ".png";
}

void write_png(const std::string& path, const platform::Bitmap& image) {
  std::vector<std::uint8_t> bytes = platform::encode_png(image);
  if (bytes.empty()) throw std::runtime_error("PNG encoding failed: " + path);
  // Makes the folder when missing, then writes a temporary file renamed over the old one.
  file_cont::FILE_OUTPUT_BYTE(path, bytes);
}

std::string text_of(Vec3 v) {
  return "(" + platform::number_text(v.x) + ", " + platform::number_text(v.y) + ", " +
         platform::number_text(v.z) + ")";
}

void report(const std::exception& e) {
  d::b(std::string("コピーエラー") + e.what());
}

// Snapshot tools: the square of side m about the centre into a PNG under the snapshot folder.
void snapshot(const std::vector<std::string>& sources, float m, Vec2 centre, int layer,
              const std::string& file_name) {
  if (!(static_cast<int>(m * 0.5f) > 0)) throw std::runtime_error("nothing to capture");
  capture_camera cam(m * 0.5f);
  platform::Bitmap image;
  {
    capture_layers lifted(sources, lift_objects::group_and_child, layer);
    move_now(cam.name(), centre);
    platform::Texture& tex = render_capture(cam.record(), m * 0.5f, layer);
    // The texture's edge is 2 x int(m / 2), at most m: the m x m region is clamped into it.
    int side = static_cast<int>(m);
    image = platform::read_pixels(
        tex, {0, 0, std::min(side, tex.width()), std::min(side, tex.height())});
  }
  d::b("だすよ", 0);
  if (!file_name.empty()) write_png(snapshot_folder + file_name, image);
}

}  // namespace

// ---- Copies -------------------------------------------------------------------------------------

void copy(const std::string& moto_pic_name, const std::string& pic_name, int layer_no) {
  Vec3 c = get.zahyou(moto_pic_name, 0, 0, 0, 0, 1);
  copy(std::vector<std::string>{moto_pic_name}, pic_name, layer_no, {c.x, c.y}, {});
}

void copy(const std::vector<std::string>& moto_pic_name_list, const std::string& pic_name,
          int layer_no) {
  Vec3 c = get.zahyou(moto_pic_name_list, 0);
  copy(moto_pic_name_list, pic_name, layer_no, {c.x, c.y}, {});
}

void copy(const std::vector<std::string>& moto_pic_name_list, const std::string& pic_name,
          int layer_no, Vec2 tyuou_zahyou, Vec2 /*pic_size*/) {
  try {
    const float m = capture_side(get.size(moto_pic_name_list));
    const float half = m * 0.5f;
    platform::TextureRef copied;
    {
      capture_camera cam(half);
      capture_layers lifted(moto_pic_name_list, lift_objects::group_and_child,
                            platform::capture_layer);
      move_now(cam.name(), tyuou_zahyou);
      platform::Texture& tex = render_capture(cam.record(), half, platform::capture_layer);
      // The square of side m about the centre of the texture.
      int w = std::min(static_cast<int>(m), tex.width());
      int h = std::min(static_cast<int>(m), tex.height());
      int x = std::max(tex.width() / 2 - w / 2, 0), y = std::max(tex.height() / 2 - h / 2, 0);
      copied = platform::read_into_texture(tex, {x, y, w, h});
    }
    picture::print(pic_name, platform::Sprite::whole(copied), layer_no, "");
  } catch (const std::exception& e) {
    report(e);
  }
}

void copy_screen_photo(const std::vector<std::string>& moto_pic_name_list,
                       const std::string& full_Path, float waru_ppar) {
  try {
    const float W = c_temp::yoko_size, H = c_temp::tate_size;
    if (!camera_sub::chk_camera(g::came_copy_name))
      throw std::runtime_error("no copy camera " + g::came_copy_name);
    camera_sub::camera_cach& cam = **camera_sub::camera_cach_list.find(g::came_copy_name);
    platform::Bitmap photo;
    {
      capture_layers lifted(moto_pic_name_list, lift_objects::child_and_main,
                            platform::capture_layer);
      // The copy camera keeps one 2048 x 2048 texture and reuses it for every photo.
      const int edge = std::min(2048, platform::max_render_texture_edge);
      if (!cam.outputRenderTexture || cam.outputRenderTexture->width() != edge ||
          cam.outputRenderTexture->height() != edge) {
        if (cam.outputRenderTexture) cam.outputRenderTexture->release();
        cam.outputRenderTexture = platform::Texture::render_target(edge, edge);
        if (auto* c = platform::scene().get<platform::Camera>(cam.camera_com))
          c->target = cam.outputRenderTexture;
      }
      cam.camera_main_size = 1024;
      cam.RenderTexture_size = 1024;
      move_now(g::came_copy_name, {W / 2, H / 2});
      platform::Texture& tex = render_capture(cam, 1024, platform::capture_layer);

      int w = std::min(static_cast<int>(W), tex.width());
      int h = std::min(static_cast<int>(H), tex.height());
      int x = std::max(tex.width() / 2 - w / 2, 0), y = std::max(tex.height() / 2 - h / 2, 0);
      platform::TextureRef screen = platform::read_into_texture(tex, {x, y, w, h});
      const int sw = static_cast<int>(static_cast<float>(w) * waru_ppar / 100);
      const int sh = static_cast<int>(static_cast<float>(h) * waru_ppar / 100);
      if (sw <= 0 || sh <= 0) throw std::runtime_error("photo of no pixels");
      platform::TextureRef scaled = platform::Texture::render_target(sw, sh);
      platform::blit(*screen, *scaled);
      photo = platform::read_pixels(*scaled, {0, 0, scaled->width(), scaled->height()});
      scaled->release();
    }
    write_png(png_path(full_Path), photo);
  } catch (const std::exception& e) {
    report(e);
  }
}

void copy_screen_photo_gamen_screen(platform::Texture& tex, const std::string& full_Path) {
  const platform::Bitmap* cpu = tex.cpu_copy();
  write_png(png_path(full_Path),
            cpu ? *cpu : platform::read_pixels(tex, {0, 0, tex.width(), tex.height()}));
}

void copy_pic_hozon(const std::vector<std::string>& moto_pic_name_list) {
  try {
    Vec2 box = get.size(moto_pic_name_list);
    Vec3 centre = get.zahyou(moto_pic_name_list, 0);
    d::b("ざひょおお：" + text_of(centre));
    snapshot(moto_pic_name_list, std::max(box.x, box.y), {centre.x, centre.y},
             platform::capture_layer, str::time("yyyyMMdd_HHmmss") + ".png");
  } catch (const std::exception& e) {
    report(e);
  }
}

namespace {

float chara_side(const picture::chara_cach& chara, float sitei_pic_size) {
  return std::max(std::max(chara.chara_size.x, sitei_pic_size),
                  std::max(chara.chara_size.y, sitei_pic_size));
}

const picture::chara_cach& chara_of(const std::shared_ptr<picture::chara_cach>& chara) {
  if (!chara) throw std::runtime_error("no character");
  return *chara;
}

}  // namespace

void copy_pic_hozon_chara(const std::shared_ptr<picture::chara_cach>& oya_cach,
                          const std::string& file_name, float sitei_pic_size) {
  try {
    const picture::chara_cach& chara = chara_of(oya_cach);
    // The character is photographed at (0, 0) at 100 %, then stands where it stood at the size
    // it had (base values: a running timed change keeps its own offset), also after a failed
    // capture, so the scene goes on as before.
    const std::string& oya = chara.pic_name_oya;
    const Vec3 at = get.zahyou(oya, -1, 1, 0, 0, 0);
    const Vec3 scale = get.bairitu100(oya, 1);
    size(oya, 100, 100, 0, 0);
    idou(oya, 0, 0, 0, 0, 0);
    try {
      Vec3 centre = get.zahyou(oya, 0, 0, 0, 0, 1);
      snapshot(chara.pic_name_list, chara_side(chara, sitei_pic_size), {centre.x, centre.y},
               platform::capture_layer, file_name + str::time("yyyyMMdd_HHmmss") + ".png");
    } catch (const std::exception& e) {
      report(e);
    }
    size(oya, scale.x, scale.y, 0, 0);
    idou(oya, at.x, at.y, 0, 0, 0);
  } catch (const std::exception& e) {
    report(e);
  }
}

void copy_pic_hozon_chara2(const std::shared_ptr<picture::chara_cach>& oya_cach,
                           const std::shared_ptr<picture::chara_cach>& oya_cach2,
                           const std::string& file_name, float sitei_pic_size) {
  // Each call captures on the next layer of 21 ... 30, then 20 again.
  if (++aaa > 30) aaa = 20;
  try {
    const picture::chara_cach& chara = chara_of(oya_cach);
    std::vector<std::string> sources = chara.pic_name_list;
    const picture::chara_cach& other = chara_of(oya_cach2);
    sources.insert(sources.end(), other.pic_name_list.begin(), other.pic_name_list.end());
    Vec3 centre = get.zahyou(chara.pic_name_oya, 0, 0, 0, 0, 1);
    snapshot(sources, chara_side(chara, sitei_pic_size), {centre.x, centre.y}, aaa,
             file_name + ".png");
  } catch (const std::exception& e) {
    report(e);
  }
}

// ---- Icon groups --------------------------------------------------------------------------------

void icon_print(print_icon_set& i_set) {
  i_set.pic_name_list.clear();
  if (!i_set.icon_path) return;
  auto fitted = [&](const std::string& name, Vec2 box) {
    pivot(name, 0);
    Vec2 f = get.mozi_tyousei_size(name, box.x, box.y, 1);
    size(name, f.x * i_set.zentai_size.x / 100, f.y * i_set.zentai_size.y / 100, 0, 0);
  };
  if (!i_set.icon_path->haikei_path.empty()) {
    std::string name = i_set.pic_name_kihon + i_set.pic_name_kihon_haikei;
    picture::print(name, i_set.icon_path->haikei_path,
                   i_set.layer_no_kihon + i_set.layer_no_haikei);
    i_set.pic_name_list.push_back(name);
    i_set.pic_name_haikei = name;
    fitted(name, i_set.haikei_size);
  }
  const auto& icons = i_set.icon_path->icon_path_list;
  for (std::size_t i = 0; i < icons.size(); ++i) {
    std::string name = i_set.pic_name_kihon + i_set.pic_name_kihon_icon + "_" +
                       platform::number_text(static_cast<int>(i));
    picture::print(name, icons[i],
                   i_set.layer_no_kihon + i_set.layer_no_icon + static_cast<int>(i));
    i_set.pic_name_list.push_back(name);
    fitted(name, i_set.icon_size);
  }
}

}  // namespace grotto::pic
