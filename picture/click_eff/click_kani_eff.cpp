// Click effects over box buttons and the free variant.

#include "picture/click_eff/click_kani_eff.hpp"

#include <algorithm>

#include "core/d.hpp"
#include "core/str.hpp"
#include "core/uni_col.hpp"
#include "core/wait.hpp"
#include "picture/dorrow.hpp"
#include "picture/effect_anime.hpp"
#include "picture/masks/kani_mask_group_cls.hpp"
#include "picture/pic.hpp"
#include "picture/picture.hpp"

namespace grotto::click_kani_eff {

namespace {

constexpr float kMaskCutoff = 0.6f;

// The record's list may already hold names, for instance when one record is used for two effects
// in turn, so a name is appended only when absent and the existing order stays.
void list_once(std::vector<std::string>& list, const std::string& name) {
  if (std::find(list.begin(), list.end(), name) == list.end()) list.push_back(name);
}

// The invisible box that clips the animation: centre and size, pivot 0, alpha 0 at once.
void mask_box(const std::string& name, platform::Vec3 centre, platform::Vec2 size, int layer_no) {
  dorrow::dorrow_set box;
  box.x = centre.x;
  box.y = centre.y;
  box.size_x = size.x;
  box.size_y = size.y;
  box.pivot = 0;
  dorrow::pic_box(name, box, layer_no, 10);
  pic::alpha(name, 0, 0, 0, 0);
}

// Puts the animation at the point plus the offset, with its scale and alpha when not the
// defaults.
template <class Options>
void place(const std::string& name, platform::Vec3 point, const Options& s) {
  // The offset is added to the point, so a point at x 300 with anime_zurasi_x 20 puts the
  // animation at 320. The picture must have been made before this runs, because the calls address
  // it by name.
  pic::set at;
  at.x = point.x + s.anime_zurasi_x;
  at.y = point.y + s.anime_zurasi_y;
  pic::idou(name, at);
  // One differing value sends both, so 100 by 50 is applied as a pair. At 100 by 100 nothing is
  // sent and the scale set when the picture was made stays; alpha below works the same way, with
  // 255 as the value that changes nothing.
  if (s.anime_size_x != 100 || s.anime_size_y != 100)
    pic::size(name, s.anime_size_x, s.anime_size_y, 0, 0);
  if (s.alpfa < 255) pic::alpha(name, s.alpfa, 0, 0, 0);
}

bool plays(const std::string& name, const pic_move::handle& h) {
  return pic_move::chk_syori_move(name, h, 0, 1000).kekka;
}

}  // namespace

// Decides whether an effect starts at all. The picture must be in the layer table, have data, and
// have a file path containing dorrow::pre_box, which pictures drawn by dorrow::pic_box do. The
// record is replaced by a default when null because the flow dereferences it without a check.
void main(const std::string& pic_name_oomoto, const std::string& animeDB_meigi,
          std::shared_ptr<set_kani> ani_set) {
  if (!ani_set) ani_set = std::make_shared<set_kani>();
  const picture::pic_cach* e =
      pic_name_oomoto.empty() ? nullptr : picture::pic_cach_list.find(pic_name_oomoto);
  if (!e || !e->data || !str::check(e->data->file_path, dorrow::pre_box)) return;
  uni_col::main(anime_kihon_ie(pic_name_oomoto, animeDB_meigi, std::move(ani_set)));
}

void main2(const std::string& animeDB_meigi, std::shared_ptr<set> ani_set) {
  if (!ani_set) ani_set = std::make_shared<set>();
  uni_col::main(anime_kihon_ie2(animeDB_meigi, std::move(ani_set)));
}

// The strings and the record are taken by value so that they live in the coroutine's frame;
// references to a caller's locals could dangle after the first co_await.
platform::Task<void> anime_kihon_ie(std::string C, std::string A, std::shared_ptr<set_kani> S) {
  if (!pic::chk(C)) co_return;
  S->END_FLAG = 2;
  // The top layer is read once and both layers derive from it: with a top layer of 40 the group
  // and mask box use 50 and the animation 60.
  const int L = pic::get.max_layer();
  cls_temp::kani_mask_group_cls G(C + "クリックアニメ_親", L + 10);

  // The mask is placed by pivot 0 whatever S->pivot says, so changing that option moves the
  // animation and leaves the clipped area on the button.
  const platform::Vec3 centre = pic::get.zahyou(C, 0, 0, 0, 0, 1);
  const platform::Vec3 Q = pic::get.zahyou(C, S->pivot, 0, 0, 0, 1);
  const platform::Vec2 size = pic::get.size(C, 0, 1);

  const std::string M = C + "アニッマスク";
  mask_box(M, centre, size, L + 10);
  list_once(S->pic_name_list, M);
  G.add_mask(M, kMaskCutoff);

  const std::string N = C + "アニッmezikkou";
  pic_move::handle h = effect_anime::main(N, A, L + 20, 1);
  if (S->masku_NO_flag != 1) G.add(N, 0);
  // The animation is listed even when masku_NO_flag kept it out of the group, since the group's
  // list is what the cleanup deletes.
  list_once(G.pic_name_list, N);
  list_once(S->pic_name_list, N);
  place(N, Q, *S);
  list_once(G.pic_name_list, G.oya_pic_name);

  while (plays(N, h) && (S->oomoto_kietara_del_NO_flag == 1 || pic::chk(C))) co_await wait::f();

  // END_FLAG drops to 0 before the pictures go, so a poller can see the end while they are still
  // up. With del_flag other than 1 they are left, and the mask box and animation can be found by
  // name in S->pic_name_list.
  S->END_FLAG = 0;
  if (S->del_flag == 1) {
    co_await wait::f();
    pic::del(G.pic_name_list, 0);
  }
}

platform::Task<void> anime_kihon_ie2(std::string A, std::shared_ptr<set> S) {
  const bool named = !S->taget_pic_name.empty();
  // A named target that is gone, or neither a target nor a place: nothing to play over.
  if ((named && !pic::chk(S->taget_pic_name)) || (!named && !S->taget_set)) {
    d::b("かんいあにめえらー：対象のピクチャがないよ", 1);
    co_return;
  }
  S->END_FLAG = 2;
  // Both defaults are written into the record, so a second run with it keeps the first run's
  // values: a top layer of 40 stores 50, and the next run uses 50 even if the top layer has
  // changed.
  if (S->pic_name_kiso.empty()) S->pic_name_kiso = "簡易マスククリックアニメ";
  if (S->laner_no_kiso == -1) S->laner_no_kiso = pic::get.max_layer() + 10;
  const std::string B = S->pic_name_kiso;
  const int Lb = S->laner_no_kiso;

  platform::Vec3 centre, Q;
  platform::Vec2 mask_size;
  if (named) {
    const std::string& T = S->taget_pic_name;
    centre = pic::get.zahyou(T, 0, 0, 0, 0, 1);
    Q = pic::get.zahyou(T, S->taget_pivot, 0, 0, 0, 1);
    mask_size = pic::get.size(T, 0, 1);
  } else {
    // Without a named picture one point serves as both mask centre and animation point, and
    // taget_pivot has no part.
    centre = Q = {S->taget_set->zahyou.x, S->taget_set->zahyou.y, 0};
    mask_size = S->taget_set->mask_box_size;
  }

  std::unique_ptr<cls_temp::kani_mask_group_cls> G;
  // Only x is tested for the -1 mark. Without a mask G stays null, which is why the later uses of
  // the group are guarded, and the animation plays unclipped.
  if (mask_size.x != -1) {
    const std::string M = B + "アニッマスク";
    mask_box(M, centre, mask_size, Lb);
    list_once(S->pic_name_list, B + "クリックアニメ_親");
    list_once(S->pic_name_list, M);
    G = std::make_unique<cls_temp::kani_mask_group_cls>(B + "クリックアニメ_親", Lb);
    G->add_mask(M, kMaskCutoff);
  }

  const std::string N = B + "アニッmezikkou";
  // kani_anime takes the table row first and the picture name second, the reverse of
  // effect_anime::main above. It puts the picture at (0, 0), so place has to follow it.
  pic_move::handle h = effect_anime::kani_anime(A, N, Lb + 1, 1);
  list_once(S->pic_name_list, N);
  if (G) {
    G->add(N, 0);
    list_once(G->pic_name_list, N);
  }
  place(N, Q, *S);

  while (plays(N, h) && (!named || pic::chk(S->taget_pic_name))) co_await wait::f();

  S->END_FLAG = 0;
  // Deletion follows at once, with no extra frame. The record's whole list is deleted, including
  // names the caller had put in it beforehand.
  if (G) pic::del(G->pic_name_list, 0);
  pic::del(S->pic_name_list, 0);
}

}  // namespace grotto::click_kani_eff
