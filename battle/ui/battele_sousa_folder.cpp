// battele_sousa: both sides' folder rows (drawing, layout, fan, click boxes, marks) and the
// opening and closing of a folder around the card choice.

#include <algorithm>

#include "battle/rules/battele.hpp"
#include "battle/ui/battele_sousa.hpp"
#include "battle/view/battele_card_print.hpp"
#include "battle/view/battele_print_const.hpp"
#include "core/d.hpp"
#include "core/wait.hpp"
#include "data/db.hpp"
#include "picture/click_eff/click_kani_eff.hpp"
#include "picture/dorrow.hpp"
#include "picture/pic.hpp"
#include "platform/text/number_format.hpp"
#include "sound/sound.hpp"

namespace grotto {

namespace {

// Integers go through the one formatter here, so a name or click text built from a number has the
// same spelling wherever it is built.
std::string num(int n) { return platform::number_text(static_cast<double>(n)); }

// Only x and y are kept; the moves below work on flat offsets.
platform::Vec2 centre(const std::string& name) {
  const platform::Vec3 p = pic::get.zahyou(name, 0, 0, 0, 0, 1);
  return {p.x, p.y};
}

// A slot position offset of the pictures, relative to the slot's value or absolute.
void slot_idou(const std::vector<std::string>& names, int slot, float x, float y, float sec,
               int type) {
  pic::set s;
  s.itizi_type = slot;
  s.x = x;
  s.y = y;
  s.syori_sec = sec;
  s.type = type;
  pic::idou(names, s);
}

// A card's scale over sec, at the speed of the moves and the alignment job beside it (all
// accelerated alike, so fast-forward keeps every part on its card).
void size_kasoku(const std::vector<std::string>& names, float percent, float sec) {
  pic::set s;
  s.x = s.y = percent;
  s.syori_sec = sec;
  pic::size(names, s);
}

// An alpha over sec, accelerated as the moves beside it.
void alpha_kasoku(const std::vector<std::string>& names, float a, float sec) {
  pic::set s;
  s.A = a;
  s.syori_sec = sec;
  pic::alpha(names, s);
}

// The list is emptied at once, while the deletion gets the same sec as the fade. The caller can
// therefore register new pictures in it during the fade without their being caught by this
// deletion.
void fade_out_and_delete(std::vector<std::string>& list, float sec) {
  alpha_kasoku(list, 0, sec);
  pic::del(list, sec, 1);
  list.clear();
}

}  // namespace

// c is where the box's pivot goes, so its meaning follows pivot: the click boxes use the default
// and pass a picture's centre, while the backdrop passes 5 with a point of its own.
void battele_sousa::box_print(const std::string& pic_name, platform::Vec2 c, platform::Vec2 size,
                              int layer, int pivot) {
  dorrow::dorrow_set b;
  b.pivot = pivot;
  b.x = c.x;
  b.y = c.y;
  b.size_x = size.x;
  b.size_y = size.y;
  dorrow::pic_box(pic_name, b, layer, 10);
}

// Redraws one side from nothing. The side's record is reset before the character is looked up, so
// a missing character leaves an empty side instead of stale picture names. zinei indexes the list
// unchecked and must be an existing side.
void battele_sousa::floder_card_print(int zinei) {
  const std::string list_name = dic_name::main + "_" + num(zinei);
  std::vector<std::string>& list = list_sakujo(list_name);
  zinei_PIC_folder& side = zinei_card_pic_list[static_cast<std::size_t>(zinei)];
  // This list also holds the side's click boxes, so they go too. The reset below forgets their
  // names, and folder_click_box_KISO has to run again after a redraw before the folders can be
  // clicked.
  pic::del(side.zinei_all_pic_list);
  side = zinei_PIC_folder{};
  const std::string P = pic_name_kiso + list_name;
  const int L = layer_no_kiso +
                (zinei == 1 ? layer_no_s::aite_zinei_folder : layer_no_s::zibun_zinei_folder);
  auto c = zinei_chara(zinei);
  if (!c) return;
  for (int f = 0; f < static_cast<int>(c->folder.size()); ++f) {
    const auto& folder = c->folder[static_cast<std::size_t>(f)];
    floder_in_card shown;
    // ID is the position in the character's folder list, not floder_ID. The layout, the click text
    // and the folder_iti of the steps all match against this position.
    shown.ID = f;
    shown.card_data_list = foloder_card_print(folder.floder_ID, f, P, L, folder);
    // Set when the first entry has a negative card_iti, the case foloder_card_print draws as a
    // placeholder card. An empty folder gets 0.
    shown.NO_sentaku_flag = !shown.card_data_list.empty() &&
                                    shown.card_data_list.front().card_iti < 0
                                ? 1
                                : 0;
    for (folder_in_card_data& card : shown.card_data_list) {
      // An entry without a picture stays in card_data_list, because foloder_click_ensyutu later
      // draws it as a temporary card. It just adds no names here.
      if (!card.card_pic_data) continue;
      card.zinei = zinei;
      for (const std::string& name : card.card_pic_data->pic_name_list) {
        list.push_back(name);
        side.zinei_all_pic_list.push_back(name);
      }
      pic::pic_name_list_ADD(list, card.card_pic_data->oya_pic_name);
    }
    side.floder_PIC_list.push_back(std::move(shown));
  }
}

// Makes one entry for each item of card_narabi's order, drawn or not. A nonzero NONO_card_flag
// gives an entry without a picture, a negative card_iti gives the placeholder, and the rest show
// their own card.
std::vector<battele_sousa::folder_in_card_data> battele_sousa::foloder_card_print(
    int floder_DB_ID, int folder_i, const std::string& pic_name_kihon, int layer_no_kihon,
    const cls::battele::chara::foloder_data& one_foloder_data) {
  (void)floder_DB_ID;  // the battle folder's cards name their rows
  std::vector<folder_in_card_data> out;
  const std::vector<aaaa_clsin> order = card_narabi(one_foloder_data);
  for (int i = 0; i < static_cast<int>(order.size()); ++i) {
    const aaaa_clsin& e = order[static_cast<std::size_t>(i)];
    folder_in_card_data d;
    d.card_iti = e.card_iti;
    d.NONO_card_flag = e.card_NONO_flag;
    d.floder_iti = folder_i;
    // card_iti is a position in the folder's card list and is used unchecked beyond the sign test,
    // so card_narabi must return positions valid for this same folder.
    const cls::battele::chara::foloder_data::card_data* card =
        e.card_iti >= 0 ? &(*one_foloder_data.card_data_list)[static_cast<std::size_t>(e.card_iti)]
                        : nullptr;
    d.brreak_flag = card && card->card_break_flag > 0 ? 1 : 0;
    if (d.NONO_card_flag == 0) {
      int card_id = 0;
      if (!card) {
        card_id = db::db_name_iti("カード", "カード選択不可", 0);
        d.card_sentaku_NO_flag = 1;
      } else {
        card_id = card->card_OOMOTO_DB_id;
        if (d.brreak_flag == 1) d.card_sentaku_NO_flag = 1;
      }
      // i is the drawing position, not card_iti. Entries that are not drawn still use up a number,
      // so the names and layers of a folder can have gaps.
      const std::string name = pic_name_kihon + "＿" + num(folder_i) + "_" + num(i) + "_カード";
      // Each step of i raises the card by one kasaage, so the card at i = 2 lies two steps above
      // the one at i = 0. The 50 is the half size of the rows, which zinei_folder_idou assumes for
      // the width and card_hyouzi_modosu restores.
      d.card_pic_data = battele_card_print::print_set(
          card_id, name, layer_no_kihon + i * battele_card_print::layer_no_s::kasaage +
                             layer_no_s::sub::waku,
          50, -1, nullptr, 0);
      // Covers both the placeholder and broken cards, since each has set card_sentaku_NO_flag
      // above.
      if (d.card_sentaku_NO_flag == 1) battele_card_print::add_break(*d.card_pic_data, 1);
    }
    out.push_back(std::move(d));
  }
  return out;
}

// Slides a side's folders to the places folder_haiti_x gives for the folder count, half card width
// and middle x. The shift is measured from where each folder is now. With the leading card at x
// 300 and a target of 420, each drawn card of the folder gets +120, so their spacing stays.
void battele_sousa::zinei_folder_idou(int zinei, platform::Vec2 idou_saki_Kihon, float syori_sec) {
  auto c = zinei_chara(zinei);
  if (!c || zinei_card_pic_list.size() <= static_cast<std::size_t>(zinei)) return;
  const int n = static_cast<int>(c->folder.size());
  const float w = battele_print_const::card_size.x * 0.5f;
  const std::vector<float> xs = folder_haiti_x(n, w, idou_saki_Kihon.x);
  for (const floder_in_card& f : zinei_card_pic_list[static_cast<std::size_t>(zinei)].floder_PIC_list) {
    // The drawn list can be older than the character's folder list, so an ID beyond the computed
    // places is skipped.
    if (f.ID < 0 || f.ID >= static_cast<int>(xs.size())) continue;
    const platform::Vec2 target = {xs[static_cast<std::size_t>(f.ID)], idou_saki_Kihon.y};
    // The folder moves as one: the last drawn card (on the folder's base point) leads, so the
    // fan of the others is kept.
    const folder_in_card_data* base = nullptr;
    for (const folder_in_card_data& card : f.card_data_list) {
      if (card.card_pic_data) base = &card;
    }
    if (!base) continue;
    const platform::Vec2 now = centre(base->card_pic_data->main_card_pic_name);
    const float dx = target.x - now.x, dy = target.y - now.y;
    for (const folder_in_card_data& card : f.card_data_list) {
      if (!card.card_pic_data) continue;
      // Type 1 adds to what slot 0 already holds. The fan in slot 3 and the opening in slot 4 are
      // kept apart from it, so moving the row disturbs neither.
      slot_idou(card.card_pic_data->card_idou_pic_name_list, 0, dx, dy, syori_sec, 1);
      battele_card_print::card_AUTO_awase(*card.card_pic_data, syori_sec);
    }
    // The box is measured from its own centre rather than given dx and dy, so it lands on the
    // target even if it was not exactly on the card.
    if (pic::chk(f.click_box_pic_name)) {
      const platform::Vec2 b = centre(f.click_box_pic_name);
      slot_idou({f.click_box_pic_name}, 0, target.x - b.x, target.y - b.y, syori_sec, 1);
    }
  }
}

// Runs from the last card to the first: the last stays at 0 and each earlier drawn card gets one
// icon height plus 2 more. With an icon height of 30, three cards get 64, 32 and 0. A type other
// than 1 gathers them all at 0. The offsets are absolute, so repeated calls do not add up.
void battele_sousa::floder_card_zurasi(const floder_in_card& floder_pic, int type,
                                       float syori_sec) {
  float offset = 0;
  for (auto it = floder_pic.card_data_list.rbegin(); it != floder_pic.card_data_list.rend(); ++it) {
    // Skipped before the offset grows, so a card without a picture leaves no hole in the fan.
    if (!it->card_pic_data) continue;
    slot_idou(it->card_pic_data->card_idou_pic_name_list, 3, 0, offset, syori_sec, 0);
    battele_card_print::card_AUTO_awase(*it->card_pic_data, syori_sec);
    if (type == 1) offset += battele_print_const::zokusei_icon_size.y + 2;
    // A folder led by the placeholder stays gathered even for type 1.
    if (floder_pic.NO_sentaku_flag == 1) offset = 0;
  }
}

// Rebuilds the click tables of both sides from the pictures as they stand now, so the cards must
// already be drawn and in place. It also stores each box's name in its folder, which the
// colouring, the row moves and the click handling rely on.
void battele_sousa::folder_click_box_KISO() {
  std::vector<std::string>& list = list_sakujo(dic_name::click);
  // Runs on across both sides. If side 0 has three boxes numbered 0 to 2, side 1 starts at 3, so
  // folder numbers do not repeat between the two tables.
  int k = -1;
  for (int zinei : {0, 1}) {
    sub::click_box_table& table = zinei == 0 ? click_box_datas_floder : click_box_datas_floder_aite;
    table = sub::click_box_table();
    zinei_PIC_folder& side = zinei_card_pic_list[static_cast<std::size_t>(zinei)];
    for (floder_in_card& f : side.floder_PIC_list) {
      if (f.card_data_list.empty()) continue;
      const folder_in_card_data* last = nullptr;
      const folder_in_card_data* first = nullptr;
      for (const folder_in_card_data& card : f.card_data_list) {
        if (!card.card_pic_data) continue;
        if (!first) first = &card;
        last = &card;
      }
      // A folder with nothing drawn gets no box and uses no number; its click_box_pic_name stays
      // unset.
      if (!last) continue;
      ++k;
      const std::string& main = last->card_pic_data->main_card_pic_name;
      const std::string pic_name = main + "_クリック";
      const platform::Vec2 size = pic::get.size(main, 0, 1);
      // Two layers below the folder's first drawn card and 15 larger than its last one, the box
      // shows as a rim behind the cards. folder_click_box_color paints that rim.
      const int layer = pic::get.layer_no(first->card_pic_data->oya_pic_name, 1, 0) - 2;
      box_print(pic_name, centre(main), {size.x + 15, size.y + 15}, layer);
      list.push_back(pic_name);
      f.click_box_pic_name = pic_name;
      side.zinei_all_pic_list.push_back(pic_name);
      // The left-click text is read back by folder_sentaku_syori_main_dounyu, which looks for the
      // marks ＿陣営 and ＿フォルダ位置. Changing the wording here means changing it there.
      sub::click_box box = key_get::click_box_list_ko();
      (*box)["配列NO"] = pic_name;
      (*box)["右クリック"] = "";
      (*box)["優先順位"] = (*box)["ID"] = (*box)["BOX_ID"] = (*box)["表示位置"] = num(k);
      (*box)["左クリック"] = "フォルダ選択＿陣営" + num(zinei) + "＿フォルダ位置" + num(f.ID);
      table[k] = box;
    }
    // The status-condition text opens the condition page.
    auto c = zinei_chara(zinei);
    if (!c || !c->chara_pic) continue;
    const std::string& text = c->chara_pic->status_pic.zyoutai_str_pic_name;
    if (!pic::chk(text)) continue;
    const std::string pic_name = text + "_クリック";
    const platform::Vec2 size = pic::get.size(text, 0, 1);
    box_print(pic_name, centre(text), {size.x + 40, size.y + 20}, layer_no_kiso);
    list.push_back(pic_name);
    // The table holds only this side's folder boxes at this point, so three folders give 23. The
    // gap of 20 keeps this key clear of the folder numbers as long as k stays below it.
    const int m = static_cast<int>(table.size()) + 20;
    sub::click_box box = key_get::click_box_list_ko();
    (*box)["配列NO"] = pic_name;
    (*box)["右クリック"] = "";
    (*box)["優先順位"] = num(k);
    (*box)["左クリック"] = "ステータス異常＿" + num(zinei);
    (*box)["ID"] = (*box)["BOX_ID"] = (*box)["表示位置"] = num(m);
    table[m] = box;
  }
}

// The colour carries state as well as looks: yellow means a visible step already uses a card of
// the folder, white means none does. folder_sentaku_syori_main_dounyu reads it back, so it tests
// for exactly the white set here.
void battele_sousa::folder_click_box_color() {
  for (int zinei : {0, 1}) {
    auto c = zinei_chara(zinei);
    if (!c) continue;
    std::vector<int> used;
    for (const auto& s : c->step_card) {
      // Hidden steps and steps without a folder do not count; step_card_folder applies the same
      // filter, so rims and card marks agree.
      if (s.hyouzi_NO_FLAG != 1 && s.folder_iti >= 0) used.push_back(s.folder_iti);
    }
    for (const floder_in_card& f : zinei_card_pic_list[static_cast<std::size_t>(zinei)].floder_PIC_list) {
      if (!pic::chk(f.click_box_pic_name)) continue;
      const bool yellow = std::find(used.begin(), used.end(), f.ID) != used.end();
      if (yellow) {
        pic::color(f.click_box_pic_name, 230, 230, 0, 0, 0, 0);
      } else {
        pic::color(f.click_box_pic_name, 255, 255, 255, 0, 0, 0);
      }
      pic::alpha(f.click_box_pic_name, 100, 0, 0, 0);
    }
  }
}

// All marks are hidden first and then those of the current steps are shown, so a choice that was
// withdrawn loses its mark without being tracked.
void battele_sousa::step_card_folder() {
  for (int zinei : {0, 1}) {
    auto c = zinei_chara(zinei);
    if (!c) continue;
    const zinei_PIC_folder& side = zinei_card_pic_list[static_cast<std::size_t>(zinei)];
    for (const floder_in_card& f : side.floder_PIC_list) {
      for (const folder_in_card_data& card : f.card_data_list) {
        if (card.card_pic_data) pic::alpha(card.card_pic_data->sentaku_ZUMi_pic_name, 0, 0, 0, 0);
      }
    }
    for (const auto& s : c->step_card) {
      if (s.hyouzi_NO_FLAG == 1 || s.folder_iti < 0) continue;
      const folder_in_card_data* hit = nullptr;
      for (const floder_in_card& f : side.floder_PIC_list) {
        if (f.ID != s.folder_iti) continue;
        // Only drawn entries: an unusable card has no picture to mark.
        for (const folder_in_card_data& card : f.card_data_list) {
          if (card.card_pic_data && card.card_iti == s.card_iti) hit = &card;
        }
      }
      // Reached when the folder is not drawn, the card is no longer listed, or its entry has no
      // picture. The step is logged and left unmarked, and the others still get their marks.
      if (!hit) {
        d::b("なんかステップで選択したカードが拾えなかった:zin" + num(zinei) + " fold" +
                 num(s.folder_iti) + " card_iti" + num(s.card_iti),
             1);
        continue;
      }
      const std::string& mark = hit->card_pic_data->sentaku_ZUMi_pic_name;
      pic::color(mark, 230, 230, 0, 0, 0, 0);
      pic::alpha(mark, 255, 0, 0, 0);
    }
  }
}

// Turns a click text into an opening. "フォルダ選択＿陣営1＿フォルダ位置2" means side 1, folder 2. The text is
// taken by value, so the coroutine owns its copy.
platform::Task<void> battele_sousa::folder_sentaku_syori_main_dounyu(std::string key_kekka) {
  const int zinei = ato_no_suuti(key_kekka, "＿陣営");
  const int folder = ato_no_suuti(key_kekka, "＿フォルダ位置");
  if (zinei < 0 || zinei > 1) co_return;
  std::string box_pic;
  for (const floder_in_card& f : zinei_card_pic_list[static_cast<std::size_t>(zinei)].floder_PIC_list) {
    if (f.ID == folder) box_pic = f.click_box_pic_name;
  }
  // Without a box there is no such folder, or none that can be clicked, so nothing sounds or
  // opens.
  if (box_pic.empty()) co_return;
  const platform::Color col = pic::get.col255(box_pic, 0);
  // White is the unused state from folder_click_box_color; any other colour means the folder is
  // already used in a step, and the other sound is played.
  const bool white = col.r == 255 && col.g == 255 && col.b == 255;
  sound::se(white ? "ページ切り替え" : "重複フォルダ選択", "決定音2", 0, 0.01f);
  d::b("CGK:(" + num(static_cast<int>(col.r)) + ", " + num(static_cast<int>(col.g)) + ", " +
       num(static_cast<int>(col.b)) + ")");
  click_kani_eff::main(box_pic, "クリックA");
  co_await wait::f();
  co_await folder_sentaku_syori(zinei, folder, -1);
}

// Opens a folder, waits for the card choice and closes it again. The flag and the two sentaku_TYU
// members are shared by all calls, which is how a call made while another is still waiting notices
// that a different folder is open.
platform::Task<void> battele_sousa::folder_sentaku_syori(int ugokasu_zinei, int ugokasu_floder_i,
                                                         int sentaku_zumi_card_iti) {
  constexpr float t = 0.25f;
  dic_chk(dic_name::nyuttohaikei);
  if (card_sentaku_hyouzi_TYU_flag == 1 &&
      (sentaku_TYU_zinei != ugokasu_zinei || sentaku_TYU_folder != ugokasu_floder_i)) {
    // The ids still name the old folder here, so this call removes its temporary cards but passes
    // over its drawn ones. Those go back in the second call, inside foloder_click_ensyutu, once
    // the ids have changed.
    card_hyouzi_modosu(t);
    fade_out_and_delete(pic_name_list_dic[dic_name::nyuttohaikei], t);
  }
  card_sentaku_hyouzi_TYU_flag = 1;
  co_await foloder_click_ensyutu(ugokasu_zinei, ugokasu_floder_i, t);
  co_await card_sentaku(ugokasu_zinei, ugokasu_floder_i, sentaku_zumi_card_iti);
  // Must come before card_hyouzi_modosu, which leaves the folder named by these ids alone. With -1
  // no folder matches and the open one goes back to its row.
  sentaku_TYU_zinei = sentaku_TYU_folder = -1;
  card_sentaku_hyouzi_TYU_flag = 0;
  card_hyouzi_modosu(t);
  fade_out_and_delete(pic_name_list_dic[dic_name::nyuttohaikei], t);
  pic::del(battele::nokosi_pic_name_list);
}

// Only three places exist, 0 to 2. The fourth card and later ones share place 0, as does a
// negative r.
int battele_sousa::hiraki_basyo(int r) {
  return r >= 0 && r <= 2 ? r : 0;
}

// Places are one card height plus 5 apart. From y 500 with height 200, r = 0, 1, 2 give 500, 295
// and 90, and r = 3 is back at 500.
platform::Vec2 battele_sousa::hiraki_saki(platform::Vec2 kiten, int r, float card_height) {
  return {kiten.x, kiten.y - static_cast<float>(hiraki_basyo(r)) * (card_height + 5)};
}

// Groups card numbers by the place they share: n = 5 gives {0, 3, 4}, {1}, {2}, and n = 2 gives
// {0}, {1}. Zero or less gives no groups. There are never more groups than cards, so none is
// empty.
std::vector<std::vector<int>> battele_sousa::hiraki_yama(int n) {
  std::vector<std::vector<int>> yama(static_cast<std::size_t>(std::min(std::max(n, 0), 3)));
  for (int r = 0; r < n; ++r) yama[static_cast<std::size_t>(hiraki_basyo(r))].push_back(r);
  return yama;
}

// The first card of a stack gets the highest layer: with three cards the steps are 3, 2 and 1. A
// null entry is skipped but keeps its step.
void battele_sousa::yama_layer(const std::vector<const cls::card_PIC_data*>& yama) {
  const int n = static_cast<int>(yama.size());
  for (int k = 0; k < n; ++k) {
    if (!yama[static_cast<std::size_t>(k)]) continue;
    const std::string& oya = yama[static_cast<std::size_t>(k)]->oya_pic_name;
    const int target = layer_no_kiso + layer_no_s::aite_zinei_folder +
                       layer_no_s::card_sentaku_kasaage +
                       (n - k) * battele_card_print::layer_no_s::kasaage + layer_no_s::sub::waku;
    // What is passed is the difference from the layer read, not the target itself. That is why
    // card_hyouzi_modosu can undo it by passing 0.
    pic::set_layer(oya, target - pic::get.layer_no(oya, 1, 0), 1);
  }
}

// Brings a folder's cards to the opening column: drawn cards first, then temporary ones for the
// entries without a picture, then the stacking and the backdrop. Opening the folder that is
// already open does nothing.
platform::Task<void> battele_sousa::foloder_click_ensyutu(int ugokasu_zinei, int ugokasu_floder_i,
                                                          float syori_sec) {
  if (sentaku_TYU_zinei == ugokasu_zinei && sentaku_TYU_folder == ugokasu_floder_i) co_return;
  // The ids are changed before card_hyouzi_modosu runs, so it puts the previously open folder back
  // and leaves the new one where it is.
  sentaku_TYU_zinei = ugokasu_zinei;
  sentaku_TYU_folder = ugokasu_floder_i;
  card_hyouzi_modosu(syori_sec);
  const platform::Vec2 kiten = {folder_card_hyouzi_idou_saki_x, folder_card_hyouzi_idou_saki_y};
  const float H = battele_print_const::card_size.y;
  const floder_in_card* shown = nullptr;
  for (const floder_in_card& f :
       zinei_card_pic_list[static_cast<std::size_t>(ugokasu_zinei)].floder_PIC_list) {
    if (f.ID == ugokasu_floder_i) shown = &f;
  }
  if (!shown) co_return;
  // Counts places across both loops, so temporary cards carry on after the last drawn one.
  int r = 0;
  // These point into the side's card lists, which floder_card_print replaces. They are used only
  // before the wait at the end.
  std::vector<const cls::card_PIC_data*> retu;  // the column's cards by r
  for (const folder_in_card_data& card : shown->card_data_list) {
    if (!card.card_pic_data || card.card_iti < 0) continue;
    const cls::card_PIC_data& p = *card.card_pic_data;
    // Where the centre lands once the card is at full size (it grows about its own point).
    const platform::Vec2 c = centre(p.main_card_pic_name);
    const platform::Vec3 a = pic::get.zahyou(p.main_card_pic_name, -1, 0, 0, 0, 1);
    // Growing moves the centre away from the fixed point in proportion. At scale 50 the ratio is
    // 2, so a fixed point at 100 and a centre at 130 give 160 at full size. The lower bound of 1
    // keeps a zero scale from dividing by zero.
    const float ratio = 100.0f / std::max(1.0f, pic::get.bairitu100(p.main_card_pic_name, 0).x);
    const platform::Vec2 now = {a.x + (c.x - a.x) * ratio, a.y + (c.y - a.y) * ratio};
    // The offset still held in slot 4 (a closing cut short by this opening) is part of `now`:
    // the new offset counts from the card's place without it.
    const platform::Vec3 held = pic::get.zahyou(p.main_card_pic_name, -1, 5, 0, 0, 0);
    const platform::Vec2 to = hiraki_saki(kiten, r, H);
    // Slot 4 is set absolutely, so the held part has to be added back. With the target at 600, now
    // at 480 and 50 held, the card's own place is 430 and the offset must be 170.
    slot_idou(p.card_idou_pic_name_list, 4, to.x - now.x + held.x, to.y - now.y + held.y, syori_sec,
              0);
    size_kasoku(p.card_idou_pic_name_list, 100, syori_sec);
    battele_card_print::card_AUTO_awase(p, syori_sec);
    retu.push_back(&p);
    ++r;
  }
  itizi_print_card_data.clear();
  auto c = zinei_chara(ugokasu_zinei);
  for (const folder_in_card_data& card : shown->card_data_list) {
    if (card.NONO_card_flag != 1 || !c) continue;
    const auto& folder = c->folder[static_cast<std::size_t>(ugokasu_floder_i)];
    // Indexed without a check, so an entry with NONO_card_flag 1 must carry a real card_iti, and
    // the character's folders must still match the drawn ones.
    const auto& data = (*folder.card_data_list)[static_cast<std::size_t>(card.card_iti)];
    const std::string name =
        pic_name_kiso + "一時カード" + "＿" + num(ugokasu_floder_i) + "_" + num(r) + "_カード";
    folder_in_card_data temp;
    temp.card_pic_data = battele_card_print::print_set(
        data.card_OOMOTO_DB_id, name,
        layer_no_kiso + layer_no_s::aite_zinei_folder + layer_no_s::card_sentaku_kasaage - 20 +
            layer_no_s::sub::waku,
        100, -1, nullptr, 1);
    if (card.brreak_flag == 1) {
      battele_card_print::add_break(*temp.card_pic_data, 0);
      battele_card_print::zokusei_del(*temp.card_pic_data);
    }
    const cls::card_PIC_data& p = *temp.card_pic_data;
    const platform::Vec2 to = hiraki_saki(kiten, r, H);
    const platform::Vec2 now = centre(p.main_card_pic_name);
    // The temporary card has no place in the row to travel from, so slot 4 puts it on its final
    // place in zero time and the visible slide is left to slot 1.
    slot_idou(p.card_idou_pic_name_list, 4, to.x - now.x, to.y - now.y, 0, 0);
    // The order matters: slot 1 first jumps to 200 aside, then the next call runs it back to 0
    // over syori_sec. Swapped, the card would end up 200 off.
    slot_idou(p.card_idou_pic_name_list, 1, 200, 0, 0, 0);
    slot_idou(p.card_idou_pic_name_list, 1, 0, 0, syori_sec, 0);
    battele_card_print::card_AUTO_awase(p, syori_sec);
    temp.floder_iti = ugokasu_floder_i;
    temp.card_iti = card.card_iti;
    temp.zinei = ugokasu_zinei;
    temp.brreak_flag = card.brreak_flag;
    temp.NONO_card_flag = 1;
    temp.card_sentaku_NO_flag = 1;
    d::b("ふぉるだせたくちぇっく(" + num(ugokasu_floder_i) + ")　みひょうじいち：" +
         num(card.card_iti) + " かーふぉID" + num(data.card_OOMOTO_DB_id));
    itizi_print_card_data.push_back(std::move(temp));
    ++r;
  }
  // Cards sharing a place stack, the earlier above the later, all above the rows.
  for (const auto& stack :
       hiraki_yama(static_cast<int>(retu.size() + itizi_print_card_data.size()))) {
    std::vector<const cls::card_PIC_data*> yama;
    for (int k : stack) {
      // Numbers below retu.size() are drawn cards, the rest temporary ones: with two of each, 3 is
      // the second temporary card. Their addresses are taken only now, because push_back above
      // could have moved them.
      const std::size_t u = static_cast<std::size_t>(k);
      yama.push_back(u < retu.size() ? retu[u]
                     : itizi_print_card_data[u - retu.size()].card_pic_data
                         ? &*itizi_print_card_data[u - retu.size()].card_pic_data
                         : nullptr);
    }
    yama_layer(yama);
  }
  std::vector<std::string>& back = list_sakujo(dic_name::nyuttohaikei);
  const std::string back_name = pic_name_kiso + dic_name::nyuttohaikei;
  box_print(back_name, {640, 720}, {1000, 720}, layer_no_kiso + layer_no_s::card_sentaku_haikei, 5);
  pic::color(back_name, 120, 120, 120, 0, 0, 0);
  // Starts fully transparent so that the next call can fade it in to 200 alongside the card moves.
  pic::alpha(back_name, 0, 0, 0, 0);
  alpha_kasoku({back_name}, 200, syori_sec);
  back.push_back(back_name);
  // Waits as long as the moves take, so the card choice in folder_sentaku_syori begins with the
  // cards in place.
  co_await wait::s(syori_sec, 1);
}

// Puts folders back in their rows by clearing only what the opening changed: slot 4, the scale and
// the layer. The row position in slot 0 and the fan in slot 3 remain, so no new layout is needed.
void battele_sousa::card_hyouzi_modosu(float syori_sec) {
  for (int zinei : {0, 1}) {
    for (const floder_in_card& f : zinei_card_pic_list[static_cast<std::size_t>(zinei)].floder_PIC_list) {
      // Skips the folder named as open. Once the ids are -1 nothing is skipped.
      if (zinei == sentaku_TYU_zinei && f.ID == sentaku_TYU_folder) continue;
      for (const folder_in_card_data& card : f.card_data_list) {
        if (!card.card_pic_data) continue;
        const cls::card_PIC_data& p = *card.card_pic_data;
        slot_idou(p.card_idou_pic_name_list, 4, 0, 0, syori_sec, 0);
        size_kasoku(p.card_idou_pic_name_list, 50, syori_sec);
        battele_card_print::card_AUTO_awase(p, syori_sec);
        pic::set_layer(p.oya_pic_name, 0, 1);
      }
    }
  }
  for (const folder_in_card_data& card : itizi_print_card_data) {
    if (!card.card_pic_data) continue;
    // Temporary cards have no row to return to, so they are removed at once instead of being moved
    // over syori_sec.
    pic::del(card.card_pic_data->pic_name_list);
    pic::del(card.card_pic_data->oya_pic_name);
  }
  itizi_print_card_data.clear();
}

}  // namespace grotto
