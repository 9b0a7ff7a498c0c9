/*
 * Gives the small records their behaviour: skipping a motion, copying a part, sizing a placement,
 * colouring a bar and turning database text into icon paths. The picture layer is reached only
 * through hooks, which are tested before each call. Panel text is cut into descriptions by
 * panel_pic_data_list_get, then into items by get_icon_data, and icon_file and haikei_file make
 * the paths.
 */
#include "data/cls_temp.hpp"

#include <string_view>

#include "core/str.hpp"
#include "data/split_text.hpp"

namespace grotto::cls_temp {

void motion_syori_data::SKIP_syori() {
  // Set before the hook is tested, so the skip is recorded even without a picture layer.
  SKIP_FLAG = 1;
  if (!hooks.chara_parts_anime) return;
  hooks.chara_parts_anime(oya_pic_name, [](motion_DB_data_one_anime& anime) {
    if (anime.now_move) anime.now_move->SKIP_END_FLAG = 1;
  });
}

// Lists its fields one by one, so a new field is copied only when added here. A change made to the
// split through one copy shows in the other.
chara_parts_data::chara_parts_data(const chara_parts_data* MOTO_data) {
  if (MOTO_data == nullptr) return;
  pic_name = MOTO_data->pic_name;
  itizi_type = MOTO_data->itizi_type;
  layer_no = MOTO_data->layer_no;
  pic_full_path = MOTO_data->pic_full_path;
  main_parts_name = MOTO_data->main_parts_name;
  parts_no = MOTO_data->parts_no;
  color_NO = MOTO_data->color_NO;
  pic_pattern = MOTO_data->pic_pattern;
}

play_zahyou_one::play_zahyou_one(float x, float y, int hanten_flags, int pivots)
    : zahyou{x, y}, hanten_flag(hanten_flags), pivot(pivots), size{100, 100} {}

play_zahyou_one::play_zahyou_one(const std::string& pic_names, int hanten_flags, int pivots)
    : pic_name(pic_names), hanten_flag(hanten_flags), pivot(pivots) {
  if (hooks.pic_size) size = hooks.pic_size(pic_names, 0, 1);
}

namespace bar_time {

void pic::color_type(int type) {
  static constexpr float table[6][3] = {{255, 255, 255}, {255, 0, 0},   {100, 195, 0},
                                        {0, 145, 255},   {230, 230, 0}, {150, 0, 250}};
  // Guards the table index: only 0 to 5 have a row.
  if (type < 0 || type > 5) {
    bar_color = {0, 0, 0, 0};
    return;
  }
  bar_color = {table[type][0], table[type][1], table[type][2], 0};
}

}  // namespace bar_time

namespace {

const std::string panel_folder = "asset/pic/panel/";
// Built from panel_folder, which must stay defined above it, as these constants are initialised in
// order.
const std::string blank_icon = panel_folder + "blank";
const std::string default_haikei = panel_folder + "waku_hai";
const std::string haikei_mark = "背景";

void clean(std::string& text) {
  str::komento_kesi(text);
  str::kaigyou_kesi(text);
}

// An icon name as a picture path: stock icons give their own path, others lie in the panel
// folder.
std::string icon_file(const std::string& name) {
  const std::string path = str::icon_path(name);
  if (path.starts_with("asset/")) return path;
  if (path.empty()) return blank_icon;
  return panel_folder + name;
}

// Unlike icon_file, the last case appends the path that str::icon_path returned, not the given
// name.
std::string haikei_file(const std::string& name) {
  const std::string path = str::icon_path(name);
  if (path.starts_with("asset/")) return path;
  if (path.empty()) return blank_icon;
  return panel_folder + path;
}

}  // namespace

icon_pic icon_pic::get_icon_data(std::string db_str) {
  clean(db_str);
  icon_pic out;
  if (db_str.empty()) {
    out.icon_path_list.push_back(blank_icon);
    out.haikei_path = default_haikei;
    return out;
  }
  std::string haikei;
  // Tells a bare "背景" from no background at all: only the latter takes default_haikei.
  bool has_haikei = false;
  const std::vector<std::string_view> items = data_text::split(db_str, "＆");
  // Walking backwards also reverses the icons: "a＆背景x＆b＆背景y" gives the icons b, a and the
  // background x.
  for (auto item = items.rbegin(); item != items.rend(); ++item) {  // so the first background wins
    if (item->starts_with(haikei_mark)) {
      haikei = item->substr(haikei_mark.size());
      has_haikei = true;
    } else {
      out.icon_path_list.push_back(icon_file(std::string(*item)));
    }
  }
  out.haikei_path = has_haikei ? haikei_file(haikei) : default_haikei;
  return out;
}

std::vector<icon_pic> icon_pic::panel_pic_data_list_get(std::string db_str) {
  // Must come before the split, so that "&&" also separates descriptions.
  str::tikan_true(db_str, "&", "＆");
  clean(db_str);
  std::vector<icon_pic> out;
  bool any_icon = false;
  for (std::string_view piece : data_text::split(db_str, "＆＆")) {
    if (piece.empty()) continue;
    out.push_back(get_icon_data(std::string(piece)));
    any_icon = any_icon || !out.back().icon_path_list.empty();
  }
  // Panels that have backgrounds but no icon among them are replaced as a whole by one default
  // panel, the same result as for a text without descriptions.
  if (!any_icon) out = {icon_pic{default_haikei, {blank_icon}}};
  return out;
}

}  // namespace grotto::cls_temp
