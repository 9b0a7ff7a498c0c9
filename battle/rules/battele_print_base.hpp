#pragma once

// battele_print_base: the part of the battle screen that the battle rules and the presentation
// log talk to. It holds the screen's names and layers, the log executors started since the last
// clean-up, the acceleration context, the battle camera, the picture-list dictionary and the
// background paths, and plays one presentation command. The base draws nothing: its playback
// does nothing for any title. The drawing screen of the battle presentation derives from it and
// plays the commands on the picture layer.
//
// The battle makes its screen through `battele_print_base::hooks.make` (installed by the layer
// that draws); unset, the battle gets this base.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/cls.hpp"
#include "picture/camera_sub.hpp"
#include "platform/runtime/ordered_map.hpp"
#include "platform/runtime/task.hpp"

namespace grotto {

class battele;
class battele_print_logzikkou_bunki;

class battele_print_base {
 public:
  // The battle camera; its settings are none until the screen's set-up makes them.
  struct cls_camera {
    std::shared_ptr<camera_sub::camera_set> c_set;
    std::string main_camera_pic_name;
    std::string main_kanvas_pic_name;
  };

  struct Hooks {
    // Makes the battle's screen from its base name and base layer; unset, a plain base.
    std::function<std::shared_ptr<battele_print_base>(const std::string& pic_name_main,
                                                      int layer_no_main)>
        make;
  };
  static inline Hooks hooks;

  battele_print_base(const std::string& pic_name_main, int layer_no_main);
  virtual ~battele_print_base() = default;
  battele_print_base(const battele_print_base&) = delete;
  battele_print_base& operator=(const battele_print_base&) = delete;

  // The battle's screen: hooks.make, else a base.
  static std::shared_ptr<battele_print_base> make(const std::string& pic_name_main,
                                                  int layer_no_main);

  // Plays one presentation command for the executor `zikkou` (which performs the waits itself
  // and hands every other title here; processes it starts are registered in its wait list).
  // The base does nothing and completes at once.
  virtual platform::Task<void> ensyutu_syori(std::shared_ptr<battele_print_logzikkou_bunki> zikkou,
                                             cls::battele::ensyutu_data one_ensyutu);

  battele* bt = nullptr;  // set by the battle
  // Log executors started since the last clean-up, in start order.
  std::vector<std::shared_ptr<battele_print_logzikkou_bunki>> zikkou_list;
  std::string pic_name_kiso;  // every picture name of the battle presentation begins with it
  int layer_no_kiso = 0;      // base layer B of the battle presentation
  std::vector<std::string> kasoku_dic_titile = {"バトル加速"};
  cls_camera camera_data;
  platform::OrderedMap<std::string, std::vector<std::string>> pic_name_list_dic;
  std::string haikei_main;     // picture path of the main background
  std::string haikei_asimoto;  // picture path of the floor tile
};

}  // namespace grotto
