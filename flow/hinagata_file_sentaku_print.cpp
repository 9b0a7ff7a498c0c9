// The template file chooser's drawing: the rows of the page, the path row and the outer
// controls, each rebuilding its own click-box table.
#include "core/str.hpp"
#include "data/mz.hpp"
#include "flow/hinagata_file_sentaku.hpp"
#include "flow/list_page.hpp"
#include "flow/screen_box.hpp"
#include "input_ui/key_get.hpp"
#include "picture/pic.hpp"
#include "picture/pic_get.hpp"
#include "picture/picture.hpp"
#include "platform/text/number_format.hpp"

namespace grotto {

using flow_detail::screen_box;
using platform::Vec2;
using platform::Vec3;

namespace {

// Reads a drawn picture's position back at the given pivot point, 0 being its centre. The layout
// builds on these measured points, so the picture must already stand in place.
Vec3 point(const std::string& pic_name, int pivot) {
  return pic::get.zahyou(pic_name, pivot, 0, 0, 0, 1);
}

// A text picture (top-left aligned) with its `pivot` point at `at`; its centre and size.
void label(const std::string& name, const std::string& text, int layer, int pivot, Vec2 at,
           Vec3& centre, Vec2& size) {
  // Pivot and move come before the reads: the centre is right only once the text stands at its
  // final place, and callers centre the frame on it.
  picture::text_print(name, text, layer, 1, 0);
  pic::pivot(name, pivot);
  pic::idou(name, at.x, at.y, 0, 0, 0);
  centre = point(name, 0);
  size = pic::get.size(name, 0, 1);
}

// A frame (type 1) centred on `centre`, w by h.
void frame(const std::string& name, int layer, Vec3 centre, float w, float h) {
  picture::waku_print(name, layer, 1);
  pic::pivot(name, 0);
  pic::idou(name, centre.x, centre.y, 0, 0, 0);
  pic::size(name, w, h, 0, 0);
}

std::string two(int n) {
  return str::ume(platform::number_text(n), "99", " ");
}

}  // namespace

// Needs data_index_list sorted and now_page within range. Picture names and box keys restart at 0
// on each page, so the list and the table are renewed first; otherwise a shorter page would keep
// boxes of the one before.
void hinagata_file_sentaku::print_data() {
  const int L = layer_no_kiso + layer_no_s::main;
  std::vector<std::string>& list = fresh_list(dic_name::main);
  click_box_datas = key_get::click_box_list_oya();
  // 1. An empty folder: one box with no attributes but its priority.
  if (data_index_list.empty()) {
    sub::click_box b = key_get::click_box_list_ko();
    (*b)["優先順位"] = "0";
    click_box_datas.insert_or_assign(0, b);
    return;
  }
  // 2.
  flow_detail::lay_page(
      static_cast<int>(data_index_list.size()), one_page_DATA_SU, now_page, X_MAX,
      [&](int k, int i, float b, float s) {
        // Two lookups: i counts in display order, index points into data_list. With ten a page,
        // row k = 3 of now_page 2 has i = 23 and shows data_list[data_index_list[23]].
        const int index = data_index_list[static_cast<std::size_t>(i)];
        const std::string E = pic_name_kiso + dic_name::main + "＿" + platform::number_text(k);
        // y grows upward, so s is subtracted. With the default kiso_zahyou the first row's top is
        // at 600; after a row measured 40 high, s is 50 and the next top is 550.
        const flow_detail::list_slot slot =
            flow_detail::draw_slot(E, L, 1, kiso_zahyou.x + b, kiso_zahyou.y - 100 - s, 400, 40,
                                   data_list[static_cast<std::size_t>(index)].print_file_name, 380);
        for (const std::string* name : {&slot.waku, &slot.mozi, &slot.click}) list.push_back(*name);
        // The box carries both numbers: k, the row on the page, and index as its ID, which leads
        // straight back to the data_list entry.
        click_box_datas.insert_or_assign(k, flow_detail::slot_box(slot.click, k, index));
        return slot.size;
      });
}

void hinagata_file_sentaku::print_folder() {
  const int L = layer_no_kiso + layer_no_s::main;
  std::vector<std::string>& list = fresh_list(dic_name::flodr);
  click_box_floders = key_get::click_box_list_oya();
  const std::vector<accsec_data>* steps = floder_accsec_dic.find(now_folder_path);
  if (!steps) return;
  std::vector<std::string> frames;
  float x = 0;
  for (std::size_t i = 0; i < steps->size(); ++i) {
    const std::string n = platform::number_text(static_cast<int>(i));
    const std::string P = pic_name_kiso + dic_name::flodr + "＿" + n;
    const std::string mozi = P + "_文字", waku = P + "_枠", click = P + "_クリック";
    // 1.
    Vec3 centre;
    Vec2 size;
    // x sums the frame widths and gaps so far. By default a first text 100 wide starts at 70 and
    // its frame, 20 wider around the same centre, spans 60 to 180; x becomes 130, so the next text
    // starts at 200 and its frame at 190, a gap of 10.
    label(mozi, (*steps)[i].print_str, L + 5, 1, {kiso_zahyou.x + 30 + x, kiso_zahyou.y}, centre,
          size);
    // 2.
    frame(waku, L + 2, centre, size.x + 20, size.y + 10);
    const Vec3 frame_centre = point(waku, 0);
    const Vec2 frame_size = pic::get.size(waku, 0, 1);
    // 3.
    screen_box(click, frame_centre.x, frame_centre.y, frame_size.x, frame_size.y, L + 10);
    sub::click_box b = key_get::click_box_list_ko();
    (*b)["配列NO"] = click;
    (*b)["左クリック"] = "フォルダ選択＿" + n;
    (*b)["優先順位"] = "0";
    (*b)["ID"] = n;
    (*b)["BOX_ID"] = n;
    (*b)["表示位置"] = n;
    click_box_floders.insert_or_assign(static_cast<int>(i), b);
    for (const std::string* name : {&mozi, &waku, &click}) list.push_back(*name);
    frames.push_back(waku);
    // 4.
    x += frame_size.x + 10;
  }
  // A row wider than the screen slides left so that it ends 20 inside the right edge.
  const float R = pic::get.zahyou(frames, 2).x;
  // The list holds texts, frames and click areas alike, so they move together. A right edge of
  // 1400 gives a shift of -140 and ends at 1260.
  if (R > 1280) pic::idou(list, 1280 - R - 20, 0, 0.25, 0, 1);
}

std::string hinagata_file_sentaku::control(std::vector<std::string>& list,
                                           const std::string& suffix, const std::string& text,
                                           int pivot, Vec2 at, const std::string& result) {
  const int W = layer_no_kiso + layer_no_s::sotowaku;
  const std::string O = pic_name_kiso + dic_name::waku + suffix;
  const std::string mozi = O + "_文字", waku = O + "_枠", click = O + "_クリック";
  // The close button lies 100 layers higher and has a tighter frame.
  const bool close = result == "キャンセル";
  // A path row that slides left can pass under the close button at its left end. Rows and path
  // steps reach 20 above layer_no_kiso, while the close button's pictures lie 102 to 105 above it
  // and so stay in front.
  const int text_layer = W + (close ? 101 : 5), frame_layer = W + (close ? 100 : 2),
            click_layer = W + (close ? 103 : 10);
  const float pad_x = close ? 20 : 40, pad_y = close ? 20 : 15;
  Vec3 centre;
  Vec2 size;
  label(mozi, text, text_layer, pivot, at, centre, size);
  frame(waku, frame_layer, centre, size.x + pad_x, size.y + pad_y);
  screen_box(click, centre.x, centre.y, size.x + pad_x, size.y + pad_y, click_layer);
  sub::click_box b = key_get::click_box_list_ko();
  (*b)["配列NO"] = click;
  (*b)["左クリック"] = result;
  (*b)["優先順位"] = "0";
  // Keys count up in drawing order, so they depend on which controls are shown: the close button
  // is 0 when there is a single page but 2 on a middle page. Tell controls apart by "左クリック", not
  // by key.
  click_box_waku_datas.insert_or_assign(static_cast<int>(click_box_waku_datas.size()), b);
  for (const std::string* name : {&mozi, &waku, &click}) list.push_back(*name);
  return waku;
}

void hinagata_file_sentaku::print_sotowaku_data() {
  std::vector<std::string>& list = fresh_list(dic_name::waku);
  click_box_waku_datas = key_get::click_box_list_oya();
  const float y = kiso_zahyou.y - 60;
  // Both page numbers count from 0, so these tests hide a button that would lead past either end.
  if (now_page != 0) control(list, "＿前のページ", "<<", 1, {40, y}, "前のページ");
  if (now_page != max_page) control(list, "＿次のページ", ">>", 2, {1240, y}, "次のページ");
  control(list, "＿batuマーク", " X ", 2, kiso_zahyou, "キャンセル");
  if (max_page > 0)
    control(list, "＿ページ表記", two(now_page + 1) + "/" + two(max_page + 1), 1, {120, y},
            "ページ選択");
  const std::string order = control(
      list, "＿ソート内容",
      mz::text(sort_syouzyun_kouzyun == 1 ? "汎用ファイルソート_昇順" : "汎用ファイルソート_降順"),
      2, {1160, y}, "ソート降順昇順変更");
  // The order button's width follows its text, so its place is read after it is drawn, and the
  // sort key button is set 40 to the left of that point.
  const Vec3 left = point(order, 8);
  control(list, "＿ソート種類",
          mz::text("汎用ファイルソート_名") + mz::text(sort_type == 1
                                                           ? "汎用ファイルソート_更新日時"
                                                           : "汎用ファイルソート_ファイル名"),
          6, {left.x - 40, left.y}, "ソート変更");
}

}  // namespace grotto
