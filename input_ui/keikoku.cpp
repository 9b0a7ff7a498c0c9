/*
 * Shows one warning pop-up from start to finish. The static kani_print builds a local keikoku,
 * picks its layers, draws text and window, starts the opening staging and the sound, waits for
 * input, then starts the closing staging. print has to come before the staging methods, because
 * they work on the picture names it stores. Those methods do not wait themselves; kani_print waits
 * the staging time after each.
 */
#include "input_ui/keikoku.hpp"

#include "core/wait.hpp"
#include "input_ui/wait_key.hpp"
#include "picture/dorrow.hpp"
#include "picture/pic.hpp"
#include "picture/pic_effect.hpp"
#include "picture/picture.hpp"
#include "sound/sound.hpp"

namespace grotto {

namespace {

const std::string anmaku_pre = "簡易anmaku";

}  // namespace

platform::Task<void> keikoku::kani_print(std::string msg, int sizi_type, std::string se_db_name,
                                         int tobasi_OK_flag) {
  // Options that are not passed keep their defaults, so this form has no curtain and uses a
  // staging time of 0.051 s.
  kani_set set;
  set.sizi_type = sizi_type;
  set.se_db_name = std::move(se_db_name);
  set.tobasi_OK_flag = tobasi_OK_flag;
  co_await kani_print(std::move(msg), std::move(set));
}

platform::Task<void> keikoku::kani_print(std::string msg, kani_set ef_set) {
  const float t = ef_set.ensyutu_sec;
  const int skippable = ef_set.tobasi_OK_flag == 1 ? 1 : 0;
  keikoku k;
  k.msg = std::move(msg);
  k.get_layer_no();
  const std::string curtain = anmaku_pre + k.pic_name_kihon;
  if (ef_set.anmaku_flag > 0) {
    // The curtain takes the base layer and the pop-up moves 10 above it. If the highest layer in
    // use is 100, the curtain is on 110, the window on 121 and the text on 122.
    pic_effect::anmaku(curtain, k.layer_no_kiso, 120, t * 0.5f, 0, skippable, {});
    k.layer_no_kiso += 10;
  }
  k.print();
  k.print_ensyutu(t, ef_set.sizi_type);
  if (ef_set.se_db_name != " " && !ef_set.se_db_name.empty()) {
    if (ef_set.SOUND_name == "-1") ef_set.SOUND_name = ef_set.se_db_name;
    sound::se(ef_set.se_db_name, ef_set.SOUND_name, 0, 0);
  }
  // Input is read only after the opening has had its time t.
  co_await wait::s(t, 1);
  co_await wait::key_end22(0.01, ef_set.tobasi_OK_flag, "");
  k.end_ensyut(t);
  if (ef_set.anmaku_flag > 0) pic_effect::anmaku_end(curtain, t * 0.75f, 0, skippable, {});
  // end_ensyut only schedules the squash and the deletion, so this wait lets them run before the
  // caller goes on.
  co_await wait::s(t, 1);
}

void keikoku::get_layer_no() {
  layer_no_kiso = pic::get.max_layer() + 10;
}

void keikoku::print() {
  mozi_pic_name = pic_name_kihon + "＿0" + "＿文字";
  picture::text_print(mozi_pic_name, msg, layer_no_kiso + 2, 0, 0);
  all_pic_name_list.push_back(mozi_pic_name);
  pic::pivot(mozi_pic_name, pivot);
  // The window is sized from the text, so the text must exist first. The extra 30 gives a margin
  // of 15 per side, which is why a text with pivot 1 is shifted right by 15.
  const platform::Vec2 size = pic::get.size(mozi_pic_name, 0, 1);
  if (pivot == 1)
    pic::idou(mozi_pic_name, main_x + 15, main_y - 13, 0, 0, 0);
  else
    pic::idou(mozi_pic_name, main_x, main_y, 0, 0, 0);

  wind_pic_name = pic_name_kihon + "＿0" + "ウィンドウ";
  picture::waku_print(wind_pic_name, layer_no_kiso + 1, 1);
  all_pic_name_list.push_back(wind_pic_name);
  pic::pivot(wind_pic_name, pivot);
  pic::idou(wind_pic_name, main_x, main_y, 0, 0, 0);
  pic::size(wind_pic_name, size.x + 30, size.y + 30, 0, 0);
}

void keikoku::print_ensyutu(float syori_time, int sizi_type) {
  pic::set hide;
  hide.itizi_type = 1;
  hide.A = -255;
  pic::alpha(mozi_pic_name, hide);
  pic::set show;
  show.itizi_type = 1;
  show.A = 0;
  // With the default 0.051 s the text reappears after 0.034 s, when the window is already mostly
  // open.
  show.delay_sec = syori_time * 2 / 3;
  pic::alpha(mozi_pic_name, show);
  pic::set flat;
  flat.itizi_type = 1;
  flat.x = -50;
  flat.y = 0;
  pic::size(all_pic_name_list, flat);
  pic::set pop;
  pop.itizi_type = 1;
  pop.x = pop.y = sizi_type == 1 ? 25 : 50;
  pop.syori_sec = syori_time;
  pic::size(all_pic_name_list, pop);
}

void keikoku::end_ensyut(float syori_time) {
  pic::set squash;
  squash.x = 10;
  squash.y = -11111;
  squash.syori_sec = syori_time;
  pic::size(all_pic_name_list, squash);
  pic::set hide;
  hide.itizi_type = 1;
  hide.A = -255;
  hide.delay_sec = syori_time / 3;
  pic::alpha(mozi_pic_name, hide);
  // The deletion delay equals the squash time, so the pictures last until the squash is over.
  end(syori_time);
}

void keikoku::end(float delay_time) {
  pic::del(all_pic_name_list, delay_time, 0);
}

}  // namespace grotto
