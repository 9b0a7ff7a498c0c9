#pragma once

// Extra cameras and raw images. A camera picture ("Camera_sub", child "Camera") draws part of the
// scene into its square render texture name + "_outputRenderTexture"; a raw-image picture
// ("Camera_sub_Canvas": "mask_image" -> "hanten_hosei" -> "RawImage") shows such a texture, cut
// out by an optional mask image. Both are pictures of the layer table: moving a camera picture
// pans its view, scaling it zooms (the percentage becomes the orthographic size).
//
// Records live exactly as long as their pictures: any deletion of the picture (camera_sub::del,
// pic::del, the soft reset, a picture made under the same name) drops the record, and a camera's
// render texture is released then.
//
// Cameras clear to transparent, render each frame in creation order and see every render layer
// but the capture layer 9; a camera never draws a raw image that shows its own texture.
//
// Index of this file: Creation; Masks, offsets, mirroring; Sizes and fitting; Flows (frame-step
//   routines on g::main_mono); Checks and deletion; The main camera.

#include <memory>
#include <string>
#include <vector>

#include "data/pic_set.hpp"
#include "platform/render/math.hpp"
#include "platform/render/scene.hpp"
#include "platform/render/texture.hpp"
#include "platform/runtime/ordered_map.hpp"
#include "platform/runtime/routine.hpp"

namespace grotto::camera_sub {

// Parameters of a new camera: type 1 640 / 4096, type 2 450 / 2048, any other 300 / 1024.
struct set {
  int pivot = 0;  // not read
  float camera_size = 300;
  int RenderTexture_size = 1024;

  explicit set(int camera_type = 0);
};

// One extra camera (a reference record).
struct camera_cach {
  platform::Node main_obj;    // the template's root
  platform::Node camera_obj;  // the "Camera" child
  platform::Node camera_com;  // the node carrying its camera component
  std::string camera_name;
  float camera_main_size = 0;  // the orthographic size it was made with
  int RenderTexture_size = 0;  // logical edge; the texture itself is capped by the renderer
  std::string pic_name;
  std::string pic_ID_name;
  platform::TextureRef outputRenderTexture;
  std::string tuizui_pic_name;
  std::string tuizui_pic_ID;
  std::string kanbas_pic_name;
};

// One raw image (a value record: read a copy, store it back whole).
struct rawImage_cach {
  platform::Node main_obj;
  platform::Node Mask_obj;
  platform::Node Mask_hanteihosei_obj;
  platform::Node Raw_obj;
  std::string pic_name;
  std::string pic_ID_name;
  std::string camera_name;        // "" for a bare raw image
  platform::Node raw_com;         // the node carrying its raw-image component
  platform::Node mask_image_com;  // the node carrying its mask image
  platform::Vec2 mask_size;       // the mask's native size once a mask image is set
  platform::Vec2 Rawimage_zurasi;
  int mask_hanten = 0;
  int camera_hanten = 0;
};

// Settings of a framed camera view, shared by the caller and the running flows.
struct camera_set {
  int kihon_camera_size = 640;
  int saitei_size = 640;  // least fitted size; 0 or less: none
  std::string kihon_pic_name;
  std::string camera_pic_name;  // set by kihon_set
  std::string kanvas_pic_name;  // set by kihon_set
  int layer_no_kiso = 0;
  std::string mask_DB_name;  // row of "カメラマスク"; "" no mask image
  std::vector<std::string> tuidui_pic_name_list;
  int tuizui_END_flag = 0;  // > 0 ends the framing flow
  int yohaku_size = 0;      // margin, in units of the base size
  int tuidui_off = 0;       // > 0 pauses the framing flow
};

inline platform::OrderedMap<std::string, std::shared_ptr<camera_cach>> camera_cach_list;
inline platform::OrderedMap<std::string, rawImage_cach> rawImage_cach_list;
inline std::string pre_camera_name = "Camera_sub";
inline std::string pre_rawImage_name = "Camera_sub_Canvas";
// Base size of a scale conversion without a camera.
inline float camera_size_kihon = 300;

// Registers the templates "Camera_sub" and "Camera_sub_Canvas" under c_temp::pre_path.
void add_templates(platform::Scene& scene);

//---------------------------------------------------------------------------------------------
// [SECTION] Creation
//---------------------------------------------------------------------------------------------

// A camera picture on layer 0 (without a set: size 450, texture 2048), replacing any picture of
// that name.
void make_camera(const std::string& pic_name);
void make_camera(const std::string& pic_name, const set& came_set);
// A raw image on layer_no showing the texture of camera camera_name (when it is one) at 2 x its
// base size; the mask object measures the texture's edge. The pivot has no effect.
void make_rawImage(const std::string& pic_name, const std::string& camera_name, int layer_no,
                   int pivot = 0);
// A raw image with no camera, mask and view both gamen_size; the caller sets its texture.
void make_rawImage_one(const std::string& pic_name, int layer_no, int pivot,
                       platform::Vec2 gamen_size);
// The camera kihon_pic_name + "_カメラ" (size kihon_camera_size, texture 4096) and its raw image
// kihon_pic_name + "_キャンバス" on layer_no_kiso, masked by mask_DB_name; nothing for an empty
// kihon_pic_name.
void kihon_set(camera_set& c_set);

//---------------------------------------------------------------------------------------------
// [SECTION] Masks, offsets, mirroring
//---------------------------------------------------------------------------------------------

// The mask image of the raw image becomes the picture of cell ("カメラマスク", DB_name,
// "ファイル名") at its native size; sizes are measured on the mask from then on.
void mask(const std::string& Rawimage_name, const std::string& DB_name);
// The mask object's size, while it shows no sprite.
void mask_size(const std::string& Rawimage_name, platform::Vec2 size);
void RAWimage_zurasi_zahyouSET(const std::string& Rawimage_name, platform::Vec2 zahyou);
// Mirrors a raw-image picture: the view by camera_hanten_flag, the mask by mask_hanten_flag (2
// toggles the stored state; a mask without a sprite is not toggled). The picture's own hanten
// becomes 0; the stored states are not written.
void hanten(const std::string& kanvas_pic_name, int camera_hanten_flag, int mask_hanten_flag);

//---------------------------------------------------------------------------------------------
// [SECTION] Sizes and fitting
//---------------------------------------------------------------------------------------------

// The orthographic size at which the named camera (or the base size) shows the scene at that
// percentage: base / percentage x 100; the base itself at 0 percent.
float camera_size(float pic_get_bairitu100, const std::string& camera_name);
void set_camera_size(const std::string& camera_pic_name, int camera_size);
// The scale request at which the camera of c_set shows orthographic size kotei_size.
pic::set camera_size_henkou_koteiti(const camera_set& c_set, int kotei_size);
// Whole part of max(|w| / W, |h| / H) x camera_kizyun_size; -1 when the mask has a side of 0.
int keisan_tuizui_kamera_size(platform::Vec2 now_size, platform::Vec2 camera_mask_size,
                              int camera_kizyun_size, int tate_yoko_yohaku);
int keisan_tuizui_kamera_size(const camera_set& c_set);
// The fitted size with the margin, at least saitei_size; -1 when nothing can be fitted.
int camera_size_kasaage_hukumu(const camera_set& c_set, platform::Vec2 now_size,
                               platform::Vec2 mask_size);
// The camera position for fitted size kamera_size_int: the group centred across, one scaled
// margin above the view's bottom edge.
platform::Vec2 camera_size_kasaage_hukumu_ZAHYOU(const camera_set& c_set, int kamera_size_int,
                                                 platform::Vec2 moto_now_size,
                                                 platform::Vec2 mask_size);

//---------------------------------------------------------------------------------------------
// [SECTION] Flows (frame-step routines on g::main_mono)
//---------------------------------------------------------------------------------------------

// Keeps tuidui_pic_name_list framed, refitting when the group's size changes.
void camera_tuidui(std::shared_ptr<camera_set> c_set);
platform::Routine camera_tuidui_ie(std::shared_ptr<camera_set> c_set);
// Moves the view to its fit over syori_sec while tuidui_off is set, then clears it.
void camera_tuizui_size_henkou(std::shared_ptr<camera_set> c_set, float syori_sec);
platform::Routine camera_tuizui_size_henkou_ie(std::shared_ptr<camera_set> c_set, float syori_sec);
// The camera follows the centre of pic_name ("" ends following).
void tui_zui(const std::string& camera_pic_name, const std::string& pic_name);
platform::Routine tui_zui_IE(std::string camera_pic_name);

// The canvas position at which a picture seen through the framed camera shows; the raw image's
// own position while the camera's size is 0.
platform::Vec2 zahyou_gamen(const std::string& pic_name, int pivot, const camera_set& c_set);

//---------------------------------------------------------------------------------------------
// [SECTION] Checks and deletion
//---------------------------------------------------------------------------------------------

bool chk_camera(const std::string& pic_name);
bool chk_camera(const std::string& pic_name, const std::string& iD_name);
bool chk_RawImage(const std::string& pic_name);
bool chk_RawImage(const std::string& pic_name, const std::string& iD_name);
// Deletes the picture at once with its record (and the camera's texture).
void del(const std::string& pic_name);
void rawImage_del(const std::string& pic_name);
// Called by the picture layer whenever a picture is destroyed: drops the camera or raw-image
// record of that name, releasing a camera's render texture (raw images showing it go blank).
void forget_picture(const std::string& pic_name);

//---------------------------------------------------------------------------------------------
// [SECTION] The main camera
//---------------------------------------------------------------------------------------------

namespace main {
inline std::string main_camera_name = "メインカメラ";
inline float main_camera_size = 0;
inline platform::Vec2 main_camera_zahyou{-1, -1};
namespace main_camera_houkou {
inline int hidari = 1;
inline int migi = -1;
inline int ue = -1;
inline int sita = 1;
}  // namespace main_camera_houkou

// Registers the main camera (g::camera_m) under main_camera_name with not_layer_get_flag 2 and
// takes its position and orthographic size as the base values.
void syoki_set();
// 1: an endless horizontal shake of the animation engine; 0: a two-second burst of moves that
// ends back at main_camera_zahyou; other values nothing.
void syake(int type);
}  // namespace main

}  // namespace grotto::camera_sub
