/*
 * Follows the background commands of a scene script and lists the picture compositions a reader
 * would see. Each block's commands go one by one to sasie_command, which edits the record of the
 * currently selected background in save::adv.s_d.haikei_pic_data and raises chk_pic_flag. At a
 * text or wait, sasie_output turns that table into a string with composition() and keeps it in
 * kekka_dic if it is new. The command functions also serve the capturing converter: it passes a
 * sasie_draw, and the same edits then reach the picture layers too. Without one, only the records
 * matter.
 */
#include "devtools/play_daihon_4sasie.hpp"

#include <algorithm>
#include <cctype>
#include <unordered_set>

#include "core/d.hpp"
#include "core/str.hpp"
#include "data/c_temp.hpp"
#include "data/play_text_com_layout.hpp"
#include "data/save_adv.hpp"
#include "devtools/csv_field.hpp"
#include "devtools/play_daihon_5sasie_syuturyoku.hpp"
#include "picture/pic.hpp"
#include "picture/pic_layout.hpp"
#include "picture/picture.hpp"
#include "platform/text/number_format.hpp"

namespace grotto {

namespace play_daihon {

namespace {

using haikei_pic = save_adv::hozon_data::haikei_pic;

// With the base name "aaaaa", background 2 is called "aaaaa_背景_2". The name depends on the number
// alone, so a new picture on the same number takes over the old name. Without drawing the name
// stays empty.
std::string pic_name_of(const sasie_draw* draw, int n) {
  return draw ? draw->pic_name_kiso + play_daihon_5sasie_syuturyoku::pic_name_s::haikei + platform::number_text(n) : std::string();
}

void haikei(const command_piece& piece, int n, const sasie_draw* draw) {
  std::string path = hikisu_get(piece.hikisu, 0);
  // A path starting with "asset/" is taken as complete; anything else is relative to the folder
  // last set by "背景フォルダ".
  if (!path.starts_with("asset/")) path = save::adv.s_d.haikei_folder + path;
  // The path ends before its first dot: "asset/bg/umi.png" becomes "asset/bg/umi".
  if (std::size_t dot = path.find('.'); dot != std::string::npos) path.resize(dot);
  // Starting from a new record means that a replaced background loses its earlier size, colour,
  // transparency, pivot and position.
  haikei_pic record;
  record.haikei_full_path = path;
  record.haikei_iti = n;
  record.pic_name = pic_name_of(draw, n);
  record.pivot = 0;
  record.x = c_temp::yoko_size * 0.5f;
  record.y = c_temp::tate_size * 0.5f;
  if (draw) {
    // Higher background numbers land on higher layers. The picture is put up first because the
    // next two calls address it by name.
    picture::print(record.pic_name, path, draw->layer_no_kiso + play_text_com::layer_no_s::haikei + n);
    pic::pivot(record.pic_name, 0);
    pic::idou(record.pic_name, record.x, record.y, 0, 0, 0);
    std::vector<std::string>& list = *draw->syuturyoku_sasie_list;
    // Showing another picture on the same number gives the same name again, which must stand in
    // the capture list only once.
    if (std::find(list.begin(), list.end(), record.pic_name) == list.end()) {
      list.push_back(record.pic_name);
    }
  }
  // Has to come last, as the move empties the record whose name and position are read above.
  save::adv.s_d.haikei_pic_data[n] = std::move(record);
}

// Without drawing the whole table goes; with drawing, records whose anmaku_flag is 1 stay in it.
void zen_del(const sasie_draw* draw) {
  auto& table = save::adv.s_d.haikei_pic_data;
  if (!draw) {
    table.clear();
    return;
  }
  d::b("全部削除！");
  // The numbers are gathered first so that the table is not changed while the loop walks through
  // it.
  std::vector<int> doomed;
  for (const auto& [n, record] : table) {
    if (record.anmaku_flag != 1) doomed.push_back(n);
  }
  for (int n : doomed) {
    const std::string name = table.find(n)->pic_name;
    d::b(name);
    pic::del(name);
    table.erase(n);
  }
  draw->syuturyoku_sasie_list->clear();
}

}  // namespace

// Reading stops at the first character that cannot belong to the number, so "-40_25" gives -40. A
// lone "-" or a text starting with a letter gives 0.
double sasie_suti(std::string_view text) {
  std::size_t end = text.starts_with('-') ? 1 : 0;
  const std::size_t start = end;
  // The cast is needed because isdigit is undefined for negative char values, which the bytes of
  // Japanese text can be.
  while (end < text.size() && (std::isdigit(static_cast<unsigned char>(text[end])) ||
                               text[end] == '.' || text[end] == ',')) {
    ++end;
  }
  if (end == start) return 0;
  return str::str_dou(std::string(text.substr(0, end)));
}

// For "640_360" the first call stops at "_" and gives 640, the second starts behind it and gives
// 360. A single "50" sets b to 0, not to 50.
void sasie_suti2(std::string_view text, float& a, float& b) {
  a = static_cast<float>(sasie_suti(text));
  const std::size_t at = text.find('_');
  b = at == std::string_view::npos ? 0.0f : static_cast<float>(sasie_suti(text.substr(at + 1)));
}

bool sasie_kiroku_command(const command_piece& piece) {
  return piece.name == "文章" || piece.name == "ウェイト" || piece.name == "ウェイトエフェクト";
}

// A branch that returns early leaves the change flag as it is or sets it by its own rule; the
// others fall through to the last line, which raises it. Apart from "背景", commands that edit a
// picture do nothing when the selected number has no record.
void sasie_command(const command_piece& piece, int& haikei_no, sasie_class kind,
                   const sasie_draw* draw, int& chk_pic_flag) {
  const std::string& name = piece.name;
  const std::string arg = hikisu_get(piece.hikisu, 0);
  // Looked up before the command runs, so the pointer must not be used after a branch has added or
  // erased a record.
  haikei_pic* record = save::adv.s_d.haikei_pic_data.find(haikei_no);
  const bool capture = kind == sasie_class::capture;
  if (name == "背景") {
    haikei(piece, haikei_no, draw);
  } else if (name == "背景ピボット") {
    if (!record) {
      if (capture) chk_pic_flag = 1;
      return;
    }
    record->pivot = static_cast<int>(sasie_suti(arg));
    pic::pivot(record->pic_name, record->pivot);
  } else if (name == "背景移動" || name == "背景サイズ") {
    if (!record) return;
    float a = 0, b = 0;
    sasie_suti2(arg, a, b);
    if (name == "背景移動") {
      // Stored even when nothing is drawn, because composition() reads the settings from the
      // record.
      record->x = a;
      record->y = b;
      if (draw) pic::idou(record->pic_name, a, b, 0, 0, 0);
    } else {
      record->size_x = a;
      record->size_y = b;
      if (draw) pic::size(record->pic_name, a, b, 0, 0);
    }
  } else if (name == "背景カラー") {
    if (!record) return;
    // Kept as the raw text, since composition() compares and lists it in that form.
    record->RGB = arg;
    if (draw) {
      // Parts that are not given stay 0: "255_128" yields 255, 128 and 0.
      float rgb[3] = {0, 0, 0};
      std::string_view rest = arg;
      for (float& c : rgb) {
        c = static_cast<float>(sasie_suti(rest));
        const std::size_t at = rest.find('_');
        if (at == std::string_view::npos) break;
        rest.remove_prefix(at + 1);
      }
      pic::color(record->pic_name, rgb[0], rgb[1], rgb[2], 0, 0, 0);
    }
  } else if (name == "背景透明度") {
    if (!record) return;
    record->alpha = static_cast<float>(sasie_suti(arg));
    if (draw) pic::alpha(record->pic_name, record->alpha, 0, 0, 0);
  } else if (name == "背景削除") {
    if (!record) return;
    // The picture is deleted before the record, which holds its name.
    if (draw) pic::del(record->pic_name);
    save::adv.s_d.haikei_pic_data.erase(haikei_no);
  } else if (name == "背景全部削除") {
    zen_del(draw);
  } else if (name == "背景対象") {
    // Fractions are cut off, and an empty argument selects 0. The number needs no record yet; a
    // following "背景" creates it.
    haikei_no = static_cast<int>(sasie_suti(arg));
    if (!capture) chk_pic_flag = 1;
    return;
  } else if (name == "背景フォルダ") {
    // Only later "背景" commands use the new folder, as existing records already hold their full
    // path. The closing slash is added because paths are appended directly.
    std::string folder = arg.empty() ? picture::picture_path : arg;
    if (!folder.ends_with("/")) folder += "/";
    save::adv.s_d.haikei_folder = folder;
    if (capture) chk_pic_flag = 1;
    return;
  } else {
    return;  // every other command is not a background command
  }
  chk_pic_flag = 1;
}

}  // namespace play_daihon

void play_daihon_4sasie::zikkou() {
  for (const std::string& entry : file_list) {
    const std::string path = play_daihon::scenario_path(entry);
    save::adv = save_adv();
    std::string file_name = path.substr(path.rfind('/') + 1);
    // "scene/ev01.txt" gives "ev01". Without a slash rfind returns npos, and adding 1 wraps to 0,
    // which keeps the whole path.
    file_name = file_name.substr(0, file_name.find(".txt"));
    auto blocks = play_daihon::scenario_blocks(path);
    if (!blocks) continue;  // the loader has logged the missing scene
    for (const std::string& block : *blocks) syori(block, file_name);
  }
  List_out_PUT();
}

std::string play_daihon_4sasie::syori(const std::string& main_txt_str,
                                      const std::string& file_name) {
  play_daihon::sasie_block(main_txt_str, play_daihon::sasie_class::list, nullptr, chk_pic_flag,
                           [&] { sasie_output(file_name); });
  return "";
}

// Backgrounds 0 and 2, both at position 0_0 and the first with pivot 5, give
// "0＆asset/umi＠ピボット＄5＠＠2＆asset/yama". The string is also the key that decides whether two
// compositions are the same, so a change of format changes what counts as a duplicate.
std::string play_daihon_4sasie::composition() {
  using platform::number_text;
  std::string out;
  for (const auto& [n, h] : save::adv.s_d.haikei_pic_data) {
    if (h.haikei_full_path.empty()) continue;
    out += "＠＠" + number_text(n) + "＆" + h.haikei_full_path;
    auto attribute = [&](const char* title, const std::string& value) {
      out += std::string("＠") + title + "＄" + value;
    };
    if (h.pivot != 0) attribute("ピボット", number_text(h.pivot));
    if (h.x != 0 || h.y != 0) attribute("座標", number_text(h.x) + "_" + number_text(h.y));
    if (h.size_x != 100 || h.size_y != 100) {
      attribute("サイズ", number_text(h.size_x) + "_" + number_text(h.size_y));
    }
    if (h.alpha != 255) attribute("透明度", number_text(h.alpha));
    if (h.RGB != "255_255_255") attribute("カラー", h.RGB);
  }
  static const std::string kugiri = "＠＠";
  // Each background was added with a leading separator, so just the first one has to go. The size
  // is in bytes, as the marks take several each.
  if (out.starts_with(kugiri)) out.erase(0, kugiri.size());
  return out;
}

// Texts that follow each other without a background change are skipped by the flag. It is lowered
// even if the composition was known, and the first file to show one keeps it. A screen emptied by
// a command counts as a composition too, with the key "".
void play_daihon_4sasie::sasie_output(const std::string& file_name) {
  if (chk_pic_flag == 0) return;
  const std::string key = composition();
  if (!kekka_dic.contains(key)) kekka_dic[key] = file_name;
  chk_pic_flag = 0;
}

std::string play_daihon_4sasie::list_text() const {
  std::string out;
  std::unordered_set<std::string> seen;
  int n = 0;
  for (const auto& [key, file_name] : kekka_dic) {
    // Entries from files a, a, b are numbered a_0, a_1, b_0. This counts on the entries of one
    // file standing together, as they do when files are converted one after another into an
    // insertion-ordered map.
    n = seen.insert(file_name).second ? 0 : n + 1;
    out += "\n" + file_name + "_" + platform::number_text(n) + "," + csv_field(key, true);
  }
  return out;
}

void play_daihon_4sasie::List_out_PUT() {
  play_daihon::write_result(syuturyoku_flade, "閲覧室用.csv", list_text(), "",
                            play_daihon::write_log::path_only);
}

}  // namespace grotto
