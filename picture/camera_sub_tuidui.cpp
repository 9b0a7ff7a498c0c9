// Framed camera views: fitting a group into the view, the framing flow, the timed refit, following
// one picture, and where a picture seen through the view shows on the canvas.
#include <algorithm>
#include <cmath>
#include <limits>

#include "core/d.hpp"
#include "core/g.hpp"
#include "core/sub.hpp"
#include "picture/camera_sub.hpp"
#include "picture/pic.hpp"
#include "picture/picture.hpp"

namespace grotto::camera_sub {

namespace {

using platform::Vec2;
using platform::Vec3;

// A size as an int, or nothing when it is no finite number an int holds.
bool whole_part(double value, int& out) {
  // Converting a NaN, an infinity or a value beyond int is undefined in C++, so these are refused
  // before the cast and out keeps its old value. The cast drops the fraction: 3.9 becomes 3.
  if (!std::isfinite(value) || std::fabs(value) >= std::numeric_limits<int>::max()) return false;
  out = static_cast<int>(value);
  return true;
}

// Whole part of max(|w| / W, |h| / H) x base; false for a mask side of 0 (the ratio is no number).
bool fit(Vec2 now_size, Vec2 mask, int base, int& out) {
  if (mask.x == 0 || mask.y == 0) return false;
  float rx = std::fabs(now_size.x) / mask.x, ry = std::fabs(now_size.y) / mask.y;
  // The larger ratio decides, so the whole group fits: 600 x 300 in a 400 x 400 mask with base 640
  // gives max(1.5, 0.75) x 640 = 960.
  return whole_part(std::max(rx, ry) * static_cast<float>(base), out);
}

// Moves a picture at once to (x, y): base value, no duration.
void move_now(const std::string& pic_name, Vec2 at) {
  pic::set request(0);
  request.x = at.x;
  request.y = at.y;
  pic::idou(pic_name, request);
}

// A result of 0 also stands for a missing camera or component; zahyou_gamen tests for it before
// dividing by the size.
float orthographic_size(const std::string& camera_pic_name) {
  if (!chk_camera(camera_pic_name)) return 0;
  const camera_cach& cam = **camera_cach_list.find(camera_pic_name);
  const auto* c = platform::scene().get<platform::Camera>(cam.camera_com);
  return c ? c->orthographic_size : 0;
}

void start(platform::Routine routine) {
  if (!g::main_mono) {
    d::b("フローホストなし：カメラの処理は始まらない", 1);
    return;
  }
  g::main_mono->start(std::move(routine));
}

Vec2 xy(Vec3 v) {
  return {v.x, v.y};
}

}  // namespace

int keisan_tuizui_kamera_size(Vec2 now_size, Vec2 camera_mask_size, int camera_kizyun_size,
                              int /*tate_yoko_yohaku*/) {
  int size = 0;
  // An empty group over a valid mask yields 0, which stays distinct from the failure value -1.
  return fit(now_size, camera_mask_size, camera_kizyun_size, size) ? size : -1;
}

int keisan_tuizui_kamera_size(const camera_set& c_set) {
  return keisan_tuizui_kamera_size(pic::get.size(c_set.tuidui_pic_name_list),
                                   pic::get.size(c_set.kanvas_pic_name, 0, 1),
                                   c_set.kihon_camera_size, 0);
}

int camera_size_kasaage_hukumu(const camera_set& c_set, Vec2 now_size, Vec2 mask_size) {
  int k = 0, margin = 0;
  // A base of 0 is refused here because the margin below divides by it.
  if (c_set.kihon_camera_size == 0 || !fit(now_size, mask_size, c_set.kihon_camera_size, k))
    return -1;
  // The margin grows with the fitted size and counts for two sides: k 960, base 640 and
  // yohaku_size 20 give 1.5 x 2 x 20 = 60, so 1020 in total. The minimum is applied after the
  // margin, not before it.
  if (!whole_part(static_cast<float>(k) / c_set.kihon_camera_size * 2 * c_set.yohaku_size, margin))
    return -1;
  int size = k + margin;
  if (c_set.saitei_size > 0) size = std::max(size, c_set.saitei_size);
  return size;
}

Vec2 camera_size_kasaage_hukumu_ZAHYOU(const camera_set& c_set, int kamera_size_int,
                                       Vec2 moto_now_size, Vec2 mask_size) {
  Vec3 p = pic::get.zahyou(c_set.tuidui_pic_name_list, 0);
  float a = c_set.kihon_camera_size == 0
                ? 0
                : static_cast<float>(kamera_size_int) / c_set.kihon_camera_size;
  // Half the view's height minus half the group's height lines up the two bottom edges; the last
  // term then lowers the view by the margin. With a = 2, mask height 400, group height 300 and
  // yohaku_size 20 the camera sits at p.y + 400 - 150 - 40 = p.y + 210, so the view ends at p.y -
  // 190, 40 below the group's edge at p.y - 150.
  return {p.x, p.y + mask_size.y * 0.5f * a - moto_now_size.y * 0.5f - a * c_set.yohaku_size};
}

void camera_tuidui(std::shared_ptr<camera_set> c_set) {
  if (c_set) start(camera_tuidui_ie(std::move(c_set)));
}

platform::Routine camera_tuidui_ie(std::shared_ptr<camera_set> c_set) {
  // Clears a stop request left from an earlier run; to end this flow the flag must be raised after
  // this point.
  c_set->tuizui_END_flag = 0;
  int first = 1;
  // Measured once for the whole flow, so a mask changed later does not alter the fit.
  const Vec2 mask = pic::get.size(c_set->kanvas_pic_name, 0, 1);
  Vec2 last{0, 0};
  co_await platform::next_step;
  for (;;) {
    // Tested again after every wait, since the camera picture can be deleted between two steps.
    if (c_set->tuizui_END_flag > 0 || !pic::chk(c_set->camera_pic_name) ||
        !chk_camera(c_set->camera_pic_name))
      co_return;
    Vec2 now = pic::get.size(c_set->tuidui_pic_name_list);
    if (c_set->tuidui_off > 0) {
      first = 1;  // refit as soon as framing resumes
    } else if (first == 1 || !(now == last)) {
      first = 0;
      // The unscaled size is remembered, so a group that merely moves without changing size
      // triggers no refit.
      last = now;
      // The size is fitted to a group enlarged by a fifth, while the position below uses its true
      // size.
      int k = camera_size_kasaage_hukumu(*c_set, {now.x * 1.2f, now.y * 1.2f}, mask);
      // A mask with a side of 0 fits nothing: the camera is left alone.
      if (k >= 0) {
        set_camera_size(c_set->camera_pic_name, k);
        move_now(c_set->camera_pic_name, camera_size_kasaage_hukumu_ZAHYOU(*c_set, k, now, mask));
      }
    }
    co_await platform::next_step;
  }
}

void camera_tuizui_size_henkou(std::shared_ptr<camera_set> c_set, float syori_sec) {
  if (c_set) start(camera_tuizui_size_henkou_ie(std::move(c_set), syori_sec));
}

// Interpolates linearly from the current view to a goal computed once at the start, so changes of
// the group meanwhile are not tracked. The caller must set tuidui_off above 0 beforehand: this
// holds camera_tuidui_ie off the camera, and a value of 0 ends this routine before it moves
// anything.
platform::Routine camera_tuizui_size_henkou_ie(std::shared_ptr<camera_set> c_set, float syori_sec) {
  float elapsed = 0;
  const Vec2 now = pic::get.size(c_set->tuidui_pic_name_list);
  const Vec2 mask = pic::get.size(c_set->kanvas_pic_name, 0, 1);
  const int goal = camera_size_kasaage_hukumu(*c_set, {now.x * 1.2f, now.y * 1.2f}, mask);
  if (goal < 0) {
    // Nothing to fit into: framing resumes as it would after the refit.
    c_set->tuidui_off = 0;
    co_return;
  }
  const float start_size = orthographic_size(c_set->camera_pic_name);
  const Vec2 from = xy(pic::get.zahyou(c_set->camera_pic_name, -1, 0, 0, 0, 1));
  const Vec2 to = camera_size_kasaage_hukumu_ZAHYOU(*c_set, goal, now, mask);
  int first = 1;
  for (;;) {
    elapsed += sub::deltaTime(1, {});
    // The first test keeps a long first frame from ending the routine before it has moved the view
    // once. Clearing tuidui_off from outside stops the move where it stands.
    if ((elapsed > syori_sec && first == 0) || c_set->tuidui_off == 0) {
      c_set->tuidui_off = 0;
      co_return;
    }
    first = 0;
    // Over no time at all the goal is reached in the first frame.
    float t = syori_sec > 0 ? std::clamp(elapsed / syori_sec, 0.0f, 1.0f) : 1.0f;
    int size = 0;
    // From 640 to 960, t = 0.5 sets size 800.
    if (whole_part(start_size + t * (static_cast<float>(goal) - start_size), size))
      set_camera_size(c_set->camera_pic_name, size);
    move_now(c_set->camera_pic_name, {from.x + t * (to.x - from.x), from.y + t * (to.y - from.y)});
    co_await platform::next_step;
  }
}

void tui_zui(const std::string& camera_pic_name, const std::string& pic_name) {
  // An unknown non-empty target is ignored and leaves the current one in place.
  if (!chk_camera(camera_pic_name) || !(pic_name.empty() || pic::chk(pic_name))) return;
  camera_cach& cam = **camera_cach_list.find(camera_pic_name);
  cam.tuizui_pic_name = pic_name;
  if (pic_name.empty()) {
    // Nothing is stopped here directly; a running tui_zui_IE sees the empty name on its next step
    // and ends.
    cam.tuizui_pic_ID.clear();
    return;
  }
  // The ID ties following to this very picture, so another one made later under the same name is
  // not followed.
  cam.tuizui_pic_ID = picture::iD_name_get(pic_name);
  start(tui_zui_IE(camera_pic_name));
}

// The name is taken by value because the routine outlives the call that started it.
platform::Routine tui_zui_IE(std::string camera_pic_name) {
  if (!chk_camera(camera_pic_name)) co_return;
  // Remembering the camera's ID ends the loop if the camera is replaced under the same name.
  const std::string id = (*camera_cach_list.find(camera_pic_name))->pic_ID_name;
  for (;;) {
    if (!chk_camera(camera_pic_name, id)) co_return;
    // Looked up anew on each pass; a reference kept across the wait could outlive its record.
    camera_cach& cam = **camera_cach_list.find(camera_pic_name);
    if (cam.tuizui_pic_name.empty()) co_return;
    if (!pic::chk(cam.tuizui_pic_name, cam.tuizui_pic_ID)) {
      cam.tuizui_pic_name.clear();
      cam.tuizui_pic_ID.clear();
      co_return;
    }
    Vec2 target = xy(pic::get.zahyou(cam.tuizui_pic_name, 0, 0, 0, 0, 1));
    Vec2 at = xy(pic::get.zahyou(camera_pic_name, -1, 0, 0, 0, 1));
    float dx = target.x - at.x, dy = target.y - at.y;
    // Skips the move request when the camera is within 0.00001 units of the target.
    if (dx * dx + dy * dy >= 1e-10f) move_now(camera_pic_name, target);
    co_await platform::next_step;
  }
}

Vec2 zahyou_gamen(const std::string& pic_name, int pivot, const camera_set& c_set) {
  Vec2 k = xy(pic::get.zahyou(c_set.kanvas_pic_name, 0, 0, 0, 0, 1));
  float size = orthographic_size(c_set.camera_pic_name);
  if (size == 0) return k;
  // Base 640 at orthographic size 1280 gives s = 0.5, so an offset of 100 in the scene becomes 50
  // on the canvas.
  float s = static_cast<float>(c_set.kihon_camera_size) / size;
  Vec2 c = xy(pic::get.zahyou(c_set.camera_pic_name, 0, 0, 0, 0, 1));
  Vec2 q = xy(pic::get.zahyou(pic_name, pivot, 0, 0, 0, 1));
  return {k.x + s * (q.x - (c.x + 0.5f)), k.y + s * (q.y - (c.y - 0.5f))};
}

}  // namespace grotto::camera_sub
