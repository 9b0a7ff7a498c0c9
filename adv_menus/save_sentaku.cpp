/*
 * Shows the save slots as pages of a grid and, by sentaku_type, writes the running record save::l
 * into the chosen slot or replaces save::l with the slot's record. main keeps the order: data_get
 * reads the slot files, data_sort fills the list of slots to show, new_data_sagasi picks the
 * newest and its page, then the drawing methods lay out pictures and click boxes for an input
 * loop. A slot's place in data_list is its number, and its click box carries that number back as
 * "ID". Saving keeps the screen open; loading or cancelling closes it.
 */
#include "adv_menus/save_sentaku.hpp"

#include <algorithm>
#include <exception>
#include <memory>

#include "adv_menus/menu_boxes.hpp"
#include "core/d.hpp"
#include "core/file_cont.hpp"
#include "core/sort.hpp"
#include "core/str.hpp"
#include "core/wait.hpp"
#include "data/c_temp.hpp"
#include "data/mz.hpp"
#include "data/save.hpp"
#include "input_ui/keikoku.hpp"
#include "input_ui/key_get.hpp"
#include "input_ui/sentakusi.hpp"
#include "picture/click_eff/click_kani_eff.hpp"
#include "picture/dorrow.hpp"
#include "picture/pic.hpp"
#include "picture/pic_effect.hpp"
#include "picture/pic_get.hpp"
#include "picture/pic_layout.hpp"
#include "picture/picture.hpp"
#include "platform/files/folder_tree.hpp"
#include "platform/runtime/clock.hpp"
#include "platform/text/number_format.hpp"
#include "sound/sound.hpp"

namespace grotto {
namespace {

using adv_menus_detail::box_entry;
using adv_menus_detail::hit_box_over;

// Fixed-width fields from year down to second, so comparing two such texts also compares their
// times.
constexpr const char* date_format = "yyyy/MM/dd HH:mm:ss";

std::string n_text(int n) {
  return platform::number_text(n);
}

// The path code below splits and tests on "/" alone, so each path is brought to that form first.
std::string slashes(std::string s) {
  std::replace(s.begin(), s.end(), '\\', '/');
  return s;
}

// Scaled to at most w wide (never enlarged), its height kept.
void fit(const std::string& name, float w) {
  const platform::Vec2 s = pic::get.mozi_tyousei_size(name, w, -1, 1);
  pic::size(name, s.x, 100, 0, 0);
}

// A text picture anchored at its `pivot` point (x, y).
void text_at(const std::string& name, const std::string& text, int layer, int pivot, float x,
             float y) {
  picture::text_print(name, text, layer, 1, 0);
  pic::pivot(name, pivot);
  pic::idou(name, x, y, 0, 0, 0);
}

void frame_at(const std::string& name, int kind, int layer, int pivot, float x, float y, float w,
              float h) {
  picture::waku_print(name, layer, kind);
  pic::pivot(name, pivot);
  pic::size(name, w, h, 0, 0);
  pic::idou(name, x, y, 0, 0, 0);
}

// As used here, point 0 is the centre, 1 to 4 run from the top left clockwise to the bottom left,
// 6 is the right edge and 8 the left. y grows upward, so "y - 10" is lower on the screen.
platform::Vec3 at(const std::string& name, int pivot) {
  return pic::get.zahyou(name, pivot, 0, 0, 0, 1);
}

platform::Vec2 size_of(const std::string& name) {
  return pic::get.size(name, 0, 1);
}

// A missing key, a null box and a missing attribute all give "", so callers need only one test.
std::string attribute(const sub::click_box_table& table, int key, const std::string& name) {
  const sub::click_box* box = table.find(key);
  if (!box || !*box) return "";
  const std::string* v = (*box)->find(name);
  return v ? *v : "";
}

std::string part(const platform::OrderedMap<std::string, std::string>& parts,
                 const std::string& key) {
  const std::string* v = parts.find(key);
  return v ? *v : "";
}

// The hook, when set, decides the file name alone. Without it "剣士" becomes "剣士通常", and a word
// other than the two characters stays as it is.
std::string kao_icon(const save_l& record, const std::string& word) {
  if (save_sentaku::hooks.kao_giura_syutoku)
    return save_sentaku::hooks.kao_giura_syutoku(record, word);
  return word == "剣士" || word == "魔導士" ? word + "通常" : word;
}

}  // namespace

// Works only while type is 0, so a slot once marked 2 is not read again until its type is put back
// to 0, as save_to does. Afterwards type 0 goes with a filled save_data and type 2 with an empty
// one.
void save_sentaku::main_data::get_save_data() {
  if (type != 0) return;
  save_data.emplace();
  if (!save_data->load_syori(FULL_path)) {
    type = 2;
    save_data.reset();
  }
}

void save_sentaku::dic_chk(const std::string& name) {
  if (!pic_name_list_dic.contains(name)) pic_name_list_dic[name] = {};
}

// Deletes the pictures of the last drawing before handing out the emptied list. That is what lets
// print_data, batu_botan and print_waku run again; each picture they make must be added to the
// list, or neither the next drawing nor END would delete it.
std::vector<std::string>& save_sentaku::fresh_list(const std::string& name) {
  dic_chk(name);
  std::vector<std::string>& list = *pic_name_list_dic.find(name);
  pic::del(list, 0);
  list.clear();
  return list;
}

// The veil is in none of these lists, so main ends it separately through kagekake_pic_name.
void save_sentaku::END() {
  for (const auto& [name, list] : pic_name_list_dic) pic::del(list, 0);
  pic_name_list_dic.clear();
}

//---------------------------------------------------------------------------------------------
// Reading and ordering the slots
//---------------------------------------------------------------------------------------------

void save_sentaku::data_get() {
  // 1.
  folder_data_ITI_dic.clear();
  floder_accsec_dic.clear();
  data_list.clear();
  if (defalt_folder_path.empty()) defalt_folder_path = slashes(save::save_floder_loacl);
  // 2.
  std::string root = slashes(c_temp::loacl_address);
  // The root gets its closing slash here because the folder is appended to it directly; a slash at
  // the end of the folder is dropped below because the slot path adds its own.
  if (!root.empty() && !root.ends_with('/')) root += '/';
  std::string folder = root + defalt_folder_path;
  if (folder.ends_with('/')) folder.pop_back();
  file_cont::CHECK_FOLDER(folder + "/", 1);
  d::b("サーチ開始(" + n_text(platform::count_folders_below(folder)) + "):" + folder);
  // 3.
  folder_data_ITI_dic.insert_or_assign(defalt_folder_path, {});
  // 4.
  for (int i = 0; i < slot_su; ++i) {
    // The file name carries the slot number counted from 0, while the label on the screen counts
    // from 1.
    const std::string path =
        folder + "/" + save::save_loacl_file_name + n_text(i) + save::kaku_tyousi;
    d::b(path);
    main_data slot;
    slot.data_iti = i;
    slot.type = 0;
    slot.FULL_path = slashes(path);
    slot.get_save_data();
    // Only a record that could be read gets a file time.
    if (slot.type == 0) {
      if (const auto ms = platform::last_write_ms(slot.FULL_path))
        slot.kousin_date = platform::format_time(date_format, platform::from_wall_ms(*ms));
    }
    slot.print_file_name =
        str::mozi_syouryaku(str::kiridasi.back(slot.FULL_path, "/", 0, 1), 10, 7, "…");
    slot.floder_path = defalt_folder_path;
    // Unreadable slots are listed too, otherwise the player could not pick an empty one to save
    // into. Pushing one entry for each i keeps data_list[i].data_iti equal to i, which the rest of
    // the class relies on when it indexes by slot number.
    data_list.push_back(std::move(slot));
    folder_data_ITI_dic.find(defalt_folder_path)->push_back(i);
  }
  // 5.
  for (const auto& [path, indexes] : folder_data_ITI_dic) {
    if (floder_accsec_dic.contains(path)) continue;
    std::vector<accsec_data> parts;
    std::string so_far;
    for (const std::string& c : str::hairetu(path, "/", -1, 0)) {
      if (c.empty()) continue;
      // Each part carries the whole path up to itself: "a/b" gives "a/" and then "a/b/", and the
      // last one gets titile_flag.
      so_far += c + "/";
      accsec_data a;
      a.path = so_far;
      a.print_str = str::mozi_syouryaku(c + "/", 12, 0, "…");
      parts.push_back(std::move(a));
    }
    if (!parts.empty()) parts.back().titile_flag = 1;
    floder_accsec_dic.insert_or_assign(path, std::move(parts));
  }
}

void save_sentaku::data_sort() {
  d::b("今選択フォルダ：" + now_folder_path);
  // A folder that was not read falls back to the default one. If that is missing as well, the list
  // stays empty and print_data draws only the title.
  if (!folder_data_ITI_dic.contains(now_folder_path)) now_folder_path = defalt_folder_path;
  data_index_list.clear();
  const std::vector<int>* indexes = folder_data_ITI_dic.find(now_folder_path);
  if (!indexes) return;
  sort sorter;
  sorter.sort_type = 0;
  for (std::size_t pos = 0; pos < indexes->size(); ++pos) {
    const int i = (*indexes)[pos];
    // The slot number travels through the sorter as text and is read back from iti below, so
    // data_index_list holds indexes into data_list, not places in the folder's list.
    sorter.data(n_text(i), n_text(static_cast<int>(pos)),
                data_list[static_cast<std::size_t>(i)].kousin_date, 0);
  }
  sorter.start(1, 1);
  for (const sort::data_list_ko& row : sorter.data_list)
    data_index_list.push_back(str::str_int(row.iti));
}

// Finds the newest slot by the save time inside the record, not by the file's time. It also moves
// now_page to that slot's page, so a caller that wants to stay on its page must keep the number
// and put it back. With no readable slot it leaves -1, which matches no slot, and page 0.
void save_sentaku::new_data_sagasi() {
  new_data_iti = -1;
  now_page = 0;
  sort sorter;
  sorter.sort_type = 1;
  for (const main_data& slot : data_list) {
    if (slot.type != 0 || !slot.save_data) continue;
    sorter.data(n_text(slot.data_iti), slot.save_data->data("セーブ時間"), "", 0);
  }
  if (sorter.data_list.empty()) return;
  sorter.start(0, 0);
  new_data_iti = str::str_int(sorter.data_list.front().iti);
  // With 6 slots a page, slot number 13 gives 13 / 6 = page 2. This needs one_page_DATA_SU and
  // max_page, so main sets both before the call.
  if (one_page_DATA_SU > 0) now_page = std::min(max_page, new_data_iti / one_page_DATA_SU);
}

//---------------------------------------------------------------------------------------------
// Drawing
//---------------------------------------------------------------------------------------------

void save_sentaku::print_data() {
  // 1.
  std::vector<std::string>& list = fresh_list(dic_name::main);
  click_box_datas = key_get::click_box_list_oya();
  const std::string P = pic_name_kiso + dic_name::main;
  const int M = layer_no_kiso + layer_no_s::main;
  // 2.
  const std::string head = P + "＿ロードセーブタイトル";
  frame_at(head + "_枠", 1, M + 2, 2, 1220, 650, 100, 40);
  const platform::Vec3 hc = at(head + "_枠", 0);
  text_at(head + "_文字", mz::text(sentaku_type == 1 ? "汎用_セーブ" : "汎用_ロード"), M + 5, 0,
          hc.x, hc.y);
  fit(head + "_文字", 80);
  list.insert(list.end(), {head + "_枠", head + "_文字"});
  // 3.
  const int first = now_page * one_page_DATA_SU;
  d::b("ｈっようじいち：" + n_text(first) + " = " + n_text(now_page) + "*" +
       n_text(one_page_DATA_SU));
  if (data_index_list.empty()) {
    // This box has no "ID", and main ignores a decision on such a box, so an empty list cannot
    // lead to a slot.
    sub::click_box inert = key_get::click_box_list_ko();
    (*inert)["優先順位"] = "0";
    click_box_datas.insert_or_assign(0, inert);
    return;
  }
  // The last page may be short: with 10 slots at 4 a page, page 2 starts at 8 and draws min(4, 10
  // - 8) = 2.
  const int count = std::min(one_page_DATA_SU, static_cast<int>(data_index_list.size()) - first);
  // 4.
  float e = 0, f = 0;
  for (int i = 0; i < count; ++i) {
    const int index = data_index_list[static_cast<std::size_t>(first + i)];
    print_slot(list, i, index, f, e);
    // The step is measured on the frame print_slot has just placed, so it must be read after that
    // call. With X_MAX at 2, the third slot starts again at f = 0, one frame height plus 10
    // further down.
    const platform::Vec2 s = size_of(P + "＿" + n_text(i) + "_枠");
    if ((i + 1) % X_MAX == 0) {
      e += s.y + 10;
      f = 0;
    } else {
      f += s.x + 10;
    }
  }
}

void save_sentaku::print_slot(std::vector<std::string>& list, int i, int index, float f, float e) {
  const main_data& slot = data_list[static_cast<std::size_t>(index)];
  const std::string S = pic_name_kiso + dic_name::main + "＿" + n_text(i);
  const int M = layer_no_kiso + layer_no_s::main;
  const int mozi = M + layer_no_s::sub::mozi;

  const std::string frame = S + "_枠";
  frame_at(frame, 1, M + layer_no_s::sub::waku, 1, kiso_zahyou.x + f, kiso_zahyou.y - 100 - e, 400,
           140);
  list.push_back(frame);
  const std::string area = S + "_クリック";
  hit_box_over(area, frame, M + layer_no_s::sub::click);
  list.push_back(area);
  // Two numbers are kept apart here: i is the place on the page and names the result, index is the
  // slot number. A click on place 1 of a later page returns "決定＿1", and main looks up box 1 to
  // learn which slot it stands for.
  sub::click_box box = box_entry(area, "決定＿" + n_text(i), "", n_text(index));
  (*box)["マウス重ね"] = "移動＿" + n_text(i);
  (*box)["BOX_ID"] = n_text(i);
  (*box)["表示位置"] = n_text(i);
  click_box_datas.insert_or_assign(i, box);

  const platform::Vec3 p1 = at(frame, 1), p2 = at(frame, 2), p3 = at(frame, 3), p4 = at(frame, 4);
  const std::string label = S + "_文字";
  text_at(label, "save." + str::ume(n_text(index + 1), "99", ""), mozi, 1, p1.x + 10, p1.y - 10);
  fit(label, 380);
  list.push_back(label);
  // An empty slot ends here with its frame, click area and label, which is enough to choose it.
  if (slot.type != 0 || !slot.save_data) return;
  const save_l& r = *slot.save_data;

  const std::string turn = S + "_ターン表記";
  text_at(turn, n_text(str::str_int(r.data("現在ターン"))) + " " + mz::text("闇種_ターン"), mozi, 2,
          p2.x - 10, p2.y - 10);
  fit(turn, 380);
  list.push_back(turn);

  const float x0 = p1.x + 10, y0 = p1.y - 30;
  auto icon = [&](const std::string& name, const std::string& file, float x) {
    picture::print(name, kao_icon_folder + file, mozi);
    pic::pivot(name, 1);
    pic::idou(name, x, y0, 0, 0, 0);
    pic::size(name, 75, 75, 0, 0);
    list.push_back(name);
  };
  // A non-zero "洞窟モード" draws both characters, the second starting half a frame further right.
  // Otherwise one tutorial icon and a title take their place.
  if (str::str_int(r.data("洞窟モード")) != 0) {
    const float half = size_of(frame).x / 2;
    for (const char* word : {"剣士", "魔導士"}) {
      const std::string w = word;
      const std::string face = S + "_顔_" + w;
      icon(face, kao_icon(r, w), w == "剣士" ? x0 : x0 + half);
      const std::string gauge = S + "_文字_" + w + "_闇ゲージ";
      // The record keys are built from the character's word, such as "剣士闇種フラグ" and "剣士闇ゲージ". The
      // percentage is shown only when that flag is not 0.
      const std::string text =
          str::str_int(r.data(w + "闇種フラグ")) != 0
              ? str::ume(n_text(str::str_int(r.data(w + "闇ゲージ"))), "999", " ") + "%"
              : mz::text("闇種_種なし");
      const platform::Vec3 p6 = at(face, 6);
      text_at(gauge, text, mozi, 1, p6.x + (w == "剣士" ? 0 : 5), p6.y);
      fit(gauge, 380);
      list.push_back(gauge);
    }
  } else {
    const std::string face = S + "_顔";
    icon(face, tutorial_icon, x0);
    const std::string title = S + "_文字_チュートリアルタイトル";
    const platform::Vec3 p6 = at(face, 6);
    text_at(title, mz::text("闇種_チュートリアル_セーブ"), mozi, 1, p6.x + 10, p6.y);
    fit(title, 380);
    list.push_back(title);
  }

  const auto t = str::time_save_STR(r.data("セーブ時間"));
  const std::string when = S + "_文字_保存時間";
  text_at(when,
          part(t, "年") + "/" + part(t, "月") + "/" + part(t, "日") + " " + part(t, "時") + ":" +
              part(t, "分") + ":" + part(t, "秒"),
          mozi, 3, p3.x - 10, p3.y + 10);
  list.push_back(when);

  if (index == new_data_iti) {
    const std::string mark = S + "_文字_NEW";
    text_at(mark, mz::text("ADVメニュー＿最新セーブ"), mozi, 4, p4.x + 10, p4.y + 10);
    pic::color(mark, 230, 230, 0, 0, 0, 0);
    list.push_back(mark);
  }
}

void save_sentaku::batu_botan() {
  std::vector<std::string>& list = fresh_list(dic_name::batu);
  click_box_batu = key_get::click_box_list_oya();
  const std::string B = pic_name_kiso + dic_name::batu + "＿batuマーク";
  const int M = layer_no_kiso + layer_no_s::main;
  // The text comes first because the frame is centred on it and sized from it, with 10 to spare on
  // each side. The frame still lies behind, one layer lower.
  text_at(B + "_文字", " X ", M + 101, 2, 60, 680);
  const platform::Vec3 c = at(B + "_文字", 0);
  const platform::Vec2 s = size_of(B + "_文字");
  const std::string frame = "ｓｓｓｓｓｓｓｓｓｓｓｓ" + B + "_枠";
  frame_at(frame, 1, M + 100, 0, c.x, c.y, s.x + 20, s.y + 20);
  const std::string area = B + "_クリック";
  hit_box_over(area, frame, M + 103);
  list.insert(list.end(), {B + "_文字", frame, area});
  sub::click_box box = box_entry(area, "キャンセル");
  click_box_batu.insert_or_assign(0, box);
}

void save_sentaku::print_waku() {
  std::vector<std::string>& list = fresh_list(dic_name::waku);
  click_box_sub_syori = key_get::click_box_list_oya();
  const std::string W = pic_name_kiso + dic_name::waku;
  const int M = layer_no_kiso + layer_no_s::main;
  // The counter's frame shares its text's layer: the text is drawn again after the frame so
  // that it stays in front.
  const std::string counter = W + "ページタイトル" + "文字";
  const std::string counter_frame = W + "ページタイトル" + "枠";
  const std::string count_text = n_text(now_page + 1) + "/" + n_text(max_page + 1);
  text_at(counter, count_text, M + 1, 0, 215, 620);
  const platform::Vec2 ts = size_of(counter);
  const platform::Vec3 tc = at(counter, 0);
  frame_at(counter_frame, 2, M + 1, 0, tc.x, tc.y, ts.x + 40, ts.y + 15);
  text_at(counter, count_text, M + 1, 0, 215, 620);
  list.insert(list.end(), {counter_frame, counter});

  auto arrow = [&](const std::string& N, const std::string& label, int pivot, float x, float y,
                   int key, const std::string& result) {
    frame_at(N + "枠", 1, M, pivot, x, y, 60, 30);
    const platform::Vec3 c = at(N + "枠", 0);
    text_at(N + "文字", label, M + 1, 0, c.x, c.y);
    hit_box_over(N + "ボックス", N + "枠", M);
    list.insert(list.end(), {N + "枠", N + "文字", N + "ボックス"});
    click_box_sub_syori.insert_or_assign(key, box_entry(N + "ボックス", result, "", n_text(key)));
  };
  // On the last page, or when there is just one, no forward arrow is drawn and no box is
  // registered for it.
  const bool next = now_page != max_page && max_page != 0;
  if (next) {
    const platform::Vec3 p6 = at(counter_frame, 6);
    arrow(W + "矢印" + "＿ページ進", ">>", 8, p6.x + 10, p6.y, 100, "次ページへ");
    d::b("とうろくううう");
  }
  if (now_page != 0) {
    const platform::Vec3 p8 = at(counter_frame, 8);
    // The back arrow takes key 100 when there is no forward arrow, so the keys in this table run
    // from 100 without a gap.
    arrow(W + "矢印" + "＿ページ戻る", "<<", 6, p8.x - 10, p8.y, next ? 101 : 100, "前ページへ");
  }
}

//---------------------------------------------------------------------------------------------
// Saving
//---------------------------------------------------------------------------------------------

bool save_sentaku::save_to(int index) {
  main_data& slot = data_list[static_cast<std::size_t>(index)];
  bool written = true;
  try {
    save::l.save_syori(slot.FULL_path);
  } catch (const std::exception& e) {
    // The old file stays as it was.
    d::b("セーブデータを書き込めません：" + slot.FULL_path + " (" + e.what() + ")", 1);
    written = false;
  }
  // get_save_data does nothing unless type is 0, so an empty slot that has just been written must
  // be reset first.
  slot.type = 0;
  slot.save_data.reset();
  slot.get_save_data();
  if (slot.type == 0) {
    if (const auto ms = platform::last_write_ms(slot.FULL_path))
      slot.kousin_date = platform::format_time(date_format, platform::from_wall_ms(*ms));
  } else {
    slot.kousin_date.clear();
  }
  if (written && slot.type != 0) d::b("書いたセーブデータが読めません：" + slot.FULL_path, 1);
  return written && slot.type == 0;
}

//---------------------------------------------------------------------------------------------
// The screen
//---------------------------------------------------------------------------------------------

platform::Task<void> save_sentaku::main() {
  // 1., 2.
  const int top = pic::get.max_layer();
  // The veil takes the layer just above everything present, and the screen starts nine layers
  // above the veil.
  layer_no_kiso = top + 10;
  kagekake_pic_name = pic_effect::anmaku(pic_name_kiso + "影かけ", top + 1, 200, 0.1f, 0, 1, {});
  // 3.
  data_get();
  data_sort();
  one_page_DATA_SU = X_MAX * Y_MAX;
  const int listed = static_cast<int>(data_index_list.size());
  // Pages count from 0, hence the - 1: with 4 a page, 8 slots give a last page of 1 and 9 slots
  // give 2.
  max_page = one_page_DATA_SU > 0 ? (listed - 1) / one_page_DATA_SU : 0;
  d::b("でーたすうう；" + n_text(max_page) + "=" + n_text(listed) + "/" + n_text(one_page_DATA_SU));
  d::b("NAXPAGE:" + n_text(max_page));
  new_data_sagasi();

  bool first_drawing = true;
  bool loaded = false;
  bool closing = false;
  while (!closing) {
    // 4.
    carsol_iti = 0;
    one_page_DATA_SU = X_MAX * Y_MAX;
    print_data();
    batu_botan();
    print_waku();
    if (first_drawing) {
      co_await wait::f();
      co_await wait::f();
      first_drawing = false;
    }
    // 5.
    sub::click_box_table boxes = key_get::click_box_list_oya();
    key_get reader;
    data_list_iti = 0;
    // The reader gets one merged copy, while the lookups below go to click_box_datas. After a save
    // print_data rebuilds that table but not this copy; the copy still fits, because the same page
    // gives the same area names and slot numbers.
    sub::dic_click_oya_copy(boxes, click_box_datas);
    sub::dic_click_oya_copy(boxes, click_box_batu);
    sub::dic_click_oya_copy(boxes, click_box_sub_syori);
    // 6.
    bool redraw = false;
    while (!redraw && !closing) {
      reader.get_key_type(-1);
      co_await reader.get(boxes);
      const std::string r = reader.key_kekka;
      d::b("セーブ選択の入力：" + r);
      // Emptied after each poll, so a hover result added below is handed to the next poll only.
      reader.mausu_gasane_out_list = {};

      if (str::check(r, "決定")) {
        d::b("けってええええ");
        const int k = str::str_int(str::kiridasi.back(r, "＿", 0, 1));
        if (!click_box_datas.contains(k) || attribute(click_box_datas, k, "ID").empty()) continue;
        data_list_iti = str::str_int(attribute(click_box_datas, k, "ID"));
        carsol_iti = str::str_int(attribute(click_box_datas, k, "表示位置"));
        if (data_list_iti < 0 || data_list_iti >= static_cast<int>(data_list.size())) continue;
        click_kani_eff::main(attribute(click_box_datas, k, "配列NO"), "クリックA",
                             std::make_shared<click_kani_eff::set_kani>());
        // This reference is held across the awaits below. It stays valid because save_to changes
        // the slot in place and the loop never resizes data_list.
        const main_data& slot = data_list[static_cast<std::size_t>(data_list_iti)];
        if (sentaku_type == 1) {
          sound::se("決定");
          // A slot without a readable record is written at once; any other needs a "はい" first.
          bool write = slot.type == 2;
          if (!write) {
            sound::se("警告");
            co_await sentakusi::yes_no(mz::text("ADVメニュー_上書きセーブ", 1), 1, 1, 0);
            write = sentakusi::yes_no_kekka == "はい";
          }
          if (!write) continue;
          const int shown_page = now_page;
          if (save_to(data_list_iti)) {
            // The NEW mark moves; the page shown stays the one the player is on.
            new_data_sagasi();
            now_page = shown_page;
            print_data();
            co_await keikoku::kani_print(mz::text("ADVメニュー_セーブ完了", 1), 0, "セーブ", 0);
          } else {
            d::b("セーブに失敗しました：" + slot.FULL_path, 1);
            print_data();
            co_await keikoku::kani_print(mz::text("ADVメニュー_セーブ失敗", 1), 0, "ブザー", 0);
          }
        } else if (slot.type == 0 && slot.save_data) {
          sound::se("決定");
          if (LOAD_keikoku_OFF_flag != 0) {
            // With the question switched off, a wait takes its place and the load goes ahead.
            co_await wait::s(1, 1);
          } else {
            sound::se("警告");
            co_await sentakusi::yes_no(mz::text("ADVメニュー_ロード", 1), 1, 1, 0);
            if (sentakusi::yes_no_kekka != "はい") continue;
          }
          // The record is copied before END runs, and game_end_FLAG tells the opener that save::l
          // has been replaced.
          save::l = *slot.save_data;
          game_end_FLAG = 1;
          loaded = true;
          closing = true;
        } else {
          sound::se("ブザー");
        }
      } else if (str::check(r, "キャンセル")) {
        sound::se("キャンセル");
        closing = true;
      } else if (str::check(r, "移動")) {
        const int k = str::str_int(str::kiridasi.back(r, "＿", 0, 1));
        if (click_box_datas.contains(k)) {
          data_list_iti = str::str_int(attribute(click_box_datas, k, "ID"));
          carsol_iti = str::str_int(attribute(click_box_datas, k, "表示位置"));
        }
        reader.mausu_gasane_out_list.push_back(r);
      } else if (str::check(r, "前ページへ") || str::check(r, "次ページへ")) {
        const int before = now_page;
        now_page = str::check(r, "前ページへ") ? std::max(now_page - 1, 0)
                                               : std::min(now_page + 1, max_page);
        // At either end the clamp leaves the page unchanged, so there is no sound and no redraw.
        // Otherwise redraw ends the inner loop, and the outer one draws the new page and builds a
        // new box table and reader.
        if (now_page != before) {
          sound::se("ページ切り替え", "ページ");
          redraw = true;
        }
      }
    }
  }

  END();
  // After a load the veil is ended with 0 and main returns at once. After a cancel it is ended
  // with 0.25, and the longer wait of 0.35 keeps main from returning before that.
  if (loaded) {
    pic_effect::anmaku_end(kagekake_pic_name, 0, 0, 1, {});
    co_return;
  }
  pic_effect::anmaku_end(kagekake_pic_name, 0.25f, 0, 1, {});
  co_await wait::s(0.35, 1);
}

}  // namespace grotto
