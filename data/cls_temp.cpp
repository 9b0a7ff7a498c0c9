#include "data/cls_temp.hpp"

namespace grotto::cls_temp {

void motion_syori_data::SKIP_syori() {
  SKIP_FLAG = 1;
  if (!hooks.chara_parts_anime) return;
  hooks.chara_parts_anime(oya_pic_name, [](motion_DB_data_one_anime& anime) {
    if (anime.now_move) anime.now_move->SKIP_END_FLAG = 1;
  });
}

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
  if (type < 0 || type > 5) {
    bar_color = {0, 0, 0, 0};
    return;
  }
  bar_color = {table[type][0], table[type][1], table[type][2], 0};
}

}  // namespace bar_time

}  // namespace grotto::cls_temp
