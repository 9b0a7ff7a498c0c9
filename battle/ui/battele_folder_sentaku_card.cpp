// The folder choice's card view: a pile's cards pop out into a column over a grey backdrop with
// the folder's panel, a back and a confirm button; a card click shows that card's panel; the
// confirm registers the folder, back puts the cards into their pile again.
#include "battle/rules/battele.hpp"
#include "battle/ui/battele_folder_sentaku.hpp"
#include "battle/ui/battele_folder_sentaku_detail.hpp"
#include "battle/ui/battele_sousa_sub.hpp"
#include "battle/view/battele_card_print.hpp"
#include "battle/view/battele_print_const.hpp"
#include "core/d.hpp"
#include "core/str.hpp"
#include "core/wait.hpp"
#include "data/db.hpp"
#include "data/mz.hpp"
#include "data/mzb.hpp"
#include "derived_tables/DB_tuika.hpp"
#include "input_ui/key_get.hpp"
#include "input_ui/sentakusi.hpp"
#include "picture/click_eff/click_kani_eff.hpp"
#include "picture/pic.hpp"
#include "picture/picture.hpp"
#include "sound/sound.hpp"

namespace grotto {

using namespace folder_sentaku_detail;

namespace {

std::string n(int i) { return std::to_string(i); }

platform::Vec2 xy(platform::Vec3 v) { return {v.x, v.y}; }

// This one duration drives the pop-out, the put-back and the backdrop's fade, so that they end
// together.
constexpr float kSec = 0.25f;

}  // namespace

// The position is cut out of the click's result text, in the form print_data gives it:
// "フォルダ選択＿フォルダ位置2" leads to pile 2. A position outside the drawn piles is dropped before any
// picture is touched.
platform::Task<void> battele_folder_sentaku::folder_sentaku_syori_main_dounyu(std::string key_kekka) {
  const int i = str::str_int(str::kiridasi.back_true(key_kekka, "＿フォルダ位置", 0, 0));
  if (i < 0 || i >= static_cast<int>(floder_pic_list.size())) co_return;
  click_kani_eff::main(floder_pic_list[i].click_box_pic_name, "クリックA");
  co_await wait::f();
  co_await folder_sentaku_syori(i);
}

// The pop-out and the put-back run every job (moves, sizes, alignment, backdrop, wait) at the
// accelerated speed, so fast-forward keeps every part on its card.
void battele_folder_sentaku::haikei_kesu(float syori_sec) {
  // The name leaves the group at once, while the picture itself fades for syori_sec and is deleted
  // after that time. A second call on the emptied group has nothing left to fade.
  std::vector<std::string>& list = dic_chk(dic_name::nyuttohaikei);
  pic::alpha(list, slot_alpha(0, 0, syori_sec, 0));
  pic::del(list, syori_sec, 1);
  list.clear();
}

// Opens one pile, runs its card view to the end, then restores the row. card_sentaku can come back
// in here through folder_sentaku_syori_main_dounyu, so a call may run nested inside another one.
// The inner call then leaves sentaku_TYU_folder at -1 and the backdrop group empty, which turns
// the outer call's put-back and fade into no-ops.
platform::Task<void> battele_folder_sentaku::folder_sentaku_syori(int ugokasu_floder_i) {
  // This holds only for a nested call that names another pile: with pile 0 open and 1 asked for,
  // pile 0 goes back first. Asking for the open pile again skips this, and the pop-out below
  // returns early too.
  if (card_sentaku_hyouzi_TYU_flag == 1 && sentaku_TYU_folder != ugokasu_floder_i) {
    card_hyouzi_modosu(kSec);
    haikei_kesu(kSec);
  }
  card_sentaku_hyouzi_TYU_flag = 1;
  co_await foloder_click_ensyutu(ugokasu_floder_i, kSec);
  co_await card_sentaku(ugokasu_floder_i);
  card_hyouzi_modosu(kSec);
  haikei_kesu(kSec);
  // -1 means that no pile is open. It may be set only after card_hyouzi_modosu, which reads this
  // index to find the cards it has to put back.
  sentaku_TYU_folder = -1;
  card_sentaku_hyouzi_TYU_flag = 0;
}

platform::Task<void> battele_folder_sentaku::foloder_click_ensyutu(int ugokasu_floder_i,
                                                                   float syori_sec) {
  // The cards of an open pile already stand in the column, so neither the moves nor the wait are
  // repeated.
  if (sentaku_TYU_folder == ugokasu_floder_i) co_return;
  card_hyouzi_modosu(syori_sec);
  sentaku_TYU_folder = ugokasu_floder_i;
  const float H = battele_print_const::card_size.y;
  const std::vector<cls::card_PIC_data>& cards = floder_pic_list[ugokasu_floder_i].card_pic_list;
  for (std::size_t c = 0; c < cards.size(); ++c) {
    // y grows upwards: card 0 is centred at 570, card 1 sits one card height and a gap of 5 below
    // it, and card 2 one step lower. With a height of 200 that gives 570, 365 and 160. Any other
    // index gets 570.
    const float y = c == 1 ? 570 - H - 5 : c == 2 ? 570 - 2 * H - 10 : 570;
    const platform::Vec2 d =
        pic::get.zahyou_sabun(xy(pic::get.zahyou(cards[c].card_idou_pic_name_list, 0)), {300, y});
    // The way to the column goes into slot 4 alone. The pile's place in the row and the fan offset
    // in slot 3 stay as they are, so setting slot 4 to zero is enough to bring the card home.
    pic::set m = slot(4, d.x, d.y, syori_sec);
    m.type = 1;
    pic::idou(cards[c].card_idou_pic_name_list, m);
    pic::size(cards[c].card_idou_pic_name_list, slot(0, 100, 100, syori_sec));
    battele_card_print::card_AUTO_awase(cards[c], syori_sec);
    // The raise lifts the card over the backdrop and the other piles; card_hyouzi_modosu sets it
    // to 0 again.
    pic::set_layer(cards[c].oya_pic_name, layer_no_s::card_sentaku_kasaage, 1);
  }
  dic_clear(dic_name::nyuttohaikei);
  const std::string haikei = pic_name_kiso + dic_name::nyuttohaikei;
  // Hung by its top middle, the box covers x 140 to 1140 over the full height of 720.
  box(haikei, {640, 720}, {1000, 720}, layer_no_kiso + layer_no_s::card_sentaku_haikei, 5);
  // The colour is set with alpha 0, so the fade to 200 on the next line starts from an invisible
  // box.
  tint(haikei, 120, 120, 120, 0);
  pic::alpha(haikei, slot_alpha(0, 200, syori_sec, 0));
  // haikei_kesu finds the backdrop only through this group.
  dic_chk(dic_name::nyuttohaikei).push_back(haikei);
  // The moves are waited out here because card_sentaku lays its click boxes and count texts by
  // where the cards stand.
  co_await wait::s(syori_sec);
}

// Undoes what foloder_click_ensyutu did to the open pile: slot 4 back to zero, size back to
// card_size, layer raise back to 0. With no pile open it does nothing. It leaves
// sentaku_TYU_folder alone, so the caller has to update it.
void battele_folder_sentaku::card_hyouzi_modosu(float syori_sec) {
  if (sentaku_TYU_folder < 0 || sentaku_TYU_folder >= static_cast<int>(floder_pic_list.size()))
    return;
  for (const cls::card_PIC_data& c : floder_pic_list[sentaku_TYU_folder].card_pic_list) {
    pic::idou(c.card_idou_pic_name_list, slot(4, 0, 0, syori_sec));
    pic::size(c.card_idou_pic_name_list, slot(0, card_size, card_size, syori_sec));
    battele_card_print::card_AUTO_awase(c, syori_sec);
    pic::set_layer(c.oya_pic_name, 0, 1);
  }
}

platform::Task<void> battele_folder_sentaku::card_sentaku(int folder_iti) {
  std::vector<std::string>& group = dic_clear(dic_name::card_sentaku);
  const int L = layer_no_kiso;
  const int folder_ID = kouho_list_DB_data[folder_iti].folder_ID;
  const cls_db::forder_db* rec = DB_tuika::forder_db_dic.find(folder_ID);
  const std::vector<cls::card_PIC_data>& cards = floder_pic_list[folder_iti].card_pic_list;
  const std::string V = pic_name_kiso + dic_name::card_sentaku;
  const std::string setumei_kiso = pic_name_kiso + dic_name::card_sentaku_setumei;
  const int setumei_layer = L + layer_no_s::setumei;
  const platform::Vec2 setumei_at{480, 710};
  sub::click_box_table table = key_get::click_box_list_oya();
  // sentaku is the clicked card and last the one whose panel is shown. Both start on values that
  // match no card, so the folder's own panel stays until the first click.
  int sentaku = -1, last = -2;

  // The index c is used on the record and on the drawn cards, so the smaller of the two counts is
  // the limit. Without a record the count is 0, and only the panel and the buttons appear.
  const std::size_t count = rec ? std::min(rec->card_list.size(), cards.size()) : 0;
  for (std::size_t c = 0; c < count; ++c) {
    const cls_db::forder_db::card_data& card = rec->card_list[c];
    const int k = static_cast<int>(c);
    d::b("カード；" + n(k) + "：" + db::data("カード", card.card_DB_id, "名義") + "(" +
         n(card.card_DB_id) + ")");
    const std::string& main = cards[c].main_card_pic_name;
    const std::string click = V + "クリック_" + n(k);
    box(click, xy(pic::get.zahyou(main, 0, 0, 0, 0, 1)), pic::get.size(main, 0, 1),
        L + layer_no_s::setumei, 0);
    // The result text carries the positions that the loop below cuts out again, for example
    // "決定＿フォルダ位置0＿カード位置2＿カードDBID15" for card 2 of pile 0.
    sub::click_box b = entry(click,
                             "決定＿フォルダ位置" + n(folder_iti) + "＿カード位置" + n(k) +
                                 "＿カードDBID" + n(card.card_DB_id),
                             n(k), "0");
    table.insert_or_assign(k, b);
    const std::string maisu = V + "枚数_" + n(k);
    picture::text_print(maisu,
                        mzb::text("カード枚数") + str::ume(n(card.syoki_maisu), "99", " "),
                        L + layer_no_s::setumei, 1, 0);
    pic::pivot(maisu, 4);
    // The count hangs by its bottom left corner, 20 to the right of the card's bottom right
    // corner.
    const platform::Vec3 corner = pic::get.zahyou(main, 3, 0, 0, 0, 1);
    pic::idou(maisu, corner.x + 20, corner.y, 0, 0, 0);
    pic::size(maisu, 150, 150, 0, 0);
    // A card with at least one copy at the start has its count in white, otherwise in red.
    if (card.syoki_maisu >= 1) {
      pic::color(maisu, 255, 255, 255, 0, 0, 0);
    } else {
      pic::color(maisu, 255, 0, 0, 0, 0, 0);
    }
    pic::outline(maisu, 0, 0, 0, 5, 0.25f, -0.25f);
    group.insert(group.end(), {click, maisu});
  }

  battele_sousa_sub::syousai_setumei_pic_data setumei = battele_sousa_sub::card_setumei_print(
      folder_ID, -1, setumei_kiso, setumei_layer, setumei_at, 0, bt);
  group.insert(group.end(), setumei.pic_name_list.begin(), setumei.pic_name_list.end());

  // Back and confirm below the panel's bottom corners.
  auto button = [&](const std::string& base, int pivot, platform::Vec2 at,
                    const std::string& text) {
    const std::string waku = base + "_枠", mozi = base + "_文字", click = base + "_クリック";
    picture::waku_print(waku, L + layer_no_s::setumei + layer_no_s::sub::waku, 1);
    pic::pivot(waku, pivot);
    pic::idou(waku, at.x, at.y, 0, 0, 0);
    pic::size(waku, 120, 40, 0, 0);
    // The frame is pinned by a corner, so its centre is known only once it is placed and sized;
    // text and click box both use it.
    const platform::Vec2 centre = xy(pic::get.zahyou(waku, 0, 0, 0, 0, 1));
    picture::text_print(mozi, text, L + layer_no_s::setumei + layer_no_s::sub::mozi, 0);
    pic::pivot(mozi, 0);
    pic::idou(mozi, centre.x, centre.y, 0, 0, 0);
    box(click, centre, pic::get.size(waku, 0, 1), L + layer_no_s::setumei + layer_no_s::sub::click,
        0);
    group.insert(group.end(), {waku, mozi, click});
    return click;
  };
  // The corners are read once, from the first panel. Later panels are drawn at the same setumei_at
  // and the buttons are not moved again.
  const platform::Vec3 bl = pic::get.zahyou(setumei.waku_pic_name, 4, 0, 0, 0, 1);
  const platform::Vec3 br = pic::get.zahyou(setumei.waku_pic_name, 3, 0, 0, 0, 1);
  const std::string modoru =
      button(V + "_戻る", 1, {bl.x + 20, bl.y - 20}, mz::text("汎用_戻る"));
  const std::string kettei =
      button(V + "_決定", 2, {br.x - 20, br.y - 20}, mzb::text("フォルダ確定"));
  // Keys 120 and 121 keep the buttons apart from the card entries, which take their keys from 0
  // upwards.
  for (auto [key, pic_name, left] :
       {std::tuple{120, modoru, std::string("戻る")}, std::tuple{121, kettei, std::string("フォルダ確定")}}) {
    sub::click_box b = entry(pic_name, left, n(key), "0");
    (*b)["マウス重ね"] = "";
    table.insert_or_assign(key, b);
  }
  const std::string cursor = V + "カーソル";
  group.push_back(cursor);

  for (;;) {
    // Each pass gives key_get a fresh copy, and the entries in table remain the master.
    sub::click_box_table copy = key_get::click_box_list_oya();
    sub::dic_click_oya_copy(copy, table);
    key_get key;
    key.get_key_type(-1);
    // A right click yields the same text as the back button and so ends in the same branch.
    key.migi_click = "戻る";
    // The cursor and panel are redrawn only when the choice has changed: the first click on card 1
    // finds last at -2 and draws, a second one finds 1 and skips.
    if (sentaku != -1 && sentaku != last && sentaku < static_cast<int>(count)) {
      const cls::card_PIC_data& card = cards[sentaku];
      for (const std::string& p : sentakusi::pic_cursor_box(
               card.main_card_pic_name, pic::get.layer_no(card.oya_pic_name, 0, 0) + 30, cursor))
        pic::pic_name_list_ADD(group, p);
      last = sentaku;
      // The old panel has to go first, because the new one is built on the same base name
      // setumei_kiso.
      pic::del(setumei.pic_name_list);
      setumei = battele_sousa_sub::card_setumei_print(
          folder_ID, rec->card_list[sentaku].card_DB_id, setumei_kiso, setumei_layer, setumei_at,
          0, bt);
      for (const std::string& p : setumei.pic_name_list) pic::pic_name_list_ADD(group, p);
    }
    co_await key.get(copy);
    const std::string r = key.key_kekka;
    d::b("入力2:「" + r + "」");
    // A bare "決定" (the middle button) names no card and is passed over.
    if (str::check(r, "決定") && str::check(r, "＿カード位置")) {
      sound::se("決定", "決定音", 0, 0.01f);
      const int fi = str::str_int(str::kiridasi.back_true(r, "＿フォルダ位置", 0, 0));
      const int c = str::str_int(str::kiridasi.back_true(r, "＿カード位置", 0, 0));
      if (c < 0 || c >= static_cast<int>(count)) continue;
      d::b("選択カード；" + n(fi) + "：" + n(c) + "(" + n(rec->card_list[c].card_DB_id) + ")");
      click_kani_eff::main(V + "クリック_" + n(c), "クリックA");
      sentaku = c;
    } else if (str::check(r, "フォルダ確定")) {
      sound::se("戦闘_フォルダ選択_フォルダ確定");
      folder_touroku(folder_ID);
      // Only the confirm branch sets this flag; going back leaves it as it was.
      kakutei_END_flag = 1;
      break;
    } else if (str::check(r, "戻る")) {
      sound::se("キャンセル", "決定音", 0, 0.01f);
      click_kani_eff::main(modoru, "クリックA");
      co_await wait::f();
      break;
    } else if (str::check(r, "フォルダ選択")) {
      sound::se("ページ切り替え", "決定音", 0, 0.01f);
      // When the nested card view returns, this one ends too, so a single confirm or back closes
      // every level.
      co_await folder_sentaku_syori_main_dounyu(r);
      break;
    }
  }
  pic::del(setumei.pic_name_list);
  dic_clear(dic_name::card_sentaku);
}

}  // namespace grotto
