/*
 * Draws the battle's captions as named pictures and enters each name in a group of the screen's
 * pic_name_list_dic, so that a later call can clear or fade a group without knowing its members.
 * The lower-left panel is built by hidarisita_del first; the turn, distance and step lines then
 * join its group through sub_text and share one anchor point. The advantage captions share their
 * styling and slide-in, and the result caption and the fall are coroutines to be awaited. All of
 * it works through pt, which has to be set before the first call.
 */
#include "battle/view/battele_print_sub.hpp"

#include "battle/rules/b_c_rules.hpp"
#include "battle/rules/battele.hpp"
#include "battle/rules/battele_print_bunki.hpp"
#include "battle/view/battele_print.hpp"
#include "core/d.hpp"
#include "core/str.hpp"
#include "core/wait.hpp"
#include "data/mzb.hpp"
#include "input_ui/wait_key.hpp"
#include "picture/pic.hpp"
#include "picture/pic_layout.hpp"
#include "picture/picture.hpp"
#include "platform/text/number_format.hpp"

namespace grotto {

namespace {

std::string num(int n) { return platform::number_text(static_cast<double>(n)); }

void place(const std::string& name, float x, float y) { pic::idou(name, x, y, 0, 0, 0); }

// These texts are keys of pt->pic_name_list_dic. The panel and the result caption also build their
// picture names from them, so changing one renames pictures as well.
const std::string sub_group = "サブ表記";
const std::string adbantege_group = "アドバンテージ";
const std::string end_group = "バトル終了";

}  // namespace

std::vector<std::string>& battele_print_sub::group_new(const std::string& name) {
  return pt->list_new(name);
}

//---------------------------------------------------------------------------------------------
// Sub-caption panel
//---------------------------------------------------------------------------------------------

void battele_print_sub::hidarisita_del() {
  std::vector<std::string>& list = group_new(sub_group);
  const std::string frame = pt->pic_name_kiso + sub_group + "枠";
  picture::waku_print(frame, pt->layer_no_kiso + 3200, 4);
  pic::pivot(frame, 4);
  pic::pic_name_list_ADD(list, frame);
  // Only x follows the shared anchor. The y is fixed at 2, so changing the anchor's y moves the
  // three text lines but not the frame.
  place(frame, b_c::sub_hyouki_zahyou.x - 30, 2);
  pic::size(frame, 160, 95, 0, 0);
}

void battele_print_sub::sub_text(const std::string& name, const std::string& text, float x,
                                 float y, int pivot) {
  // The pointer from find is dereferenced unchecked below, so the group has to exist by then; a
  // line may be drawn before any hidarisita_del.
  pt->dic_chk(sub_group);
  picture::text_print(name, text, pt->layer_no_kiso + 3203, 1, 0);
  pic::pivot(name, pivot);
  pic::pic_name_list_ADD(*pt->pic_name_list_dic.find(sub_group), name);
  place(name, x, y);
  pic::size(name, 120, 120, 0, 0);
}

void battele_print_sub::turun_print(int turn) {
  const auto& a = b_c::sub_hyouki_zahyou;
  sub_text(pt->pic_name_kiso + sub_group + "ターン" + "_文字",
           mzb::text("戦闘中ターン表記") + str::ume(num(turn), "99", " "), a.x, a.y, 1);
}

void battele_print_sub::kyori_print(int kyori_type) {
  const auto& a = b_c::sub_hyouki_zahyou;
  sub_text(pt->pic_name_kiso + sub_group + "距離" + "_文字",
           mzb::text("距離") + mzb::text(kyori_type == 1 ? "距離_遠" : "距離_近"), a.x,
           a.y - 25, 1);
}

void battele_print_sub::step_print(int step_i, float syori_sec) {
  const auto& a = b_c::sub_hyouki_zahyou;
  const std::string label = pt->pic_name_kiso + sub_group + "ステップ" + "_文字";
  sub_text(label, mzb::text("戦闘中ステップ表記") + " ", a.x, a.y - 50, 1);
  // The number's place is measured on the finished label, so the label has to be drawn, placed and
  // sized before this line.
  const platform::Vec3 edge = pic::get.zahyou(label, 6, 0, 0, 0, 1);
  const std::string number = label + "_数値";
  sub_text(number, num(step_i), edge.x + 20, edge.y, 0);
  if (syori_sec > 0) {
    // Both size calls use slot 1: the first sets the offset to 100 with no duration given, the
    // second brings the same slot back to 0 over syori_sec. The base size from sub_text is not
    // touched, so the number ends at its normal size.
    pic::set pop;
    pop.itizi_type = 1;
    pop.x = pop.y = 100;
    pic::size(number, pop);
    pop.x = pop.y = 0;
    pop.syori_sec = syori_sec;
    pic::size(number, pop);
  }
}

//---------------------------------------------------------------------------------------------
// Advantage captions
//---------------------------------------------------------------------------------------------

void battele_print_sub::adbantege_common(const std::string& name, float T, int zinei) {
  // The text picture must already exist. Side 1 rests at x 260 and starts 60 to the left, at 200;
  // the other side rests at 1000 and starts at 1060. The fade takes three quarters of the slide:
  // with T = 0.4 the caption is opaque after 0.3 seconds and still moving for 0.1.
  pic::outline(name, 0, 0, 0, 3, 0.25f, -0.25f);
  pic::pivot(name, 5);
  pt->dic_chk(adbantege_group);
  pic::pic_name_list_ADD(*pt->pic_name_list_dic.find(adbantege_group), name);
  place(name, zinei == 1 ? 260 : 1000, 500);
  pic::size(name, 200, 200, 0, 0);
  pic::set slide;
  slide.itizi_type = 1;
  slide.x = zinei == 1 ? -60 : 60;
  pic::idou(name, slide);
  slide.x = 0;
  slide.syori_sec = T;
  pic::idou(name, slide);
  pic::alpha(name, 0, 0, 0, 0);
  pic::set in;
  in.A = 255;
  in.syori_sec = 0.75 * T;
  pic::alpha(name, in);
}

void battele_print_sub::adbantege_text_print(int type, float syori_sec_moto, int zinei) {
  group_new(adbantege_group);
  const std::string name = pt->pic_name_kiso + "_アドバンテージ";
  picture::text_print(name,
                      mzb::text(type == 1 ? "アドバンテージ_遠距離" : "アドバンテージ_近接"),
                      pic::get.max_layer() + 1, 1, 0);
  adbantege_common(name, syori_sec_moto, zinei);
}

void battele_print_sub::adbantege_break_print(int, float syori_sec, int zinei) {
  // A separate picture name and no group_new: the caption already on screen stays, this one is
  // drawn above it, and adbantege_print_end removes both.
  const std::string name = pt->pic_name_kiso + "_アドバンテージｂレイク";
  picture::text_print(name, mzb::text("アドバンテージ_ブレイク"), pic::get.max_layer() + 10, 1, 0);
  adbantege_common(name, syori_sec, zinei);
}

void battele_print_sub::adbantege_print_end(float syori_sec) {
  pt->dic_chk(adbantege_group);
  std::vector<std::string>& list = *pt->pic_name_list_dic.find(adbantege_group);
  pic::alpha(list, 0, syori_sec, 0, 0);
  pic::del(list, syori_sec, 0);
  // list refers to the dictionary's own entry. Emptying it at once keeps a caption registered
  // during the fade out of this deletion, so the fade and the deletion have to receive the names
  // first.
  list = {};
}

//---------------------------------------------------------------------------------------------
// Result and fall
//---------------------------------------------------------------------------------------------

platform::Task<void> battele_print_sub::battele_END_print(int zinei) {
  constexpr float D = 1;
  // A copy held in the coroutine, so both waits use the same titles even if the screen's list
  // changes while this is suspended.
  const std::vector<std::string> titles = pt->kasoku_dic_titile;
  group_new(end_group);
  const int L = pic::get.max_layer() + 10;
  const std::string N = pt->pic_name_kiso + end_group;
  auto draw = [&](const std::string& text) {
    picture::text_print(N, text, L, 1, 0);
    pic::pivot(N, 0);
    pt->dic_chk(end_group);
    pic::pic_name_list_ADD(*pt->pic_name_list_dic.find(end_group), N);
    place(N, 640, 360);
    pic::size(N, 200, 200, 0, 0);
  };
  draw(mzb::text("バトル終了"));
  pic::set slide;
  slide.itizi_type = 1;
  slide.x = -40;
  pic::idou(N, slide);
  slide.x = 0;
  slide.syori_sec = D;
  pic::idou(N, slide);
  pic::alpha(N, 0, 0, 0, 0);
  pic::alpha(N, 255, D, 0, 0);
  // The wait is 0.1 seconds longer than the slide and fade, so the caption stands still and opaque
  // before the key wait begins.
  co_await wait::s(D + 0.1, 1, titles);
  co_await wait::key_end(1.5, 1, titles);

  // The result reuses the picture name N and the layer L, so the first caption is deleted before
  // draw runs again. The result only fades in, without the slide.
  group_new(end_group);
  draw(mzb::text(zinei == 1 ? "敗北" : "勝利"));
  pic::alpha(N, 0, 0, 0, 0);
  pic::alpha(N, 255, D, 0, 0);
  co_await wait::s(D + 0.1, 1, titles);
}

platform::Task<void> battele_print_sub::down_motion(int syouri_zinei, int yami_finishu) {
  battele* bt = pt->bt;
  if (!bt || !bt->pt_bunki) co_return;
  // syouri_zinei is the winner, so the fall belongs to the opposite side: winner 1 looks up side
  // 0, any other value side 1. Only the first combatant of that side falls; an empty side is
  // logged and the task completes at once.
  const std::vector<int>* side = bt->zinei_chara_list.find(syouri_zinei == 1 ? 0 : 1);
  if (!side || side->empty()) {
    d::b("倒れる者がいない：勝者陣営" + num(syouri_zinei));
    co_return;
  }
  const int loser = side->front();
  battele_print_bunki& bunki = *bt->pt_bunki;
  if (yami_finishu == 1) {
    bunki.hyou_zyou("闇エンド", loser, 0, 0);
    bunki.motion("闇エンド", loser, 0, "", 0);
  } else {
    bunki.hyou_zyou("ダウン表情", loser, 0, 0);
    bunki.motion("ダウン", loser, 0, "", 0);
  }
  co_await bunki.zikkou();
  co_await bunki.last_wait();
}

//---------------------------------------------------------------------------------------------
// Facing and motion tables
//---------------------------------------------------------------------------------------------

void battele_print_sub::hanten_syori(int sentou_iti, int hanten) {
  auto c = pt->chara_or_null(sentou_iti);
  if (!c || !c->chara_pic) return;
  auto& cp = *c->chara_pic;
  // A toggle is worked out from now_hanten_flag, not from the picture: with the flag at 1, hanten
  // -1 gives 0. The flag is therefore written back after each flip; a flip that bypassed it would
  // make the next toggle go wrong.
  const int next = hanten < 0 ? (cp.now_hanten_flag == 1 ? 0 : 1) : (hanten > 0 ? 1 : 0);
  pic::hanten(cp.chara_pic_name, next, 1);
  cp.now_hanten_flag = next;
}

void battele_print_sub::get_motin_data(cls::battele::chara& main_chara_data) {
  battele_print_base::get_motin_data(main_chara_data);
}

}  // namespace grotto
