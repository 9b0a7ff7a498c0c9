// Curtains, the net, the flash, the effect background and the speed-line wipe.

#include "picture/pic_effect.hpp"

#include <algorithm>

#include "core/str.hpp"
#include "core/uni_col.hpp"
#include "core/wait.hpp"
#include "data/c_temp.hpp"
#include "picture/dorrow.hpp"
#include "picture/pic.hpp"
#include "picture/picture.hpp"

namespace grotto::pic_effect {

namespace {

constexpr int automatic = -11111;

// Curtains and speed lines: above everything counted, and never below 30000.
int cover_layer(int layer_no) {
  return layer_no == automatic ? std::max(pic::get.max_layer() + 10, 30000) : layer_no;
}

// A box of the stock rectangle with its bottom-left corner at (x, y).
void box_at(const std::string& pic_name, float x, float y, float w, float h, int layer_no) {
  dorrow::dorrow_set shape(0);
  shape.pivot = 4;
  shape.x = x;
  shape.y = y;
  shape.size_x = w;
  shape.size_y = h;
  dorrow::pic_box(pic_name, shape, layer_no, 10);
}

// At once: black at alpha 0 (the defaults of a request).
void black_at_once(const std::string& pic_name) {
  pic::set now(2);
  pic::color(pic_name, now);
  pic::alpha(pic_name, now);
}

// A request with the record's timing and acceleration.
pic::set timed(const set& data) {
  pic::set r(0);
  r.syori_sec = data.syori_sec;
  r.delay_sec = data.delay_sec;
  r.kasoku_OK_flag = data.kasoku_OK_flag;
  r.kasoku_dic_titile = data.kasoku_dic_titile;
  return r;
}

// Timed colour and alpha changes to the record's cover.
void fade_to_cover(const std::string& pic_name, const set& data) {
  pic::set r = timed(data);
  r.col = data.col;
  r.A = data.a;
  pic::color(pic_name, r);
  pic::alpha(pic_name, r);
}

// Fades the picture out and deletes that instance once the fade is over.
void fade_out_and_delete(const std::string& pic_name, const set& data) {
  const std::string id = picture::iD_name_get(pic_name);
  pic::set r = timed(data);
  r.A = 0;
  pic::alpha(pic_name, r);
  pic::del(pic_name, static_cast<double>(data.delay_sec) + data.syori_sec, data.kasoku_OK_flag, id,
           data.kasoku_dic_titile);
}

void keep_out_of_top_layer(const std::string& pic_name) {
  if (picture::pic_cach* e = picture::pic_cach_list.find(pic_name); e && e->data)
    e->data->not_layer_get_flag = 1;
}

set convenience(int syoki_type, const std::string& pic_name, int layer_no, float sec, float delay,
                int kasoku_OK_flag, const std::vector<std::string>& kasoku_dic_titile) {
  set r(syoki_type);
  r.pic_name = pic_name;
  r.layer_no = layer_no == -10000 ? automatic : layer_no;
  r.syori_sec = sec;
  r.delay_sec = delay;
  r.kasoku_OK_flag = kasoku_OK_flag;
  r.kasoku_dic_titile = kasoku_dic_titile;
  return r;
}

// The speed-line sprite on `layer_no` with the pivot of its direction: its (W, H).
platform::Vec2 speed_lines(const std::string& pic_name, int layer_no, bool migi) {
  picture::print(pic_name, koukasen_pic_path, layer_no);
  pic::pivot(pic_name, migi ? 6 : 8);
  return pic::get.size(pic_name, 0, 1);
}

// A relative move by dx with the record's timing.
void slide(const std::string& pic_name, const set& data, float dx) {
  pic::set r = timed(data);
  r.type = 1;
  r.x = dx;
  r.y = 0;
  pic::idou(pic_name, r);
}

}  // namespace

set::set(int syoki_type) {
  switch (syoki_type) {
    case 1:
      col = {255, 255, 255, 1};
      a = 255;
      break;
    case 2:
      col = {0, 0, 0, 1};
      a = 255;
      break;
    default:
      col = {0, 0, 0, 1};
      a = 0;
      break;
  }
}

namespace {

// Keeps a curtain's or net's name for anmaku_del: the names whose picture is gone (ended,
// deleted) and an earlier entry of the same name are dropped first, so the list holds at most
// the pictures that are there.
void remember(const std::string& name) {
  std::erase_if(anmaku_list, [&](const std::string& n) { return n == name || !pic::chk(n); });
  anmaku_list.push_back(name);
}

}  // namespace

// ---- Curtains ----

std::string anmaku(const set& data) {
  const int layer = cover_layer(data.layer_no);
  box_at(data.pic_name, -20, -20, c_temp::yoko_size + 60, c_temp::tate_size + 60, layer);
  black_at_once(data.pic_name);
  fade_to_cover(data.pic_name, data);
  remember(data.pic_name);
  if (data.anmaku_tyou_flag == 1) keep_out_of_top_layer(data.pic_name);
  return data.pic_name;
}

std::string anmaku(const std::string& pic_name, int layer_no, float alfa, float sec, float delay,
                   int kasoku_OK_flag, const std::vector<std::string>& kasoku_dic_titile) {
  set r = convenience(2, pic_name, layer_no, sec, delay, kasoku_OK_flag, kasoku_dic_titile);
  r.a = alfa;
  return anmaku(r);
}

std::string anmaku_tyou(const std::string& pic_name, int layer_no, float alfa, float sec,
                        float delay, int kasoku_OK_flag,
                        const std::vector<std::string>& kasoku_dic_titile) {
  set r = convenience(2, pic_name, layer_no, sec, delay, kasoku_OK_flag, kasoku_dic_titile);
  r.a = alfa;
  r.anmaku_tyou_flag = 1;
  return anmaku(r);
}

bool anmaku_end(const set& data) {
  if (!pic::chk(data.pic_name)) return false;
  fade_out_and_delete(data.pic_name, data);
  return true;
}

bool anmaku_end(const std::string& pic_name, float sec, float delay, int kasoku_OK_flag,
                const std::vector<std::string>& kasoku_dic_titile) {
  return anmaku_end(
      convenience(0, pic_name, automatic, sec, delay, kasoku_OK_flag, kasoku_dic_titile));
}

void anmaku_del(float delay_sec, int kasoku_OK_flag,
                const std::vector<std::string>& kasoku_dic_titile) {
  const std::vector<std::string> names = anmaku_list;
  for (const std::string& name : names) {
    // Whatever picture bears the name now, also one made after the curtain was ended.
    pic::del(name, delay_sec, kasoku_OK_flag, picture::iD_name_get(name), kasoku_dic_titile);
    if (auto it = std::find(anmaku_list.begin(), anmaku_list.end(), name); it != anmaku_list.end())
      anmaku_list.erase(it);
  }
}

// ---- Net ----

std::string amikake(const set& data) {
  const int layer = data.layer_no == automatic ? pic::get.max_layer() + 10 : data.layer_no;
  box_at(data.pic_name, 0, 0, c_temp::yoko_size, c_temp::tate_size, layer);
  black_at_once(data.pic_name);
  fade_to_cover(data.pic_name, data);
  remember(data.pic_name);
  return data.pic_name;
}

std::string amikake(const std::string& pic_name, float sec, float delay, int kasoku_OK_flag,
                    const std::vector<std::string>& kasoku_dic_titile) {
  set r = convenience(2, pic_name, automatic, sec, delay, kasoku_OK_flag, kasoku_dic_titile);
  r.a = 120;
  return amikake(r);
}

void amikake_end(const set& data) {
  // amikake draws under the caller's name; callers that pass the suffixed name are still met.
  std::string name = data.pic_name;
  const std::string suffixed = str::check(name, amikake_suffix) ? name : name + amikake_suffix;
  if (pic::chk(suffixed))
    name = suffixed;
  else if (!pic::chk(name))
    return;
  fade_out_and_delete(name, data);
}

void amikake_end(const std::string& pic_name, float sec, float delay, int kasoku_OK_flag,
                 const std::vector<std::string>& kasoku_dic_titile) {
  amikake_end(convenience(0, pic_name, automatic, sec, delay, kasoku_OK_flag, kasoku_dic_titile));
}

// ---- Flash and effect background ----

set flash_set(int type, float sec, float delay_sec, int kasoku_OK_flag,
              const std::vector<std::string>& kasoku_dic_titile) {
  set r = convenience(0, "", automatic, sec, delay_sec, kasoku_OK_flag, kasoku_dic_titile);
  r.a = 200;
  switch (type) {
    case 1:
      r.col = {255, 0, 0, 1};
      break;
    case 2:
      r.col = {0, 255, 0, 1};
      break;
    case 3:
      r.col = {0, 0, 255, 1};
      break;
    case 10:
      r.col = {0, 0, 0, 1};
      break;
    default:
      r.col = {255, 255, 255, 1};
      break;
  }
  return r;
}

void flash(const set& data) {
  if (data.syori_sec < 0) return;
  const std::string name = picture::get_pic_name("フラッシュ");
  const int layer = data.layer_no == automatic ? pic::get.max_layer() : data.layer_no;
  box_at(name, 0, 0, c_temp::yoko_size, c_temp::tate_size, layer);
  pic::set hidden(2);
  pic::alpha(name, hidden);
  // At the end of the delay the colour shows at once, and fades out from that moment.
  pic::set show(0);
  show.col = data.col;
  show.A = data.a;
  show.delay_sec = data.delay_sec;
  pic::color(name, show);
  pic::alpha(name, show);
  pic::set fade = timed(data);
  fade.col = data.col;
  fade.A = 0;
  pic::color(name, fade);
  pic::alpha(name, fade);
  pic::del(name, static_cast<double>(data.syori_sec) + data.delay_sec, data.kasoku_OK_flag,
           picture::iD_name_get(name), data.kasoku_dic_titile);
}

void flash(int type, float sec, float delay_sec, int kasoku_OK_flag,
           const std::vector<std::string>& kasoku_dic_titile) {
  flash(flash_set(type, sec, delay_sec, kasoku_OK_flag, kasoku_dic_titile));
}

void box(const set& data) {
  if (data.syori_sec < 0) return;
  if (!pic::chk(box_pic_name)) {
    const int layer = data.layer_no == automatic ? pic::get.max_layer() : data.layer_no;
    box_at(box_pic_name, 0, 0, c_temp::yoko_size, c_temp::tate_size, layer);
    pic::set hidden(2);
    pic::alpha(box_pic_name, hidden);
    pic::set black(0);
    black.col = {0, 0, 0, 1};
    black.delay_sec = data.delay_sec;
    pic::color(box_pic_name, black);
  }
  fade_to_cover(box_pic_name, data);
}

// ---- Speed lines ----

std::string koukasen(const set& data) {
  const int layer = cover_layer(data.layer_no);
  const bool migi = data.migi_FLAG == 1;
  const platform::Vec2 wh = speed_lines(data.pic_name, layer, migi);
  // Just outside the left or right edge, then in until the centre meets the screen's centre.
  pic::idou(data.pic_name, migi ? 0 : c_temp::yoko_size, wh.y / 2, 0, 0, 0);
  slide(data.pic_name, data, (migi ? 1 : -1) * (wh.x / 2 + c_temp::yoko_size / 2));
  if (data.anmaku_tyou_flag == 1) keep_out_of_top_layer(data.pic_name);
  set follow = data;
  follow.layer_no = layer;
  uni_col::main(anmaku_ST(std::move(follow)));
  return data.pic_name;
}

std::string koukasen(const std::string& pic_name, int layer_no, int migi_FLAG, float sec,
                     float delay, int kasoku_OK_flag,
                     const std::vector<std::string>& kasoku_dic_titile, float alfa) {
  set r = convenience(2, pic_name, layer_no, sec, delay, kasoku_OK_flag, kasoku_dic_titile);
  r.a = alfa;
  r.migi_FLAG = migi_FLAG;
  return koukasen(r);
}

std::string koukasen_tyou(const std::string& pic_name, int layer_no, int migi_FLAG, float sec,
                          float delay, int kasoku_OK_flag,
                          const std::vector<std::string>& kasoku_dic_titile, float alfa) {
  set r = convenience(2, pic_name, layer_no, sec, delay, kasoku_OK_flag, kasoku_dic_titile);
  r.a = alfa;
  r.migi_FLAG = migi_FLAG;
  r.anmaku_tyou_flag = 1;
  return koukasen(r);
}

platform::Task<void> anmaku_ST(set data) {
  if (!pic::chk(data.pic_name)) co_return;
  const std::string id = picture::iD_name_get(data.pic_name);
  co_await wait::s(static_cast<double>(data.syori_sec) + data.delay_sec, 1,
                   std::vector<std::string>{});
  if (!pic::chk(data.pic_name, id)) co_return;
  data.syori_sec = 0;
  data.delay_sec = 0;
  anmaku(data);
}

bool koukasen_end(const set& data) {
  if (!pic::chk(data.pic_name)) return false;
  const int layer = cover_layer(data.layer_no);
  const bool migi = data.migi_FLAG == 1;
  const float s = migi ? 1 : -1;
  const platform::Vec2 wh = speed_lines(data.pic_name, layer, migi);
  keep_out_of_top_layer(data.pic_name);
  // Centred on the screen, then off the right or left edge.
  pic::idou(data.pic_name, s * wh.x / 2 + c_temp::yoko_size / 2, wh.y / 2, 0, 0, 0);
  slide(data.pic_name, data, s * (wh.x / 2 + c_temp::yoko_size / 2));
  // Plain time: acceleration may speed the slide, never the deletion.
  pic::del(data.pic_name, static_cast<double>(data.delay_sec) + data.syori_sec, 0,
           picture::iD_name_get(data.pic_name));
  return true;
}

bool koukasen_end(const std::string& pic_name, int migi_FLAG, float sec, float delay,
                  int kasoku_OK_flag, const std::vector<std::string>& kasoku_dic_titile) {
  set r = convenience(0, pic_name, automatic, sec, delay, kasoku_OK_flag, kasoku_dic_titile);
  r.migi_FLAG = migi_FLAG;
  return koukasen_end(r);
}

}  // namespace grotto::pic_effect
