/*
 * Browses a folder tree as a paged, sortable list. data_get scans the tree below the starting
 * folder once per main, into one flat entry list, an index list for each folder and the steps of
 * each folder's path. Entering a folder, turning a page or changing the sort only alters a few
 * fields and goes round main's outer loop, which sorts, redraws and rebuilds the click table. The
 * inner loop handles answers until one asks for such a refresh or cancels.
 */
#include "flow/hinagata_file_sentaku.hpp"

#include <algorithm>
#include <memory>

#include "core/c_temp_base.hpp"
#include "core/d.hpp"
#include "core/sort.hpp"
#include "core/str.hpp"
#include "core/wait.hpp"
#include "data/mz.hpp"
#include "data/save.hpp"
#include "flow/list_page.hpp"
#include "input_ui/key_get.hpp"
#include "input_ui/sentakusi.hpp"
#include "picture/click_eff/click_kani_eff.hpp"
#include "picture/pic.hpp"
#include "picture/pic_get.hpp"
#include "platform/files/folder_tree.hpp"
#include "platform/runtime/clock.hpp"
#include "platform/runtime/log.hpp"
#include "platform/text/number_format.hpp"
#include "platform/text/unicode.hpp"
#include "sound/sound.hpp"

namespace grotto {

namespace {

// Zero-padded with the largest unit first, so the texts compare in time order. data_sort relies on
// this when it sorts by write time.
const std::string date_format = "yyyy/MM/dd HH:mm:ss";
const std::string mark = "…";

std::string date_text(std::int64_t write_ms) {
  return platform::format_time(date_format, platform::from_wall_ms(write_ms));
}

// Text before / after the last "/" (the whole text / empty without one).
std::string before_last_slash(const std::string& path) {
  const std::size_t at = path.rfind('/');
  return at == std::string::npos ? std::string() : path.substr(0, at);
}
std::string after_last_slash(const std::string& path) {
  const std::size_t at = path.rfind('/');
  return at == std::string::npos ? path : path.substr(at + 1);
}

void click_effect(const std::string& pic_name) {
  click_kani_eff::main(pic_name, "クリックA", std::make_shared<click_kani_eff::set_kani>());
}

}  // namespace

std::string hinagata_file_sentaku::starting_folder() {
  return c_temp::loacl_address + save::save_floder_loacl;
}

// Loads the save behind a type 0 entry. A failed load turns the entry into type 2, like a file of
// another kind, and leaves save_data empty, so later calls return at once. After a success the
// type stays 0, and another call reads the file again.
void hinagata_file_sentaku::main_data::get_save_data() {
  if (type != 0) return;
  save_data.emplace();
  if (!save_data->load_syori(FULL_path)) {
    save_data.reset();
    type = 2;
  }
}

void hinagata_file_sentaku::dic_chk(const std::string& name) {
  if (!pic_name_list_dic.contains(name)) pic_name_list_dic.insert_or_assign(name, {});
}

void hinagata_file_sentaku::END() {
  for (const auto& [name, list] : pic_name_list_dic) pic::del(list);
}

std::vector<std::string>& hinagata_file_sentaku::fresh_list(const std::string& name) {
  dic_chk(name);
  // Must come before the list is replaced, since the names in it are what the deletion goes by.
  pic::del(*pic_name_list_dic.find(name));
  pic_name_list_dic.insert_or_assign(name, {});
  return *pic_name_list_dic.find(name);
}

// ---- Gathering
// ------------------------------------------------------------------------------------

std::vector<hinagata_file_sentaku::accsec_data> hinagata_file_sentaku::path_steps(
    const std::string& K) const {
  // The steps begin below the local data folder, as the starting folder names them
  // ("play_data/", ...); a folder elsewhere shows every component of its path.
  std::string path;
  std::string rest = K;
  const std::string& root = c_temp::loacl_address;
  // The size test keeps the root itself whole. Stripped, it would leave an empty rest and a single
  // step labelled "/".
  if (!root.empty() && K.starts_with(root) && K.size() > root.size()) {
    path = root;
    rest = K.substr(root.size());
  }
  // Without this the closing slash would add an empty step at the end.
  if (rest.ends_with('/')) rest.pop_back();
  std::vector<accsec_data> steps;
  std::size_t from = 0;
  for (;;) {
    const std::size_t to = rest.find('/', from);
    const std::string part =
        rest.substr(from, to == std::string::npos ? std::string::npos : to - from);
    // path grows from step to step, so each step holds a full folder path with its closing slash,
    // the form of the keys in folder_data_ITI_dic. A rest of "play_data/a" gives the root +
    // "play_data/", then the root + "play_data/a/". Only the label is shortened, never the path.
    path += part + "/";
    accsec_data step;
    step.path = path;
    step.print_str = str::mozi_syouryaku(part + "/", 12, 0, mark);
    steps.push_back(std::move(step));
    if (to == std::string::npos) break;
    from = to + 1;
  }
  // The loop pushes a step before it can break, so back() exists. The flagged step is the folder
  // itself, and main ignores a click on it.
  steps.back().titile_flag = 1;
  return steps;
}

void hinagata_file_sentaku::data_get() {
  // 1.
  folder_data_ITI_dic.clear();
  floder_accsec_dic.clear();
  data_list.clear();
  if (defalt_folder_path.empty()) defalt_folder_path = starting_folder();
  // A file directly in the starting folder must find the starting folder's list.
  if (!defalt_folder_path.ends_with('/')) defalt_folder_path += '/';
  const std::string& start = defalt_folder_path;
  // 2.
  const platform::TreeListing listing = platform::list_folder_tree(start);
  d::b("サーチ開始");
  for (const std::string& line : listing.skipped) {
    d::b("ファイル一覧で読めないもの：" + line, 1);
    platform::log().info("file chooser: skipped " + line);
  }
  // Added before any entry, so that an empty starting folder still has a list for data_sort to
  // find.
  folder_data_ITI_dic.insert_or_assign(start, {});
  auto list_of = [&](const std::string& key) -> std::vector<int>& {
    // The check matters: inserting again would replace the indexes gathered so far.
    if (!folder_data_ITI_dic.contains(key)) folder_data_ITI_dic.insert_or_assign(key, {});
    return *folder_data_ITI_dic.find(key);
  };
  auto add = [&](main_data e) {
    // The size before the push is the entry's own index. The folder lists and click boxes refer to
    // entries by it, so data_list must not be reordered or thinned out later; sorting works on the
    // indexes instead. floder_path is read before the entry is moved away.
    e.data_iti = static_cast<int>(data_list.size());
    list_of(e.floder_path).push_back(e.data_iti);
    data_list.push_back(std::move(e));
  };
  // 3. Folders.
  const std::string folder_mark = mz::text("汎用ファイル_次フォルダ");
  for (const platform::TreeEntry& t : listing.entries) {
    if (t.kind != platform::EntryKind::folder) continue;
    const std::string F = start + t.path;
    const std::string K = F + "/";
    // Gives the folder a list even if nothing lies in it. Without one, entering an empty folder
    // would send data_sort back to the starting folder.
    list_of(K);
    main_data e;
    e.type = 1;
    e.FULL_path = K;
    e.kousin_date = date_text(t.write_ms);
    e.print_file_name =
        folder_mark + "./" + str::mozi_syouryaku(after_last_slash(F), 12, 0, mark) + "/";
    // Cut from F, which has no closing slash: "play_data/a/b" gives the parent's key
    // "play_data/a/". Cut from K, it would give the folder's own key and list the folder inside
    // itself.
    e.floder_path = before_last_slash(F) + "/";
    add(std::move(e));
  }
  // 4. Files; links are listed, never followed, as files of no use here.
  for (const platform::TreeEntry& t : listing.entries) {
    if (t.kind == platform::EntryKind::folder) continue;
    const std::string P = start + t.path;
    const std::string name = after_last_slash(P);
    main_data e;
    // Type 0 is judged by kind and name alone. The content is first tested by get_save_data, which
    // may still turn it into 2.
    e.type =
        t.kind == platform::EntryKind::file && str::back(name, save_l::lo_kaku_tyousi_2) ? 0 : 2;
    e.FULL_path = P;
    e.kousin_date = date_text(t.write_ms);
    e.print_file_name = str::mozi_syouryaku(name, 10, 7, mark);
    e.floder_path = before_last_slash(P) + "/";
    add(std::move(e));
  }
  // 5., 6.
  for (const auto& [K, indexes] : folder_data_ITI_dic) {
    if (floder_accsec_dic.contains(K)) continue;
    floder_accsec_dic.insert_or_assign(K, path_steps(K));
    d::b("基準フォルダ：" + K);
    for (const accsec_data& s : *floder_accsec_dic.find(K))
      d::b("表示名：" + s.print_str + " パス：(" + s.path +
           ") :" + platform::number_text(s.titile_flag));
  }
}

// ---- Ordering ---------------------------------------------------------------------------------

void hinagata_file_sentaku::data_sort() {
  // 1.
  data_index_list.clear();
  // Only the starting folder and the folders below it have lists. A path step above it, or any
  // other unknown path, therefore leads back to the starting folder.
  if (!folder_data_ITI_dic.contains(now_folder_path)) now_folder_path = defalt_folder_path;
  const std::vector<int>* indexes = folder_data_ITI_dic.find(now_folder_path);
  if (!indexes) return;
  // 2. Folders ("1000") before files ("0"), then the name or the write time.
  sort sorter;
  sorter.sort_type = 1;
  for (int i : *indexes) {
    const main_data& e = data_list[static_cast<std::size_t>(i)];
    // The index travels through the sorter as text and is read back at the end. The name key is
    // the shown, shortened text, so two long names can tie.
    sorter.data(platform::number_text(i), e.type == 1 ? "1000" : "0",
                sort_type == 1 ? e.kousin_date : e.print_file_name, 0);
  }
  // The rows reach the sorter already in its order (a stable sort with its comparison), so its
  // exchange passes end after one pass: a folder of thousands of entries costs n log n
  // comparisons, not n squared.
  const bool ascending = sort_syouzyun_kouzyun != 0;
  std::stable_sort(sorter.data_list.begin(), sorter.data_list.end(),
                   [ascending](const sort::data_list_ko& a, const sort::data_list_ko& b) {
                     // The first key ignores the chosen direction: "1000" comes before "0" either
                     // way, so folders stay on top in descending order too. Only the second key
                     // follows ascending, and equal rows keep the order data_get found them in.
                     if (int c = platform::collate(a.sort_A_str, b.sort_A_str)) return c > 0;
                     const int c = platform::collate(a.sort_B_str, b.sort_B_str);
                     return ascending ? c < 0 : c > 0;
                   });
  // 3.
  sorter.start(0, sort_syouzyun_kouzyun);
  for (const sort::data_list_ko& row : sorter.data_list)
    data_index_list.push_back(str::str_int(row.iti));
}

// ---- The loop ---------------------------------------------------------------------------------

platform::Task<std::string> hinagata_file_sentaku::choose(
    std::vector<std::pair<std::string, std::string>> items, std::string current) {
  sentakusi list;
  list.syoki.print_setumei_flag = 0;
  list.syoki.auto_end_flag = 0;
  list.syoki.pivot = 5;
  list.syoki.main_koumoku_x = 1;
  list.syoki.main_koumoku_y = 8;
  list.syoki.main_zahyou_x = 640;
  list.syoki.main_zahyou_y = 600;
  list.syoki.type_click = 1;
  list.syoki.titile_print.clear();
  for (const auto& [kettei, label] : items)
    list.kani_add(label, kettei, "", 0, kettei == current ? "緑" : "");
  list.main_whindow_sizu_x_syutoku(0);
  co_await list.sentaku();
  // Copied out before the list is ended. Callers take an empty string as a cancel, so no item may
  // have an empty key.
  const std::string answer = list.kaeri.kekka;
  if (str::check(answer, "キャンセル")) {
    list.end(0);
    list.end(0.2f);
    co_await wait::s(0.2, 1);
    co_return std::string();
  }
  list.end(0);
  co_return answer;
}

platform::Task<void> hinagata_file_sentaku::main() {
  // 1.
  layer_no_kiso = pic::get.max_layer() + 10;
  // The one scan of a run: files added or removed while the chooser is open appear only when main
  // is started again.
  data_get();
  key_get key;
  sub::click_box_table table;
  for (;;) {
    // 2. Refresh.
    carsol_iti = 0;
    data_sort();
    max_page = 0;
    one_page_DATA_SU = X_MAX * Y_MAX;
    print_data();
    print_folder();
    // The number of the last page, counted from 0: with 10 a page, 21 entries give 20 / 10 = 2 and
    // 20 entries give 1. An empty folder gives -1 / 10, which C++ truncates to 0. The test keeps a
    // page size of 0 from dividing by zero.
    max_page = one_page_DATA_SU > 0
                   ? (static_cast<int>(data_index_list.size()) - 1) / one_page_DATA_SU
                   : 0;
    print_sotowaku_data();
    // A new key_get starts without the move results kept for the boxes just replaced.
    key = key_get();
    data_list_iti = 0;
    // The three groups are merged only for waiting. An answer's number is looked up again in its
    // own group's table: the entries for a decision or move, the path steps for "フォルダ選択".
    table = key_get::click_box_list_oya();
    sub::dic_click_oya_copy(table, click_box_datas);
    sub::dic_click_oya_copy(table, click_box_floders);
    sub::dic_click_oya_copy(table, click_box_waku_datas);
    // 3. Wait, until a result asks for a refresh.
    for (bool refresh = false; !refresh;) {
      key.get_key_type(-1);
      co_await key.get(table);
      const std::string r = key.key_kekka;
      d::b(r);
      key.mausu_gasane_out_list.clear();
      const int k = flow_detail::number_after(r);
      if (str::check(r, "決定")) {
        // 4. A result whose box names no entry (the middle button over an empty folder) is
        // ignored.
        int index = -1;
        if (!flow_detail::box_int(click_box_datas, k, "ID", index) || index < 0 ||
            index >= static_cast<int>(data_list.size()))
          continue;
        data_list_iti = index;
        flow_detail::box_int(click_box_datas, k, "表示位置", carsol_iti);
        click_effect(flow_detail::box_text(click_box_datas, k, "配列NO"));
        const main_data& e = data_list[static_cast<std::size_t>(index)];
        // A save gets the decision sound and becomes the current entry, without a refresh. Type 2
        // matches neither branch, so nothing more happens.
        if (e.type == 0) {
          sound::se("決定", "", 0, 0);
        } else if (e.type == 1) {
          sound::se("ページ切り替え", "ページ切り替え", 0, 0);
          // The old page number may not exist in the new folder. FULL_path of a folder ends in
          // "/", so it serves directly as a key of folder_data_ITI_dic.
          now_page = 0;
          now_folder_path = e.FULL_path;
          refresh = true;
        }
      } else if (str::check(r, "フォルダ選択")) {
        // 5.
        int step_no = -1;
        const std::vector<accsec_data>* steps = floder_accsec_dic.find(now_folder_path);
        if (!flow_detail::box_int(click_box_floders, k, "ID", step_no) || !steps || step_no < 0 ||
            step_no >= static_cast<int>(steps->size()))
          continue;
        data_list_iti = step_no;
        const accsec_data step = (*steps)[static_cast<std::size_t>(step_no)];
        if (step.titile_flag == 1) continue;
        sound::se("ページ切り替え", "ページ切り替え", 0, 0);
        flow_detail::box_int(click_box_floders, k, "表示位置", carsol_iti);
        click_effect(flow_detail::box_text(click_box_floders, k, "配列NO"));
        now_page = 0;
        now_folder_path = step.path;
        refresh = true;
      } else if (str::check(r, "キャンセル")) {
        // 6.
        sound::se("キャンセル", "", 0, 0);
        END();
        co_return;
      } else if (str::check(r, "前のページ")) {
        // 7.
        sound::se("ページ切り替え", "ページ", 0, 0);
        // From page 0 this gives -1, which is set back to 0 without a redraw.
        --now_page;
        if (now_page >= 0)
          refresh = true;
        else
          now_page = 0;
      } else if (str::check(r, "次のページ")) {
        // 8.
        sound::se("ページ切り替え", "ページ", 0, 0);
        // On the last page the number stays, for instance min(3, 2) = 2, and the same page is
        // drawn again.
        now_page = std::min(now_page + 1, max_page);
        refresh = true;
      } else if (str::check(r, "ページ選択")) {
        // 9.
        std::vector<std::pair<std::string, std::string>> pages;
        // The keys count from 0 and the labels from 1, so key "0" is shown as page 1.
        for (int i = 0; i <= max_page; ++i)
          pages.emplace_back(platform::number_text(i),
                             "page:" + str::ume(platform::number_text(i + 1), "99", " "));
        const std::string answer =
            co_await choose(std::move(pages), platform::number_text(now_page));
        if (answer.empty()) continue;
        // The answer is one of the keys built above, so it already lies between 0 and max_page.
        now_page = str::str_int(answer);
        refresh = true;
      } else if (str::check(r, "ソート降順昇順変更")) {
        // The order label: the other order, from the first page.
        sort_syouzyun_kouzyun = sort_syouzyun_kouzyun == 1 ? 0 : 1;
        now_page = 0;
        refresh = true;
      } else if (str::check(r, "ソート変更")) {
        // 10.
        std::vector<std::pair<std::string, std::string>> keys;
        keys.emplace_back("0", mz::text("汎用ファイルソート_ファイル名"));
        keys.emplace_back("1", mz::text("汎用ファイルソート_更新日時"));
        const std::string answer =
            co_await choose(std::move(keys), platform::number_text(sort_type));
        if (answer.empty()) continue;
        // 1 makes data_sort use the write time, 0 the shown name. The direction is kept, but the
        // entries move, so the view returns to the first page.
        sort_type = str::str_int(answer);
        now_page = 0;
        refresh = true;
      } else if (str::check(r, "移動")) {
        // 11.
        flow_detail::box_int(click_box_datas, k, "ID", data_list_iti);
        flow_detail::box_int(click_box_datas, k, "表示位置", carsol_iti);
        // A move asks for no refresh, so the boxes stay valid. The list was cleared after the wait
        // and now holds just this result for the next one.
        key.mausu_gasane_out_list.push_back(r);
      }
    }
  }
}

}  // namespace grotto
