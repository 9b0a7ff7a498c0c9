#include "input_ui/wakuwaku.hpp"

#include <algorithm>

#include "data/c_temp.hpp"
#include "picture/dorrow.hpp"
#include "picture/pic.hpp"
#include "picture/picture.hpp"
#include "platform/render/scene.hpp"
#include "platform/text/number_format.hpp"

namespace grotto::wakuwaku {

namespace {

// Border of the frame art on every side, in texels (the art is 100 x 100).
constexpr float art_border = 20;

// The templates of the decorated frames, as the picture layer's frames: a root with the sliced
// frame child "Sprite", drawn at the art's size until it is sized.
void frame_templates() {
  platform::Scene& scene = platform::scene();
  for (int type : {20, 22, 23}) {
    const std::string name = "text_waku" + platform::number_text(type);
    if (scene.has_template(c_temp::pre_path + name)) continue;
    scene.add_template(c_temp::pre_path + name, [name](platform::Scene& sc) {
      platform::Node root = sc.create(name);
      auto* r = sc.add<platform::SpriteRenderer>(sc.create("Sprite", root));
      platform::Sprite art = picture::load_sprite(picture::picture_path + name);
      art.border_left = art.border_right = art.border_top = art.border_bottom = art_border;
      r->sprite = art;
      r->draw_mode = platform::SpriteDrawMode::sliced;
      r->size = art.size();
      return root;
    });
  }
}

struct kind {
  int type;
  float extra_height;  // frame height beyond the body's
  float title_y;       // the title's centre
};

void waku(set& s, kind k) {
  s.pic_name_list.clear();
  for (const auto* list : {&s.DATA_pic_name_list, &s.TITILE_pic_name_list})
    for (const std::string& name : *list) pic::pic_name_list_ADD(s.pic_name_list, name);

  std::vector<std::string> body;
  for (const std::string& name : s.DATA_pic_name_list)
    if (pic::chk(name)) body.push_back(name);
  const platform::Vec2 size = pic::get.size(body);
  const float w = body.empty() ? 0 : size.x;
  const float h = body.empty() ? 0 : size.y;

  frame_templates();
  picture::waku_print(s.waku_pic_name, s.layer_no_kiso, k.type);
  s.pic_name_list.push_back(s.waku_pic_name);
  pic::pivot(s.waku_pic_name, 1);
  pic::size(s.waku_pic_name, w + 50, h + k.extra_height + 60, 0, 0);

  std::vector<std::string> title;
  for (const std::string& name : s.TITILE_pic_name_list)
    if (pic::chk(name)) title.push_back(name);
  if (!title.empty()) {
    const platform::Vec3 c = pic::get.zahyou(title, 0);
    pic::idou(title, (w + 50) / 2 - c.x, k.title_y - c.y, 0, 0, 1);
  }
  if (!body.empty()) {
    const platform::Vec3 top_left = pic::get.zahyou(body, 1);
    pic::idou(body, 25 - top_left.x, -60 - top_left.y, 0, 0, 1);
  }
}

}  // namespace

void ue_title_waku(set& waku_set) {
  waku(waku_set, {20, 25, -30});
}

void help_waku(set& waku_set) {
  waku(waku_set, {22, 50, -35});
}

void help_waku23(set& waku_set) {
  waku(waku_set, {23, 30, -35});
}

}  // namespace grotto::wakuwaku
