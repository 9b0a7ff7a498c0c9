// The card list's screen: the pages of cards, the frame with its title and arrows, the close
// and enlarge buttons, lifting a card beside its panel, and the actual-size view.
#include <algorithm>

#include "battle/view/battele_card_print.hpp"
#include "core/d.hpp"
#include "core/str.hpp"
#include "core/wait.hpp"
#include "data/c_temp.hpp"
#include "data/db.hpp"
#include "data/mz.hpp"
#include "flow/card_itiran_menu.hpp"
#include "flow/screen_box.hpp"
#include "input_ui/key_get.hpp"
#include "picture/click_eff/click_kani_eff.hpp"
#include "picture/pic.hpp"
#include "picture/pic_get.hpp"
#include "picture/pic_layout.hpp"
#include "picture/picture.hpp"
#include "platform/render/scene.hpp"
#include "sound/sound.hpp"

namespace grotto {

using flow_detail::screen_box;

namespace {

std::string n(int i) { return std::to_string(i); }

// Builds the click entry for one picture. The text in left is what comes back in key_kekka after a
// click, so it has to be one of the answers main tests for. Callers add the ID attributes
// themselves.
sub::click_box box_of(const std::string& pic, const std::string& left) {
  sub::click_box b = key_get::click_box_list_ko();
  (*b)["配列NO"] = pic;
  (*b)["左クリック"] = left;
  (*b)["右クリック"] = "";
  (*b)["マウス重ね"] = "";
  (*b)["優先順位"] = "0";
  return b;
}

// A missing entry, an empty handle and a missing attribute all give "", so the caller can convert
// the result without checking each case.
std::string attr(const sub::click_box_table& table, int key, const std::string& name) {
  const sub::click_box* b = table.find(key);
  if (b == nullptr || !*b) return "";
  const std::string* v = (*b)->find(name);
  return v == nullptr ? "" : *v;
}

// The back frame's template "text_waku11" (its art sliced with a border of 12), as the picture
// layer's frames: a root with the sliced child "Sprite"; registered once.
void album_frame_template() {
  platform::Scene& scene = platform::scene();
  const std::string name = "text_waku11";
  if (scene.has_template(c_temp::pre_path + name)) return;
  // The name is captured by value because the scene keeps this factory and calls it after the
  // function has returned.
  scene.add_template(c_temp::pre_path + name, [name](platform::Scene& sc) {
    platform::Node root = sc.create(name);
    auto* r = sc.add<platform::SpriteRenderer>(sc.create("Sprite", root));
    platform::Sprite art = picture::load_sprite(picture::picture_path + name);
    art.border_left = art.border_right = art.border_top = art.border_bottom = 12;
    r->sprite = art;
    r->draw_mode = platform::SpriteDrawMode::sliced;
    r->size = art.size();
    return root;
  });
}

// A black screen-sized box at alpha 0 (pivot 4 at (0, 0)).
void veil(const std::string& name, int layer) {
  // Centred at (640, 360) with size 1280 x 720, the box reaches from (0, 0) to (1280, 720). It
  // starts fully clear so that the caller's fade begins from nothing.
  screen_box(name, 640, 360, 1280, 720, layer, 0, 0, 0);
  pic::alpha(name, 0, 0, 0, 0);
}

// A text, its frame and click box centred on the text; gives the three names.
struct framed {
  std::string mozi, waku, click;
  platform::Vec3 centre;
  platform::Vec2 size;
};
framed framed_text(const std::string& base, const std::string& text, int text_layer,
                   int text_pivot, float x, float y, int waku_layer, int click_layer, float pad_x,
                   float pad_y) {
  // The order matters: the text is printed and placed first, then its centre and size are
  // measured, and the frame and click box are built from those. The centre is read back because x
  // and y refer to the text's own pivot. A text of 40 x 30 with a padding of 20 gets a frame and a
  // click box of 60 x 50.
  framed f{base + "_文字", base + "_枠", base + "_クリック", {}, {}};
  picture::text_print(f.mozi, text, text_layer, text_pivot);
  pic::pivot(f.mozi, text_pivot);
  pic::idou(f.mozi, x, y, 0, 0, 0);
  f.centre = pic::get.zahyou(f.mozi, 0, 0, 0, 0, 1);
  f.size = pic::get.size(f.mozi, 0, 1);
  picture::waku_print(f.waku, waku_layer, 1);
  pic::pivot(f.waku, 0);
  pic::idou(f.waku, f.centre.x, f.centre.y, 0, 0, 0);
  pic::size(f.waku, f.size.x + pad_x, f.size.y + pad_y, 0, 0);
  screen_box(f.click, f.centre.x, f.centre.y, f.size.x + pad_x, f.size.y + pad_y, click_layer);
  return f;
}

}  // namespace

// Starts a group over: its old pictures are deleted and the emptied list is returned for the
// caller to fill. A picture whose name is not added to such a list is missed by the next redraw
// and by END.
std::vector<std::string>& card_itiran_menu::fresh(const std::string& group) {
  std::vector<std::string>& list = pic_name_list_dic[group];
  pic::del(list);
  list.clear();
  return list;
}

void card_itiran_menu::END() {
  for (const auto& [name, list] : pic_name_list_dic) pic::del(list);
  pic::del(setumei_pic_data.pic_name_list);
}

// Also empties the enlarge button's click table. The merged table in main is a copy, so main has
// to rebuild it after this call or the removed button would still answer.
void card_itiran_menu::close_panel() {
  pic::del(setumei_pic_data.pic_name_list);
  setumei_pic_data = {};
  fresh(dic_name::max_size);
  click_box_sub_saidaika = key_get::click_box_list_oya();
}

void card_itiran_menu::print_data() {
  std::vector<std::string>& list = fresh(dic_name::main);
  print_data_dic.clear();
  click_box_datas = key_get::click_box_list_oya();
  const int L = layer_no_kiso;
  // now_page indexes the title list directly, so it must stay within 0 and max_page; the clamping
  // in main keeps it there.
  const std::vector<int>* page = data_list_dic.find(list_titite_list[now_page]);
  if (page == nullptr) return;
  // With the default 5 columns and 1000 rows main sets the limit to 5000, so a group normally fits
  // on its page; cards past the limit are not drawn.
  const int count = std::min(one_page_DATA_SU, static_cast<int>(page->size()));
  float x_off = 0, y_off = 0;
  for (int k = 0; k < count; ++k) {
    // Two numbers run side by side: k is the slot on this page and the key of the click and print
    // tables, while i is the card's index in data_list.
    const int i = (*page)[k];
    const main_data& card = data_list[i];
    const std::string base = pic_name_kiso + dic_name::main + "＿" + n(k);
    print_data_s one;
    one.card_DB_id = card.ID;
    one.data_list_iti = i;
    // Drawn from print_ID, which is the card back for an unmet card, while card_DB_id above keeps
    // the real row for the detail panel and the full picture.
    one.card_pic_data =
        battele_card_print::print_set(card.print_ID, base + "_カード", L + 15, 100, -1, nullptr, 0);
    pic::idou(one.card_pic_data.card_idou_pic_name_list, 0, 0, 0, 0, 0);
    pic::size(one.card_pic_data.card_idou_pic_name_list, itiran_card_size, itiran_card_size, 0, 0);
    battele_card_print::card_AUTO_awase(one.card_pic_data, 0);
    const std::string& main_pic = one.card_pic_data.main_card_pic_name;
    const platform::Vec3 centre = pic::get.zahyou(main_pic, 0, 0, 0, 0, 1);
    const platform::Vec2 size = pic::get.size(main_pic, 0, 1);
    one.click_box_pic_name = base + "_クリック";
    screen_box(one.click_box_pic_name, centre.x, centre.y, size.x, size.y, L + 12, 125, 125, 125);
    const bool face_down = card.print_ID == NO_card_ID;
    // A face-down card answers only with the buzzer. A face-up one carries its slot in the answer,
    // "決定＿3" for slot 3, which main takes apart again.
    sub::click_box b = box_of(one.click_box_pic_name, face_down ? "ブザー" : "決定＿" + n(k));
    for (const char* name : {"ID", "BOX_ID", "表示位置"}) (*b)[name] = n(k);
    click_box_datas.insert_or_assign(k, b);
    one.pic_name_list = one.card_pic_data.pic_name_list;
    one.pic_name_list.push_back(one.click_box_pic_name);
    std::vector<std::string> pictures = one.pic_name_list;
    // The card's parent is not among its parts; it goes with the page.
    pictures.push_back(one.card_pic_data.oya_pic_name);
    // The card and its plate together: their top-left corner onto the grid point.
    const platform::Vec2 move = pic::get.zahyou_sabun(
        platform::Vec2{pic::get.zahyou(one.pic_name_list, 1).x,
                       pic::get.zahyou(one.pic_name_list, 1).y},
        platform::Vec2{kiso_zahyou.x + x_off, kiso_zahyou.y - y_off});
    pic::idou(one.card_pic_data.card_idou_pic_name_list, move.x, move.y, 0, 0, 1);
    pic::idou(one.click_box_pic_name, move.x, move.y, 0, 0, 1);
    battele_card_print::card_AUTO_awase(one.card_pic_data, 0);
    d::b("ざひょおお：" + n(static_cast<int>(kiso_zahyou.x + x_off)) + "," +
         n(static_cast<int>(kiso_zahyou.y - y_off)));
    // With 5 columns, slot 4 ends the row because 5 % 5 is 0, and slot 5 starts again at x 40, one
    // card height plus 10 lower. y_off is subtracted from the grid's y because y grows upwards.
    if ((k + 1) % X_MAX == 0) {
      y_off += size.y + 10;
      x_off = 0;
    } else {
      x_off += size.x + 10;
    }
    for (const std::string& p : pictures) list.push_back(p);
    print_data_dic.insert_or_assign(k, one);
  }
}

// The frame is placed and sized before anything else because the title and both arrows take their
// positions from its measured edges.
void card_itiran_menu::print_waku() {
  std::vector<std::string>& list = fresh(dic_name::waku);
  click_box_sub_syori = key_get::click_box_list_oya();
  const int L = layer_no_kiso;
  const std::string B = pic_name_kiso + dic_name::waku;
  const std::string frame = B + "＿枠" + "_枠";
  album_frame_template();
  picture::waku_print(frame, L + 7, 11);
  pic::pivot(frame, 1);
  pic::idou(frame, 20, 630, 0, 0, 0);
  // From its top-left corner at (20, 630) the frame covers x 20 to 530 and y 630 down to 220. The
  // white plate below takes the same measured area one layer behind it.
  pic::size(frame, 510, 410, 0, 0);
  const platform::Vec3 centre = pic::get.zahyou(frame, 0, 0, 0, 0, 1);
  const platform::Vec2 fsize = pic::get.size(frame, 0, 1);
  screen_box(frame + "拝見", centre.x, centre.y, fsize.x, fsize.y, L + 6, 255, 255, 255);
  pic::alpha(frame + "拝見", 120, 0, 0, 0);
  list.insert(list.end(), {frame, frame + "拝見"});

  const std::string title = B + "ページタイトル" + "文字";
  const platform::Vec3 top = pic::get.zahyou(frame, 5, 0, 0, 0, 1);  // top centre
  // Above its own frame (L + 6), which is opaque.
  picture::text_print(title, mz::text("カード一覧_" + list_titite_list[now_page]), L + 7, 7);
  pic::pivot(title, 7);
  pic::idou(title, top.x, top.y + 20, 0, 0, 0);
  // The title is measured only after it has been placed, so its frame fits whatever text the
  // current page has.
  const platform::Vec3 tc = pic::get.zahyou(title, 0, 0, 0, 0, 1);
  const platform::Vec2 ts = pic::get.size(title, 0, 1);
  const std::string title_frame = B + "ページタイトル" + "枠";
  picture::waku_print(title_frame, L + 6, 2);
  pic::pivot(title_frame, 0);
  pic::idou(title_frame, tc.x, tc.y, 0, 0, 0);
  pic::size(title_frame, ts.x + 40, ts.y + 15, 0, 0);
  list.insert(list.end(), {title, title_frame});

  // With seven titles max_page is 6, so the forward arrow exists on pages 0 to 5, and a single
  // page has none.
  const bool next = now_page != max_page && max_page != 0;
  auto arrow = [&](const std::string& piece, int pivot, int corner, const std::string& text,
                   const std::string& result, int key) {
    const std::string A = B + "矢印" + piece;
    const platform::Vec3 at = pic::get.zahyou(frame, corner, 0, 0, 0, 1);
    picture::waku_print(A + "枠", L + 5, 1);
    pic::pivot(A + "枠", pivot);
    pic::idou(A + "枠", at.x, at.y + 10, 0, 0, 0);
    pic::size(A + "枠", 60, 30, 0, 0);
    const platform::Vec3 c = pic::get.zahyou(A + "枠", 0, 0, 0, 0, 1);
    picture::text_print(A + "文字", text, L + 6, 0);
    pic::pivot(A + "文字", 0);
    pic::idou(A + "文字", c.x, c.y, 0, 0, 0);
    screen_box(A + "ボックス", c.x, c.y, 60, 30, L + 5);
    sub::click_box b = box_of(A + "ボックス", result);
    (*b)["ID"] = n(key);
    click_box_sub_syori.insert_or_assign(key, b);
    list.insert(list.end(), {A + "枠", A + "文字", A + "ボックス"});
  };
  // Each arrow's lower outer corner 10 above the frame's upper corner on its side.
  if (next) arrow("＿ページ進", 3, 2, ">>", "次ページへ", 100);
  // The keys stay gapless from 100: page 0 has only forward at 100, page 3 has forward at 100 and
  // back at 101, and page 6 has only back at 100.
  if (now_page != 0) arrow("＿ページ戻る", 4, 1, "<<", "前ページへ", next ? 101 : 100);
}

void card_itiran_menu::print_batu() {
  // main draws this group once, as it does not change with the page; draw_page leaves it alone.
  std::vector<std::string>& list = fresh(dic_name::batu);
  const int L = layer_no_kiso;
  const framed f = framed_text(pic_name_kiso + dic_name::batu + "＿batuマーク", " X ", L + 106, 2,
                               50, 705, L + 105, L + 108, 20, 20);
  click_box_sub_batu = key_get::click_box_list_oya();
  sub::click_box b = box_of(f.click, "キャンセル");
  for (const char* name : {"ID", "BOX_ID", "表示位置"}) (*b)[name] = "";
  click_box_sub_batu.insert_or_assign(0, b);
  list.insert(list.end(), {f.mozi, f.waku, f.click});
}

void card_itiran_menu::print_saidaika() {
  std::vector<std::string>& list = fresh(dic_name::max_size);
  const int L = layer_no_kiso;
  const framed f = framed_text(pic_name_kiso + dic_name::max_size + "＿saidaika",
                               mz::text("カード一覧_最大化"), L + 15, 0, 1065, 520, L + 12,
                               L + 12, 15, 15);
  click_box_sub_saidaika = key_get::click_box_list_oya();
  sub::click_box b = box_of(f.click, "最大化");
  (*b)["ID"] = "100";
  (*b)["BOX_ID"] = "1";
  (*b)["表示位置"] = "0";
  click_box_sub_saidaika.insert_or_assign(0, b);
  list.insert(list.end(), {f.mozi, f.waku, f.click});
}

platform::Task<void> card_itiran_menu::card_pic_up(const print_data_s& card, float t) {
  const cls::card_PIC_data& c = card.card_pic_data;
  // The parent's layer value is 250 while a card is lifted, 100 on its way back and 0 at rest, so
  // a newly lifted card passes over the one returning.
  pic::set_layer(c.oya_pic_name, 250, 1);
  const platform::Vec3 bottom = pic::get.zahyou(c.main_card_pic_name, 7, 0, 0, 0, 1);
  // Where the bottom centre lands at full size: the card grows about its own position.
  pic::size(c.card_idou_pic_name_list, 100, 100, t, 0);
  // Measured from the position before the growth starts: a bottom centre at (100, 500) gives the
  // offset (750, 10). It is stored because card_pic_up_modosu needs the same amount to undo the
  // move.
  lift_offset_ = {850 - bottom.x, 510 - bottom.y};
  pic::idou(c.card_idou_pic_name_list, lift_offset_.x, lift_offset_.y, t, 0, 1);
  battele_card_print::card_AUTO_awase(c, t);
  co_return;
}

// Reverses card_pic_up by applying the negated offset. There is one offset for the whole object,
// so the lifted card must be lowered before another is lifted, or its way back is lost.
platform::Task<void> card_itiran_menu::card_pic_up_modosu(const print_data_s& card, float t) {
  const cls::card_PIC_data& c = card.card_pic_data;
  pic::size(c.card_idou_pic_name_list, itiran_card_size, itiran_card_size, t, 0);
  pic::idou(c.card_idou_pic_name_list, -lift_offset_.x, -lift_offset_.y, t, 0, 1);
  lift_offset_ = {0, 0};
  battele_card_print::card_AUTO_awase(c, t);
  // Detached so that the caller need not wait out the movement; the old card sinks while the next
  // one rises.
  platform::detach(layer_modosi(card, t));
  co_return;
}

// Takes the card by value because it is still waiting when main resets or replaces
// now_setumei_print.
platform::Task<void> card_itiran_menu::layer_modosi(print_data_s card, float t) {
  pic::set_layer(card.card_pic_data.oya_pic_name, 100, 1);
  // For the 0.5 second movement this waits 0.49, so the layer drops back just before the card
  // arrives.
  co_await wait::s(t - 0.01);
  pic::set_layer(card.card_pic_data.oya_pic_name, 0, 1);
}

platform::Task<void> card_itiran_menu::gensun_hyouzi() {
  if (!now_setumei_print) co_return;
  key_get key;
  // Taken at the moment of opening, so the view lies above everything on screen, including the
  // detail panel.
  const int L = pic::get.max_layer() + 300;
  const std::string dimmer = std::string("gensuunn") + "暗幕";
  const std::string image = std::string("gensuunn") + "card";
  veil(dimmer, L + 1);
  pic::alpha(dimmer, 120, 0.1, 0, 0);
  // The wait is longer than the 0.1 second fade, so the dimming is complete before the picture
  // appears; the closing steps keep the same margin before deleting the box.
  co_await wait::s(0.2);
  // A missing cell is an empty name: the picture layer's missing-picture path and its log.
  const std::string file = db::data("カード", now_setumei_print->card_DB_id, "画像");
  picture::print(image, "asset/pic/card_pic/gensun/" + file, L + 2);
  pic::pivot(image, 0);
  pic::idou(image, 640, 360, 0, 0, 0);
  pic::size(image, 38, 38, 0, 0);
  co_await wait::f();
  key.get_key_type(-1);
  // Both mouse buttons give the same answer and the table passed below is empty, so a click at any
  // place closes the view.
  key.hidari_click = "決定";
  key.migi_click = "決定";
  do {
    co_await key.get(key_get::click_box_list_oya());
  } while (key.key_kekka != "決定");
  sound::se("キャンセル");
  pic::del(image);
  pic::alpha(dimmer, 0, 0.1, 0, 0);
  co_await wait::s(0.2);
  pic::del(dimmer);
}

void card_itiran_menu::draw_page() {
  // Slots reuse the same picture names on each page. If the old record stayed, a click on the same
  // slot of the new page would look like a second click on the lifted card.
  now_setumei_print.reset();
  print_data();
  print_waku();
  fresh(pic_name_kiso + dic_name::carsol);
  data_list_iti = 0;
}

platform::Task<void> card_itiran_menu::main() {
  // Everything on this screen is layered from this base, so it is read before the first picture is
  // made.
  layer_no_kiso = pic::get.max_layer() + 10;
  // Needed before data_get, which stores this row for unmet cards; print_data later compares
  // against it to find the face-down ones.
  NO_card_ID = db::db_name_iti("カード", "カード裏側");
  data_get();
  one_page_DATA_SU = X_MAX * Y_MAX;
  max_page = static_cast<int>(list_titite_list.size()) - 1;
  const std::string backdrop = pic_name_kiso + "暗幕";
  // The backdrop is in no picture group, so neither a page change nor END removes it.
  veil(backdrop, layer_no_kiso + 1);
  pic::alpha(backdrop, 255, 1.0, 0, 0);
  co_await wait::s(1.1);
  print_batu();
  draw_page();
  key_get key;
  // The merged table is built only when this is set, so any branch that changes one of the four
  // source tables has to set it before the next pass.
  bool fresh_table = true;
  sub::click_box_table table;
  for (;;) {
    if (fresh_table) {
      fresh_table = false;
      table = key_get::click_box_list_oya();
      sub::dic_click_oya_copy(table, click_box_datas);
      sub::dic_click_oya_copy(table, click_box_sub_syori);
      sub::dic_click_oya_copy(table, click_box_sub_batu);
      sub::dic_click_oya_copy(table, click_box_sub_saidaika);
    }
    key.get_key_type(-1);
    key.migi_click = "";
    co_await key.get(table);
    const std::string r = key.key_kekka;
    key.mausu_gasane_out_list.clear();
    if (str::check(r, "決定")) {
      // The middle button's "決定" names no card: nothing happens.
      const std::size_t at = r.find("＿");
      // The mark "＿" takes three bytes in UTF-8, so "決定＿12" leaves "12".
      const int k = at == std::string::npos ? -1 : str::str_int(r.substr(at + 3));
      // The pointer stays good through the waits below because only a page redraw clears
      // print_data_dic, and none happens in this branch.
      const print_data_s* card = k < 0 ? nullptr : print_data_dic.find(k);
      if (card == nullptr) continue;
      sound::se("決定", "決定音", 0, 0.01f);
      fresh_table = true;
      data_list_iti = str::str_int(attr(click_box_datas, k, "ID"));
      carsol_iti = str::str_int(attr(click_box_datas, k, "表示位置"));
      click_kani_eff::main(card->click_box_pic_name, "クリックA");
      // Decided before anything is lowered or reset: a click on the lifted card only puts it back,
      // while a click on another one swaps the two.
      const bool same = now_setumei_print && now_setumei_print->click_box_pic_name ==
                                                  card->click_box_pic_name;
      if (now_setumei_print) co_await card_pic_up_modosu(*now_setumei_print, 0.5f);
      // The open panel goes before another is drawn, so none of it stays behind.
      close_panel();
      if (same) {
        now_setumei_print.reset();
        continue;
      }
      // A copy is kept, since the next click needs the lifted card's picture names to lower it.
      now_setumei_print = *card;
      co_await card_pic_up(*card, 0.5f);
      setumei_pic_data = battele_sousa_sub::card_setumei_print(
          -1, card->card_DB_id, pic_name_kiso + "カード説明", layer_no_kiso + 1000, {600, 470},
          -1, nullptr);
      // Its click box becomes active on the next pass, when the table is merged again.
      print_saidaika();
      co_await wait::s(0.1);
    } else if (str::check(r, "ブザー")) {
      sound::se("ブザー");
    } else if (str::check(r, "最大化")) {
      sound::se("決定");
      co_await gensun_hyouzi();
    } else if (str::check(r, "キャンセル")) {
      sound::se("キャンセル");
      END();
      // The wait of 0.34 outlasts the 0.24 second fade, so the backdrop is gone from view before
      // it is deleted.
      pic::alpha(backdrop, 0, 0.24, 0, 0);
      co_await wait::s(0.34);
      pic::del(backdrop);
      co_return;
    } else if (str::check(r, "前ページへ") || str::check(r, "次ページへ")) {
      const int before = now_page;
      // Clamped at both ends; a step that leaves the page unchanged is dropped below without sound
      // or redraw, and an open panel stays open.
      now_page = str::check(r, "前ページへ") ? std::max(now_page - 1, 0)
                                               : std::min(now_page + 1, max_page);
      if (now_page == before) continue;
      sound::se("ページ切り替え", "ページ");
      // The panel goes first because its card is about to be deleted with the old page.
      close_panel();
      draw_page();
      fresh_table = true;
    }
  }
}

}  // namespace grotto
