// The folder choice's pictures: the dark band, the notice, the row of card piles with their
// entrance and fan, the description buttons and the description panel.
#include "battle/rules/battele.hpp"
#include "battle/ui/battele_folder_sentaku.hpp"
#include "battle/ui/battele_folder_sentaku_detail.hpp"
#include "battle/ui/battele_sousa_sub.hpp"
#include "battle/view/battele_card_print.hpp"
#include "battle/view/battele_print_const.hpp"
#include "core/d.hpp"
#include "core/str.hpp"
#include "core/uni_col.hpp"
#include "core/wait.hpp"
#include "data/db.hpp"
#include "data/mzb.hpp"
#include "derived_tables/DB_tuika.hpp"
#include "input_ui/keikoku.hpp"
#include "input_ui/key_get.hpp"
#include "picture/dorrow.hpp"
#include "picture/pic.hpp"
#include "picture/picture.hpp"
#include "sound/sound.hpp"

namespace grotto {

namespace folder_sentaku_detail {

void box(const std::string& name, platform::Vec2 centre, platform::Vec2 size, int layer,
         int pivot) {
  dorrow::dorrow_set b;
  b.pivot = pivot;
  b.x = centre.x;
  b.y = centre.y;
  b.size_x = size.x;
  b.size_y = size.y;
  dorrow::pic_box(name, b, layer, 10);
}

// Both changes take effect at once. A box from `box` needs this before it can be seen, even if it
// is only to be faded in later.
void tint(const std::string& name, float r, float g, float b, float a) {
  pic::color(name, r, g, b, 0, 0, 0);
  pic::alpha(name, a, 0, 0, 0);
}

pic::set slot(int itizi_type, float x, float y, double syori_sec) {
  pic::set s;
  s.itizi_type = itizi_type;
  s.x = x;
  s.y = y;
  s.syori_sec = syori_sec;
  return s;
}

pic::set slot_alpha(int itizi_type, float a, double syori_sec, double delay_sec) {
  pic::set s;
  s.itizi_type = itizi_type;
  s.A = a;
  s.syori_sec = syori_sec;
  s.delay_sec = delay_sec;
  return s;
}

// `left` is the text that comes back in key_kekka when the box is clicked, so callers pack into it
// whatever the handler must know, such as the pile's position.
sub::click_box entry(const std::string& pic, const std::string& left, const std::string& id,
                     const std::string& yuusen) {
  sub::click_box b = key_get::click_box_list_ko();
  (*b)["配列NO"] = pic;
  (*b)["右クリック"] = "";
  (*b)["優先順位"] = yuusen;
  (*b)["左クリック"] = left;
  (*b)["ID"] = id;
  (*b)["BOX_ID"] = id;
  (*b)["表示位置"] = id;
  return b;
}

// With moving_only the parts left out are those that card_AUTO_awase brings back to their card. A
// pile of which no card was drawn has no backing box, and its empty name is kept out of the list.
std::vector<std::string> folder_pictures(const battele_folder_sentaku::floder_pic_data& f,
                                         bool moving_only) {
  std::vector<std::string> out;
  for (const cls::card_PIC_data& c : f.card_pic_list)
    for (const std::string& p : moving_only ? c.card_idou_pic_name_list : c.pic_name_list)
      out.push_back(p);
  if (!f.click_box_pic_name.empty()) out.push_back(f.click_box_pic_name);
  return out;
}

}  // namespace folder_sentaku_detail

using namespace folder_sentaku_detail;

namespace {

std::string n(int i) { return std::to_string(i); }

platform::Vec2 xy(platform::Vec3 v) { return {v.x, v.y}; }

}  // namespace

// Draws the band across the screen, x 0 to 1300 and y 310 to 650, and lets it slide in from the
// right.
platform::Task<void> battele_folder_sentaku::anmaku_print() {
  const std::string name = pic_name_kiso + "カード裏幕";
  box(name, {0, 480}, {1300, 340}, layer_no_kiso + layer_no_s::uramaku, 8);
  tint(name, 0, 0, 0, 200);
  // Slot 1 first shifts the band by a whole screen width without delay, then runs back to 0 in one
  // second. The resting place set by `box` is not touched.
  pic::idou(name, slot(1, 1280, 0, 0));
  pic::idou(name, slot(1, 0, 0, 1.0));
  pic::pic_name_list_ADD(dic_chk(dic_name::folder), name);
  // tokusyuensyutu needs this name for its flash.
  anmaku_main_pic_name = name;
  sound::se("戦闘_フォルダ選択_暗幕");
  // The wait is a tenth of a second longer than the slide, so the band is at rest before the next
  // step.
  co_await wait::s(1.1);
}

platform::Task<void> battele_folder_sentaku::komento_print() {
  co_await keikoku::kani_print(mzb::text("フォルダ追加"), 0, "", 1);
}

// Draws one pile with its cards stacked on one spot and returns its picture names; print_data
// moves it into the row afterwards. Each name is also entered in the folder group.
battele_folder_sentaku::floder_pic_data battele_folder_sentaku::folder_print(int i) {
  floder_pic_data f;
  f.folder_iti = i;
  std::vector<std::string>& group = dic_chk(dic_name::folder);
  const cls_db::forder_db& rec = kouho_list_DB_data[i];
  for (std::size_t c = 0; c < rec.card_list.size(); ++c) {
    const int id = rec.card_list[c].card_DB_id;
    // A card missing from the card database is logged and left out, and the rest of the pile is
    // still drawn.
    if (!DB_tuika::card_db_dic.contains(id)) {
      d::b("フォルダ選択：カードのデータベースにないカード " + n(id), 1);
      continue;
    }
    // k counts the cards drawn so far, not the record's rows, so names and layers have no gaps: if
    // the second of three cards is skipped, the third gets k = 1.
    const int k = static_cast<int>(f.card_pic_list.size());
    const std::string name = pic_name_kiso + "＿" + n(i) + "_" + n(k) + "_カード";
    cls::card_PIC_data card = battele_card_print::print_set(
        id, name,
        layer_no_kiso + layer_no_s::main + k * battele_card_print::layer_no_s::kasaage +
            layer_no_s::sub::waku,
        card_size, -1, nullptr, 0);
    for (const std::string& p : card.pic_name_list) pic::pic_name_list_ADD(group, p);
    pic::pic_name_list_ADD(group, card.oya_pic_name);
    if (f.card_pic_list.empty()) {
      const std::string back = pic_name_kiso + "＿" + n(i) + "フォルダクリック";
      const platform::Vec2 s = pic::get.size(card.main_card_pic_name, 0, 1);
      // The backing box is measured from the first drawn card and is 15 larger each way, a margin
      // of 7.5 on every side. It also serves as the pile's click area and as the reference for its
      // position.
      box(back, xy(pic::get.zahyou(card.main_card_pic_name, 0, 0, 0, 0, 1)), {s.x + 15, s.y + 15},
          layer_no_kiso + layer_no_s::main + layer_no_s::sub::click, 0);
      tint(back, 125, 125, 125, 255);
      f.click_box_pic_name = back;
      pic::pic_name_list_ADD(group, back);
    }
    f.card_pic_list.push_back(std::move(card));
  }
  return f;
}

// Lays out the row in two passes: the piles are set side by side from x = 0, then the whole row is
// shifted to its place. This way the row is centred for any number of piles and any card size.
void battele_folder_sentaku::print_data() {
  click_box_datas_floder = key_get::click_box_list_oya();
  floder_pic_list.clear();
  auto move = [](const floder_pic_data& f, platform::Vec2 d) {
    for (const cls::card_PIC_data& c : f.card_pic_list) {
      pic::idou(c.card_idou_pic_name_list, d.x, d.y, 0, 0, 1);
      // Parts that are not in the moving list would stay behind without this alignment.
      battele_card_print::card_AUTO_awase(c, 0);
    }
    pic::idou(f.click_box_pic_name, d.x, d.y, 0, 0, 1);
  };
  float x = 0;
  std::vector<std::string> backs;
  for (int i = 0; i < static_cast<int>(kouho_list_DB_data.size()); ++i) {
    floder_pic_data f = folder_print(i);
    const std::string id = n(i);
    sub::click_box b = entry(f.click_box_pic_name, "フォルダ選択＿フォルダ位置" + id, id, id);
    click_box_datas_floder.insert_or_assign(i, b);
    // Puts the bottom middle of the backing box at (x, 0).
    move(f, pic::get.zahyou_sabun(f.click_box_pic_name, 7, {x, 0}));
    // The next pile stands one box width plus 60 further on. Boxes 200 wide get their middles at
    // 0, 260 and 520.
    x += pic::get.size(f.click_box_pic_name, 0, 1).x + 60;
    backs.push_back(f.click_box_pic_name);
    // A pile is added for each candidate, even when none of its cards was drawn, so an index means
    // the same folder here, in kouho_list_DB_data and in the click texts.
    floder_pic_list.push_back(std::move(f));
  }
  // The bottom middle of all the boxes together goes to (640, 380). In the example above the row's
  // middle is 260, so each pile moves by 380 and they stand at 380, 640 and 900.
  const platform::Vec2 d = pic::get.zahyou_sabun(xy(pic::get.zahyou(backs, 7)), {640, 380});
  for (const floder_pic_data& f : floder_pic_list) move(f, d);
}

platform::Task<void> battele_folder_sentaku::print_ensyutu(int type) {
  // All the piles are shifted and hidden before the first wait; otherwise the later ones would
  // stand in view while the first one enters. The -500 in slot 1 outweighs a full alpha of 255.
  for (const floder_pic_data& f : floder_pic_list) {
    pic::idou(folder_pictures(f, true), slot(1, 60, 0, 0));
    pic::alpha(folder_pictures(f, false), slot_alpha(1, -500, 0, 0));
  }
  for (const floder_pic_data& f : floder_pic_list) {
    pic::idou(folder_pictures(f, true), slot(1, 0, 0, 0.5));
    pic::alpha(folder_pictures(f, false), slot_alpha(1, 0, 0.5, 0));
    for (const cls::card_PIC_data& c : f.card_pic_list) battele_card_print::card_AUTO_awase(c, 0.5);
    sound::se("戦闘_フォルダ選択_フォルダ登場", "登場");
    // The piles come in one after the other: three of them take 1.5 seconds before the fan opens.
    co_await wait::s(0.5);
    // Started unawaited; it only starts timed changes, so it is over when the call returns.
    if (type == 1) uni_col::main(tokusyuensyutu(type));
  }
  // The fan opens on all piles at the same time, so one wait of the same length covers it.
  for (int i = 0; i < static_cast<int>(floder_pic_list.size()); ++i) folder_card_zurasi(i, 1, 0.5);
  sound::se("戦闘_フォルダ選択_カードズラシ");
  co_await wait::s(0.5);
}

// The band turns white at once and fades back to black within a second. Both colours go into slot
// 1, so the band's own colour stays as tint set it.
platform::Task<void> battele_folder_sentaku::tokusyuensyutu(int type) {
  if (type != 1) co_return;
  sound::se("戦闘_フォルダ選択_暗幕_特殊");
  pic::set white;
  white.itizi_type = 1;
  white.col = {255, 255, 255, 1};
  pic::color(anmaku_main_pic_name, white);
  pic::set black = white;
  black.col = {0, 0, 0, 1};
  black.syori_sec = 1.0;
  pic::color(anmaku_main_pic_name, black);
}

// Spreads a pile upwards so that a strip of each covered card can be seen. Type 0 gives every card
// offset 0 and closes the fan.
void battele_folder_sentaku::folder_card_zurasi(int folder_iti, int type, float syori_sec) {
  if (folder_iti < 0 || folder_iti >= static_cast<int>(floder_pic_list.size())) return;
  const std::vector<cls::card_PIC_data>& cards = floder_pic_list[folder_iti].card_pic_list;
  float y = 0;
  // Counting starts from the last card, which keeps its place, and each earlier one rises by an
  // icon height plus 10. With an icon height of 30, cards 2, 1 and 0 get 0, 40 and 80.
  for (auto c = cards.rbegin(); c != cards.rend(); ++c) {
    pic::idou(c->card_idou_pic_name_list, slot(3, 0, y, syori_sec));
    battele_card_print::card_AUTO_awase(*c, syori_sec);
    if (type != 0) y += battele_print_const::zokusei_icon_size.y + 10;
  }
}

// Puts a question mark button under each pile. The piles must already stand in their final row,
// since the buttons are placed by the bottom of the backing boxes.
void battele_folder_sentaku::print_setumei_cmd() {
  std::vector<std::string>& group = dic_clear(dic_name::foldersetumei);
  click_box_datas_setumei_cmd = key_get::click_box_list_oya();
  setumei_pic_waku_list.clear();
  const int L = layer_no_kiso;
  for (int i = 0; i < static_cast<int>(floder_pic_list.size()); ++i) {
    const std::string base = pic_name_kiso + dic_name::foldersetumei + "＿" + n(i);
    const platform::Vec3 B = pic::get.zahyou(floder_pic_list[i].click_box_pic_name, 7, 0, 0, 0, 1);
    const std::string waku = base + "_枠", icon = base + "_アイコン", click = base + "_クリック";
    picture::waku_print(waku, L + layer_no_s::main + layer_no_s::sub::waku, 1);
    pic::pivot(waku, 5);
    // The frame hangs by its top middle, 20 below the pile.
    pic::idou(waku, B.x, B.y - 20, 0, 0, 0);
    pic::size(waku, 100, 40, 0, 0);
    const platform::Vec2 centre = xy(pic::get.zahyou(waku, 0, 0, 0, 0, 1));
    picture::print(icon, str::icon_path("はてな’白"), L + layer_no_s::main + layer_no_s::sub::mozi);
    pic::pivot(icon, 0);
    pic::idou(icon, centre.x, centre.y, 0, 0, 0);
    box(click, centre, pic::get.size(waku, 0, 1), L + layer_no_s::main + layer_no_s::sub::click, 0);
    // The list holds the click boxes, not the frames. print_setumei indexes it by folder to find
    // the button to light up, so this method has to run first.
    setumei_pic_waku_list.push_back(click);
    sub::click_box b = entry(click, "説明＿フォルダ" + n(i), n(i), "0");
    (*b)["マウス重ね"] = "";
    click_box_datas_setumei_cmd.insert_or_assign(i, b);
    group.insert(group.end(), {waku, icon, click});
  }
}

void battele_folder_sentaku::print_setumei(int floder_iti) {
  // Asking again for the folder already shown leaves the panel as it is and does not restart its
  // opening.
  if (floder_iti == old_sentumei_folder) return;
  if (floder_iti < 0 || floder_iti >= static_cast<int>(kouho_list_DB_data.size())) return;
  // Stored only after the range check, so a bad index neither clears the panel nor changes which
  // folder counts as shown.
  old_sentumei_folder = floder_iti;
  std::vector<std::string>& group = dic_clear(dic_name::foldersetumei_ran);
  const int L = layer_no_kiso;
  const std::string base = pic_name_kiso + dic_name::foldersetumei_ran;
  const std::string waku = base + "_枠", mozi = base + "_文字", iro = base + "_説明の色";
  const cls_db::forder_db& rec = kouho_list_DB_data[floder_iti];
  picture::waku_print(waku, L + layer_no_s::main + layer_no_s::sub::waku, 3);
  pic::pivot(waku, 0);
  pic::idou(waku, 640, 150, 0, 0, 0);
  pic::size(waku, 800, 200, 0, 0);
  // Read after the frame has its size: 800 by 200 around (640, 150) puts the top left corner at
  // (240, 250) and the text at (260, 230).
  const platform::Vec3 corner = pic::get.zahyou(waku, 1, 0, 0, 0, 1);
  const std::string text =
      mzb::text("フォルダ名_表示_カード") +
      db::data("フォルダ", rec.folder_ID, db::get_hyouzimei("フォルダ", "表示名")) + "\n\n" +
      battele_sousa_sub::foloder_setumei_str(rec, 0, bt) + "\n\n" +
      battele_sousa_sub::foloder_setumei_SKILL_str(rec);
  picture::text_print(mozi, text, L + layer_no_s::main + layer_no_s::sub::mozi, 1);
  pic::pivot(mozi, 1);
  pic::idou(mozi, corner.x + 20, corner.y - 20, 0, 0, 0);
  for (const std::string& p : {waku, mozi}) {
    // Slot 1 makes frame and text smaller at once and lets them grow to their set size in a
    // quarter of a second.
    pic::size(p, slot(1, -100, -100, 0));
    pic::size(p, slot(1, 0, 0, 0.25));
  }
  pic::alpha(mozi, slot_alpha(1, -500, 0, 0));
  // The text stays hidden for 0.225 seconds and appears in the last 0.025, just as the growth
  // ends.
  pic::alpha(mozi, slot_alpha(1, 0, 0.025, 0.225));
  const std::string& click = setumei_pic_waku_list[floder_iti];
  const platform::Vec2 s = pic::get.size(click, 0, 1);
  // The light box is 5 larger than the button and 10 layers above its click box. It belongs to the
  // panel's group, so it goes away when another folder is described.
  box(iro, xy(pic::get.zahyou(click, 0, 0, 0, 0, 1)), {s.x + 5, s.y + 5},
      pic::get.layer_no(click, 0, 0) + 10, 0);
  tint(iro, 255, 255, 255, 100);
  group.insert(group.end(), {waku, mozi, iro});
}

}  // namespace grotto
