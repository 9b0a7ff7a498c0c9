// The warning before a folder's card moves from another step to the selected one: NO and OK
// over a dark backdrop, above every picture present when it opens.
#include "battle/ui/battele_sousa.hpp"
#include "battle/ui/battele_sousa_botan.hpp"
#include "core/str.hpp"
#include "data/mzb.hpp"
#include "input_ui/key_get.hpp"
#include "picture/pic.hpp"
#include "picture/pic_get.hpp"
#include "picture/pic_layout.hpp"
#include "picture/picture.hpp"
#include "sound/sound.hpp"

namespace grotto {

using namespace battele_sousa_detail;

// The answer leaves through keikoku_OK_flag, 1 for OK and 0 for NO, and the task ends only once
// one of the two has been given.
platform::Task<void> battele_sousa::sentaku_keikoku() {
  const std::string W = pic_name_kiso + "別ステップ警告";
  const int M = pic::get.max_layer();
  // With a top layer of 100, T becomes 115 and the backdrop below lands on 112: over every older
  // picture, yet under the window's own text and buttons.
  const int T = M + 15;
  const std::string& list_name = dic_name::keikoku;
  dic_chk(list_name);
  pic::del(pic_name_list_dic[list_name]);
  pic_name_list_dic[list_name] = {};
  // A reference into the dictionary, so the names pushed here stay on record for the delete at the
  // next opening.
  std::vector<std::string>& list = pic_name_list_dic[list_name];
  sub::click_box_table click_box_data;

  const std::string text = W + "＿警告_文字", waku = W + "＿警告_枠";
  picture::text_print(text, mzb::text("別ステップ選択警告"), T + layer_no_s::sub::mozi, 1, 0);
  pic::pivot(text, 7);
  pic::idou(text, 640, 380, 0, 0, 0);
  picture::waku_print(waku, T + layer_no_s::sub::waku, 1);
  pic::pivot(waku, 0);
  const platform::Vec2 c = ten(text, 0);
  pic::idou(waku, c.x, c.y, 0, 0, 0);
  // The frame is fitted to the text already printed: a text of 300 by 40 gives a frame of 360 by
  // 60.
  const platform::Vec2 text_size = pic::get.size(text, 0, 1);
  pic::size(waku, text_size.x + 60, text_size.y + 20, 0, 0);
  list.push_back(text);
  list.push_back(waku);

  const platform::Vec2 under = ten(waku, 7);
  botan(W + "＿NO", mzb::text("別ステップ選択警告_NO"), T, 2, under + platform::Vec2{-20, -40},
        {120, 40}, list);
  botan(W + "＿OK", mzb::text("別ステップ選択警告_OK"), T, 1, under + platform::Vec2{20, -40},
        {120, 40}, list);
  click_box_data[0] = box(W + "＿NO_クリック", 0, "NOキャンセル");
  click_box_data[1] = box(W + "＿OK_クリック", 1, "OK決定");

  // The backdrop takes no clicks of its own: nothing but the two buttons answers.
  const std::string haikei = W + "＿OKはいけい_クリック";
  // Both buttons share one height and one y offset, so NO's frame alone tells how far down the
  // window reaches.
  const std::vector<std::string> joint = {waku, W + "＿NO_枠"};
  const platform::Vec3 mid = pic::get.zahyou(joint, 0);
  hako(haikei, {mid.x, mid.y}, {1400, pic::get.size(joint).y + 100}, M + 12);
  pic::color(haikei, 0, 0, 0, 0, 0, 0);
  pic::alpha(haikei, 200, 0, 0, 0);
  list.push_back(haikei);

  sound::se("警告", "", 0, 0);
  key_get key_syori;
  key_syori.get_key_type(-1);
  key_syori.migi_click = "NOキャンセル";
  while (true) {
    sub::click_box_table oya;
    sub::dic_click_oya_copy(oya, click_box_data);
    co_await key_syori.get(oya);
    key_syori.mausu_gasane_out_list.clear();
    const std::string& R = key_syori.key_kekka;
    // A right click arrives here as "NOキャンセル", which has no "OK" in it and so falls to the cancel
    // branch.
    if (str::check(R, "OK")) {
      sound::se("決定", "決定音", 0, 0.01f);
      keikoku_OK_flag = 1;
    } else if (str::check(R, "キャンセル")) {
      sound::se("キャンセル", "決定音", 0, 0.01f);
      keikoku_OK_flag = 0;
    } else {
      // Any other result waits again with the pictures left in place.
      continue;
    }
    pic::del(list);
    list.clear();
    co_return;
  }
}

}  // namespace grotto
