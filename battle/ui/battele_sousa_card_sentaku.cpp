// battele_sousa: the card choice inside an opened folder (boxes and counts over its cards, the
// detail panel, back and decide), the registration of a chosen card and the move to the next
// empty step.

#include <algorithm>

#include "battle/rules/battele.hpp"
#include "battle/rules/battele_print_base.hpp"
#include "battle/ui/battele_player_sub.hpp"
#include "battle/ui/battele_sousa.hpp"
#include "battle/ui/battele_sousa_botan.hpp"
#include "battle/ui/battele_sousa_sub.hpp"
#include "core/d.hpp"
#include "core/str.hpp"
#include "core/wait.hpp"
#include "data/mz.hpp"
#include "data/mzb.hpp"
#include "input_ui/key_get.hpp"
#include "input_ui/sentakusi.hpp"
#include "picture/click_eff/click_kani_eff.hpp"
#include "picture/pic.hpp"
#include "picture/pic_get.hpp"
#include "picture/pic_layout.hpp"
#include "picture/picture.hpp"
#include "sound/sound.hpp"

namespace grotto {

using namespace battele_sousa_detail;

// Keeps each folder in at most one step. With folder 2 in step 0, registering it in step 1 empties
// step 0 and then fills step 1. Emptying has to come first, or a card changed within the same step
// would be wiped again. Whatever step_iti held before is overwritten, which frees that folder.
void battele_sousa::step_touroku(cls::battele::chara& main_chara_data, int folder_iti,
                                 int card_iti, int step_iti) {
  for (auto& step : main_chara_data.step_card) {
    if (step.folder_iti == folder_iti) step = cls::battele::chara::step_card_data{-1, -1, 0};
  }
  // With a step out of range the call still takes the folder out of every step and registers
  // nothing.
  if (step_iti < 0 || step_iti >= static_cast<int>(main_chara_data.step_card.size())) return;
  main_chara_data.step_card[static_cast<std::size_t>(step_iti)] =
      cls::battele::chara::step_card_data{folder_iti, card_iti, 0};
}

// With three steps, step 2 just filled and step 0 empty, the first scan finds nothing and the
// second returns 0. With all three filled, step 1 leads to 2 and step 2 back to 0. A combatant
// without steps gives 0.
int battele_sousa::tugi_no_step(const cls::battele::chara& main_chara_data, int now_step) {
  const int n = static_cast<int>(main_chara_data.step_card.size());
  if (n == 0) return 0;
  auto empty = [&](int s) { return main_chara_data.step_card[static_cast<std::size_t>(s)].folder_iti == -1; };
  for (int s = now_step + 1; s < n; ++s)
    if (empty(s)) return s;
  for (int s = 0; s < n; ++s)
    if (empty(s)) return s;
  return now_step + 1 >= n ? 0 : now_step + 1;
}

// Draws the boxes, counts, detail panel and buttons once, then loops: update what the last input
// changed, wait for the next, act on it. It ends on a registered card, on back, on choosing a
// folder, on a step change that sets modore_modore_flag, or on a tutorial message for the wrong
// side. Every way out after the set-up goes through owari, or the pictures would stay on screen.
platform::Task<void> battele_sousa::card_sentaku(int zinei, int folder_iti,
                                                 int syoki_sentaku_card_iti) {
  const std::string B = pic_name_kiso + dic_name::card_sentaku;
  const int L = layer_no_kiso + layer_no_s::setumei;
  // On side 1 the cards can only be looked at: no decide button is made and kakutei_OK_flag stays
  // 0.
  const int sentaku_no_FLAG = zinei == 1 ? 1 : 0;
  const std::shared_ptr<cls::battele::chara> player_chara_data = zinei_chara(zinei);
  if (!player_chara_data || folder_iti < 0 ||
      folder_iti >= static_cast<int>(player_chara_data->folder.size()) || zinei < 0 ||
      zinei >= static_cast<int>(zinei_card_pic_list.size())) {
    d::b("カード選択：フォルダがない 陣営" + std::to_string(zinei) + " フォルダ" +
             std::to_string(folder_iti),
         1);
    co_return;
  }
  // folder, and cards below, are references into the combatant. They hold only while its folder
  // vector is not rebuilt, also across the awaits in the loop.
  const cls::battele::chara::foloder_data& folder = player_chara_data->folder[static_cast<std::size_t>(folder_iti)];
  const int folder_id = folder.floder_ID;
  const std::string& pic_list_name = dic_name::card_sentaku;
  dic_chk(pic_list_name);
  // The list is a member kept under one name, so entering again removes the pictures of an earlier
  // call before new ones are drawn.
  pic::del(pic_name_list_dic[pic_list_name]);
  pic_name_list_dic[pic_list_name] = {};
  // Each picture made for this screen has to be passed through kiroku, since owari deletes by that
  // list alone.
  auto kiroku = [this, &pic_list_name](const std::vector<std::string>& names) {
    for (const std::string& n : names) pic::pic_name_list_ADD(pic_name_list_dic[pic_list_name], n);
  };
  auto owari = [this, &pic_list_name]() {
    pic::del(pic_name_list_dic[pic_list_name]);
    pic_name_list_dic[pic_list_name].clear();
  };
  sub::click_box_table click_box_data;
  const std::string setumei_pic_pic_name_kihon = pic_name_kiso + dic_name::card_sentaku_setumei;
  const int setumei_pic_layer_no_kihon = L;
  const platform::Vec2 setumei_main_zahyou{480, 710};

  // The opened folder's spread cards, then the copies printed apart.
  std::vector<folder_in_card_data> hyouzi;
  for (const floder_in_card& f : zinei_card_pic_list[static_cast<std::size_t>(zinei)].floder_PIC_list) {
    if (f.ID == folder_iti) hyouzi = f.card_data_list;
  }
  // This is an index into hyouzi, not a card's position in the folder; -1 means nothing is chosen.
  // The search runs before the separate copies are appended, so only a card spread from the row
  // can be preselected.
  int now_sentaku_card_iti = -1;
  for (int o = 0; o < static_cast<int>(hyouzi.size()); ++o) {
    const int ci = hyouzi[static_cast<std::size_t>(o)].card_iti;
    if (ci >= 0 && ci == syoki_sentaku_card_iti) {
      now_sentaku_card_iti = o;
      break;
    }
  }
  hyouzi.insert(hyouzi.end(), itizi_print_card_data.begin(), itizi_print_card_data.end());

  const auto& cards = folder.card_data_list;
  // Gives -1 for a missing card list or a position out of range, the same id the detail panel is
  // first drawn with.
  auto db_id = [&](int card_iti) {
    if (!cards || card_iti < 0 || card_iti >= static_cast<int>(cards->size())) return -1;
    return (*cards)[static_cast<std::size_t>(card_iti)].card_OOMOTO_DB_id;
  };
  for (int o = 0; o < static_cast<int>(hyouzi.size()); ++o) {
    const folder_in_card_data& c = hyouzi[static_cast<std::size_t>(o)];
    // The row's unusable entries have no picture: their copies apart stand in for them.
    if (c.card_iti == -1 || !c.card_pic_data) continue;
    const std::string face = c.card_pic_data->main_card_pic_name;
    const std::string n = std::to_string(o);
    const std::string click = B + "クリック_" + n;
    hako(click, ten(face, 0), pic::get.size(face, 0, 1), L);
    // The key is the display position o, and the same number closes the click text, so that the
    // answer leads straight back to hyouzi.
    click_box_data[o] = box(click, o,
                            "決定＿陣営" + std::to_string(zinei) + "＿フォルダ位置" +
                                std::to_string(folder_iti) + "＿カード位置" +
                                std::to_string(c.card_iti) + "＿カードDBID" +
                                std::to_string(db_id(c.card_iti)) + "＿カード表示位置" + n);
    click_box_data[o]->erase("マウス重ね");
    const int maisu = cards && c.card_iti < static_cast<int>(cards->size())
                          ? (*cards)[static_cast<std::size_t>(c.card_iti)].card_maisu
                          : 0;
    const std::string count = B + "枚数_" + n;
    picture::text_print(count, mzb::text("カード枚数") + str::ume(std::to_string(maisu), "99", " "),
                        L, 1, 0);
    pic::pivot(count, 4);
    const platform::Vec2 at = ten(face, 3) + platform::Vec2{20, 60};
    pic::idou(count, at.x, at.y, 0, 0, 0);
    pic::size(count, 150, 150, 0, 0);
    if (maisu < 1) {
      pic::color(count, 255, 0, 0, 0, 0, 0);
    } else {
      pic::color(count, 255, 255, 255, 0, 0, 0);
    }
    pic::outline(count, 0, 0, 0, 5, 0.25f, -0.25f);
    kiroku({click, count});
  }

  // Cards sharing a place of the column stack: only the card seen on top has its box and its
  // count, so a click picks the card seen there. A click on that card when it is already the
  // chosen one puts it under the others of its place and picks the card that comes up.
  std::vector<int> retu;  // display positions in the order the pop-out placed them
  // hiraki_yama counts only cards that were really popped out, while boxes and counts are named by
  // index in hyouzi. If entry 3 has no picture, retu is 0, 1, 2, 4, and the fourth card out, place
  // number 3, is entry 4.
  for (int o = 0; o < static_cast<int>(hyouzi.size()); ++o) {
    const folder_in_card_data& c = hyouzi[static_cast<std::size_t>(o)];
    if (c.card_iti != -1 && c.card_pic_data) retu.push_back(o);
  }
  std::vector<std::vector<int>> yama = hiraki_yama(static_cast<int>(retu.size()));
  for (auto& stack : yama)
    for (int& k : stack) k = retu[static_cast<std::size_t>(k)];
  // Keeps the full set of card boxes, because the redraw erases the boxes of covered cards from
  // click_box_data and must be able to put them back when a card comes up.
  const sub::click_box_table card_boxes = click_box_data;
  // Returns null for a position in no stack, which includes the -1 of no choice.
  auto yama_of = [&yama](int o) -> std::vector<int>* {
    for (auto& stack : yama)
      if (std::find(stack.begin(), stack.end(), o) != stack.end()) return &stack;
    return nullptr;
  };
  // Brings one stack on screen into line with its order: the first card gets its count and its
  // box, the others lose both, and yama_layer then orders the pictures. It must follow every
  // change to a stack, or a click would pick a card that is covered.
  auto yama_kakinaosi = [&](const std::vector<int>& stack) {
    std::vector<const cls::card_PIC_data*> pics;
    for (std::size_t k = 0; k < stack.size(); ++k) {
      const int o = stack[k];
      pics.push_back(&*hyouzi[static_cast<std::size_t>(o)].card_pic_data);
      const std::string n = std::to_string(o);
      pic::alpha(B + "枚数_" + n, k == 0 ? 255 : 0, 0, 0, 0);
      if (k == 0) {
        if (const sub::click_box* b = card_boxes.find(o)) click_box_data[o] = *b;
      } else {
        click_box_data.erase(o);
      }
    }
    yama_layer(pics);
  };
  // A card preselected under others comes up first.
  if (std::vector<int>* stack = yama_of(now_sentaku_card_iti)) {
    // Turning the stack keeps its cyclic order: 0, 4 with 4 preselected becomes 4, 0.
    std::rotate(stack->begin(), std::find(stack->begin(), stack->end(), now_sentaku_card_iti),
                stack->end());
  }
  for (const auto& stack : yama) yama_kakinaosi(stack);

  // Drawn without a card first, because the buttons below take their places from this panel's
  // frame.
  battele_sousa_sub::syousai_setumei_pic_data setumei_pic_data = battele_sousa_sub::card_setumei_print(
      folder_id, -1, setumei_pic_pic_name_kihon, setumei_pic_layer_no_kihon, setumei_main_zahyou,
      zinei, bt);
  kiroku(setumei_pic_data.pic_name_list);

  // Back, and for the own side decide (hidden until a choosable card is chosen).
  std::vector<std::string> buttons;
  const std::string modoru = B + "_戻る";
  botan(modoru, mz::text("汎用_戻る"), L, 1,
        ten(setumei_pic_data.waku_pic_name, 4) + platform::Vec2{20, -20}, {120, 40}, buttons);
  const std::string modoru_pic_name = modoru + "_クリック";
  // 120 and 121 share the key space with the display positions, so they stay free only while fewer
  // than 121 cards are listed.
  click_box_data[120] = box(modoru_pic_name, 120, "戻る");
  std::vector<std::string> kettei_sentaku_list;
  std::string kettei_clcki_pic_name;
  if (sentaku_no_FLAG == 0) {
    const std::string kettei = B + "_決定";
    botan(kettei, mz::text("汎用_決定"), L, 2,
          ten(setumei_pic_data.waku_pic_name, 3) + platform::Vec2{-20, -20}, {120, 40}, buttons);
    kettei_sentaku_list = {kettei + "_枠", kettei + "_文字"};
    // Only the frame and the caption are made transparent. The click box is already in the table,
    // which is why the decide branch below checks the choice for itself.
    pic::alpha(kettei_sentaku_list, 0, 0, 0, 0);
    kettei_clcki_pic_name = kettei + "_クリック";
    click_box_data[121] = box(kettei_clcki_pic_name, 121, "カード確定");
  }
  kiroku(buttons);

  const std::string cursor_pic_name = B + "カーソル";
  int kakutei_OK_flag = 0;
  // -2 matches neither -1 nor an index, so a preselected card gets its cursor and its details on
  // the first pass. kakutei_OK_flag is still 0 then, and the decide button appears only after a
  // card is clicked.
  int old_now_sentaku_card_iti = -2;
  std::optional<folder_in_card_data> one_card;
  if (now_sentaku_card_iti >= 0) one_card = hyouzi[static_cast<std::size_t>(now_sentaku_card_iti)];
  key_get key_syori;
  std::vector<std::string> cursor_list;

  bool refresh = true;
  while (true) {
    // Rebuilt on each pass because turning a stack changes the card boxes. The folder rows and
    // both step columns are added, so the player can go to another folder or step without pressing
    // back first.
    sub::click_box_table click_box_oya;
    sub::dic_click_oya_copy(click_box_oya, click_box_data);
    sub::dic_click_oya_copy(click_box_oya, click_box_datas_floder);
    for (int z : {0, 1}) {
      auto c = zinei_chara(z);
      if (!c || !c->chara_pic || !c->chara_pic->step_card.click_box_data) continue;
      sub::click_box_table steps;
      // The column's own table holds its entries by value, so each one is copied into a new shared
      // dictionary before it can join the merged table.
      for (const auto& [k, b] : *c->chara_pic->step_card.click_box_data) {
        steps[k] = std::make_shared<sub::str_dic>(b);
      }
      sub::dic_click_oya_copy(click_box_oya, steps);
    }
    key_syori.get_key_type(-1);
    // A right click thus answers with the same text as the back button and runs the same branch.
    key_syori.migi_click = "戻る";

    if (refresh) {
      // Cursor and details are redrawn only when the choice has changed. Both reuse their picture
      // names, so the old pictures are deleted first.
      if (now_sentaku_card_iti != -1 && now_sentaku_card_iti != old_now_sentaku_card_iti && one_card &&
          one_card->card_pic_data) {
        const cls::card_PIC_data& p = *one_card->card_pic_data;
        pic::del(cursor_list);
        cursor_list = sentakusi::pic_cursor_box(
            p.main_card_pic_name, pic::get.layer_no(p.oya_pic_name, 0, 0) + 30, cursor_pic_name);
        kiroku(cursor_list);
        old_now_sentaku_card_iti = now_sentaku_card_iti;
        pic::del(setumei_pic_data.pic_name_list);
        setumei_pic_data = battele_sousa_sub::card_setumei_print(
            folder_id, db_id(one_card->card_iti), setumei_pic_pic_name_kihon,
            setumei_pic_layer_no_kihon, setumei_main_zahyou, zinei, bt);
        kiroku(setumei_pic_data.pic_name_list);
      }
      if (!kettei_sentaku_list.empty()) {
        // The button's present alpha tells whether it is already shown, so that the change and the
        // flash run once per switch and not on every pass.
        const float a = pic::get.col255(kettei_sentaku_list.front(), 0).a;
        if (kakutei_OK_flag < 1 && a > 100) {
          pic::alpha(kettei_sentaku_list, 0, 0, 0, 0);
        } else if (kakutei_OK_flag == 1 && a < 200) {
          pic::alpha(kettei_sentaku_list, 255, 0, 0, 0);
          pic::alpha(kettei_clcki_pic_name, 255, 0, 0, 0);
          pic::color(kettei_clcki_pic_name, 255, 255, 255, 0, 0, 0);
          // The click box lights up white and fades back to invisible within half a second,
          // drawing the eye to the button that has just appeared.
          pic::set flash;
          flash.A = 0;
          flash.syori_sec = 0.5;
          flash.kasoku_OK_flag = 0;
          pic::alpha(kettei_clcki_pic_name, flash);
        }
        // bt's special flag carries the lesson from フォルダ選択後 to 02カード選択 and then 03カード選択_決定, and
        // moving it on keeps a lesson from repeating. This test stands before the one that sets
        // 02カード選択, so the two lessons never come in the same pass.
        if (kakutei_OK_flag == 1 && bt->battele_titile == "チュートリアル1" &&
            bt->battele_titile_tokusyu_flag == "02カード選択") {
          co_await battele_player_sub::tyuto_rial(*bt, "03カード選択_決定");
          bt->battele_titile_tokusyu_flag = "03カード選択_決定";
        }
      }
      if (bt->battele_titile == "チュートリアル1") {
        const std::string& flag = bt->battele_titile_tokusyu_flag;
        if (sentaku_no_FLAG == 0 && flag == "フォルダ選択後") {
          co_await battele_player_sub::tyuto_rial(*bt, "02カード選択");
          bt->battele_titile_tokusyu_flag = "02カード選択";
        } else if (sentaku_no_FLAG == 1 && (flag == "フォルダ選択後" || flag == "02カード選択")) {
          // In the tutorial, opening a folder of side 1 at this stage gives the wrong-choice
          // message and closes the card choice.
          co_await battele_player_sub::tyuto_rial(*bt, "01フォルダ選択_間違え");
          owari();
          co_return;
        }
      }
    }
    refresh = true;

    co_await key_syori.get(click_box_oya);
    const std::string R = key_syori.key_kekka;
    d::b("入力2:「" + R + "」");

    // A middle click's bare "決定" carries no card: it only refreshes.
    if (str::check(R, "決定") && str::check(R, "＿カード表示位置")) {
      sound::se("決定", "決定音", 0, 0.01f);
      int o = ato_no_suuti(R, "＿カード表示位置");
      std::vector<int>* stack = yama_of(o);
      if (stack && o == now_sentaku_card_iti && stack->size() > 1) {
        // With the stack 0, 4 and card 0 chosen, another click on 0 gives 4, 0, and o becomes 4. A
        // stack of one card is left as it is.
        std::rotate(stack->begin(), stack->begin() + 1, stack->end());
        yama_kakinaosi(*stack);
        o = stack->front();
      }
      // Also turns away the -1 that ato_no_suuti returns when no number follows the key.
      if (o >= 0 && o < static_cast<int>(hyouzi.size())) {
        one_card = hyouzi[static_cast<std::size_t>(o)];
        click_kani_eff::main(B + "クリック_" + std::to_string(o), "クリックA");
        now_sentaku_card_iti = o;
        // Decide is offered only for a card of side 0 that is neither barred from choice nor
        // listed as unusable; choosing any other card hides the button again.
        kakutei_OK_flag = sentaku_no_FLAG == 0 && one_card->card_sentaku_NO_flag < 1 &&
                                  one_card->NONO_card_flag < 1
                              ? 1
                              : 0;
      }
    }
    if (str::check(R, "カード確定")) {
      if (now_sentaku_card_iti == -1 || !one_card || one_card->card_sentaku_NO_flag == 1 ||
          one_card->NONO_card_flag > 0) {
        // Nothing has changed, so the next pass skips the redraw and the tutorial checks and goes
        // straight back to waiting.
        refresh = false;
        continue;
      }
      sound::se("決定", "決定音", 0, 0.01f);
      auto eff = std::make_shared<click_kani_eff::set_kani>();
      eff->oomoto_kietara_del_NO_flag = 1;
      eff->masku_NO_flag = 1;
      click_kani_eff::main(kettei_clcki_pic_name, "クリックA", eff);
      co_await wait::f();
      // Another step holding this folder's card asks first.
      bool hoka = false;
      for (int s = 0; s < static_cast<int>(player_chara_data->step_card.size()); ++s) {
        // The selected step is left out, since replacing its card with another from the same
        // folder takes nothing from a different step.
        if (s != sentaku_TYU_step &&
            player_chara_data->step_card[static_cast<std::size_t>(s)].folder_iti == folder_iti)
          hoka = true;
      }
      if (hoka) {
        // Cleared before the warning, so that only an OK given in this very warning lets the card
        // move.
        keikoku_OK_flag = 0;
        co_await sentaku_keikoku();
        if (keikoku_OK_flag == 0) {
          co_await wait::flm(3);
          refresh = false;
          continue;
        }
      }
      sound::se("カードを置く", "", 0, 0);
      // Registration comes before everything below: the step cards are redrawn from the new data,
      // and tugi_no_step must see this step as filled or it could offer it again.
      step_touroku(*player_chara_data, folder_iti, one_card->card_iti, sentaku_TYU_step);
      ok_chk_flag = 1;
      // The flag outlives this call; the step-change branch at the end of the loop reads it to
      // decide whether to close.
      modore_modore_flag = 1;
      bt->pt->step_card_print(*player_chara_data, 1, 0, 0);
      sentaku_TYU_step = tugi_no_step(*player_chara_data, sentaku_TYU_step);
      step_sentaku_henkou();
      // Steps are counted from 0 in the data but from 1 in this call, so index 0 is passed as 1.
      bt->pt->step_print(sentaku_TYU_step + 1, 1.0f);
      step_card_folder();
      folder_click_box_color();
      owari();
      co_return;
    }
    if (str::check(R, "戻る")) {
      sound::se("キャンセル", "決定音", 0, 0.01f);
      click_kani_eff::main(modoru_pic_name, "クリックA");
      co_await wait::f();
      modore_modore_flag = 1;
      owari();
      co_return;
    }
    if (str::check(R, "フォルダ選択")) {
      // The folder change is awaited to its end first; owari then deletes whatever the shared list
      // holds by that time.
      co_await folder_sentaku_syori_main_dounyu(R);
      owari();
      co_return;
    }
    if (str::check(R, "ステップ変更")) {
      sound::se("ステップ変更", "決定音", 0, 0.01f);
      // The click landed on a step card, whose hover pop-up may still be showing, so it is taken
      // away before the step changes.
      dic_chk(dic_name::card_help);
      pic::del(pic_name_list_dic[dic_name::card_help]);
      pic_name_list_dic[dic_name::card_help].clear();
      co_await step_henkou_syori(R);
      // Without the flag the card choice stays open, and the loop goes on with the same folder and
      // chosen card for the newly selected step.
      if (modore_modore_flag > 0) {
        owari();
        co_return;
      }
    }
  }
}

}  // namespace grotto
