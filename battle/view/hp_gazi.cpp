/*
 * Draws a gauge by choosing a fill shape and a fill amount for its pictures. gazi_print maps a
 * percentage to one of three shape functions, and these go through fill, which remembers each
 * picture's shape and rewrites it just on a change. syori sets the main bar and its colour at
 * once, then moves the trail frame by frame; start hands that run to the host and keeps the gauge
 * alive meanwhile.
 */
#include "battle/view/hp_gazi.hpp"

#include <algorithm>
#include <limits>

#include "core/d.hpp"
#include "core/g.hpp"
#include "core/sub.hpp"
#include "picture/pic.hpp"
#include "picture/picture.hpp"
#include "platform/render/scene.hpp"
#include "platform/text/number_format.hpp"

namespace grotto {

namespace {

// Looked up by name at each use instead of being kept, so a picture deleted during a run gives
// null, which the callers check.
platform::UiImage* image_of(const std::string& name) {
  const picture::pic_cach* e = picture::pic_cach_list.find(name);
  if (!e) return nullptr;
  return platform::scene().get<platform::UiImage>(e->pic_obj_childe);
}

void partial(const std::string& name) {
  if (platform::UiImage* img = image_of(name)) img->type = platform::UiImageType::filled;
}

}  // namespace

hp_gazi::hp_gazi(int type, const std::string& main_pic, const std::string& back_pic)
    : pic_name(main_pic), gazi_type(type) {
  partial(pic_name);
  // -1 matches no real shape, so the first fill sets the method and origin.
  now_syori_type_dic.insert_or_assign(pic_name, -1);
  if (gazi_type != 0) return;
  hp_color(100, pic_name);
  if (back_pic.empty()) return;
  partial(back_pic);
  now_syori_type_dic.insert_or_assign(back_pic, -1);
  pic_name_back = back_pic;
  pic::color(pic_name_back, 150, 0, 0, 0, 0, 0);
}

void hp_gazi::fill(const std::string& name, int shape, float amount) {
  platform::UiImage* img = image_of(name);
  // Returns before the shape is recorded, so a missing picture is not marked as set up.
  if (!img) return;
  const int* recorded = now_syori_type_dic.find(name);
  if (!recorded || *recorded != shape) {
    img->type = platform::UiImageType::filled;
    if (shape == 0) {
      img->fill_method = platform::FillMethod::horizontal;
      img->fill_origin = 1;  // the right edge
    } else {
      img->fill_method = platform::FillMethod::radial360;
      img->fill_origin = shape == 1 ? 3 : 1;  // left or right
    }
    now_syori_type_dic.insert_or_assign(name, shape);
  }
  img->fill_amount = std::clamp(amount, 0.0f, 1.0f);
}

void hp_gazi::gazi_type_betu_print_0(float v, const std::string& name) {
  // Maps 0 to 100 onto a fill of 0.5 to 1.
  fill(name, 0, (v * 0.5f + 50) / 100);
}

void hp_gazi::gazi_type_betu_print_1(float v, const std::string& name) {
  // Maps 0 to 100 onto a fill of 0.34 to 0.75.
  fill(name, 1, (v * 0.41f + 34) / 100);
}

void hp_gazi::gazi_type_betu_print_2(float v, const std::string& name) {
  d::b("ぱｒ：" + platform::number_text(v));
  // Maps 0 to 100 onto a fill of 0.185 to 0.9.
  fill(name, 2, (v * 0.715f + 18.5f) / 100);
}

void hp_gazi::gazi_print(float q, const std::string& name) {
  // Each half of the HP range is stretched to 0 to 100 for its own shape: 30 % becomes 60 on the
  // radial part, a fill of 0.586, and 80 % becomes 60 on the horizontal part, a fill of 0.8.
  // Exactly 50 is still radial.
  if (gazi_type == 0) {
    if (q <= 50)
      gazi_type_betu_print_1(q / 50 * 100, name);
    else
      gazi_type_betu_print_0((q - 50) / 50 * 100, name);
  } else if (gazi_type == 1) {
    gazi_type_betu_print_2(q, name);
  }
}

void hp_gazi::hp_color(float q, const std::string& name) {
  // Red below 26, yellow from 26 to below 50, green from 50.
  platform::Color c = q < 26 ? platform::Color{255, 0, 0, 1}
                      : q < 50 ? platform::Color{230, 230, 0, 1}
                               : platform::Color{89, 227, 175, 1};
  if (c.r == now_color.r && c.g == now_color.g && c.b == now_color.b && c.a == now_color.a) return;
  pic::color(name, c.r, c.g, c.b, 0, 0, 0);
  now_color = c;
}

void hp_gazi::syori_yami(int after_hp, float) { gazi_print(static_cast<float>(after_hp), pic_name); }

platform::Routine hp_gazi::syori(int saidai_HP, int now_hp, int after_hp, float syori_sec) {
  if (gazi_type == 1) {
    syori_yami(after_hp, syori_sec);
    co_return;
  }
  // A maximum of 0 or less (a class without HP) draws 0 % rather than dividing by it.
  const double n = saidai_HP > 0 ? static_cast<double>(now_hp) / saidai_HP * 100 : 0;
  // With a maximum of 200, a change from 150 to 50 runs from 75 to 25: the bar shows 25 at once,
  // and the trail passes 50 at half time.
  const double a = saidai_HP > 0 ? static_cast<double>(after_hp) / saidai_HP * 100 : 0;
  gazi_print(static_cast<float>(a), pic_name);
  hp_color(static_cast<float>(a), pic_name);
  const std::string id = g::get_NOW_time_ID();
  // Claims the gauge for this run; an older run finds another ID when it resumes and ends before
  // drawing.
  syori_ID = id;
  float e = 0;
  bool finished = false;
  for (;;) {
    if (syori_ID != id) co_return;
    e += sub::deltaTime(0);
    // Decided before the draw, so the last draw has t at 1 and lands on the new value.
    if (e > syori_sec) finished = true;
    const float t = syori_sec > 0 ? std::clamp(e / syori_sec, 0.0f, 1.0f) : 1.0f;
    gazi_print(static_cast<float>(n + t * (a - n)), pic_name_back);
    co_await platform::next_step;
    if (finished) co_return;
  }
}

// syori works on the gauge through a bare this pointer. Taking self by value stores a shared owner
// in this routine's frame until the run is over.
platform::Routine hp_gazi::keep(std::shared_ptr<hp_gazi> self, platform::Routine run) {
  co_await std::move(run);
  (void)self;
}

void hp_gazi::start(int saidai_HP, int now_hp, int after_hp, float syori_sec) {
  if (!g::main_mono) {
    d::b("フローホストなし：ゲージは動かない：" + pic_name, 1);
    return;
  }
  g::main_mono->start(keep(shared_from_this(), syori(saidai_HP, now_hp, after_hp, syori_sec)));
}

}  // namespace grotto
