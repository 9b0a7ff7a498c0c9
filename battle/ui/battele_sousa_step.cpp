// battele_sousa: a click on a step card (select it, reopen its card, or on the phone build show
// its help first) and the step-correction numbers in their bubbles.

#include "battle/rules/battele.hpp"
#include "battle/rules/battele_print_base.hpp"
#include "battle/ui/battele_sousa.hpp"
#include "battle/view/battele_sousa_step_card.hpp"
#include "core/d.hpp"
#include "picture/pic.hpp"
#include "picture/picture.hpp"
#include "picture/picture_tokusyu_text.hpp"
#include "platform/text/number_format.hpp"

namespace grotto {

namespace {

std::string num(int n) { return platform::number_text(static_cast<double>(n)); }

}  // namespace

// key_kekka is taken by value so that the coroutine owns the text, whatever becomes of the
// caller's string.
platform::Task<void> battele_sousa::step_henkou_syori(std::string key_kekka) {
  const step_kekka k = step_kekka_yomu(key_kekka);
  d::b("ステップ選択：" + num(k.zinei) + " step" + num(k.step) + " floder" + num(k.folder) +
       " card_iti" + num(k.card));
  if (k.zinei < 0 || k.zinei > 1 || k.step < 0) co_return;
  // Has to be worked out before sentaku_TYU_step is overwritten below, because it needs the step
  // that was selected until this click.
  const bool sai_hiraki = step_sai_hiraki(k, sentaku_TYU_step, keitai_ban_flag);
  if (k.step != sentaku_TYU_step) {
    // A newly selected step forgets the help shown before. On the phone build its first click
    // therefore shows the help and ends, and a second click on the same step gets past it.
    andoro_help_flag = 0;
    bt->pt->step_print(k.step + 1, 1.0f);
  }
  sentaku_TYU_step = k.step;
  step_sentaku_henkou();
  auto c = zinei_chara(k.zinei);
  if (!c) co_return;
  if (keitai_ban_flag > 0 && andoro_help_flag == 0) {
    andoro_help_flag = 1;
    std::string click_pic;
    if (c->chara_pic && static_cast<std::size_t>(k.step) < c->chara_pic->step_card.step_data_list.size()) {
      click_pic = c->chara_pic->step_card.step_data_list[static_cast<std::size_t>(k.step)].click_pic_name;
    }
    step_card_help(key_kekka, click_pic);
    d::b("ヘルプ表示して終了");
    co_return;
  }
  // The size test stands before the index into step_card, and a hyouzi_NO_FLAG of 1 keeps the
  // step's card from being reopened.
  if (k.folder >= 0 && k.card >= 0 && sai_hiraki &&
      static_cast<std::size_t>(k.step) < c->step_card.size() &&
      c->step_card[static_cast<std::size_t>(k.step)].hyouzi_NO_FLAG != 1) {
    co_await folder_sentaku_syori(k.zinei, k.folder, k.card);
  }
}

void battele_sousa::step_sentaku_henkou() {
  battele_sousa_step_card::step_sentaku_henkou(*bt, sentaku_TYU_step, 0.25f, 1);
}

// The numbers are placed from the card pictures, so the step cards must be printed before this
// runs; card_sentaku calls the two in that order.
void battele_sousa::step_hosei_print() {
  std::vector<std::string>& list = list_sakujo(dic_name::setp_hoseiti);
  for (int zinei : {0, 1}) {
    auto c = zinei_chara(zinei);
    if (!c || !c->chara_pic) continue;
    const auto& steps = c->chara_pic->step_card.step_data_list;
    for (std::size_t s = 0; s < steps.size(); ++s) {
      // Steps beyond the end of step_kihon_hosei count as 0, and a 0 draws neither number nor
      // bubble.
      const int value = s < c->step_kihon_hosei.size() ? c->step_kihon_hosei[s] : 0;
      if (value == 0 || !steps[s].card_pic_data) continue;
      const std::string& main = steps[s].card_pic_data->main_card_pic_name;
      const int layer = pic::get.layer_no(steps[s].click_pic_name, 0, 1);
      const std::string number = main + "_補正値";
      // With the click picture on layer 50 the bubble goes to 51 and the number to 52, so the
      // bubble never covers the number.
      picture::suti_print(number, hosei_text(value), layer + 2, "UI", "75_75_75");
      // The sides mirror each other: from a card edge at x 300, side 0's number is anchored at 280
      // and side 1's at 320.
      const platform::Vec3 edge = pic::get.zahyou(main, zinei == 0 ? 8 : 6, 0, 0, 0, 1);
      pic::pivot(number, zinei == 0 ? 6 : 8);
      pic::idou(number, edge.x + (zinei == 0 ? -20.0f : 20.0f), edge.y, 0, 0, 0);
      pic::size(number, 80, 80, 0, 0);
      if (value > 0) {
        pic::color(number, 255, 0, 0, 0, 0, 0);
      } else {
        pic::color(number, 0, 0, 255, 0, 0, 0);
      }
      const std::string bubble = "あああああ" + number + "吹き出し";
      picture::print(bubble, "asset/pic/wakuwaku/hukidasi", layer + 1);
      pic::pivot(bubble, 0);
      if (zinei == 1) pic::hanten(bubble, 1);
      // Read only after the number has been moved and sized, so that the bubble sits on its final
      // place.
      const platform::Vec3 at = pic::get.zahyou(number, 0, 0, 0, 0, 1);
      pic::idou(bubble, at.x, at.y, 0, 0, 0);
      pic::size(bubble, 15, 15, 0, 0);
      pic::alpha(bubble, 200, 0, 0, 0);
      list.push_back(number);
      list.push_back(bubble);
    }
  }
}

}  // namespace grotto
