// The QR exchange's demo: the demo record goes into the play record (never saved) and is
// written as a character QR file under "qr_code/" with the default name; the file is shown beside
// the record's values (plain text: nothing a value names is opened). The button "もう一枚" writes
// it again in the same second (the name gets "_2"). Then the folder is listed and every file read
// back, each value logged as "QRデモ：" + file + " " + title + "＝" + value.
#include <string>
#include <vector>

#include "app/demos/demos.hpp"
#include "app/demos/qr_demo_record.hpp"
#include "core/d.hpp"
#include "core/wait.hpp"
#include "data/save.hpp"
#include "flow/qr_list.hpp"
#include "input_ui/key_get.hpp"
#include "picture/dorrow.hpp"
#include "picture/file_cont_PRINT_PIC_GAIBU.hpp"
#include "picture/pic.hpp"
#include "picture/picture.hpp"
#include "platform/text/number_format.hpp"
#include "platform/text/utf8.hpp"

namespace grotto::demos {

namespace {

const std::string prefix = "qr_demo_";
constexpr int kLayer = 10;

void log(const std::string& what) {
  d::b("QRデモ：" + what);
}

void label(std::vector<std::string>& names, const std::string& name, const std::string& text,
           float x, float y, int pivot = 1) {
  picture::text_print(name, text, kLayer + 5, pivot, 0);
  pic::pivot(name, pivot);
  pic::idou(name, x, y, 0, 0, 0);
  names.push_back(name);
}

// What fits a column of the values panel: 32 half-width places (a full-width character is two).
std::string shown(const std::string& line) {
  constexpr int kPlaces = 32;
  auto width = [](std::string_view ch) { return ch.size() == 1 ? 1 : 2; };
  int places = 0;
  for (std::string_view ch : platform::utf8::chars(line)) places += width(ch);
  if (places <= kPlaces) return line;
  std::string out;
  places = 0;
  for (std::string_view ch : platform::utf8::chars(line)) {
    places += width(ch);
    if (places > kPlaces - 2) break;
    out += ch;
  }
  return out + "…";
}

void show_values(std::vector<std::string>& names, const sub::str_dic& record) {
  int row = 0;
  for (const auto& [title, code] : qr_list::data_syoki()) {
    const float x = row < 14 ? 590 : 935;
    const float y = 640 - static_cast<float>(row % 14) * 34;
    label(names, prefix + "値" + platform::number_text(row),
          shown(title + "：" + sub::GET_hensu_dic(record, title, "")), x, y);
    ++row;
  }
}

std::string export_record() {
  sub::str_dic chara;
  for (const auto& [title, code] : qr_list::data_syoki()) chara[title] = save::l.data(title);
  std::string path = qr_list::battle_QR_syuturyoku(chara, "");
  log("書き出し " + path);
  return path;
}

}  // namespace

platform::Task<void> qr_demo() {
  d::debag_flag = 1;
  std::vector<std::string> names;
  // The record comes from the play record, as a character screen would take it.
  for (const auto& [title, value] : qr_demo_record()) save::l.data(title, value);

  label(names, prefix + "見出し", "QR交換：書き出しと読み込み", 40, 700);
  const std::string path = export_record();
  const std::string code = prefix + "コード";
  file_cont::PRINT_PIC_GAIBU(code, path, kLayer);
  pic::idou(code, 300, 400, 0, 0, 0);
  pic::size(code, 200, 200, 0, 0);
  names.push_back(code);
  label(names, prefix + "ファイル", path, 300, 110, 0);
  show_values(names, qr_list::get_battle_QR_data(path).value_or(sub::str_dic{}));

  // "もう一枚": the same record written again within the second.
  const std::string button = prefix + "もう一枚";
  label(names, button + "_文字", "もう一枚", 300, 60, 0);
  dorrow::dorrow_set area;
  area.x = 300;
  area.y = 60;
  area.size_x = 200;
  area.size_y = 44;
  area.pivot = 0;
  picture::waku_print(button + "_枠", kLayer + 2, 1);
  pic::pivot(button + "_枠", 0);
  pic::size(button + "_枠", 200, 44, 0, 0);
  pic::idou(button + "_枠", 300, 60, 0, 0, 0);
  dorrow::pic_box(button + "_クリック", area, kLayer + 10, 10);
  names.insert(names.end(), {button + "_枠", button + "_クリック"});
  sub::click_box box = key_get::click_box_list_ko();
  (*box)["配列NO"] = button + "_クリック";
  (*box)["左クリック"] = "もう一枚";
  (*box)["優先順位"] = "0";
  sub::click_box_table table = key_get::click_box_list_oya();
  table.insert_or_assign(0, box);
  key_get key;
  key.get_key_type(-1);
  key.no_wait_flag = 1;
  for (int frame = 0; frame < 60; ++frame) {
    co_await wait::f();
    co_await key.get(table);
    if (key.key_kekka == "もう一枚") {
      export_record();
      break;
    }
  }

  // Every file of the folder read back.
  qr_list list;
  co_await list.get_list();
  int row = 0;
  for (const auto& [file, entry] : list.data_list) {
    log("一覧 " + file);
    for (const auto& [title, value] : entry.chara_data) log(file + " " + title + "＝" + value);
    if (row < 3)
      label(names, prefix + "一覧" + platform::number_text(row),
            "読み込み：" + file + "（" + entry.getting_dic_data("名前") + "）", 590,
            150 - row * 30.0f);
    ++row;
  }
  log("一覧 " + platform::number_text(row) + " 件");
  co_await hold_last_screen();
}

}  // namespace grotto::demos
