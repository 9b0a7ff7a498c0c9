// Character sheets: part-picture entries, animation sets and the part key.
#include <memory>

#include "core/d.hpp"
#include "core/str.hpp"
#include "data/chara_mo/chara_mo.hpp"
#include "data/chara_mo/chara_mo_detail.hpp"
#include "platform/text/number_format.hpp"

namespace grotto::chara_mo {

// The number 0 marks a part without a number and leaves the name as it is: "arm" with 0 stays
// "arm", with 2 it becomes "arm_" followed by the text of 2.
std::string parts_name_NO(const std::string& parts_name, int parts_no) {
  if (parts_no == 0) return parts_name;
  return parts_name + "_" + platform::number_text(parts_no);
}

// Reads either "DIC" plus the name of a picture set, or a head and a path around the first "＃".
// For example "arm＠P2L5A4,2_3,1＃x" gives path "x", part 2, layer 5, a sheet of 4 by 2 cells and
// start cell 3,1. Without "＃", or with nothing after it, there is no part.
std::optional<cls_temp::chara_parts_data> parts_gazou_yomikomi_data_get(const std::string& spec) {
  cls_temp::chara_parts_data part;
  // Tested before "＃" is looked for, so a "＃" inside a set name stays part of that name.
  if (str::front(spec, "DIC")) {
    part.type = 1;
    part.pic_full_path = spec.substr(3);
    return part;
  }
  std::size_t sharp = spec.find("＃");
  if (sharp == std::string::npos) return std::nullopt;
  std::string head = spec.substr(0, sharp);
  // The full-width mark takes several bytes, hence its size() and not 1. Later "＃" marks stay in
  // the path.
  std::string path = spec.substr(sharp + std::string("＃").size());
  if (path.empty()) return std::nullopt;

  part.pic_full_path = path;
  part.main_parts_name = str::kiridasi.front_true(head, "＠");
  // Keys are found anywhere in the head, the part name included.
  part.parts_no = detail::int_after(head, "P", 0);
  part.layer_no = detail::int_after(head, "L", 0);
  // -1 stands for no colour written, which keeps 0 usable as a colour number.
  part.color_NO = detail::int_after(head, "color", -1);
  if (auto grid = detail::after_key(head, "A")) {
    auto pattern = std::make_shared<cls_temp::chara_parts_data_pattern>();
    std::string cells = str::kiridasi.front_true(*grid, "_");
    std::string start = str::kiridasi.back_true(*grid, "_", 1);
    // A value that is not written keeps its default of 1.
    auto read = [](const std::string& pair, int& first, int& second) {
      std::vector<std::string> v = str::hairetu(pair, ",", 0, 0);
      if (!v.empty() && !v[0].empty()) first = str::str_int(v[0], 0);
      if (v.size() > 1 && !v[1].empty()) second = str::str_int(v[1], 0);
    };
    read(cells, pattern->x_bunkatu, pattern->y_bunkatu);
    read(start, pattern->syoki_x, pattern->syoki_y);
    part.pic_pattern = pattern;
  }
  return part;
}

// Reads one part's animations: the part name before "＠", its number, then after "内容：" items joined
// by "＆". An item is "name：speedAcell_cell", each cell "x,y" with an optional "S" time.
std::optional<cls_temp::motion_DB_data_one_anime> anime_set_torikomi_data(
    const std::string& file_data, int itizi_type) {
  if (!str::check(file_data, "＠")) return std::nullopt;
  std::string text = file_data;
  str::tikan_true(text, "％アニメ設定％", "");
  // Both spellings are brought to one form before any search, since the code below looks only for
  // "：" and ",".
  str::tikan_true(text, ":", "：");
  str::tikan_true(text, "，", ",");

  cls_temp::motion_DB_data_one_anime anime;
  anime.parts_name = str::kiridasi.front_true(text, "＠");
  if (anime.parts_name.empty()) {
    d::b("パーツ名エラー" + file_data, 0);
    return std::nullopt;
  }
  // Only the text before "内容：" is searched, so a "P" in an animation name is not taken for the
  // part number.
  anime.parts_no = detail::int_after(str::kiridasi.front_true(text, "内容："), "P", 0);

  std::string naiyou = str::kiridasi.back_true(text, "内容：", 1);
  str::tikan_true(naiyou, "\n", "");
  for (const std::string& item : str::hairetu(naiyou, "＆", 0, 0)) {
    if (item.empty() || !str::check(item, "：")) continue;
    std::string name = str::kiridasi.front_true(item, "：");
    std::string rest = str::kiridasi.back_true(item, "：", 1);

    pic_move::pattern_set pattern;
    // Written in hundredths of a second: 10 gives 0.1 seconds per cell.
    float speed = str::str_flo(str::kiridasi.front_true(rest, "A"), 0.0f) / 100.0f;
    if (speed <= 0) d::b("基本速度無エラー：" + file_data, 0);
    pattern.kaisu = 1;
    if (str::check(rest, "LOOP")) {
      pattern.kaisu = 0;  // repeats without end
      str::tikan_true(rest, "LOOP", "");
    }
    std::string cells = str::kiridasi.back_true(rest, "A", 1);
    for (const std::string& cell : str::hairetu(cells, "_", 0, 0)) {
      std::vector<std::string> v = str::hairetu(cell, ",", 0, 0);
      if (v.size() < 2) continue;
      float sec = speed;
      // A cell's own time replaces the base speed for that cell alone: "S50" gives 0.5 seconds.
      if (str::check(v[1], "S")) sec = detail::flo_after(v[1], "S", 0) / 100.0f;
      pattern.pattern_list->emplace_back(str::str_int(v[0], 0), str::str_int(v[1], 0), sec, 0.0f,
                                         0);
    }
    auto& table = itizi_type == 0 ? anime.pattern_data_dic : anime.pattern_data_dic_itizi;
    // A name that occurs twice in the text keeps its last pattern.
    table[name] = std::move(pattern);
  }
  return anime;
}

}  // namespace grotto::chara_mo
