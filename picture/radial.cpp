/*
 * Runs a fill as a coroutine: main turns away unusable requests and starts syori, which waits out
 * the delay, claims the picture's process title, sets up the UI image and then writes its fill
 * amount step by step. Caller and routine share the request, and the setup's results are written
 * back into it. Before each write the run checks that it still holds the title, so a newer run or
 * a deleted picture ends it.
 */
#include "picture/radial.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/d.hpp"
#include "core/sub.hpp"
#include "core/wait.hpp"
#include "picture/pic.hpp"
#include "picture/picture.hpp"
#include "picture/picture_syori.hpp"
#include "picture/timed_change_detail.hpp"

namespace grotto::radial {

namespace {

using platform::FillMethod;

int flipped(int v) {
  return v == 1 ? 0 : 1;
}

// The fill settings of a type, and start and goal taken into its range (the remainder keeps
// the sign of the value).
struct fill_setup {
  FillMethod method = FillMethod::radial360;
  int origin = 0;
  bool clockwise = true;
  float full = 360;
  float start = 0, goal = 0;
};

fill_setup setup_of(const set& r, int s, int k) {
  fill_setup f;
  // One more than the full scale, so that the full value itself survives the remainder: 360 stays
  // 360, 361 becomes 0 and -90 stays -90.
  float modulo = 361;
  switch (r.type) {
    case 1:
      f.method = FillMethod::vertical;
      f.origin = s;
      f.full = 100;
      modulo = 101;
      break;
    case 2:
      f.method = FillMethod::horizontal;
      f.origin = s != 1 ? 1 : 0;
      f.full = 100;
      modulo = 101;
      break;
    case 3:
      f.method = FillMethod::radial90;
      f.full = 90;
      modulo = 91;
      break;
    case 4:
      f.method = FillMethod::radial180;
      f.full = 180;
      modulo = 181;
      break;
    default:
      break;
  }
  if (r.type != 1 && r.type != 2) {
    f.origin = s;
    f.clockwise = k != 1;
  }
  f.start = std::fmod(r.start, modulo);
  f.goal = std::fmod(r.goal, modulo);
  // A quarter fill runs upwards whichever way it was asked for: start 90 and goal 0 become 0 to
  // 90.
  if (r.type == 3 && f.start > f.goal) std::swap(f.start, f.goal);
  return f;
}

platform::UiImage* image_of(platform::Node n) {
  return platform::scene().get<platform::UiImage>(n);
}

}  // namespace

void main(const std::string& pic_name, std::shared_ptr<set> ra_set) {
  if (!ra_set) return;
  if (ra_set->type == 0) {
    d::b("ラジアル０番目エラー：" + pic_name, 1);
    return;
  }
  picture::timed::start_routine(syori(pic_name, std::move(ra_set)), "ラディカル");
}

platform::Routine syori(std::string pic_name, std::shared_ptr<set> ra_set) {
  // The parameters are taken by value and live in the coroutine's frame, so r stays valid across
  // the waits.
  set& r = *ra_set;
  if (!pic::chk(pic_name)) co_return;
  const std::string id = picture::iD_name_get(pic_name);
  const std::string title = pic::get_syori_title("ラディカル", 0, "");
  const std::string name =
      pic::get_syori_title("ラディカル", 0, picture::get_syori_check(pic_name));
  r.syori_set = {};
  r.syori_set.pic_iD_name = id;
  r.syori_set.syori_title = title;
  r.syori_set.syori_name = name;

  if (r.delay_sec > 0) {
    // Reserved while the delay runs, so that the picture's reservation checks see the fill.
    const cls_temp::pic_syori_yoyaku_list_data one_yoyaku_data{pic_name, id, name};
    picture::set_syori_yoyaku(one_yoyaku_data.pic_name, one_yoyaku_data.ID_name,
                              one_yoyaku_data.yoyaku_name, 1);
    co_await wait::ie_sec(r.delay_sec, r.kasoku_OK_flag, r.kasoku_dic_titile);
    if (!pic::chk(pic_name, id)) co_return;
    pic::syori_yoyaku_del(pic_name, id, one_yoyaku_data.yoyaku_name, 0, r.kasoku_OK_flag,
                          r.kasoku_dic_titile);
  }

  // Looked up only after the delay, as the table may have changed meanwhile. The title is claimed
  // below once the image is found, so a request that fails here leaves a running fill alone.
  const picture::pic_cach& e = *picture::pic_cach_list.find(pic_name);
  if (!image_of(e.pic_obj_childe)) {
    d::b("ラジアル：画像がない：" + pic_name, 1);
    co_return;
  }
  e.data->syori.insert_or_assign(title, name);
  r.image_cmp = e.pic_obj_childe;

  int s = r.siten_type, k = r.tokeimawari_flag;
  if (r.hyouzi_flag == 1) {
    r.iti_hikanai_flag = 1;
    if (r.type == 1 || r.type == 2)
      s = flipped(s);
    else
      k = flipped(k);
  }
  const fill_setup f = setup_of(r, s, k);
  r.saidai_ti = f.full;
  if (platform::UiImage* img = image_of(r.image_cmp)) {
    img->type = platform::UiImageType::filled;
    img->fill_method = f.method;
    img->fill_origin = f.origin;
    img->fill_clockwise = f.clockwise;
  }

  float time_roop = 0;
  for (;;) {
    if (!picture::chk_syori_move_syousai(pic_name, id, title, name)) co_return;
    time_roop += sub::deltaTime(r.kasoku_OK_flag, r.kasoku_dic_titile) * r.time_bairitu;
    // No duration: the goal at once (rather than 0 / 0).
    const float p = r.syori_sec > 0 ? std::clamp(time_roop / r.syori_sec, 0.0f, 1.0f) : 1.0f;
    // Type 4 from 0 to 90 over 2 seconds gives 45 / 180 = 0.25 after 1 second: a reveal fills 0.25
    // of the image, a hide 0.75.
    const float v = (f.start + (f.goal - f.start) * p) / f.full;
    if (platform::UiImage* img = image_of(r.image_cmp))
      img->fill_amount = r.iti_hikanai_flag == 1 ? v : 1 - v;
    // Decided before the wait, so the last amount, with p at 1, stays for a step before the run
    // gives up its title.
    const bool done = time_roop > r.syori_sec;
    co_await platform::next_step;
    if (done) {
      // During the step the picture may have gone or a newer run may have taken the title; without
      // the check, a missing entry would be dereferenced or the newer name overwritten.
      if (picture::chk_syori_move_syousai(pic_name, id, title, name))
        picture::pic_cach_list.find(pic_name)->data->syori.insert_or_assign(title, "");
      co_return;
    }
  }
}

}  // namespace grotto::radial
