// battele_sousa: stand-ins of the card choice inside an opened folder and of the card help, kept
// until those screens exist (and as test seams).

#include "battle/rules/battele.hpp"
#include "battle/rules/battele_print_base.hpp"
#include "battle/ui/battele_sousa.hpp"
#include "core/d.hpp"

namespace grotto {

// Offers the folder's first usable card as a single click box and, on a decision, writes it into
// the selected step. The early returns leave the steps as they were.
platform::Task<void> battele_sousa::card_sentaku(int zinei, int folder_i, int sentaku_zumi_card_iti) {
  (void)sentaku_zumi_card_iti;
  const folder_in_card_data* first = nullptr;
  if (zinei >= 0 && zinei <= 1) {
    for (const floder_in_card& f : zinei_card_pic_list[static_cast<std::size_t>(zinei)].floder_PIC_list) {
      if (f.ID != folder_i) continue;
      for (const folder_in_card_data& card : f.card_data_list) {
        // The !first test keeps the earliest match, since the loops run on to the end.
        if (!first && card.card_pic_data && card.card_iti >= 0 && card.card_sentaku_NO_flag == 0) {
          first = &card;
        }
      }
    }
  }
  // A card of side 1 still gets a box, but both of its clicks then answer cancel, so only side 0
  // can change a step.
  const bool erabu = zinei == 0 && first;
  const std::string kettei = erabu ? "カード決定" : "キャンセル";
  sub::click_box_table boxes;
  if (first) {
    sub::click_box box = key_get::click_box_list_ko();
    (*box)["配列NO"] = first->card_pic_data->main_card_pic_name;
    (*box)["優先順位"] = "0";
    (*box)["左クリック"] = kettei;
    (*box)["右クリック"] = "キャンセル";
    (*box)["ID"] = (*box)["BOX_ID"] = (*box)["表示位置"] = "0";
    boxes[0] = box;
  }
  key_get wait = key_get::key(0);
  wait.get_key_type(-1);
  wait.hidari_click = kettei;
  wait.migi_click = "キャンセル";
  co_await wait.get(boxes);
  // first may be null and is dereferenced below, hence the test of erabu. It points into
  // zinei_card_pic_list, so that list must not be rebuilt during the wait.
  if (wait.key_kekka != "カード決定" || !erabu) co_return;

  auto c = zinei_chara(0);
  if (!c || sentaku_TYU_step < 0 || sentaku_TYU_step >= static_cast<int>(c->step_card.size())) {
    co_return;
  }
  // One folder serves one step: its other steps are emptied.
  for (int s = 0; s < static_cast<int>(c->step_card.size()); ++s) {
    auto& step = c->step_card[static_cast<std::size_t>(s)];
    if (s != sentaku_TYU_step && step.folder_iti == folder_i) {
      step.folder_iti = -1;
      step.card_iti = -1;
    }
  }
  auto& step = c->step_card[static_cast<std::size_t>(sentaku_TYU_step)];
  // With folder 2 on step 0 and step 3 selected, choosing folder 2 leaves step 0 at -1/-1 and puts
  // the folder on step 3.
  step.folder_iti = folder_i;
  step.card_iti = first->card_iti;
  ok_chk_flag = 1;
  bt->pt->step_card_print(*c, 1, 0, 0);
  step_hosei_print();
  step_sentaku_henkou();
  folder_click_box_color();
  step_card_folder();
}

platform::Task<void> battele_sousa::card_help_col() {
  card_help_kiroku.push_back("card_help_col");
  co_return;
}

// Shares card_help_kiroku with card_help_col, so the list keeps the order of calls across both.
void battele_sousa::step_card_help(const std::string& key_kekka, const std::string& click_pic_name) {
  card_help_kiroku.push_back("step_card_help:" + key_kekka + ":" + click_pic_name);
}

}  // namespace grotto
