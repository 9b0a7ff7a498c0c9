// The notice for touch screens before the title: on black, two copies of the tap icon with the
// line "Quickly with a TAP!!" glide in from opposite corners and meet in the middle, stay, and
// the front-most black curtain fades in over them; the pictures are deleted under the curtain,
// which the title then takes down. It reads no input.

#include <string>
#include <vector>

#include "core/wait.hpp"
#include "flow/screen_box.hpp"
#include "flow/title.hpp"
#include "picture/g_anmaku.hpp"
#include "picture/pic.hpp"
#include "picture/pic_get.hpp"
#include "picture/picture.hpp"

namespace grotto {

platform::Task<void> title::andoro_print() {
  const std::string icon_path = "asset/pic/andoro.png";
  // 1.
  std::vector<std::string> pic_name_list;
  const std::string pic_name_kihon = pic_name_kiso + "アンドロイド";
  const int layer_no_kihon = pic_get().max_layer() + 10;
  std::string roop_pic_name;
  std::vector<std::string> migiue_list_pic_name;
  std::vector<std::string> hidari_list_pic_name;

  // 2. Preload the icon, never shown.
  roop_pic_name = "aaaaa";
  picture::print(roop_pic_name, icon_path, layer_no_kihon);
  pic_name_list.push_back(roop_pic_name);
  pic::pivot(roop_pic_name, 0);
  pic::idou(roop_pic_name, 640, 360, 0, 0, 0);
  pic::size(roop_pic_name, 75, 75, 0, 0);
  pic::alpha(roop_pic_name, 0, 0, 0, 0);
  for (int i = 0; i < 3; ++i) co_await wait::f();
  pic::del(roop_pic_name);
  for (int i = 0; i < 2; ++i) co_await wait::f();

  // 3. An opaque black rectangle a little larger than the screen.
  roop_pic_name = pic_name_kihon + "＿" + "_クリック";
  flow_detail::screen_box(roop_pic_name, 640, 360, 1320, 760, layer_no_kihon - 5, 0, 0, 0);
  pic_name_list.push_back(roop_pic_name);

  // 4. Two pairs of icon and line, half transparent; n counts every picture of the pairs.
  int n = 0;
  for (std::vector<std::string>* pair : {&migiue_list_pic_name, &hidari_list_pic_name}) {
    const std::string icon = pic_name_kihon + "＿" + "_aikonzu" + std::to_string(++n);
    picture::print(icon, icon_path, layer_no_kihon);
    pic::pivot(icon, 0);
    pic::idou(icon, 640, 360, 0, 0, 0);
    pic::size(icon, 75, 75, 0, 0);
    pic::alpha(icon, 130, 0, 0, 0);
    const std::string text = pic_name_kihon + "＿" + "_文字" + std::to_string(++n);
    picture::text_print(text, "Quickly with a TAP!!", layer_no_kihon, 1, 0);
    pic::pivot(text, 5);
    const platform::Vec3 under = pic_get().zahyou(icon, 7, 0, 0, 0, 1);
    pic::idou(text, under.x, under.y - 10, 0, 0, 0);
    pic::size(text, 150, 150, 0, 0);
    pic::alpha(text, 130, 0, 0, 0);
    for (const std::string& name : {icon, text}) {
      pair->push_back(name);
      pic_name_list.push_back(name);
    }
  }

  // 5. Out to the corners on temporary slot 1 at once, then back to (0, 0) over 0.5 s.
  pic::set glide;
  glide.itizi_type = 1;
  glide.x = 300;
  glide.y = 140;
  pic::idou(migiue_list_pic_name, glide);
  glide.x = -300;
  glide.y = -140;
  pic::idou(hidari_list_pic_name, glide);
  glide.x = glide.y = 0;
  glide.syori_sec = 0.5;
  pic::idou(migiue_list_pic_name, glide);
  pic::idou(hidari_list_pic_name, glide);

  // 6.
  co_await wait::s(3.6, 1);
  // 7. The front-most curtain, which the title relies on.
  g::anmaku(1, 255, 1, 0, {});
  co_await wait::s(1.1, 1);
  // 8.
  pic::del(pic_name_list);
}

}  // namespace grotto
