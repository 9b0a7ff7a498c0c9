// After-images, shakes, the zoom container and the cancel button.
#include "picture/pic_extras.hpp"

#include <memory>

#include "core/d.hpp"
#include "core/g.hpp"
#include "core/wait.hpp"
#include "picture/dorrow.hpp"
#include "picture/pic_copy.hpp"
#include "picture/picture.hpp"
#include "platform/text/number_format.hpp"

namespace grotto::pic {

namespace {

using platform::Vec2;
using platform::Vec3;

}  // namespace

// ---- After-images -----------------------------------------------------------------------------

void zanzou_syori(const std::vector<std::string>& copy_list, const std::string& zahyou_pic_name,
                  int layer_no, Vec2 pic_size, const zanzou_set& data_set) {
  // Without a flow host there is nothing to run the routine, so the call logs and returns with no
  // loop started and no token written.
  if (!g::main_mono) {
    d::b("フローホストなし：残像は始まらない", 1);
    return;
  }
  g::main_mono->start(zanzou_syori_IE(copy_list, zahyou_pic_name, layer_no, pic_size, data_set));
}

// The routine outlives the call that starts it, so its parameters are taken by value; references
// would dangle after the first wait.
platform::Routine zanzou_syori_IE(std::vector<std::string> copy_list, std::string zahyou_pic_name,
                                  int layer_no, Vec2 pic_size, zanzou_set data_set) {
  const std::string id = picture::iD_name_get(zahyou_pic_name);
  const std::string token = zahyou_pic_name + g::get_NOW_time_ID();
  // The dictionary holds one token per followed picture. A later call overwrites it, and the older
  // loop then finds a foreign token at its next pass and ends, so two loops do not go on sharing
  // the same copy names.
  zanzou_pic_name_dic.insert_or_assign(zahyou_pic_name, token);
  int n = 0;
  // With the defaults a copy lives 0.25 x 10 = 2.5 seconds, while the 11 names 0 to 10 take 2.75
  // seconds to come round, so a name is free again before it is reused.
  const float life = data_set.zanzou_sec_nokosi < 0
                         ? data_set.zanzou_sec * static_cast<float>(data_set.roop_layer_no)
                         : data_set.zanzou_sec_nokosi;
  for (;;) {
    const std::string* current = zanzou_pic_name_dic.find(zahyou_pic_name);
    if (!chk(zahyou_pic_name, id) || !current || *current != token) co_return;
    // The increment comes before the test, so with roop_layer_no 10 the sequence is 1, 2, up to
    // 10, then 0, 1 and so on.
    if (++n > data_set.roop_layer_no) n = 0;
    const std::string name = "ざんぞおおお" + zahyou_pic_name + "_" + platform::number_text(n);
    Vec3 p = get.zahyou(zahyou_pic_name, 0, 0, 0, 0, 1);
    copy(copy_list, name, layer_no - 1 - n, {p.x, p.y}, pic_size);

    set at(0);
    at.x = p.x;
    at.y = p.y;
    idou(name, at);
    set opacity(0);
    opacity.A = data_set.A;
    alpha(name, opacity);
    set tint(0);
    tint.col = data_set.col;
    color(name, tint);
    // The deletion is ordered as soon as the copy exists, so it does not depend on the loop still
    // running later.
    del(name, life, data_set.kasoku_OK_FLAG, "", data_set.kasoku_dic_titile);

    // The copy stands at opacity A for one interval before its fade starts. The token is only
    // checked at the top of the loop, so a stop during this wait still lets the newest copy fade.
    co_await wait::ie_sec(data_set.zanzou_sec, data_set.kasoku_OK_FLAG, data_set.kasoku_dic_titile);
    set fade(0);
    fade.A = 0;
    fade.syori_sec = life;
    fade.kasoku_OK_flag = data_set.kasoku_OK_FLAG;
    fade.kasoku_dic_titile = data_set.kasoku_dic_titile;
    alpha(name, fade);
  }
}

// Only the token is removed here; the loop notices the missing entry when it next wakes and
// returns by itself.
void zanzou_syori_stop(const std::string& zahyou_pic_name) {
  zanzou_pic_name_dic.erase(zahyou_pic_name);
}

// ---- Shake --------------------------------------------------------------------------------------

void syaiku_set::set(int set_type) {
  // The lists leave out the return to the origin because syaiku adds that move itself. An unknown
  // type clears the offsets, leaving only that closing move.
  switch (set_type) {
    case 1:
      zahyou = {{30, 0}, {-30, 0}, {10, 0}, {-10, 0}};
      break;
    case 2:
      zahyou = {{0, 30}, {0, -30}, {0, 10}, {0, -10}};
      break;
    case 3:
      zahyou = {{-5, 10}, {5, 10}, {-5, 10}};
      break;
    case 4:
      zahyou = {{30, 20}, {-30, -20}, {10, 0}, {-10, 0}};
      break;
    default:
      zahyou.clear();
  }
}

std::vector<cls_temp::chk_pic_syori_data> syaiku(const std::string& pic_name,
                                                 const syaiku_set& shake) {
  // The extra 1 is the closing move: four offsets over 0.5 seconds give five moves of 0.1. It also
  // keeps the divisor above zero for an empty list.
  const float step = shake.syori_sec / static_cast<float>(shake.zahyou.size() + 1);
  float delay = shake.delay_sec;
  const float sx = shake.hanten_flag_X >= 1 ? -1.0f : 1.0f;
  const float sy = shake.hanten_flag_Y >= 1 ? -1.0f : 1.0f;
  std::vector<cls_temp::chk_pic_syori_data> handles;
  auto move = [&](Vec2 to) {
    set request(0);
    // The moves go to temporary slot 2, so the stored base position is not what the shake changes.
    request.itizi_type = 2;
    request.x = to.x;
    request.y = to.y;
    request.syori_sec = step;
    request.delay_sec = delay;
    request.kasoku_OK_flag = shake.kasoku_OK_flag;
    request.kasoku_dic_titile = shake.kasoku_dic_titile;
    handles.push_back(idou(pic_name, request));
  };
  // All moves are requested at once and sequenced only by their growing delay, so the function
  // returns without waiting for the shake.
  for (Vec2 offset : shake.zahyou) {
    move({sx * offset.x, sy * offset.y});
    delay += step;
  }
  // Without this last move the picture would stay displaced by the final offset.
  move({0, 0});
  return handles;
}

// ---- Zoom ---------------------------------------------------------------------------------------

namespace zoom {

void add_pic(const std::string& zoom_pic_name, const std::string& pic_name) {
  // Both names are checked first because the lookups below are dereferenced without a test.
  if (!chk(zoom_pic_name)) {
    d::b("ズームキャンバスの無いエラー！[" + zoom_pic_name + "]  pic:" + pic_name, 1, 1);
    return;
  }
  if (!chk(pic_name)) {
    d::b("ズームキャンバスのピクチャがないほうのエラー！pic:" + pic_name + " [" + zoom_pic_name +
             "]  ",
         1, 1);
    return;
  }
  const picture::pic_cach& zoom = *picture::pic_cach_list.find(zoom_pic_name);
  const picture::pic_cach& e = *picture::pic_cach_list.find(pic_name);
  // Only the scene nodes are linked. The table's parent_pic_name is not written here, and that is
  // the field pic_get follows when it adds parent positions and layers.
  platform::scene().set_parent(e.group_obj, zoom.group_obj);
}

cls_temp::chk_pic_syori_data start_zahyo(const std::string& zoom_pic_name, float syori_sec) {
  return idou(zoom_pic_name, 400, 300, syori_sec, 0, 0);
}

}  // namespace zoom

// ---- Cancel button ------------------------------------------------------------------------------

cansel_botn_cls cansel_botn(const std::string& pic_name_kiso, int layer_no_kiso, Vec2 zahyou_kiso,
                            int pivot, const std::string& btn_kekka) {
  cansel_botn_cls result;
  const std::string base = pic_name_kiso + "_共通キャンセル_";

  const std::string text = base + "_文字";
  // The text comes first because the frame and the click box are both derived from its measured
  // centre and size.
  picture::text_print(text, " X ", layer_no_kiso + 1, 1, 0);
  result.pic_name_list.push_back(text);
  pic::pivot(text, pivot);
  idou(text, zahyou_kiso.x, zahyou_kiso.y, 0, 0, 0);
  // This reads the centre whatever pivot the text was given, so the frame and box fit around it
  // for any pivot. A 30 x 20 text gets a 50 x 40 surround, 10 on each side.
  const Vec3 c = get.zahyou(text, 0, 0, 0, 0, 1);
  const Vec2 s = get.size(text, 0, 1);
  const Vec2 around{s.x + 20, s.y + 20};

  const std::string frame = base + "_枠";
  picture::waku_print(frame, layer_no_kiso, 1);
  result.pic_name_list.push_back(frame);
  pic::pivot(frame, 0);
  size(frame, around.x, around.y, 0, 0);
  idou(frame, c.x, c.y, 0, 0, 0);

  const std::string click = base + "_クリック";
  dorrow::dorrow_set box(0);
  box.x = c.x;
  box.y = c.y;
  box.size_x = around.x;
  box.size_y = around.y;
  box.pivot = 0;
  box.box_test_col = 0;
  dorrow::pic_box(click, box, layer_no_kiso + 3, 10);
  result.pic_name_list.push_back(click);

  // All six keys are filled in below, so an entry that starts empty ends up with the same keys set
  // as one from the hook.
  sub::click_box entry = extras_hooks.click_box_list_ko ? extras_hooks.click_box_list_ko()
                                                        : std::make_shared<sub::str_dic>();
  (*entry)["配列NO"] = click;
  (*entry)["右クリック"] = "";
  (*entry)["優先順位"] = "0";
  (*entry)["マウス重ね"] = "";
  (*entry)["左クリック"] = btn_kekka;
  (*entry)["ID"] = "";
  result.click_box_datas.insert_or_assign(0, entry);
  return result;
}

}  // namespace grotto::pic
