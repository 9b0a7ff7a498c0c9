/*
 * Stands in for a drawn battle screen by spending the staging time and keeping the data behind it.
 * The card methods only wait, at a speed governed by kasoku_dic_titile, while step_junbi creates
 * the missing picture records and can be called repeatedly.
 */
#include "battle/rules/battele_print_null.hpp"

#include <algorithm>

#include "battle/rules/battele.hpp"
#include "core/wait.hpp"
#include "picture/chara_cach.hpp"

namespace grotto {

platform::Task<void> battele_print_null::card_idou(int zinei, std::shared_ptr<cls::card_PIC_data>,
                                                   int, int, int, float syori_sec) {
  if (zinei < 0) co_return;
  co_await wait::s(syori_sec, 1, kasoku_dic_titile);
}

platform::Task<void> battele_print_null::syouri_card_syuryou(std::vector<stack_card>, int) {
  co_await wait::s(0.25, 1, kasoku_dic_titile);
}

platform::Task<void> battele_print_null::last_card_end(
    std::vector<std::vector<battele_step_syori::syouri_card_data>> yokowake, float syori_sec) {
  // Each side's cards start a quarter of a card's time after each other, the sides together;
  // the wait ends with the last fade (an empty stack still takes one card's time).
  float total = syori_sec;
  for (const auto& list : yokowake) {
    // size() - 1 would wrap round on an empty list. At 0.4 s a card, sides of three and one cards
    // need 0.6 s and 0.4 s, so total becomes 0.6.
    if (list.empty()) continue;
    total = std::max(total, static_cast<float>(list.size() - 1) * syori_sec * 0.25f + syori_sec);
  }
  co_await wait::s(total, 1, kasoku_dic_titile);
}

void battele_print_null::step_junbi() {
  if (!bt) return;
  const std::size_t step_su = static_cast<std::size_t>(std::max(bt->step_su, 0));
  for (const auto& chara : bt->chara_data_list) {
    if (!chara) continue;
    // Made once for a combatant; oya_cach is in place before get_motin_data is called.
    if (!chara->chara_pic) {
      chara->chara_pic = std::make_shared<cls::battele::chara::chara_pic_cls>();
      chara->chara_pic->chara_pic_name = pic_name_kiso + "キャラ" + std::to_string(chara->sentou_iti);
      chara->chara_pic->oya_cach = std::make_shared<picture::chara_cach>();
      get_motin_data(*chara);
    }
    auto& steps = chara->chara_pic->step_card.step_data_list;
    // Grows only, so the records of a longer earlier turn stay in place.
    if (steps.size() < step_su) steps.resize(step_su);
    for (auto& step : steps) {
      if (!step.card_pic_data) step.card_pic_data = std::make_shared<cls::card_PIC_data>();
    }
  }
}

}  // namespace grotto
