// Extra cameras and raw images: the templates, creation, masks, mirroring, size conversion,
// checks and deletion (the fitting and the flows are camera_sub_tuidui.cpp, the main camera
// camera_sub_main.cpp).
#include "picture/camera_sub.hpp"

#include <algorithm>
#include <cmath>

#include "core/d.hpp"
#include "data/c_temp.hpp"
#include "data/db.hpp"
#include "picture/pic.hpp"
#include "picture/picture.hpp"
#include "picture/picture_detail.hpp"
#include "platform/text/number_format.hpp"

namespace grotto::camera_sub {

namespace {

using platform::Node;
using platform::Scene;
using platform::Vec2;

// Cameras render in creation order: each new one gets a later depth.
float next_camera_depth = 0;

// add_templates registers both templates together, so testing for the camera's is enough.
Scene& scene_with_templates() {
  Scene& sc = platform::scene();
  if (!sc.has_template(c_temp::pre_path + pre_camera_name)) add_templates(sc);
  return sc;
}

// The root at (0, 0) at the depth of its layer.
void place_root(Scene& sc, Node root, int layer_no) {
  sc.set_local_position(root, {0, 0, static_cast<float>(pic::keisan_layer(layer_no))});
}

// The template's objects, registered as a raw-image picture of the given name and layer; a bare
// raw image turns its view, a camera's raw image its root.
rawImage_cach new_raw_image(const std::string& pic_name, int layer_no, bool bare) {
  // A picture already under this name goes first, along with its records. The result is not yet in
  // rawImage_cach_list; the caller adds it once its fields are filled.
  rawImage_del(pic_name);
  Scene& sc = scene_with_templates();
  rawImage_cach raw;
  raw.main_obj = sc.instantiate(c_temp::pre_path + pre_rawImage_name);
  sc.set_name(raw.main_obj, pic_name);
  // The nodes are nested root, mask_image, hanten_hosei, RawImage, so each search starts from the
  // node found before.
  raw.Mask_obj = sc.find(raw.main_obj, "mask_image");
  raw.Mask_hanteihosei_obj = sc.find(raw.Mask_obj, "hanten_hosei");
  raw.Raw_obj = sc.find(raw.Mask_hanteihosei_obj, "RawImage");
  raw.raw_com = raw.Raw_obj;
  raw.mask_image_com = raw.Mask_obj;
  raw.pic_name = pic_name;
  place_root(sc, raw.main_obj, layer_no);

  picture::pic_cach e = picture::detail::new_entry(pic_name, layer_no, "sprite_type",
                                                   "type_main_camera_canvas", "sprite");
  e.group_obj = e.pic_obj = e.pic_obj_zahyou = e.obj_getsize = raw.main_obj;
  // The content child is the mask object from the start: were it the root, which is also the
  // position node, the centre would count the position twice and a pivot would move the root.
  e.pic_obj_childe = raw.Mask_obj;
  e.pic_obj_rote = bare ? raw.Raw_obj : raw.main_obj;
  // Scaling acts between the mask and the raw image: the view grows or shrinks while the mask's
  // outline keeps its size.
  e.pic_obj_scale = raw.Mask_hanteihosei_obj;
  e.pic_obj_color_obj = raw.Raw_obj;
  e.data->obj_c = raw.Raw_obj;
  // Copied before the entry is moved away below; chk_RawImage compares this id later.
  raw.pic_ID_name = e.ID_name;
  picture::detail::add_entry(std::move(e));
  return raw;
}

// Tells a shaped mask from a plain rectangle; mask_size and hanten treat the two differently.
bool mask_has_sprite(const rawImage_cach& raw) {
  const auto* image = platform::scene().get<platform::UiImage>(raw.Mask_obj);
  return image && image->sprite.valid();
}

}  // namespace

// Types other than 1 and 2 keep the member defaults.
set::set(int camera_type) {
  if (camera_type == 1) {
    camera_size = 640;
    RenderTexture_size = 4096;
  } else if (camera_type == 2) {
    camera_size = 450;
    RenderTexture_size = 2048;
  }
}

// Registers two builders, which run at each instantiate. The node names given here are the ones
// new_raw_image and make_camera search for, so both sides must change together.
void add_templates(Scene& scene) {
  scene.add_template(c_temp::pre_path + pre_camera_name, [](Scene& sc) {
    Node root = sc.create(pre_camera_name);
    Node cam = sc.create("Camera", root);
    auto* c = sc.add<platform::Camera>(cam);
    c->clear = platform::CameraClear::color;
    // Clears to fully transparent, so that areas without pictures stay see-through in the texture.
    c->background = {0, 0, 0, 0};
    // Every layer except capture_layer is drawn.
    c->culling_mask = ~(1u << platform::capture_layer);
    return root;
  });
  scene.add_template(c_temp::pre_path + pre_rawImage_name, [](Scene& sc) {
    Node root = sc.create(pre_rawImage_name);
    sc.add<platform::Canvas>(root);
    Node mask = sc.create("mask_image", root);
    sc.add<platform::UiImage>(mask);
    sc.add<platform::UiMask>(mask)->show_graphic = false;  // it cuts out, it is not drawn
    // Below the mask, so that it is cut out, and above the raw image, so that scale can be applied
    // apart from the raw image's own size and turn.
    Node hosei = sc.create("hanten_hosei", mask);
    Node raw = sc.create("RawImage", hosei);
    sc.add<platform::UiRawImage>(raw);
    return root;
  });
}

void make_camera(const std::string& pic_name) {
  make_camera(pic_name, set(2));
}

// Registers the camera twice under one name and id: as a picture, so that it can be moved like
// one, and as a camera_cach holding the texture and base size.
void make_camera(const std::string& pic_name, const set& came_set) {
  // Remaking a camera drops its old texture, and raw images that showed it are emptied and
  // disabled by forget_picture. They are not linked to the new camera here; make_rawImage has to
  // be called again.
  del(pic_name);
  Scene& sc = scene_with_templates();
  Node root = sc.instantiate(c_temp::pre_path + pre_camera_name);
  sc.set_name(root, pic_name);
  Node cam = sc.find(root, "Camera");
  place_root(sc, root, 0);

  picture::pic_cach e =
      picture::detail::new_entry(pic_name, 0, "sprite_type", "type_main_camera", "sprite");
  // Position, scale and turn act on the root, while content, colour and measured size refer to the
  // camera node below it.
  e.group_obj = e.pic_obj = e.pic_obj_zahyou = e.pic_obj_scale = e.pic_obj_rote = root;
  e.pic_obj_childe = e.pic_obj_color_obj = e.obj_getsize = cam;
  e.data->obj_c = cam;

  auto rec = std::make_shared<camera_cach>();
  rec->main_obj = root;
  rec->camera_obj = rec->camera_com = cam;
  rec->camera_main_size = came_set.camera_size;
  rec->RenderTexture_size = came_set.RenderTexture_size;
  rec->pic_name = pic_name;
  rec->pic_ID_name = e.ID_name;
  // The texture is made at most at the renderer's cap; the record keeps the logical edge.
  int edge = std::clamp(came_set.RenderTexture_size, 1, platform::max_render_texture_edge);
  rec->outputRenderTexture = platform::Texture::render_target(edge, edge);
  if (auto* c = sc.get<platform::Camera>(cam)) {
    c->orthographic_size = came_set.camera_size;
    c->target = rec->outputRenderTexture;
    // The counter is never reset, so a camera made again under its old name renders after those
    // that already exist.
    c->depth = next_camera_depth++;
  }
  picture::detail::add_entry(std::move(e));
  camera_cach_list.insert_or_assign(pic_name, rec);
}

// With an unknown camera the raw image is still created and registered, but without a texture or
// sizes.
void make_rawImage(const std::string& pic_name, const std::string& camera_name, int layer_no,
                   int /*pivot*/) {
  rawImage_cach raw = new_raw_image(pic_name, layer_no, false);
  Scene& sc = platform::scene();
  if (chk_camera(camera_name)) {
    camera_cach& cam = **camera_cach_list.find(camera_name);
    // A camera remembers one raw image, the latest made for it.
    cam.kanbas_pic_name = pic_name;
    if (auto* r = sc.get<platform::UiRawImage>(raw.Raw_obj)) r->texture = cam.outputRenderTexture;
    // The logical edge, not the texture's real one, sizes the mask. For a type 2 camera that is a
    // mask of 2048 by 2048 around a view of 900 by 900.
    auto edge = static_cast<float>(cam.RenderTexture_size);
    sc.set_rect_size(raw.Mask_obj, {edge, edge});
    // One scene unit seen at the camera's base size is one canvas unit.
    sc.set_rect_size(raw.Raw_obj, {2 * cam.camera_main_size, 2 * cam.camera_main_size});
  }
  raw.camera_name = camera_name;
  rawImage_cach_list.insert_or_assign(pic_name, raw);
}

// A raw image without a camera: camera_name is not set, no texture is assigned here, and mask and
// view both take gamen_size.
void make_rawImage_one(const std::string& pic_name, int layer_no, int /*pivot*/, Vec2 gamen_size) {
  rawImage_cach raw = new_raw_image(pic_name, layer_no, true);
  Scene& sc = platform::scene();
  sc.set_rect_size(raw.Mask_obj, gamen_size);
  sc.set_rect_size(raw.Raw_obj, gamen_size);
  rawImage_cach_list.insert_or_assign(pic_name, raw);
}

// Builds a linked pair from one base name: "A" gives the camera "A_カメラ" and the canvas "A_キャンバス".
// The order matters, as make_rawImage reads the camera's record and mask needs the raw image's.
void kihon_set(camera_set& c_set) {
  if (c_set.kihon_pic_name.empty()) return;
  c_set.camera_pic_name = c_set.kihon_pic_name + "_カメラ";
  c_set.kanvas_pic_name = c_set.kihon_pic_name + "_キャンバス";
  set s(0);
  s.camera_size = static_cast<float>(c_set.kihon_camera_size);
  s.RenderTexture_size = 4096;
  make_camera(c_set.camera_pic_name, s);
  make_rawImage(c_set.kanvas_pic_name, c_set.camera_pic_name, c_set.layer_no_kiso);
  if (!c_set.mask_DB_name.empty()) mask(c_set.kanvas_pic_name, c_set.mask_DB_name);
}

void mask(const std::string& Rawimage_name, const std::string& DB_name) {
  if (!chk_RawImage(Rawimage_name)) return;
  rawImage_cach raw = *rawImage_cach_list.find(Rawimage_name);
  Scene& sc = platform::scene();
  if (auto* image = sc.get<platform::UiImage>(raw.Mask_obj)) {
    image->sprite = picture::load_sprite(db::data("カメラマスク", DB_name, "ファイル名"));
    sc.set_native_size(raw.Mask_obj);
  }
  // Read after the native size is applied, so the record holds the sprite's own size.
  raw.mask_size = sc.rect_size(raw.Mask_obj);
  rawImage_cach_list.insert_or_assign(Rawimage_name, raw);
  if (picture::pic_cach* e = picture::pic_cach_list.find(Rawimage_name)) {
    picture::pic_cach copy = *e;
    copy.pic_obj_childe = raw.Mask_obj;
    *e = std::move(copy);
  }
}

// Resizes a plain mask only; once a sprite is loaded its native size stands.
void mask_size(const std::string& Rawimage_name, Vec2 size) {
  if (!chk_RawImage(Rawimage_name)) return;
  const rawImage_cach& raw = *rawImage_cach_list.find(Rawimage_name);
  if (!mask_has_sprite(raw)) platform::scene().set_rect_size(raw.Mask_obj, size);
}

// Only records the offset; no node is moved here.
void RAWimage_zurasi_zahyouSET(const std::string& Rawimage_name, Vec2 zahyou) {
  if (!chk_RawImage(Rawimage_name)) return;
  rawImage_cach raw = *rawImage_cach_list.find(Rawimage_name);
  raw.Rawimage_zurasi = zahyou;
  rawImage_cach_list.insert_or_assign(Rawimage_name, raw);
}

// Both checks are needed, since the picture entry and the raw image record are used below without
// another test.
void hanten(const std::string& kanvas_pic_name, int camera_hanten_flag, int mask_hanten_flag) {
  if (!pic::chk(kanvas_pic_name) || !chk_RawImage(kanvas_pic_name)) return;
  const rawImage_cach& raw = *rawImage_cach_list.find(kanvas_pic_name);
  int c = camera_hanten_flag == 2 ? (raw.camera_hanten != 1 ? 1 : 0) : camera_hanten_flag;
  // 2 without a mask sprite stays 2, which mirrors nothing.
  int m = mask_hanten_flag == 2 && mask_has_sprite(raw) ? (raw.mask_hanten != 1 ? 1 : 0)
                                                        : mask_hanten_flag;
  picture::pic_cach_list.find(kanvas_pic_name)->data->hanten = 0;
  // A half turn about the vertical axis mirrors; the raw image is a child of the mask, so it is
  // turned back when only the mask is mirrored.
  Scene& sc = platform::scene();
  sc.set_local_euler(raw.Mask_obj, {0, m == 1 ? 180.0f : 0.0f, 0});
  // The raw image inherits the mask's turn. Mask 1 and camera 0: both nodes turn by 180, which
  // cancels out for the view. Mask 1 and camera 1: the mask's turn alone mirrors both. Mask 0 and
  // camera 1: only the raw image turns.
  sc.set_local_euler(raw.Raw_obj, {0, (m == 1) != (c == 1) ? 180.0f : 0.0f, 0});
}

// Turns a zoom percentage into a view size without applying it. With a base of 450, 200 percent
// gives 225, so pictures look twice as large, and 50 percent gives 900. An unknown camera uses
// camera_size_kihon.
float camera_size(float pic_get_bairitu100, const std::string& camera_name) {
  float base = camera_size_kihon;
  if (chk_camera(camera_name)) base = (*camera_cach_list.find(camera_name))->camera_main_size;
  // At 0 percent the view would be infinitely large: keep the base size.
  float size = pic_get_bairitu100 == 0 ? base : base / pic_get_bairitu100 * 100;
  d::b("実際のサイズ変更：" + platform::number_text(size) + "=" + platform::number_text(base) +
       "/" + platform::number_text(pic_get_bairitu100));
  return size;
}

// Changes the live view but not camera_main_size, so percentages passed to camera_size still count
// from the original base.
void set_camera_size(const std::string& camera_pic_name, int size) {
  if (!chk_camera(camera_pic_name)) return;
  const camera_cach& cam = **camera_cach_list.find(camera_pic_name);
  if (auto* c = platform::scene().get<platform::Camera>(cam.camera_com))
    c->orthographic_size = static_cast<float>(size);
}

// The reverse of camera_size: the percentage at which the view has the size kotei_size. A base of
// 450 and a kotei_size of 225 give 200. kotei_size is a divisor and must not be 0.
pic::set camera_size_henkou_koteiti(const camera_set& c_set, int kotei_size) {
  pic::set request(0);
  request.x = request.y = static_cast<float>(c_set.kihon_camera_size) / kotei_size * 100;
  return request;
}

bool chk_camera(const std::string& pic_name) {
  return !pic_name.empty() && camera_cach_list.contains(pic_name);
}

// The id is compared too, because a later picture can take over the same name.
bool chk_camera(const std::string& pic_name, const std::string& iD_name) {
  if (pic_name.empty()) return false;
  const auto* cam = camera_cach_list.find(pic_name);
  return cam && *cam && (*cam)->pic_ID_name == iD_name;
}

bool chk_RawImage(const std::string& pic_name) {
  return !pic_name.empty() && rawImage_cach_list.contains(pic_name);
}

bool chk_RawImage(const std::string& pic_name, const std::string& iD_name) {
  if (pic_name.empty()) return false;
  const rawImage_cach* raw = rawImage_cach_list.find(pic_name);
  return raw && raw->pic_ID_name == iD_name;
}

void del(const std::string& pic_name) {
  pic::del(pic_name, 0, 0, "", {});
  forget_picture(pic_name);
}

void rawImage_del(const std::string& pic_name) {
  pic::del(pic_name, 0, 0, "", {});
  forget_picture(pic_name);
}

// Accepts names of any picture: a name without a camera or raw image record changes nothing, so
// repeated calls do no harm.
void forget_picture(const std::string& pic_name) {
  if (pic_name.empty()) return;
  if (const auto* found = camera_cach_list.find(pic_name)) {
    // Holds the record alive: found points into the list, and the erase below would otherwise take
    // the record with it.
    std::shared_ptr<camera_cach> cam = *found;
    camera_cach_list.erase(pic_name);
    if (cam && cam->outputRenderTexture) {
      Scene& sc = platform::scene();
      // Raw images showing this texture, and the camera drawing into it, let go of it before it is
      // released. They are matched by texture, since kanbas_pic_name names just one of them.
      for (const auto& [name, raw] : rawImage_cach_list) {
        auto* r = sc.get<platform::UiRawImage>(raw.raw_com);
        if (r && r->texture == cam->outputRenderTexture) r->texture = nullptr, r->enabled = false;
      }
      if (auto* c = sc.get<platform::Camera>(cam->camera_com)) c->target = nullptr;
      cam->outputRenderTexture->release();
      cam->outputRenderTexture = nullptr;
    }
  }
  if (const rawImage_cach* raw = rawImage_cach_list.find(pic_name)) {
    // The back link is cleared only if it still names this picture. If canvases A and then B were
    // made for one camera, forgetting A leaves the link to B.
    if (const auto* cam = camera_cach_list.find(raw->camera_name);
        cam && *cam && (*cam)->kanbas_pic_name == pic_name)
      (*cam)->kanbas_pic_name.clear();
    // Last, because raw points into the list and its camera_name is read above.
    rawImage_cach_list.erase(pic_name);
  }
}

}  // namespace grotto::camera_sub
