#pragma once

// Stand-in: the camera and raw-image records that the picture queries read, until the cameras
// of the picture layer land with their own operations. Shapes and names are the real ones.

#include <memory>
#include <string>

#include "platform/render/math.hpp"
#include "platform/render/scene.hpp"
#include "platform/render/texture.hpp"
#include "platform/runtime/ordered_map.hpp"

namespace grotto::camera_sub {

// One extra camera (a reference record).
struct camera_cach {
  platform::Node main_obj;    // the template's root
  platform::Node camera_obj;  // the "Camera" child
  platform::Node camera_com;  // the node carrying its camera component
  std::string camera_name;
  float camera_main_size = 0;  // the orthographic size it was made with
  int RenderTexture_size = 0;
  std::string pic_name;
  std::string pic_ID_name;
  platform::TextureRef outputRenderTexture;
  std::string tuizui_pic_name;
  std::string tuizui_pic_ID;
  std::string kanbas_pic_name;
};

// One raw image (a value record).
struct rawImage_cach {
  platform::Node main_obj;
  platform::Node Mask_obj;
  platform::Node Mask_hanteihosei_obj;
  platform::Node Raw_obj;
  std::string pic_name;
  std::string pic_ID_name;
  std::string camera_name;
  platform::Node raw_com;         // the node carrying its raw-image component
  platform::Node mask_image_com;  // the node carrying its mask image
  platform::Vec2 mask_size;
  platform::Vec2 Rawimage_zurasi;
  int mask_hanten = 0;
  int camera_hanten = 0;
};

inline platform::OrderedMap<std::string, std::shared_ptr<camera_cach>> camera_cach_list;
inline platform::OrderedMap<std::string, rawImage_cach> rawImage_cach_list;

}  // namespace grotto::camera_sub
