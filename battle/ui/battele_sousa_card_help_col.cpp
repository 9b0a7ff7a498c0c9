// battele_sousa: the card help of the operation phase: the watcher that shows a step card's
// pop-up while the pointer rests on it (on the phone build a tap opens it and a later tap closes
// it), and the pop-up of one step card.

#include "battle/rules/battele.hpp"
#include "battle/ui/battele_sousa.hpp"
#include "battle/ui/battele_sousa_botan.hpp"
#include "battle/ui/battele_sousa_sub.hpp"
#include "core/g.hpp"
#include "core/str.hpp"
#include "core/wait.hpp"
#include "input_ui/key_get.hpp"
#include "picture/pic.hpp"
#include "picture/pic_get.hpp"

namespace grotto {

using namespace battele_sousa_detail;

namespace {

// The watcher registers and cancels its source under this one name, so both calls have to use it.
const std::string help_con = "カードヘルプCON";

}  // namespace

// Clearing the list after the deletion lets this be called at any time; with no pop-up shown the
// list is simply empty.
void battele_sousa::card_help_del() {
  dic_chk(dic_name::card_help);
  pic::del(pic_name_list_dic[dic_name::card_help]);
  pic_name_list_dic[dic_name::card_help].clear();
}

platform::Task<void> battele_sousa::card_help_col() {
  co_await wait::flm(2);
  // A later phase registering the source again cancels this one where it waits.
  const platform::CancellationSource con = g::get_sub_con(help_con);
  card_help_end = 0;
  sub::click_box_table click_box_data;
  // With keitai_ban_flag set no step card enters the table, and the background box becomes its
  // only entry, number 0.
  if (keitai_ban_flag < 1) {
    for (int zinei : {0, 1}) {
      const auto c = zinei_chara(zinei);
      if (!c || !c->chara_pic) continue;
      const auto& steps = c->chara_pic->step_card.step_data_list;
      for (int s = 0; s < static_cast<int>(steps.size()); ++s) {
        // Numbers run on across both sides and serve as table key and as the number in the text.
        // With three steps on side 0, step 1 of side 1 gets number 4, and the loop below finds its
        // picture again through that 4.
        const int n = static_cast<int>(click_box_data.size());
        sub::click_box b = box(steps[static_cast<std::size_t>(s)].click_pic_name, n, "", "100");
        (*b)["マウス重ね"] = "ステップヘルプ" + std::to_string(n) + "＿陣営" +
                             std::to_string(zinei) + "＿ステップ位置" + std::to_string(s);
        click_box_data[n] = b;
      }
    }
  }
  const std::string& end_list = dic_name::card_help_endhaikei;
  dic_chk(end_list);
  pic::del(pic_name_list_dic[end_list]);
  pic_name_list_dic[end_list] = {};
  const std::string haikei = pic_name_kiso + dic_name::card_help_endhaikei;
  // Centred on (640, 360), the box spans -20 to 1300 across and -20 to 740 up. It therefore lies
  // over the step cards' area too, which is why those carry priority 100 against its 0.
  hako(haikei, {640, 360}, {1320, 760}, 0);
  pic_name_list_dic[end_list].push_back(haikei);
  {
    const int n = static_cast<int>(click_box_data.size());
    sub::click_box b = box(haikei, n, "ヘルプ削除");
    (*b)["マウス重ね"] = "ヘルプ削除";
    click_box_data[n] = b;
  }

  key_get key_syori;
  key_syori.con = con;
  while (true) {
    co_await wait::f(con);
    // Flag 1 becomes 2 only after half a second, and the phone branch below closes the pop-up only
    // at 2, so the tap that opened it does not close it at once.
    if (andoro_help_flag == 1) {
      co_await wait::s(0.5, 1, std::vector<std::string>{}, con);
      andoro_help_flag = 2;
    }
    sub::click_box_table oya;
    sub::dic_click_oya_copy(oya, click_box_data);
    key_syori.get_key_type(-1);
    key_syori.no_fiarst_wait_flag = 1;
    co_await key_syori.get(oya);
    // Tested before the result is used, so an input that arrives as the phase ends opens no new
    // pop-up. The request is noticed only when the input wait returns.
    if (card_help_end > 0) {
      card_help_del();
      pic::del(pic_name_list_dic[end_list]);
      pic_name_list_dic[end_list].clear();
      g::sub_con_cancel(help_con);
      co_return;
    }
    const std::string R = key_syori.key_kekka;
    if (str::check(R, "ステップヘルプ")) {
      // The number names a box of this table, not of the renumbered copy the wait was given.
      const int no = ato_no_suuti(R, "ステップヘルプ");
      if (const sub::click_box* b = click_box_data.find(no)) {
        step_card_help(R, sub::GET_hensu_dic(**b, "配列NO", ""));
      }
    } else if (str::check(R, "ヘルプ削除")) {
      if (keitai_ban_flag < 1) {
        card_help_del();
      } else if (andoro_help_flag == 2) {
        co_await wait::s(0.25, 1, std::vector<std::string>{}, con);
        // The flag is read again because other code can change it during the quarter second; a
        // pop-up whose flag has gone back to 0 or 1 is left alone.
        if (andoro_help_flag > 1) {
          card_help_del();
          andoro_help_flag = 0;
        }
      }
    }
  }
}

// Resolves side, step, folder and card in turn and shows the pop-up for the card's database id.
// The old pop-up goes first, so an empty or hidden step, or a number out of range, leaves none on
// screen.
void battele_sousa::step_card_help(const std::string& key_kekka,
                                   const std::string& click_pic_name) {
  card_help_del();
  const int zinei = ato_no_suuti(key_kekka, "＿陣営");
  const int step = ato_no_suuti(key_kekka, "＿ステップ位置");
  const auto c = zinei_chara(zinei);
  // The opposite side's combatant is the one the damage row is reckoned against.
  const auto aite = zinei_chara(zinei == 1 ? 0 : 1);
  if (!c || step < 0 || step >= static_cast<int>(c->step_card.size())) return;
  const auto& st = c->step_card[static_cast<std::size_t>(step)];
  if (st.hyouzi_NO_FLAG == 1 || st.folder_iti < 0) return;
  if (st.folder_iti >= static_cast<int>(c->folder.size())) return;
  const auto& cards = c->folder[static_cast<std::size_t>(st.folder_iti)].card_data_list;
  if (!cards || st.card_iti < 0 || st.card_iti >= static_cast<int>(cards->size())) return;
  const int card_id = (*cards)[static_cast<std::size_t>(st.card_iti)].card_OOMOTO_DB_id;
  const battele_sousa_sub sub;
  // Ten above the highest layer in use at this moment, so the pop-up covers whatever is already
  // drawn.
  const battele_sousa_sub::kekka_data k =
      sub.print_card_POPU(card_id, click_pic_name, pic_name_kiso + dic_name::card_help,
                          pic::get.max_layer() + 10, c.get(), step, aite.get());
  pic_name_list_dic[dic_name::card_help] = k.pic_name_list;
}

}  // namespace grotto
